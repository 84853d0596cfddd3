// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a file so that it is either replaced whole or not at all. The new contents go to a
// temporary file beside the old one, every write is checked (the last buffered part too, and
// the flush to the disk), and only then does the temporary file take the old one's place. On
// any failure the old file stays as it was and no temporary file is left behind.
//
// Only a regular file is ever replaced. A symbolic link is followed and its target replaced
// (the link stays); a character device or a named pipe is written into directly, as is the
// standard output named "-"; anything else (a folder, a disk, a socket) is refused.

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Writes one part of the file; false when it could not be written.
using TChunkWriter = std::function<bool(const QByteArray&)>;

// Calls `produce` with a writer for the new contents; false when `produce` returns false, a
// write fails, or the file cannot take the old one's place.
bool SaveWhole(const QString& path, const std::function<bool(const TChunkWriter&)>& produce);

// Moves `from` onto `to`, replacing it in one step. The moved file gets the permissions of
// the file it replaces, or the usual ones for a new file. `to` is followed when it is a link;
// false (and `from` left where it is) when it is neither a regular file nor missing.
bool ReplaceFile(const QString& from, const QString& to);

// Why the last failed save of this thread failed, for its message: the system's error text
// (or the program's own reason), and whether an old file of that name is there, unchanged.
struct TSaveFailure {
  QString reason;
  bool oldFileKept = false;
};
const TSaveFailure& LastSaveFailure();
// Sets the reason of a failure found outside SaveWhole (a PDF the printer left unfinished).
void SetLastSaveFailure(const QString& reason, bool oldFileKept);

// A window's message for a failed save: `failure` ("… sa nepodarilo uložiť."), then the
// reason, then that the old file is unchanged when there was one.
QString SaveFailureText(const QString& failure);

// The file a save of `path` writes: links followed to their end (a missing end included).
QString SaveTarget(const QString& path);

// Whether `path` names a character device (/dev/null): written into, never replaced.
bool IsCharacterDevice(const QString& path);

// Whether `a` and `b` name the same file: the same device and inode when both exist, else
// the same absolute path once links are followed. "-" is the standard output.
bool SameFile(const QString& a, const QString& b);

}  // namespace platform

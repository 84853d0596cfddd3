// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a file so that it is either replaced whole or not at all. The new contents go to a
// temporary file beside the old one, every write is checked (the last buffered part too, and
// the flush to the disk), and only then does the temporary file take the old one's place. On
// any failure the old file stays as it was and no temporary file is left behind.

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
// the file it replaces, or the usual ones for a new file.
bool ReplaceFile(const QString& from, const QString& to);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/SafeSave.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

// Data the system took for writing may still fail to reach the disk (delayed allocation on
// a full file system): ask for it to be written out and believe the answer. File systems that
// cannot sync say so with EINVAL or EROFS, which is no failure of the data.
bool SyncToDisk(int fd) {
  if (fd < 0) return true;
  if (::fsync(fd) == 0) return true;
  return errno == EINVAL || errno == EROFS;
}

}  // namespace

bool SaveWhole(const QString& path, const std::function<bool(const TChunkWriter&)>& produce) {
  QSaveFile file(path);
  // Unbuffered: each write reaches the system at once and reports its own failure. QSaveFile's
  // commit would otherwise flush the last buffered part and ignore a failure to write it.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  // A long file goes to the disk as it is written, a few megabytes at a time, so that the last
  // flush before the commit stays short (the window waits for it without repainting).
  constexpr qint64 SyncEvery = 16 << 20;
  qint64 unsynced = 0;
  const TChunkWriter write = [&file, &unsynced](const QByteArray& chunk) {
    if (file.write(chunk) != chunk.size()) return false;
    unsynced += chunk.size();
    if (unsynced < SyncEvery) return true;
    unsynced = 0;
    return SyncToDisk(file.handle());
  };
  const bool written = produce(write) && file.flush() && file.error() == QFileDevice::NoError &&
                       SyncToDisk(file.handle());
  if (!written) {
    file.cancelWriting();
    file.commit();  // removes the temporary file; the old file is not touched
    return false;
  }
  return file.commit();
}

bool ReplaceFile(const QString& from, const QString& to) {
  const QFileInfo old(to);
  const QFileDevice::Permissions permissions =
      old.exists() ? old.permissions()
                   : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                         QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  QFile::setPermissions(from, permissions);
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace platform

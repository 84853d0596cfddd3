// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

thread_local TSaveFailure lastFailure;

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool Fail(const QString& reason, bool oldFileKept) {
  lastFailure = {reason, oldFileKept};
  return false;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Data the system took for writing may still fail to reach the disk (delayed allocation on
// a full file system): ask for it to be written out and believe the answer. File systems that
// cannot sync say so with EINVAL or EROFS, which is no failure of the data; devices and pipes
// likewise.
bool SyncToDisk(int fd) {
  if (::fsync(fd) == 0) return true;
  return errno == EINVAL || errno == EROFS;
}

// The whole chunk, through short writes and interruptions; errno tells why not.
bool WriteAll(int fd, const QByteArray& chunk) {
  const char* at = chunk.constData();
  qsizetype left = chunk.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, at, static_cast<std::size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
    left -= n;
  }
  return true;
}

// A device, a pipe or the standard output: there is nothing to replace, the contents go
// straight in. What a failed save wrote there cannot be taken back.
bool WriteInto(int fd, const std::function<bool(const TChunkWriter&)>& produce) {
  int error = 0;
  const TChunkWriter write = [fd, &error](const QByteArray& chunk) {
    if (WriteAll(fd, chunk)) return true;
    error = errno;
    return false;
  };
  if (!produce(write)) {
    return Fail(error ? SystemError(error)
                      : QCoreApplication::translate("platform", "obsah sa nepodarilo pripraviť"),
                false);
  }
  return true;
}

bool Exists(const QByteArray& path, struct stat& st) { return ::lstat(path.constData(), &st) == 0; }

}  // namespace

const TSaveFailure& LastSaveFailure() { return lastFailure; }

void SetLastSaveFailure(const QString& reason, bool oldFileKept) {
  lastFailure = {reason, oldFileKept};
}

QString SaveFailureText(const QString& failure) {
  QString text = failure;
  if (!lastFailure.reason.isEmpty())
    text += QLatin1Char('\n') +
            QCoreApplication::translate("platform", "Dôvod: %1.").arg(lastFailure.reason);
  if (lastFailure.oldFileKept)
    text += QLatin1Char('\n') +
            QCoreApplication::translate("platform", "Pôvodný súbor ostal nezmenený.");
  return text;
}

QString SaveTarget(const QString& path) {
  QString at = QFileInfo(path).absoluteFilePath();
  // As many links as the system itself follows before it gives up.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (!Exists(Native(at), st) || !S_ISLNK(st.st_mode)) return at;
    char buf[4096];
    const ssize_t n = ::readlink(Native(at).constData(), buf, sizeof buf - 1);
    if (n <= 0) return at;
    const QString link = QFile::decodeName(QByteArray(buf, static_cast<qsizetype>(n)));
    at = QDir::cleanPath(QFileInfo(at).absoluteDir().absoluteFilePath(link));
  }
  return at;
}

bool IsCharacterDevice(const QString& path) {
  struct stat st;
  return path != QLatin1String("-") && ::stat(Native(path).constData(), &st) == 0 &&
         S_ISCHR(st.st_mode);
}

bool SameFile(const QString& a, const QString& b) {
  const auto statOf = [](const QString& p, struct stat& st) {
    if (p == QLatin1String("-")) return ::fstat(STDOUT_FILENO, &st) == 0;
    return ::stat(Native(p).constData(), &st) == 0;
  };
  if (a == QLatin1String("-") && b == QLatin1String("-")) return true;
  struct stat sa, sb;
  const bool hasA = statOf(a, sa), hasB = statOf(b, sb);
  if (hasA && hasB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (hasA != hasB || a == QLatin1String("-") || b == QLatin1String("-")) return false;
  return SaveTarget(a) == SaveTarget(b);
}

bool SaveWhole(const QString& path, const std::function<bool(const TChunkWriter&)>& produce) {
  lastFailure = {};
  // The standard output, by "-" or by a name for it (/dev/stdout), is written where it goes:
  // after what the program printed before.
  struct stat named, out;
  const bool isNamed = ::stat(Native(path).constData(), &named) == 0;
  if (path == QLatin1String("-") || (isNamed && ::fstat(STDOUT_FILENO, &out) == 0 &&
                                     named.st_dev == out.st_dev && named.st_ino == out.st_ino)) {
    std::fflush(stdout);
    return WriteInto(STDOUT_FILENO, produce);
  }
  const QString target = SaveTarget(path);
  const QByteArray native = Native(target);
  struct stat old;
  const bool exists = Exists(native, old);
  // What the name ends at, however it gets there (/dev/fd/N ends at a pipe the kernel names).
  if (isNamed && !S_ISREG(named.st_mode)) {
    if (!S_ISCHR(named.st_mode) && !S_ISFIFO(named.st_mode))
      return Fail(QCoreApplication::translate("platform", "%1 nie je obyčajný súbor").arg(path),
                  true);
    // Without waiting for a reader that may never come: a pipe nobody reads is refused.
    const int fd = ::open(Native(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENXIO && S_ISFIFO(named.st_mode))
        return Fail(QCoreApplication::translate("platform", "z rúry %1 nikto nečíta").arg(path),
                    false);
      return Fail(SystemError(errno), false);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const bool written = WriteInto(fd, produce);
    const bool closed = ::close(fd) == 0;
    if (written && !closed) return Fail(SystemError(errno), false);
    return written;
  }

  if (exists && !S_ISREG(old.st_mode)) return Fail(SystemError(ELOOP), true);
  const QFileInfo info(target);
  QByteArray pattern = Native(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                              QStringLiteral(".XXXXXX"));
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return Fail(SystemError(errno), exists);
  // A long file goes to the disk as it is written, a few megabytes at a time, so that the last
  // flush before the rename stays short (the window waits for it without repainting).
  constexpr qint64 SyncEvery = 16 << 20;
  qint64 unsynced = 0;
  int error = 0;
  const TChunkWriter write = [&](const QByteArray& chunk) {
    if (!WriteAll(fd, chunk)) {
      error = errno;
      return false;
    }
    unsynced += chunk.size();
    if (unsynced < SyncEvery) return true;
    unsynced = 0;
    if (SyncToDisk(fd)) return true;
    error = errno;
    return false;
  };
  bool written = produce(write);
  if (written && !SyncToDisk(fd)) {
    error = errno;
    written = false;
  }
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  if (written && ::fchmod(fd, mode) != 0) {
    error = errno;
    written = false;
  }
  if (::close(fd) != 0 && written) {
    error = errno;
    written = false;
  }
  if (written) {
    // The target may have changed kind since: a rename replaces only a regular file.
    struct stat now;
    if (Exists(native, now) && !S_ISREG(now.st_mode)) {
      ::unlink(pattern.constData());
      return Fail(QCoreApplication::translate("platform", "%1 nie je obyčajný súbor").arg(target),
                  true);
    }
    if (std::rename(pattern.constData(), native.constData()) == 0) return true;
    error = errno;
  }
  ::unlink(pattern.constData());
  return Fail(error ? SystemError(error)
                    : QCoreApplication::translate("platform", "obsah sa nepodarilo pripraviť"),
              exists);
}

bool ReplaceFile(const QString& from, const QString& to) {
  lastFailure = {};
  const QString target = SaveTarget(to);
  struct stat old;
  const bool exists = Exists(Native(target), old);
  if (exists && !S_ISREG(old.st_mode))
    return Fail(QCoreApplication::translate("platform", "%1 nie je obyčajný súbor").arg(target),
                true);
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  ::chmod(Native(from).constData(), mode);
  if (std::rename(Native(from).constData(), Native(target).constData()) == 0) return true;
  return Fail(SystemError(errno), exists);
}

}  // namespace platform

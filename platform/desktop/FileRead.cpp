// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

TBoundedRead ReadBounded(const QString& path, qint64 limit) {
  TBoundedRead r;
  // Opening a named pipe nobody writes into would wait for a writer: without waiting, such a
  // pipe reads as empty.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    r.reason = QString::fromLocal8Bit(std::strerror(errno));
    return r;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    r.reason = QString::fromLocal8Bit(std::strerror(EISDIR));
    return r;
  }
  QByteArray bytes;
  // One byte past the bound tells a file of exactly `limit` bytes from a longer one.
  constexpr qint64 Block = 64 * 1024;
  while (bytes.size() <= limit) {
    const qsizetype at = bytes.size();
    const qint64 want = std::min<qint64>(Block, limit + 1 - at);
    bytes.resize(at + want);
    const ssize_t n = ::read(fd, bytes.data() + at, static_cast<std::size_t>(want));
    if (n < 0 && errno == EINTR) {
      bytes.resize(at);
      continue;
    }
    if (n < 0) {
      r.reason = QString::fromLocal8Bit(std::strerror(errno));
      ::close(fd);
      return r;
    }
    bytes.resize(at + n);
    if (n == 0) break;
  }
  ::close(fd);
  if (bytes.size() > limit) {
    r.tooLarge = true;
    return r;
  }
  r.bytes = std::move(bytes);
  return r;
}

}  // namespace platform

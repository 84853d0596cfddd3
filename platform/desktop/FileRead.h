// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file the program asked for by name, with a bound whatever the name stands
// for: a regular file, a device that never ends (/dev/zero), a pipe or a process substitution
// (/dev/fd/63). Nothing past the bound is ever held.

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

struct TBoundedRead {
  std::optional<QByteArray> bytes;  // the whole contents, at most `limit` bytes
  bool tooLarge = false;            // refused: more than `limit` bytes
  QString reason;                   // the system's error text when it could not be read
};

TBoundedRead ReadBounded(const QString& path, qint64 limit);

}  // namespace platform

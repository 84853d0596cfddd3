// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchOutput.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "platform/desktop/LocaleText.h"

namespace app {

namespace {
// The first error writing the standard output, for its message: a later flush no longer knows.
int stdoutError = 0;
// Silences a repeated message only; StandardOutputWritten still returns false on later calls.
bool stdoutReported = false;
}  // namespace

void Print(std::FILE* stream, const QString& text) {
  // Cleared so that an older error is not taken for this one's cause.
  errno = 0;
  const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
  // The flush comes first in the condition, so it runs even when fputs failed. EIO stands in when
  // no cause was given.
  if ((std::fflush(stream) != 0 || !written) && stream == stdout && stdoutError == 0)
    stdoutError = errno ? errno : EIO;
}

void PrintError(const QString& text) { Print(stderr, text + QLatin1Char('\n')); }

bool StandardOutputWritten() {
  errno = 0;
  // A stored error keeps the answer false even if this flush succeeds.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout) && stdoutError == 0) return true;
  if (stdoutError == 0) stdoutError = errno ? errno : EIO;
  if (!stdoutReported) {
    stdoutReported = true;
    PrintError(QCoreApplication::translate("BatchRun",
                                           "velmorat: štandardný výstup sa nepodarilo zapísať (%1).")
                   .arg(QString::fromLocal8Bit(std::strerror(stdoutError))));
  }
  return false;
}

QString LocaleNumber(QString text) {
  const QString separator = QString::fromStdString(platform::DecimalSeparator());
  // With a decimal comma "433.92" becomes "433,92"; with a point, the second replacement does the
  // work.
  text.replace(QLatin1Char('.'), separator);
  text.replace(QLatin1Char(','), separator);
  return text;
}

}  // namespace app

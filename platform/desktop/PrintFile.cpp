// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PrintFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include "platform/desktop/SafeSave.h"

namespace platform {

bool PdfWrittenWhole(const QByteArray& pdf) {
  const QByteArray trimmed = pdf.trimmed();
  if (!trimmed.endsWith("%%EOF")) return false;
  const qsizetype at = trimmed.lastIndexOf("startxref");
  if (at < 0) return false;
  const QByteArray tail = trimmed.mid(at + 9, trimmed.size() - 5 - (at + 9)).trimmed();
  bool ok = false;
  const qlonglong offset = tail.toLongLong(&ok);
  if (!ok || offset < 0 || offset >= at) return false;
  return trimmed.mid(offset, 4) == "xref";
}

bool PrintSafely(QPrinter& printer, const std::function<bool(QPrinter&)>& print) {
  const QString target = printer.outputFileName();
  if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) return print(printer);

  const QFileInfo info(target);
  QTemporaryFile temporary(
      info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
  if (!temporary.open()) return false;
  temporary.close();  // the engine opens it again by name
  printer.setOutputFileName(temporary.fileName());
  const bool printed = print(printer);
  printer.setOutputFileName(target);
  if (!printed) return false;

  QFile written(temporary.fileName());
  if (!written.open(QIODevice::ReadOnly) || !PdfWrittenWhole(written.readAll())) return false;
  written.close();
  if (!ReplaceFile(temporary.fileName(), target)) return false;
  temporary.setAutoRemove(false);  // its name is the target's now
  return true;
}

}  // namespace platform

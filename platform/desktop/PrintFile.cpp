// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PrintFile.h"

#include <QCoreApplication>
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

bool PrintsToFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool PrintSafely(QPrinter& printer, const std::function<bool(QPrinter&)>& print) {
  const QString target = printer.outputFileName();
  if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) return print(printer);

  const QFileInfo info(SaveTarget(target));
  const bool exists = info.exists();
  QTemporaryFile temporary(
      info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
  if (!temporary.open()) {
    SetLastSaveFailure(temporary.errorString(), exists);
    return false;
  }
  temporary.close();  // the engine opens it again by name
  printer.setOutputFileName(temporary.fileName());
  const bool printed = print(printer);
  printer.setOutputFileName(target);
  // The engine hides the system's error: an unfinished file is all there is to tell.
  const QString unfinished =
      QCoreApplication::translate("platform", "súbor PDF sa nezapísal celý (plný disk?)");
  if (!printed) {
    SetLastSaveFailure(unfinished, exists);
    return false;
  }

  QFile written(temporary.fileName());
  if (!written.open(QIODevice::ReadOnly)) {
    SetLastSaveFailure(written.errorString(), exists);
    return false;
  }
  const QByteArray pdf = written.readAll();
  written.close();
  if (!PdfWrittenWhole(pdf)) {
    SetLastSaveFailure(unfinished, exists);
    return false;
  }
  // A device or a pipe takes the finished file's bytes; only a regular file is replaced.
  if (exists && !info.isFile())
    return SaveWhole(target, [&pdf](const TChunkWriter& write) { return write(pdf); });
  if (!ReplaceFile(temporary.fileName(), target)) return false;
  temporary.setAutoRemove(false);  // its name is the target's now
  return true;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "platform/desktop/FileRead.h"
#include "platform/desktop/SafeSave.h"

namespace app {

namespace {
// Moves a design between the document, its content value and a file on disk. Reading goes through
// a size-limited read and then ParseDesignJson, and hands back either a whole content or a
// message; the document changes only when a caller passes that content to ApplyContent.
TDesignReadResult Refused(const QString& message) { return {std::nullopt, message}; }
}  // namespace

TDesignContent ContentOf(const platform::DesignDocument& doc) {
  return {doc.Inputs(), doc.Chart(), doc.Sweep(), doc.Integrals(), doc.Analysis()};
}

void ApplyContent(const TDesignContent& c, platform::DesignDocument& doc) {
  doc.SetInputs(c.inputs);
  doc.SetChart(c.chart);
  doc.SetSweep(c.sweep);
  doc.SetIntegrals(c.integrals);
  doc.SetAnalysis(c.analysis);
}

TDesignReadResult ReadDesignFile(const QString& path, const TDesignContent& defaults) {
  const QString name = QFileInfo(path).fileName();
  // A design is a few kilobytes: anything far larger is not one, whatever the name stands for
  // (a device that never ends, a pipe).
  const platform::TBoundedRead read = platform::ReadBounded(path, DesignFileLimit);
  // Tested before the missing bytes, so an oversized file gets its own message. The shift turns
  // bytes into megabytes: 4 * 1024 * 1024 >> 20 is 4.
  if (read.tooLarge)
    return Refused(QCoreApplication::translate("DesignFile", "Súbor %1 nie je súbor návrhu Velmorat: je väčší ako %2 MB.")
                       .arg(name)
                       .arg(DesignFileLimit >> 20));
  if (!read.bytes) return Refused(QCoreApplication::translate("DesignFile", "Súbor %1 sa nepodarilo otvoriť.").arg(name));
  TDesignReadResult r = ParseDesignJson(*read.bytes, defaults);
  // The parser's message is a sentence without its subject; the file name put in front completes
  // it.
  if (!r.content) r.message = QCoreApplication::translate("DesignFile", "Súbor %1 %2.").arg(name, r.message);
  return r;
}

bool WriteDesignFile(const QString& path, const TDesignContent& d) {
  // The bytes are complete before the save starts.
  const QByteArray bytes = DesignJson(d);
  return platform::SaveWhole(path,
                             [&](const platform::TChunkWriter& write) { return write(bytes); });
}

}  // namespace app

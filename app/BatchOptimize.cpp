// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchOptimize.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/BatchOutput.h"
#include "app/BatchRun.h"
#include "app/BuildSheetDocument.h"
#include "app/BuildSheetPrint.h"
#include "app/Compute.h"
#include "app/DesignFile.h"
#include "app/OptimizeInputs.h"
#include "app/OptimizeSearch.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/SafeSave.h"
#include "platform/desktop/Translations.h"
#include "platform/session/DesignDocument.h"

namespace app {

namespace {

// "MIN-MAX" (or a single value for both) into two texts; false when it is not that.
bool Range(const QString& text, QString* from, QString* to) {
  // "5-12" gives 5 and 12, and "7" gives 7 for both ends. A leading minus leaves an empty first
  // part, so "-5" is refused. Only the shape is checked here, not whether the parts are numbers or
  // in order, and a refusal leaves both targets untouched.
  const QStringList parts = text.split(QLatin1Char('-'));
  if (parts.size() == 1 && !parts[0].trimmed().isEmpty()) {
    *from = *to = LocaleNumber(parts[0].trimmed());
    return true;
  }
  if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
    return false;
  *from = LocaleNumber(parts[0].trimmed());
  *to = LocaleNumber(parts[1].trimmed());
  return true;
}

QString Figure(double x, int decimals) { return platform::FixedText(x, decimals); }

// The row's figures by name, in the table's and the printout's order.
QList<std::pair<QString, QString>> RowFigures(const model::TOptimizeRow& r) {
  // The input's f is divided by a million, so 433920000 is shown as 433.92, the unit --f takes. A
  // missing VSWR becomes a dash, which keeps the number of cells the same in every row. The names
  // also serve as keys: RunOptimizeBatch finds Meets by its name.
  const model::TOptimizeFigures& f = r.figures;
  return {
      {QStringLiteral("f"), platform::FloatText(r.input.f / 1e6L)},
      {QStringLiteral("O"), platform::FloatText(r.input.O)},
      {QStringLiteral("Alfa"), platform::FloatText(r.input.Alfa)},
      {QStringLiteral("n"), QString::number(r.input.n)},
      {QStringLiteral("L"), Figure(static_cast<double>(r.axialLengthM), 4)},
      {QStringLiteral("NecGain"), Figure(f.gainDbi, 2)},
      {QStringLiteral("NecAxialRatioDb"), Figure(f.axialRatioDb, 2)},
      {QStringLiteral("NecResistance"), Figure(f.impedance.real(), 1)},
      {QStringLiteral("NecReactance"), Figure(f.impedance.imag(), 1)},
      {QStringLiteral("NecVswr"), f.vswr ? Figure(*f.vswr, 2) : QStringLiteral("—")},
      {QStringLiteral("Meets"), r.meets ? QStringLiteral("1") : QStringLiteral("0")},
  };
}

bool WriteTable(const QString& path, const std::vector<model::TOptimizeRow>& rows) {
  // The whole table is built in memory and handed over as one chunk; without rows it is just the
  // header.
  QByteArray text;
  QStringList header;
  // An empty row supplies the names, so the header cannot drift from the order of the cells.
  for (const auto& [name, value] : RowFigures(model::TOptimizeRow{})) header << name;
  text += header.join(QLatin1Char(';')).toUtf8() + "\n";
  for (const model::TOptimizeRow& r : rows) {
    // Cells are joined with a semicolon, so a decimal comma inside a number does not split it.
    QStringList cells;
    for (const auto& [name, value] : RowFigures(r)) cells << value;
    text += cells.join(QLatin1Char(';')).toUtf8() + "\n";
  }
  return platform::SaveWhole(path,
                             [&](const platform::TChunkWriter& write) { return write(text); });
}

}  // namespace

// Options() declares each of these as taking a value, and the parser refuses a name declared
// nowhere. build-sheet is listed here, but WriteFiles writes it for a run without --optimize too.
QStringList OptimizeValueOptions() {
  return {
      QStringLiteral("max-length"),  QStringLiteral("turns"),       QStringLiteral("circumference"),
      QStringLiteral("pitch"),       QStringLiteral("target-gain"), QStringLiteral("max-vswr"),
      QStringLiteral("z0"),          QStringLiteral("table"),       QStringLiteral("save-design"),
      QStringLiteral("build-sheet"), QStringLiteral("processes")};
}

// The NEC-2 model's options (wire, reflector, winding…) came into the document with the design;
// the search adds only the line impedance it matches.
void PutLineImpedance(const QCommandLineParser& p, platform::DesignDocument& doc) {
  // Without --z0 the impedance already in the document stays.
  if (!p.isSet(QStringLiteral("z0"))) return;
  platform::TAnalysisSettings a = doc.Analysis();
  a.lineImpedance = LocaleNumber(p.value(QStringLiteral("z0")));
  doc.SetAnalysis(a);
}

bool WriteBuildSheet(const QString& path, const platform::DesignDocument& doc,
                     const std::function<void(const QString&)>& error) {
  // A document that yields no sheet gives its own message and no PDF is attempted; a failed print
  // names the path instead.
  const TDocumentBuildSheet sheet = DocumentBuildSheet(doc);
  if (!sheet.sheet) {
    error(sheet.message);
    return false;
  }
  if (PrintBuildSheetPdf(path, *sheet.sheet, sheet.texts)) return true;
  error(QCoreApplication::translate("BatchOptimize", "Stavebný list sa nepodarilo vytlačiť (%1)").arg(path));
  return false;
}

int RunOptimizeBatch(const QCommandLineParser& p, platform::DesignDocument& doc,
                     const std::function<int()>& writeFiles) {
  const auto error = PrintError;
  // Must come before DefaultOptimizeTexts, which builds the search's texts from the document.
  PutLineImpedance(p, doc);
  TOptimizeTexts t = DefaultOptimizeTexts(doc);
  const std::pair<const char*, QString*> values[] = {
      {"max-length", &t.maxLength}, {"target-gain", &t.targetGain}, {"max-vswr", &t.vswr}};
  // Options overwrite the defaults one by one, so a limit that was not given keeps its default
  // text.
  for (const auto& [option, field] : values)
    if (p.isSet(QString::fromLatin1(option)))
      *field = LocaleNumber(p.value(QString::fromLatin1(option)));
  const std::tuple<const char*, QString*, QString*> ranges[] = {{"turns", &t.turnsFrom, &t.turnsTo},
                                                                {"circumference", &t.OFrom, &t.OTo},
                                                                {"pitch", &t.AlfaFrom, &t.AlfaTo}};
  // --turns 5-12 fills turnsFrom with "5" and turnsTo with "12", while --turns 7 holds the search
  // to seven turns.
  for (const auto& [option, from, to] : ranges) {
    const QString name = QString::fromLatin1(option);
    if (p.isSet(name) && !Range(p.value(name), from, to)) {
      error(QCoreApplication::translate("BatchOptimize", "velmorat: --%1 je rozsah MIN-MAX, nie „%2“.").arg(name, p.value(name)));
      return ExitInvalidInput;
    }
  }
  // The texts become a request here, so limits it refuses end the run before any search starts.
  const TOptimizeRequestResult request = OptimizeRequestFromTexts(t);
  if (!request.request) {
    error(request.message);
    return ExitInvalidInput;
  }
  OptimizeSearch search;
  if (p.isSet(QStringLiteral("processes"))) {
    // Text that is not a whole number gives an empty value, and 0 is refused as well, since the
    // search needs at least one worker.
    const std::optional<std::int32_t> processes =
        platform::ReadInt(p.value(QStringLiteral("processes")));
    if (!processes || *processes < 1) {
      error(QCoreApplication::translate("BatchOptimize", "velmorat: --processes je kladné celé číslo, nie „%1“.")
                .arg(p.value(QStringLiteral("processes"))));
      return ExitInvalidInput;
    }
    search.SetWorkers(*processes);
  }
  // Tests point the search at a stand-in; nobody else sets it.
  search.SetExecutable(qEnvironmentVariable("VELMORAT_NEC2C"));
  // Asked after the executable is set, so that the answer can take it into account.
  if (!search.Available()) {
    error(QCoreApplication::translate("BatchOptimize", "nec2c nie je nainštalovaný."));
    return ExitInvalidInput;
  }
  // A search that cannot be carried through ends the run here, whereas failures of single nec2c
  // runs are only counted and reported below.
  if (!search.RunToEnd(*request.request)) {
    error(search.Problem());
    return ExitInvalidInput;
  }
  // The optimizer belongs to the search and exists for certain only after RunToEnd succeeded. The
  // reference is used again for the table, so the search must stay alive until then.
  const model::TOptimizer& o = *search.Optimizer();
  const model::TOptimizeProgress progress = o.Progress();
  const std::optional<model::TOptimizeRow> best = o.Best();
  // The two counts are printed even when no design was found. Meets is left out because having a
  // best design already says it; the table keeps the column.
  QString text;
  if (best)
    for (const auto& [name, value] : RowFigures(*best))
      if (name != QLatin1String("Meets")) text += QStringLiteral("%1 = %2\n").arg(name, value);
  text += QStringLiteral("NecRuns = %1\nNecFailures = %2\n")
              .arg(progress.evaluations)
              .arg(progress.failures);
  Print(stdout, text);
  // Failed runs do not change the exit status; only the first reason is shown, with the number of
  // failures.
  if (progress.failures > 0 && !search.FirstFailure().isEmpty())
    error(QCoreApplication::translate("BatchOptimize", "nec2c zlyhal %1-krát, prvýkrát: %2")
              .arg(progress.failures)
              .arg(search.FirstFailure()));
  // The table is written before the best design is tested, so it is there to look at even when
  // nothing met the conditions. A failed write is remembered and the run goes on.
  int status = 0;
  if (p.isSet(QStringLiteral("table")) &&
      !WriteTable(p.value(QStringLiteral("table")), o.Table())) {
    error(QCoreApplication::translate("BatchOptimize", "Tabuľku návrhov sa nepodarilo uložiť (%1)")
              .arg(p.value(QStringLiteral("table"))));
    status = ExitWriteFailed;
  }
  // Exit status 1 means that no design was found, unless the table could not be written, which
  // takes precedence.
  if (!best) {
    error(QCoreApplication::translate("BatchOptimize", "Žiadny návrh nespĺňa podmienky."));
    return status ? status : 1;
  }
  // Has to come before the design file is saved and before Compute, since both take the design
  // from the document.
  ApplyOptimizeRow(*best, *request.request, doc);
  if (p.isSet(QStringLiteral("save-design")) &&
      !WriteDesignFile(p.value(QStringLiteral("save-design")), ContentOf(doc))) {
    error(QCoreApplication::translate("BatchOptimize", "Návrh sa nepodarilo uložiť (%1)")
              .arg(p.value(QStringLiteral("save-design"))));
    status = ExitWriteFailed;
  }
  // The best design computed as the main window would, for the files a batch run writes.
  const TComputeResult computed = Compute(doc);
  // writeFiles works from the last run, so a refused design must end here; this status also
  // replaces an earlier write failure.
  if (computed.refused) {
    error(platform::ModelText(computed.refused->message));
    return ExitInvalidInput;
  }
  // The files are written even if the table or the design file failed, but the earlier failure
  // then decides the exit status.
  const int files = writeFiles();
  return status ? status : files;
}

}  // namespace app

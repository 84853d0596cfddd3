// SPDX-License-Identifier: GPL-3.0-or-later
// The command line. A batch run puts the design file and the options into a design document,
// runs Compute on it as the main window does, and prints and writes what the windows would show
// and save for the same run.
#include "app/BatchRun.h"

#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "app/Compute.h"
#include "app/DesignFile.h"
#include "app/TextExport.h"
#include "model/NecDeck.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/QuietServices.h"
#include "platform/desktop/SafeSave.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"
#include "platform/session/DesignDocument.h"

namespace app {

namespace {

const char* const HelpText = R"(Použitie: velmorat [SÚBOR.velmorat]
          velmorat --batch [--design SÚBOR.velmorat] [voľby]

Bez --batch otvorí Velmorat svoje okná (a v nich súbor návrhu, ak je zadaný). S --batch
vypočíta návrh bez okien (netreba displej), vypíše vypočítané hodnoty a analýzu ako riadky
„názov = hodnota“ a zapíše žiadané súbory rovnako, ako ich zapisujú okná programu.

Návrh:
  --design SÚBOR       návrh zo súboru *.velmorat (alebo SÚBOR bez voľby)
  --f MHz              pracovná frekvencia
  --O λ                obvod špirály
  --alfa °             uhol stúpania závitu
  --n N                počet závitov
  --k °                najmenší krok uhla
  --scale db|abs       hodnoty grafu v dB alebo absolútne
  --fmin dB            minimálna hodnota F(theta) pri hodnotách v dB
  --chart polar|rect|both
                       počítaný graf: polárny, pravouhlý alebo oba
Súbory:
  --csv SÚBOR          hodnoty grafu (ako „Uložiť hodnoty grafu“)
  --report SÚBOR       projekt (ako „Uložiť projekt“, bez pridanej prípony .txt)
  --analysis SÚBOR     analýza antény (ako „Uložiť analýzu“)
  --nec SÚBOR          model NEC-2 (ako „Exportovať model NEC-2“)
Ostatné:
  --batch              výpočet bez okien
  -h, --help           táto pomoc
  -v, --version        verzia programu

Čísla platia s desatinnou čiarkou aj bodkou (433,92 aj 433.92). Voľby majú prednosť pred
hodnotami zo súboru návrhu; čo nie je zadané, ostáva ako v oknách po spustení.

Návratový kód: 0 v poriadku, 2 chybný vstup alebo voľba (správa na chybovom výstupe),
3 niektorý súbor sa nepodarilo zapísať.
)";

// The options of a batch run that name a design or a file; --batch, help and version aside.
const char* const ValueOptions[] = {"design", "f",     "O",   "alfa",   "n",        "k",  "scale",
                                    "fmin",   "chart", "csv", "report", "analysis", "nec"};

QList<QCommandLineOption> Options() {
  QList<QCommandLineOption> options;
  for (const char* name : ValueOptions)
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  const QStringList help = {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?"),
                            QStringLiteral("help-all")};
  const QStringList version = {QStringLiteral("v"), QStringLiteral("version")};
  options << QCommandLineOption(QStringLiteral("batch")) << QCommandLineOption(help)
          << QCommandLineOption(version);
  return options;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

void PrintError(const QString& text) { Print(stderr, text + QLatin1Char('\n')); }

TStart UsageError(const QString& text) {
  PrintError(QStringLiteral("velmorat: %1\nPomoc: velmorat --help").arg(text));
  return {ExitInvalidInput, {}};
}

// Either separator is taken on the command line, whatever the locale; the document holds the
// locale's, as a user would type it.
QString LocaleNumber(QString text) {
  const QString separator = QString::fromStdString(platform::DecimalSeparator());
  text.replace(QLatin1Char('.'), separator);
  text.replace(QLatin1Char(','), separator);
  return text;
}

QString Lower(const QCommandLineParser& p, const char* option) {
  return p.value(QString::fromLatin1(option)).toLower();
}

// The choices the parser cannot check itself, before anything is read.
std::optional<QString> ChoiceError(const QCommandLineParser& p) {
  const QString scale = Lower(p, "scale");
  if (p.isSet(QStringLiteral("scale")) && scale != QLatin1String("db") &&
      scale != QLatin1String("abs"))
    return QCoreApplication::translate("BatchRun", "--scale je db alebo abs, nie „%1“.")
        .arg(p.value(QStringLiteral("scale")));
  const QString chart = Lower(p, "chart");
  if (p.isSet(QStringLiteral("chart")) && chart != QLatin1String("polar") &&
      chart != QLatin1String("rect") && chart != QLatin1String("both"))
    return QCoreApplication::translate("BatchRun", "--chart je polar, rect alebo both, nie „%1“.")
        .arg(p.value(QStringLiteral("chart")));
  return std::nullopt;
}

// The design file first, then the options over it; false when the file was refused (its
// message is out).
bool PutDesign(const QCommandLineParser& p, const QString& designPath,
               platform::DesignDocument& doc) {
  if (!designPath.isEmpty()) {
    const TDesignReadResult read = ReadDesignFile(designPath, ContentOf(doc));
    if (!read.content) {
      PrintError(read.message);
      return false;
    }
    ApplyContent(*read.content, doc);
  }
  platform::TDesignTexts in = doc.Inputs();
  TChartSettings chart = doc.Chart();
  const std::pair<const char*, QString*> fields[] = {{"f", &in.f},       {"O", &in.O},
                                                     {"alfa", &in.Alfa}, {"n", &in.n},
                                                     {"k", &in.k},       {"fmin", &chart.FminText}};
  for (const auto& [option, field] : fields)
    if (p.isSet(QString::fromLatin1(option)))
      *field = LocaleNumber(p.value(QString::fromLatin1(option)));
  if (p.isSet(QStringLiteral("scale")))
    chart.DecibelScale = Lower(p, "scale") == QLatin1String("db");
  if (p.isSet(QStringLiteral("chart"))) {
    chart.ShowRectangular = Lower(p, "chart") != QLatin1String("polar");
    chart.ShowPolar = Lower(p, "chart") != QLatin1String("rect");
  }
  doc.SetInputs(in);
  doc.SetChart(chart);
  return true;
}

// The design's nine figures, then the analysis' figures, as "name = value".
void PrintFigures(const platform::DesignDocument& doc, const model::TAnalysis& analysis) {
  QString text;
  for (const TOutputFigure& f : OutputFigures)
    text += QStringLiteral("%1 = %2\n").arg(QLatin1String(f.name), (*doc.Outputs()).*f.text);
  for (const TAnalysisRow& row : AnalysisRows())
    if (row.value)
      text += QStringLiteral("%1 = %2\n").arg(row.name, AnalysisFigureText(row, analysis));
  Print(stdout, text);
}

// The deck the main window's export writes for the design just run; none, with its message
// out, when NEC-2 cannot model it.
std::optional<QByteArray> NecDeckBytes(const platform::DesignDocument& doc) {
  const model::TDesignInput& input = doc.Run().Record()->Input;
  const model::TNecDeckResult deck =
      model::NecPatternDeck(input, NecWireDiameterMm(doc.Analysis(), input));
  if (!deck.deck) {
    PrintError(platform::ModelText(deck.message));
    return std::nullopt;
  }
  return QByteArray::fromStdString(deck.deck->text);
}

struct TFileWrite {
  const char* option;
  QString failure;  // the window's message when its save fails
  std::function<bool(const QString&)> write;
};

// Every file asked for, each whether or not another failed.
int WriteFiles(const QCommandLineParser& p, const platform::DesignDocument& doc,
               const model::TAnalysis& analysis, const QByteArray& necDeck) {
  const TFileWrite writes[] = {
      {"csv", QCoreApplication::translate("BatchRun", "Hodnoty grafu sa nepodarilo uložiť."),
       [&](const QString& path) {
         return SaveSampleListCp1250(path, doc.Samples(), [](std::int64_t, std::int64_t) {});
       }},
      {"report", QCoreApplication::translate("BatchRun", "Projekt sa nepodarilo uložiť."),
       [&](const QString& path) { return SaveReportCp1250(path, doc); }},
      {"analysis", QCoreApplication::translate("BatchRun", "Analýzu sa nepodarilo uložiť."),
       [&](const QString& path) {
         const QStringList lines = AnalysisLines(doc, analysis);
         return SaveLinesCp1250(path, lines.size(), [&](std::int64_t i) { return lines[i]; });
       }},
      {"nec", QCoreApplication::translate("BatchRun", "Model NEC-2 sa nepodarilo uložiť."),
       [&](const QString& path) {
         return platform::SaveWhole(
             path, [&](const platform::TChunkWriter& write) { return write(necDeck); });
       }},
  };
  int status = 0;
  for (const TFileWrite& w : writes) {
    const QString option = QString::fromLatin1(w.option);
    if (!p.isSet(option)) continue;
    if (w.write(p.value(option))) continue;
    PrintError(QStringLiteral("%1 (%2)").arg(w.failure, p.value(option)));
    status = ExitWriteFailed;
  }
  return status;
}

// The design, Compute on it as the main window runs it (without a view: nothing is drawn), then
// the figures and the files.
int RunDesign(const QCommandLineParser& p, const QString& designPath) {
  platform::DesignDocument doc;
  if (!PutDesign(p, designPath, doc)) return ExitInvalidInput;
  const TComputeResult result = Compute(doc);
  if (result.refused) {
    PrintError(platform::ModelText(result.refused->message));
    return ExitInvalidInput;
  }
  QByteArray necDeck;
  if (p.isSet(QStringLiteral("nec"))) {
    const std::optional<QByteArray> deck = NecDeckBytes(doc);
    if (!deck) return ExitInvalidInput;
    necDeck = *deck;
  }
  const std::optional<model::TAnalysis> analysis = AnalyseLastRun(doc);
  PrintFigures(doc, *analysis);
  return WriteFiles(p, doc, *analysis, necDeck);
}

TStart RunBatch(const QCommandLineParser& p) {
  const QStringList files = p.positionalArguments();
  if (!files.isEmpty() && p.isSet(QStringLiteral("design")))
    return UsageError(QCoreApplication::translate("BatchRun", "Súbor návrhu je zadaný dvakrát."));
  if (const std::optional<QString> error = ChoiceError(p)) return UsageError(*error);
  const QString design = files.isEmpty() ? p.value(QStringLiteral("design")) : files.first();
  // The windows' messages go to the standard error output; no dialog ever waits for anyone.
  platform::QuietServices services(PrintError);
  return {RunDesign(p, design), {}};
}

}  // namespace

bool RunsWithoutWindows(int argc, const char* const* argv) {
  QStringList names;
  for (const QCommandLineOption& option : Options()) names << option.names();
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--")) break;
    if (!arg.startsWith(QLatin1Char('-'))) continue;
    const QString name =
        arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
    if (names.contains(name)) return true;
  }
  return false;
}

TStart HandleCommandLine(const QStringList& args) {
  QCommandLineParser p;
  // "-fmin" is --fmin, not -f -m -i -n.
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  p.addOptions(Options());
  if (!p.parse(args)) return UsageError(p.errorText());
  if (p.isSet(QStringLiteral("help"))) {
    Print(stdout, QString::fromUtf8(HelpText));
    return {0, {}};
  }
  if (p.isSet(QStringLiteral("version"))) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
    return {0, {}};
  }
  if (p.positionalArguments().size() > 1)
    return UsageError(QCoreApplication::translate("BatchRun", "Zadajte najviac jeden súbor návrhu."));
  if (p.isSet(QStringLiteral("batch"))) return RunBatch(p);
  if (!p.optionNames().isEmpty())
    return UsageError(
        QCoreApplication::translate("BatchRun", "Voľba --%1 platí len spolu s --batch.").arg(p.optionNames().first()));
  return {std::nullopt, p.positionalArguments().value(0)};
}

void PrepareRunWithoutDesktop() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const QString own = QDir::tempPath() + QStringLiteral("/runtime-velmorat-") +
                      QString::number(static_cast<qulonglong>(::getuid()));
  // Only a folder of our own, closed to others: one made by someone else is not used.
  const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  if (QDir().mkpath(own) && QFile::setPermissions(own, ownerOnly))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own));
}

}  // namespace app

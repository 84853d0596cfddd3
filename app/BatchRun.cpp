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
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <variant>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "app/BatchNec.h"
#include "app/BatchOptimize.h"
#include "app/BatchOutput.h"
#include "app/Compute.h"
#include "app/DesignFile.h"
#include "app/TextExport.h"
#include "model/DesignInput.h"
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
  --build-sheet SÚBOR.pdf
                       stavebný list (ako „Stavebný list…“)
NEC-2 (nec2c):
  --verify             overí návrh v NEC-2 na frekvencii f a vypíše jeho hodnoty
                       (zisky opravené priemerným ziskom) a kontrolu modelu
  --band               vypočíta pásmo v NEC-2 a vypíše najvyšší zisk, jeho kmitočet
                       a pásma zisku -3 dB, osového pomeru ≤ 3 dB a PSV ≤ 2
  --wire mm            priemer vodiča (predvolený 0,016 λ)
  --feed-height λ      výška napájania nad reflektorom (0,04)
  --reflector grid|cup|ground
                       rovinná mriežka, miska alebo ideálna zem
  --reflector-size λ   strana mriežky (0,9)
  --cup-height λ       výška stien misky (0,25)
  --winding right|left pravotočivé alebo ľavotočivé vinutie
  --nec-timeout s      najdlhší čas jedného behu nec2c (predvolene podľa veľkosti modelu)
Hľadanie návrhu s NEC-2 (nec2c na všetkých jadrách):
  --optimize           nájde najlepší návrh na frekvencii --f a vypíše ho
  --max-length m       najväčšia osová dĺžka špirály
  --turns MIN-MAX      rozsah počtu závitov (5-12)
  --circumference MIN-MAX
                       rozsah obvodu v λ (0,8-1,35)
  --pitch MIN-MAX      rozsah uhla stúpania v ° (8-20)
  --target-gain dBi    najkratšia špirála s týmto ziskom (inak najväčší zisk)
  --max-vswr PSV       najväčšie PSV voči Z0
  --z0 Ohm             impedancia vedenia (50)
  --wire mm, --feed-height λ, --reflector grid|cup|ground, --reflector-size λ,
  --cup-height λ, --winding right|left
                       model NEC-2 ako v okne analýzy
  --table SÚBOR        tabuľka najlepších návrhov (CSV, bodkočiarka)
  --save-design SÚBOR  najlepší návrh ako súbor *.velmorat
  --processes N        počet súčasných nec2c (inak jeden na jadro)
Ostatné:
  --batch              výpočet bez okien
  -h, --help           táto pomoc
  -v, --version        verzia programu

Čísla platia s desatinnou čiarkou aj bodkou (433,92 aj 433.92). Voľby majú prednosť pred
hodnotami zo súboru návrhu; čo nie je zadané, ostáva ako v oknách po spustení.

Upozornenia, kde vzorce programu pre návrh neplatia, idú na chybový výstup.

Návratový kód: 0 v poriadku, 2 chybný vstup alebo voľba (správa na chybovom výstupe),
3 niektorý súbor alebo štandardný výstup (SÚBOR „-“) sa nepodarilo zapísať, 4 výpočet
NEC-2 zlyhal alebo dal nezmyselné hodnoty.
)";

// The options of a batch run that name a design or a file; --batch, help and version aside.
const char* const ValueOptions[] = {"design", "f",     "O",   "alfa",   "n",        "k",  "scale",
                                    "fmin",   "chart", "csv", "report", "analysis", "nec"};

QList<QCommandLineOption> Options() {
  QList<QCommandLineOption> options;
  for (const char* name : ValueOptions)
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  for (const QString& name : OptimizeValueOptions())
    options << QCommandLineOption(name, QString(), QStringLiteral("value"));
  options << QCommandLineOption(QStringLiteral("optimize"));
  const QStringList help = {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?"),
                            QStringLiteral("help-all")};
  const QStringList version = {QStringLiteral("v"), QStringLiteral("version")};
  options << NecCommandLineOptions();
  options << QCommandLineOption(QStringLiteral("batch")) << QCommandLineOption(help)
          << QCommandLineOption(version);
  return options;
}

TStart UsageError(const QString& text) {
  PrintError(QStringLiteral("velmorat: %1\nPomoc: velmorat --help").arg(text));
  return {ExitInvalidInput, {}};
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

// The options that type into a field: the design's five, the chart's floor. Each names its
// field's rule and its place among the checks' texts.
struct TFieldOption {
  const char* option;
  const char* section;
  const char* key;
  std::string model::TDesignTexts::*text;
};
const TFieldOption FieldOptions[] = {{"f", "design", "f", &model::TDesignTexts::f},
                                     {"O", "design", "O", &model::TDesignTexts::O},
                                     {"alfa", "design", "Alfa", &model::TDesignTexts::Alfa},
                                     {"n", "design", "n", &model::TDesignTexts::n},
                                     {"k", "design", "k", &model::TDesignTexts::k},
                                     {"fmin", "chart", "fmin", &model::TDesignTexts::Fmin}};

// The message the field gives when it holds no number: the checks' own, for an empty field
// among good ones.
QString FieldMessage(std::string model::TDesignTexts::*text) {
  const std::string sep = platform::DecimalSeparator();
  model::TDesignTexts texts{"-50", "2400", "1" + sep + "1", "13" + sep + "5", "10", "1"};
  texts.*text = std::string();
  const model::TValidationResult r = model::ValidateDesignInput(texts, sep);
  if (const auto* failure = std::get_if<model::TInputFailure>(&r))
    return platform::ModelText(failure->message);
  return {};
}

// A value is taken whole as its field would take it typed key by key, or refused: never cut
// to the field's length.
std::optional<QString> FieldOptionError(const QCommandLineParser& p) {
  for (const TFieldOption& o : FieldOptions) {
    const QString name = QString::fromLatin1(o.option);
    if (!p.isSet(name)) continue;
    const TFieldRule* rule = FieldRule(o.section, o.key);
    const QString value = LocaleNumber(p.value(name));
    if (const std::optional<QString> refusal = FieldRefusal(value, *rule))
      return QStringLiteral("%1\n--%2 „%3“: %4.")
          .arg(FieldMessage(o.text), name, p.value(name), *refusal);
  }
  return std::nullopt;
}

// The files a run writes, as named on the command line.
const char* const OutputOptions[] = {"csv",   "report",      "analysis", "nec",
                                     "table", "save-design", "build-sheet"};

// Two outputs naming one file would keep only the last; an output naming the design would
// destroy it. Character devices (/dev/null) take any number of writes.
std::optional<QString> CollisionError(const QCommandLineParser& p, const QString& design) {
  QList<QPair<QString, QString>> outputs;
  for (const char* option : OutputOptions)
    if (p.isSet(QString::fromLatin1(option)))
      outputs.append({QString::fromLatin1(option), p.value(QString::fromLatin1(option))});
  for (qsizetype i = 0; i < outputs.size(); ++i) {
    if (platform::IsCharacterDevice(outputs[i].second)) continue;
    if (!design.isEmpty() && platform::SameFile(outputs[i].second, design))
      return QCoreApplication::translate("BatchRun", "--%1 %2 je súbor návrhu, ktorý sa číta.")
          .arg(outputs[i].first, outputs[i].second);
    for (qsizetype j = 0; j < i; ++j)
      if (platform::SameFile(outputs[i].second, outputs[j].second))
        return QCoreApplication::translate("BatchRun", "--%1 a --%2 zapisujú do toho istého súboru %3.")
            .arg(outputs[j].first, outputs[i].first, outputs[i].second);
  }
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
  PutNecSettings(p, doc);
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
  const TNecOptionsResult options = NecOptions(doc.Analysis(), input);
  if (!options.options) {
    PrintError(options.message);
    return std::nullopt;
  }
  const model::TNecDeckResult deck = model::NecPatternDeck(input, *options.options);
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
      {"build-sheet", QCoreApplication::translate("BatchRun", "Stavebný list sa nepodarilo vytlačiť."),
       [&](const QString& path) { return WriteBuildSheet(path, doc, PrintError); }},
  };
  int status = 0;
  for (const TFileWrite& w : writes) {
    const QString option = QString::fromLatin1(w.option);
    if (!p.isSet(option)) continue;
    if (w.write(p.value(option))) continue;
    PrintError(
        platform::SaveFailureText(QStringLiteral("%1 (%2)").arg(w.failure, p.value(option))));
    status = ExitWriteFailed;
  }
  return status;
}

// The design, Compute on it as the main window runs it (without a view: nothing is drawn), then
// the figures and the files.
int RunDesign(const QCommandLineParser& p, const QString& designPath) {
  platform::DesignDocument doc;
  if (!PutDesign(p, designPath, doc)) return ExitInvalidInput;
  if (p.isSet(QStringLiteral("optimize")))
    return RunOptimizeBatch(p, doc, [&] {
      QByteArray deck;
      if (p.isSet(QStringLiteral("nec"))) {
        const std::optional<QByteArray> made = NecDeckBytes(doc);
        if (!made) return ExitInvalidInput;
        deck = *made;
      }
      const std::optional<model::TAnalysis> analysis = AnalyseLastRun(doc);
      return WriteFiles(p, doc, *analysis, deck);
    });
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
  PrintDesignWarnings(doc);
  const std::optional<model::TAnalysis> analysis = AnalyseLastRun(doc);
  PrintFigures(doc, *analysis);
  // The checks first, so that a saved analysis carries their column.
  const int nec = RunNecChecks(p, doc);
  const int files = WriteFiles(p, doc, *analysis, necDeck);
  return nec != 0 ? nec : files;
}

TStart RunBatch(const QCommandLineParser& p) {
  const QStringList files = p.positionalArguments();
  if (!files.isEmpty() && p.isSet(QStringLiteral("design")))
    return UsageError(QCoreApplication::translate("BatchRun", "Súbor návrhu je zadaný dvakrát."));
  if (const std::optional<QString> error = ChoiceError(p)) return UsageError(*error);
  if (const std::optional<QString> error = FieldOptionError(p)) return UsageError(*error);
  if (const std::optional<QString> error = NecOptionError(p)) return UsageError(*error);
  const QString design = files.isEmpty() ? p.value(QStringLiteral("design")) : files.first();
  if (const std::optional<QString> error = CollisionError(p, design)) return UsageError(*error);
  // The windows' messages go to the standard error output; no dialog ever waits for anyone.
  platform::QuietServices services(PrintError);
  const int status = RunDesign(p, design);
  // A lost standard output outweighs what the run found, but not a refused command line.
  if (!StandardOutputWritten() && status != ExitInvalidInput) return {ExitWriteFailed, {}};
  return {status, {}};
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
    return {StandardOutputWritten() ? 0 : ExitWriteFailed, {}};
  }
  if (p.isSet(QStringLiteral("version"))) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
    return {StandardOutputWritten() ? 0 : ExitWriteFailed, {}};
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
  // A fresh folder of our own, made closed to others in one step: a fixed name could be taken
  // first by someone else, or be a link planted to a folder the program would then change.
  // It goes when the program ends.
  QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-velmorat-") +
                                         QString::number(static_cast<qulonglong>(::getuid())) +
                                         QStringLiteral("-XXXXXX"));
  if (!::mkdtemp(pattern.data())) return;
  qputenv("XDG_RUNTIME_DIR", pattern);
  static const std::string made = pattern.toStdString();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
}

}  // namespace app

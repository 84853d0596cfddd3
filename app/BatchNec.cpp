// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run's NEC-2 checks. nec2c runs as the analysis window runs it (platform::NecPool,
// one process a core), waited for in a local event loop: a batch run has nothing else to do.
#include "app/BatchNec.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "app/BatchOutput.h"
#include "app/BatchRun.h"
#include "model/DesignWarnings.h"
#include "model/NecBand.h"
#include "model/NecDeck.h"
#include "platform/desktop/LocaleText.h"
#include "platform/nec/NecPool.h"
#include "platform/session/DesignDocument.h"
#include "platform/desktop/Translations.h"

namespace app {

namespace {

// The options that take a number, with how the document keeps each.
struct TNumberOption {
  // The name without its dashes; the same text declares the option, reads it from the parser and
  // names it in the error message.
  const char* name;
  QString platform::TAnalysisSettings::*setting;  // nullptr: the time limit, not a setting
};
// A row here is enough for an option to be declared, checked as a positive number and, through its
// member pointer, stored. The row with nullptr is declared and checked too, but PutNecSettings
// skips it and RunNecChecks reads it from the parser.
const TNumberOption NumberOptions[] = {
    {"wire", &platform::TAnalysisSettings::wireDiameter},
    {"feed-height", &platform::TAnalysisSettings::feedHeight},
    {"reflector-size", &platform::TAnalysisSettings::reflectorSide},
    {"cup-height", &platform::TAnalysisSettings::cupHeight},
    {"nec-timeout", nullptr},
};

QString Value(const QCommandLineParser& p, const char* name) {
  return p.value(QString::fromLatin1(name));
}
bool IsSet(const QCommandLineParser& p, const char* name) {
  return p.isSet(QString::fromLatin1(name));
}

// A number with either separator, whatever the locale.
std::optional<double> PositiveNumber(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double x = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(x) || !(x > 0)) return std::nullopt;
  return x;
}

// What nec2c gave, or why there is nothing.
struct TNecRun {
  // Set only when the run gave a result; otherwise it is empty and failure holds the text to
  // print.
  std::optional<model::TNecOutput> output;
  QString failure;
};

// The decks over one nec2c a core (a band's parts), their outputs joined in order; nec2c's
// output is checked against what each deck asked by the runner.
TNecRun RunDecks(std::vector<model::TNecDeck> decks, std::optional<double> timeoutSeconds) {
  platform::NecPool pool;
  if (!pool.Available())
    return {std::nullopt, QCoreApplication::translate("BatchNec", "nec2c nie je nainštalovaný.")};
  // Without --nec-timeout the pool keeps its own limit. Seconds become milliseconds, 2.5 giving
  // 2500, and the cap at 1e15 keeps the cast inside qint64, because converting a larger double
  // such as 1e300 is undefined.
  if (timeoutSeconds)
    pool.SetTimeoutMs(static_cast<qint64>(std::min(*timeoutSeconds * 1000, 1e15)));
  const platform::TNecPoolResult result =
      pool.Run(std::move(decks), platform::TNecPoolMode::AllOrNothing);
  // One failed deck discards the outputs of the others too, since a band with a hole in it is not
  // a result.
  if (result.status != platform::TNecRunStatus::Finished || result.failedDecks > 0)
    return {std::nullopt,
            QCoreApplication::translate("BatchNec", "Výpočet NEC-2 zlyhal: ") + result.message};
  std::vector<model::TNecOutput> parts;
  // An empty output is skipped, not dereferenced, so the joined result can be shorter than what
  // was asked. RunNecChecks therefore counts the frequencies of a band again.
  for (const auto& output : result.outputs)
    if (output) parts.push_back(*output);
  return {model::NecJoinOutputs(parts), {}};
}

// The row's name alone decides which check prints it. A new band figure whose name neither starts
// with NecPeak nor contains Band would come out under --verify.
bool IsBandRow(const TAnalysisRow& row) {
  return row.nec.startsWith(QLatin1String("NecPeak")) || row.nec.contains(QLatin1String("Band"));
}

// The NEC-2 rows of one check, as "name = value"; a corrected gain also as nec2c gave it.
void PrintColumn(const platform::DesignDocument& doc, bool band) {
  // The figures come from the document, not from an argument, so the check's result has to be
  // stored there before this is called.
  const TNecColumn column = NecColumn(doc);
  QString text;
  for (const TAnalysisRow& row : AnalysisRows()) {
    // Rows without a NEC-2 name have nothing to show here. The comparison gives each remaining row
    // to exactly one of the two passes, so --verify with --band prints none twice.
    if (row.nec.isEmpty() || IsBandRow(row) != band) continue;
    text += QStringLiteral("%1 = %2\n").arg(row.nec, NecFigureText(row.nec, column, row.decimals));
    const QString raw = NecRawFigureText(row.nec, column, row.decimals);
    if (!raw.isEmpty()) text += QStringLiteral("%1Raw = %2\n").arg(row.nec, raw);
  }
  Print(stdout, text);
}

// The model check, "—" without findings.
void PrintModelCheck(const platform::DesignDocument& doc, const model::TNecModelOptions& options) {
  QString text;
  for (const QString& finding : NecModelCheckTexts(doc, options))
    text += QStringLiteral("NecModelCheck = %1\n").arg(finding);
  if (text.isEmpty()) text = QStringLiteral("NecModelCheck = —\n");
  Print(stdout, text);
}

}  // namespace

QList<QCommandLineOption> NecCommandLineOptions() {
  QList<QCommandLineOption> options;
  for (const TNumberOption& o : NumberOptions)
    options << QCommandLineOption(QString::fromLatin1(o.name), QString(), QStringLiteral("value"));
  // The value name is what makes the parser demand a value; the two switches below are built
  // without one.
  for (const char* name : {"reflector", "winding"})
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  for (const char* name : {"verify", "band"})
    options << QCommandLineOption(QString::fromLatin1(name));
  return options;
}

std::optional<QString> NecOptionError(const QCommandLineParser& p) {
  // Compared in lower case, so "CUP" passes, while the message quotes the text as typed.
  // PutNecSettings lowers the case in the same way and relies on this check having run first.
  const QString reflector = Value(p, "reflector").toLower();
  if (IsSet(p, "reflector") && reflector != QLatin1String("grid") &&
      reflector != QLatin1String("cup") && reflector != QLatin1String("ground"))
    return QCoreApplication::translate("BatchNec",
                                       "--reflector je grid, cup alebo ground, nie „%1“.")
        .arg(Value(p, "reflector"));
  const QString winding = Value(p, "winding").toLower();
  if (IsSet(p, "winding") && winding != QLatin1String("right") && winding != QLatin1String("left"))
    return QCoreApplication::translate("BatchNec", "--winding je right alebo left, nie „%1“.")
        .arg(Value(p, "winding"));
  // The time limit is checked here with the settings, so a bad number is refused before anything
  // is computed.
  for (const TNumberOption& o : NumberOptions)
    if (IsSet(p, o.name) && !PositiveNumber(Value(p, o.name)))
      return QCoreApplication::translate("BatchNec", "--%1 musí byť kladné číslo, nie „%2“.")
          .arg(QString::fromLatin1(o.name), Value(p, o.name));
  return std::nullopt;
}

void PutNecSettings(const QCommandLineParser& p, platform::DesignDocument& doc) {
  // A copy is changed and put back whole, so settings not named on the command line keep what the
  // design file gave them.
  platform::TAnalysisSettings s = doc.Analysis();
  // Settings are kept as text in the locale's form: with a decimal comma, --wire 1.5 is stored as
  // "1,5".
  for (const TNumberOption& o : NumberOptions)
    if (o.setting && IsSet(p, o.name)) s.*o.setting = LocaleNumber(Value(p, o.name));
  if (IsSet(p, "reflector")) {
    const QString r = Value(p, "reflector").toLower();
    // Grid is also the fallback for an unknown word, so a new reflector needs a branch here as
    // well as a place in NecOptionError.
    s.reflector = r == QLatin1String("cup")      ? model::TNecReflector::Cup
                  : r == QLatin1String("ground") ? model::TNecReflector::Ground
                                                 : model::TNecReflector::Grid;
  }
  if (IsSet(p, "winding"))
    s.winding = Value(p, "winding").toLower() == QLatin1String("left") ? model::TNecWinding::Left
                                                                       : model::TNecWinding::Right;
  doc.SetAnalysis(s);
}

void PrintDesignWarnings(const platform::DesignDocument& doc) {
  // Before a successful run there is no record, and so no input to warn about.
  if (!doc.Run().Record()) return;
  for (const QString& warning : DesignWarningTexts(doc.Run().Record()->Input))
    PrintError(QCoreApplication::translate("BatchNec", "Upozornenie: ") + warning);
}

int RunNecChecks(const QCommandLineParser& p, platform::DesignDocument& doc) {
  const bool verify = IsSet(p, "verify"), band = IsSet(p, "band");
  if (!(verify || band) || !doc.Run().Record()) return 0;
  // The same input builds the decks and is stored beside their results, which ties each stored
  // check to the design it was made for.
  const model::TDesignInput in = doc.Run().Record()->Input;
  const TNecOptionsResult options = NecOptions(doc.Analysis(), in);
  if (!options.options) {
    PrintError(options.message);
    return ExitInvalidInput;
  }
  // NecOptionError has already refused a bad number, so an empty value means the option was not
  // given. The limit serves both checks.
  const std::optional<double> timeout =
      IsSet(p, "nec-timeout") ? PositiveNumber(Value(p, "nec-timeout")) : std::nullopt;
  Print(stdout, QStringLiteral("NecModel = %1\n").arg(NecModelText(*options.options)));
  // A failed --verify does not stop --band, and a band that then succeeds does not clear the
  // failure. A deck that cannot be built returns at once instead.
  int status = 0;
  if (verify) {
    const model::TNecDeckResult deck = model::NecPatternDeck(in, *options.options);
    if (!deck.deck) {
      PrintError(platform::ModelText(deck.message));
      return ExitInvalidInput;
    }
    TNecRun run = RunDecks({*deck.deck}, timeout);
    // A run can finish without giving a single frequency, and front() below is undefined on an
    // empty vector.
    if (run.output && run.output->frequencies.empty())
      run = {std::nullopt, QCoreApplication::translate("BatchNec", "nec2c nevrátil nič.")};
    if (!run.output) {
      PrintError(run.failure);
      status = ExitNecFailed;
    } else {
      doc.SetNecPattern(
          platform::TNecPatternCheck{in, *options.options, run.output->frequencies.front()});
      PrintColumn(doc, false);
    }
  }
  if (band) {
    // The band is divided with the process count in mind, so that RunDecks can work on its parts
    // side by side.
    std::vector<model::TNecDeck> decks = model::NecBandDecks(
        in, *options.options, model::NecBandFrequencies, platform::NecPool::DefaultProcesses());
    // An empty list carries no reason, so the band is built once more as a single deck just for
    // its message.
    if (decks.empty()) {
      PrintError(platform::ModelText(model::NecBandDeck(in, *options.options).message));
      return ExitInvalidInput;
    }
    // Gathered before the decks are moved away, and in their order, which is also the order of the
    // joined outputs.
    std::vector<double> deckMHz;
    for (const model::TNecDeck& d : decks)
      deckMHz.insert(deckMHz.end(), d.frequenciesMHz.begin(), d.frequenciesMHz.end());
    TNecRun run = RunDecks(std::move(decks), timeout);
    // The frequencies asked for are stored beside the outputs, so the two counts must agree: 14
    // results for 21 frequencies fail the whole band.
    if (run.output && run.output->frequencies.size() != deckMHz.size())
      run = {std::nullopt, QCoreApplication::translate("BatchNec", "nec2c nevrátil celé pásmo.")};
    if (!run.output) {
      PrintError(run.failure);
      status = ExitNecFailed;
    } else {
      doc.SetNecBand(
          platform::TNecBandCheck{in, *options.options, std::move(*run.output), deckMHz});
      PrintColumn(doc, true);
    }
  }
  // Printed once, after both checks have stored what they could; if the document holds neither
  // result, there is no NecModelCheck line at all.
  if (doc.NecPattern() || doc.NecBand()) PrintModelCheck(doc, *options.options);
  return status;
}

}  // namespace app

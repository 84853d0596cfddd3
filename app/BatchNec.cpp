// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run's NEC-2 checks. nec2c runs as the analysis window runs it (platform::NecRunner),
// waited for in a local event loop: a batch run has nothing else to do meanwhile.
#include "app/BatchNec.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "app/BatchRun.h"
#include "model/DesignWarnings.h"
#include "model/NecBand.h"
#include "model/NecDeck.h"
#include "platform/desktop/LocaleText.h"
#include "platform/nec/NecRunner.h"
#include "platform/session/DesignDocument.h"

namespace app {

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

void PrintError(const QString& text) { Print(stderr, text + QLatin1Char('\n')); }

// The options that take a number, with how the document keeps each.
struct TNumberOption {
  const char* name;
  QString platform::TAnalysisSettings::*setting;  // nullptr: the time limit, not a setting
};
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

// The document keeps numbers as the locale writes them, as a user would type them.
QString LocaleText(QString text) {
  const QString separator = QString::fromStdString(platform::DecimalSeparator());
  text.replace(QLatin1Char('.'), separator);
  text.replace(QLatin1Char(','), separator);
  return text;
}

// What nec2c gave, or why there is nothing.
struct TNecRun {
  std::optional<model::TNecOutput> output;
  QString failure;
};

TNecRun RunDeck(const std::string& deck, std::optional<double> timeoutSeconds) {
  platform::NecRunner runner;
  if (!runner.Available())
    return {std::nullopt, QCoreApplication::translate("BatchNec", "nec2c nie je nainštalovaný.")};
  QEventLoop loop;
  platform::TNecRunResult result;
  bool timedOut = false;
  QObject::connect(&runner, &platform::NecRunner::Finished, &loop,
                   [&](const platform::TNecRunResult& r) {
                     result = r;
                     loop.quit();
                   });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    runner.Stop();
  });
  if (!runner.Start(deck))
    return {std::nullopt, QCoreApplication::translate("BatchNec", "nec2c sa nepodarilo spustiť.")};
  if (timeoutSeconds) limit.start(static_cast<int>(std::min(*timeoutSeconds * 1000, 2e9)));
  loop.exec();
  if (timedOut)
    return {std::nullopt,
            QCoreApplication::translate("BatchNec", "nec2c neskončil do %1 s (--nec-timeout).")
                .arg(platform::ShortText(*timeoutSeconds, 7))};
  if (result.status != platform::TNecRunStatus::Finished || !result.output)
    return {std::nullopt,
            QCoreApplication::translate("BatchNec", "Výpočet NEC-2 zlyhal: ") + result.message};
  return {result.output, {}};
}

// Figures no sound model gives: every frequency asked for, with a finite impedance of
// non-negative resistance and finite gains.
std::optional<QString> Implausible(const model::TNecOutput& out, std::size_t frequencies) {
  if (out.frequencies.size() != frequencies)
    return QCoreApplication::translate("BatchNec", "nec2c vrátil %1 kmitočtov namiesto %2.")
        .arg(out.frequencies.size())
        .arg(frequencies);
  for (const model::TNecFrequency& f : out.frequencies) {
    if (!f.impedance || !std::isfinite(f.impedance->real()) ||
        !std::isfinite(f.impedance->imag()) || f.impedance->real() < 0 || *f.impedance == 0.0)
      return QCoreApplication::translate("BatchNec", "nec2c dal nezmyselnú vstupnú impedanciu.");
    const std::optional<double> gain = model::NecHighestGain(f);
    if (!gain || !std::isfinite(*gain) || *gain > 60)
      return QCoreApplication::translate("BatchNec", "nec2c dal nezmyselný zisk.");
    if (f.averageGain && (!std::isfinite(*f.averageGain) || !(*f.averageGain > 0)))
      return QCoreApplication::translate("BatchNec", "nec2c dal nezmyselný priemerný zisk.");
  }
  return std::nullopt;
}

bool IsBandRow(const TAnalysisRow& row) {
  return row.nec.startsWith(QLatin1String("NecPeak")) || row.nec.contains(QLatin1String("Band"));
}

// The NEC-2 rows of one check, as "name = value"; a corrected gain also as nec2c gave it.
void PrintColumn(const platform::DesignDocument& doc, bool band) {
  const TNecColumn column = NecColumn(doc);
  QString text;
  for (const TAnalysisRow& row : AnalysisRows()) {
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
  for (const char* name : {"reflector", "winding"})
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  for (const char* name : {"verify", "band"})
    options << QCommandLineOption(QString::fromLatin1(name));
  return options;
}

std::optional<QString> NecOptionError(const QCommandLineParser& p) {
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
  for (const TNumberOption& o : NumberOptions)
    if (IsSet(p, o.name) && !PositiveNumber(Value(p, o.name)))
      return QCoreApplication::translate("BatchNec", "--%1 musí byť kladné číslo, nie „%2“.")
          .arg(QString::fromLatin1(o.name), Value(p, o.name));
  return std::nullopt;
}

void PutNecSettings(const QCommandLineParser& p, platform::DesignDocument& doc) {
  platform::TAnalysisSettings s = doc.Analysis();
  for (const TNumberOption& o : NumberOptions)
    if (o.setting && IsSet(p, o.name)) s.*o.setting = LocaleText(Value(p, o.name));
  if (IsSet(p, "reflector")) {
    const QString r = Value(p, "reflector").toLower();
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
  if (!doc.Run().Record()) return;
  for (const QString& warning : DesignWarningTexts(doc.Run().Record()->Input))
    PrintError(QCoreApplication::translate("BatchNec", "Upozornenie: ") + warning);
}

int RunNecChecks(const QCommandLineParser& p, platform::DesignDocument& doc) {
  const bool verify = IsSet(p, "verify"), band = IsSet(p, "band");
  if (!(verify || band) || !doc.Run().Record()) return 0;
  const model::TDesignInput in = doc.Run().Record()->Input;
  const TNecOptionsResult options = NecOptions(doc.Analysis(), in);
  if (!options.options) {
    PrintError(options.message);
    return ExitInvalidInput;
  }
  const std::optional<double> timeout =
      IsSet(p, "nec-timeout") ? PositiveNumber(Value(p, "nec-timeout")) : std::nullopt;
  Print(stdout, QStringLiteral("NecModel = %1\n").arg(NecModelText(*options.options)));
  int status = 0;
  if (verify) {
    const model::TNecDeckResult deck = model::NecPatternDeck(in, *options.options);
    if (!deck.deck) {
      PrintError(QString::fromStdString(deck.message));
      return ExitInvalidInput;
    }
    TNecRun run = RunDeck(deck.deck->text, timeout);
    if (run.output)
      if (const auto why = Implausible(*run.output, 1)) run = {std::nullopt, *why};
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
    const model::TNecDeckResult deck = model::NecBandDeck(in, *options.options);
    if (!deck.deck) {
      PrintError(QString::fromStdString(deck.message));
      return ExitInvalidInput;
    }
    TNecRun run = RunDeck(deck.deck->text, timeout);
    if (run.output)
      if (const auto why = Implausible(*run.output, deck.deck->frequenciesMHz.size()))
        run = {std::nullopt, *why};
    if (!run.output) {
      PrintError(run.failure);
      status = ExitNecFailed;
    } else {
      doc.SetNecBand(platform::TNecBandCheck{in, *options.options, std::move(*run.output),
                                             deck.deck->frequenciesMHz});
      PrintColumn(doc, true);
    }
  }
  if (doc.NecPattern() || doc.NecBand()) PrintModelCheck(doc, *options.options);
  return status;
}

}  // namespace app

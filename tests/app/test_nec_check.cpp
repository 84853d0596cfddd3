// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 check from the windows: the deck the main window exports, nec2c run from the
// analysis window (its column, the charts' trace, the band), a failing and a stopped nec2c,
// a design too large, and no nec2c at all.
#include <signal.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/AnalysisWindow.h"
#include "app/BandChart.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "model/NecDeck.h"
#include "platform/nec/NecPool.h"
#include "platform/session/DesignDocument.h"
#include "platform/session/NecTrace.h"
#include "support/FakeServices.h"
#include "support/FullDisk.h"
#include "support/GuiTest.h"
#include "support/StandInProgram.h"
#include "support/TextFiles.h"

namespace {

// Generous: a shared machine has taken over a minute for the band.
constexpr int RunWaitMs = 300000;

QString FigureText(const char* name) {
  return Windows().analysis->Figure(QString::fromLatin1(name))->text();
}
// A figure's number, whatever the locale's separator; NaN when it is none.
double FigureNumber(const char* name) {
  bool ok = false;
  const double v = QLocale().toDouble(FigureText(name).section(QLatin1Char(' '), 0, 0), &ok);
  return ok ? v : std::nan("");
}

void ComputeAndOpenAnalysis() {
  Windows().main->show();
  Windows().main->computeButton->click();
  Windows().analysis->show();
}

bool WaitForNec() {
  return QTest::qWaitFor([] { return !Windows().analysis->NecProcess()->Running(); }, RunWaitMs);
}

const char* const NecFields[] = {"NecGain",         "NecGainRhcp",   "NecGainLhcp",
                                 "NecAxialRatioDb", "NecResistance", "NecReactance",
                                 "NecVswr",         "NecHpbw",       "NecFnbw"};

}  // namespace

class NecCheck : public QObject {
  Q_OBJECT
 private slots:
  // The deck of the design in the fields, byte for byte the model's, with points only.
  void exportWritesTheDeck_data() { AddLocaleRows(); }
  void exportWritesTheDeck() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    QTemporaryDir dir;
    fake.saveAnswer = dir.filePath("helix");
    Windows().main->exportNecAction->trigger();
    QCOMPARE(fake.saveRequests.size(), 1);
    QCOMPARE(fake.saveRequests[0].initialName, QStringLiteral("Helix.nec"));
    QCOMPARE(fake.saveRequests[0].filter, QStringLiteral("Model NEC-2 (*.nec)"));
    const model::TDesignInput in = model::ShippedDesignInput();
    const QByteArray expected = QByteArray::fromStdString(
        model::NecPatternDeck(in, model::NecDefaultWireDiameterMm(in)).deck->text);
    const QByteArray bytes = Read(dir.filePath("helix.nec"));
    QCOMPARE(bytes, expected);
    // Numbers with points only: nec2c would read a comma as a field separator.
    for (const QByteArray& card : bytes.split('\n'))
      if (!card.startsWith("CM")) QVERIFY2(!card.contains(','), card.constData());
    QVERIFY(bytes.contains("GH 1 200 0.033010829 0.33010829 0.021883805"));
    QVERIFY(fake.messages.isEmpty());
  }

  void exportRefusals() {
    FakeServices fake;
    FormsFixture forms;
    // A field that fails the check: its message, no dialog, no file.
    TypeInto(Windows().main->frequencyEdit, QString());
    Windows().main->exportNecAction->trigger();
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(fake.saveRequests.isEmpty());
    // Too many segments for nec2c: said before any dialog.
    fake.Reset();
    TypeInto(Windows().main->frequencyEdit, QStringLiteral("2400"));
    TypeInto(Windows().main->turnsEdit, QStringLiteral("1000"));
    Windows().main->exportNecAction->trigger();
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(fake.messages[0].text.contains(QStringLiteral("segmentov")));
    QVERIFY(fake.saveRequests.isEmpty());
    // A disk that fills: the message, and the old file whole.
    fake.Reset();
    TypeInto(Windows().main->turnsEdit, QStringLiteral("10"));
    ExpectFullDiskKeepsOldFile(fake, QStringLiteral("a.nec"), 1000,
                               QStringLiteral("Model NEC-2 sa nepodarilo uložiť."),
                               [] { Windows().main->exportNecAction->trigger(); });
  }

  // The real nec2c on the shipped design: a sound full-wave result in the NEC-2 column and
  // NEC-2's φ = 0° cut ready for the charts.
  void checkFillsTheColumn_data() { AddLocaleRows(); }
  void checkFillsTheColumn() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    ComputeAndOpenAnalysis();
    for (const char* name : NecFields) QVERIFY(FigureText(name).isEmpty());
    QVERIFY(Windows().analysis->necCheckButton->isEnabled());
    Windows().analysis->necCheckButton->click();
    QVERIFY(Windows().analysis->NecProcess()->Running());
    QVERIFY(Windows().analysis->necStopButton->isEnabled());
    QVERIFY(!Windows().analysis->necCheckButton->isEnabled());
    QVERIFY(WaitForNec());
    QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.value(0).text));
    QVERIFY(Windows().analysis->necStatusLabel->text().startsWith(QStringLiteral("NEC-2: hotovo")));
    const double gain = FigureNumber("NecGain");
    QVERIFY2(gain >= 12.7 && gain <= 13.7, qPrintable(FigureText("NecGain")));
    QVERIFY(FigureNumber("NecGainRhcp") > FigureNumber("NecGainLhcp") + 10);
    QVERIFY(FigureNumber("NecAxialRatioDb") < 3);
    QVERIFY(FigureText("NecAxialRatioDb").endsWith(QStringLiteral("(P)")));
    const double R = FigureNumber("NecResistance"), X = FigureNumber("NecReactance");
    QVERIFY(R > 140 && R < 200);
    QVERIFY(X > -50 && X < 0);
    QVERIFY(FigureNumber("NecHpbw") > 25 && FigureNumber("NecHpbw") < 45);
    QVERIFY(FigureNumber("NecFnbw") > FigureNumber("NecHpbw"));
    const std::vector<platform::TNecTracePoint>& cut = Windows().document->Nec().Points();
    QCOMPARE(cut.size(), std::size_t(721));
    QCOMPARE(cut.front().ThetaDeg, -180.0L);
    QCOMPARE(cut.back().ThetaDeg, 180.0L);
    long double top = -1000;
    for (const auto& p : cut) top = std::max(top, p.GainDb);
    QCOMPARE(top, 0.0L);
    // The VSWR follows the line impedance, as the model's does.
    const QString at50 = FigureText("NecVswr");
    TypeInto(Windows().analysis->lineImpedanceEdit, QStringLiteral("150"));
    QVERIFY(FigureText("NecVswr") != at50);
    QVERIFY(FigureNumber("NecVswr") < 1.3);
    // The saved analysis carries NEC-2's figures beside the program's, and its own rows.
    QTemporaryDir dir;
    QVERIFY(Windows().analysis->SaveAnalysisTo(dir.filePath("a.txt")));
    const QString saved = QString::fromLatin1(Read(dir.filePath("a.txt")));
    const QString kingWong = QStringLiteral("13") + QLocale().decimalPoint() + QStringLiteral("04");
    QVERIFY(saved.contains(QStringLiteral("= ") + kingWong + QStringLiteral(" dBi   (NEC-2: ") +
                           FigureText("NecGain") + QStringLiteral(" dBi)")));
    QVERIFY(saved.contains(FigureText("NecReactance") + QStringLiteral(" Ohm (NEC-2)")));
    // The check is the document's, for the model it was made with.
    QVERIFY(Windows().document->NecPattern().has_value());
    // Another wire: the figures are not this model's any more.
    TypeInto(Windows().analysis->wireDiameterEdit, QStringLiteral("9"));
    QVERIFY(!Windows().document->NecPattern().has_value());
    for (const char* name : NecFields) QVERIFY(FigureText(name).isEmpty());
    QVERIFY(Windows().document->Nec().Points().empty());
    // Another design: the check no longer belongs to it.
    TypeInto(Windows().main->turnsEdit, QStringLiteral("12"));
    Windows().main->computeButton->click();
    for (const char* name : NecFields) QVERIFY(FigureText(name).isEmpty());
    QVERIFY(Windows().document->Nec().Points().empty());
  }

  // nec2c that fails: its own complaint in the message, nothing stale left.
  void aFailingRunSaysWhy() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    ComputeAndOpenAnalysis();
    Windows().document->Nec().Set(model::ShippedDesignInput(), {{0, 0}, {10, -3}});
    Windows().analysis->NecProcess()->SetExecutable(
        Script(dir, QStringLiteral("nec2c"),
               "printf '\\n  GEOMETRY DATA CARD ERROR:\\n  FAULTY DATA CARD LABEL\\n' > \"$4\"; "
               "exit 255"));
    Windows().analysis->necCheckButton->click();
    QVERIFY(WaitForNec());
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY2(fake.messages[0].text.contains(QStringLiteral("FAULTY DATA CARD LABEL")),
             qPrintable(fake.messages[0].text));
    QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
    for (const char* name : NecFields) QVERIFY(FigureText(name).isEmpty());
    QVERIFY(Windows().document->Nec().Points().empty());
    QVERIFY(Windows().analysis->necCheckButton->isEnabled());
  }

  void stopEndsTheProcess() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    ComputeAndOpenAnalysis();
    Windows().analysis->NecProcess()->SetExecutable(
        Script(dir, QStringLiteral("nec2c"), "trap '' TERM; sleep 60"));
    Windows().analysis->NecProcess()->SetProcesses(2);
    Windows().analysis->necBandButton->click();
    const QList<qint64> pids = Windows().analysis->NecProcess()->ProcessIds();
    QCOMPARE(pids.size(), 2);  // the band split over both
    QVERIFY(Windows().analysis->necProgress->isVisible());
    Windows().analysis->necStopButton->click();
    QVERIFY(!Windows().analysis->NecProcess()->Running());
    for (const qint64 pid : pids) QVERIFY(::kill(static_cast<pid_t>(pid), 0) != 0);
    QCOMPARE(Windows().analysis->necStatusLabel->text(),
             QStringLiteral("Výpočet NEC-2 bol zastavený."));
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(!Windows().analysis->necProgress->isVisible());
    QVERIFY(Windows().analysis->necBandButton->isEnabled());
  }

  // The window's time limit ends a hung nec2c with the reason; a limit that is not a number
  // of seconds is refused before anything starts. The limit is no part of the model: typing it
  // keeps the figures shown.
  void theTimeLimitEndsAHungRun() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    ComputeAndOpenAnalysis();
    AnalysisWindow* analysis = Windows().analysis;
    analysis->NecProcess()->SetExecutable(
        Script(dir, QStringLiteral("nec2c"), "trap '' TERM; sleep 60"));
    Windows().document->Nec().Set(model::ShippedDesignInput(), {{0, 0}, {10, -3}});
    TypeInto(analysis->necTimeoutEdit, QStringLiteral("0"));
    QVERIFY(!Windows().document->Nec().Points().empty());
    analysis->necCheckButton->click();
    QVERIFY(!analysis->NecProcess()->Running());
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY2(fake.messages[0].text.contains(QStringLiteral("Časový limit nec2c")),
             qPrintable(fake.messages[0].text));
    fake.messages.clear();
    TypeInto(analysis->necTimeoutEdit, QStringLiteral("1"));
    QCOMPARE(Windows().document->Analysis().necTimeout, QStringLiteral("1"));
    analysis->necCheckButton->click();
    QVERIFY(analysis->NecProcess()->Running());
    const QList<qint64> pids = analysis->NecProcess()->ProcessIds();
    QVERIFY(WaitForNec());
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY2(fake.messages[0].text.contains(QStringLiteral("neskončil do 1 s")),
             qPrintable(fake.messages[0].text));
    for (const qint64 pid : pids) QVERIFY(::kill(static_cast<pid_t>(pid), 0) != 0);
  }

  // An output that does not answer the deck (another frequency) is a failure: said, and
  // nothing shown.
  void anImplausibleOutputIsAFailure() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    ComputeAndOpenAnalysis();
    Windows().analysis->NecProcess()->SetExecutable(Script(
        dir, QStringLiteral("nec2c"),
        "printf '   FREQUENCY : 2.5000E+03 MHz\\n  ANTENNA INPUT PARAMETERS\\n"
        "    2     1  1.0E+00  0.0E+00  5.0E-03 1.0E-03  1.6E+02  -2.1E+01  5.0E-03 1.0E-03  "
        "2.5E-03\\n\\n  RADIATION PATTERNS\\n  0.00  0.00  10.00  10.00  13.22  0.9000  45.00 "
        "RIGHT  1.0E+00  0.00  1.0E+00  90.00\\n\\n  TOTAL RUN TIME: 1 msec\\n' > \"$4\""));
    Windows().analysis->necCheckButton->click();
    QVERIFY(WaitForNec());
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY2(fake.messages[0].text.contains(QStringLiteral("2500 MHz, výpočet žiadal 2400 MHz")),
             qPrintable(fake.messages[0].text));
    for (const char* name : NecFields) QVERIFY(FigureText(name).isEmpty());
    QVERIFY(!Windows().document->NecPattern().has_value());
    QVERIFY(Windows().document->Nec().Points().empty());
  }

  void withoutNec2cTheButtonsSaySo() {
    FakeServices fake;
    FormsFixture forms;
    ComputeAndOpenAnalysis();
    Windows().analysis->NecProcess()->SetExecutable(QStringLiteral("/nonexistent/nec2c"));
    Windows().analysis->UpdateNecButtons();
    for (QPushButton* b : {Windows().analysis->necCheckButton, Windows().analysis->necBandButton}) {
      QVERIFY(!b->isEnabled());
      QCOMPARE(b->toolTip(), QStringLiteral("nec2c nie je nainštalovaný"));
    }
    // Everything else still works.
    QCOMPARE(FigureText("HpbwPattern"), QStringLiteral("35,3"));
  }

  // The band: one nec2c run over about 20 frequencies, drawn in the window's chart.
  void bandFillsTheChart() {
    FakeServices fake;
    FormsFixture forms;
    ComputeAndOpenAnalysis();
    Windows().analysis->necBandButton->click();
    QVERIFY(Windows().analysis->necProgress->maximum() == model::NecBandFrequencies);
    QVERIFY(WaitForNec());
    QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.value(0).text));
    const std::vector<TBandPoint>& points = Windows().analysis->bandChart->Points();
    QCOMPARE(points.size(), std::size_t(model::NecBandFrequencies));
    // From 3/4 to 4/3 of the design's circumference, to the eight digits the deck gives nec2c.
    QVERIFY(std::fabs(points.front().mhz - 2400 * 0.75 / 1.1) < 1e-3);
    QVERIFY(std::fabs(points.back().mhz - 2400 * (4.0 / 3) / 1.1) < 1e-3);
    for (const TBandPoint& p : points) QVERIFY(p.gainDbi && p.axialRatioDb && p.vswr);
    QVERIFY(Windows().document->NecBand().has_value());
    QCOMPARE(Windows().document->NecBand()->output.frequencies.size(),
             std::size_t(model::NecBandFrequencies));
    QCOMPARE(Windows().analysis->necProgress->value(), model::NecBandFrequencies);
    const std::optional<double> best = Windows().analysis->bandChart->HighestGainMHz();
    QVERIFY(best && *best > points.front().mhz && *best <= points.back().mhz);
  }
};

QTEST_MAIN(NecCheck)
#include "test_nec_check.moc"

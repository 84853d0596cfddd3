// SPDX-License-Identifier: GPL-3.0-or-later
// nec2c run in the background on the shipped design: the figures a sound model gives, the run
// time, failures that quote nec2c, stand-ins that fail or crash, Stop, and the temporary folder
// gone afterwards.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "model/NecDeck.h"
#include "platform/nec/NecRunner.h"
#include "support/DesktopLocale.h"
#include "support/StandInProgram.h"

namespace {

constexpr int RunWaitMs = 60000;

std::string ShippedDeck(bool band = false) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const long double wire = model::NecDefaultWireDiameterMm(in);
  const model::TNecDeckResult r =
      band ? model::NecBandDeck(in, wire) : model::NecPatternDeck(in, wire);
  return r.deck ? r.deck->text : std::string();
}

platform::TNecRunResult ResultOf(const QSignalSpy& spy) {
  return spy.at(0).at(0).value<platform::TNecRunResult>();
}

}  // namespace

class NecRunnerTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const std::string problem = UseDesktopLocale();
    QVERIFY2(problem.empty(), problem.c_str());
  }

  void shippedDesignGivesTheFiguresOfASoundModel() {
    platform::NecRunner runner;
    QVERIFY2(runner.Available(), "nec2c is needed: bash build.sh installs it");
    const std::string deck = ShippedDeck();
    QVERIFY(!deck.empty());
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    QVERIFY(runner.Start(deck));
    QVERIFY(runner.Running());
    const QString folder = runner.WorkFolder();
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/in.nec")));
    QVERIFY(!runner.Start(deck));  // one run at a time
    QVERIFY(spy.wait(RunWaitMs));
    QCOMPARE(spy.count(), 1);
    const platform::TNecRunResult result = ResultOf(spy);
    QVERIFY2(result.status == platform::TNecRunStatus::Finished, qPrintable(result.message));
    QVERIFY(!runner.Running());
    QVERIFY(!QDir(folder).exists());
    QCOMPARE(result.output->frequencies.size(), std::size_t{1});
    const model::TNecFigures f = model::NecFiguresAt(result.output->frequencies[0], 50);
    qInfo(
        "nec2c: %lld ms; Z = %.2f %+.2fj ohm; highest gain %.2f dBi; axis RHCP %.2f dBic, "
        "LHCP %.2f dBic, axial ratio %.2f dB; HPBW %.2f deg, FNBW %.2f deg",
        result.elapsedMs, f.impedance.real(), f.impedance.imag(), *f.highestGainDbi,
        f.axis->rhcpDbic, f.axis->lhcpDbic, f.axis->axialRatioDb, f.beam.halfPower.value_or(0),
        f.beam.firstNull.value_or(0));
    QVERIFY(result.elapsedMs < 3000);
    QVERIFY(*f.highestGainDbi >= 12.7 && *f.highestGainDbi <= 13.7);
    QVERIFY(f.axis->sense == model::TNecSense::Right);
    QVERIFY(f.axis->rhcpDbic > f.axis->lhcpDbic + 20);
    QVERIFY(f.axis->axialRatioDb < 3);
    QVERIFY(f.impedance.real() >= 140 && f.impedance.real() <= 200);
    QVERIFY(f.impedance.imag() >= -50 && f.impedance.imag() <= 0);
  }

  void brokenDeckQuotesNec2c() {
    platform::NecRunner runner;
    QVERIFY2(runner.Available(), "nec2c is needed: bash build.sh installs it");
    std::string deck = ShippedDeck();
    const auto at = deck.find("EX 0 2 1 ");
    QVERIFY(at != std::string::npos);
    deck.replace(at, 9, "EX 0 99 1 ");  // no segment carries tag 99
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    QVERIFY(runner.Start(deck));
    const QString folder = runner.WorkFolder();
    QVERIFY(spy.wait(RunWaitMs));
    const platform::TNecRunResult result = ResultOf(spy);
    QVERIFY(result.status == platform::TNecRunStatus::Failed);
    QVERIFY(!result.output);
    QVERIFY2(result.message.contains(QStringLiteral("\"NO SEGMENT HAS AN ITAG OF 99\"")),
             qPrintable(result.message));
    QVERIFY(!QDir(folder).exists());
  }

  void failingStandIns() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    struct Case {
      QString program;
      QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("/bin/false"), QStringLiteral("nec2c skončil s kódom 1")},
        {Script(dir, QStringLiteral("complains"), "echo 'nec2c: out of memory' >&2; exit 3"),
         QStringLiteral("nec2c skončil s kódom 3: \"nec2c: out of memory\"")},
        {Script(dir, QStringLiteral("crashes"), "kill -SEGV $$"), QStringLiteral("nec2c zlyhal")},
        {Script(dir, QStringLiteral("silent"), "exit 0"),
         QStringLiteral("nec2c nezapísal výstupný súbor")},
        {Script(dir, QStringLiteral("halfway"), "printf '  FAULTY DATA CARD LABEL\\n' > \"$4\""),
         QStringLiteral("nec2c skončil: \"FAULTY DATA CARD LABEL\"")},
    };
    for (const Case& c : cases) {
      platform::NecRunner runner;
      runner.SetExecutable(c.program);
      QVERIFY(runner.Available());
      QSignalSpy spy(&runner, &platform::NecRunner::Finished);
      QVERIFY(runner.Start("CE\r\nEN\r\n"));
      const QString folder = runner.WorkFolder();
      QVERIFY(spy.wait(RunWaitMs));
      QCOMPARE(spy.count(), 1);
      const platform::TNecRunResult result = ResultOf(spy);
      QVERIFY(result.status == platform::TNecRunStatus::Failed);
      QCOMPARE(result.message, c.expected);
      QVERIFY(!QDir(folder).exists());
    }
  }

  void missingProgram() {
    platform::NecRunner runner;
    runner.SetExecutable(QStringLiteral("/nonexistent/nec2c"));
    QVERIFY(!runner.Available());
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    QVERIFY(runner.Start(ShippedDeck()));
    QVERIFY(spy.wait(RunWaitMs));
    const platform::TNecRunResult result = ResultOf(spy);
    QVERIFY(result.status == platform::TNecRunStatus::Failed);
    QVERIFY2(result.message.startsWith(QStringLiteral("nec2c sa nepodarilo spustiť")),
             qPrintable(result.message));
    QVERIFY(!runner.Running());
    runner.SetExecutable({});
    QCOMPARE(runner.Executable(), platform::NecRunner::FoundExecutable());
  }

  void stopEndsTheRun() {
    platform::NecRunner runner;
    QVERIFY2(runner.Available(), "nec2c is needed: bash build.sh installs it");
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    QVERIFY(runner.Start(ShippedDeck(true)));  // twenty frequencies: seconds of work
    const QString folder = runner.WorkFolder();
    QTRY_VERIFY(runner.ProcessId() > 0);
    const qint64 pid = runner.ProcessId();
    QTest::qWait(300);
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    runner.Stop();
    QCOMPARE(spy.count(), 1);
    const platform::TNecRunResult result = ResultOf(spy);
    QVERIFY(result.status == platform::TNecRunStatus::Stopped);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!runner.Running());
    QCOMPARE(runner.ProcessId(), qint64{0});
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QVERIFY(!QDir(folder).exists());
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);  // nothing more after the stop
    runner.Stop();             // idle: nothing
    QCOMPARE(spy.count(), 1);
  }
};

QTEST_MAIN(NecRunnerTest)
#include "test_nec_runner.moc"

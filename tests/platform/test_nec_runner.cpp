// SPDX-License-Identifier: GPL-3.0-or-later
// nec2c run in the background on the shipped design: the figures a sound model gives, the run
// time, failures that quote nec2c, stand-ins that fail or crash, Stop, and the temporary folder
// gone afterwards.
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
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

// An upper bound, not an expected duration: spy.wait returns as soon as Finished arrives, so the
// full minute passes only when the signal never comes.
constexpr int RunWaitMs = 60000;

// Gives an empty string when the model refuses to build a deck. The default deck holds one
// frequency; `band` picks the longer sweep that stopEndsTheRun needs in order to interrupt
// something.
std::string ShippedDeck(bool band = false) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const long double wire = model::NecDefaultWireDiameterMm(in);
  const model::TNecDeckResult r =
      band ? model::NecBandDeck(in, wire) : model::NecPatternDeck(in, wire);
  return r.deck ? r.deck->text : std::string();
}

// Reads the first argument of the first Finished signal, so the spy must already hold one: call it
// after spy.wait or Stop.
platform::TNecRunResult ResultOf(const QSignalSpy& spy) {
  return spy.at(0).at(0).value<platform::TNecRunResult>();
}

// Whether a process lives (a zombie waiting for its reaper does not).
bool Alive(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  // No pid, or no /proc entry to open, counts as not living.
  if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = stat.readAll();
  // The program's name stands in parentheses and may itself hold spaces or parentheses, so the
  // last one is the fixed point. In "42 (sh) S 1" it is at index 6 and the state letter two
  // further on, at 8.
  const auto close = text.lastIndexOf(')');
  return close >= 0 && text.size() > close + 2 && text[close + 2] != 'Z';
}

// Gives 0 while the file is missing, empty or holds no number, so callers can poll it until a
// script has written its pid.
qint64 PidIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return file.readAll().trimmed().toLongLong();
}

// A deck whose request the stand-ins' outputs are held against: one frequency, three rows.
model::TNecDeck SmallDeck() {
  model::TNecDeck deck;
  // The first RP card asks for 3 by 1 directions, the three rows that PrintedOutput writes. For
  // the second card it writes only the average gain line.
  deck.text =
      "CE\r\nFR 0 1 0 0 2400 0\r\nRP 0 3 1 1000 0 0 1 0\r\nRP 0 37 73 1002 0 0 5 5\r\nEN\r\n";
  // Must agree with the FR card above: the "elsewhere" case is refused because its output names
  // 2410 MHz instead.
  deck.frequenciesMHz = {2400};
  deck.geometry.totalSegments = 745;
  return deck;
}

// One frequency as nec2c prints it, with `row` as its second pattern row.
QByteArray PrintedOutput(const QByteArray& mhz, const QByteArray& resistance,
                         const QByteArray& row) {
  // Used as the first and third row, so that a bad `row` sits between two good ones.
  const QByteArray good =
      "  0.00  0.00  10.00  10.00  13.22  0.9000  45.00 RIGHT  1.0E+00  0.00  1.0E+00  90.00\n";
  // Only the frequency, the resistance and the middle row vary, so a case can spoil one value and
  // leave the rest of the output acceptable.
  return "   FREQUENCY : " + mhz +
         " MHz\n   --------- ANTENNA INPUT PARAMETERS ---------\n"
         "    2     1  1.0E+00  0.0E+00  5.0E-03 1.0E-03  " +
         resistance +
         "  -2.1E+01  5.0E-03 1.0E-03  2.5E-03\n\n"
         "   ---------- RADIATION PATTERNS -----------\n" +
         good + row + "\n" + good +
         "\n  AVERAGE POWER GAIN:  1.0E+00 - SOLID ANGLE USED IN AVERAGING: (+4.0000)*PI "
         "STERADIANS\n\n  TOTAL RUN TIME: 10 msec\n";
}

}  // namespace

// The tests that start a run attach the spy before Start, so no signal is missed, and note the
// work folder during the run, to check afterwards that it has gone. Qt Test calls the private
// slots in the order they are declared, with initTestCase first.
class NecRunnerTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // An empty string means success. If this fails, Qt Test runs none of the tests below.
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
    // Start has written the deck by the time it returns.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/in.nec")));
    QVERIFY(!runner.Start(deck));  // one run at a time
    QVERIFY(spy.wait(RunWaitMs));
    // Also shows that the refused second Start brought no signal of its own.
    QCOMPARE(spy.count(), 1);
    const platform::TNecRunResult result = ResultOf(spy);
    // Checked before `output` is touched, since a failed run carries none.
    QVERIFY2(result.status == platform::TNecRunStatus::Finished, qPrintable(result.message));
    QVERIFY(!runner.Running());
    QVERIFY(!QDir(folder).exists());
    QCOMPARE(result.output->frequencies.size(), std::size_t{1});
    const model::TNecFigures f = model::NecFiguresAt(result.output->frequencies[0], 50);
    // Logged before the checks, so a run that misses a range still shows its figures. A beam width
    // of 0 here means none was found.
    qInfo(
        "nec2c: %lld ms; Z = %.2f %+.2fj ohm; highest gain %.2f dBi; axis RHCP %.2f dBic, "
        "LHCP %.2f dBic, axial ratio %.2f dB; HPBW %.2f deg, FNBW %.2f deg",
        result.elapsedMs, f.impedance.real(), f.impedance.imag(), *f.highestGainDbi,
        f.axis->rhcpDbic, f.axis->lhcpDbic, f.axis->axialRatioDb, f.beam.halfPower.value_or(0),
        f.beam.firstNull.value_or(0));
    QVERIFY(result.elapsedMs > 0);  // its speed is bench_nec's, not a test's
    // A range 1 dB wide around 13.2 dBi, so small numerical differences between nec2c builds do
    // not fail the test.
    QVERIFY(*f.highestGainDbi >= 12.7 && *f.highestGainDbi <= 13.7);
    QVERIFY(f.axis->sense == model::TNecSense::Right);
    QVERIFY(f.axis->rhcpDbic > f.axis->lhcpDbic + 20);
    // Looser than the line above: 20 dB between the two senses is a field ratio of 10 to 1, which
    // gives an axial ratio of 20 log10(11/9), about 1.7 dB.
    QVERIFY(f.axis->axialRatioDb < 3);
    QVERIFY(f.impedance.real() >= 140 && f.impedance.real() <= 200);
    QVERIFY(f.impedance.imag() >= -50 && f.impedance.imag() <= 0);
  }

  void brokenDeckQuotesNec2c() {
    platform::NecRunner runner;
    QVERIFY2(runner.Available(), "nec2c is needed: bash build.sh installs it");
    std::string deck = ShippedDeck();
    // The search text is 9 characters, the length replaced below; its last space keeps segment 1
    // from matching 10 or 12.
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
    // "$4" is the output file the runner names on the command line, and "$$" the script's own pid,
    // so the signal hits the very process the runner started. Exit code 0 is no success by itself:
    // "silent" and "halfway" both end with it and still count as failed.
    const Case cases[] = {
        {QStringLiteral("/bin/false"), QStringLiteral("nec2c skončil s kódom 1")},
        {Script(dir, QStringLiteral("complains"), "echo 'nec2c: out of memory' >&2; exit 3"),
         QStringLiteral("nec2c skončil s kódom 3: \"nec2c: out of memory\"")},
        {Script(dir, QStringLiteral("crashes"), "kill -SEGV $$"),
         QStringLiteral("nec2c bol ukončený signálom SIGSEGV.")},
        {Script(dir, QStringLiteral("killed"), "kill -KILL $$"),
         QStringLiteral("nec2c bol ukončený signálom SIGKILL.")},
        {Script(dir, QStringLiteral("silent"), "exit 0"),
         QStringLiteral("nec2c nezapísal žiadny výstup.")},
        {Script(dir, QStringLiteral("halfway"), "printf '  FAULTY DATA CARD LABEL\\n' > \"$4\""),
         QStringLiteral("nec2c skončil: \"FAULTY DATA CARD LABEL\"")},
        // Not text: not quoted.
        {Script(dir, QStringLiteral("binary"),
                "printf '\\177ELF\\001\\002\\033[2J' > \"$4\"; exit 2"),
         QStringLiteral("nec2c skončil s kódom 2")},
        // nec2c runs under the C locale, whatever the desktop's.
        {Script(dir, QStringLiteral("locale"), "echo \"$LC_ALL/$LANG\" >&2; exit 5"),
         QStringLiteral("nec2c skončil s kódom 5: \"C/C\"")},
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
      // Compared whole, so an added quotation in "binary" would fail, as would the leading spaces
      // of "halfway" if they were kept.
      QCOMPARE(result.message, c.expected);
      QVERIFY(!QDir(folder).exists());
    }
  }

  void missingProgram() {
    platform::NecRunner runner;
    runner.SetExecutable(QStringLiteral("/nonexistent/nec2c"));
    QVERIFY(!runner.Available());
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    // A program that cannot be started is no refusal: Start returns true and the failure comes
    // through Finished like the others.
    QVERIFY(runner.Start(ShippedDeck()));
    QVERIFY(spy.wait(RunWaitMs));
    const platform::TNecRunResult result = ResultOf(spy);
    QVERIFY(result.status == platform::TNecRunStatus::Failed);
    QVERIFY2(result.message.startsWith(QStringLiteral("nec2c sa nepodarilo spustiť")),
             qPrintable(result.message));
    QVERIFY(!runner.Running());
    // An empty path drops the override and goes back to the program found on the system.
    runner.SetExecutable({});
    QCOMPARE(runner.Executable(), platform::NecRunner::FoundExecutable());
  }

  void stopEndsTheRun() {
    platform::NecRunner runner;
    QVERIFY2(runner.Available(), "nec2c is needed: bash build.sh installs it");
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    QVERIFY(runner.Start(ShippedDeck(true)));  // twenty frequencies: seconds of work
    const QString folder = runner.WorkFolder();
    // Polled, because the pid may still be 0 just after Start.
    QTRY_VERIFY(runner.ProcessId() > 0);
    const qint64 pid = runner.ProcessId();
    // Gives nec2c time to get to work; the next check then proves that Stop interrupts a living
    // process and not one already done.
    QTest::qWait(300);
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    runner.Stop();
    // No event loop runs between Stop and this line, so Stop must emit Finished before it returns.
    QCOMPARE(spy.count(), 1);
    const platform::TNecRunResult result = ResultOf(spy);
    QVERIFY(result.status == platform::TNecRunStatus::Stopped);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!runner.Running());
    QCOMPARE(runner.ProcessId(), qint64{0});
    // Stricter than Alive: a zombie keeps its /proc entry, so the process must have been reaped
    // too.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QVERIFY(!QDir(folder).exists());
    // Lets the event loop deliver any late signal from the ended process before counting again.
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);  // nothing more after the stop
    runner.Stop();             // idle: nothing
    QCOMPARE(spy.count(), 1);
  }

  // Stand-ins that misbehave, each ended and reported with its reason, its whole process group
  // gone and no folder left.
  void misbehavingStandIns() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray child = QFile::encodeName(dir.filePath(QStringLiteral("child")));
    // Like the good row of PrintedOutput but at 1 degree, for the cases whose fault lies
    // elsewhere.
    const QByteArray sound =
        "  1.00  0.00  10.00  10.00  13.22  0.9000  45.00 RIGHT  1.0E+00  0.00  1.0E+00  90.00";
    // Puts the output into a file that the script copies to "$4", so the text needs no shell
    // quoting.
    auto printing = [&](const QString& name, const QByteArray& output) {
      QFile file(dir.filePath(name + QStringLiteral(".out")));
      if (!file.open(QIODevice::WriteOnly)) return QString();
      file.write(output);
      file.close();
      return Script(dir, name, "cat '" + QFile::encodeName(file.fileName()) + "' > \"$4\"");
    };
    struct Case {
      QString program;
      // Empty where the output, not the clock, must end the run.
      std::optional<qint64> timeoutMs;
      QString expected;  // the message starts with it
    };
    // "hung" and "deaf" leave a background sleep whose pid goes into `child`; in "deaf" it
    // inherits the ignored TERM, so only KILL ends it. "exec" makes `yes` take over the script's
    // own pid. In "absurd" the gain 1.0E+308 is still a finite double, so a check for NaN or
    // infinity alone would let it through.
    const Case cases[] = {
        {Script(dir, QStringLiteral("hung"), "sleep 1000 & echo $! > '" + child + "'; wait"), 1000,
         QStringLiteral("nec2c neskončil do 1 s; výpočet bol zastavený.")},
        {Script(dir, QStringLiteral("deaf"),
                "trap '' TERM; sleep 1000 & echo $! > '" + child + "'; wait; wait"),
         1000, QStringLiteral("nec2c neskončil do 1 s; výpočet bol zastavený.")},
        {Script(dir, QStringLiteral("talkative"),
                "sleep 1000 & echo $! > '" + child + "'; exec yes 'RADIATION PATTERNS' > \"$4\""),
         {},
         QStringLiteral("nec2c zapísal viac výstupu, než model môže dať (")},
        {Script(dir, QStringLiteral("complaining"), "exec yes 'nec2c: complaint' >&2"),
         {},
         QStringLiteral("nec2c zapísal viac ako 64 kB chybových hlásení")},
        {printing(QStringLiteral("elsewhere"), PrintedOutput("2.4100E+03", "1.6E+02", sound)),
         {},
         QStringLiteral("Výsledok nec2c nie je platný: Výstup nec2c je pre 2410 MHz")},
        {printing(QStringLiteral("negative"), PrintedOutput("2.4000E+03", "-3.2E+01", sound)),
         {},
         QStringLiteral("Výsledok nec2c nie je platný: Vstupný odpor z nec2c pri 2400 MHz je "
                        "záporný")},
        {printing(QStringLiteral("nanrow"),
                  PrintedOutput("2.4000E+03", "1.6E+02",
                                "  1.00  0.00  -nan  -nan  -nan  -nan  -nan RIGHT  -nan  -nan  "
                                "-nan  -nan")),
         {},
         QStringLiteral("Výsledok nec2c nie je platný: Vyžarovací diagram z nec2c pri 2400 MHz "
                        "obsahuje neplatné číslo.")},
        {printing(QStringLiteral("absurd"),
                  PrintedOutput("2.4000E+03", "1.6E+02",
                                "  1.00  0.00  10.00  10.00  1.0E+308  0.9000  45.00 RIGHT  "
                                "1.0E+00  0.00  1.0E+00  90.00")),
         {},
         QStringLiteral("Výsledok nec2c nie je platný: Zisk z nec2c pri 2400 MHz je nemožný")},
    };
    for (const Case& c : cases) {
      // A pid left by the case before would be taken for this one's; without the file PidIn gives
      // 0 and the last check is skipped.
      QFile::remove(QString::fromLocal8Bit(child));
      platform::NecRunner runner;
      runner.SetExecutable(c.program);
      runner.SetTimeoutMs(c.timeoutMs);
      QSignalSpy spy(&runner, &platform::NecRunner::Finished);
      QVERIFY(runner.Start(SmallDeck()));
      const QString folder = runner.WorkFolder();
      const qint64 pid = runner.ProcessId();
      QVERIFY(spy.wait(RunWaitMs));
      QCOMPARE(spy.count(), 1);
      const platform::TNecRunResult result = ResultOf(spy);
      QVERIFY2(result.status == platform::TNecRunStatus::Failed, qPrintable(c.program));
      QVERIFY2(result.message.startsWith(c.expected), qPrintable(result.message));
      QVERIFY(!runner.Running());
      QVERIFY(!QDir(folder).exists());
      QVERIFY(!Alive(pid));
      // Polled for up to 5 s: the sleep is not the runner's own child, so its end may show a
      // little after Finished.
      if (const qint64 grandchild = PidIn(QString::fromLocal8Bit(child)))
        QTRY_VERIFY2_WITH_TIMEOUT(!Alive(grandchild), qPrintable(c.program), 5000);
    }
  }

  // Stop ends nec2c's whole group, also a child that ignores TERM.
  void stopEndsTheGroup() {
    QTemporaryDir dir;
    const QByteArray child = QFile::encodeName(dir.filePath(QStringLiteral("child")));
    platform::NecRunner runner;
    runner.SetExecutable(
        Script(dir, QStringLiteral("deaf"),
               "trap '' TERM; sleep 1000 & echo $! > '" + child + "'; wait; wait"));
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    QVERIFY(runner.Start(SmallDeck()));
    const qint64 pid = runner.ProcessId();
    // A group id equal to the pid makes nec2c the leader of its group, so signals to the group
    // reach its children but not this test program.
    QCOMPARE(static_cast<qint64>(::getpgid(static_cast<pid_t>(pid))), pid);  // its own group
    // The script sets its trap before it writes the pid, so once the pid can be read, TERM is
    // already ignored.
    QTRY_VERIFY(PidIn(QString::fromLocal8Bit(child)) > 0);
    const qint64 grandchild = PidIn(QString::fromLocal8Bit(child));
    runner.Stop();
    QCOMPARE(spy.count(), 1);
    QVERIFY(ResultOf(spy).status == platform::TNecRunStatus::Stopped);
    QVERIFY(!Alive(pid));
    QTRY_VERIFY_WITH_TIMEOUT(!Alive(grandchild), 5000);
  }

  // The band's progress: one per frequency's average, counted once, also across reads.
  void progressCountsEachFrequencyOnce() {
    QTemporaryDir dir;
    platform::NecRunner runner;
    // The pause splits each marker line in two, so its halves reach the file 0.2 s apart and no
    // read in between sees it whole. The closing exit 1 makes the run fail, which does not matter
    // here: only the progress is checked.
    runner.SetExecutable(
        Script(dir, QStringLiteral("slow"),
               "for i in 1 2 3; do printf '  AVERAGE POWER'; sleep 0.2; printf ' GAIN: 1.0\\n'; "
               "sleep 0.2; done > \"$4\"; exit 1"));
    QSignalSpy progress(&runner, &platform::NecRunner::Progress);
    QSignalSpy spy(&runner, &platform::NecRunner::Finished);
    QVERIFY(runner.Start(SmallDeck()));
    QVERIFY(spy.wait(RunWaitMs));
    QCOMPARE(progress.count(), 3);
    // The argument is the running count, so the last of three signals carries 3.
    QCOMPARE(progress.last().at(0).toInt(), 3);
  }

  // Folders a killed program left: this user's, whose program is gone, go; a link, the
  // folders of a program still running and this program's own stay.
  void leftFoldersAreRemoved() {
    const QDir temp(QDir::tempPath());
    const QString prefix = platform::NecRunner::FolderPrefix();
    QTemporaryDir outside;
    // The number after the prefix is the owner's pid. This one lies above the highest pid Linux
    // hands out (4194304), so no running program can have it.
    const QString gone = temp.filePath(prefix + QStringLiteral("999999999-AbCdEf"));
    const QString mine = temp.filePath(
        prefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-AbCdEf"));
    // Its pid is just as impossible, so being a link is all that spares it.
    const QString link = temp.filePath(prefix + QStringLiteral("999999998-Link"));
    // The inner folder shows that removal also works on one that is not empty.
    QVERIFY(QDir().mkpath(gone + QStringLiteral("/deep")));
    QVERIFY(QDir().mkpath(mine));
    QVERIFY(QFile::link(outside.path(), link));
    platform::NecRunner::RemoveLeftFolders();
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(QFileInfo::exists(mine));
    QVERIFY(QFileInfo(link).isSymLink());
    // The link was not followed either: what it points to is still there.
    QVERIFY(QDir(outside.path()).exists());
    // These two lie directly in the shared temporary folder, where no QTemporaryDir cleans up
    // after them.
    QDir(mine).removeRecursively();
    QFile::remove(link);
  }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(NecRunnerTest)
#include "test_nec_runner.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Many decks over several nec2c at once: the shipped band split over two processes merged in
// order, a failed deck stopping a band but only counted in a search, Stop ending every process
// and folder at once, and the blocking run of the command line.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "model/NecBand.h"
#include "model/NecDeck.h"
#include "platform/nec/NecPool.h"
#include "support/DesktopLocale.h"
#include "support/StandInProgram.h"

namespace {

// Drives the real pool through its signals and its blocking call, with decks cut from the shipped
// design. The first two tests run the installed nec2c and check what comes back per deck; the last
// swaps in a script that will not quit, so that only Stop can end the run. Each test owns its
// pool, and spies are connected before Start so that no signal is missed. The limit here, two
// minutes, is only how long a wait may last: it returns as soon as Finished arrives.
constexpr int RunWaitMs = 120000;

model::TNecDeck PatternDeck() {
  const model::TDesignInput in = model::ShippedDesignInput();
  return *model::NecPatternDeck(in, model::NecDefaultWireDiameterMm(in)).deck;
}

// A deck nec2c refuses: its source on a tag no segment carries.
model::TNecDeck BrokenDeck() {
  // Relies on the pattern deck holding this exact text of nine characters; were it absent, find
  // would give npos and replace would throw.
  model::TNecDeck deck = PatternDeck();
  const auto at = deck.text.find("EX 0 2 1 ");
  deck.text.replace(at, 9, "EX 0 99 1 ");
  return deck;
}

// Reads the first argument of the first Finished, so the spy must already hold one.
platform::TNecPoolResult ResultOf(const QSignalSpy& spy) {
  return spy.at(0).at(0).value<platform::TNecPoolResult>();
}

}  // namespace

class NecPoolTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this first and skips the other tests if it fails, so a missing nec2c shows up
  // once, with its reason.
  void initTestCase() {
    const std::string problem = UseDesktopLocale();
    QVERIFY2(problem.empty(), problem.c_str());
    QVERIFY2(!platform::NecRunner::FoundExecutable().isEmpty(),
             "nec2c is needed: bash build.sh installs it");
  }

  void bandOverTwoProcessesInOrder() {
    const model::TDesignInput in = model::ShippedDesignInput();
    model::TNecModelOptions options;
    options.wireDiameterMm = model::NecDefaultWireDiameterMm(in);
    std::vector<model::TNecDeck> decks = model::NecBandDecks(in, options, 6, 2);
    QCOMPARE(decks.size(), std::size_t{2});
    std::vector<double> asked;
    // The frequencies in deck order, which the joined output must follow whichever process ends
    // first.
    for (const auto& d : decks)
      asked.insert(asked.end(), d.frequenciesMHz.begin(), d.frequenciesMHz.end());
    platform::NecPool pool;
    pool.SetProcesses(2);
    QSignalSpy progress(&pool, &platform::NecPool::Progress);
    QSignalSpy decksDone(&pool, &platform::NecPool::DeckFinished);
    QSignalSpy spy(&pool, &platform::NecPool::Finished);
    QVERIFY(pool.Start(decks, platform::TNecPoolMode::AllOrNothing));
    QCOMPARE(pool.ProcessIds().size(), 2);  // both at once
    // A start during a run is refused, and the single Finished below shows that it left the first
    // run alone.
    QVERIFY(!pool.Start(decks, platform::TNecPoolMode::AllOrNothing));
    QVERIFY(spy.wait(RunWaitMs));
    QCOMPARE(spy.count(), 1);
    const platform::TNecPoolResult result = ResultOf(spy);
    QVERIFY2(result.status == platform::TNecRunStatus::Finished, qPrintable(result.message));
    QCOMPARE(result.failedDecks, 0);
    std::vector<model::TNecOutput> parts;
    for (const auto& o : result.outputs) {
      QVERIFY(o.has_value());
      parts.push_back(*o);
    }
    const model::TNecOutput band = model::NecJoinOutputs(parts);
    QCOMPARE(band.frequencies.size(), asked.size());
    // The tolerance is relative: for 100 MHz asked, the output may differ by less than 0.01 MHz.
    for (std::size_t i = 0; i < asked.size(); ++i)
      QVERIFY(std::fabs(band.frequencies[i].mhz - asked[i]) < asked[i] * 1e-4);
    QCOMPARE(decksDone.count(), 2);
    // Progress carries done and total, counted in frequencies over both decks: six, not two.
    QCOMPARE(progress.last().at(0).toInt(), 6);
    QCOMPARE(progress.last().at(1).toInt(), 6);
    for (const auto& p : progress) QVERIFY(p.at(0).toInt() <= 6);
  }

  void failedDeckStopsABandButOnlyCountsInASearch() {
    const std::vector<model::TNecDeck> decks = {PatternDeck(), BrokenDeck(), PatternDeck()};
    platform::NecPool pool;
    pool.SetProcesses(2);
    const platform::TNecPoolResult search = pool.Run(decks, platform::TNecPoolMode::SkipFailures);
    QVERIFY2(search.status == platform::TNecRunStatus::Finished, qPrintable(search.message));
    QCOMPARE(search.failedDecks, 1);
    // Results keep their deck's index, so the failed deck leaves an empty slot and the third stays
    // at 2.
    QVERIFY(search.outputs[0] && !search.outputs[1] && search.outputs[2]);
    QVERIFY2(search.failures[1].contains(QStringLiteral("NO SEGMENT HAS AN ITAG OF 99")),
             qPrintable(search.failures[1]));
    QVERIFY(search.failures[0].isEmpty() && search.failures[2].isEmpty());

    const platform::TNecPoolResult band = pool.Run(decks, platform::TNecPoolMode::AllOrNothing);
    QVERIFY(band.status == platform::TNecRunStatus::Failed);
    // The message counts decks from one, so index 1 reads as part 2 of 3.
    QVERIFY2(band.message.startsWith(QStringLiteral("časť 2 z 3: ")), qPrintable(band.message));
    QVERIFY(pool.ProcessIds().isEmpty());
    QVERIFY(pool.WorkFolders().isEmpty());
    // No decks: finished at once, from the event loop.
    QVERIFY(pool.Run({}, platform::TNecPoolMode::AllOrNothing).status ==
            platform::TNecRunStatus::Finished);
  }

  void stopEndsEveryProcessAtOnce() {
    QTemporaryDir dir;
    platform::NecPool pool;
    pool.SetProcesses(3);
    // The script ignores SIGTERM, so a polite request to end would leave it running.
    pool.SetExecutable(Script(dir, QStringLiteral("hung"), "trap '' TERM; sleep 1000"));
    QSignalSpy spy(&pool, &platform::NecPool::Finished);
    // Four decks for three processes leave one waiting, which Stop must drop as well.
    QVERIFY(pool.Start({PatternDeck(), PatternDeck(), PatternDeck(), PatternDeck()},
                       platform::TNecPoolMode::SkipFailures));
    // Taken before Stop, to look for these processes and folders once the run is over.
    const QList<qint64> pids = pool.ProcessIds();
    const QStringList folders = pool.WorkFolders();
    QCOMPARE(pids.size(), 3);
    QCOMPARE(folders.size(), 3);
    // Gives the scripts time to set their trap; before that, SIGTERM would still end them.
    QTest::qWait(200);
    pool.Stop();
    // No event loop runs between Stop and this check, so Finished must come from within Stop.
    QCOMPARE(spy.count(), 1);
    QVERIFY(ResultOf(spy).status == platform::TNecRunStatus::Stopped);
    QVERIFY(!pool.Running());
    // An ended process keeps its /proc entry until it is reaped, so this asks for both.
    for (const qint64 pid : pids) QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
    for (const QString& folder : folders) QVERIFY(!QDir(folder).exists());
    // Lets late events of the killed processes arrive; they must not bring a second Finished.
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
    pool.Stop();  // idle: nothing
    QCOMPARE(spy.count(), 1);
  }
};

QTEST_MAIN(NecPoolTest)
#include "test_nec_pool.moc"

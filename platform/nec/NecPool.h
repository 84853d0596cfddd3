// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many decks over several nec2c processes at once (by default one a core), each in its own
// folder and process group (NecRunner), the outputs kept in the decks' order. A band run
// needs every deck (AllOrNothing: the first failure stops the rest); a design search takes
// what it gets (SkipFailures: failed decks are counted and reported, never taken as results).
// Stop ends every process at once and leaves no folder. The command line runs a pool to its
// end with Run().

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/NecDeck.h"
#include "platform/nec/NecRunner.h"

namespace platform {

enum class TNecPoolMode { AllOrNothing, SkipFailures };

struct TNecPoolResult {
  // Finished: every deck (AllOrNothing) or the run's end (SkipFailures, failures included);
  // Failed: a deck of an AllOrNothing run failed (`message` says which and why); Stopped.
  TNecRunStatus status = TNecRunStatus::Failed;
  std::vector<std::optional<model::TNecOutput>> outputs;  // one per deck, in the decks' order
  std::vector<QString> failures;  // one per deck: why it failed, empty when it did not
  int failedDecks = 0;
  QString message;
  qint64 elapsedMs = 0;
};

class NecPool : public QObject {
  Q_OBJECT
 public:
  explicit NecPool(QObject* parent = nullptr);
  ~NecPool() override;

  // The machine's cores, at least one.
  static int DefaultProcesses();
  // How many nec2c run at once (from the next start), at least one.
  void SetProcesses(int processes);
  int Processes() const { return processes_; }
  // As NecRunner takes them, for every process.
  void SetExecutable(const QString& path);
  QString Executable() const;
  bool Available() const;
  void SetTimeoutMs(std::optional<qint64> ms);
  std::optional<qint64> TimeoutMs() const { return timeoutMs_; }

  // Starts the decks; false, and no signal, when a run is going. Every accepted start ends in
  // exactly one Finished, from the event loop (at once for no decks).
  bool Start(std::vector<model::TNecDeck> decks, TNecPoolMode mode);
  // Ends every process (TERM to all, then KILL to what is left) and reports Stopped before
  // returning; idle: nothing.
  void Stop();
  bool Running() const { return running_; }

  // Runs the decks to their end in a local event loop (the command line).
  TNecPoolResult Run(std::vector<model::TNecDeck> decks, TNecPoolMode mode);

  // The folders and process ids of the nec2c running now (tests).
  QStringList WorkFolders() const;
  QList<qint64> ProcessIds() const;

 signals:
  // A deck ended (finished or failed): how many have, of how many.
  void DeckFinished(int index, int finishedDecks, int totalDecks);
  // Frequencies done over all decks, of how many the decks ask.
  void Progress(int frequenciesDone, int frequenciesTotal);
  void Finished(const platform::TNecPoolResult& result);

 private:
  void StartNext(int runnerIndex);
  void RunnerFinished(int runnerIndex, const TNecRunResult& result);
  void RunnerProgress(int runnerIndex, int done);
  void End(TNecRunStatus status, const QString& message);

  int processes_ = 1;
  QString executable_;
  std::optional<qint64> timeoutMs_;
  std::vector<NecRunner*> runners_;
  std::vector<int> deckOf_;      // the deck each runner runs, -1 idle
  std::vector<int> runnerDone_;  // frequencies its deck has finished so far
  std::vector<model::TNecDeck> decks_;
  TNecPoolMode mode_ = TNecPoolMode::AllOrNothing;
  TNecPoolResult result_;
  std::size_t next_ = 0;
  int finishedDecks_ = 0;
  int frequenciesFinished_ = 0;  // of the decks ended
  int frequenciesTotal_ = 0;
  bool running_ = false;
  QElapsedTimer clock_;
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::TNecPoolResult)

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nec/NecPool.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace platform {

NecPool::NecPool(QObject* parent) : QObject(parent), processes_(DefaultProcesses()) {}

// The runners are children of the pool and are deleted by QObject's destructor, when the pool's
// own members are already gone. Disconnecting them first keeps a late signal from reaching those
// members.
NecPool::~NecPool() {
  // Each runner ends its own group without a signal as it goes.
  for (NecRunner* runner : runners_) runner->disconnect(this);
  for (NecRunner* runner : runners_) runner->Terminate();
}

int NecPool::DefaultProcesses() { return std::max(1, QThread::idealThreadCount()); }

// At least one, since with zero Start would give no deck to a runner and the run would never end.
// A run under way keeps the runners it started with.
void NecPool::SetProcesses(int processes) { processes_ = std::max(1, processes); }

void NecPool::SetExecutable(const QString& path) { executable_ = path; }

QString NecPool::Executable() const {
  return executable_.isEmpty() ? NecRunner::FoundExecutable() : executable_;
}

bool NecPool::Available() const {
  // A throwaway runner with the pool's own setting answers, so this can be asked during a run.
  NecRunner probe;
  probe.SetExecutable(executable_);
  return probe.Available();
}

void NecPool::SetTimeoutMs(std::optional<qint64> ms) { timeoutMs_ = ms; }

bool NecPool::Start(std::vector<model::TNecDeck> decks, TNecPoolMode mode) {
  if (running_) return false;
  clock_.start();
  decks_ = std::move(decks);
  mode_ = mode;
  result_ = {};
  result_.outputs.resize(decks_.size());
  result_.failures.resize(decks_.size());
  next_ = 0;
  finishedDecks_ = 0;
  frequenciesFinished_ = 0;
  frequenciesTotal_ = 0;
  // Progress is counted in frequencies, not decks, so that long decks weigh more: decks of 10 and
  // 30 frequencies make a total of 40.
  for (const model::TNecDeck& deck : decks_)
    frequenciesTotal_ += static_cast<int>(model::NecRequestOf(deck).mhz.size());
  running_ = true;
  if (decks_.empty()) {
    // Finished is put off to the event loop so that it comes after Start has returned. Stop may
    // end the run before the timer fires, hence the check.
    QTimer::singleShot(0, this, [this] {
      if (running_) End(TNecRunStatus::Finished, {});
    });
    return true;
  }
  const int count = std::min(processes_, static_cast<int>(decks_.size()));
  // Runners of an earlier, larger pool stay idle; new ones join as needed.
  while (static_cast<int>(runners_.size()) < count) {
    // The index stays valid for the connections below because runners are only ever appended.
    const int index = static_cast<int>(runners_.size());
    auto* runner = new NecRunner(this);
    connect(runner, &NecRunner::Finished, this,
            [this, index](const TNecRunResult& r) { RunnerFinished(index, r); });
    connect(runner, &NecRunner::Progress, this,
            [this, index](int done) { RunnerProgress(index, done); });
    runners_.push_back(runner);
  }
  // Sized for all runners, idle ones included; -1 means that a runner has no deck.
  deckOf_.assign(runners_.size(), -1);
  runnerDone_.assign(runners_.size(), 0);
  for (NecRunner* runner : runners_) {
    runner->SetExecutable(executable_);
    runner->SetTimeoutMs(timeoutMs_);
  }
  for (int i = 0; i < count; ++i) StartNext(i);
  return true;
}

void NecPool::StartNext(int runnerIndex) {
  const auto r = static_cast<std::size_t>(runnerIndex);
  if (!running_ || next_ >= decks_.size()) {
    deckOf_[r] = -1;
    return;
  }
  const std::size_t deck = next_++;
  // Booked before the runner starts, so that a signal raised while it starts already finds its
  // deck.
  deckOf_[r] = static_cast<int>(deck);
  runnerDone_[r] = 0;
  runners_[r]->Start(decks_[deck]);
}

void NecPool::RunnerProgress(int runnerIndex, int done) {
  if (!running_) return;
  runnerDone_[static_cast<std::size_t>(runnerIndex)] = done;
  // Whole decks already ended plus the part done of those still running: 10 finished and two
  // runners at 4 and 3 give 17.
  int sum = frequenciesFinished_;
  for (std::size_t i = 0; i < runners_.size(); ++i)
    if (deckOf_[i] >= 0) sum += runnerDone_[i];
  emit Progress(std::min(sum, frequenciesTotal_), frequenciesTotal_);
}

void NecPool::RunnerFinished(int runnerIndex, const TNecRunResult& result) {
  const auto r = static_cast<std::size_t>(runnerIndex);
  if (!running_ || deckOf_[r] < 0) return;
  const auto deck = static_cast<std::size_t>(deckOf_[r]);
  // Released before the progress is summed again; otherwise this deck would count twice, once in
  // `frequenciesFinished_` and once through its runner.
  deckOf_[r] = -1;
  ++finishedDecks_;
  // A failed deck counts in full as well, so the progress still reaches the total.
  frequenciesFinished_ += static_cast<int>(model::NecRequestOf(decks_[deck]).mhz.size());
  if (result.status == TNecRunStatus::Finished && result.output) {
    result_.outputs[deck] = result.output;
  } else {
    result_.failures[deck] = result.message;
    ++result_.failedDecks;
  }
  // Decks end in any order, so the signal carries both the deck's index and the number ended. A
  // slot may call Stop, which clears `decks_`; nothing below may use it unchecked.
  emit DeckFinished(static_cast<int>(deck), finishedDecks_, static_cast<int>(decks_.size()));
  if (!running_) return;  // stopped from the signal
  RunnerProgress(runnerIndex, 0);
  if (!running_) return;
  // In the other mode a failure is only recorded, and the run ends as Finished even when decks
  // failed; `failedDecks` tells.
  if (result.status != TNecRunStatus::Finished && mode_ == TNecPoolMode::AllOrNothing) {
    const QString message =
        decks_.size() > 1
            ? tr("časť %1 z %2: %3").arg(deck + 1).arg(decks_.size()).arg(result.message)
            : result.message;
    running_ = false;  // the others' Stopped is not theirs to report
    for (NecRunner* runner : runners_) runner->Terminate();
    for (NecRunner* runner : runners_) runner->Stop();
    End(TNecRunStatus::Failed, message);
    return;
  }
  if (finishedDecks_ == static_cast<int>(decks_.size())) {
    End(TNecRunStatus::Finished, {});
    return;
  }
  StartNext(runnerIndex);
}

void NecPool::Stop() {
  if (!running_) return;
  // TERM to every group first, so that they end together; then each Stop collects its own.
  for (NecRunner* runner : runners_) runner->Terminate();
  // Cleared while the runners stop, so that RunnerFinished ignores what they report instead of
  // starting further decks or ending the run twice.
  running_ = false;
  for (NecRunner* runner : runners_) runner->Stop();
  running_ = true;
  End(TNecRunStatus::Stopped, tr("Výpočet nec2c bol zastavený."));
}

void NecPool::End(TNecRunStatus status, const QString& message) {
  running_ = false;
  std::fill(deckOf_.begin(), deckOf_.end(), -1);
  result_.status = status;
  result_.message = message;
  result_.elapsedMs = clock_.elapsed();
  decks_.clear();
  // Moved out and reset before the signal, so that a slot may start the next run at once without
  // spoiling the result being delivered.
  TNecPoolResult result = std::move(result_);
  result_ = {};
  emit Finished(result);
}

TNecPoolResult NecPool::Run(std::vector<model::TNecDeck> decks, TNecPoolMode mode) {
  TNecPoolResult result;
  QEventLoop loop;
  bool ended = false;
  // Connected before Start so that an early end is not missed. Other events are handled while the
  // loop waits.
  const auto connection = connect(this, &NecPool::Finished, &loop, [&](const TNecPoolResult& r) {
    result = r;
    ended = true;
    loop.quit();
  });
  if (!Start(std::move(decks), mode)) {
    disconnect(connection);
    result.message = tr("Výpočet nec2c už beží.");
    return result;
  }
  // A quit before exec has no effect, so entering the loop after the run has ended would wait
  // forever.
  if (!ended) loop.exec();
  disconnect(connection);
  return result;
}

QStringList NecPool::WorkFolders() const {
  QStringList folders;
  // Runners without a folder at the moment are left out, so positions in the list do not match
  // runner indices.
  for (const NecRunner* runner : runners_)
    if (!runner->WorkFolder().isEmpty()) folders << runner->WorkFolder();
  return folders;
}

QList<qint64> NecPool::ProcessIds() const {
  QList<qint64> ids;
  for (const NecRunner* runner : runners_)
    if (runner->ProcessId() > 0) ids << runner->ProcessId();
  return ids;
}

}  // namespace platform

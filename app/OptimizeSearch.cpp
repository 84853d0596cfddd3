// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptimizeSearch.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "model/OptimizeNec.h"
#include "platform/nec/NecRunner.h"

OptimizeSearch::OptimizeSearch(QObject* parent) : QObject(parent) {}

OptimizeSearch::~OptimizeSearch() {
  // Kills what still runs; no signal goes out of a dying object.
  blockSignals(true);
  Stop();
}

bool OptimizeSearch::Available() const {
  platform::NecRunner probe;
  probe.SetExecutable(executable_);
  return probe.Available();
}

int OptimizeSearch::Workers() const {
  return workers_ > 0 ? workers_ : std::max(1, QThread::idealThreadCount());
}

bool OptimizeSearch::Start(const model::TOptimizeRequest& request) {
  if (running_) return false;
  problem_ = QString::fromStdString(model::OptimizeRequestProblem(request));
  if (!problem_.isEmpty()) return false;
  firstFailure_.clear();
  optimizer_ = std::make_unique<model::TOptimizer>(request);
  for (platform::NecRunner* r : runners_) delete r;
  runners_.clear();
  const int count = Workers();
  for (int i = 0; i < count; ++i) {
    auto* runner = new platform::NecRunner(this);
    runner->SetExecutable(executable_);
    const std::size_t index = runners_.size();
    connect(runner, &platform::NecRunner::Finished, this,
            [this, index](const platform::TNecRunResult& r) {
              if (r.status == platform::TNecRunStatus::Stopped) return;
              const double Z0 = static_cast<double>(optimizer_->Request().Z0);
              RunEnded(index,
                       r.status == platform::TNecRunStatus::Finished && r.output
                           ? model::OptimizeEvaluationFromOutput(*r.output, Z0)
                           : model::TOptimizeEvaluation{std::nullopt, r.message.toStdString()});
            });
    runners_.push_back(runner);
  }
  busy_.assign(runners_.size(), std::nullopt);
  running_ = true;
  NextBatch();
  return true;
}

void OptimizeSearch::Stop() {
  if (!running_) return;
  running_ = false;
  // The runners report Stopped at once, which the handler above passes over.
  for (platform::NecRunner* r : runners_) r->Stop();
  busy_.assign(runners_.size(), std::nullopt);
  queue_.clear();
  pending_ = 0;
  optimizer_->Stop();
  emit Ended();
}

QList<qint64> OptimizeSearch::ProcessIds() const {
  QList<qint64> ids;
  for (const platform::NecRunner* r : runners_)
    if (r->ProcessId() > 0) ids << r->ProcessId();
  return ids;
}

QStringList OptimizeSearch::WorkFolders() const {
  QStringList folders;
  for (const platform::NecRunner* r : runners_)
    if (!r->WorkFolder().isEmpty()) folders << r->WorkFolder();
  return folders;
}

// The next batch's decks into the queue; a candidate NEC-2 cannot model is a failure at once.
void OptimizeSearch::NextBatch() {
  while (running_) {
    batch_ = optimizer_->NextBatch();
    if (batch_.empty()) {
      End();
      return;
    }
    decks_.assign(batch_.size(), {});
    results_.assign(batch_.size(), {});
    queue_.clear();
    for (std::size_t i = 0; i < batch_.size(); ++i) {
      model::TNecDeckResult deck = model::OptimizeDeck(batch_[i]);
      if (deck.deck) {
        decks_[i] = std::move(deck.deck->text);
        queue_.push_back(i);
      } else {
        results_[i].failure = deck.message;
      }
    }
    pending_ = queue_.size();
    if (pending_ > 0) break;
    optimizer_->Feed(results_);
    emit Progressed();
  }
  std::reverse(queue_.begin(), queue_.end());  // taken from the back, in the batch's order
  Dispatch();
}

void OptimizeSearch::Dispatch() {
  for (std::size_t r = 0; r < runners_.size() && !queue_.empty(); ++r) {
    if (busy_[r]) continue;
    const std::size_t i = queue_.back();
    queue_.pop_back();
    busy_[r] = i;
    runners_[r]->Start(decks_[i]);
  }
}

void OptimizeSearch::RunEnded(std::size_t runner, model::TOptimizeEvaluation evaluation) {
  if (!running_ || !busy_[runner]) return;
  const std::size_t i = *busy_[runner];
  busy_[runner].reset();
  if (!evaluation.figures && firstFailure_.isEmpty())
    firstFailure_ = QString::fromStdString(evaluation.failure);
  results_[i] = std::move(evaluation);
  if (--pending_ > 0) {
    // The runner has let go of its run before it reported: it takes the next deck now.
    Dispatch();
    return;
  }
  optimizer_->Feed(results_);
  emit Progressed();
  // From the loop: a window's handler of Progressed may have stopped the search.
  QTimer::singleShot(0, this, [this] {
    if (running_) NextBatch();
  });
}

void OptimizeSearch::End() {
  running_ = false;
  emit Ended();
}

bool OptimizeSearch::RunToEnd(const model::TOptimizeRequest& request) {
  QEventLoop loop;
  connect(this, &OptimizeSearch::Ended, &loop, &QEventLoop::quit);
  if (!Start(request)) return false;
  if (running_) loop.exec();
  return true;
}

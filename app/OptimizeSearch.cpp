// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptimizeSearch.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "model/OptimizeNec.h"
#include "platform/nec/NecPool.h"
#include "platform/desktop/Translations.h"

// Runs the optimiser and the nec2c pool by turns. NextBatch takes candidates from optimizer_ and
// sends their decks to pool_; BatchEnded puts the outputs back in the candidates' order, feeds
// them to the optimiser and queues the next round on the event loop. An empty batch or Stop ends
// the rounds. running_ is the guard each step checks, since a signal handler may stop the search
// between them.
OptimizeSearch::OptimizeSearch(QObject* parent) : QObject(parent) {
  pool_ = new platform::NecPool(this);
  connect(pool_, &platform::NecPool::Finished, this,
          [this](const platform::TNecPoolResult& r) { BatchEnded(r); });
}

OptimizeSearch::~OptimizeSearch() {
  // Kills what still runs; no signal goes out of a dying object.
  blockSignals(true);
  Stop();
}

void OptimizeSearch::SetExecutable(const QString& path) { pool_->SetExecutable(path); }

bool OptimizeSearch::Available() const { return pool_->Available(); }

void OptimizeSearch::SetWorkers(int workers) { workers_ = workers; }

int OptimizeSearch::Workers() const {
  return workers_ > 0 ? workers_ : platform::NecPool::DefaultProcesses();
}

bool OptimizeSearch::Start(const model::TOptimizeRequest& request) {
  if (running_) return false;
  problem_ = platform::ModelText(model::OptimizeRequestProblem(request));
  if (!problem_.isEmpty()) return false;
  firstFailure_.clear();
  // This destroys the previous search's optimiser, so a pointer got earlier from Optimizer() must
  // not be kept across a Start.
  optimizer_ = std::make_unique<model::TOptimizer>(request);
  // Ranges that pass alone may still leave no turn count under the longest axial length.
  problem_ = platform::ModelText(optimizer_->Problem());
  if (!problem_.isEmpty()) return false;
  pool_->SetProcesses(Workers());
  running_ = true;
  NextBatch();
  return true;
}

void OptimizeSearch::Stop() {
  if (!running_) return;
  running_ = false;
  // The pool reports Stopped before it returns, which BatchEnded passes over.
  pool_->Stop();
  optimizer_->Stop();
  emit Ended();
}

QList<qint64> OptimizeSearch::ProcessIds() const { return pool_->ProcessIds(); }

QStringList OptimizeSearch::WorkFolders() const { return pool_->WorkFolders(); }

// The next batch's decks to the pool; a candidate NEC-2 cannot model is a failure at once.
void OptimizeSearch::NextBatch() {
  // Goes round again only when no candidate of a batch gave a deck; otherwise the pool is started
  // and BatchEnded carries on.
  while (running_) {
    batch_ = optimizer_->NextBatch();
    if (batch_.empty()) {
      End();
      return;
    }
    results_.assign(batch_.size(), {});
    sent_.clear();
    std::vector<model::TNecDeck> decks;
    for (std::size_t i = 0; i < batch_.size(); ++i) {
      model::TNecDeckResult deck = model::OptimizeDeck(batch_[i]);
      if (deck.deck) {
        decks.push_back(std::move(*deck.deck));
        // Ties the pool's order to the batch's: with four candidates and the second refused, sent_
        // is {0, 2, 3}, and the pool's output 1 belongs to candidate 2.
        sent_.push_back(i);
      } else {
        results_[i].failure = deck.message;
      }
    }
    if (!decks.empty()) {
      pool_->Start(std::move(decks), platform::TNecPoolMode::SkipFailures);
      return;
    }
    optimizer_->Feed(results_);
    emit Progressed();
  }
}

void OptimizeSearch::BatchEnded(const platform::TNecPoolResult& r) {
  if (!running_ || r.status == platform::TNecRunStatus::Stopped) return;
  const double Z0 = static_cast<double>(optimizer_->Request().Z0);
  for (std::size_t j = 0; j < sent_.size(); ++j) {
    const std::size_t i = sent_[j];
    // The pool may give back fewer outputs than decks sent, so the index is checked before the
    // value.
    if (j < r.outputs.size() && r.outputs[j]) {
      results_[i] = model::OptimizeEvaluationFromOutput(*r.outputs[j], Z0);
    } else {
      // The run's own message if it has one, else the pool's for the whole batch.
      const QString why =
          j < r.failures.size() && !r.failures[j].isEmpty() ? r.failures[j] : r.message;
      results_[i] = {std::nullopt, why.toStdString()};
    }
    if (!results_[i].figures && firstFailure_.isEmpty())
      firstFailure_ = platform::ModelText(results_[i].failure);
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
  // Connected before Start, which can end the search before it returns.
  connect(this, &OptimizeSearch::Ended, &loop, &QEventLoop::quit);
  if (!Start(request)) return false;
  // In that case quit has already come and gone, and entering the loop would wait forever. True
  // means the request was accepted, not that a design was found.
  if (running_) loop.exec();
  return true;
}

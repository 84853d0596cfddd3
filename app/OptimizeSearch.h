// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design search over local nec2c processes: each of the optimiser's batches handed to a
// pool of nec2c runs (one a core, failures skipped and counted), and the figures fed back in
// the batch's order once all have come. Everything happens from the event
// loop, so a window stays live; the command line waits on the same object in a loop of its own.
// Runs that fail are counted and skipped; Stop kills every nec2c at once.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "model/Optimize.h"

namespace platform {
class NecPool;
struct TNecPoolResult;
}  // namespace platform

class OptimizeSearch : public QObject {
  Q_OBJECT
 public:
  explicit OptimizeSearch(QObject* parent = nullptr);
  ~OptimizeSearch() override;

  // nec2c on PATH unless a program is named (tests: stand-ins).
  void SetExecutable(const QString& path);
  bool Available() const;
  // How many nec2c run at once; 0: one a core.
  void SetWorkers(int workers);
  int Workers() const;

  // Starts a search; false (nothing started) when one is going or the request is refused:
  // Problem() says why.
  bool Start(const model::TOptimizeRequest& request);
  // Ends the search and every nec2c it runs before returning; what was evaluated stays.
  void Stop();
  bool Running() const { return running_; }
  QString Problem() const { return problem_; }

  // The search going or last run; null before the first.
  const model::TOptimizer* Optimizer() const { return optimizer_.get(); }
  // The first failure's message, for the status line; empty while none has failed.
  QString FirstFailure() const { return firstFailure_; }
  // nec2c's processes and folders while they run (tests).
  QList<qint64> ProcessIds() const;
  QStringList WorkFolders() const;

  // Runs a search to its end from a loop of its own (the command line); false when refused.
  bool RunToEnd(const model::TOptimizeRequest& request);

 signals:
  // After each fed batch: the table and the best may have changed.
  void Progressed();
  // The search is done, or stopped.
  void Ended();

 private:
  void NextBatch();
  void BatchEnded(const platform::TNecPoolResult& result);
  void End();

  platform::NecPool* pool_ = nullptr;
  int workers_ = 0;
  bool running_ = false;
  QString problem_;
  QString firstFailure_;
  std::unique_ptr<model::TOptimizer> optimizer_;
  std::vector<model::TOptimizeCandidate> batch_;
  std::vector<model::TOptimizeEvaluation> results_;
  std::vector<std::size_t> sent_;  // the candidates whose decks the pool runs, in its order
};

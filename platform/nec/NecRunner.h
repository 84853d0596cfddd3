// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// nec2c in the background: the deck goes into a temporary folder of its own, nec2c runs there
// (started directly, no shell) and its output is read back and parsed when it ends. The GUI
// thread never waits on a run; the folder is removed when the run ends, however it ends.

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "model/NecOutput.h"

class QTemporaryDir;

namespace platform {

enum class TNecRunStatus { Finished, Failed, Stopped };

struct TNecRunResult {
  TNecRunStatus status = TNecRunStatus::Failed;
  std::optional<model::TNecOutput> output;  // when Finished
  QString message;       // when Failed (quoting nec2c's own complaint) or Stopped
  qint64 elapsedMs = 0;  // from the start to the end of the run
};

class NecRunner : public QObject {
  Q_OBJECT
 public:
  explicit NecRunner(QObject* parent = nullptr);
  // Kills a run still going, without a signal.
  ~NecRunner() override;

  // nec2c as found on PATH; empty when it is not installed.
  static QString FoundExecutable();
  // Runs `path` instead of the nec2c on PATH (tests: a failing stand-in); empty: PATH's again.
  void SetExecutable(const QString& path);
  QString Executable() const;
  // Whether there is a program to run.
  bool Available() const;

  // Starts a run of `deck`. False, and no signal, when a run is going; every accepted start
  // ends in exactly one Finished, delivered from the event loop also when nec2c cannot start.
  bool Start(const std::string& deck);
  // Kills the running nec2c and reports the run Stopped before returning; idle: nothing.
  void Stop();
  bool Running() const { return process_ != nullptr; }
  // The run's temporary folder and nec2c's process id while it runs (empty and 0 when idle).
  QString WorkFolder() const;
  qint64 ProcessId() const;

 signals:
  void Finished(const platform::TNecRunResult& result);

 private:
  void OnProcessFinished(int exitCode, QProcess::ExitStatus status);
  void OnProcessError(QProcess::ProcessError error);
  TNecRunResult Collect(int exitCode, QProcess::ExitStatus status);
  void FailLater(const QString& message);
  // Lets go of the process and the folder, then emits the result.
  void Finish(TNecRunResult result);

  QString executable_;
  std::unique_ptr<QTemporaryDir> folder_;
  QProcess* process_ = nullptr;
  QElapsedTimer clock_;
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::TNecRunResult)

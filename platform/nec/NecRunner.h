// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// nec2c in the background: the deck goes into a temporary folder of its own, nec2c runs there
// (started directly, no shell, under the C locale, in a process group of its own that dies
// with this program) and its output comes back through a pipe, read as it is written up to a
// bound the deck sets. The output is parsed and checked on a thread of its own; the GUI thread
// never waits on a run. Stop, a timeout and a run past its bounds end the whole process group
// (TERM, then KILL for whatever ignores it); the folder is removed however the run ends, and
// folders a killed program left behind are removed at the first run of the next.

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "model/NecDeck.h"
#include "model/NecOutput.h"
#include "model/NecOutputCheck.h"

class QTemporaryDir;
class QTimer;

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
  // Kills a run still going (its whole group), without a signal.
  ~NecRunner() override;

  // nec2c as found on PATH; empty when it is not installed.
  static QString FoundExecutable();
  // Runs `path` instead of the nec2c on PATH (tests: a failing stand-in); empty: PATH's again.
  void SetExecutable(const QString& path);
  QString Executable() const;
  // Whether there is a program to run.
  bool Available() const;

  // How long a run may take [ms]; empty: the deck's own default (model::NecTimeoutSeconds).
  void SetTimeoutMs(std::optional<qint64> ms);
  std::optional<qint64> TimeoutMs() const { return timeoutMs_; }
  // The output's bound for runs of a bare text deck, which say nothing about their size.
  static constexpr qint64 TextDeckOutputLimit = 64 * 1024 * 1024;

  // Starts a run of `deck`: the output is checked against what the deck asks (frequencies,
  // pattern rows, plausible figures) and bounded by what it can print. False, and no signal,
  // when a run is going; every accepted start ends in exactly one Finished, delivered from
  // the event loop also when nec2c cannot start.
  bool Start(const model::TNecDeck& deck);
  // A deck as bare text: only parsed, bounded by TextDeckOutputLimit, timed out after the
  // timeout set or ten minutes.
  bool Start(const std::string& deck);
  // Ends the run's process group and reports the run Stopped before returning; idle: nothing.
  void Stop();
  // Sends TERM to the run's process group and returns: a pool stopping many runs lets them
  // all go at once before Stop waits on each.
  void Terminate();
  bool Running() const { return process_ != nullptr || checking_; }
  // The run's temporary folder and nec2c's process id (its group's id) while nec2c runs.
  QString WorkFolder() const;
  qint64 ProcessId() const;

  // The prefix of the run folders under the temporary folder, and removes those of this
  // user whose program is gone (or that are a week old); returns how many went.
  static QString FolderPrefix();
  static int RemoveLeftFolders();

 signals:
  // The frequencies nec2c has finished so far (each ends with its average gain).
  void Progress(int frequenciesDone);
  void Finished(const platform::TNecRunResult& result);

 private:
  bool Launch(const std::string& text, std::optional<model::TNecRequest> request,
              std::size_t outputLimit, qint64 defaultTimeoutMs);
  void ReadOutput();
  void ReadError();
  void OnProcessFinished(int exitCode, QProcess::ExitStatus status);
  void OnProcessError(QProcess::ProcessError error);
  // Ends the group (TERM, a short grace, KILL) and lets go of the process and the folder.
  void EndProcess();
  // Ends the run as failed with `message` (timeout, output past its bound).
  void Abort(const QString& message);
  void FailLater(const QString& message);
  void Finish(TNecRunResult result);
  void JoinChecker();

  QString executable_;
  std::optional<qint64> timeoutMs_;
  std::unique_ptr<QTemporaryDir> folder_;
  QProcess* process_ = nullptr;
  qint64 pid_ = 0;  // nec2c's, also its group's: kept past its end for what it left running
  QTimer* timeout_ = nullptr;
  QElapsedTimer clock_;
  QByteArray out_, err_;
  std::size_t outLimit_ = 0;
  qsizetype scanned_ = 0;  // the output searched for finished frequencies so far
  int frequenciesDone_ = 0;
  std::optional<model::TNecRequest> request_;
  // The output is parsed and checked on checker_; run_ tells its answer from a stale one.
  std::thread checker_;
  bool checking_ = false;
  quint64 run_ = 0;
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::TNecRunResult)

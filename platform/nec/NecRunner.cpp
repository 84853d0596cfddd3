// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nec/NecRunner.h"

#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <mutex>

#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Translations.h"

namespace platform {
namespace {

// Runs one nec2c process at a time and turns its output into a single result. Launch writes the
// deck and starts the process, ReadOutput and ReadError collect under size bounds, and
// OnProcessFinished hands the buffers to a thread running Check, whose answer is queued back to
// the object's thread. Stop, Abort and a failed start leave this path early. The state is shared
// through process_ and checking_, which together mean a run is going, and run_, a counter that
// makes late answers recognisable. Process and folder are let go before Finished goes out.
const QString DeckName = QStringLiteral("in.nec");
// nec2c writes its output into the pipe, where it is read as it comes.
const QString OutputPath = QStringLiteral("/dev/stdout");
// A killed process is gone within milliseconds; the wait only collects it.
constexpr int KillWaitMs = 3000;
// What TERM gets before KILL.
constexpr int TermGraceMs = 250;
constexpr qint64 TextDeckTimeoutMs = 10 * 60 * 1000;
// nec2c ends each frequency with its average gain.
const QByteArray FrequencyDone = QByteArrayLiteral("AVERAGE POWER GAIN");
// A folder whose program cannot be told (no process id in its name) is left this long.
constexpr qint64 UnknownOwnerAgeSecs = 24 * 3600;
// Applies even when the process id in the name is alive, since the system may have given that id
// to another program.
constexpr qint64 LeftFolderAgeSecs = 7 * 24 * 3600;

// ": "<complaint>"" when nec2c said something that is text, else nothing.
QString Quoting(const std::string& complaint) {
  if (complaint.empty()) return {};
  return QStringLiteral(": \"%1\"").arg(QString::fromStdString(complaint));
}

std::string_view View(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// On a crash exit QProcess gives the signal's number as the exit code, so 11 reads SIGSEGV; a
// number without a name is shown as it is.
QString SignalName(int signal) {
  if (const char* name = sigabbrev_np(signal)) return QStringLiteral("SIG") + QLatin1String(name);
  return QString::number(signal);
}

// A negative id addresses the whole group. The guard matters: with 0, kill would signal this
// program's own group.
void SignalGroup(qint64 pid, int signal) {
  if (pid > 0) ::kill(-static_cast<pid_t>(pid), signal);
}

// Rounded up, so a bound of one byte over 1 MB reads 2 and a small one never reads 0.
QString Megabytes(std::size_t bytes) {
  return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// The run's end as a result: on the checking thread, since a large output takes a while.
TNecRunResult Check(const QByteArray& out, const QByteArray& err, int exitCode,
                    QProcess::ExitStatus status, const std::optional<model::TNecRequest>& request) {
  TNecRunResult result;
  // Tested first, because exitCode is a signal number here and not nec2c's own code. The status
  // starts as Failed, so each early return needs only a message.
  if (status == QProcess::CrashExit) {
    result.message = NecRunner::tr("nec2c bol ukončený signálom %1.").arg(SignalName(exitCode));
    return result;
  }
  if (exitCode != 0) {
    result.message = NecRunner::tr("nec2c skončil s kódom %1").arg(exitCode) +
                     Quoting(model::NecErrorLine(View(out), View(err)));
    return result;
  }
  model::TNecParseResult parsed = model::ParseNecOutput(View(out), View(err));
  if (!parsed.output) {
    result.message = ModelText(parsed.message);
    return result;
  }
  // A bare text deck has no request to compare with, so output that parses is enough for it.
  if (request) {
    if (const auto problem = model::NecImplausible(*parsed.output, *request)) {
      result.message = NecRunner::tr("Výsledok nec2c nie je platný: ") + ModelText(*problem);
      return result;
    }
  }
  result.status = TNecRunStatus::Finished;
  result.output = std::move(parsed.output);
  return result;
}

}  // namespace

NecRunner::NecRunner(QObject* parent) : QObject(parent) {
  timeout_ = new QTimer(this);
  timeout_->setSingleShot(true);
  connect(timeout_, &QTimer::timeout, this, [this] {
    const int ms = timeout_->interval();
    Abort(tr("nec2c neskončil do %1 s; výpočet bol zastavený.")
              .arg(FixedText(ms / 1000.0, ms % 1000 == 0 ? 0 : 1)));
  });
}

// EndProcess disconnects first, so no Finished goes out. The checker uses this object to post its
// answer and has to be joined before the members go; that can wait for a long parse.
NecRunner::~NecRunner() {
  if (process_) EndProcess();
  ++run_;
  checking_ = false;
  JoinChecker();
}

QString NecRunner::FoundExecutable() {
  return QStandardPaths::findExecutable(QStringLiteral("nec2c"));
}

void NecRunner::SetExecutable(const QString& path) { executable_ = path; }

QString NecRunner::Executable() const {
  return executable_.isEmpty() ? FoundExecutable() : executable_;
}

bool NecRunner::Available() const {
  const QString path = Executable();
  return !path.isEmpty() && QFileInfo(path).isExecutable();
}

void NecRunner::SetTimeoutMs(std::optional<qint64> ms) { timeoutMs_ = ms; }

QString NecRunner::WorkFolder() const { return folder_ ? folder_->path() : QString(); }

qint64 NecRunner::ProcessId() const { return process_ ? process_->processId() : 0; }

QString NecRunner::FolderPrefix() { return QStringLiteral("velmorat-nec-"); }

// Takes the owner from the folder's name: after the prefix, "4242-Ab12Cd" gives process 4242.
// Signal 0 only asks whether that process exists.
int NecRunner::RemoveLeftFolders() {
  const QDir temp(QDir::tempPath());
  const QString prefix = FolderPrefix();
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  int removed = 0;
  const auto entries = temp.entryList(
      {prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& name : entries) {
    const QString path = temp.filePath(name);
    struct stat st {};
    // Only real folders of this user: never a link, never another's.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::getuid())
      continue;
    const qint64 age = now - static_cast<qint64>(st.st_mtime);
    bool ok = false;
    const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
    bool gone = false;
    if (ok && pid > 0) {
      // Other runners of this program may be using their folders now.
      if (pid == ::getpid()) continue;
      // Only ESRCH means gone; a refusal for lack of permission means that the process lives.
      gone = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
      gone = gone || age > LeftFolderAgeSecs;
    } else {
      gone = age > UnknownOwnerAgeSecs;
    }
    if (gone && QDir(path).removeRecursively()) ++removed;
  }
  return removed;
}

bool NecRunner::Start(const model::TNecDeck& deck) {
  model::TNecRequest request = model::NecRequestOf(deck);
  const std::size_t limit = model::NecOutputLimit(request);
  const auto timeout = static_cast<qint64>(model::NecTimeoutSeconds(request) * 1000);
  return Launch(deck.text, std::move(request), limit, timeout);
}

bool NecRunner::Start(const std::string& deck) {
  return Launch(deck, std::nullopt, static_cast<std::size_t>(TextDeckOutputLimit),
                TextDeckTimeoutMs);
}

// Returns false only when a run is going. Later failures return true and are reported through
// Finished, so a caller has one place to look for them.
bool NecRunner::Launch(const std::string& text, std::optional<model::TNecRequest> request,
                       std::size_t outputLimit, qint64 defaultTimeoutMs) {
  if (Running()) return false;
  static std::once_flag cleaned;
  std::call_once(cleaned, [] { RemoveLeftFolders(); });
  // A check dropped by Stop may still be parsing; its thread is collected before the next run
  // begins.
  JoinChecker();
  ++run_;
  clock_.start();
  out_.clear();
  err_.clear();
  scanned_ = 0;
  pid_ = 0;
  frequenciesDone_ = 0;
  outLimit_ = outputLimit;
  request_ = std::move(request);
  const QString program = Executable();
  if (program.isEmpty()) {
    FailLater(tr("nec2c nie je nainštalovaný."));
    return true;
  }
  // Kept local until the deck is written, so that a failure below removes the folder on return.
  // The process id in the name is what RemoveLeftFolders reads.
  auto folder = std::make_unique<QTemporaryDir>(
      QDir::tempPath() + QLatin1Char('/') + FolderPrefix() +
      QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
  QFile in(folder->filePath(DeckName));
  if (!folder->isValid() || !in.open(QIODevice::WriteOnly) ||
      in.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !in.flush()) {
    FailLater(tr("Model NEC-2 sa nepodarilo zapísať do dočasného priečinka."));
    return true;
  }
  in.close();
  folder_ = std::move(folder);
  process_ = new QProcess(this);
  process_->setWorkingDirectory(folder_->path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
  env.remove(QStringLiteral("LANGUAGE"));
  process_->setProcessEnvironment(env);
  // In the child, before nec2c: a group of its own (so that Stop reaches whatever it starts),
  // and death with this program, also when this one is killed.
  const pid_t parent = ::getpid();
  // Runs between fork and exec, where only async-signal-safe calls are allowed, so the parent's id
  // is taken beforehand.
  process_->setChildProcessModifier([parent] {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come; a changed parent id
    // shows that.
    if (::getppid() != parent) ::_exit(127);
  });
  connect(process_, &QProcess::readyReadStandardOutput, this, &NecRunner::ReadOutput);
  connect(process_, &QProcess::readyReadStandardError, this, &NecRunner::ReadError);
  connect(process_, &QProcess::finished, this, &NecRunner::OnProcessFinished);
  connect(process_, &QProcess::errorOccurred, this, &NecRunner::OnProcessError);
  // A timeout set by the caller wins over the deck's. QTimer takes an int, so longer times are cut
  // to its maximum, and zero or less becomes 1 ms.
  timeout_->setInterval(static_cast<int>(std::clamp<qint64>(timeoutMs_.value_or(defaultTimeoutMs),
                                                            1, std::numeric_limits<int>::max())));
  // nec2c runs in the folder, so the plain name does.
  process_->start(program, {QStringLiteral("-i"), DeckName, QStringLiteral("-o"), OutputPath});
  // A start that fails at once may already have gone through OnProcessError, which clears
  // process_.
  if (process_ && process_->processId() > 0) {
    pid_ = process_->processId();
    // Also from here: a Stop right after the start finds the group made.
    ::setpgid(static_cast<pid_t>(pid_), static_cast<pid_t>(pid_));
    timeout_->start();
  }
  return true;
}

void NecRunner::ReadOutput() {
  if (!process_) return;
  const QByteArray chunk = process_->readAllStandardOutput();
  // Checked before appending, so out_ never grows past the bound. Abort ends the process and
  // empties the buffers, hence the return straight after it.
  if (static_cast<std::size_t>(out_.size()) + static_cast<std::size_t>(chunk.size()) > outLimit_) {
    Abort(tr("nec2c zapísal viac výstupu, než model môže dať (%1 MB); výpočet bol zastavený.")
              .arg(Megabytes(outLimit_)));
    return;
  }
  out_ += chunk;
  // Only what is new, with the marker's length before it for one cut in two.
  qsizetype from = std::max<qsizetype>(0, scanned_ - (FrequencyDone.size() - 1));
  int found = 0;
  while ((from = out_.indexOf(FrequencyDone, from)) >= 0) {
    ++found;
    from += FrequencyDone.size();
  }
  scanned_ = out_.size();
  if (found > 0) {
    frequenciesDone_ += found;
    // Comes last, since a slot may call Stop, which empties the buffers and clears process_.
    emit Progress(frequenciesDone_);
  }
}

void NecRunner::ReadError() {
  if (!process_) return;
  const QByteArray chunk = process_->readAllStandardError();
  if (static_cast<std::size_t>(err_.size()) + static_cast<std::size_t>(chunk.size()) >
      model::NecErrorStreamLimit) {
    Abort(tr("nec2c zapísal viac ako %1 kB chybových hlásení; výpočet bol zastavený.")
              .arg(model::NecErrorStreamLimit / 1024));
    return;
  }
  err_ += chunk;
}

// Drains what is left in both pipes first. Either read may pass its bound and abort the run, so
// process_ is tested again after each.
void NecRunner::OnProcessFinished(int exitCode, QProcess::ExitStatus status) {
  ReadOutput();
  if (process_) ReadError();
  if (!process_) return;  // past a bound: already reported
  timeout_->stop();
  process_->disconnect(this);
  // Whatever nec2c left running in its group goes with it.
  SignalGroup(pid_, SIGKILL);
  // The system may reuse the id from now on, so nothing may signal it later.
  pid_ = 0;
  process_->deleteLater();
  process_ = nullptr;
  folder_.reset();
  // Keeps Running() true between the process's end and the answer, so no second run can start in
  // the gap.
  checking_ = true;
  // Assigning to a std::thread that is still joinable would terminate the program.
  JoinChecker();
  const quint64 run = run_;
  // The thread owns the buffers and has its own copy of the request, so it reads no member that a
  // new run could change.
  checker_ = std::thread([this, run, out = std::move(out_), err = std::move(err_), exitCode, status,
                          request = request_] {
    const TNecRunResult result = Check(out, err, exitCode, status, request);
    QMetaObject::invokeMethod(
        this,
        [this, run, result] {
          // Runs on the object's thread, as Stop does, so run_ and checking_ need no lock.
          if (run != run_ || !checking_) return;  // stopped meanwhile
          checking_ = false;
          Finish(result);
        },
        Qt::QueuedConnection);
  });
  out_ = QByteArray();
  err_ = QByteArray();
}

// Only a failed start comes without a finished signal; crashes are told there.
void NecRunner::OnProcessError(QProcess::ProcessError error) {
  if (error != QProcess::FailedToStart || !process_) return;
  TNecRunResult result;
  result.message =
      tr("nec2c sa nepodarilo spustiť (%1): %2").arg(process_->program(), process_->errorString());
  timeout_->stop();
  process_->disconnect(this);
  process_->deleteLater();
  process_ = nullptr;
  folder_.reset();
  Finish(std::move(result));
}

// Signals the group and also nec2c itself, in case the group is not made yet. No state changes
// here, so Stop still has to follow to report the end.
void NecRunner::Terminate() {
  if (!process_) return;
  SignalGroup(pid_, SIGTERM);
  if (pid_ > 0 && process_->state() != QProcess::NotRunning)
    ::kill(static_cast<pid_t>(pid_), SIGTERM);
}

// Needs process_ set. Blocks for at most the grace and the kill wait together, about 3.25 s.
void NecRunner::EndProcess() {
  timeout_->stop();
  // Before any wait: waitForFinished can emit signals, which would lead back into ReadOutput or
  // OnProcessFinished.
  process_->disconnect(this);
  const qint64 pid = pid_;
  Terminate();
  pid_ = 0;
  if (process_->state() != QProcess::NotRunning) process_->waitForFinished(TermGraceMs);
  // The group's id stays taken while any of it lives: KILL reaches only what ignored TERM.
  SignalGroup(pid, SIGKILL);
  if (process_->state() != QProcess::NotRunning) {
    process_->kill();
    process_->waitForFinished(KillWaitMs);
  }
  // Deleted later: this may run inside one of the process's own signals.
  process_->deleteLater();
  process_ = nullptr;
  folder_.reset();
  out_ = QByteArray();
  err_ = QByteArray();
}

// Also covers the time after nec2c has ended: the checker runs on, but the new run number makes
// its answer stale. Running() is already false when Finished goes out, so a slot may start the
// next run.
void NecRunner::Stop() {
  if (!Running()) return;
  if (process_) EndProcess();
  checking_ = false;  // a check going is dropped
  ++run_;
  TNecRunResult result;
  result.status = TNecRunStatus::Stopped;
  result.message = tr("Výpočet nec2c bol zastavený.");
  Finish(std::move(result));
}

void NecRunner::Abort(const QString& message) {
  if (!process_) return;
  EndProcess();
  ++run_;
  TNecRunResult result;
  result.message = message;
  Finish(std::move(result));
}

// Sets checking_ although no thread runs, so that the run counts as going until the event loop
// delivers the failure. A Stop before that replaces it with Stopped.
void NecRunner::FailLater(const QString& message) {
  TNecRunResult result;
  result.message = message;
  result.elapsedMs = clock_.elapsed();
  const quint64 run = run_;
  checking_ = true;
  QTimer::singleShot(0, this, [this, run, result] {
    if (run != run_ || !checking_) return;
    checking_ = false;
    emit Finished(result);
  });
}

// Callers clear process_ and checking_ first, so that slots see the runner idle.
void NecRunner::Finish(TNecRunResult result) {
  result.elapsedMs = clock_.elapsed();
  emit Finished(result);
}

void NecRunner::JoinChecker() {
  if (checker_.joinable()) checker_.join();
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nec/NecRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace platform {
namespace {

const QString DeckName = QStringLiteral("in.nec");
const QString OutputName = QStringLiteral("out.txt");
// A killed process is gone within milliseconds; the wait only collects it.
constexpr int KillWaitMs = 3000;

// ": "<complaint>"" when nec2c said something, else nothing.
QString Quoting(const std::string& complaint) {
  if (complaint.empty()) return {};
  return QStringLiteral(": \"%1\"").arg(QString::fromStdString(complaint));
}

std::string_view View(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

NecRunner::NecRunner(QObject* parent) : QObject(parent) {}

NecRunner::~NecRunner() {
  if (!process_) return;
  process_->disconnect(this);
  process_->kill();
  process_->waitForFinished(KillWaitMs);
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

QString NecRunner::WorkFolder() const { return folder_ ? folder_->path() : QString(); }

qint64 NecRunner::ProcessId() const { return process_ ? process_->processId() : 0; }

bool NecRunner::Start(const std::string& deck) {
  if (process_) return false;
  clock_.start();
  const QString program = Executable();
  if (program.isEmpty()) {
    FailLater(tr("nec2c nie je nainštalovaný."));
    return true;
  }
  auto folder =
      std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmorat-nec-XXXXXX"));
  QFile in(folder->filePath(DeckName));
  if (!folder->isValid() || !in.open(QIODevice::WriteOnly) ||
      in.write(deck.data(), static_cast<qint64>(deck.size())) != static_cast<qint64>(deck.size()) ||
      !in.flush()) {
    FailLater(tr("Model NEC-2 sa nepodarilo zapísať do dočasného priečinka."));
    return true;
  }
  in.close();
  folder_ = std::move(folder);
  process_ = new QProcess(this);
  process_->setWorkingDirectory(folder_->path());
  process_->setStandardOutputFile(QProcess::nullDevice());
  connect(process_, &QProcess::finished, this, &NecRunner::OnProcessFinished);
  connect(process_, &QProcess::errorOccurred, this, &NecRunner::OnProcessError);
  // nec2c runs in the folder, so the plain names do.
  process_->start(program, {QStringLiteral("-i"), DeckName, QStringLiteral("-o"), OutputName});
  return true;
}

void NecRunner::Stop() {
  if (!process_) return;
  process_->disconnect(this);
  process_->kill();
  process_->waitForFinished(KillWaitMs);
  TNecRunResult result;
  result.status = TNecRunStatus::Stopped;
  result.message = tr("Výpočet nec2c bol zastavený.");
  Finish(std::move(result));
}

void NecRunner::OnProcessFinished(int exitCode, QProcess::ExitStatus status) {
  Finish(Collect(exitCode, status));
}

// Only a failed start comes without a finished signal; crashes are told there.
void NecRunner::OnProcessError(QProcess::ProcessError error) {
  if (error != QProcess::FailedToStart) return;
  TNecRunResult result;
  result.message = tr("nec2c sa nepodarilo spustiť (%1): %2")
                       .arg(process_->program(), process_->errorString());
  Finish(std::move(result));
}

TNecRunResult NecRunner::Collect(int exitCode, QProcess::ExitStatus status) {
  const QByteArray err = process_->readAllStandardError();
  QFile file(folder_->filePath(OutputName));
  const bool wrote = file.open(QIODevice::ReadOnly);
  const QByteArray out = wrote ? file.readAll() : QByteArray();
  const QString complaint = Quoting(model::NecErrorLine(View(out), View(err)));
  TNecRunResult result;
  if (status == QProcess::CrashExit) {
    result.message = QStringLiteral("nec2c zlyhal") + complaint;
  } else if (exitCode != 0) {
    result.message = tr("nec2c skončil s kódom %1").arg(exitCode) + complaint;
  } else if (!wrote) {
    result.message = tr("nec2c nezapísal výstupný súbor") + complaint;
  } else {
    model::TNecParseResult parsed = model::ParseNecOutput(View(out), View(err));
    if (parsed.output) {
      result.status = TNecRunStatus::Finished;
      result.output = std::move(parsed.output);
    } else {
      result.message = QString::fromStdString(parsed.message);
    }
  }
  return result;
}

void NecRunner::FailLater(const QString& message) {
  TNecRunResult result;
  result.message = message;
  QTimer::singleShot(0, this, [this, result] { emit Finished(result); });
}

void NecRunner::Finish(TNecRunResult result) {
  result.elapsedMs = clock_.elapsed();
  if (process_) {
    process_->disconnect(this);
    // Deleted later: this may run inside one of the process's own signals.
    process_->deleteLater();
    process_ = nullptr;
  }
  folder_.reset();
  emit Finished(result);
}

}  // namespace platform

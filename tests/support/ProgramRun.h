// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program run as a user runs it from a shell: its own process, no display, nothing on its
// standard input. The test's target defines VELMORAT_PROGRAM, the built program's path.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

struct TRun {
  int status = -1;  // -1: the program crashed or hung
  QByteArray out, err;
};

// `locale`, when given, is the run's LANG and LC_ALL; `setup` may change the environment and the
// process (its program, its standard streams) before it starts.
inline TRun RunProgram(const QStringList& args, const QString& locale = QString(),
                       const std::function<void(QProcessEnvironment&, QProcess&)>& setup = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!locale.isEmpty()) {
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
  }
  // The windows the output is compared with speak Slovak, the source language, whatever the
  // desktop: so does the program.
  if (!env.contains(QStringLiteral("VELMORAT_LANG")))
    env.insert(QStringLiteral("VELMORAT_LANG"), QStringLiteral("sk"));
  // The program itself must choose Qt's offscreen platform.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  // A session's own runtime folder, as a desktop or a login gives one: without it Qt warns.
  static const QTemporaryDir runtime;
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  if (setup) setup(env, process);
  process.setProcessEnvironment(env);
  process.start(process.program().isEmpty() ? QStringLiteral(VELMORAT_PROGRAM) : process.program(),
                process.program().isEmpty() ? args : process.arguments());
  TRun run;
  const bool ended = process.waitForFinished(600000);
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  if (ended && process.exitStatus() == QProcess::NormalExit) run.status = process.exitCode();
  return run;
}

inline QByteArray Describe(const TRun& run) {
  return "status " + QByteArray::number(run.status) + "\nstdout:\n" + run.out + "\nstderr:\n" +
         run.err;
}

#define VERIFY_STATUS(run, expected) QVERIFY2((run).status == (expected), Describe(run).constData())

// SPDX-License-Identifier: GPL-3.0-or-later
// What see-through charts cost on a real X display: a Compute with both charts and a sweep,
// see-through against opaque in interleaved pairs (the counter "ratio", goal 1.2), on the
// caller's DISPLAY or, without one, an Xvfb server this program starts on a free display.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "bench/PairedTiming.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/widgets/Gauge.h"
#include "sweep/SweepWindow.h"

namespace {

pid_t xvfb = 0;

// Starts Xvfb on a display it picks itself (-displayfd: the server takes a free number and
// writes it back once it listens, so two benchmarks never race for one); the number, or -1.
int StartXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(fds[0]);
    char fd[16];
    std::snprintf(fd, sizeof fd, "%d", fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char number[16] = {};
  std::size_t got = 0;
  while (got < sizeof number - 1) {
    const ssize_t n = read(fds[0], number + got, sizeof number - 1 - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
    if (std::memchr(number, '\n', got)) break;
  }
  close(fds[0]);
  if (got == 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return -1;
  }
  xvfb = pid;
  return std::atoi(number);
}

void StopXvfb() {
  if (xvfb <= 0) return;
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  xvfb = 0;
}

bool haveDisplay = false;

void SetSeeThrough(bool on) {
  Windows().settings->transparentBox->setChecked(on);
  QApplication::processEvents();
}

// A Compute with both charts at k = 0,001, see-through against opaque in turns.
void BM_ComputeSeeThrough(benchmark::State& state) {
  if (!haveDisplay) return state.SkipWithError("no X display");
  Windows().main->stepEdit->setText(QLocale().toString(0.001, 'g', 6));
  Windows().settings->rectangularBox->setChecked(true);
  Windows().settings->polarBox->setChecked(true);
  Windows().settings->decibelButton->setChecked(true);
  auto run = [](bool seeThrough) {
    SetSeeThrough(seeThrough);
    Windows().main->Compute();
    QApplication::processEvents();
  };
  bench::PairedTiming timing;
  for (auto _ : state)
    timing.Pair(
        state, [&] { run(true); }, [&] { run(false); });
  timing.Report(state);
}

// A sweep of 301 steps, see-through against opaque in turns.
void BM_SweepSeeThrough(benchmark::State& state) {
  if (!haveDisplay) return state.SkipWithError("no X display");
  Windows().sweep->circumferenceButton->setChecked(true);
  Windows().sweep->stepCountEdit->setText(QStringLiteral("300"));
  auto run = [&state](bool seeThrough) {
    SetSeeThrough(seeThrough);
    Windows().sweep->hide();
    Windows().sweep->show();  // the sweep reads the see-through setting as it is shown
    QApplication::processEvents();
    Windows().sweep->Start();
    QApplication::processEvents();
    if (Windows().sweep->gauge->Progress() != 301)
      state.SkipWithError("the sweep did not run 301 steps");
  };
  bench::PairedTiming timing;
  for (auto _ : state)
    timing.Pair(
        state, [&] { run(true); }, [&] { run(false); });
  timing.Report(state);
}
BENCHMARK(BM_ComputeSeeThrough)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_SweepSeeThrough)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) {
  // The caller's display when it gives one, else a server of our own.
  haveDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
  if (!haveDisplay) {
    const int display = StartXvfb();
    haveDisplay = display >= 0;
    if (haveDisplay) qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
  }
  qputenv("QT_QPA_PLATFORM", haveDisplay ? "xcb" : "offscreen");  // offscreen only to skip
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  CreateWindows();
  for (QWidget* w :
       {static_cast<QWidget*>(Windows().main), static_cast<QWidget*>(Windows().rectChart),
        static_cast<QWidget*>(Windows().polarChart)})
    w->show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyWindows();
  StopXvfb();
  return 0;
}

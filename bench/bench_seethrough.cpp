// SPDX-License-Identifier: GPL-3.0-or-later
// What see-through charts cost on a real X display: a Compute with both charts and a sweep,
// each opaque and see-through, on an Xvfb server this program starts for itself. The ratios
// see-through / opaque are printed at the end.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/widgets/Gauge.h"
#include "sweep/SweepWindow.h"

namespace {

pid_t xvfb = 0;

// Starts Xvfb on the first free display; its number, or -1 when it could not be started.
int StartXvfb() {
  for (int n = 90; n < 140; ++n) {
    struct stat st {};
    char lock[32], sock[32], display[16];
    std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", n);
    std::snprintf(sock, sizeof sock, "/tmp/.X11-unix/X%d", n);
    std::snprintf(display, sizeof display, ":%d", n);
    if (stat(lock, &st) == 0 || stat(sock, &st) == 0) continue;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
      execlp("Xvfb", "Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    // The server is ready when its socket appears; it may also fail (display taken).
    for (int i = 0; i < 100; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (stat(sock, &st) == 0) {
        xvfb = pid;
        return n;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) break;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  return -1;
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

void ComputeRun(benchmark::State& state, bool seeThrough) {
  if (!haveDisplay) return state.SkipWithError("Xvfb could not be started");
  Windows().main->stepEdit->setText(QLocale().toString(0.001, 'g', 6));
  Windows().settings->rectangularBox->setChecked(true);
  Windows().settings->polarBox->setChecked(true);
  Windows().settings->decibelButton->setChecked(true);
  SetSeeThrough(seeThrough);
  for (auto _ : state) {
    Windows().main->Compute();
    QApplication::processEvents();
  }
}

void SweepRun(benchmark::State& state, bool seeThrough) {
  if (!haveDisplay) return state.SkipWithError("Xvfb could not be started");
  SetSeeThrough(seeThrough);
  Windows().sweep->hide();
  Windows().sweep->show();  // the sweep reads the see-through setting as it is shown
  Windows().sweep->circumferenceButton->setChecked(true);
  Windows().sweep->stepCountEdit->setText(QStringLiteral("300"));
  QApplication::processEvents();
  for (auto _ : state) {
    Windows().sweep->Start();
    QApplication::processEvents();
    if (Windows().sweep->gauge->Progress() != 301)
      state.SkipWithError("the sweep did not run 301 steps");
  }
}

void BM_ComputeOpaque(benchmark::State& s) { ComputeRun(s, false); }
void BM_ComputeSeeThrough(benchmark::State& s) { ComputeRun(s, true); }
void BM_SweepOpaque(benchmark::State& s) { SweepRun(s, false); }
void BM_SweepSeeThrough(benchmark::State& s) { SweepRun(s, true); }
BENCHMARK(BM_ComputeOpaque)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ComputeSeeThrough)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SweepOpaque)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SweepSeeThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the time per iteration of each benchmark for the closing ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred)
        real_[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Ratio(const std::string& over, const std::string& under) const {
    const auto a = real_.find(over), b = real_.find(under);
    return a == real_.end() || b == real_.end() || b->second <= 0 ? 0 : a->second / b->second;
  }

 private:
  std::map<std::string, double> real_;
};

}  // namespace

int main(int argc, char** argv) {
  const int display = StartXvfb();
  haveDisplay = display >= 0;
  if (haveDisplay) {
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // only to report the skips
  }
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  CreateWindows();
  for (QWidget* w :
       {static_cast<QWidget*>(Windows().main), static_cast<QWidget*>(Windows().rectChart),
        static_cast<QWidget*>(Windows().polarChart)})
    w->show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("see-through / opaque: Compute %.2f, sweep %.2f (goal 1.2)\n",
              reporter.Ratio("BM_ComputeSeeThrough", "BM_ComputeOpaque"),
              reporter.Ratio("BM_SweepSeeThrough", "BM_SweepOpaque"));
  benchmark::Shutdown();
  DestroyWindows();
  StopXvfb();
  return 0;
}

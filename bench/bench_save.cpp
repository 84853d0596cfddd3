// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the chart values of a k = 0,0001 run with both charts (7 200 003 lines), against
// the line-by-line writer it replaced (each line made as a text, then encoded), in one run.
//
//   bench_save [folder]   the two writers in interleaved pairs and the median of their ratios
//                         (fails above 1 or on different bytes); files go to `folder`
//                         (default /tmp)
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/ChartValuesWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/TextExport.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/desktop/QuietServices.h"
#include "platform/desktop/Services.h"
#include "platform/widgets/MemoList.h"

namespace {
constexpr int SavePairs = 3;
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::QuietServices quiet;
  platform::SetServices(&quiet);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  CreateWindows();
  Windows().main->stepEdit->setText(QLocale().toString(0.0001, 'g', 6));
  Windows().settings->rectangularBox->setChecked(true);
  Windows().settings->polarBox->setChecked(true);
  Windows().main->computeButton->click();
  const platform::MemoList* list = Windows().values->sampleList;
  std::printf("lines: %lld\n", static_cast<long long>(list->LineCount()));

  // The two writers in turns, so that both meet the same load; the figure is the median of
  // the pairs' ratios, and the direct writer must beat the one it replaced.
  QElapsedTimer t;
  std::vector<double> ratios;
  bool lineByLine = true, direct = true, same = true;
  int events = 0;
  qint64 longestGap = 0;  // between event rounds, and from the last to the end
  double oldMs = 0, newMs = 0;
  for (int pair = 0; pair < SavePairs; ++pair) {
    t.start();
    lineByLine &= app::SaveLinesCp1250(folder + "/bench_save_old.csv", list->LineCount(),
                                       [list](std::int64_t i) { return list->Line(i); });
    oldMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    qint64 lastRound = 0;
    t.restart();
    direct &= app::SaveSampleListCp1250(
        folder + "/bench_save_new.csv", Windows().document->Samples(),
        [&](std::int64_t, std::int64_t) {
          ++events;
          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
          const qint64 now = t.elapsed();
          longestGap = std::max(longestGap, now - lastRound);
          lastRound = now;
        });
    newMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    longestGap = std::max(longestGap, static_cast<qint64>(newMs) - lastRound);
    ratios.push_back(newMs / oldMs);
    QFile a(folder + "/bench_save_old.csv"), b(folder + "/bench_save_new.csv");
    same &=
        a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
  }
  std::sort(ratios.begin(), ratios.end());
  const double ratio = ratios[ratios.size() / 2];
  std::printf(
      "last pair: line by line %.0f ms, direct %.0f ms; direct / line by line %.2f (median of %d "
      "pairs, goal below 1); %d event rounds, longest gap %lld ms; same bytes: %s; saved: %s %s\n",
      oldMs, newMs, ratio, SavePairs, events, static_cast<long long>(longestGap),
      same ? "yes" : "NO", lineByLine ? "yes" : "NO", direct ? "yes" : "NO");
  // Ctrl+A, Ctrl+C of the 3 600 001-line values list: the text the clipboard gets.
  platform::MemoList* values = Windows().chartValues->valueList;
  values->SelectAll();
  t.restart();
  const QString copied = values->SelectedText();
  const double copyMs = t.elapsed();
  std::printf("copy of %lld lines: %.0f ms, %lld characters, capacity %lld\n",
              static_cast<long long>(values->LineCount()), copyMs,
              static_cast<long long>(copied.size()), static_cast<long long>(copied.capacity()));
  QFile::remove(folder + "/bench_save_old.csv");
  QFile::remove(folder + "/bench_save_new.csv");
  DestroyWindows();
  platform::SetServices(nullptr);
  return same && direct && lineByLine && ratio < 1 ? 0 : 1;
}

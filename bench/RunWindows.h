// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks that time a Compute set up alike: the windows a user watches during a
// run, on screen (so that their repaints are counted), the run itself, and the peak resident
// size.

#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QWidget>

#include "app/ChartValuesWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"

namespace bench {

// Before the application exists: the offscreen platform unless the caller chose one.
inline void PreferOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Creates the program's windows and shows the main window, both value lists and both charts.
inline void ShowRunWindows() {
  CreateWindows();
  for (QWidget* w :
       {static_cast<QWidget*>(Windows().main), static_cast<QWidget*>(Windows().values),
        static_cast<QWidget*>(Windows().chartValues), static_cast<QWidget*>(Windows().rectChart),
        static_cast<QWidget*>(Windows().polarChart)})
    w->show();
  QApplication::processEvents();
}

// The step of the timed runs (a few milliseconds of work, millions of samples at the smallest).
inline constexpr long double BenchStep = 0.01L;

// The next Compute at step `k` with both charts on the dB scale.
inline void PrepareRun(long double k) {
  Windows().main->stepEdit->setText(QLocale().toString(static_cast<double>(k), 'g', 6));
  Windows().settings->rectangularBox->setChecked(true);
  Windows().settings->polarBox->setChecked(true);
  Windows().settings->decibelButton->setChecked(true);
}

// The largest resident size the process has had, KiB.
inline long PeakRssKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace bench

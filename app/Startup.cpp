// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/AboutBox.h"
#include "app/AnalysisWindow.h"
#include "app/OptimizeWindow.h"
#include "app/ChartValuesWindow.h"
#include "app/HelpWindow.h"
#include "app/Splash.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Accessible.h"
#include "specfun/IntegralsWindow.h"
#include "sweep/SweepWindow.h"

namespace {

TAppWindows windows;

// A window's Show: visible, in front, modeless.
void ShowWindow(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

// What the windows ask of each other: the main window's caption and place in the stacking
// order, and the chart values window from the values window.
void Connect(const TAppWindows& w) {
  MainWindow* main = w.main;
  auto caption = [main](const QString& text) { main->setWindowTitle(text); };
  QObject::connect(w.sweep, &SweepWindow::MainCaptionAsked, main, caption);
  QObject::connect(w.integrals, &IntegralsWindow::MainCaptionAsked, main, caption);
  QObject::connect(w.settings, &ChartSettingsDialog::MainOnTopChosen, main, [main](bool onTop) {
    if (main->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool visible = main->isVisible();
    main->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) main->show();
  });
  ChartValuesWindow* chartValues = w.chartValues;
  QObject::connect(w.values, &ValuesWindow::ChartValuesAsked, chartValues,
                   [chartValues] { ShowWindow(chartValues); });
}

}  // namespace

void CreateWindows() {
  auto* doc = new platform::DesignDocument();
  TAppWindows w;
  w.document = doc;
  w.main = new MainWindow(*doc);
  // The settings dialog, the about box and the splash belong to the main window; the others
  // are top-level windows with task-bar buttons of their own.
  w.rectChart = new RectChartWindow(*doc);
  w.settings = new ChartSettingsDialog(*doc, w.main);
  w.help = new HelpWindow();
  w.about = new AboutBox(w.main);
  w.values = new ValuesWindow(*doc);
  w.integrals = new IntegralsWindow(*doc);
  w.polarChart = new PolarChartWindow(*doc);
  w.sweep = new SweepWindow(*doc);
  w.splash = new Splash(w.main);
  w.chartValues = new ChartValuesWindow(*doc);
  w.analysis = new AnalysisWindow(*doc);
  w.optimize = new OptimizeWindow(*doc);
  w.main->SetShellWindows(w);
  for (QWidget* window : std::initializer_list<QWidget*>{
           w.main, w.rectChart, w.settings, w.help, w.about, w.values, w.integrals, w.polarChart,
           w.sweep, w.splash, w.chartValues, w.analysis})
    platform::NameControlsByCaptions(window);
  Connect(w);
  windows = w;
}

void DestroyWindows() {
  TAppWindows w = windows;
  windows = {};
  delete w.optimize;
  delete w.analysis;
  delete w.chartValues;
  delete w.sweep;
  delete w.polarChart;
  delete w.integrals;
  delete w.values;
  delete w.help;
  delete w.rectChart;
  delete w.main;  // owns the settings dialog, the about box and the splash
  delete w.document;
}

const TAppWindows& Windows() { return windows; }

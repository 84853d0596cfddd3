// SPDX-License-Identifier: GPL-3.0-or-later
// One of the program's windows as a user finds it after a Compute, to be looked at on a real
// screen: `velmorat_show_windows FormAnalysis [dark]`. The language follows VELMORAT_LANG as in
// the program; "dark" draws every window in Fusion on a dark palette, as a dark desktop would.
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>

#include "app/AboutBox.h"
#include "app/AnalysisWindow.h"
#include "app/ChartValuesWindow.h"
#include "app/HelpWindow.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "specfun/IntegralsWindow.h"
#include "sweep/SweepWindow.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Translations.h"
#include "DarkPalette.h"

namespace {

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmorat"));
  platform::InstallFontSubstitutions();
  platform::InstallLanguage();
  const QStringList args = QApplication::arguments();
  if (args.contains(QStringLiteral("dark"))) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  CreateWindows();
  const TAppWindows& w = Windows();
  w.main->show();
  w.main->computeButton->click();
  const QString name = args.size() > 1 ? args.at(1) : QString();
  for (QWidget* window : std::initializer_list<QWidget*>{
           w.rectChart, w.settings, w.help, w.about, w.values, w.integrals, w.polarChart, w.sweep,
           w.splash, w.chartValues, w.analysis}) {
    if (window->objectName() != name) {
      window->hide();
      continue;
    }
    window->show();
    window->raise();
    window->activateWindow();
  }
  const int rc = QApplication::exec();
  DestroyWindows();
  return rc;
}

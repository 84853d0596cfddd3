// SPDX-License-Identifier: GPL-3.0-or-later
// The program: read the command line, then either end there (help, version, a batch run) or
// create the windows in order and run the event loop.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include "app/BatchRun.h"
#include "app/DesignOpen.h"
#include "app/Startup.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Translations.h"
#include "platform/widgets/SvgPicture.h"

int main(int argc, char** argv) {
  // A run without windows needs no display: Qt must be told before the application exists.
  if (app::RunsWithoutWindows(argc, argv)) app::PrepareRunWithoutDesktop();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmorat"));
  QApplication::setApplicationDisplayName(QStringLiteral("Velmorat"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmorat"));
  QApplication::setWindowIcon(SvgIcon(QStringLiteral(":/icon.svg")));
  platform::InstallFontSubstitutions();
  platform::InstallLanguage();
  const app::TStart start = app::HandleCommandLine(QApplication::arguments());
  if (start.exitStatus) return *start.exitStatus;
  CreateWindows();
  Windows().main->show();
  // A design named on the command line opens over the started windows, as from the menu.
  if (!start.design.isEmpty()) app::OpenDesignFile(start.design, *Windows().document);
  const int rc = QApplication::exec();
  DestroyWindows();
  return rc;
}

// The program: create the windows in order and run the event loop.
#include <QApplication>
#include <QLocale>

#include "app/Startup.h"
#include "app/Unit1.h"
#include "platform/Fonts.h"
#include "platform/SvgPicture.h"
#include "platform/Translations.h"

// QApplication comes first because the widgets made in CreateForms cannot exist without it.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmorat"));
  QApplication::setApplicationDisplayName(QStringLiteral("Velmorat"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmorat"));
  QApplication::setWindowIcon(SvgIcon(QStringLiteral(":/icon.svg")));
  // Before CreateForms, so that texts and fonts are in place when the constructors run.
  platform::InstallFontSubstitutions();
  platform::InstallQtTranslations(QLocale());
  CreateForms();
  Form1->show();
  const int rc = QApplication::exec();
  // Still inside main, while `app` is alive; the exit code waits in `rc`.
  DestroyForms();
  return rc;
}

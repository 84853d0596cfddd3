// The program: create the windows in order and run the event loop.
#include <QApplication>

#include "app/Startup.h"
#include "app/Unit1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmorat"));
  QApplication::setApplicationDisplayName(QStringLiteral("Velmorat"));
  CreateForms();
  Form1->show();
  const int rc = QApplication::exec();
  DestroyForms();
  return rc;
}

/*
 * Builds a dialog-type window that carries only an object name and a title.
 */
#include "app/Unit5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("O programe"));
}

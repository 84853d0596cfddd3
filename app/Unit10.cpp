/*
 * Builds a splash-screen window that carries only an object name and a title.
 */
#include "app/Unit10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : QWidget(parent, Qt::SplashScreen) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(QStringLiteral("Nastavenie"));
}

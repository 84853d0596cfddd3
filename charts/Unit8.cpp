/*
 * Sets up the window that holds the polar chart: a 572 × 569 widget with a 500 × 500 canvas at
 * (30, 30), which leaves 42 pixels to its right and 39 below.
 */
#include "charts/Unit8.h"

#include "platform/Canvas.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QStringLiteral("Vyžarovacia charakteristika"));
  resize(572, 569);
  Image1 = new platform::Canvas(QSize(500, 500), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->move(30, 30);
}

void TForm8::DrawPolarFrame(model::TScale, long double) {}
void TForm8::BeginTrace(long double, model::TScale, long double) {}
void TForm8::ExtendTrace(long double, long double, model::TScale, long double) {}
bool TForm8::PrintWindow(QPrinter&) { return false; }

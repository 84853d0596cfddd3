/*
 * Gives the chart window its starting geometry: a client area of 984 × 662 with a canvas of 930 ×
 * 598 at (38, 28), which leaves 16 pixels to its right and 36 below.
 */
#include "charts/Unit2.h"

#include "platform/Canvas.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Vyžarovacia charakteristika"));
  resize(984, 662);
  Image1 = new platform::Canvas(QSize(930, 598), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->move(38, 28);
}

void TForm2::DrawRectFrame(model::TScale, long double) {}
void TForm2::BeginTrace(long double, model::TScale, long double) {}
void TForm2::ExtendTrace(long double, long double, model::TScale, long double) {}
bool TForm2::PrintWindow(QPrinter&) { return false; }

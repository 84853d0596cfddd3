// SPDX-License-Identifier: GPL-3.0-or-later
// Group captions keep their designed colour where it reads and turn lighter or darker in the
// same hue where it does not: the arithmetic as a table, then the group box on a light and a
// dark palette, drawn.
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "platform/widgets/Contrast.h"
#include "platform/widgets/Controls.h"

#include "support/DarkPalette.h"

namespace {

const QColor Blue(0, 0, 255), Navy(0, 0, 128), Green(0, 128, 0), Red(255, 0, 0),
    Purple(128, 0, 128);
const QColor FusionLight(0xef, 0xef, 0xef);  // Qt's own window colour, the tests' palette
const QColor FusionDark(0x35, 0x35, 0x35);

// How many pixels of `image` have exactly the colour `c`.
int PixelsOf(const QImage& image, const QColor& c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c.rgb();
  return n;
}

}  // namespace

class CaptionContrast : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { QApplication::setPalette(QPalette()); }

  // Known ratios: black on white is 21, a colour on itself 1, WCAG's own examples.
  void contrastRatio() {
    QCOMPARE(platform::RelativeLuminance(Qt::white), 1.0);
    QCOMPARE(platform::RelativeLuminance(Qt::black), 0.0);
    QCOMPARE(platform::ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(platform::ContrastRatio(Red, Red), 1.0);
    QVERIFY(std::abs(platform::ContrastRatio(Red, Qt::white) - 4.00) < 0.005);
    QVERIFY(std::abs(platform::ContrastRatio(Blue, Qt::white) - 8.59) < 0.005);
    QVERIFY(std::abs(platform::ContrastRatio(Green, Qt::white) - 5.14) < 0.005);
    QVERIFY(std::abs(platform::ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.005);
  }

  void readableColour_data() {
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QColor>("drawn");
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    const double aa = platform::ReadableContrast;
    // Qt's light palette: blue, navy and purple read as designed; green (4,47) and red (3,48)
    // fall short there and are darkened a little.
    row("blue, light") << Blue << FusionLight << aa << Blue;
    row("navy, light") << Navy << FusionLight << aa << Navy;
    row("purple, light") << Purple << FusionLight << aa << Purple;
    row("green, light") << Green << FusionLight << aa << QColor(0, 127, 0);
    row("red, light") << Red << FusionLight << aa << QColor(220, 0, 0);
    row("green, white") << Green << QColor(Qt::white) << aa << Green;
    row("red, white") << Red << QColor(Qt::white) << aa << QColor(238, 0, 0);
    // Dark palettes: lightened. Blue and navy differ in lightness only and meet.
    row("blue, dark") << Blue << FusionDark << aa << QColor(146, 146, 255);
    row("navy, dark") << Navy << FusionDark << aa << QColor(146, 146, 255);
    row("purple, dark") << Purple << FusionDark << aa << QColor(255, 76, 255);
    row("green, dark") << Green << FusionDark << aa << QColor(0, 183, 0);
    row("red, dark") << Red << FusionDark << aa << QColor(255, 110, 110);
    row("blue, Breeze dark") << Blue << QColor(0x31, 0x36, 0x3b) << aa << QColor(146, 146, 255);
    row("red, black") << Red << QColor(Qt::black) << aa << Red;
    row("navy, black") << Navy << QColor(Qt::black) << aa << QColor(94, 94, 255);
    // A grey has no hue to keep; on a middle grey blue goes the shorter way, down.
    row("grey, dark") << QColor(90, 90, 90) << FusionDark << aa << QColor(157, 157, 157);
    row("blue, middle grey") << Blue << QColor(118, 118, 118) << aa << QColor(0, 0, 37);
    // No lightness reaches 7 on a middle grey: black stands out more than white.
    row("nothing reaches") << Blue << QColor(118, 118, 118) << 7.0 << QColor(Qt::black);
  }
  void readableColour() {
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(double, minimum);
    QFETCH(QColor, drawn);
    const QColor got = platform::ReadableColour(designed, background, minimum);
    QCOMPARE(got, drawn);
    if (drawn == Qt::black) return;
    QVERIFY(platform::ContrastRatio(got, background) >= minimum);
    // The hue stays, but for what 8 bits a channel can hold.
    if (designed.hslHue() >= 0) QVERIFY(std::abs(got.hslHue() - designed.hslHue()) <= 1);
  }

  // The caption as drawn: designed where it reads, readable on a dark palette set on the window
  // afterwards, and measured against the colour that really shows behind it.
  void groupBoxes_data() {
    QTest::addColumn<QColor>("designed");
    QTest::newRow("blue") << Blue;
    QTest::newRow("navy") << Navy;
    QTest::newRow("green") << Green;
    QTest::newRow("red") << Red;
    QTest::newRow("purple") << Purple;
  }
  void groupBoxes() {
    QFETCH(QColor, designed);
    QWidget window;
    window.resize(300, 200);
    platform::TTitledGroupBox* group = platform::MakeGroup(&window, QStringLiteral("GroupBox1"),
                                                           QStringLiteral(" Vstupné parametre "),
                                                           designed, QRect(10, 10, 250, 120));
    QCOMPARE(group->BackgroundColour(), FusionLight);
    const QColor light = platform::ReadableColour(designed, FusionLight);
    QCOMPARE(group->CaptionColour(), light);
    if (platform::ContrastRatio(designed, FusionLight) >= platform::ReadableContrast)
      QCOMPARE(group->CaptionColour().rgb(), designed.rgb());  // byte for byte as designed
    CheckDrawn(*group);

    window.setPalette(DarkPalette());
    QCOMPARE(group->BackgroundColour(), FusionDark);
    QCOMPARE(group->CaptionColour(), platform::ReadableColour(designed, FusionDark));
    QVERIFY(group->CaptionColour() != designed);
    CheckDrawn(*group);
    // Back to the light palette, back to the light colour.
    window.setPalette(QPalette());
    QCOMPARE(group->CaptionColour(), light);
  }

  // A group inside a panel that paints its own background, and the desktop's palette changed
  // while the windows are open.
  void backgroundBehindTheGroup() {
    QWidget window;
    window.resize(300, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 300, 300);
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    platform::TTitledGroupBox* outer =
        platform::MakeGroup(panel, QStringLiteral("GroupBox1"), QStringLiteral(" Nastavenia "), Red,
                            QRect(5, 5, 290, 290));
    platform::TTitledGroupBox* inner =
        platform::MakeGroup(outer, QStringLiteral("GroupBox2"), QStringLiteral(" Typ grafu "), Navy,
                            QRect(8, 21, 200, 80));
    QCOMPARE(inner->BackgroundColour(), QColor(Qt::black));
    QCOMPARE(outer->CaptionColour(), Red);  // red reads on black as designed
    QCOMPARE(inner->CaptionColour(), QColor(94, 94, 255));
    CheckDrawn(*inner);

    platform::TTitledGroupBox* plain =
        platform::MakeGroup(&window, QStringLiteral("GroupBox3"), QStringLiteral(" Výpočet "), Blue,
                            QRect(0, 0, 100, 100));
    QCOMPARE(plain->CaptionColour(), Blue);
    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();  // Qt tells the widgets in a posted event
    QCOMPARE(plain->CaptionColour(), QColor(146, 146, 255));
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    QCOMPARE(plain->CaptionColour(), Blue);
  }

 private:
  // The caption shows in its colour, over the background it was measured against: that is the
  // colour most of the caption's band shows.
  static void CheckDrawn(platform::TTitledGroupBox& group) {
    const QImage image = group.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(PixelsOf(image, group.CaptionColour()) > 20, qPrintable(group.CaptionColour().name()));
    QVERIFY(platform::ContrastRatio(group.CaptionColour(), group.BackgroundColour()) >=
            platform::ReadableContrast);
    const QImage band = image.copy(0, 0, image.width(), group.fontMetrics().height());
    QHash<QRgb, int> counts;
    for (int y = 0; y < band.height(); ++y)
      for (int x = 0; x < band.width(); ++x) ++counts[band.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > counts.value(most)) most = it.key();
    QCOMPARE(QColor(most), group.BackgroundColour());
  }
};

QTEST_MAIN(CaptionContrast)
#include "test_caption_contrast.moc"

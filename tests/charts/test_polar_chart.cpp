// SPDX-License-Identifier: GPL-3.0-or-later
// The polar chart: label places and font sizes by window size, radius captions by scale, the
// trace of a run inside the circle, the redraw from the lists with its messages, printing.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "ChartTestUtil.h"
#include "app/Startup.h"
#include "charts/ChartGeometry.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "model/PolarGeometry.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ColourKey.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/PerTestWindows.h"

using namespace charttest;
using model::TScale;

namespace {

// Drives the polar chart through resizes and direct drawing calls, then reads back its pixels,
// label places and messages and compares them with the model's geometry. A trace comes about in
// two ways: sample by sample through DrawPolarFrame(), BeginTrace() and ExtendTrace(), in that
// order, or by a redraw that a resize starts from the chart lists and the settings. Tests of the
// second way fill the lists first and then change the size. The helper here takes outer sizes,
// from which the canvas comes out 88 narrower and 107 lower, so 588 x 607 gives the 500 x 500
// image that many of the expected numbers rest on.
void ResizeOuter(int W, int H) {
  Windows().polarChart->resize(W - 16, H - 38);
  QCOMPARE(Windows().polarChart->OuterWidth(), W);
  QCOMPARE(Windows().polarChart->OuterHeight(), H);
}

// Takes the separator from the second character of a formatted 0.5, so it follows the locale in
// force at the time of the call. Call it after the windows have been made for the row's locale.
QString Sep(const QString& s) {
  QString out = s;
  return out.replace(QLatin1Char('.'), platform::FloatText(0.5L).mid(1, 1));
}

// A whole run on the polar chart: frame, start and one segment per sample.
void RunPolar(const DefaultRun& run, TScale scale, long double Fmin) {
  Windows().polarChart->DrawPolarFrame(true, scale, Fmin);
  // The pen is set down at the value of -180° before the first sample, so the trace does not begin
  // with a stray line from elsewhere.
  Windows().polarChart->BeginTrace(
      run.Value(model::PatternFactorAtRadians(run.params, model::PolarEvaluationRadians(-180)),
                scale, Fmin),
      scale, Fmin);
  run.ForEach([&](std::int64_t, long double theta) {
    const model::TDirection d = model::Direction(model::PolarEvaluationRadians(theta));
    const long double v = run.Value(model::PatternFactorAtCos(run.params, d.Cos), scale, Fmin);
    // Each sample goes in as a batch of one. Its value comes from the cosine held in the
    // direction, while traceOfARun() works it out from the angle, so both routes have to end on
    // the same pixel.
    Windows().polarChart->ExtendTrace({&d, 1}, {&v, 1}, scale, Fmin);
  });
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, and the QFETCH names and types there must match the columns.
class PolarChart : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    windows.Make();
    SetStep(platform::FloatText(1));
    // Qt holds back the resize event of a hidden widget, so without this the resizes in the tests
    // would not redraw anything.
    Windows().polarChart->show();
  }
  void cleanup() { windows.Drop(); }

  // The places follow from the diameter D = 500: label 9, for example, belongs at 0.94 * 500 + 30
  // = 500 and 0.224 * 500 + 30 = 142.
  void labelsAtTheLargestSize() {
    ResizeOuter(588, 607);
    Windows().polarChart->DrawPolarFrame(true, TScale::Decibel, -50);
    QCOMPARE(Windows().polarChart->canvas->size(), QSize(500, 500));
    QCOMPARE(Windows().polarChart->Label(9)->pos(), QPoint(500, 142));
    QCOMPARE(Windows().polarChart->Label(9)->text(), QStringLiteral("60°"));
    QCOMPARE(Windows().polarChart->Label(1)->pos(), QPoint(332, 281));
    QCOMPARE(Windows().polarChart->Label(5)->pos(), QPoint(276, 15));
    QCOMPARE(Windows().polarChart->Label(16)->pos(), QPoint(268, 535));
    QCOMPARE(Windows().polarChart->Label(10)->pos(), QPoint(5, 273));
    for (int j = 1; j <= 4; ++j) QVERIFY(Windows().polarChart->Label(j)->isVisible());
    QCOMPARE(Windows().polarChart->Label(4)->x(), 482);
  }

  // The rows sit on both sides of the font limits: a diameter of 350 still has 9 points and 349
  // has 8, 250 still has 8 and 249 has 7. The smaller canvas side decides, so the limit is tried
  // once by width and once by height.
  void fontSizesByDiameter_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("points");
    QTest::newRow("D 500") << 588 << 607 << 9;
    QTest::newRow("D 350") << 350 + 88 << 500 + 107 << 9;
    QTest::newRow("D 349") << 349 + 88 << 500 + 107 << 8;
    QTest::newRow("D 250") << 500 + 88 << 250 + 107 << 8;
    QTest::newRow("D 249") << 500 + 88 << 249 + 107 << 7;
    QTest::newRow("288 x 607") << 288 << 607 << 7;
  }
  void fontSizesByDiameter() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, points);
    ResizeOuter(W, H);
    QCOMPARE(Windows().polarChart->canvas->size(), QSize(W - 88, H - 107));
    for (int n = 1; n <= 16; ++n) {
      QCOMPARE(Windows().polarChart->Label(n)->font().pointSize(), points);
      QVERIFY(Windows().polarChart->Label(n)->font().bold());
      QCOMPARE(Windows().polarChart->Label(n)->font().family(), QStringLiteral("Liberation Sans"));
    }
    const int D = std::min(W - 88, H - 107);
    QCOMPARE(Windows().polarChart->Label(9)->pos(),
             QPoint(int(0.94L * D + 30), int(0.224L * D + 30)));
    // The chart keeps to the top-left square; the rest is background.
    const QImage& img = Windows().polarChart->canvas->Image();
    // Two points three pixels from the centre, one below and one to the right, must look alike.
    // They would not if the circle were centred in the whole canvas rather than in its top-left
    // square.
    QCOMPARE(img.pixelColor(D / 2, D / 2 + 3), img.pixelColor(D / 2 + 3, D / 2));
    // Only a canvas taller than its circle has a row D + 2 to look at, as 350 x 500 does; the wide
    // rows skip this.
    if (H - 107 > D + 2)
      QCOMPARE(img.pixelColor(D / 2, D + 2),
               Windows().polarChart->palette().color(QPalette::Window));
  }

  void radiusCaptions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("decibel");
    QTest::addColumn<double>("fmin");
    QTest::addColumn<QStringList>("captions");
    for (const QLocale& l : {CommaLocale(), PointLocale()}) {
      const QString name = l.decimalPoint();
      QTest::addRow("dB -50 %s", qPrintable(name))
          << l << true << -50.0 << QStringList{"-40", "-30", "-20", "-10"};
      QTest::addRow("dB -3.5 %s", qPrintable(name))
          << l << true << -3.5 << QStringList{"-2.8", "-2.1", "-1.4", "-0.7"};
      QTest::addRow("absolute %s", qPrintable(name))
          << l << false << -50.0 << QStringList{"0.2", "0.4", "0.6", "0.8"};
    }
  }
  void radiusCaptions() {
    QFETCH(QLocale, locale);
    QFETCH(bool, decibel);
    QFETCH(double, fmin);
    QFETCH(QStringList, captions);
    // The windows are built anew under the row's locale, so the step and the visibility that
    // init() gave are set again.
    windows.Remake(locale);
    SetStep(platform::FloatText(1));
    Windows().polarChart->show();
    ResizeOuter(588, 607);
    Windows().polarChart->DrawPolarFrame(true, decibel ? TScale::Decibel : TScale::Absolute, fmin);
    // Label j stands at j fifths of the radius. With a floor of -50 dB the first reads -50 * 4 / 5
    // = -40, with -3.5 it reads -2.8, and on the absolute scale it reads 0.2.
    for (int j = 1; j <= 4; ++j)
      QCOMPARE(Windows().polarChart->Label(j)->text(), Sep(captions[j - 1]));
    // A resize keeps the captions of the last run.
    Windows().settings->absoluteButton->setChecked(decibel);
    // On the dB rows the settings now ask for the absolute scale, so captions worked out afresh
    // from them would turn from -40 into 0.2.
    ResizeOuter(500, 520);
    for (int j = 1; j <= 4; ++j)
      QCOMPARE(Windows().polarChart->Label(j)->text(), Sep(captions[j - 1]));
    QVERIFY(windows.fake->messages.isEmpty());
  }

  void gridOffHidesRadiusLabels() {
    Windows().settings->gridBox->setChecked(false);
    // The check box takes effect when the frame is next drawn. The size also has to differ from
    // the present one, as Qt sends no resize event otherwise; hence 600 here and 607 below.
    ResizeOuter(580, 600);
    for (int j = 1; j <= 4; ++j) QVERIFY(!Windows().polarChart->Label(j)->isVisible());
    QCOMPARE(CountColour(Windows().polarChart->canvas->Image(), Gray,
                         Windows().polarChart->canvas->rect()),
             0);
    Windows().settings->gridBox->setChecked(true);
    ResizeOuter(580, 607);
    for (int j = 1; j <= 4; ++j) QVERIFY(Windows().polarChart->Label(j)->isVisible());
    QVERIFY(CountColour(Windows().polarChart->canvas->Image(), Gray,
                        Windows().polarChart->canvas->rect()) > 0);
  }

  // After a run every sample lies on a trace pixel, 0 dB (or 1) at 0° on top of the circle,
  // and nothing of the trace lies outside the circle.
  void traceOfARun_data() { AddScaleRows(); }
  void traceOfARun() {
    QFETCH(bool, decibel);
    const TScale scale = decibel ? TScale::Decibel : TScale::Absolute;
    ResizeOuter(588, 607);
    const DefaultRun run(1);
    RunPolar(run, scale, -50);
    const QImage& img = Windows().polarChart->canvas->Image();
    const long double R = 250;
    run.ForEach([&](std::int64_t, long double theta) {
      const long double t = model::PolarEvaluationRadians(theta);
      const long double v = run.Value(model::PatternFactorAtRadians(run.params, t), scale, -50);
      const model::TPixel p = model::PolarPointRadians(R, t, charts::PolarRadius(v, scale, -50, R));
      QCOMPARE(img.pixelColor(p.x, p.y), Red);
    });
    QVERIFY(CountColour(img, Red, QRect(245, 0, 10, 4)) > 0);
    // Distances are taken from pixel centres, hence the half. The limit of 251 leaves one pixel
    // beyond the radius of 250 for rounding.
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        if (img.pixelColor(x, y) == Red)
          QVERIFY2(std::hypot(x + 0.5 - 250, y + 0.5 - 250) <= 251,
                   qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
  }

  void redrawFromLists() {
    ResizeOuter(588, 607);
    const DefaultRun run(1);
    RunPolar(run, TScale::Decibel, -50);
    // A deep copy, because the resizes below draw over the canvas.
    const QImage before = Windows().polarChart->canvas->Image().copy(0, 0, 500, 500);
    run.List(TScale::Decibel, -50);
    // Going one pixel down and back gives a real resize to the first size, so both pictures can be
    // compared pixel by pixel.
    ResizeOuter(587, 607);
    ResizeOuter(588, 607);
    const QImage after = Windows().polarChart->canvas->Image().copy(0, 0, 500, 500);
    // The listed values draw the run's picture again, give or take the odd pixel at 0°.
    int differ = 0;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        if ((before.pixelColor(x, y) == Red) != (after.pixelColor(x, y) == Red)) ++differ;
    QVERIFY2(differ <= 6, qPrintable(QString::number(differ)));

    // k changed from 1 to 10 without a run: only -180° … -144° are drawn, low on the left.
    SetStep(platform::FloatText(10));
    // The lists still hold 1° samples, but a 10° step reads only 360 / 10 + 1 = 37 of them. The
    // diameter is now 492 and the centre 246, so nothing red may lie from column 247 rightwards or
    // in the rows down to 246.
    ResizeOuter(580, 607);
    const QImage& img = Windows().polarChart->canvas->Image();
    QVERIFY(CountColour(img, Red, QRect(0, 0, 250, 492)) > 0);
    QCOMPARE(CountColour(img, Red, QRect(247, 0, 300, 492)), 0);
    QCOMPARE(CountColour(img, Red, QRect(0, 0, 492, 247)), 0);

    // Without redrawing on resize only the frame remains.
    Windows().settings->redrawOnResizeBox->setChecked(false);
    ResizeOuter(588, 607);
    QCOMPARE(CountColour(Windows().polarChart->canvas->Image(), Red, QRect(0, 0, 500, 500)), 0);
  }

  // The redraw skips work for samples that stay on their pixel; it must draw exactly what a
  // segment per sample draws, also for values the scale reflects through the centre.
  void redrawMatchesSampleBySample_data() {
    QTest::addColumn<bool>("listedDecibel");
    QTest::addColumn<bool>("drawnDecibel");
    QTest::newRow("dB") << true << true;
    QTest::newRow("absolute") << false << false;
    QTest::newRow("dB drawn as absolute") << true << false;
  }
  // Builds the expected trace on a second canvas from the same lists and compares the red pixels
  // both ways, so a missing pixel fails as well as an extra one. Grid and outline are left out of
  // the comparison.
  void redrawMatchesSampleBySample() {
    QFETCH(bool, listedDecibel);
    QFETCH(bool, drawnDecibel);
    const DefaultRun run(0.01L);
    run.List(listedDecibel ? TScale::Decibel : TScale::Absolute, -50);
    SetStep(platform::FloatText(0.01L));
    // The lists go down to -50 dB while the floor is now -40, so the dB row also covers samples
    // under the floor.
    Windows().settings->floorEdit->setText(QStringLiteral("-40"));
    (drawnDecibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
        ->setChecked(true);
    ResizeOuter(540, 560);
    const int D = std::min(540 - 88, 560 - 107);
    const long double R = D / 2.0L;
    const TScale scale = drawnDecibel ? TScale::Decibel : TScale::Absolute;

    platform::Canvas reference(Windows().polarChart->canvas->size());
    reference.SetPenColour(Red);
    const platform::MemoList* angles = Windows().chartValues->angleList;
    const platform::MemoList* values = Windows().chartValues->valueList;
    reference.MoveTo(int(R), int(R + charts::PolarRadius(*values->Number(0), scale, -40, R)));
    for (std::int64_t i = 0; i < angles->LineCount(); ++i) {
      const model::TPixel p = model::PolarPoint(
          R, *angles->Number(i), charts::PolarRadius(*values->Number(i), scale, -40, R));
      // A sample on the pen's own pixel adds nothing to the picture and is passed over.
      if (QPoint(p.x, p.y) != reference.PenPos()) reference.LineTo(p.x, p.y);
    }
    const QImage& img = Windows().polarChart->canvas->Image();
    int red = 0;
    for (int y = 0; y < Windows().polarChart->canvas->height(); ++y)
      for (int x = 0; x < Windows().polarChart->canvas->width(); ++x) {
        const bool want = reference.Pixel(x, y) == Red;
        red += want;
        QVERIFY2((img.pixelColor(x, y) == Red) == want,
                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
    // Two pictures without any trace would also match, so some red is required.
    QVERIFY(red > 100);
  }

  void redrawBeforeAnyRunDrawsTheFrameOnly() {
    ResizeOuter(500, 520);
    QCOMPARE(CountColour(Windows().polarChart->canvas->Image(), Red,
                         Windows().polarChart->canvas->rect()),
             0);
    QVERIFY(CountColour(Windows().polarChart->canvas->Image(), Gray,
                        Windows().polarChart->canvas->rect()) > 0);
    QVERIFY(windows.fake->messages.isEmpty());
  }

  // The floor is checked before the frame is drawn and the step after it, which is why the last
  // column differs between the two pairs of rows. The value -3 is itself outside the allowed
  // range.
  void redrawMessages_data() {
    QTest::addColumn<QString>("fmin");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("frameDrawn");
    const int info = int(RecordedMessage::Kind::Information);
    const int warn = int(RecordedMessage::Kind::Warning);
    QTest::newRow("Fmin two minus signs")
        << "--5"
        << "1"
        << "V políčku: \"Mimimálna hodnota F(theta)\" sa nachádza neplatný znak. F(theta) "
           "zmeníte v nastaveniach."
        << info << false;
    QTest::newRow("Fmin -3")
        << "-3"
        << "1"
        << "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
           "F(theta) zmeníte v nastaveniach."
        << warn << false;
    QTest::newRow("k letters") << "-50"
                               << "1a"
                               << "V políčku: \"Najmenší krok uhla\" sa nachádza neplatný znak."
                               << info << true;
    QTest::newRow("k 37") << "-50"
                          << "37"
                          << "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 "
                             "a mešie ako 37."
                          << warn << true;
  }
  void redrawMessages() {
    QFETCH(QString, fmin);
    QFETCH(QString, k);
    QFETCH(QString, message);
    QFETCH(int, kind);
    QFETCH(bool, frameDrawn);
    ResizeOuter(588, 607);
    DefaultRun(1).List(TScale::Decibel, -50);
    // Draws a good trace at 492 x 493 first, so that a refused floor has an old picture to leave
    // standing.
    ResizeOuter(580, 600);
    QVERIFY(CountColour(Windows().polarChart->canvas->Image(), Red,
                        Windows().polarChart->canvas->rect()) > 0);
    Windows().settings->floorEdit->setText(fmin);
    SetStep(k);
    ResizeOuter(500, 520);
    QCOMPARE(windows.fake->messages.size(), 1);
    QCOMPARE(windows.fake->messages[0].text, message);
    QCOMPARE(int(windows.fake->messages[0].kind), kind);
    // A bad floor leaves even the image's size; a bad step leaves the frame without trace.
    QCOMPARE(Windows().polarChart->canvas->size(), frameDrawn ? QSize(412, 413) : QSize(492, 493));
    // With D = 412 the label goes to 417; left where it was, with D = 492, it stays at 492.
    QCOMPARE(Windows().polarChart->Label(9)->x(), int(0.94L * (frameDrawn ? 412 : 492) + 30));
    QCOMPARE(CountColour(Windows().polarChart->canvas->Image(), Red,
                         Windows().polarChart->canvas->rect()) > 0,
             !frameDrawn);
  }

  // A run keeps the circle it began with: the new canvas is 312 x 313 with its centre at 156, yet
  // the samples must still be placed around 250. Since part of that circle lies off the image, the
  // pen's position is checked rather than pixels.
  void resizeDuringARunGoesOnAtTheRunsSize() {
    ResizeOuter(588, 607);
    const DefaultRun run(1);
    Windows().polarChart->DrawPolarFrame(true, TScale::Decibel, -50);
    Windows().polarChart->BeginTrace(-50, TScale::Decibel, -50);
    ResizeOuter(400, 420);  // the lists are empty: frame only
    run.ForEach([&](std::int64_t, long double theta) {
      const model::TDirection d = model::Direction(model::PolarEvaluationRadians(theta));
      const long double v =
          run.Value(model::PatternFactorAtCos(run.params, d.Cos), TScale::Decibel, -50);
      Windows().polarChart->ExtendTrace({&d, 1}, {&v, 1}, TScale::Decibel, -50);
    });
    // The main lobe lies at the top of the run's circle of radius 250, outside the new image.
    const QPoint end = Windows().polarChart->canvas->PenPos();
    // The last sample, 180°, lies straight below the centre, so x stays at 250 and y is 250 plus a
    // radius of 0 to 250.
    QVERIFY2(std::abs(end.x() - 250) <= 1 && end.y() >= 249 && end.y() <= 500,
             qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
  }

  void transparentChartCutsOutTheDisc() {
    Windows().settings->transparentBox->setChecked(true);
    ResizeOuter(580, 600);  // D = 492
    Windows().polarChart->UpdateColourKey();
    const QRegion mask = platform::ColourKeyMask(Windows().polarChart);
    // The mask is in window coordinates, so canvas points are shifted by the canvas position. With
    // a radius of 246 the circle passes through row 0 at column 240.
    const QPoint o = Windows().polarChart->canvas->pos();
    QVERIFY(!mask.contains(o + QPoint(200, 150)));  // inside the disc, off the grid
    QVERIFY(mask.contains(o + QPoint(240, 0)));     // the outline
    QVERIFY(mask.contains(o + QPoint(2, 2)));       // the corner outside the circle
  }

  void printsOnePage() {
    ResizeOuter(588, 607);
    RunPolar(DefaultRun(2), TScale::Decibel, -50);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("polar.pdf")));
    QVERIFY(Windows().polarChart->PrintWindow(printer));
    QFile pdf(dir.filePath(QStringLiteral("polar.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The last part of the pattern keeps the /Pages node of the page tree from being counted as a
    // page. Latin-1 turns each byte into one character, so binary data in the file does no harm.
    QCOMPARE(QString::fromLatin1(pdf.readAll())
                 .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
             1);
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(dir.filePath(QStringLiteral("missing/polar.pdf")));
    // Qt says that the painter could not begin on a printer without its file.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    // The folder does not exist, so painting cannot begin and the failure must come back as false.
    // The expected warning has to be announced before this call.
    QVERIFY(!Windows().polarChart->PrintWindow(broken));
  }

 private:
  // One test object serves all the tests, so this is refilled by init() and emptied by cleanup()
  // around each test and each data row.
  PerTestWindows windows;
};

QTEST_MAIN(PolarChart)
#include "test_polar_chart.moc"

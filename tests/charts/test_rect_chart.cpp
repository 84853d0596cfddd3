// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangular chart: grid, labels and captions by window size and scale, the trace of a
// run, the redraw from the lists with its messages, transparency and printing.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ChartTestUtil.h"
#include "app/Startup.h"
#include "charts/ChartGeometry.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/ListedSamples.h"
#include "charts/RectChartWindow.h"
#include "platform/desktop/WindowPrint.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ColourKey.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/PerTestWindows.h"

using namespace charttest;
using model::TScale;

namespace {

// Checks the rectangular chart by resizing its window and reading back grid lines, label places,
// captions, trace pixels and messages, and checks the listing, printing and shrinking helpers on
// their own. This table gives the label numbers of the value axis from the top, j = 0, to the
// bottom, j = 20, and the tests go through the axis by j. A resize is what makes the chart read
// the settings and the lists again, so the tests change those first and the size afterwards. A
// run's trace is also drawn directly, with DrawRectFrame(), BeginTrace() and ExtendTrace() in that
// order.
const int ValueLabels[21] = {7,  39, 26, 38, 25, 37, 24, 36, 23, 35, 8,
                             34, 19, 33, 20, 32, 21, 30, 22, 31, 6};

// Sizes are the outer ones the chart's arithmetic uses; the client area is 16 × 38 smaller.
void ResizeOuter(int W, int H) {
  // The canvas is 70 narrower and 102 lower than the outer size, so 670 x 502 gives a plot of 600
  // x 400.
  Windows().rectChart->resize(W - 16, H - 38);
  QCOMPARE(Windows().rectChart->OuterWidth(), W);
  QCOMPARE(Windows().rectChart->OuterHeight(), H);
}

// The tables write captions with a point; this puts in the separator that the program's number
// formatting uses at the time of the call.
QString Sep(const QString& s) {
  QString out = s;
  return out.replace(QLatin1Char('.'), platform::FloatText(0.5L).mid(1, 1));
}

// The parentheses of this call keep a braced list together as one argument of QCOMPARE. Bare
// braces would be split at their commas by the preprocessor.
QList<int> Expected(std::initializer_list<int> values) { return QList<int>(values); }

}  // namespace

class RectChart : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    windows.Make();
    SetStep(platform::FloatText(1));
    // A hidden widget gets its resize event only when it is shown, and these tests need the redraw
    // at once.
    Windows().rectChart->show();
  }
  void cleanup() { windows.Drop(); }

  // The two directions change between coarse and fine grid separately: more than 670 in width
  // gives 35 vertical lines instead of 17, and 351 or more in height gives 19 horizontal lines
  // instead of 9. The rows stand on both sides of each limit.
  void gridLinesByWindowSize_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");
    QTest::newRow("670 x 502") << 670 << 502 << 17 << 19;
    QTest::newRow("671 x 502") << 671 << 502 << 35 << 19;
    QTest::newRow("670 x 350") << 670 << 350 << 17 << 9;
    QTest::newRow("670 x 351") << 670 << 351 << 17 << 19;
    QTest::newRow("450 x 307") << 450 << 307 << 17 << 9;
    QTest::newRow("1000 x 700") << 1000 << 700 << 35 << 19;
  }
  void gridLinesByWindowSize() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    ResizeOuter(W, H);
    const QImage& img = Windows().rectChart->canvas->Image();
    QCOMPARE(Windows().rectChart->canvas->size(), QSize(W - 70, H - 102));
    // Bands that lie between the first grid lines and off the frame.
    const QList<int> columns = ColumnsWith(img, Gray, QRect(1, 1, W - 72, 10));
    // The band is narrow enough to miss the vertical lines: even on the fine grid at width 671 the
    // first of them lies near column 601 / 36 = 16.
    const QList<int> rows = RowsWith(img, Gray, QRect(1, 1, 10, H - 104));
    QCOMPARE(columns.size(), vertical);
    QCOMPARE(rows.size(), horizontal);
    // The hidden value labels are those of odd j on the coarse grid.
    for (int j = 0; j <= 20; ++j)
      QCOMPARE(Windows().rectChart->Label(ValueLabels[j])->isVisible(), H >= 351 || j % 2 == 0);
  }

  // The coarse grid divides 600 pixels into 18 steps of 33.33. The sixth line is expected at 199,
  // not 200, because the steps are added one after another and the sum is cut to a whole pixel;
  // multiplying the step instead could move such lines.
  void gridPositionsAccumulate() {
    ResizeOuter(670, 502);
    const QImage& img = Windows().rectChart->canvas->Image();
    QCOMPARE(ColumnsWith(img, Gray, QRect(1, 1, 598, 12)),
             Expected({33, 66, 100, 133, 166, 199, 233, 266, 300, 333, 366, 400, 433, 466, 500, 533,
                       566}));
    // A height of 400 in 20 steps gives lines at 20, 40 and so on to 380, without any rounding.
    QList<int> rows;
    for (int y = 20; y <= 380; y += 20) rows.append(y);
    QCOMPARE(RowsWith(img, Gray, QRect(1, 1, 12, 398)), rows);

    ResizeOuter(450, 307);
    QCOMPARE(ColumnsWith(Windows().rectChart->canvas->Image(), Gray, QRect(1, 1, 378, 12)),
             Expected({21, 42, 63, 84, 105, 126, 147, 168, 190, 211, 232, 253, 274, 295, 316, 337,
                       358}));
  }

  void labelPlaces() {
    ResizeOuter(670, 502);
    const int top = 502 - 68;
    // The inner places scale with the plot width of 600 in whole numbers, multiplying before
    // dividing: 600 * 37 / 930 is 23, so label 13 belongs at 61. Dividing first would give 0. The
    // last label hangs on the window's right edge instead.
    const QList<QPair<int, int>> angleLefts = {{5, 28},
                                               {13, 38 + 600 * 37 / 930},
                                               {12, 38 + 600 * 89 / 930},
                                               {16, 38 + 462 * 600 / 930},
                                               {4, 38 + 614 * 600 / 930},
                                               {43, 38 + 868 * 600 / 930},
                                               {45, 670 - 38}};
    for (const auto& [number, left] : angleLefts)
      QCOMPARE(Windows().rectChart->Label(number)->pos(), QPoint(left, top));
    QCOMPARE(Windows().rectChart->Label(2)->pos(), QPoint(670 - 64, 502 - 55));
    QCOMPARE(Windows().rectChart->Label(2)->text(), QStringLiteral("Uhol [°]"));
    QCOMPARE(Windows().rectChart->Label(1)->pos(), QPoint(24, 5));
    QCOMPARE(Windows().rectChart->Label(1)->text(), QStringLiteral("F(Theta) [dB]"));
    QCOMPARE(Windows().rectChart->Label(7)->pos(), QPoint(7, 20));
    // Whole-number division again: j = 1 gives 400 * 22 / 598 + 28 = 42 and j = 20 gives 395 + 28
    // = 423. The top label is checked apart because it does not follow this formula.
    for (int j = 1; j <= 20; ++j)
      QCOMPARE(Windows().rectChart->Label(ValueLabels[j])->pos(),
               QPoint(5, 400 * (30 * j - 8) / 598 + 28));
    for (int n : {1, 2, 5, 45, 7, 6})
      QCOMPARE(Windows().rectChart->Label(n)->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Windows().rectChart->Label(1)->font().pixelSize(), 12);
    QCOMPARE(Windows().rectChart->Label(45)->font().pixelSize(), 11);
    QVERIFY(Windows().rectChart->Label(45)->font().bold());
  }

  // At a height of 307 the labels of odd j are hidden and not moved. Label 39 is j = 1 and keeps
  // its old y, while label 26 is j = 2 and moves to 17 + 28 = 45.
  void coarseGridKeepsHiddenLabelsWhereTheyWere() {
    ResizeOuter(670, 502);
    const QPoint before = Windows().rectChart->Label(39)->pos();
    ResizeOuter(450, 307);
    QVERIFY(!Windows().rectChart->Label(39)->isVisible());
    QCOMPARE(Windows().rectChart->Label(39)->y(), before.y());
    QCOMPARE(Windows().rectChart->Label(26)->y(), 205 * 52 / 598 + 28);
  }

  void valueCaptions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("decibel");
    QTest::addColumn<QString>("fmin");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("lefts");
    QStringList db50{"0"};
    // A floor of -50 makes steps of 2.5. For odd j the whole-number division drops the half and
    // the text adds it back: j = 3 gives 7 and so -7.5. For even j the division is exact.
    for (int j = 1; j <= 20; ++j)
      db50 << (j % 2 ? QStringLiteral("-%1.5").arg(j * 5 / 2) : QString::number(-j * 5 / 2));
    const QStringList db35{"0",      "-0.175", "-0.35",  "-0.525", "-0.7",   "-0.875", "-1.05",
                           "-1.225", "-1.4",   "-1.575", "-1.75",  "-1.925", "-2.1",   "-2.275",
                           "-2.45",  "-2.625", "-2.8",   "-2.975", "-3.15",  "-3.325", "-3.5"};
    const QStringList abs{"1",    "0.95", "0.9",  "0.85", "0.8",  "0.75", "0.7",
                          "0.65", "0.6",  "0.55", "0.5",  "0.45", "0.4",  "0.35",
                          "0.3",  "0.25", "0.2",  "0.15", "0.1",  "0.05", "0"};
    QList<int> dbLefts{7}, absLefts{28};
    for (int j = 1; j <= 20; ++j) {
      dbLefts << 5;
      // Shorter captions start further right: the single digit at 28, one decimal such as 0.9 at
      // 20, two decimals such as 0.95 at 14.
      absLefts << (j == 20 ? 28 : (j % 2 ? 14 : 20));
    }
    for (const QLocale& l : {CommaLocale(), PointLocale()}) {
      const QString name = l.decimalPoint();
      QTest::addRow("dB -50 %s", qPrintable(name)) << l << true << "-50" << db50 << dbLefts;
      QTest::addRow("dB -3.5 %s", qPrintable(name)) << l << true << "-3.5" << db35 << dbLefts;
      QTest::addRow("absolute %s", qPrintable(name)) << l << false << "-50" << abs << absLefts;
    }
  }
  void valueCaptions() {
    QFETCH(QLocale, locale);
    QFETCH(bool, decibel);
    QFETCH(QString, fmin);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, lefts);
    // The new windows start without the step and visibility given in init(), so both are set again
    // before the resize.
    windows.Remake(locale);
    SetStep(platform::FloatText(1));
    Windows().rectChart->show();
    // The floor is typed with the locale's own separator, as -3,5 where that is a comma.
    Windows().settings->floorEdit->setText(Sep(fmin));
    (decibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
        ->setChecked(true);
    ResizeOuter(700, 520);
    // Looked at before the captions: a refused floor would leave the old ones in place, and the
    // message tells why they differ.
    QVERIFY2(windows.fake->messages.isEmpty(), qPrintable(windows.fake->messages.value(0).text));
    for (int j = 0; j <= 20; ++j) {
      QCOMPARE(Windows().rectChart->Label(ValueLabels[j])->text(), Sep(captions[j]));
      QCOMPARE(Windows().rectChart->Label(ValueLabels[j])->x(), lefts[j]);
    }
    QCOMPARE(Windows().rectChart->Label(1)->text(),
             decibel ? QStringLiteral("F(Theta) [dB]") : QStringLiteral("F(Theta)"));
  }

  // Every sample of a run lands on a pixel of the trace colour, whichever the scale.
  void traceDuringRun_data() { AddScaleRows(); }
  // Draws a run sample by sample without touching the lists, then asks RectPoint() where each
  // sample should lie on the 600 x 400 canvas.
  void traceDuringRun() {
    QFETCH(bool, decibel);
    const TScale scale = decibel ? TScale::Decibel : TScale::Absolute;
    ResizeOuter(670, 502);
    const DefaultRun run(1);
    Windows().rectChart->DrawRectFrame(scale, -50);
    // The pattern depends on the cosine of the angle, so the value at 180° also serves as the
    // start at -180°.
    const long double Fstart = model::PatternFactor(run.params, 180);
    Windows().rectChart->BeginTrace(
        decibel ? 20 * std::log10(Fstart / run.maximum) : Fstart / run.maximum, scale, -50);
    run.ForEach([&](std::int64_t, long double theta) {
      const long double v = run.Value(model::PatternFactor(run.params, theta), scale, -50);
      Windows().rectChart->ExtendTrace({&theta, 1}, {&v, 1}, scale, -50);
    });
    const QImage& img = Windows().rectChart->canvas->Image();
    int inside = 0;
    run.ForEach([&](std::int64_t, long double theta) {
      const long double v = run.Value(model::PatternFactor(run.params, theta), scale, -50);
      const model::TPixel p = charts::RectPoint(theta, v, scale, -50, 600, 400);
      // This leaves only the lambda, so the sample is passed over and the walk goes on. The count
      // afterwards makes sure that more than 300 of the 361 samples were really compared.
      if (p.x < 0 || p.y < 0 || p.x >= 600 || p.y >= 400) return;
      ++inside;
      QCOMPARE(img.pixelColor(p.x, p.y), Red);
    });
    QVERIFY(inside > 300);
    // The main lobe: 0 dB or 1 at 0° on the top edge.
    QCOMPARE(img.pixelColor(300, 0), Red);
  }

  void redrawFromLists() {
    ResizeOuter(670, 502);
    const DefaultRun run(1);
    run.List(TScale::Decibel, -50);
    // Only this resize draws the trace: the lists were filled after the first one. The plot is now
    // 700 - 70 = 630 by 520 - 102 = 418.
    ResizeOuter(700, 520);
    const QImage& img = Windows().rectChart->canvas->Image();
    int drawn = 0;
    run.ForEach([&](std::int64_t, long double theta) {
      const long double v =
          run.Value(model::PatternFactor(run.params, theta), TScale::Decibel, -50);
      const model::TPixel p = charts::RectPoint(theta, v, TScale::Decibel, -50, 630, 418);
      // Samples under the floor come out below the image and have no pixel to compare.
      if (p.y >= 418) return;
      QCOMPARE(img.pixelColor(p.x, p.y), Red);
      ++drawn;
    });
    QVERIFY(drawn > 100);
    QVERIFY(windows.fake->messages.isEmpty());

    // A larger step reads fewer lines: with k = 10 only -180° … -144° come back.
    SetStep(platform::FloatText(10));
    ResizeOuter(720, 520);
    // With k = 10 the redraw reads 37 of the 1° lines. They end at 36 / 360 of the width, column
    // 65 of 650, and the limit of 66 + 2 = 68 leaves a little room for rounding.
    const int W = 650;
    QVERIFY(CountColour(Windows().rectChart->canvas->Image(), Red,
                        QRect(0, 0, W * 37 / 360 + 2, 418)) > 0);
    QCOMPARE(
        CountColour(Windows().rectChart->canvas->Image(), Red, QRect(W * 37 / 360 + 2, 0, W, 418)),
        0);

    // Without redrawing on resize the trace is gone.
    Windows().settings->redrawOnResizeBox->setChecked(false);
    ResizeOuter(700, 520);
    QCOMPARE(
        CountColour(Windows().rectChart->canvas->Image(), Red, Windows().rectChart->canvas->rect()),
        0);
  }

  // The redraw skips work for samples that stay on their pixel; it must draw exactly what a
  // segment per sample draws, on either scale and with values the scale puts off the chart.
  void redrawMatchesSampleBySample_data() {
    QTest::addColumn<bool>("listedDecibel");
    QTest::addColumn<bool>("drawnDecibel");
    QTest::newRow("dB") << true << true;
    QTest::newRow("absolute") << false << false;
    // Absolute values lie between 0 and 1, so taken as dB they are at or above the top of the
    // scale.
    QTest::newRow("absolute drawn as dB") << false << true;
  }
  // Draws the same lists onto a canvas of the plot's size, one segment for each change of pixel,
  // and demands the same red pixels from the chart. With k = 0.01 there are 36001 samples on 731
  // columns, so many neighbours share a pixel.
  void redrawMatchesSampleBySample() {
    QFETCH(bool, listedDecibel);
    QFETCH(bool, drawnDecibel);
    const DefaultRun run(0.01L);
    run.List(listedDecibel ? TScale::Decibel : TScale::Absolute, -50);
    SetStep(platform::FloatText(0.01L));
    // The dB lists reach down to -50, so a floor of -30 puts some of their samples below the plot.
    Windows().settings->floorEdit->setText(QStringLiteral("-30"));
    (drawnDecibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
        ->setChecked(true);
    ResizeOuter(801, 601);
    const int Wp = 801 - 70, Hp = 601 - 102;
    const TScale scale = drawnDecibel ? TScale::Decibel : TScale::Absolute;

    platform::Canvas reference(QSize(Wp, Hp));
    reference.SetPenColour(Red);
    const platform::MemoList* angles = Windows().chartValues->angleList;
    const platform::MemoList* values = Windows().chartValues->valueList;
    // The trace starts at the left edge, at the height of the first listed value. The lists must
    // not be empty here.
    reference.MoveTo(0, charts::RectPoint(-180, *values->Number(0), scale, -30, Wp, Hp).y);
    for (std::int64_t i = 0; i < angles->LineCount(); ++i) {
      const model::TPixel p =
          charts::RectPoint(*angles->Number(i), *values->Number(i), scale, -30, Wp, Hp);
      if (QPoint(p.x, p.y) != reference.PenPos()) reference.LineTo(p.x, p.y);
    }
    const QImage& img = Windows().rectChart->canvas->Image();
    int red = 0;
    for (int y = 0; y < Hp; ++y)
      for (int x = 0; x < Wp; ++x) {
        const bool want = reference.Pixel(x, y) == Red;
        red += want;
        QVERIFY2((img.pixelColor(x, y) == Red) == want,
                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
    // Keeps the test from passing on two charts that both lack a trace.
    QVERIFY(red > 100);
  }

  // The listed samples are read in order from the store, a batch at a time; a count past the
  // end reads what there is.
  void listedSamplesPairLines() {
    platform::SampleStore store;
    store.Clear(",");
    // The value is twice the angle, so a pair put together from two different lines would show.
    for (int i = 0; i < 5000; ++i) store.Append(i, 2 * i);
    QList<QPair<double, double>> read;
    auto collect = [&](long double a, long double v) { read.append({double(a), double(v)}); };
    charts::ForEachListed(store, 4100, collect);  // across one batch's end
    QCOMPARE(read.size(), 4100);
    for (int i = 0; i < 4100; ++i) QCOMPARE(read[i], qMakePair(double(i), double(2 * i)));

    read.clear();
    charts::ForEachListed(store, 6000, collect);  // past the end: nothing more
    QCOMPARE(read.size(), 5000);
    read.clear();
    // A count of zero must not call the function at all.
    charts::ForEachListed(store, 0, collect);
    QVERIFY(read.isEmpty());
  }

  // On the dB scale a refused floor stops the redraw before the frame, so the old trace stays. A
  // refused step comes after the frame, which is then left without a trace.
  void redrawMessages_data() {
    QTest::addColumn<bool>("decibel");
    QTest::addColumn<QString>("fmin");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("frameDrawn");
    QTest::addColumn<bool>("traced");
    const QString fminText = QStringLiteral(
        "V políčku: \"Mimimálna hodnota F(theta)\" sa nachádza neplatný znak. F(theta) zmeníte "
        "v nastaveniach.");
    const QString fminRange = QStringLiteral(
        "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
        "F(theta) zmeníte v nastaveniach.");
    const QString kText =
        QStringLiteral("V políčku: \"Najmenší krok uhla\" sa nachádza neplatný znak.");
    const QString kRange = QStringLiteral(
        "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 a mešie ako 37.");
    const int info = int(RecordedMessage::Kind::Information);
    const int warn = int(RecordedMessage::Kind::Warning);
    QTest::newRow("Fmin -2") << true << "-2"
                             << "1" << fminRange << warn << false << true;
    QTest::newRow("Fmin -3") << true << "-3"
                             << "1" << fminRange << warn << false << true;
    QTest::newRow("Fmin -1001") << true << "-1001"
                                << "1" << fminRange << warn << false << true;
    QTest::newRow("Fmin lone minus") << true << "-"
                                     << "1" << fminText << info << false << true;
    QTest::newRow("Fmin empty") << true << ""
                                << "1" << fminText << info << false << true;
    // The absolute scale does not use the floor, so the same -2 that is refused above brings no
    // message here.
    QTest::newRow("Fmin ignored on absolute") << false << "-2"
                                              << "1" << QString() << 0 << true << false;
    QTest::newRow("k empty") << true << "-50"
                             << "" << kText << info << true << false;
    QTest::newRow("k 0") << true << "-50"
                         << "0" << kRange << warn << true << false;
    // Read as 36.5 this is already too large, although the message speaks of 37; the next row
    // shows that 36 is still accepted.
    QTest::newRow("k 36,5") << true << "-50"
                            << "36,5" << kRange << warn << true << false;
    // A step of 36 reads 360 / 36 + 1 = 11 lines, enough for a short trace from -180° to -170°.
    QTest::newRow("k 36") << true << "-50"
                          << "36" << QString() << 0 << true << true;
  }
  void redrawMessages() {
    QFETCH(bool, decibel);
    QFETCH(QString, fmin);
    QFETCH(QString, k);
    QFETCH(QString, message);
    QFETCH(int, kind);
    QFETCH(bool, frameDrawn);
    QFETCH(bool, traced);
    ResizeOuter(670, 502);
    DefaultRun(1).List(TScale::Decibel, -50);
    // Gives the chart a good picture with a trace at 700 x 520, which the rows with a bad floor
    // must keep.
    ResizeOuter(700, 520);
    QVERIFY(windows.fake->messages.isEmpty());
    (decibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
        ->setChecked(true);
    Windows().settings->floorEdit->setText(fmin);
    SetStep(k);
    // The outer width becomes 730, so the event comes and the two possible places of label 45 are
    // apart: 692 if the frame was drawn, 662 if not.
    Windows().rectChart->resize(700 - 16 + 30, 520 - 38);
    if (message.isEmpty()) {
      QVERIFY(windows.fake->messages.isEmpty());
    } else {
      QCOMPARE(windows.fake->messages.size(), 1);
      QCOMPARE(windows.fake->messages[0].text, message);
      QCOMPARE(int(windows.fake->messages[0].kind), kind);
    }
    // The image always takes the new size; the labels move only when the frame is drawn.
    QCOMPARE(Windows().rectChart->canvas->width(), 730 - 70);
    QCOMPARE(Windows().rectChart->Label(45)->x(), frameDrawn ? 730 - 38 : 700 - 38);
    // A bad floor leaves the old picture; dB values on the absolute scale fall below it.
    QCOMPARE(CountColour(Windows().rectChart->canvas->Image(), Red,
                         Windows().rectChart->canvas->rect()) > 0,
             traced);
    // The message comes again at every further resize.
    if (!message.isEmpty()) {
      // Ten pixels more, because a resize to the same size would send no event and so no second
      // message.
      Windows().rectChart->resize(700 - 16 + 40, 520 - 38);
      QCOMPARE(windows.fake->messages.size(), 2);
    }
  }

  void settingsApplyAtTheNextResize() {
    ResizeOuter(670, 502);
    QVERIFY(CountColour(Windows().rectChart->canvas->Image(), Gray,
                        Windows().rectChart->canvas->rect()) > 0);
    Windows().settings->gridBox->setChecked(false);
    Windows().settings->SetFillColour(QColor(0, 0, 255));
    Windows().settings->SetBackgroundColour(QColor(0, 255, 0));
    // Nothing is drawn when the settings change; the three of them are picked up together here.
    ResizeOuter(700, 520);
    QCOMPARE(CountColour(Windows().rectChart->canvas->Image(), Gray,
                         Windows().rectChart->canvas->rect()),
             0);
    // With the grid off and the lists empty, a point inside the frame shows the plain fill colour.
    QCOMPARE(Windows().rectChart->canvas->Pixel(100, 100), QColor(0, 0, 255));
    QCOMPARE(Windows().rectChart->palette().color(QPalette::Window), QColor(0, 255, 0));
  }

  void transparentChartCutsOutTheInterior() {
    Windows().settings->transparentBox->setChecked(true);
    ResizeOuter(670, 502);
    Windows().rectChart->UpdateColourKey();
    const QRegion mask = platform::ColourKeyMask(Windows().rectChart);

    QVERIFY(!mask.isEmpty());
    // The mask counts from the window's corner, so points of the canvas need its position added.
    // What the mask contains stays visible; the rest is cut out.
    const QPoint image = Windows().rectChart->canvas->pos();
    QVERIFY(!mask.contains(image + QPoint(10, 10)));  // inside the frame
    QVERIFY(mask.contains(image + QPoint(0, 10)));    // the frame's outline
    QVERIFY(mask.contains(QPoint(5, 300)));           // the window around the chart
    Windows().settings->transparentBox->setChecked(false);
    // No UpdateColourKey() this time: the redraw itself must take the mask away, and an empty
    // region means that nothing is cut out.
    ResizeOuter(700, 520);
    QVERIFY(platform::ColourKeyMask(Windows().rectChart).isEmpty());
  }

  void printScaleKeepsTheSizeUnlessThePageIsSmaller_data() {
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    // 1200 dots against 96 per inch ask for a factor of 12.5, and 654 * 12.5 = 8175 still fits a
    // page width of 9000.
    QTest::newRow("fits") << QSizeF(9000, 12000) << QSize(654, 464) << 12.5;
    // 984 * 12.5 = 12300 is wider than the page, so the width sets the factor, about 9.15.
    QTest::newRow("too wide") << QSizeF(9000, 12000) << QSize(984, 662) << 9000.0 / 984;
    // 500 * 12.5 = 6250 fits across but not down, so the height sets it: 5000 / 500 = 10.
    QTest::newRow("too tall") << QSizeF(9000, 5000) << QSize(500, 500) << 10.0;
  }
  void printScaleKeepsTheSizeUnlessThePageIsSmaller() {
    QFETCH(QSizeF, page);
    QFETCH(QSize, window);
    QFETCH(double, scale);
    QCOMPARE(platform::PrintScale(1200, 96, page, window), scale);
  }

  // A chart larger than the page is drawn onto it as vectors with its labels as text: no
  // picture, nothing lossy.
  void largeChartPrintsAsVectors() {
    ResizeOuter(1000, 700);
    Windows().main->computeButton->click();  // a trace on the grid
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Makes sure that this chart really is larger than the page. Otherwise the test would pass
    // without having tried the shrunk case.
    QVERIFY(platform::PrintScale(printer.resolution(), Windows().rectChart->logicalDpiX(),
                                 printer.pageRect(QPrinter::DevicePixel).size(),
                                 Windows().rectChart->size()) <
            qreal(printer.resolution()) / Windows().rectChart->logicalDpiX());  // it is shrunk
    QVERIFY(Windows().rectChart->PrintWindow(printer));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(!bytes.contains("/Subtype /Image"));
    // DCTDecode is the PDF filter for JPEG data, the lossy form that a picture could take.
    QVERIFY(!bytes.contains("/DCTDecode"));
  }

  // Shrinking keeps every one-pixel line of a grid, lighter, at any factor a page asks for.
  void shrinkingKeepsThinLines() {
    // Black lines one pixel wide at 5, 15 and so on to 395, which gives 40 lines to find again.
    QImage grid(400, 50, QImage::Format_RGB32);
    grid.fill(Qt::white);
    for (int x = 5; x < 400; x += 10)
      for (int y = 0; y < 50; ++y) grid.setPixelColor(x, y, Qt::black);
    // At 0.5 a line must darken some pixel by at least 255 * 0.5 / 2 - 4, about 60 grey levels; at
    // 0.31 about 35 are enough. The 4 allows for rounding.
    for (const qreal factor : {0.9, 0.73, 0.5, 0.31}) {
      const QImage small = platform::ShrunkSmoothly(grid, factor);
      QCOMPARE(small.width(), qRound(400 * factor));
      for (int x = 5; x < 400; x += 10) {
        // Where the line lands, its ink (the factor of a pixel's width) lies on at most two
        // pixels of the row: one of them holds at least half of it. Dropping lines fails this.
        const int at = static_cast<int>(x * factor);
        // Starts at white, so a line that has vanished leaves a difference of 0 and fails.
        int darkest = 255;
        // Smoothing may put the larger part of the ink on a neighbour of the computed column, so
        // one pixel on either side is searched too. The middle row keeps clear of the upper and
        // lower edges.
        for (int dx = -1; dx <= 1; ++dx)
          if (at + dx >= 0 && at + dx < small.width())
            darkest = std::min(darkest, qGray(small.pixel(at + dx, small.height() / 2)));
        QVERIFY2(
            255 - darkest >= 255 * factor / 2 - 4,
            qPrintable(QStringLiteral("factor %1, line %2: %3").arg(factor).arg(x).arg(darkest)));
      }
    }
  }

  void printsOnePage() {
    ResizeOuter(670, 502);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("rect.pdf")));
    QVERIFY(Windows().rectChart->PrintWindow(printer));
    QFile pdf(dir.filePath(QStringLiteral("rect.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // A file holding little more than the PDF's own structure would be smaller than this.
    QVERIFY(bytes.size() > 1000);
    QVERIFY(!bytes.contains("/Subtype /Image"));  // the chart as vectors, not a picture
    // Counts the page objects. The character after the word must not be an s, or the /Pages node
    // above them would count as well.
    QCOMPARE(
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
        1);

    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(dir.filePath(QStringLiteral("no-such-folder/rect.pdf")));
    // Qt says that the painter could not begin on a printer without its file.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    // PrintWindow() has to report the failed start as false. The test also fails if the warning
    // announced above does not come.
    QVERIFY(!Windows().rectChart->PrintWindow(broken));
  }

 private:
  // Holds the windows of the current test together with the fake services, whose message list the
  // tests read. Remake() exchanges them in the middle of a test, so pointers and references taken
  // before it must not be used after.
  PerTestWindows windows;
};

QTEST_MAIN(RectChart)
#include "test_rect_chart.moc"

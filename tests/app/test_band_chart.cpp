// SPDX-License-Identifier: GPL-3.0-or-later
// The band chart of a NEC-2 sweep: the highest gain and its marker, the traces' order, height,
// gaps and clipped VSWR, inputs that must not upset it, the hint when there is nothing to show,
// and its numbers under a comma and a point locale.
#include <QImage>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>

#include "app/BandChart.h"
#include "support/DesktopLocale.h"
#include "support/GuiTest.h"

using TPoints = std::vector<TBandPoint>;
// Lets nastyInputs_data declare a TPoints column and QFETCH read it back. The macro specialises a
// Qt template, so it has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(TPoints)

namespace {

using Opt = std::optional<double>;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A plausible sweep of the shipped design: 20 points over 1636–2909 MHz, the gain peaking
// near 2300 MHz, the axial ratio and the VSWR worst at the band edges.
TPoints Sweep() {
  TPoints points;
  for (int i = 0; i < 20; ++i) {
    // The step is 1273 / 19 = 67 MHz, so i = 10 gives 2306 MHz, the sample nearest the peak, and i
    // = 19 ends exactly on 2909.
    const double mhz = 1636 + i * (2909.0 - 1636) / 19;
    // u is 0 at 2300 MHz, about -1.04 at the lower edge and 0.95 at the upper. No two samples lie
    // equally far from 2300, so all the gains differ and the highest one is unambiguous.
    const double u = (mhz - 2300) / 640;
    points.push_back({mhz, 14 - 5 * u * u, 0.5 + 3.5 * u * u, 1.2 + 2.3 * u * u});
  }
  return points;
}

// Gains at frequencies, the other figures fixed; NaN stands for a gain NEC-2 did not give.
TPoints Gains(const QList<double>& mhz, const QList<double>& gains) {
  TPoints points;
  // Both lists must have the same length, since gains is indexed by the size of mhz. Only NaN
  // turns into an empty optional here; an infinity is passed on as a value that is present.
  for (qsizetype i = 0; i < mhz.size(); ++i)
    points.push_back({mhz[i], std::isnan(gains[i]) ? Opt() : Opt(gains[i]), 1.0, 1.5});
  return points;
}

// Pixels of a column inside a plot that satisfy `test`.
template <class Test>
int CountInColumn(const QImage& image, int x, const QRectF& area, Test test) {
  // The rows run from the truncated top to the truncated bottom, both included: an area from 10.6
  // to 80.2 scans rows 10 to 80. Widget coordinates serve directly as pixel indices, which needs a
  // device pixel ratio of 1.
  int count = 0;
  for (int y = int(area.top()); y <= int(area.bottom()); ++y)
    if (test(image.pixelColor(x, y))) ++count;
  return count;
}

// The margin of 50 over both other channels rules out white, greys and faint tints: (40, 160, 60)
// passes, (200, 200, 200) does not.
bool Greenish(const QColor& c) { return c.green() > c.red() + 50 && c.green() > c.blue() + 50; }

}  // namespace

// Qt Test calls init and cleanup around each test function and each data row, so no points or size
// carry over. The tests feed the chart through SetPoints, then check either the geometry it
// reports (PointAt, PlotArea) or the pixels and texts of a grab, which forces a paint.
class BandChart : public QObject {
  Q_OBJECT
  TBandChart* chart_ = nullptr;

  // Where a point that must be there was drawn (an exception fails the test if it is not).
  QPointF At(int plot, std::size_t i) const { return chart_->PointAt(plot, i).value(); }

 private slots:
  void init() {
    chart_ = new TBandChart;
    chart_->setObjectName(QStringLiteral("BandChart"));
    // The pixel thresholds in the tests below, such as a plot wider than 400, depend on this size.
    chart_->resize(600, 420);
  }
  void cleanup() {
    delete chart_;
    // Some tests change the default locale, which is global to the process. Cleanup also runs
    // after a failed test, so the change cannot leak into the next one.
    QLocale::setDefault(QLocale::system());
  }

  void highestGain_data() {
    QTest::addColumn<QList<double>>("mhz");
    QTest::addColumn<QList<double>>("gains");
    QTest::addColumn<QString>("expected");  // the marker's label, empty: none
    using L = QList<double>;
    QTest::newRow("peak") << L{2000, 2100, 2200} << L{10, 13.24, 12}
                          << QStringLiteral("max 13.2 dBi @ 2100 MHz");
    QTest::newRow("ties: the first")
        << L{2000, 2100.25, 2200} << L{12, 13, 13} << QStringLiteral("max 13.0 dBi @ 2100.25 MHz");
    // After sorting, the gains read 12, 13, 13, so 2100 wins although 2200 came first in the
    // input.
    QTest::newRow("ties: the first by frequency")
        << L{2200, 2000, 2100} << L{13, 12, 13} << QStringLiteral("max 13.0 dBi @ 2100 MHz");
    // Both points at 2400 count, so the 5 must not hide the 10.
    QTest::newRow("one frequency twice")
        << L{2400, 2400, 2300} << L{5, 10, 7} << QStringLiteral("max 10.0 dBi @ 2400 MHz");
    // A search for the maximum that started from 0 would find nothing here.
    QTest::newRow("below zero") << L{2000, 2100, 2200} << L{-3, -1.04, -2}
                                << QStringLiteral("max -1.0 dBi @ 2100 MHz");
    // The NaN arrives as an empty optional, the infinities as present values. Plus infinity must
    // not win, which leaves 11 at 2200.
    QTest::newRow("missing and infinite are no gain")
        << L{2000, 2100, 2200, 2300} << L{kNaN, kInf, 11, -kInf}
        << QStringLiteral("max 11.0 dBi @ 2200 MHz");
    QTest::newRow("none") << L{2000, 2100} << L{kNaN, kNaN} << QString();
  }
  void highestGain() {
    QFETCH(QList<double>, mhz);
    QFETCH(QList<double>, gains);
    QFETCH(QString, expected);
    QLocale::setDefault(PointLocale());
    chart_->SetPoints(Gains(mhz, gains));
    QCOMPARE(chart_->HighestGainText(), expected);
    if (expected.isEmpty()) {
      QVERIFY(!chart_->HighestGainMHz());
    } else {
      // Split at spaces, "max 13.2 dBi @ 2100 MHz" has the frequency as its part 4, counted from
      // 0. Parsing it in the C locale works because the label was made under PointLocale.
      const double at = QLocale::c().toDouble(expected.section(' ', 4, 4));
      QCOMPARE(chart_->HighestGainMHz(), Opt(at));
    }
  }

  void pointsInFrequencyOrder() {
    chart_->SetPoints(Gains({2500, 1700, 2100, 1900}, {1, 2, 3, 4}));
    const TPoints& points = chart_->Points();
    QCOMPARE(points.size(), 4u);
    // Each gain has to move with its frequency: the 1 given first, with 2500, ends up last.
    const double mhz[] = {1700, 1900, 2100, 2500}, gains[] = {2, 4, 3, 1};
    for (std::size_t i = 0; i < 4; ++i) {
      QCOMPARE(points[i].mhz, mhz[i]);
      QCOMPARE(points[i].gainDbi, Opt(gains[i]));
    }
    // Left to right, spaced by frequency.
    std::vector<double> x;
    for (std::size_t i = 0; i < 4; ++i) x.push_back(At(TBandChart::kGain, i).x());
    QVERIFY(x[0] < x[1] && x[1] < x[2] && x[2] < x[3]);
    // 1900 to 2100 is 200 MHz of the 800 between the ends, hence a quarter of the width. Spacing
    // by index would make it a third.
    QVERIFY(std::abs((x[2] - x[1]) - (x[3] - x[0]) / 4) < 0.01);
  }

  void higherGainDrawnHigher() {
    const TPoints points = Sweep();
    chart_->SetPoints(points);
    const QRectF area = chart_->PlotArea(TBandChart::kGain);
    QVERIFY(area.width() > 400 && area.height() > 60);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const QPointF a = At(TBandChart::kGain, i);
      QVERIFY(area.contains(a));
      QCOMPARE(At(TBandChart::kVswr, i).x(), a.x());  // one frequency axis
      // The margin skips a point's comparison with itself and with practically equal gains. Since
      // y grows downwards, a higher gain needs a smaller y.
      for (std::size_t j = 0; j < points.size(); ++j)
        if (*points[i].gainDbi > *points[j].gainDbi + 1e-9)
          QVERIFY(a.y() < At(TBandChart::kGain, j).y());
    }
    // The plots top to bottom, apart.
    QVERIFY(area.bottom() < chart_->PlotArea(TBandChart::kAxialRatio).top());
    QVERIFY(chart_->PlotArea(TBandChart::kAxialRatio).bottom() <
            chart_->PlotArea(TBandChart::kVswr).top());
    // When the variable is set, it names the file that receives a picture of the chart, and a
    // failed save fails the test.
    const QString png = qEnvironmentVariable("VELMORAT_BAND_CHART_PNG");
    if (!png.isEmpty()) QVERIFY(chart_->grab().toImage().save(png));
  }

  void aMissingValueLeavesAGap() {
    TPoints points = Sweep();
    chart_->SetPoints(points);
    // The picture with nothing missing is the control: it shows that the strip measured below does
    // contain the trace.
    const QImage whole = chart_->grab().toImage();
    points[7].axialRatioDb.reset();
    // This leaves the optional filled with NaN, unlike the reset above; both forms must count as
    // missing.
    points[12].gainDbi = kNaN;
    chart_->SetPoints(points);
    QVERIFY(!chart_->PointAt(TBandChart::kAxialRatio, 7));
    QVERIFY(!chart_->PointAt(TBandChart::kGain, 12));
    // Only the missing figure disappears; the same point stays in the other plots.
    QVERIFY(chart_->PointAt(TBandChart::kGain, 7) && chart_->PointAt(TBandChart::kAxialRatio, 12));
    // Between the neighbours of the missing axial ratio, clear of their markers, no green.
    const QImage gapped = chart_->grab().toImage();
    const QRectF area = chart_->PlotArea(TBandChart::kAxialRatio);
    const int from = int(At(TBandChart::kAxialRatio, 6).x()) + 5;
    const int to = int(At(TBandChart::kAxialRatio, 8).x()) - 5;
    QVERIFY(to - from > 20);
    int before = 0, after = 0;
    for (int x = from; x <= to; ++x) {
      before += CountInColumn(whole, x, area, Greenish);
      after += CountInColumn(gapped, x, area, Greenish);
    }
    // The strip has to - from + 1 columns, so this asks for at least one green pixel a column on
    // average. Without it, the zero below could pass on a strip that never held the trace.
    QVERIFY(before > to - from);
    QCOMPARE(after, 0);
  }

  void aHighVswrIsClippedNotDropped() {
    TPoints points = Sweep();
    points[0].vswr = 25;
    // Any finite value, however large, is pinned to the top edge, while the infinity at point 5 is
    // treated as missing.
    points[19].vswr = 1e300;
    points[5].vswr = kInf;
    chart_->SetPoints(points);
    const QRectF area = chart_->PlotArea(TBandChart::kVswr);
    QCOMPARE(At(TBandChart::kVswr, 0).y(), area.top());
    QCOMPARE(At(TBandChart::kVswr, 19).y(), area.top());
    QVERIFY(!chart_->PointAt(TBandChart::kVswr, 5));
    // Point 1 has a VSWR of about 3.2 and must stay clearly below the edge where larger values are
    // clipped.
    QVERIFY(At(TBandChart::kVswr, 1).y() > area.top() + 5);
  }

  void theHighestGainIsMarked() {
    chart_->SetPoints(Sweep());
    const TPoints& points = chart_->Points();
    // The peak is found here independently of the chart: index 10, at 2306 MHz.
    std::size_t best = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (*points[i].gainDbi > *points[best].gainDbi) best = i;
    QCOMPARE(chart_->HighestGainMHz(), Opt(points[best].mhz));
    const QImage image = chart_->grab().toImage();
    const auto marker = [](const QColor& c) { return c == TBandChart::kMarkerColour; };
    const int x = int(std::floor(At(TBandChart::kGain, best).x()));
    // Point 2 lies at 1770 MHz, far from the peak, so its column must hold no marker colour.
    const int away = int(std::floor(At(TBandChart::kGain, 2).x()));
    for (int plot = 0; plot < TBandChart::kPlotCount; ++plot) {
      // More than 20 pixels in one column means a line, and it has to cross every plot, not just
      // the gain.
      QVERIFY(CountInColumn(image, x, chart_->PlotArea(plot), marker) > 20);
      QCOMPARE(CountInColumn(image, away, chart_->PlotArea(plot), marker), 0);
    }
  }

  void nastyInputs_data() {
    QTest::addColumn<TPoints>("points");
    const Opt none;
    QTest::newRow("empty") << TPoints{};
    QTest::newRow("one point") << TPoints{{2400, 12, 1, 1.5}};
    QTest::newRow("one point, no figures") << TPoints{{2400, none, none, none}};
    // Twenty identical points give every axis a span of zero, which a scale must not divide by.
    QTest::newRow("all equal") << TPoints(20, {2400, 12, 1, 1.5});
    QTest::newRow("equal figures") << Gains({1, 2, 3}, {5, 5, 5});
    // The sum rounds to the next double above 12, so the gains span the smallest step possible
    // there.
    QTest::newRow("nearly equal") << Gains({2000, 2001}, {12, 12 + 1e-15});
    QTest::newRow("NaN") << TPoints{{2000, kNaN, kNaN, kNaN}, {2100, kNaN, kNaN, kNaN}};
    QTest::newRow("infinities") << TPoints{{2000, kInf, -kInf, kInf}, {2100, -kInf, kInf, -kInf}};
    // DBL_MAX minus -DBL_MAX overflows to infinity, so even finite figures can break a range
    // computed by subtraction.
    QTest::newRow("huge") << TPoints{{2000, 1e300, -1e300, DBL_MAX},
                                     {2100, -DBL_MAX, DBL_MAX, -DBL_MAX},
                                     {2200, 1e7, 1e-300, 1e12}};
    QTest::newRow("wide but sane") << Gains({2000, 2100}, {-9e5, 9e5});
    QTest::newRow("odd frequencies")
        << Gains({kNaN, kInf, -kInf, 1e300, -1e9, 1e9, 0, 2400}, {1, 2, 3, 4, 5, 6, 7, 8});
    QTest::newRow("only odd frequencies") << Gains({kNaN, kInf, 1e300}, {1, 2, 3});
    QTest::newRow("close frequencies") << Gains({2400, 2400 + 1e-12, 2400}, {1, 2, 3});
    QTest::newRow("unsorted, repeated") << Gains({2900, 1600, 2900, 2000, 1600}, {1, 5, 2, 3, 4});
    QTest::newRow("VSWR below one") << TPoints{{2000, 10, 1, -4}, {2100, 11, 1, 0.2}};
    TPoints many;
    // 7919 shares no factor with 3000, so the remainders hit each value from 0 to 2999 once: every
    // whole frequency from 1000 to 3999, shuffled.
    for (int i = 0; i < 3000; ++i) many.push_back({1000.0 + (i * 7919) % 3000, i % 17, 1, 2});
    QTest::newRow("many") << many;
  }
  void nastyInputs() {
    QFETCH(TPoints, points);
    chart_->SetPoints(points);
    // PointAt is indexed by the chart's own list, whose order can differ from that of the points
    // passed in.
    const TPoints& kept = chart_->Points();
    QVERIFY(std::is_sorted(kept.begin(), kept.end(),
                           [](const auto& a, const auto& b) { return a.mhz < b.mhz; }));
    for (const QSize size : {QSize(420, 300), QSize(1400, 900), QSize(60, 40), QSize(1, 1)}) {
      chart_->resize(size);
      QVERIFY(!chart_->grab().toImage().isNull());
      for (int plot = 0; plot < TBandChart::kPlotCount; ++plot) {
        // QRectF::contains rejects every point when the rectangle has no width or height, as can
        // happen at tiny sizes. The widening avoids that and absorbs rounding at the edges.
        const QRectF area = chart_->PlotArea(plot).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        for (std::size_t i = 0; i < kept.size(); ++i)
          if (const std::optional<QPointF> at = chart_->PointAt(plot, i))
            QVERIFY2(area.contains(*at), qPrintable(QStringLiteral("plot %1 point %2 at %3x%4")
                                                        .arg(plot)
                                                        .arg(i)
                                                        .arg(size.width())
                                                        .arg(size.height())));
      }
    }
    if (const Opt mhz = chart_->HighestGainMHz())
      QVERIFY(std::any_of(kept.begin(), kept.end(), [&](const auto& p) { return p.mhz == *mhz; }));
  }

  void nothingToShowGivesTheHint() {
    chart_->SetPoints(Sweep());
    // Clearing a chart that had data checks that the old traces and marker go too.
    chart_->SetPoints({});
    QCOMPARE(TBandChart::HintText(), QStringLiteral("Pásmo ešte nebolo prepočítané v NEC-2."));
    const QImage image = chart_->grab().toImage();
    // The grab has to come first, because the texts are those of a paint; the hint must be the
    // only one.
    QCOMPARE(chart_->DrawnTexts(), QStringList{TBandChart::HintText()});
    QVERIFY(chart_->PlotArea(TBandChart::kGain).isEmpty());
    QVERIFY(!chart_->HighestGainMHz());
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    QVERIFY(dark > 100);  // the hint's letters
  }

  void textsInTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("comma") << CommaLocale() << QStringLiteral("max 13,2 dBi @ 2412,5 MHz")
                           << QStringLiteral(",");
    QTest::newRow("point") << PointLocale() << QStringLiteral("max 13.2 dBi @ 2412.5 MHz")
                           << QStringLiteral(".");
    // No thousands separators: "2,400" would read as a decimal.
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates)
                        << QStringLiteral("max 13.2 dBi @ 2412.5 MHz") << QStringLiteral(".");
  }
  void textsInTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, marker);
    QFETCH(QString, decimal);
    // The C library follows the desktop (a comma under sk_SK); the chart must not.
    const std::string problem = UseDesktopLocale();
    QVERIFY2(problem.empty(), problem.c_str());
    QLocale::setDefault(locale);
    // The highest gain is neither first nor last, and 2412.5 needs a decimal mark in the frequency
    // as well as in the gain.
    chart_->SetPoints({{2300, 12.9, 0.6, 1.3},
                       {2412.5, 13.24, 0.9, 1.25},
                       {2500, 13.1, 1.3, 1.4},
                       {2700, 11.5, 1.1, 1.9}});
    QCOMPARE(chart_->HighestGainText(), marker);
    chart_->grab();
    const QStringList texts = chart_->DrawnTexts();
    for (const QString& title : {QStringLiteral("Zisk [dBi]"), QStringLiteral("Osový pomer [dB]"),
                                 QStringLiteral("PSV"), QStringLiteral("MHz"), marker})
      QVERIFY2(texts.contains(title), qPrintable(title));
    // The plain digits also show that the axis labels carry no thousands separator.
    QVERIFY(texts.contains(QStringLiteral("2400")));
    QVERIFY(texts.contains(QStringLiteral("0") + decimal + QStringLiteral("6")));
    const QString other =
        decimal == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
    // The other mark may not appear in any text, either as a decimal mark or as a separator.
    for (const QString& text : texts) QVERIFY2(!text.contains(other), qPrintable(text));
  }
};

// Supplies a main with the application object that widgets need. The moc include has to follow the
// class, since the generated code uses its definition.
QTEST_MAIN(BandChart)
#include "test_band_chart.moc"

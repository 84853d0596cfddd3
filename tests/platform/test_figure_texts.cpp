// SPDX-License-Identifier: GPL-3.0-or-later
// A figure that overflowed, or is no number at all, shows "—" in every text a field or a saved
// file takes, never INF or NAN; a long double beyond a double's range included.
#include <QTest>
#include <cmath>
#include <limits>

#include "app/AnalysisText.h"
#include "platform/desktop/LocaleText.h"

class FigureTexts : public QObject {
  Q_OBJECT

 private slots:
  void overflowShowsADash() {
    const QString dash = QString::fromUtf8("—");
    QCOMPARE(platform::NoFigure(), dash);
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (const long double v : {inf, -inf, nan}) {
      QCOMPARE(platform::FloatText(v), dash);
      QCOMPARE(platform::FloatTextF(v, 15, 0), dash);
      QCOMPARE(platform::FixedText(static_cast<double>(v), 2), dash);
      QCOMPARE(platform::ShortText(static_cast<double>(v), 4), dash);
      QCOMPARE(app::AnalysisNumber(v, 2), dash);
    }
    // Finite as a long double, beyond a double: the analysis' figures are shown as doubles.
    QCOMPARE(app::AnalysisNumber(1e309L, 2), dash);
    QCOMPARE(app::AnalysisNumber(-1e4000L, 0), dash);
    // Finite figures as ever.
    QVERIFY(platform::FixedText(1e300, 0).size() > 300);
    QCOMPARE(platform::FixedText(-0.001, 2), QStringLiteral("0") + QLocale().decimalPoint() + "00");
    QVERIFY(!platform::FloatText(1e4000L).contains(dash));
  }
};

QTEST_GUILESS_MAIN(FigureTexts)
#include "test_figure_texts.moc"

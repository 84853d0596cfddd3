// SPDX-License-Identifier: GPL-3.0-or-later
// The gauge skips its work while the percentage stays; whatever the progress does, the
// percentage it shows is the one the progress gives.
#include <QTest>
#include <random>

#include "platform/widgets/Gauge.h"

class GaugeTest : public QObject {
  Q_OBJECT
 private slots:
  void showsThePercentageOfEveryProgress() {
    std::mt19937 rng(3);
    for (const std::int64_t max : {0LL, -5LL, 1LL, 3LL, 7LL, 99LL, 100LL, 101LL, 1001LL, 36001LL}) {
      platform::Gauge g;
      g.SetMaxValue(max);
      auto check = [&](std::int64_t p) {
        g.SetProgress(p);
        if (g.ShownPercent() != g.PercentDone())
          QFAIL(qPrintable(QStringLiteral("max %1, progress %2: shows %3, not %4")
                               .arg(max)
                               .arg(p)
                               .arg(g.ShownPercent())
                               .arg(g.PercentDone())));
      };
      for (std::int64_t p = -3; p <= max + 3; ++p) check(p);
      for (std::int64_t p = max + 3; p >= -3; --p) check(p);
      std::uniform_int_distribution<std::int64_t> any(-10, std::max<std::int64_t>(max, 0) + 10);
      for (int i = 0; i < 2000; ++i) check(any(rng));
      // A new maximum changes the percentage of the same progress.
      g.SetProgress(std::max<std::int64_t>(max / 2, 0));
      g.SetMaxValue(max * 3 + 1);
      QCOMPARE(g.ShownPercent(), g.PercentDone());
    }
  }
};

QTEST_MAIN(GaugeTest)
#include "test_gauge.moc"

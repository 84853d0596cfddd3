// SPDX-License-Identifier: GPL-3.0-or-later
// The NEC-2 trace over both charts: the same geometry and floor as the program's own trace, its
// own colour and check box, and gone once another design has run.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "ChartTestUtil.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/session/NecTrace.h"
#include "platform/widgets/Canvas.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/PerTestWindows.h"

using namespace charttest;

namespace {

const QColor Blue(0, 0, 255);

// The program's own pattern of the default design at 1° steps, as a NEC cut would give it:
// in dB under its maximum.
std::vector<platform::TNecTracePoint> OwnPatternAsNecCut() {
  const DefaultRun run(1);
  std::vector<platform::TNecTracePoint> cut;
  run.ForEach([&](std::int64_t, long double theta) {
    const long double t = model::PolarEvaluationRadians(theta);
    const long double F = model::PatternFactorAtRadians(run.params, t);
    cut.push_back({theta, 20 * std::log10(F / run.maximum)});
  });
  return cut;
}

void ComputeDefault(bool decibel) {
  SetStep(QStringLiteral("1"));
  Windows().settings->rectangularBox->setChecked(true);
  Windows().settings->polarBox->setChecked(true);
  (decibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
      ->setChecked(true);
  Windows().main->computeButton->click();
}

int Count(const ChartWindow* w, const QColor& c) {
  return CountColour(w->canvas->Image(), c, w->canvas->Image().rect());
}

// The blue trace covers the red one. The polar trace starts at the bottom of the circle, at
// x = R, and its first sample (−180°) lies a hair left of it, in the column before: that one
// pixel is the program's own.
void ExpectOnlyTheStartShowsRed() {
  QVERIFY(Count(Windows().rectChart, Blue) > 100);
  QCOMPARE(Count(Windows().rectChart, Red), 0);
  QVERIFY(Count(Windows().polarChart, Blue) > 100);
  const QImage& img = Windows().polarChart->canvas->Image();
  const int R = std::min(img.width(), img.height()) / 2;
  QVERIFY(Count(Windows().polarChart, Red) <= 1);
  QCOMPARE(Count(Windows().polarChart, Red), CountColour(img, Red, QRect(R, R, 1, R + 1)));
}

}  // namespace

class NecOverlay : public QObject {
  Q_OBJECT
 private slots:
  void init() { windows.Make(); }
  void cleanup() { windows.Drop(); }

  // The program's own pattern handed in as the NEC cut lands on exactly the pixels of the
  // program's trace, on both scales: nothing of the red trace shows from under the blue one.
  void sameGeometryAsTheMainTrace_data() { AddScaleRows(); }
  void sameGeometryAsTheMainTrace() {
    QFETCH(bool, decibel);
    const model::TDesignInput shipped = model::ShippedDesignInput(1);
    Windows().document->Nec().Set(shipped, OwnPatternAsNecCut());
    ComputeDefault(decibel);
    ExpectOnlyTheStartShowsRed();
    // The same after a redraw at another size.
    Windows().polarChart->resize(300, 300);
    Windows().rectChart->resize(500, 400);
    ExpectOnlyTheStartShowsRed();
  }

  // Far below the floor the trace rests on the floor: the centre of the polar chart.
  void theFloorHoldsTheNecTraceToo() {
    std::vector<platform::TNecTracePoint> cut;
    for (int t = -180; t <= 180; ++t) cut.push_back({static_cast<long double>(t), -400});
    Windows().document->Nec().Set(model::ShippedDesignInput(1), cut);
    ComputeDefault(true);
    const QImage& img = Windows().polarChart->canvas->Image();
    const int D = std::min(img.width(), img.height());
    const int R = D / 2;
    QVERIFY(Count(Windows().polarChart, Blue) > 0);
    QCOMPARE(CountColour(img, Blue, QRect(R - 1, R - 1, 3, 3)), Count(Windows().polarChart, Blue));
  }

  void ownColourAndCheckBox() {
    Windows().document->Nec().Set(model::ShippedDesignInput(1), OwnPatternAsNecCut());
    Windows().settings->SetNecTraceColour(QColor(0, 160, 0));
    ComputeDefault(true);
    QCOMPARE(Count(Windows().polarChart, Blue), 0);
    QVERIFY(Count(Windows().polarChart, QColor(0, 160, 0)) > 300);
    Windows().settings->necTraceBox->setChecked(false);
    ComputeDefault(true);
    QCOMPARE(Count(Windows().polarChart, QColor(0, 160, 0)), 0);
    QVERIFY(Count(Windows().polarChart, Red) > 300);
  }

  // A check belongs to its design: a run of another one drops it.
  void anotherDesignDropsTheTrace() {
    Windows().document->Nec().Set(model::ShippedDesignInput(1), OwnPatternAsNecCut());
    TypeInto(Windows().main->turnsEdit, QStringLiteral("12"));
    ComputeDefault(true);
    QVERIFY(Windows().document->Nec().Points().empty());
    QCOMPARE(Count(Windows().polarChart, Blue), 0);
    QCOMPARE(Count(Windows().rectChart, Blue), 0);
  }

  // A check arriving after the run draws at once.
  void aCheckArrivingLaterDrawsAtOnce() {
    ComputeDefault(true);
    QCOMPARE(Count(Windows().polarChart, Blue), 0);
    Windows().document->Nec().Set(model::ShippedDesignInput(1), OwnPatternAsNecCut());
    QVERIFY(Count(Windows().polarChart, Blue) > 300);
    QVERIFY(Count(Windows().rectChart, Blue) > 300);
  }

 private:
  PerTestWindows windows;
};

QTEST_MAIN(NecOverlay)
#include "test_nec_overlay.moc"

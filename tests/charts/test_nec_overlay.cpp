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
#include "charts/RectChartWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "platform/widgets/Canvas.h"
#include "platform/session/NecTrace.h"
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
  Form3->rectangularBox->setChecked(true);
  Form3->polarBox->setChecked(true);
  (decibel ? Form3->decibelButton : Form3->absoluteButton)->setChecked(true);
  Form1->computeButton->click();
}

int Count(const ChartWindow* w, const QColor& c) {
  return CountColour(w->canvas->Image(), c, w->canvas->Image().rect());
}

// The blue trace covers the red one. The polar trace starts at the bottom of the circle, at
// x = R, and its first sample (−180°) lies a hair left of it, in the column before: that one
// pixel is the program's own.
void ExpectOnlyTheStartShowsRed() {
  QVERIFY(Count(Form2, Blue) > 100);
  QCOMPARE(Count(Form2, Red), 0);
  QVERIFY(Count(Form8, Blue) > 100);
  const QImage& img = Form8->canvas->Image();
  const int R = std::min(img.width(), img.height()) / 2;
  QVERIFY(Count(Form8, Red) <= 1);
  QCOMPARE(Count(Form8, Red), CountColour(img, Red, QRect(R, R, 1, R + 1)));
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
    platform::NecTrace().Set(shipped, OwnPatternAsNecCut());
    ComputeDefault(decibel);
    ExpectOnlyTheStartShowsRed();
    // The same after a redraw at another size.
    Form8->resize(300, 300);
    Form2->resize(500, 400);
    ExpectOnlyTheStartShowsRed();
  }

  // Far below the floor the trace rests on the floor: the centre of the polar chart.
  void theFloorHoldsTheNecTraceToo() {
    std::vector<platform::TNecTracePoint> cut;
    for (int t = -180; t <= 180; ++t) cut.push_back({static_cast<long double>(t), -400});
    platform::NecTrace().Set(model::ShippedDesignInput(1), cut);
    ComputeDefault(true);
    const QImage& img = Form8->canvas->Image();
    const int D = std::min(img.width(), img.height());
    const int R = D / 2;
    QVERIFY(Count(Form8, Blue) > 0);
    QCOMPARE(CountColour(img, Blue, QRect(R - 1, R - 1, 3, 3)), Count(Form8, Blue));
  }

  void ownColourAndCheckBox() {
    platform::NecTrace().Set(model::ShippedDesignInput(1), OwnPatternAsNecCut());
    Form3->SetNecTraceColour(QColor(0, 160, 0));
    ComputeDefault(true);
    QCOMPARE(Count(Form8, Blue), 0);
    QVERIFY(Count(Form8, QColor(0, 160, 0)) > 300);
    Form3->necTraceBox->setChecked(false);
    ComputeDefault(true);
    QCOMPARE(Count(Form8, QColor(0, 160, 0)), 0);
    QVERIFY(Count(Form8, Red) > 300);
  }

  // A check belongs to its design: a run of another one drops it.
  void anotherDesignDropsTheTrace() {
    platform::NecTrace().Set(model::ShippedDesignInput(1), OwnPatternAsNecCut());
    TypeInto(Form1->turnsEdit, QStringLiteral("12"));
    ComputeDefault(true);
    QVERIFY(platform::NecTrace().Points().empty());
    QCOMPARE(Count(Form8, Blue), 0);
    QCOMPARE(Count(Form2, Blue), 0);
  }

  // A check arriving after the run draws at once.
  void aCheckArrivingLaterDrawsAtOnce() {
    ComputeDefault(true);
    QCOMPARE(Count(Form8, Blue), 0);
    platform::NecTrace().Set(model::ShippedDesignInput(1), OwnPatternAsNecCut());
    QVERIFY(Count(Form8, Blue) > 300);
    QVERIFY(Count(Form2, Blue) > 300);
  }

 private:
  PerTestWindows windows;
};

QTEST_MAIN(NecOverlay)
#include "test_nec_overlay.moc"

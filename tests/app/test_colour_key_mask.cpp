// SPDX-License-Identifier: GPL-3.0-or-later
// The see-through mask read from the charts' pictures is the very mask the window showed when
// it was cut by rendering the whole window and keeping every pixel not of the key colour.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/MainWindow.h"
#include "charts/RectChartWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ColourKey.h"
#include "platform/widgets/Gauge.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/PerTestWindows.h"
#include "sweep/SweepWindow.h"

namespace {

// The mask as the whole window rendered gives it.
QRegion GrabbedMask(QWidget* window, const QColor& key) {
  platform::ApplyColourKey(window, key);
  const QRegion mask = window->mask();
  window->clearMask();
  return mask;
}

// Equal as areas, whatever rectangles make them up.
bool SameArea(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }

}  // namespace

class ColourKeyMask : public QObject {
  Q_OBJECT
 private slots:
  void init() { windows.Make(); }
  void cleanup() { windows.Drop(); }

  void chartsAfterARun_data() { AddScaleRows(); }
  void chartsAfterARun() {
    QFETCH(bool, decibel);
    Form2->show();
    Form8->show();
    Form3->rectangularBox->setChecked(true);
    Form3->polarBox->setChecked(true);
    (decibel ? Form3->decibelButton : Form3->absoluteButton)->setChecked(true);
    Form3->transparentBox->setChecked(true);
    Form1->Compute();
    QVERIFY(windows.fake->messages.isEmpty());
    for (ChartWindow* w : {static_cast<ChartWindow*>(Form2), static_cast<ChartWindow*>(Form8)}) {
      w->UpdateColourKey();
      const QRegion mask = platform::ColourKeyMask(w);
      QVERIFY(!mask.isEmpty());
      QVERIFY(mask != QRegion(w->rect()));  // some of the chart is cut out
      const QRegion grabbed = GrabbedMask(w, QColor(128, 0, 0));
      QVERIFY2(SameArea(mask, grabbed), qPrintable(w->objectName()));
    }
  }

  void sweepPlotAfterSomeSteps() {
    Form3->transparentBox->setChecked(true);
    Form9->show();
    Form9->circumferenceButton->setChecked(true);
    Form9->stepCountEdit->setText(QStringLiteral("5"));
    Form9->Start();
    QVERIFY(windows.fake->messages.isEmpty());
    QCOMPARE(Form9->gauge->Progress(), 6);
    const QRegion mask = platform::ColourKeyMask(Form9);
    QVERIFY(!mask.isEmpty());
    QVERIFY(mask != QRegion(Form9->rect()));
    QVERIFY(SameArea(mask, GrabbedMask(Form9, QColor(128, 0, 128))));
  }

 private:
  PerTestWindows windows;
};

QTEST_MAIN(ColourKeyMask)
#include "test_colour_key_mask.moc"

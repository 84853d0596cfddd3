// SPDX-License-Identifier: GPL-3.0-or-later
// The see-through mask read from the charts' pictures is the very mask the window showed when
// it was cut by rendering the whole window and keeping every pixel not of the key colour.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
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
    Windows().rectChart->show();
    Windows().polarChart->show();
    Windows().settings->rectangularBox->setChecked(true);
    Windows().settings->polarBox->setChecked(true);
    (decibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
        ->setChecked(true);
    Windows().settings->transparentBox->setChecked(true);
    Windows().main->Compute();
    QVERIFY(windows.fake->messages.isEmpty());
    for (ChartWindow* w : {static_cast<ChartWindow*>(Windows().rectChart),
                           static_cast<ChartWindow*>(Windows().polarChart)}) {
      w->UpdateColourKey();
      const QRegion mask = platform::ColourKeyMask(w);
      QVERIFY(!mask.isEmpty());
      QVERIFY(mask != QRegion(w->rect()));  // some of the chart is cut out
      const QRegion grabbed = GrabbedMask(w, QColor(128, 0, 0));
      QVERIFY2(SameArea(mask, grabbed), qPrintable(w->objectName()));
    }
  }

  void sweepPlotAfterSomeSteps() {
    Windows().settings->transparentBox->setChecked(true);
    Windows().sweep->show();
    Windows().sweep->circumferenceButton->setChecked(true);
    Windows().sweep->stepCountEdit->setText(QStringLiteral("5"));
    Windows().sweep->Start();
    QVERIFY(windows.fake->messages.isEmpty());
    QCOMPARE(Windows().sweep->gauge->Progress(), 6);
    const QRegion mask = platform::ColourKeyMask(Windows().sweep);
    QVERIFY(!mask.isEmpty());
    QVERIFY(mask != QRegion(Windows().sweep->rect()));
    QVERIFY(SameArea(mask, GrabbedMask(Windows().sweep, QColor(128, 0, 128))));
  }

 private:
  PerTestWindows windows;
};

QTEST_MAIN(ColourKeyMask)
#include "test_colour_key_mask.moc"

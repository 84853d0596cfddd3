// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven windows come into being in order, with their names and captions.
#include <QTest>

#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/ChartValuesWindow.h"
#include "app/HelpWindow.h"
#include "app/AboutBox.h"
#include "app/ValuesWindow.h"
#include "charts/RectChartWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

class StartupForms : public QObject {
  Q_OBJECT
 private slots:
  void createsElevenWindowsInOrder() {
    FakeServices fake;
    FormsFixture forms;
    const QList<QPair<QWidget*, QString>> expected = {
        {Form1, "Velmorat"},
        {Form2, "Vyžarovacia charakteristika"},
        {Form3, "Nastavenia"},
        {Form4, "Pomoc"},
        {Form5, "O programe"},
        {Form6, "Vypočítané hodnoty"},
        {Form7, "Výpočet integrálnych funkcií"},
        {Form8, "Vyžarovacia charakteristika"},
        {Form9, "Simulácia špirálovej antény"},
        {Form10, "Nastavenie"},
        {Form11, "Hodnoty grafu"},
    };
    for (int i = 0; i < expected.size(); ++i) {
      QWidget* w = expected[i].first;
      QVERIFY(w != nullptr);
      QCOMPARE(w->objectName(), QStringLiteral("Form%1").arg(i + 1));
      QCOMPARE(w->windowTitle(), expected[i].second);
    }
    // The settings dialog, the about box and the splash belong to the main window; the
    // others stand on their own.
    QCOMPARE(Form3->parentWidget(), static_cast<QWidget*>(Form1));
    QCOMPARE(Form5->parentWidget(), static_cast<QWidget*>(Form1));
    QCOMPARE(Form10->parentWidget(), static_cast<QWidget*>(Form1));
    for (QWidget* w :
         {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form6),
          static_cast<QWidget*>(Form7), static_cast<QWidget*>(Form8), static_cast<QWidget*>(Form9),
          static_cast<QWidget*>(Form11)})
      QVERIFY(w->parentWidget() == nullptr);
  }
};

QTEST_MAIN(StartupForms)
#include "test_startup_forms.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven windows come into being in order, with their names and captions.
#include <QTest>

#include "app/AboutBox.h"
#include "app/ChartValuesWindow.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

// Walks a table pairing each window with its expected caption, then checks which windows have a
// parent. A row's position is part of the check, because the expected object name is built from
// it. The table copies the pointers that Windows() holds at that moment, so it has to be filled
// after the forms fixture is set up.
class StartupForms : public QObject {
  Q_OBJECT
 private slots:
  void createsElevenWindowsInOrder() {
    // Declared before the forms, so it is destroyed after them.
    FakeServices fake;
    FormsFixture forms;
    const QList<QPair<QWidget*, QString>> expected = {
        {Windows().main, "Velmorat"},
        {Windows().rectChart, "Vyžarovacia charakteristika – Pravouhlý graf"},
        {Windows().settings, "Nastavenia"},
        {Windows().help, "Pomoc"},
        {Windows().about, "O programe"},
        {Windows().values, "Vypočítané hodnoty"},
        {Windows().integrals, "Výpočet integrálnych funkcií"},
        {Windows().polarChart, "Vyžarovacia charakteristika – Polárny graf"},
        {Windows().sweep, "Simulácia špirálovej antény"},
        {Windows().splash, "Nastavenie"},
        {Windows().chartValues, "Hodnoty grafu"},
    };
    for (int i = 0; i < expected.size(); ++i) {
      QWidget* w = expected[i].first;
      // A failed QVERIFY returns from the test, so a null pointer never reaches the calls below.
      QVERIFY(w != nullptr);
      // Names count from 1 and rows from 0: row 0, the main window, must be Form1, and row 10, the
      // chart values window, Form11.
      QCOMPARE(w->objectName(), QStringLiteral("Form%1").arg(i + 1));
      QCOMPARE(w->windowTitle(), expected[i].second);
    }
    // The settings dialog, the about box and the splash belong to the main window; the
    // others stand on their own.
    QCOMPARE(Windows().settings->parentWidget(), static_cast<QWidget*>(Windows().main));
    QCOMPARE(Windows().about->parentWidget(), static_cast<QWidget*>(Windows().main));
    QCOMPARE(Windows().splash->parentWidget(), static_cast<QWidget*>(Windows().main));
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (QWidget* w :
         {static_cast<QWidget*>(Windows().rectChart), static_cast<QWidget*>(Windows().help),
          static_cast<QWidget*>(Windows().values), static_cast<QWidget*>(Windows().integrals),
          static_cast<QWidget*>(Windows().polarChart), static_cast<QWidget*>(Windows().sweep),
          static_cast<QWidget*>(Windows().chartValues)})
      QVERIFY(w->parentWidget() == nullptr);
  }
};

QTEST_MAIN(StartupForms)
#include "test_startup_forms.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows: every field named, and named apart from the other
// fields of its window; the gauges, value lists and charts with a value to read; the colour
// swatches usable from the keyboard.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/AboutBox.h"
#include "app/AnalysisWindow.h"
#include "app/ChartValuesWindow.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ChartPicture.h"
#include "platform/widgets/Gauge.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

namespace {

// The pointers are read from the application's window table at the moment of the call, so a test
// makes its FormsFixture first. A window left out of this list is not looked at by the tests that
// loop over it.
QList<QWidget*> AllWindows() {
  const TAppWindows& w = Windows();
  return {w.main,      w.rectChart,  w.settings, w.help,   w.about,       w.values,
          w.integrals, w.polarChart, w.sweep,    w.splash, w.chartValues, w.analysis};
}

// A control a user reaches or reads: one that takes the focus, or shows a value of its own.
// Qt's inner parts (a list's scroll bars, a combo box's field) belong to their control.
bool IsField(const QWidget* w) {
  // isHidden is true for a widget hidden explicitly, not for a child whose window has merely not
  // been shown. That lets the tests examine windows without showing them, while controls switched
  // off by the program are skipped.
  if (w->objectName().startsWith(QLatin1String("qt_")) || w->isHidden()) return false;
  // The walk up the parents ends at the window, so only ancestors inside the same window count.
  // The line edit within an editable combo box or a spin box is dropped here, and the outer
  // control is the one that needs the name.
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return false;
  // The scroll area is compared by exact class. A qobject_cast would also drop classes derived
  // from QScrollArea, which may be controls of their own.
  if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QMenu*>(w) ||
      qobject_cast<const QTabBar*>(w) || qobject_cast<const QTabWidget*>(w) ||
      qobject_cast<const QLabel*>(w) || w->metaObject() == &QScrollArea::staticMetaObject)
    return false;
  // A gauge or a canvas counts even when it takes no focus, because it still shows something to
  // read.
  return w->focusPolicy() != Qt::NoFocus || qobject_cast<const platform::Gauge*>(w) ||
         qobject_cast<const platform::Canvas*>(w);
}

// Asks Qt's accessibility layer, not the widget, so a name derived from a label's buddy counts as
// well as one set directly. The result is empty when there is no interface or no text.
QString Spoken(QWidget* w, QAccessible::Text kind) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return {};
  // On Linux Qt names a combo box by its text and points to its label by a relation; the
  // name set for it reaches a screen reader as that relation's would.
  if (kind == QAccessible::Name && qobject_cast<QComboBox*>(w)) {
    // The name set on the widget goes first, and the label relation is only the fallback. The loop
    // below returns in its first pass, so with several labels the first one decides.
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    for (const auto& [label, relation] : a->relations(QAccessible::Label)) return label->text(kind);
    return {};
  }
  // Trimming makes a name of blanks come out empty, so it fails the name check like a missing one.
  return a->text(kind).trimmed();
}

}  // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows of its
// namesake. The class keeps no state: a test builds its own fake services and then the windows,
// and as locals they are destroyed in reverse, so the fake outlives the windows.
class Accessibility : public QObject {
  Q_OBJECT
 private slots:
  // Gathers the faults of a whole window before failing, so one run reports every nameless or
  // doubled field in it.
  void everyFieldHasANameOfItsOwn() {
    FakeServices fake;
    FormsFixture forms;
    int fields = 0;
    for (QWidget* window : AllWindows()) {
      // Maps a spoken name to the object name of the field that first had it. It starts empty for
      // each window, so the same name may appear in two windows but not twice in one.
      QMap<QString, QString> seen;
      QStringList faults;
      for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also descends into dialogs parented to this window. Their controls report
        // another window() and are left out here, or their names would be compared with the wrong
        // neighbours.
        if (w->window() != window || !IsField(w)) continue;
        ++fields;
        const QString name = Spoken(w, QAccessible::Name);
        if (name.isEmpty())
          faults << w->objectName() + QStringLiteral(" has no name");
        else if (seen.contains(name))
          faults << w->objectName() + QStringLiteral(" and ") + seen[name] +
                        QStringLiteral(" are both ") + name;
        else
          seen[name] = w->objectName();
      }
      // QVERIFY2 leaves the test on failure, so the windows after the first faulty one are not
      // examined in that run.
      QVERIFY2(faults.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") +
                                            faults.join(QStringLiteral("; "))));
    }
    // Guards the test itself: if IsField or the search matched nothing, the fault lists would be
    // empty and the loop would pass without having checked a field.
    QVERIFY(fields > 100);
  }

  // A row gives the object name of a window, the object name of a field in it and the exact name a
  // screen reader should get. The window is needed because object names such as Edit1 are unique
  // only within a window.
  void fieldsAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("frequency") << "Form1"
                               << "Edit1"
                               << "Pracovná rekvencia f [MHz]";
    QTest::newRow("gain") << "Form1"
                          << "Edit5"
                          << "Zisk antény G [dBi]";
    QTest::newRow("reflector") << "Form1"
                               << "Edit14"
                               << "Priemer reflektora min DR [cm]";
    QTest::newRow("gauge") << "Form1"
                           << "Gauge1"
                           << "Postup výpočtu";
    QTest::newRow("floor") << "Form3"
                           << "Edit9"
                           << "Minimálna hodnota F(Theta) [dB]";
    QTest::newRow("swatch") << "Form3"
                            << "Panel1"
                            << "Farba okolia grafu";
    QTest::newRow("line impedance") << "FormAnalysis"
                                    << "Z0"
                                    << "Impedancia vedenia Z0 [Ohm]";
    QTest::newRow("wire") << "FormAnalysis"
                          << "WireDiameter"
                          << "Priemer vodiča [mm]";
    QTest::newRow("angles") << "Form11"
                            << "Memo1"
                            << "Uhol [deg]";
  }

  void fieldsAreNamedByTheirCaptions() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, name);
    FakeServices fake;
    FormsFixture forms;
    QWidget* w = nullptr;
    // Both loops run to the end, so the last match would win. The window() comparison keeps out a
    // control of the same name in a child dialog.
    for (QWidget* win : AllWindows())
      if (win->objectName() == window)
        for (QWidget* c : win->findChildren<QWidget*>(field))
          if (c->window() == win) w = c;
    // A renamed window or field fails here, before the pointer is used.
    QVERIFY(w != nullptr);
    QCOMPARE(Spoken(w, QAccessible::Name), name);
  }

  // The gauge reads its percentage, the charts their scale's captions.
  void gaugesAndChartsSpeakTheirValue() {
    FakeServices fake;
    FormsFixture forms;
    MainWindow* main = Windows().main;
    // The progress is set directly, so the expected text, 40 %, does not depend on a run.
    main->gauge->SetProgress(40);
    QCOMPARE(Spoken(main->gauge, QAccessible::Value), QStringLiteral("40 %"));
    QCOMPARE(QAccessible::queryAccessibleInterface(main->gauge)->role(), QAccessible::ProgressBar);
    // A computation is run first, so that the charts have a result behind the value read below.
    main->computeButton->click();
    // The casts give both pointers the common base type, which the braced list needs to deduce its
    // element type.
    for (ChartWindow* chart : {static_cast<ChartWindow*>(Windows().rectChart),
                               static_cast<ChartWindow*>(Windows().polarChart)}) {
      QCOMPARE(QAccessible::queryAccessibleInterface(chart->canvas)->role(), QAccessible::Chart);
      QVERIFY(!Spoken(chart->canvas, QAccessible::Value).isEmpty());
    }
  }

  // Space or Enter on a focused swatch opens the colour choice, as a click does.
  void swatchesOpenTheColourChoiceFromTheKeyboard() {
    FakeServices fake;
    FormsFixture forms;
    ChartSettingsDialog* d = Windows().settings;
    fake.colourAnswer = QColor(10, 20, 30);
    int asked = 0;
    for (QFrame* swatch : {d->backgroundSwatch, d->fillSwatch, d->traceSwatch, d->necTraceSwatch}) {
      // Tests the Tab bit alone, so a policy that also accepts clicks passes.
      QVERIFY(swatch->focusPolicy() & Qt::TabFocus);
      for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Four swatches and three keys give twelve requests. The count is raised before it is
        // compared, so the first key expects 1 and the last expects 12.
        QTest::keyClick(swatch, key);
        QCOMPARE(fake.colourInitials.size(), ++asked);
      }
      // Another key must leave the count alone, which shows that the swatch does not open the
      // dialog on just any key.
      QTest::keyClick(swatch, Qt::Key_A);
      QCOMPARE(fake.colourInitials.size(), asked);
    }
    // The answer must also reach the setting, not only be asked for.
    QCOMPARE(d->TraceColour(), QColor(10, 20, 30));
  }

  // Each menu's items carry an Alt+letter of their own.
  void menusHaveLettersOfTheirOwn() {
    FakeServices fake;
    FormsFixture forms;
    MainWindow* main = Windows().main;
    for (const QWidget* menu : std::initializer_list<const QWidget*>{
             main->menuBar(), main->fileMenu, main->printChartMenu, main->settingsMenu,
             main->toolsMenu, main->helpMenu}) {
      // The set is new for each menu, as a letter has to be unique only among the items shown
      // together. The menu bar is checked like a menu.
      QSet<QChar> letters;
      for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString text = a->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        // An ampersand at the very end has no letter after it. Checking this first also keeps the
        // index below within the text.
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        // Lower case makes &S and &s collide, as they do on the keyboard. For a doubled ampersand
        // the character found is the second one, which fails the letter check.
        const QChar letter = text.at(at + 1).toLower();
        QVERIFY2(letter.isLetter() && !letters.contains(letter), qPrintable(text));
        letters.insert(letter);
      }
    }
  }

  void keysReachTheirCommands() {
    FakeServices fake;
    FormsFixture forms;
    MainWindow* main = Windows().main;
    QCOMPARE(main->quitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // With the application context the shortcut works from whichever of the program's windows is
    // active, not just from the main one.
    QCOMPARE(main->quitAction->shortcutContext(), Qt::ApplicationShortcut);
    // F1 opens the help page from a chart window; Shift+F10 and the menu key open the chart's
    // own menu.
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    RectChartWindow* chart = Windows().rectChart;
    chart->show();
    chart->activateWindow();
    // Shortcuts are matched against the active window, so the key must not be sent before the
    // chart has become active.
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart, Qt::Key_F1);
    QVERIFY(Windows().help->isVisible());
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
      // The help page opened by F1, or the menu of the previous pass, may have taken the
      // activation, so the chart is activated again for each key.
      chart->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(chart));
      QMenu* menu = platform::PictureMenu(chart);
      // The menu has to be closed beforehand, or the check after the key would pass without the
      // key doing anything. Hiding it at the end of the pass prepares the next one.
      QVERIFY(!menu->isVisible());
      QTest::keyClick(chart, key, modifiers);
      // Retries while events are processed, as the menu need not be visible at once when keyClick
      // returns.
      QTRY_VERIFY(menu->isVisible());
      menu->hide();
    }
    Windows().help->hide();
    chart->hide();
    main->hide();
  }

  // The task switcher tells the charts apart.
  void chartWindowsSayWhichChartTheyShow() {
    FakeServices fake;
    FormsFixture forms;
    const QString rect = Windows().rectChart->windowTitle();
    const QString polar = Windows().polarChart->windowTitle();
    QVERIFY(rect != polar);
    QVERIFY(rect.contains(QStringLiteral("Pravouhlý graf")));
    QVERIFY(polar.contains(QStringLiteral("Polárny graf")));
  }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(Accessibility)
#include "test_accessibility.moc"

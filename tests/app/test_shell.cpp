// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user meets it: start-up, layout, menu, wavelength preview, Enter and
// Esc, printing failures and hints.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "app/AboutBox.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Services.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Gauge.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

namespace {

// One entry for each new step text on the splash, with what was visible and how large the
// rectangular chart was when that text was first seen. The start-up hides the windows and resizes
// the chart again before it ends, so these values can only be caught while it runs.
struct SplashStep {
  QString text;
  bool splash, rect, polar;
  QSize rectSize;
};

// Captions in menu order, with "-" for a separator. All ampersands are dropped, so "&Zavrieť"
// would read "Zavrieť", but leading and trailing blanks stay and count in the comparisons.
QStringList ActionTexts(const QWidget* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions())
    texts << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(QLatin1Char('&')));
  return texts;
}

// Widgets of one parent must lie inside it and not on top of each other.
void VerifyLaidOut(const QWidget* parent) {
  // Direct children only: what lies inside a nested group needs a call of its own. A child that is
  // a window itself is left out, because its geometry is in screen coordinates and says nothing
  // about its place in the parent.
  QList<const QWidget*> children;
  for (const QObject* o : parent->children())
    if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow()) children << w;
  // One pixel is taken off each side, so a child touching the parent's outermost row or column
  // counts as leaving it. A group of 217 by 217 spans 0 to 216 and leaves 1 to 215 for its
  // children.
  const QRect inside = parent->rect().adjusted(1, 1, -1, -1);
  for (int i = 0; i < children.size(); ++i) {
    const QWidget* a = children[i];
    QVERIFY2(inside.contains(a->geometry()),
             qPrintable(a->objectName() + " leaves " + parent->objectName()));
    // A label narrower than its size hint would cut off its text, which the geometry checks alone
    // would not notice.
    if (const auto* label = qobject_cast<const QLabel*>(a))
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    // Starting after i compares each pair once and never a widget with itself.
    for (int j = i + 1; j < children.size(); ++j)
      QVERIFY2(!a->geometry().intersects(children[j]->geometry()),
               qPrintable(a->objectName() + " overlaps " + children[j]->objectName()));
  }
}

// The first showing in a fixture runs the whole start-up sequence before show() returns, so the
// charts and the splash are hidden again when a test goes on from here.
void ShowMainWindow() {
  Windows().main->show();
  QVERIFY(Windows().main->isVisible());
}

}  // namespace

// Tests build their own FormsFixture and reach the windows through Windows(), so edits to a field
// or a setting do not carry over. Where a FakeServices is used it is declared first: locals are
// destroyed in reverse order, so it outlives the windows that call it. A slot ending in _data
// supplies rows, and Qt Test runs the slot of the same name once for each, with a new fixture
// every time.
class Shell : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this after each test and each data row, also after a failed one. Both switches
  // belong to the platform layer and not to a fixture, so a test that fails between turning hints
  // off and on would otherwise leave them off for the tests that follow.
  void cleanup() {
    platform::SetApplicationClosing(false);
    platform::SetHintsEnabled(true);
  }

  // The start-up processes messages while a step is on show, and the fake hands each such moment
  // to a hook. Sampling the windows there turns a sequence that is over when show() returns into a
  // list that can be checked afterwards.
  void startupShowsSplashStepsAndSizesCharts() {
    FakeServices fake;
    FormsFixture forms;
    QList<SplashStep> steps;
    fake.onProcessMessages = [&] {
      const QString text = Windows().splash->stepLabel->text();
      // Messages may be processed several times during one step, so only a text that differs from
      // the last one adds an entry. The number of entries then depends on the steps and not on how
      // often the hook was called.
      if (steps.isEmpty() || steps.last().text != text)
        steps.append({text, Windows().splash->isVisible(), Windows().rectChart->isVisible(),
                      Windows().polarChart->isVisible(), Windows().rectChart->size()});
    };
    ShowMainWindow();
    // The hook refers to steps, which is destroyed before forms and fake, so it must not stay in
    // place for calls made later.
    fake.onProcessMessages = nullptr;

    const QStringList texts = {"            Alokácia pamäte", "Inicializácia pravouhlého grfau",
                               "   Inicializácia polárneho grfau", "                        OK"};
    // The count comes first because the loop and the checks after it index steps directly. A
    // mismatch ends the test here instead of reading past the end of the list.
    QCOMPARE(steps.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
      QCOMPARE(steps[i].text, texts[i]);
      QVERIFY(steps[i].splash);
    }
    // The charts take turns: neither at first, then the rectangular one alone, then the polar one
    // alone, and neither at the last step. The rectangular chart is 984 by 662 while it is on show
    // and 654 by 464 once the start-up is over.
    QVERIFY(!steps[0].rect && !steps[0].polar);
    QVERIFY(steps[1].rect && !steps[1].polar);
    QCOMPARE(steps[1].rectSize, QSize(984, 662));
    QVERIFY(!steps[2].rect && steps[2].polar);
    QVERIFY(!steps[3].rect && !steps[3].polar);
    // Three pauses of 300 ms and a last one of 500 ms make 1400. The same total after the second
    // showing proves that no step ran again.
    QCOMPARE(fake.sleptMs, 300 + 300 + 300 + 500);

    QVERIFY(!Windows().splash->isVisible());
    QVERIFY(!Windows().rectChart->isVisible());
    QVERIFY(!Windows().polarChart->isVisible());
    QCOMPARE(Windows().rectChart->size(), QSize(654, 464));
    // focusWidget() names the child that would get the focus, so the check does not need the
    // window to be active. QCOMPARE wants one type on both sides, hence the cast.
    QCOMPARE(Windows().main->focusWidget(), static_cast<QWidget*>(Windows().main->computeButton));

    // Only the first showing runs the sequence.
    Windows().main->hide();
    ShowMainWindow();
    QCOMPARE(fake.sleptMs, 1400);
  }

  void splashLooksAsDrawn() {
    FormsFixture forms;
    QCOMPARE(Windows().splash->size(), QSize(204, 30));
    QVERIFY(Windows().splash->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(Windows().splash->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Windows().splash->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(Windows().splash->stepLabel->pos(), QPoint(16, 8));
    // QFontInfo tells which font the system really found, while font() only repeats what was asked
    // for. The family check therefore fails where that font is not installed and another one takes
    // its place.
    const QFontInfo face(Windows().splash->stepLabel->font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(face.bold());
    QCOMPARE(Windows().splash->stepLabel->font().pixelSize(), 12);
  }

  void mainWindowIsLaidOutWithoutOverlaps() {
    FormsFixture forms;
    QCOMPARE(Windows().main->centralWidget()->size(), QSize(695, 351));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(Windows().main->minimumSize(), Windows().main->maximumSize());
    auto* inputGroup = Named<QGroupBox>(Windows().main, "GroupBox1");
    auto* runGroup = Named<QGroupBox>(Windows().main, "GroupBox2");
    auto* outputGroup = Named<QGroupBox>(Windows().main, "GroupBox3");
    QVERIFY(inputGroup && runGroup && outputGroup);
    QCOMPARE(inputGroup->size(), QSize(217, 217));
    QCOMPARE(runGroup->size(), QSize(129, 217));
    QCOMPARE(Named(Windows().main, "Panel2")->size(), QSize(297, 209));
    QCOMPARE(outputGroup->size(), QSize(681, 113));
    VerifyLaidOut(Windows().main->centralWidget());
    // VerifyLaidOut() does not descend, so the central widget and each group are checked in
    // separate calls.
    for (const QWidget* group : {inputGroup, runGroup, outputGroup}) VerifyLaidOut(group);
    QCOMPARE(inputGroup->title(), QStringLiteral(" Vstupné parametre "));
    QCOMPARE(runGroup->title(), QStringLiteral(" Výpočet "));
    QCOMPARE(outputGroup->title(), QStringLiteral(" Vypočítané hodnoty "));
    const auto picture = Named<QLabel>(Windows().main, "Image1");
    QVERIFY(picture && !picture->pixmap().isNull());
    QCOMPARE(Windows().main->computeButton->text(), QStringLiteral("Vypočítaj"));
    QVERIFY(!Windows().main->computeButton->icon().isNull());
    QVERIFY(!Windows().main->stopButton->icon().isNull());
    QCOMPARE(Windows().main->gauge->Progress(), 0);

    // The wavelength is a result and not an input: its background is the button colour, and it
    // stands with the read-only fields in the list below.
    QCOMPARE(Windows().main->wavelengthEdit->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Button));
    for (QLineEdit* e :
         {Windows().main->gainEdit, Windows().main->resistanceEdit, Windows().main->axialLengthEdit,
          Windows().main->spacingEdit, Windows().main->diameterEdit, Windows().main->turnLengthEdit,
          Windows().main->wavelengthEdit})
      QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
    for (QLineEdit* e :
         {Windows().main->frequencyEdit, Windows().main->circumferenceEdit,
          Windows().main->pitchEdit, Windows().main->turnsEdit, Windows().main->stepEdit,
          Windows().main->wireLengthEdit, Windows().main->reflectorDiameterEdit})
      QVERIFY2(!e->isReadOnly(), qPrintable(e->objectName()));
  }

  void fieldsStartWithTheLocalesSeparator_data() {
    // Column names and types must match the QFETCH lines of the test exactly, since Qt looks the
    // values up by name when the row runs.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");  // Edit1, Edit2, Edit3, Edit4, Edit7, Edit12
    QTest::newRow("comma") << CommaLocale()
                           << QStringList{"2400", "1,1", "13,5", "10", "0,1", "0,125"};
    QTest::newRow("point") << PointLocale()
                           << QStringList{"2400", "1.1", "13.5", "10", "0.1", "0.125"};
  }
  void fieldsStartWithTheLocalesSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    // The locale goes to the fixture, before any field is read, because the start values are
    // already written with its separator.
    FormsFixture forms(locale);
    const QList<QLineEdit*> fields = {
        Windows().main->frequencyEdit, Windows().main->circumferenceEdit,
        Windows().main->pitchEdit,     Windows().main->turnsEdit,
        Windows().main->stepEdit,      Windows().main->wavelengthEdit};
    for (int i = 0; i < fields.size(); ++i) QCOMPARE(fields[i]->text(), texts[i]);
  }

  // The value shown is 300 divided by the one typed: 300 / 2400 = 0.125, 300 / 0.3 = 1000, and 300
  // / 7 = 42.8571428571429, cut to 15 significant digits. Zero and a separator without digits give
  // the error text, while an empty field gives an empty result and no error.
  void wavelengthPreview_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma 2400") << CommaLocale() << "2400"
                                << "0,125";
    QTest::newRow("point 2400") << PointLocale() << "2400"
                                << "0.125";
    QTest::newRow("comma 300") << CommaLocale() << "300"
                               << "1";
    QTest::newRow("comma 0,3") << CommaLocale() << "0,3"
                               << "1000";
    QTest::newRow("point 7") << PointLocale() << "7"
                             << "42.8571428571429";
    QTest::newRow("zero") << CommaLocale() << "0"
                          << "Error -> f";
    QTest::newRow("zero point") << PointLocale() << "0.0"
                                << "Error -> f";
    QTest::newRow("lone separator") << CommaLocale() << ","
                                    << "Error -> f";
    QTest::newRow("empty") << CommaLocale() << ""
                           << "";
  }
  // A pasted frequency whose wavelength a long double cannot hold is as wrong as zero.
  void wavelengthPreviewOfPastedExtremes() {
    FakeServices fake;
    FormsFixture forms(CommaLocale());
    // 300 / 1e-4930 is 3e4932, above the largest long double of about 1.19e4932 where the type has
    // a 15-bit exponent. The other way round, 300 / 1e4932 = 3e-4930 still fits and is shown as a
    // number.
    Windows().main->frequencyEdit->setText(QStringLiteral("1e-4930"));
    QCOMPARE(Windows().main->wavelengthEdit->text(), QStringLiteral("Error -> f"));
    Windows().main->frequencyEdit->setText(QStringLiteral("1e4932"));
    QCOMPARE(Windows().main->wavelengthEdit->text(), QStringLiteral("3E-4930"));
  }

  // The start-up sizes the rectangular chart while it is hidden; its resize handling runs then,
  // not at its first showing, which would wipe a run's trace when redraws on resize are off.
  void firstShowingAfterARunKeepsTheTrace() {
    FakeServices fake;
    FormsFixture forms;
    // All four boxes are set here, so the test does not depend on their defaults. With automatic
    // display off, the chart is still hidden when the run draws on it, and ShowCharts() brings it
    // up for the first time since the start-up.
    Windows().settings->autoShowBox->setChecked(false);        // no automatic display
    Windows().settings->redrawOnResizeBox->setChecked(false);  // no redraw on resize
    Windows().settings->rectangularBox->setChecked(true);      // the rectangular chart
    Windows().settings->polarBox->setChecked(false);
    ShowMainWindow();
    QVERIFY(!Windows().rectChart->isVisible());
    Windows().main->stepEdit->setText(QStringLiteral("1"));
    Windows().main->computeButton->click();
    QVERIFY(fake.messages.isEmpty());
    // copy() makes a deep copy, so nothing drawn on the canvas later can change the picture used
    // for comparison.
    const QImage before = Windows().rectChart->canvas->Image().copy();
    Windows().main->ShowCharts();  // "Zobraziť graf"
    QVERIFY(Windows().rectChart->isVisible());
    QCOMPARE(Windows().rectChart->size(), QSize(654, 464));
    QCOMPARE(Windows().rectChart->canvas->Image(), before);  // the trace as the run drew it
    // Two blank pictures would be equal as well. Counting pure red pixels in the 600 by 400 area
    // at the top left proves that there was a trace to keep.
    int red = 0;
    const QImage& image = Windows().rectChart->canvas->Image();
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 600; ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY(red > 100);
    // An invalid floor no longer speaks up at a showing: nothing is redrawn then.
    Windows().rectChart->hide();
    Windows().settings->floorEdit->setText(QStringLiteral("-2"));
    Windows().main->ShowCharts();
    QVERIFY(fake.messages.isEmpty());
    Windows().rectChart->hide();
  }

  void wavelengthPreview() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FakeServices fake;
    FormsFixture forms(locale);
    // The field must keep exactly what was typed, even a lone "," that the preview answers with
    // its error text. Rejecting or tidying the input would fail the first comparison.
    TypeInto(Windows().main->frequencyEdit, typed);
    QCOMPARE(Windows().main->frequencyEdit->text(), typed);
    QCOMPARE(Windows().main->wavelengthEdit->text(), shown);
  }

  void menuCaptions() {
    FormsFixture forms;
    // The extra parentheses keep the list together: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the commas inside. A list of one item
    // needs none.
    QCOMPARE(ActionTexts(Windows().main->menuBar()),
             (QStringList{" Súbor ", " Nastavenia ", "Nástroje", " Pomoc "}));
    QCOMPARE(
        ActionTexts(Windows().main->fileMenu),
        (QStringList{"Otvoriť návrh…", "Posledné návrhy", "Uložiť návrh…", "-", "Zobraziť hodnoty",
                     "-", "Uložiť projekt *.TXT*", "Uložiť hodnoty grafu *.CSV*",
                     "Exportovať model NEC-2 *.NEC*", "Stavebný list…", "Vytlačiť graf", "-",
                     "Koniec !"}));
    QCOMPARE(ActionTexts(Windows().main->printChartMenu),
             (QStringList{"Pravouhlý graf", "Polárny graf"}));
    QCOMPARE(ActionTexts(Windows().main->settingsMenu), QStringList{"Nstavenia programu"});
    QCOMPARE(ActionTexts(Windows().main->toolsMenu),
             (QStringList{"Simulácia špirálovej antény", "Výpočet integrálnych funkcií",
                          "Analýza antény", "Optimalizácia návrhu"}));
    QCOMPARE(ActionTexts(Windows().main->helpMenu),
             (QStringList{"O špirálových anténach", "O programe"}));
  }

  // Each row pairs the object name of an action with that of the window it opens. Both are looked
  // up at run time, so renaming either one shows as a failed row and not as a compile error.
  void menuItemShowsItsWindow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("values") << "Zobrazihodnoty1"
                            << "Form6";
    QTest::newRow("settings") << "Nstaveniaprogramu1"
                              << "Form3";
    QTest::newRow("sweep") << "Simulciapirlovejantny1"
                           << "Form9";
    QTest::newRow("integrals") << "Vpoetintegrlnychfunkci1"
                               << "Form7";
    QTest::newRow("help") << "Opirlovchantnach1"
                          << "Form4";
    QTest::newRow("about") << "Oprograme1"
                           << "Form5";
  }
  void menuItemShowsItsWindow() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    FakeServices fake;
    FormsFixture forms;
    ShowMainWindow();
    const QList<QWidget*> all = {Windows().rectChart,  Windows().settings, Windows().help,
                                 Windows().about,      Windows().values,   Windows().integrals,
                                 Windows().polarChart, Windows().sweep};
    QWidget* target = nullptr;
    for (QWidget* w : all) {
      // The windows must be hidden beforehand, otherwise one left open by the start-up could pass
      // for the work of the menu item. The charts are in the list although no row opens them, to
      // catch an item that shows more than its own window.
      QVERIFY(!w->isVisible());
      if (w->objectName() == window) target = w;
    }
    QVERIFY(target);
    auto* item = Windows().main->findChild<QAction*>(action);
    QVERIFY(item);
    item->trigger();
    for (QWidget* w : all) QCOMPARE(w->isVisible(), w == target);
    // The main window stays usable beside it.
    QVERIFY(Windows().main->isVisible());
    // A window run with exec() would have kept trigger() from returning, so reaching this point
    // already shows that the item does not block.
    QVERIFY(!target->isModal());
    QVERIFY(fake.messages.isEmpty());
  }

  void endCommandClosesTheProgram() {
    FakeServices fake;
    FormsFixture forms;
    ShowMainWindow();
    // Quitting hides the window, raises the stop request and marks the application as closing. The
    // last mark outlives the fixture and is taken back by cleanup().
    Windows().main->quitAction->trigger();
    QVERIFY(!Windows().main->isVisible());
    QVERIFY(Windows().main->StopRequested());
    QVERIFY(platform::ApplicationClosing());
  }

  void showChartsFollowsTheSettings_data() {
    QTest::addColumn<bool>("rect");
    QTest::addColumn<bool>("polar");
    QTest::newRow("neither") << false << false;
    QTest::newRow("rectangular") << true << false;
    QTest::newRow("polar") << false << true;
    QTest::newRow("both") << true << true;
  }
  void showChartsFollowsTheSettings() {
    QFETCH(bool, rect);
    QFETCH(bool, polar);
    FakeServices fake;
    FormsFixture forms;
    Windows().settings->rectangularBox->setChecked(rect);
    Windows().settings->polarBox->setChecked(polar);
    // The main window is not shown in this test, so the start-up sequence does not run and the
    // click alone decides which charts are visible.
    QTest::mouseClick(Windows().main->showChartsButton, Qt::LeftButton);
    QCOMPARE(Windows().rectChart->isVisible(), rect);
    QCOMPARE(Windows().polarChart->isVisible(), polar);
  }

  void enterInAFieldStartsARun_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma") << CommaLocale();
    QTest::newRow("point") << PointLocale();
  }
  void enterInAFieldStartsARun() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    ShowMainWindow();
    TypeInto(Windows().main->stepEdit, QStringLiteral("30"));  // a short run: 13 samples
    // With the request set beforehand, finding it cleared afterwards proves that the key really
    // started a run.
    Windows().main->Stop();                                    // a run starts by clearing it
    QStringList captions;
    // The title goes back to "Velmorat" when the run ends, so the caption in between can only be
    // collected while messages are processed.
    fake.onProcessMessages = [&] { captions << Windows().main->windowTitle(); };
    QTest::keyClick(Windows().main->pitchEdit, Qt::Key_Return);
    fake.onProcessMessages = nullptr;
    QVERIFY(!Windows().main->StopRequested());
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(Windows().main->wavelengthEdit->text(), locale == CommaLocale() ? "0,125" : "0.125");
    QVERIFY(Windows().main->gainEdit->text().startsWith(locale == CommaLocale() ? "16,8" : "16.8"));
    QVERIFY(
        captions.contains(QStringLiteral("Velmorat - Prebieha výpočet vyžarovacej funkcie...")));
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));

    // The keypad's Enter does the same; an invalid field then reports itself.
    TypeInto(Windows().main->frequencyEdit, QString());
    // Qt has two key codes here: Key_Return for the main keyboard and Key_Enter for the keypad.
    // The field was emptied first, so this run ends in exactly one message, while the valid run
    // above gave none.
    QTest::keyClick(Windows().main->frequencyEdit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(fake.messages.size(), 1);
  }

  void escPressesStop() {
    FakeServices fake;
    // Every widget gets a fresh fixture, otherwise the stop request raised in one pass would
    // satisfy the check in the next. The names cover input fields as well as buttons.
    for (const char* name : {"Edit1", "Edit14", "BitBtn1", "Button1"}) {
      FormsFixture forms;
      ShowMainWindow();
      QWidget* w = Named(Windows().main, name);
      QVERIFY(w);
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY2(Windows().main->StopRequested(), name);
      QVERIFY(Windows().main->gainEdit->text().isEmpty());  // no run started
    }
  }

  void enterOnAFocusedButtonPressesThatButton() {
    FakeServices fake;
    FormsFixture forms;
    ShowMainWindow();
    // Return in a field starts a run, but on a focused button it must press that button. The empty
    // gain field shows that no run was started as well.
    QTest::keyClick(Windows().main->stopButton, Qt::Key_Return);
    QVERIFY(Windows().main->StopRequested());
    QVERIFY(Windows().main->gainEdit->text().isEmpty());
    QVERIFY(fake.messages.isEmpty());
  }

  void printFailureIsReported_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("rectangular") << "Pravouhlgraf1";
    QTest::newRow("polar") << "Polrnygraf1";
  }
  void printFailureIsReported() {
    QFETCH(QString, action);
    FakeServices fake;
    FormsFixture forms;
    auto* item = Windows().main->findChild<QAction*>(action);
    QVERIFY(item);

    int asked = 0;
    // The comma expression counts the call and then answers false, as a user who cancels would.
    // The count proves that the silence comes from the cancelling and not from an action that does
    // nothing.
    fake.printerSetup = [&](QPrinter&) { return ++asked, false; };
    item->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(fake.messages.isEmpty());  // cancelled: nothing to report

    // Now the setup succeeds but names a file in a directory that does not exist, so the failure
    // comes only when the chart is written. The count is checked before messages[0] is read.
    fake.printerSetup = [](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QStringLiteral("/nonexistent-velmorat-dir/chart.pdf"));
      return true;
    };
    item->trigger();
    QCOMPARE(fake.messages.size(), 1);
    // A PDF that cannot be written is no missing printer: the file's message, with the reason.
    QVERIFY2(fake.messages[0].text.startsWith(
                 QStringLiteral("Súbor PDF sa nepodarilo zapísať.\nDôvod: ")),
             qPrintable(fake.messages[0].text));
    QVERIFY(!fake.messages[0].text.contains(QStringLiteral("Pôvodný")));
    QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
  }

  void hintsOfTheFields() {
    FormsFixture forms;
    const QList<QPair<QLineEdit*, QString>> hints = {
        {Windows().main->frequencyEdit, "f: Kladné reálne číslo, napríklad: 2400"},
        {Windows().main->circumferenceEdit, "O: Kladné reálne číslo, napríklad: 1"},
        {Windows().main->pitchEdit,
         "Alfa: Kladné reálne číslo v rozsahu 1° až 89°, napríklad: 13,5°"},
        {Windows().main->turnsEdit, "n: Kladné celé číslo, napríklad: 10"},
        {Windows().main->stepEdit, "k: Kladné reálne číslo maximum=37, napríklad: 0,1"},
        {Windows().main->wavelengthEdit, "Aktuálna vlnová dĺžka pracovnej frekvencie."},
    };
    for (const auto& [field, hint] : hints) QCOMPARE(field->toolTip(), hint);
    // Qt asks the application's style how long to wait before a hint appears, so this shows that
    // the style in use gives the program's own delay. The constants are checked separately,
    // because this comparison would still hold if the constant changed.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay),
             platform::HintPauseMs);
    QCOMPARE(platform::HintPauseMs, 1000);
    QCOMPARE(platform::HintHidePauseMs, 5000);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0, 253, 187));
  }

  void hintsCanBeSwitchedOff() {
    FakeServices fake;
    FormsFixture forms;
    ShowMainWindow();
    // Sends the field the event Qt would send after the mouse has rested on it, so the test need
    // not wait for the delay. It returns the text on show, or an empty string when no hint is
    // visible.
    auto ask = [] {
      QToolTip::hideText();
      const QPoint at(5, 5);
      QHelpEvent e(QEvent::ToolTip, at, Windows().main->circumferenceEdit->mapToGlobal(at));
      QApplication::sendEvent(Windows().main->circumferenceEdit, &e);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Off is tested first, before this test has shown any hint, so the empty answer cannot be
    // confused with an earlier one.
    platform::SetHintsEnabled(false);
    QCOMPARE(ask(), QString());
    platform::SetHintsEnabled(true);
    QCOMPARE(ask(), QStringLiteral("O: Kladné reálne číslo, napríklad: 1"));
    QToolTip::hideText();
  }
};

// Supplies main(), which creates the application object and runs the private slots in the order
// they are declared. The class with Q_OBJECT is defined in a .cpp, so its moc output has to be
// included after it.
QTEST_MAIN(Shell)
#include "test_shell.moc"

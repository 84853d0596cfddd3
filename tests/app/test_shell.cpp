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

#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/HelpWindow.h"
#include "app/AboutBox.h"
#include "app/ValuesWindow.h"
#include "charts/RectChartWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Gauge.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Services.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

namespace {

struct SplashStep {
  QString text;
  bool splash, rect, polar;
  QSize rectSize;
};

QStringList ActionTexts(const QWidget* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions())
    texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

// Widgets of one parent must lie inside it and not on top of each other.
void VerifyLaidOut(const QWidget* parent) {
  QList<const QWidget*> children;
  for (const QObject* o : parent->children())
    if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow()) children << w;
  const QRect inside = parent->rect().adjusted(1, 1, -1, -1);
  for (int i = 0; i < children.size(); ++i) {
    const QWidget* a = children[i];
    QVERIFY2(inside.contains(a->geometry()),
             qPrintable(a->objectName() + " leaves " + parent->objectName()));
    if (const auto* label = qobject_cast<const QLabel*>(a))
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    for (int j = i + 1; j < children.size(); ++j)
      QVERIFY2(!a->geometry().intersects(children[j]->geometry()),
               qPrintable(a->objectName() + " overlaps " + children[j]->objectName()));
  }
}

void ShowMainWindow() {
  Form1->show();
  QVERIFY(Form1->isVisible());
}

}  // namespace

class Shell : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    StopRequested = false;
    platform::SetApplicationClosing(false);
    platform::SetHintsEnabled(true);
  }

  void startupShowsSplashStepsAndSizesCharts() {
    FakeServices fake;
    FormsFixture forms;
    QList<SplashStep> steps;
    fake.onProcessMessages = [&] {
      const QString text = Form10->stepLabel->text();
      if (steps.isEmpty() || steps.last().text != text)
        steps.append(
            {text, Form10->isVisible(), Form2->isVisible(), Form8->isVisible(), Form2->size()});
    };
    ShowMainWindow();
    fake.onProcessMessages = nullptr;

    const QStringList texts = {"            Alokácia pamäte", "Inicializácia pravouhlého grfau",
                               "   Inicializácia polárneho grfau", "                        OK"};
    QCOMPARE(steps.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
      QCOMPARE(steps[i].text, texts[i]);
      QVERIFY(steps[i].splash);
    }
    QVERIFY(!steps[0].rect && !steps[0].polar);
    QVERIFY(steps[1].rect && !steps[1].polar);
    QCOMPARE(steps[1].rectSize, QSize(984, 662));
    QVERIFY(!steps[2].rect && steps[2].polar);
    QVERIFY(!steps[3].rect && !steps[3].polar);
    QCOMPARE(fake.sleptMs, 300 + 300 + 300 + 500);

    QVERIFY(!Form10->isVisible());
    QVERIFY(!Form2->isVisible());
    QVERIFY(!Form8->isVisible());
    QCOMPARE(Form2->size(), QSize(654, 464));
    QCOMPARE(Form1->focusWidget(), static_cast<QWidget*>(Form1->computeButton));

    // Only the first showing runs the sequence.
    Form1->hide();
    ShowMainWindow();
    QCOMPARE(fake.sleptMs, 1400);
  }

  void splashLooksAsDrawn() {
    FormsFixture forms;
    QCOMPARE(Form10->size(), QSize(204, 30));
    QVERIFY(Form10->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(Form10->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Form10->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(Form10->stepLabel->pos(), QPoint(16, 8));
    const QFontInfo face(Form10->stepLabel->font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(face.bold());
    QCOMPARE(Form10->stepLabel->font().pixelSize(), 12);
  }

  void mainWindowIsLaidOutWithoutOverlaps() {
    FormsFixture forms;
    QCOMPARE(Form1->centralWidget()->size(), QSize(695, 351));
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QCOMPARE(Form1->inputGroup->size(), QSize(217, 217));
    QCOMPARE(Form1->runGroup->size(), QSize(129, 217));
    QCOMPARE(Form1->pictureFrame->size(), QSize(297, 209));
    QCOMPARE(Form1->outputGroup->size(), QSize(681, 113));
    VerifyLaidOut(Form1->centralWidget());
    for (const QWidget* group :
         {static_cast<QWidget*>(Form1->inputGroup), static_cast<QWidget*>(Form1->runGroup),
          static_cast<QWidget*>(Form1->outputGroup)})
      VerifyLaidOut(group);
    QCOMPARE(Form1->inputGroup->title(), QStringLiteral(" Vstupné parametre "));
    QCOMPARE(Form1->runGroup->title(), QStringLiteral(" Výpočet "));
    QCOMPARE(Form1->outputGroup->title(), QStringLiteral(" Vypočítané hodnoty "));
    const auto picture = qobject_cast<QLabel*>(Form1->helixPicture);
    QVERIFY(picture && !picture->pixmap().isNull());
    QCOMPARE(Form1->computeButton->text(), QStringLiteral("Vypočítaj"));
    QVERIFY(!Form1->computeButton->icon().isNull());
    QVERIFY(!Form1->stopButton->icon().isNull());
    QCOMPARE(Form1->gauge->Progress(), 0);

    QCOMPARE(Form1->wavelengthEdit->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Button));
    for (QLineEdit* e : {Form1->gainEdit, Form1->resistanceEdit, Form1->axialLengthEdit, Form1->spacingEdit, Form1->diameterEdit,
                         Form1->turnLengthEdit, Form1->wavelengthEdit})
      QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
    for (QLineEdit* e : {Form1->frequencyEdit, Form1->circumferenceEdit, Form1->pitchEdit, Form1->turnsEdit, Form1->stepEdit,
                         Form1->wireLengthEdit, Form1->reflectorDiameterEdit})
      QVERIFY2(!e->isReadOnly(), qPrintable(e->objectName()));
  }

  void fieldsStartWithTheLocalesSeparator_data() {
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
    FormsFixture forms(locale);
    const QList<QLineEdit*> fields = {Form1->frequencyEdit, Form1->circumferenceEdit, Form1->pitchEdit,
                                      Form1->turnsEdit, Form1->stepEdit, Form1->wavelengthEdit};
    for (int i = 0; i < fields.size(); ++i) QCOMPARE(fields[i]->text(), texts[i]);
  }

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
    Form1->frequencyEdit->setText(QStringLiteral("1e-4930"));
    QCOMPARE(Form1->wavelengthEdit->text(), QStringLiteral("Error -> f"));
    Form1->frequencyEdit->setText(QStringLiteral("1e4932"));
    QCOMPARE(Form1->wavelengthEdit->text(), QStringLiteral("3E-4930"));
  }

  // The start-up sizes the rectangular chart while it is hidden; its resize handling runs then,
  // not at its first showing, which would wipe a run's trace when redraws on resize are off.
  void firstShowingAfterARunKeepsTheTrace() {
    FakeServices fake;
    FormsFixture forms;
    Form3->autoShowBox->setChecked(false);  // no automatic display
    Form3->redrawOnResizeBox->setChecked(false);  // no redraw on resize
    Form3->rectangularBox->setChecked(true);   // the rectangular chart
    Form3->polarBox->setChecked(false);
    ShowMainWindow();
    QVERIFY(!Form2->isVisible());
    Form1->stepEdit->setText(QStringLiteral("1"));
    Form1->computeButton->click();
    QVERIFY(fake.messages.isEmpty());
    const QImage before = Form2->canvas->Image().copy();
    Form1->ShowCharts();  // "Zobraziť graf"
    QVERIFY(Form2->isVisible());
    QCOMPARE(Form2->size(), QSize(654, 464));
    QCOMPARE(Form2->canvas->Image(), before);  // the trace as the run drew it
    int red = 0;
    const QImage& image = Form2->canvas->Image();
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 600; ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY(red > 100);
    // An invalid floor no longer speaks up at a showing: nothing is redrawn then.
    Form2->hide();
    Form3->floorEdit->setText(QStringLiteral("-2"));
    Form1->ShowCharts();
    QVERIFY(fake.messages.isEmpty());
    Form2->hide();
  }

  void wavelengthPreview() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FakeServices fake;
    FormsFixture forms(locale);
    TypeInto(Form1->frequencyEdit, typed);
    QCOMPARE(Form1->frequencyEdit->text(), typed);
    QCOMPARE(Form1->wavelengthEdit->text(), shown);
  }

  void menuCaptions() {
    FormsFixture forms;
    QCOMPARE(ActionTexts(Form1->menuBar()),
             (QStringList{" Súbor ", " Nastavenia ", "Nástroje", " Pomoc "}));
    QCOMPARE(
        ActionTexts(Form1->fileMenu),
        (QStringList{"Otvoriť návrh…", "Posledné návrhy", "Uložiť návrh…", "-", "Zobraziť hodnoty",
                     "-", "Uložiť projekt *.TXT*", "Uložiť hodnoty grafu *.CSV*",
                     "Exportovať model NEC-2 *.NEC*", "Vytlačiť graf", "-", "Koniec !"}));
    QCOMPARE(ActionTexts(Form1->printChartMenu), (QStringList{"Pravouhlý graf", "Polárny graf"}));
    QCOMPARE(ActionTexts(Form1->settingsMenu), QStringList{"Nstavenia programu"});
    QCOMPARE(ActionTexts(Form1->toolsMenu),
             (QStringList{"Simulácia špirálovej antény", "Výpočet integrálnych funkcií",
                          "Analýza antény"}));
    QCOMPARE(ActionTexts(Form1->helpMenu), (QStringList{"O špirálových anténach", "O programe"}));
  }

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
    const QList<QWidget*> all = {Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9};
    QWidget* target = nullptr;
    for (QWidget* w : all) {
      QVERIFY(!w->isVisible());
      if (w->objectName() == window) target = w;
    }
    QVERIFY(target);
    auto* item = Form1->findChild<QAction*>(action);
    QVERIFY(item);
    item->trigger();
    for (QWidget* w : all) QCOMPARE(w->isVisible(), w == target);
    // The main window stays usable beside it.
    QVERIFY(Form1->isVisible());
    QVERIFY(!target->isModal());
    QVERIFY(fake.messages.isEmpty());
  }

  void endCommandClosesTheProgram() {
    FakeServices fake;
    FormsFixture forms;
    ShowMainWindow();
    Form1->quitAction->trigger();
    QVERIFY(!Form1->isVisible());
    QVERIFY(StopRequested);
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
    Form3->rectangularBox->setChecked(rect);
    Form3->polarBox->setChecked(polar);
    QTest::mouseClick(Form1->showChartsButton, Qt::LeftButton);
    QCOMPARE(Form2->isVisible(), rect);
    QCOMPARE(Form8->isVisible(), polar);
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
    TypeInto(Form1->stepEdit, QStringLiteral("30"));  // a short run: 13 samples
    StopRequested = true;                          // a run starts by clearing it
    QStringList captions;
    fake.onProcessMessages = [&] { captions << Form1->windowTitle(); };
    QTest::keyClick(Form1->pitchEdit, Qt::Key_Return);
    fake.onProcessMessages = nullptr;
    QVERIFY(!StopRequested);
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(Form1->wavelengthEdit->text(), locale == CommaLocale() ? "0,125" : "0.125");
    QVERIFY(Form1->gainEdit->text().startsWith(locale == CommaLocale() ? "16,8" : "16.8"));
    QVERIFY(
        captions.contains(QStringLiteral("Velmorat - Prebieha výpočet vyžarovacej funkcie...")));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Velmorat"));

    // The keypad's Enter does the same; an invalid field then reports itself.
    TypeInto(Form1->frequencyEdit, QString());
    QTest::keyClick(Form1->frequencyEdit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(fake.messages.size(), 1);
  }

  void escPressesStop() {
    FakeServices fake;
    FormsFixture forms;
    ShowMainWindow();
    for (QWidget* w :
         {static_cast<QWidget*>(Form1->frequencyEdit), static_cast<QWidget*>(Form1->reflectorDiameterEdit),
          static_cast<QWidget*>(Form1->computeButton), static_cast<QWidget*>(Form1->showChartsButton)}) {
      StopRequested = false;
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY2(StopRequested, qPrintable(w->objectName()));
    }
    QVERIFY(Form1->gainEdit->text().isEmpty());  // no run started
  }

  void enterOnAFocusedButtonPressesThatButton() {
    FakeServices fake;
    FormsFixture forms;
    ShowMainWindow();
    QTest::keyClick(Form1->stopButton, Qt::Key_Return);
    QVERIFY(StopRequested);
    QVERIFY(Form1->gainEdit->text().isEmpty());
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
    auto* item = Form1->findChild<QAction*>(action);
    QVERIFY(item);

    int asked = 0;
    fake.printerSetup = [&](QPrinter&) { return ++asked, false; };
    item->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(fake.messages.isEmpty());  // cancelled: nothing to report

    fake.printerSetup = [](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QStringLiteral("/nonexistent-velmorat-dir/chart.pdf"));
      return true;
    };
    item->trigger();
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text,
             QStringLiteral("Graf sa nepodarilo vytlačiť. Nainštaljte prosím tlačiareň."));
    QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Box);
  }

  void hintsOfTheFields() {
    FormsFixture forms;
    const QList<QPair<QLineEdit*, QString>> hints = {
        {Form1->frequencyEdit, "f: Kladné reálne číslo, napríklad: 2400"},
        {Form1->circumferenceEdit, "O: Kladné reálne číslo, napríklad: 1"},
        {Form1->pitchEdit, "Alfa: Kladné reálne číslo v rozsahu 1° až 89°, napríklad: 13,5°"},
        {Form1->turnsEdit, "n: Kladné celé číslo, napríklad: 10"},
        {Form1->stepEdit, "k: Kladné reálne číslo maximum=37, napríklad: 0,1"},
        {Form1->wavelengthEdit, "Aktuálna vlnová dĺžka pracovnej frekvencie."},
    };
    for (const auto& [field, hint] : hints) QCOMPARE(field->toolTip(), hint);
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
    auto ask = [] {
      QToolTip::hideText();
      const QPoint at(5, 5);
      QHelpEvent e(QEvent::ToolTip, at, Form1->circumferenceEdit->mapToGlobal(at));
      QApplication::sendEvent(Form1->circumferenceEdit, &e);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    platform::SetHintsEnabled(false);
    QCOMPARE(ask(), QString());
    platform::SetHintsEnabled(true);
    QCOMPARE(ask(), QStringLiteral("O: Kladné reálne číslo, napríklad: 1"));
    QToolTip::hideText();
  }
};

QTEST_MAIN(Shell)
#include "test_shell.moc"

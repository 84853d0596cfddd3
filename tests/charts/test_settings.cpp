// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: its layout and defaults, the enabling rules, the colour swatches with
// their dialogs and "Default" buttons, and the OK steps in order.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/MainWindow.h"
#include "charts/ChartSettings.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/widgets/FieldColour.h"
#include "platform/desktop/Hints.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/PerTestWindows.h"

namespace {
const QString NotNumber = QStringLiteral(
    "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo alebo je v ňom viac "
    "ako jeden znak \"-\". ");
const QString OutOfRange = QStringLiteral(
    "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
    "F(theta) zmeníte v nastaveniach.");

QPoint InForm(QWidget* w) { return w->mapTo(Form3, QPoint(0, 0)); }
QColor Swatch(QFrame* p) { return p->palette().color(QPalette::Window); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
}  // namespace

class Settings : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    windows.Make();
    platform::SetHintsEnabled(true);
  }
  void cleanup() { windows.Drop(); }

  void layoutAndDefaults() {
    QCOMPARE(Form3->size(), QSize(625, 329));  // 24 wider, for the dB row
    QCOMPARE(Form3->minimumSize(), Form3->maximumSize());
    QVERIFY(Form3->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!Form3->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!Form3->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(Form3->parentWidget(), static_cast<QWidget*>(Form1));
    QCOMPARE(Form3->floorEdit->maxLength(), 5);
    QCOMPARE(InForm(Form3->absoluteButton), QPoint(24, 128));
    QCOMPARE(InForm(Form3->decibelButton), QPoint(24, 152));
    QCOMPARE(InForm(Form3->polarBox), QPoint(32, 53));
    QCOMPARE(InForm(Form3->redrawOnResizeBox), QPoint(400, 184));
    QCOMPARE(InForm(Form3->redrawOnResizeSecondLine), QPoint(418, 200));
    QCOMPARE(QRect(InForm(Form3->traceSwatch), Form3->traceSwatch->size()), QRect(160, 240, 33, 17));
    QCOMPARE(QRect(InForm(Form3->fillDefaultButton), Form3->fillDefaultButton->size()), QRect(200, 216, 57, 17));
    QCOMPARE(Form3->okButton->geometry(), QRect(268, 280, 81, 25));
    QCOMPARE(Form3->statusLine->geometry(), QRect(0, 312, 625, 17));
    QCOMPARE(Form3->statusLine->text(), QStringLiteral("Zmena hodnôt sa aplikuje až po výpočte."));
    QCOMPARE(Form3->backgroundSwatch->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form3->floorEdit->toolTip(),
             QStringLiteral("F(Theta): Záporné reálne číslo v rozsahu -1000dB až -3dB, "
                            "napríklad: -50dB"));
    QCOMPARE(Form3->traceDefaultButton->toolTip(),
             QStringLiteral("Kliknutím nastabíte pôvodnú farbu priebehu."));
    // Only the group titles are bold; what they hold keeps the normal font.
    QVERIFY(!Form3->polarBox->font().bold());

    const TChartSettings s = CurrentChartSettings();
    QVERIFY(s.ShowPolar && !s.ShowRectangular && s.DecibelScale && s.ShowGrid);
    QVERIFY(!s.AutoShow && !s.TransparentChart && !s.MainOnTop && s.RedrawOnResize && s.ShowHints);
    QCOMPARE(s.FminText, QStringLiteral("-50"));
    QCOMPARE(ResolveColour(s.BackgroundColour), ButtonFace());
    QCOMPARE(ResolveColour(s.FillColour), ButtonFace());
    QCOMPARE(s.TraceColour, QColor(255, 0, 0));
    QCOMPARE(Swatch(Form3->traceSwatch), QColor(255, 0, 0));
  }

  void enablingRules() {
    Form3->show();
    QTest::mouseClick(Form3->absoluteButton, Qt::LeftButton);
    QVERIFY(!Form3->floorEdit->isEnabled() && !Form3->floorCaption->isEnabled() &&
            !Form3->floorUnit->isEnabled());
    QVERIFY(!CurrentChartSettings().DecibelScale);
    QTest::mouseClick(Form3->decibelButton, Qt::LeftButton);
    QVERIFY(Form3->floorEdit->isEnabled() && Form3->floorCaption->isEnabled() &&
            Form3->floorUnit->isEnabled());

    QTest::mouseClick(Form3->transparentBox, Qt::LeftButton);
    QVERIFY(CurrentChartSettings().TransparentChart);
    QVERIFY(!Form3->fillSwatch->isEnabled() && !Form3->fillDefaultButton->isEnabled());
    QVERIFY(Form3->backgroundSwatch->isEnabled() && Form3->traceDefaultButton->isEnabled());
    windows.fake->colourAnswer = QColor(0, 0, 255);
    QTest::mouseClick(Form3->fillSwatch, Qt::LeftButton);
    QVERIFY(windows.fake->colourInitials.isEmpty());
    QTest::mouseClick(Form3->transparentBox, Qt::LeftButton);
    QVERIFY(Form3->fillSwatch->isEnabled() && Form3->fillDefaultButton->isEnabled());
  }

  void colourDialogsStartFromTheirLastChoice() {
    Form3->show();
    windows.fake->colourAnswer = QColor(0, 0, 255);
    QTest::mouseClick(Form3->backgroundSwatch, Qt::LeftButton);
    QCOMPARE(windows.fake->colourInitials, QList<QColor>{Qt::black});
    QCOMPARE(Form3->BackgroundColour(), QColor(0, 0, 255));
    QCOMPARE(Swatch(Form3->backgroundSwatch), QColor(0, 0, 255));

    // "Default" resets the swatch, not the dialog's memory.
    QTest::mouseClick(Form3->backgroundDefaultButton, Qt::LeftButton);
    QCOMPARE(ResolveColour(CurrentChartSettings().BackgroundColour), ButtonFace());
    QCOMPARE(Swatch(Form3->backgroundSwatch), ButtonFace());
    windows.fake->colourAnswer.reset();  // cancelled
    QTest::mouseClick(Form3->backgroundSwatch, Qt::LeftButton);
    QCOMPARE(windows.fake->colourInitials.last(), QColor(0, 0, 255));
    QCOMPARE(Swatch(Form3->backgroundSwatch), ButtonFace());

    // Each swatch has its own dialog.
    windows.fake->colourAnswer = QColor(0, 128, 0);
    QTest::mouseClick(Form3->traceSwatch, Qt::LeftButton);
    QCOMPARE(windows.fake->colourInitials.last(), QColor(Qt::black));
    QCOMPARE(CurrentChartSettings().TraceColour, QColor(0, 128, 0));
    QTest::mouseClick(Form3->fillSwatch, Qt::LeftButton);
    QCOMPARE(windows.fake->colourInitials.last(), QColor(Qt::black));
    QCOMPARE(CurrentChartSettings().FillColour, QColor(0, 128, 0));
    QTest::mouseClick(Form3->fillDefaultButton, Qt::LeftButton);
    QCOMPARE(ResolveColour(CurrentChartSettings().FillColour), ButtonFace());
    QTest::mouseClick(Form3->traceDefaultButton, Qt::LeftButton);
    QCOMPARE(CurrentChartSettings().TraceColour, QColor(255, 0, 0));
    QCOMPARE(Swatch(Form3->traceSwatch), QColor(255, 0, 0));
  }

  // The dB row: button, floor caption, field and unit side by side, each whole, in the
  // dialog's 8-point face, on one baseline, and inside the values group; "-1000" fits the field.
  void floorRowIsWholeOnOneLine() {
    Form3->show();
    QWidget* row[] = {Form3->decibelButton, Form3->floorCaption, Form3->floorEdit, Form3->floorUnit};
    for (int i = 0; i + 1 < 4; ++i)
      QVERIFY2(row[i]->geometry().right() < row[i + 1]->x(), qPrintable(row[i]->objectName()));
    for (QLabel* l : {Form3->floorCaption, Form3->floorUnit}) {
      QCOMPARE(l->font().pointSize(), 8);
      QVERIFY(l->width() >= l->sizeHint().width());
      QCOMPARE(l->y(), Form3->decibelButton->y());  // same line box, text centred: one baseline
      QCOMPARE(l->height(), Form3->decibelButton->height());
      QVERIFY(l->alignment() & Qt::AlignVCenter);
    }
    QCOMPARE(Form3->decibelButton->font().pointSize(), 8);
    QVERIFY(Form3->decibelButton->width() >= Form3->decibelButton->sizeHint().width());
    QCOMPARE(Form3->floorEdit->geometry().center().y(), Form3->decibelButton->geometry().center().y());
    QVERIFY(Form3->floorUnit->geometry().right() < Form3->valuesGroup->geometry().right());
    TypeInto(Form3->floorEdit, QStringLiteral("-1000"));
    const QRect cursor = Form3->floorEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(cursor.center().x() - Form3->floorEdit->fontMetrics().horizontalAdvance("-1000") >= 0);
  }

  // Every change of the dialog reaches the settings store at once; without the dialog the
  // store keeps what was set last, so drawing code needs no settings window.
  void storeFollowsEveryChange() {
    Form3->rectangularBox->setChecked(true);
    QVERIFY(CurrentChartSettings().ShowRectangular);
    QTest::mouseClick(Form3->absoluteButton, Qt::LeftButton);
    QVERIFY(!CurrentChartSettings().DecibelScale);
    Form3->floorEdit->setText(QStringLiteral("-20"));
    QCOMPARE(CurrentChartSettings().FminText, QStringLiteral("-20"));
    Form3->SetTraceColour(QColor(0, 0, 255));
    QCOMPARE(CurrentChartSettings().TraceColour, QColor(0, 0, 255));
    Form3->transparentBox->setChecked(true);
    QVERIFY(CurrentChartSettings().TransparentChart);

    delete Form3;
    Form3 = nullptr;
    QCOMPARE(CurrentChartSettings().FminText, QStringLiteral("-20"));
    TChartSettings s;
    s.ShowGrid = false;
    SetChartSettings(s);
    QVERIFY(!CurrentChartSettings().ShowGrid);
    QVERIFY(CurrentChartSettings().DecibelScale);
  }

  void showFocusesOk() {
    Form3->show();
    QCOMPARE(Form3->focusWidget(), static_cast<QWidget*>(Form3->okButton));
  }

  // Enter presses the focused button: OK closes the dialog after its checks, a Default button
  // gives its colour back.
  void enterPressesTheFocusedButton() {
    Form3->show();
    Form3->floorEdit->setText(QStringLiteral("-2"));
    Form3->okButton->setFocus();
    QTest::keyClick(Form3->okButton, Qt::Key_Return);
    QCOMPARE(windows.fake->messages.size(), 1);  // the floor's check ran and kept the dialog open
    QVERIFY(Form3->isVisible());
    Form3->floorEdit->setText(QStringLiteral("-50"));
    Form3->SetTraceColour(QColor(0, 0, 255));
    Form3->traceDefaultButton->setFocus();
    QTest::keyClick(Form3->traceDefaultButton, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Form3->TraceColour(), QColor(255, 0, 0));
    Form3->okButton->setFocus();
    QTest::keyClick(Form3->okButton, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(windows.fake->messages.size(), 1);
    QVERIFY(!Form3->isVisible());
  }

  void okChecksTheFloor_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QString>("fmin");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    const int info = int(RecordedMessage::Kind::Information);
    const int warn = int(RecordedMessage::Kind::Warning);
    for (const QLocale& l : {CommaLocale(), PointLocale()}) {
      const QString sep = l.decimalPoint();
      const char* tag = l == CommaLocale() ? "comma" : "point";
      QTest::addRow("-50 %s", tag) << l << false << "-50" << QString() << 0;
      QTest::addRow("-3.5 %s", tag) << l << false << "-3" + sep + "5" << QString() << 0;
      QTest::addRow("-1000 %s", tag) << l << false << "-1000" << QString() << 0;
      QTest::addRow("-3 %s", tag) << l << false << "-3" << OutOfRange << warn;
      QTest::addRow("-1001 %s", tag) << l << false << "-1001" << OutOfRange << warn;
      QTest::addRow("-2 absolute %s", tag) << l << true << "-2" << OutOfRange << warn;
    }
    QTest::addRow("lone minus") << CommaLocale() << false << "-" << NotNumber << info;
    QTest::addRow("two minus signs") << CommaLocale() << false << "--5" << NotNumber << info;
    QTest::addRow("empty") << CommaLocale() << false << "" << NotNumber << info;
    QTest::addRow("other separator") << CommaLocale() << false << "-3.5" << NotNumber << info;
  }
  void okChecksTheFloor() {
    QFETCH(QLocale, locale);
    QFETCH(bool, absolute);
    QFETCH(QString, fmin);
    QFETCH(QString, message);
    QFETCH(int, kind);
    windows.Remake(locale);
    Form3->show();
    Form3->floorEdit->setText(fmin);
    if (absolute) QTest::mouseClick(Form3->absoluteButton, Qt::LeftButton);
    Form3->hintsBox->setChecked(false);
    Form3->mainOnTopBox->setChecked(true);
    QTest::mouseClick(Form3->okButton, Qt::LeftButton);
    // The main window's stacking comes first and holds whatever follows.
    QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    if (message.isEmpty()) {
      QVERIFY(windows.fake->messages.isEmpty());
      QVERIFY(!Form3->isVisible());
      QVERIFY(!platform::HintsEnabled());
      QVERIFY(!platform::FieldMarked(Form3->floorEdit));
    } else {
      QCOMPARE(windows.fake->messages.size(), 1);
      QCOMPARE(windows.fake->messages[0].text, message);
      QCOMPARE(int(windows.fake->messages[0].kind), kind);
      QVERIFY(Form3->isVisible());
      QVERIFY(platform::HintsEnabled());
      QVERIFY(platform::FieldMarked(Form3->floorEdit));
    }
  }

  void typingClearsTheErrorColour() {
    Form3->show();
    Form3->floorEdit->setText(QStringLiteral("-2"));
    Form3->okButton->click();
    QVERIFY(platform::FieldMarked(Form3->floorEdit));
    Form3->floorEdit->setFocus();
    Form3->floorEdit->end(false);
    QTest::keyClick(Form3->floorEdit, Qt::Key_A, Qt::NoModifier);
    QVERIFY(!platform::FieldMarked(Form3->floorEdit));
    QCOMPARE(Form3->floorEdit->text(), QStringLiteral("-2"));
    QCOMPARE(windows.fake->beeps, 1);
    QTest::keyClicks(Form3->floorEdit, QStringLiteral("0"));
    QCOMPARE(Form3->floorEdit->text(), QStringLiteral("-20"));
    Form3->okButton->click();
    QVERIFY(!Form3->isVisible());
    QCOMPARE(windows.fake->messages.size(), 1);
  }

  void okWithoutOnTopRestoresTheNormalStyle() {
    Form3->mainOnTopBox->setChecked(true);
    Form3->okButton->click();
    QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Form3->show();
    Form3->mainOnTopBox->setChecked(false);
    Form3->okButton->click();
    QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(platform::HintsEnabled());
  }

 private:
  PerTestWindows windows;
};

QTEST_MAIN(Settings)
#include "test_settings.moc"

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
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/desktop/Hints.h"
#include "platform/session/ChartSettings.h"
#include "platform/widgets/FieldColour.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/PerTestWindows.h"

namespace {
// Expected for a floor text that does not parse as a number in the windows' locale; the data rows
// pair it with an Information message. It is compared whole, trailing space included, so the
// program's text and this one must change together.
const QString NotNumber = QStringLiteral(
    "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo alebo je v ňom viac "
    "ako jeden znak \"-\". ");
// Expected, as a Warning, for a number outside the range. The wording leaves the ends open; the
// data rows settle them: -1000 is accepted, -3 is refused.
const QString OutOfRange = QStringLiteral(
    "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
    "F(theta) zmeníte v nastaveniach.");

// Position of a widget's top left corner in the dialog's own coordinates. pos() would be relative
// to the direct parent, such as a group box. mapTo() needs the dialog to be an ancestor of the
// widget.
QPoint InForm(QWidget* w) { return w->mapTo(Windows().settings, QPoint(0, 0)); }
// Reads a swatch's colour from the Window role of its palette, so the tests see what the frame is
// set to show and not just what the dialog has stored.
QColor Swatch(QFrame* p) { return p->palette().color(QPalette::Window); }
// Asked of the application palette at each call, so the expected default follows the style the
// tests run under instead of a fixed RGB value.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
}  // namespace

// Drives the settings dialog through clicks, keys and setters, then checks three places: the
// widgets, the chart settings held by the document, and what the fake services recorded. QtTest
// runs each private slot as a test, with init() before and cleanup() after it, and again for each
// data row, so no test relies on another's windows. Texts, colours and ticks reach the document at
// once; the floor's check, the hints and the main window's stacking wait for OK.
class Settings : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // The hint switch is global to the program and outlives the windows. An accepted row of
    // okChecksTheFloor leaves it off, so it is turned on again here for the next test.
    windows.Make();
    platform::SetHintsEnabled(true);
  }
  // QtTest calls this after a failed test too, so a failure halfway does not leave its windows to
  // the next test.
  void cleanup() { windows.Drop(); }

  void layoutAndDefaults() {
    QCOMPARE(Windows().settings->size(), QSize(625, 329));  // 24 wider, for the dB row
    // Equal minimum and maximum sizes are what make the dialog's size fixed.
    QCOMPARE(Windows().settings->minimumSize(), Windows().settings->maximumSize());
    QVERIFY(Windows().settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!Windows().settings->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!Windows().settings->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(Windows().settings->parentWidget(), static_cast<QWidget*>(Windows().main));
    // Five characters are just enough for "-1000", the longest whole number in the range. "-1001"
    // fits as well, so the length cannot stand in for the range check at OK.
    QCOMPARE(Windows().settings->floorEdit->maxLength(), 5);
    QCOMPARE(InForm(Windows().settings->absoluteButton), QPoint(24, 128));
    QCOMPARE(InForm(Windows().settings->decibelButton), QPoint(24, 152));
    QCOMPARE(InForm(Windows().settings->polarBox), QPoint(32, 53));
    QCOMPARE(InForm(Windows().settings->redrawOnResizeBox), QPoint(400, 184));
    QCOMPARE(InForm(Named(Windows().settings, "Label1")), QPoint(418, 200));
    QCOMPARE(
        QRect(InForm(Windows().settings->traceSwatch), Windows().settings->traceSwatch->size()),
        QRect(160, 240, 33, 17));
    QCOMPARE(QRect(InForm(Windows().settings->fillDefaultButton),
                   Windows().settings->fillDefaultButton->size()),
             QRect(200, 216, 57, 17));
    QCOMPARE(Windows().settings->okButton->geometry(), QRect(268, 280, 81, 25));
    QCOMPARE(Named(Windows().settings, "Panel4")->geometry(), QRect(0, 312, 625, 17));
    QCOMPARE(Named<QLabel>(Windows().settings, "Panel4")->text(),
             QStringLiteral("Zmena hodnôt sa aplikuje až po výpočte."));
    QCOMPARE(Windows().settings->backgroundSwatch->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Windows().settings->floorEdit->toolTip(),
             QStringLiteral("F(Theta): Záporné reálne číslo v rozsahu -1000dB až -3dB, "
                            "napríklad: -50dB"));
    QCOMPARE(Windows().settings->traceDefaultButton->toolTip(),
             QStringLiteral("Kliknutím nastabíte pôvodnú farbu priebehu."));
    // Only the group titles are bold; what they hold keeps the normal font.
    QVERIFY(!Windows().settings->polarBox->font().bold());

    // The dialog has not been touched yet, so these are the defaults as the document holds them
    // after the windows are made.
    const TChartSettings s = Windows().document->Chart();
    QVERIFY(s.ShowPolar && !s.ShowRectangular && s.DecibelScale && s.ShowGrid);
    QVERIFY(!s.AutoShow && !s.TransparentChart && !s.MainOnTop && s.RedrawOnResize && s.ShowHints);
    QCOMPARE(s.FminText, QStringLiteral("-50"));
    // Background and fill default to the palette's button colour, so they go through ResolveColour
    // before the comparison. The trace has a fixed red and is compared as stored.
    QCOMPARE(ResolveColour(s.BackgroundColour), ButtonFace());
    QCOMPARE(ResolveColour(s.FillColour), ButtonFace());
    QCOMPARE(s.TraceColour, QColor(255, 0, 0));
    QCOMPARE(Swatch(Windows().settings->traceSwatch), QColor(255, 0, 0));
  }

  void enablingRules() {
    Windows().settings->show();
    // The floor has no use on an absolute scale, so choosing it greys the field together with its
    // caption and unit; choosing decibels brings all three back.
    QTest::mouseClick(Windows().settings->absoluteButton, Qt::LeftButton);
    QVERIFY(!Windows().settings->floorEdit->isEnabled() &&
            !Windows().settings->floorCaption->isEnabled() &&
            !Windows().settings->floorUnit->isEnabled());
    QVERIFY(!Windows().document->Chart().DecibelScale);
    QTest::mouseClick(Windows().settings->decibelButton, Qt::LeftButton);
    QVERIFY(Windows().settings->floorEdit->isEnabled() &&
            Windows().settings->floorCaption->isEnabled() &&
            Windows().settings->floorUnit->isEnabled());

    QTest::mouseClick(Windows().settings->transparentBox, Qt::LeftButton);
    QVERIFY(Windows().document->Chart().TransparentChart);
    QVERIFY(!Windows().settings->fillSwatch->isEnabled() &&
            !Windows().settings->fillDefaultButton->isEnabled());
    // Transparency takes away just the fill's controls; background and trace stay open to change.
    QVERIFY(Windows().settings->backgroundSwatch->isEnabled() &&
            Windows().settings->traceDefaultButton->isEnabled());
    // An answer is made ready so that a dialog opened by mistake would return a colour. The empty
    // list of initial colours then proves that the click on the disabled swatch opened none.
    windows.fake->colourAnswer = QColor(0, 0, 255);
    QTest::mouseClick(Windows().settings->fillSwatch, Qt::LeftButton);
    QVERIFY(windows.fake->colourInitials.isEmpty());
    QTest::mouseClick(Windows().settings->transparentBox, Qt::LeftButton);
    QVERIFY(Windows().settings->fillSwatch->isEnabled() &&
            Windows().settings->fillDefaultButton->isEnabled());
  }

  void colourDialogsStartFromTheirLastChoice() {
    Windows().settings->show();
    windows.fake->colourAnswer = QColor(0, 0, 255);
    QTest::mouseClick(Windows().settings->backgroundSwatch, Qt::LeftButton);
    // colourInitials records the colour each dialog was opened with. The first opening starts from
    // black, although the swatch shows the button colour at that moment.
    QCOMPARE(windows.fake->colourInitials, QList<QColor>{Qt::black});
    QCOMPARE(Windows().settings->BackgroundColour(), QColor(0, 0, 255));
    QCOMPARE(Swatch(Windows().settings->backgroundSwatch), QColor(0, 0, 255));

    // "Default" resets the swatch, not the dialog's memory.
    QTest::mouseClick(Windows().settings->backgroundDefaultButton, Qt::LeftButton);
    QCOMPARE(ResolveColour(Windows().document->Chart().BackgroundColour), ButtonFace());
    QCOMPARE(Swatch(Windows().settings->backgroundSwatch), ButtonFace());
    windows.fake->colourAnswer.reset();  // cancelled
    QTest::mouseClick(Windows().settings->backgroundSwatch, Qt::LeftButton);
    // The swatch is back at the button colour, yet the dialog opens with the blue chosen before.
    // As this opening is cancelled, the swatch must stay as it was.
    QCOMPARE(windows.fake->colourInitials.last(), QColor(0, 0, 255));
    QCOMPARE(Swatch(Windows().settings->backgroundSwatch), ButtonFace());

    // Each swatch has its own dialog.
    windows.fake->colourAnswer = QColor(0, 128, 0);
    QTest::mouseClick(Windows().settings->traceSwatch, Qt::LeftButton);
    // Black again, neither the trace's own red nor the blue remembered for the background.
    QCOMPARE(windows.fake->colourInitials.last(), QColor(Qt::black));
    QCOMPARE(Windows().document->Chart().TraceColour, QColor(0, 128, 0));
    QTest::mouseClick(Windows().settings->fillSwatch, Qt::LeftButton);
    // The trace has just been given green, so black here shows that the fill does not share the
    // trace's memory either. The answer is still green, which is why the fill becomes green next.
    QCOMPARE(windows.fake->colourInitials.last(), QColor(Qt::black));
    QCOMPARE(Windows().document->Chart().FillColour, QColor(0, 128, 0));
    QTest::mouseClick(Windows().settings->fillDefaultButton, Qt::LeftButton);
    QCOMPARE(ResolveColour(Windows().document->Chart().FillColour), ButtonFace());
    QTest::mouseClick(Windows().settings->traceDefaultButton, Qt::LeftButton);
    QCOMPARE(Windows().document->Chart().TraceColour, QColor(255, 0, 0));
    QCOMPARE(Swatch(Windows().settings->traceSwatch), QColor(255, 0, 0));
  }

  // The dB row: button, floor caption, field and unit side by side, each whole, in the
  // dialog's 8-point face, on one baseline, and inside the values group; "-1000" fits the field.
  void floorRowIsWholeOnOneLine() {
    Windows().settings->show();
    QWidget* row[] = {Windows().settings->decibelButton, Windows().settings->floorCaption,
                      Windows().settings->floorEdit, Windows().settings->floorUnit};
    // Compares neighbours in pairs. right() is x + width - 1, so with x = 10 and width = 20 it is
    // 29 and the next widget may start at 30: touching passes, overlapping fails. Both positions
    // must be relative to the same parent.
    for (int i = 0; i + 1 < 4; ++i)
      QVERIFY2(row[i]->geometry().right() < row[i + 1]->x(), qPrintable(row[i]->objectName()));
    for (QLabel* l : {Windows().settings->floorCaption, Windows().settings->floorUnit}) {
      QCOMPARE(l->font().pointSize(), 8);
      // A label narrower than its size hint would have its text cut off.
      QVERIFY(l->width() >= l->sizeHint().width());
      QCOMPARE(
          l->y(),
          Windows().settings->decibelButton->y());  // same line box, text centred: one baseline
      QCOMPARE(l->height(), Windows().settings->decibelButton->height());
      QVERIFY(l->alignment() & Qt::AlignVCenter);
    }
    QCOMPARE(Windows().settings->decibelButton->font().pointSize(), 8);
    QVERIFY(Windows().settings->decibelButton->width() >=
            Windows().settings->decibelButton->sizeHint().width());
    // The field is matched by its vertical centre, since unlike the labels it need not share the
    // button's top and height.
    QCOMPARE(Windows().settings->floorEdit->geometry().center().y(),
             Windows().settings->decibelButton->geometry().center().y());
    QVERIFY(Windows().settings->floorUnit->geometry().right() <
            Named(Windows().settings, "GroupBox3")->geometry().right());
    TypeInto(Windows().settings->floorEdit, QStringLiteral("-1000"));
    const QRect cursor =
        Windows().settings->floorEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // After typing, the cursor stands behind the last character. A field too narrow scrolls its
    // text left, which puts the cursor at less than the text's width: with a text of 30 pixels and
    // the cursor at 25, the difference is -5 and the check fails.
    QVERIFY(cursor.center().x() -
                Windows().settings->floorEdit->fontMetrics().horizontalAdvance("-1000") >=
            0);
  }

  // Every change of the dialog reaches the design document at once, and the document's
  // settings (a design file opened, the command line) come back into the dialog whole.
  void storeFollowsEveryChange() {
    // OK is not pressed anywhere in this test: the document is read straight after each change,
    // whether it came from a click, a widget's setter or the dialog's own.
    Windows().settings->rectangularBox->setChecked(true);
    QVERIFY(Windows().document->Chart().ShowRectangular);
    QTest::mouseClick(Windows().settings->absoluteButton, Qt::LeftButton);
    QVERIFY(!Windows().document->Chart().DecibelScale);
    Windows().settings->floorEdit->setText(QStringLiteral("-20"));
    QCOMPARE(Windows().document->Chart().FminText, QStringLiteral("-20"));
    Windows().settings->SetTraceColour(QColor(0, 0, 255));
    QCOMPARE(Windows().document->Chart().TraceColour, QColor(0, 0, 255));
    Windows().settings->transparentBox->setChecked(true);
    QVERIFY(Windows().document->Chart().TransparentChart);

    // Fresh settings with two fields changed. The other fields carry defaults that differ from
    // what was set above, so decibels, the unticked rectangular box and the red trace prove that
    // the whole set is loaded, not just the two.
    TChartSettings s;
    s.ShowGrid = false;
    s.FminText = QStringLiteral("-33");
    Windows().document->SetChart(s);
    QVERIFY(!Windows().settings->gridBox->isChecked());
    QVERIFY(Windows().settings->decibelButton->isChecked());
    QVERIFY(!Windows().settings->rectangularBox->isChecked());
    QCOMPARE(Windows().settings->floorEdit->text(), QStringLiteral("-33"));
    QCOMPARE(Windows().settings->TraceColour(), QColor(255, 0, 0));
    // Shown, the settings are the document's as they were set, not a half-applied mix.
    QVERIFY(Windows().document->Chart() == s);
  }

  void showFocusesOk() {
    Windows().settings->show();
    // focusWidget() names the child that has or would get the focus within the dialog, so the
    // check does not need the window to be active.
    QCOMPARE(Windows().settings->focusWidget(),
             static_cast<QWidget*>(Windows().settings->okButton));
  }

  // Enter presses the focused button: OK closes the dialog after its checks, a Default button
  // gives its colour back.
  void enterPressesTheFocusedButton() {
    Windows().settings->show();
    Windows().settings->floorEdit->setText(QStringLiteral("-2"));
    Windows().settings->okButton->setFocus();
    QTest::keyClick(Windows().settings->okButton, Qt::Key_Return);
    QCOMPARE(windows.fake->messages.size(), 1);  // the floor's check ran and kept the dialog open
    QVERIFY(Windows().settings->isVisible());
    // A valid floor again, so that the last OK can close the dialog.
    Windows().settings->floorEdit->setText(QStringLiteral("-50"));
    Windows().settings->SetTraceColour(QColor(0, 0, 255));
    Windows().settings->traceDefaultButton->setFocus();
    // The keypad's Enter is a different key code from Return, so both are tried.
    QTest::keyClick(Windows().settings->traceDefaultButton, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Windows().settings->TraceColour(), QColor(255, 0, 0));
    Windows().settings->okButton->setFocus();
    QTest::keyClick(Windows().settings->okButton, Qt::Key_Enter, Qt::KeypadModifier);
    // Still the one message from the refused "-2": the second OK added none.
    QCOMPARE(windows.fake->messages.size(), 1);
    QVERIFY(!Windows().settings->isVisible());
  }

  // Columns are filled in the order they are added, so each row must keep it. An empty message
  // means that OK accepts the floor, and the kind is then not looked at.
  void okChecksTheFloor_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QString>("fmin");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    const int info = int(RecordedMessage::Kind::Information);
    const int warn = int(RecordedMessage::Kind::Warning);
    // The same cases run under a decimal comma and a decimal point; the tag keeps the row names
    // apart.
    for (const QLocale& l : {CommaLocale(), PointLocale()}) {
      const QString sep = l.decimalPoint();
      const char* tag = l == CommaLocale() ? "comma" : "point";
      QTest::addRow("-50 %s", tag) << l << false << "-50" << QString() << 0;
      // Built with the locale's own separator, "-3,5" or "-3.5". It lies just below the excluded
      // end -3 and so is accepted.
      QTest::addRow("-3.5 %s", tag) << l << false << "-3" + sep + "5" << QString() << 0;
      QTest::addRow("-1000 %s", tag) << l << false << "-1000" << QString() << 0;
      QTest::addRow("-3 %s", tag) << l << false << "-3" << OutOfRange << warn;
      QTest::addRow("-1001 %s", tag) << l << false << "-1001" << OutOfRange << warn;
      // The floor is checked even when the absolute scale has disabled its field.
      QTest::addRow("-2 absolute %s", tag) << l << true << "-2" << OutOfRange << warn;
    }
    QTest::addRow("lone minus") << CommaLocale() << false << "-" << NotNumber << info;
    QTest::addRow("two minus signs") << CommaLocale() << false << "--5" << NotNumber << info;
    QTest::addRow("empty") << CommaLocale() << false << "" << NotNumber << info;
    // A point under the comma locale makes the text no number at all, so this is the Information
    // message and not the range warning, though -3.5 would be in range.
    QTest::addRow("other separator") << CommaLocale() << false << "-3.5" << NotNumber << info;
  }
  void okChecksTheFloor() {
    QFETCH(QLocale, locale);
    QFETCH(bool, absolute);
    QFETCH(QString, fmin);
    QFETCH(QString, message);
    QFETCH(int, kind);
    // init() has already made windows without regard to the row; they are made again so that the
    // dialog reads numbers in the row's locale.
    windows.Remake(locale);
    Windows().settings->show();
    // setText() does not pass through key presses, so texts the field would refuse from the
    // keyboard, such as "--5", still reach OK's check.
    Windows().settings->floorEdit->setText(fmin);
    if (absolute) QTest::mouseClick(Windows().settings->absoluteButton, Qt::LeftButton);
    // Both boxes are moved away from their defaults so that the state after OK shows which steps
    // ran: stacking before the floor's check, hints after it.
    Windows().settings->hintsBox->setChecked(false);
    Windows().settings->mainOnTopBox->setChecked(true);
    QTest::mouseClick(Windows().settings->okButton, Qt::LeftButton);
    // The main window's stacking comes first and holds whatever follows.
    QVERIFY(Windows().main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    if (message.isEmpty()) {
      QVERIFY(windows.fake->messages.isEmpty());
      QVERIFY(!Windows().settings->isVisible());
      QVERIFY(!platform::HintsEnabled());
      QVERIFY(!platform::FieldMarked(Windows().settings->floorEdit));
    } else {
      // One message and a marked field, with the dialog left open. Hints are still on although
      // their box is unticked, because a refused floor stops OK before that step.
      QCOMPARE(windows.fake->messages.size(), 1);
      QCOMPARE(windows.fake->messages[0].text, message);
      QCOMPARE(int(windows.fake->messages[0].kind), kind);
      QVERIFY(Windows().settings->isVisible());
      QVERIFY(platform::HintsEnabled());
      QVERIFY(platform::FieldMarked(Windows().settings->floorEdit));
    }
  }

  void typingClearsTheErrorColour() {
    Windows().settings->show();
    Windows().settings->floorEdit->setText(QStringLiteral("-2"));
    Windows().settings->okButton->click();
    QVERIFY(platform::FieldMarked(Windows().settings->floorEdit));
    Windows().settings->floorEdit->setFocus();
    // Puts the cursor at the end without selecting anything. With the text selected, the "0" typed
    // below would replace "-2" instead of making "-20".
    Windows().settings->floorEdit->end(false);
    // A letter is refused with a beep and leaves the text alone, but the key press is enough to
    // clear the mark.
    QTest::keyClick(Windows().settings->floorEdit, Qt::Key_A, Qt::NoModifier);
    QVERIFY(!platform::FieldMarked(Windows().settings->floorEdit));
    QCOMPARE(Windows().settings->floorEdit->text(), QStringLiteral("-2"));
    QCOMPARE(windows.fake->beeps, 1);
    QTest::keyClicks(Windows().settings->floorEdit, QStringLiteral("0"));
    QCOMPARE(Windows().settings->floorEdit->text(), QStringLiteral("-20"));
    Windows().settings->okButton->click();
    QVERIFY(!Windows().settings->isVisible());
    // The count is still that of the first OK; "-20" passed without a message.
    QCOMPARE(windows.fake->messages.size(), 1);
  }

  void okWithoutOnTopRestoresTheNormalStyle() {
    // The dialog is not shown yet. click() works on a hidden button, and the default floor of -50
    // passes the check.
    Windows().settings->mainOnTopBox->setChecked(true);
    Windows().settings->okButton->click();
    QVERIFY(Windows().main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Windows().settings->show();
    // The flag is set by now, so this OK has to take it away again, not merely leave it unset.
    Windows().settings->mainOnTopBox->setChecked(false);
    Windows().settings->okButton->click();
    QVERIFY(!Windows().main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The hints box was not touched, so two passes through OK must leave hints on.
    QVERIFY(platform::HintsEnabled());
  }

 private:
  // Owns the windows of the running test. Tests reach them through Windows(), and set answers or
  // read recorded messages, beeps and colour dialogs through its fake.
  PerTestWindows windows;
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because a Q_OBJECT class defined in a .cpp file has its generated code compiled in the same
// file.
QTEST_MAIN(Settings)
#include "test_settings.moc"

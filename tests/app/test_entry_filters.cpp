// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the main window's fields: real key events on the real fields.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/widgets/FieldColour.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

namespace {

// Looks through all levels below the main window and returns null for an unknown name; typedKeys
// checks for that before it types.
QLineEdit* Field(const QString& name) { return Windows().main->findChild<QLineEdit*>(name); }

// One key as the keyboard sends it: the character as its text.
void Type(QLineEdit* field, QChar ch) {
  // A backspace is sent as a key code, other characters through their Latin-1 value, so the rows
  // can hold only characters that Latin-1 has.
  if (ch == u'\b')
    QTest::keyClick(field, Qt::Key_Backspace);
  else
    QTest::keyClick(field, ch.toLatin1());
}

}  // namespace

// The tests send key events to real fields and then look at two things: the text left in the field
// and the beeps counted by the fake services. A refused key may beep or be swallowed silently, and
// the beep count tells the two apart.
class EntryFilters : public QObject {
  Q_OBJECT
 private slots:
  // Keys typed one by one into an empty field: what is left and how many beeps sounded.
  void typedKeys_data() {
    // A row reads: on this desktop, these keys typed into this emptied field leave this text and
    // sound this many beeps.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    const QLocale comma = CommaLocale(), point = PointLocale();
    QTest::newRow("second comma swallowed silently") << comma << "Edit1"
                                                     << "1,5,"
                                                     << "1,5" << 0;
    // Either mark key enters the mark of the desktop, so a point typed here becomes a comma.
    QTest::newRow("point enters the comma") << comma << "Edit1"
                                            << "1.5"
                                            << "1,5" << 0;
    QTest::newRow("second point swallowed silently") << point << "Edit2"
                                                     << "1.5."
                                                     << "1.5" << 0;
    QTest::newRow("comma enters the point") << point << "Edit2"
                                            << "1,5"
                                            << "1.5" << 0;
    QTest::newRow("letter beeps") << comma << "Edit3"
                                  << "1a3"
                                  << "13" << 1;
    // The minus, the plus and the blank are refused one by one, which makes three beeps; only the
    // 1 remains.
    QTest::newRow("minus, plus and blank beep") << comma << "Edit7"
                                                << "-+ 1"
                                                << "1" << 3;
    // Only the e is dropped, and the digits around it close up to 15.
    QTest::newRow("exponent letter beeps") << point << "Edit3"
                                           << "1e5"
                                           << "15" << 1;
    // The turns are a whole number, so here even the first separator is refused, and with a beep,
    // unlike the silent second one in the other fields.
    QTest::newRow("separator beeps in the turns") << comma << "Edit4"
                                                  << "1,0"
                                                  << "10" << 1;
    QTest::newRow("point beeps in the turns") << point << "Edit4"
                                              << "1.0"
                                              << "10" << 1;
    // The first backspace removes the 5, the second the comma; the 7 then follows the 0 that is
    // left.
    QTest::newRow("backspace passes") << comma << "Edit7"
                                      << "0,5\b\b7"
                                      << "07" << 0;
    // The test for a second separator looks at the present text, so once the comma is deleted a
    // new one is accepted.
    QTest::newRow("separator again after deleting it") << comma << "Edit2"
                                                       << "1,\b,5"
                                                       << "1,5" << 0;
    // The ninth digit is stopped by the length of the field and not by the key filter, so it makes
    // no sound.
    QTest::newRow("at most eight characters") << comma << "Edit1"
                                              << "123456789"
                                              << "12345678" << 0;
    QTest::newRow("eight in the turns") << point << "Edit4"
                                        << "9999999999"
                                        << "99999999" << 0;
    // The separator counts towards the eight characters, so the final 1 no longer fits.
    QTest::newRow("eight in the step") << point << "Edit7"
                                       << "0.0000001"
                                       << "0.000000" << 0;
    // This field has no key filter: letters and both marks stay as typed, and the point is not
    // turned into a comma.
    QTest::newRow("outputs take any typing") << comma << "Edit9"
                                             << "a,b.c"
                                             << "a,b.c" << 0;
    QTest::newRow("reflector output too") << comma << "Edit14"
                                          << "x-1"
                                          << "x-1" << 0;
  }
  void typedKeys() {
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    FakeServices fake;
    FormsFixture forms(locale);
    QLineEdit* edit = Field(field);
    QVERIFY(edit);
    edit->setFocus();
    // The start text has to go first, or its separator and length would influence which keys are
    // accepted.
    edit->clear();
    for (const QChar ch : keys) Type(edit, ch);
    QCOMPARE(edit->text(), text);
    QCOMPARE(fake.beeps, beeps);
  }

  // The separator test looks at the whole text, also at a selected part about to be replaced.
  void separatorOverASelectionIsRefused() {
    FakeServices fake;
    FormsFixture forms(CommaLocale());
    Windows().main->pitchEdit->setFocus();
    Windows().main->pitchEdit->selectAll();  // "13,5"
    // Replacing the whole selection would leave a single comma, which is no second separator. The
    // key is still dropped, because the comma in the selected text counts.
    QTest::keyClick(Windows().main->pitchEdit, ',');
    QCOMPARE(Windows().main->pitchEdit->text(), QStringLiteral("13,5"));
    QCOMPARE(fake.beeps, 0);
  }

  // The keys differ in what they do to the text: some change it, some are refused and the arrow
  // only moves the cursor. The mark has to go in each case, so clearing it cannot depend on a
  // change of the text.
  void anyKeyClearsTheErrorColour_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("digit") << "Edit1" << int(Qt::Key_5);
    QTest::newRow("refused letter") << "Edit2" << int(Qt::Key_Q);
    QTest::newRow("second separator") << "Edit3" << int(Qt::Key_Comma);
    QTest::newRow("arrow") << "Edit4" << int(Qt::Key_Left);
    QTest::newRow("backspace") << "Edit7" << int(Qt::Key_Backspace);
  }
  void anyKeyClearsTheErrorColour() {
    QFETCH(QString, field);
    QFETCH(int, key);
    FakeServices fake;
    FormsFixture forms(CommaLocale());
    QLineEdit* edit = Field(field);
    platform::MarkFieldError(edit);
    // Makes sure that the mark was set, since otherwise the last check would pass without the key
    // doing anything.
    QVERIFY(platform::FieldMarked(edit));
    QTest::keyClick(edit, Qt::Key(key));
    QVERIFY(!platform::FieldMarked(edit));
  }

  // The floor of the settings: minus signs anywhere, five characters; the check of the whole
  // text comes later, when a run starts.
  void floorFieldOfTheSettings() {
    FakeServices fake;
    FormsFixture forms(CommaLocale());
    QLineEdit* edit = Windows().settings->floorEdit;
    edit->setFocus();
    edit->clear();
    for (const QChar ch : QStringLiteral("--5")) Type(edit, ch);
    QCOMPARE(edit->text(), QStringLiteral("--5"));
    // The comma and the 5 bring "--5" to "--5,5", five characters. The second comma is swallowed,
    // the x beeps, and the 1 and the 2 find no room.
    for (const QChar ch : QStringLiteral(",5,x12")) Type(edit, ch);
    QCOMPARE(edit->text(), QStringLiteral("--5,5"));
    QCOMPARE(fake.beeps, 1);  // the letter; the second comma and the sixth character are silent
  }

  // Delete, Home, End, the arrows, Ctrl+A and Ctrl+Z edit every field of every window that
  // takes typing, with the texts an X11 desktop attaches to them; none of them beeps.
  void editingKeysInEveryField_data() { AddLocaleRows(); }
  void editingKeysInEveryField() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    Windows().sweep->decibelBox->setChecked(
        true);  // the sweep's floor and delay fields take typing then
    Windows().sweep->delayBox->setChecked(true);
    // Counts the fields really tested, for the check after the loops.
    int fields = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(Windows().main), static_cast<QWidget*>(Windows().settings),
          static_cast<QWidget*>(Windows().integrals), static_cast<QWidget*>(Windows().sweep)}) {
      // This also finds the line edits inside editable combo boxes.
      for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // Outputs and fields switched off take no typing, so they are left out.
        if (edit->isReadOnly() || !edit->isEnabled()) continue;
        ++fields;
        const QString name =
            window->objectName() + "." +
            (edit->objectName().isEmpty() ? edit->parent()->objectName() : edit->objectName());
        // Keys reach an editable combo box through the box itself.
        QWidget* target = qobject_cast<QComboBox*>(edit->parent()) ? edit->parentWidget() : edit;
        // Four digits, or as many as the field takes (the order of the Bessel function: 3).
        const QString start = QStringLiteral("1234").left(std::min(4, edit->maxLength()));
        // Two characters are deleted singly below and at least one must remain for selecting and
        // undoing, hence three as the minimum.
        QVERIFY2(start.size() >= 3, qPrintable(name));
        // With "1234" the first Delete leaves "234" and the second "23"; with "123" they leave
        // "23" and "2".
        const QString afterDelete = start.mid(1), trimmed = afterDelete.chopped(1);
        edit->setFocus();
        edit->setText(start);
        // setText leaves the cursor at the end, where Delete would have nothing to remove.
        edit->setCursorPosition(0);
        PressLikeX11(target, Qt::Key_Delete);
        QVERIFY2(edit->text() == afterDelete, qPrintable(name + " " + edit->text()));
        // End and then Left put the cursor before the last character, so this Delete takes the 4
        // of "234".
        PressLikeX11(target, Qt::Key_End);
        PressLikeX11(target, Qt::Key_Left);
        PressLikeX11(target, Qt::Key_Delete);
        QVERIFY2(edit->text() == trimmed, qPrintable(name + " " + edit->text()));
        PressLikeX11(target, Qt::Key_Home);
        QCOMPARE(edit->cursorPosition(), 0);
        PressLikeX11(target, Qt::Key_Right);
        QCOMPARE(edit->cursorPosition(), 1);
        PressLikeX11(target, Qt::Key_A, Qt::ControlModifier);
        QVERIFY2(edit->selectedText() == trimmed, qPrintable(name));
        PressLikeX11(target, Qt::Key_Delete);
        QVERIFY2(edit->text().isEmpty(), qPrintable(name + " " + edit->text()));
        // One undo has to bring back the whole text removed by the last Delete, and not the
        // characters deleted before it.
        PressLikeX11(target, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(edit->text() == trimmed, qPrintable(name + " " + edit->text()));
      }
    }
    // Without a minimum the test would also pass if the loops had found hardly any fields.
    QVERIFY(fields >= 20);
    // The count covers all the fields together and must be read before the refused letter below
    // raises it to 1.
    QCOMPARE(fake.beeps, 0);
    // What the filters refuse stays refused.
    Windows().main->frequencyEdit->setFocus();
    Windows().main->frequencyEdit->clear();
    QTest::keyClick(Windows().main->frequencyEdit, 'x');
    QVERIFY(Windows().main->frequencyEdit->text().isEmpty());
    QCOMPARE(fake.beeps, 1);
  }

  void maximumLengths() {
    FormsFixture forms;
    // These are the same five fields that the tests above type numbers into.
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit7"})
      QCOMPARE(Field(QString::fromLatin1(name))->maxLength(), 8);
  }
};

QTEST_MAIN(EntryFilters)
#include "test_entry_filters.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Either decimal mark, and the keypad's decimal key, enter the desktop's mark in a field that
// takes a fraction; whole-number fields refuse both. Key events carry the texts X11 gives them.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "platform/widgets/EntryFilterQt.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

namespace {

// Types `keys` into `target`. Letters stand for the keypad's decimal key as layouts send it:
// P is Key_Period with ".", C is Key_Comma with ",", N is Key_Period with no text; every other
// character is typed as QTest types it (its key with itself as the text).
void TypeKeys(QWidget* target, const QString& keys) {
  for (const QChar ch : keys) {
    if (ch == u'P' || ch == u'C') {
      const Qt::Key key = ch == u'P' ? Qt::Key_Period : Qt::Key_Comma;
      const QString text = ch == u'P' ? QStringLiteral(".") : QStringLiteral(",");
      QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, text);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier, text);
      QCoreApplication::sendEvent(target, &press);
      QCoreApplication::sendEvent(target, &release);
    } else if (ch == u'N') {
      PressLikeX11(target, Qt::Key_Period, Qt::KeypadModifier);
    } else {
      QTest::keyClicks(target, QString(ch));
    }
  }
}

}  // namespace

class DecimalMark : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { QLocale::setDefault(QLocale::system()); }

  void typed_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wholeNumber");  // the check box of a DecimalOrInteger field
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    const QLocale comma = CommaLocale(), point = PointLocale();
    const int unsignedDecimal = int(TEntryFilterKind::UnsignedDecimal);
    const int signedDecimal = int(TEntryFilterKind::SignedDecimal);
    const int decimalOrInteger = int(TEntryFilterKind::DecimalOrInteger);
    const int unsignedInteger = int(TEntryFilterKind::UnsignedInteger);
    const int signedInteger = int(TEntryFilterKind::SignedInteger);
    const int exponent = int(TEntryFilterKind::IntegerWithExponent);
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("point on a comma desktop") << comma << unsignedDecimal << false << "435.5"
                                    << "435,5" << 0;
    row("comma on a comma desktop") << comma << unsignedDecimal << false << "435,5"
                                    << "435,5" << 0;
    row("comma on a point desktop") << point << unsignedDecimal << false << "7,5"
                                    << "7.5" << 0;
    row("point on a point desktop") << point << unsignedDecimal << false << "7.5"
                                    << "7.5" << 0;
    row("second point, comma desktop") << comma << unsignedDecimal << false << "1.5."
                                       << "1,5" << 0;
    row("comma then point") << comma << unsignedDecimal << false << "1,5.2"
                            << "1,52" << 0;
    row("point then comma") << point << unsignedDecimal << false << "1.5,2"
                            << "1.52" << 0;
    row("signed, comma desktop") << comma << signedDecimal << false << "-2.5"
                                 << "-2,5" << 0;
    row("signed, point desktop") << point << signedDecimal << false << "-2,5"
                                 << "-2.5" << 0;
    row("fraction while unchecked") << comma << decimalOrInteger << false << "2.5"
                                    << "2,5" << 0;
    row("whole while checked") << comma << decimalOrInteger << true << "2.5"
                               << "25" << 1;
    row("whole number refuses point") << comma << unsignedInteger << false << "1.5"
                                      << "15" << 1;
    row("whole number refuses comma") << comma << unsignedInteger << false << "1,5"
                                      << "15" << 1;
    row("whole, point desktop") << point << unsignedInteger << false << "1,5.5"
                                << "155" << 2;
    row("signed whole") << point << signedInteger << false << "-1,5"
                        << "-15" << 1;
    row("precision refuses both") << comma << exponent << false << "1.5,e"
                                  << "15e" << 2;
    row("keypad point, comma desktop") << comma << unsignedDecimal << false << "4P5"
                                       << "4,5" << 0;
    row("keypad comma, comma desktop") << comma << unsignedDecimal << false << "4C5"
                                       << "4,5" << 0;
    row("bare keypad key, comma desktop") << comma << unsignedDecimal << false << "4N5"
                                          << "4,5" << 0;
    row("keypad point, point desktop") << point << unsignedDecimal << false << "4P5"
                                       << "4.5" << 0;
    row("keypad comma, point desktop") << point << unsignedDecimal << false << "4C5"
                                       << "4.5" << 0;
    row("bare keypad key, point desktop") << point << unsignedDecimal << false << "4N5"
                                          << "4.5" << 0;
    row("second keypad mark") << comma << unsignedDecimal << false << "4P5C"
                              << "4,5" << 0;
    row("keypad key in a whole number") << comma << unsignedInteger << false << "4P5"
                                        << "45" << 1;
    row("bare keypad key, whole") << point << unsignedInteger << false << "4N5"
                                  << "45" << 1;
  }

  void typed() {
    QFETCH(QLocale, locale);
    QFETCH(int, kind);
    QFETCH(bool, wholeNumber);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QLocale::setDefault(locale);
    FakeServices fake;
    for (const bool combo : {false, true}) {
      fake.beeps = 0;
      // A plain field and an editable combo box, which hands keys to its line edit itself.
      std::unique_ptr<QWidget> field;
      QLineEdit* edit = nullptr;
      if (combo) {
        auto* box = new QComboBox;
        box->setEditable(true);
        edit = box->lineEdit();
        field.reset(box);
      } else {
        edit = new QLineEdit;
        field.reset(edit);
      }
      AttachEntryFilter(field.get(), TEntryFilterKind(kind), [wholeNumber] { return wholeNumber; });
      TypeKeys(field.get(), keys);
      QVERIFY2(edit->text() == text, qPrintable(edit->text()));
      QCOMPARE(fake.beeps, beeps);
    }
  }

  // The mark goes where the cursor stands and replaces a selection, as a typed one does, and
  // one undo takes it back.
  void enteredLikeATypedMark() {
    QLocale::setDefault(CommaLocale());
    FakeServices fake;
    QLineEdit edit;
    AttachEntryFilter(&edit, TEntryFilterKind::UnsignedDecimal);
    edit.setText(QStringLiteral("4355"));
    edit.setCursorPosition(3);
    QTest::keyClicks(&edit, QStringLiteral("."));
    QCOMPARE(edit.text(), QStringLiteral("435,5"));
    QCOMPARE(edit.cursorPosition(), 4);
    edit.setText(QStringLiteral("12345"));
    edit.setSelection(1, 2);
    TypeKeys(&edit, QStringLiteral("N"));
    QCOMPARE(edit.text(), QStringLiteral("1,45"));
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("12345"));
    // A field that holds at most its length takes no mark past it.
    edit.setMaxLength(3);
    edit.setText(QStringLiteral("123"));
    QTest::keyClicks(&edit, QStringLiteral("."));
    QCOMPARE(edit.text(), QStringLiteral("123"));
    QCOMPARE(fake.beeps, 0);
  }
};

QTEST_MAIN(DecimalMark)
#include "test_decimal_mark.moc"

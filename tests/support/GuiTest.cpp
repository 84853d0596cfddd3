// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GuiTest.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "app/Startup.h"

// Builds the windows for a test and sends them keys through Qt's normal event path. The locale is
// set before CreateWindows() and stays the default after the fixture is gone.
FormsFixture::FormsFixture(const QLocale& locale) {
  QLocale::setDefault(locale);
  CreateWindows();
}

FormsFixture::~FormsFixture() { DestroyWindows(); }

void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  // Empties the field even where the Backspace was refused.
  edit->clear();
  QTest::keyClicks(edit, text);
}

void PressLikeX11(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QString text;
  // Ctrl+C, for instance, is the third letter and gives 2 + 1 = U+0003.
  if (key == Qt::Key_Delete)
    text = QChar(0x7F);
  else if (key == Qt::Key_Backspace)
    text = QChar(u'\b');
  else if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    text = QChar(char16_t(key - Qt::Key_A + 1));
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  // sendEvent() delivers at once, so both events are handled on return.
  QCoreApplication::sendEvent(w, &press);
  QCoreApplication::sendEvent(w, &release);
}

void AddLocaleRows() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("comma") << CommaLocale();
  QTest::newRow("point") << PointLocale();
}

void AddScaleRows() {
  QTest::addColumn<bool>("decibel");
  QTest::newRow("dB") << true;
  QTest::newRow("absolute") << false;
}

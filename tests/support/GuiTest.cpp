#include "support/GuiTest.h"

#include <QLineEdit>
#include <QTest>

#include "app/Startup.h"

FormsFixture::FormsFixture(const QLocale& locale) {
  QLocale::setDefault(locale);
  CreateForms();
}

FormsFixture::~FormsFixture() { DestroyForms(); }

void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  edit->clear();
  QTest::keyClicks(edit, text);
}

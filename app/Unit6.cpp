/*
 * Builds a window that pairs a list over the caller's sample store with a read-only report box,
 * left empty here. The controls are children of the window, so Qt deletes them with it.
 */
#include "app/Unit6.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/MemoList.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(platform::SampleStore* store, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Vypočítané hodnoty"));
  resize(578, 408);
  Memo1 = new platform::MemoList(store, platform::MemoList::TColumn::Sample, this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  // Stops typing only; code can still set the text.
  Memo2->setReadOnly(true);
  Button1 = new QPushButton(QStringLiteral("Hodnoty samostatne"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  BitBtn1 = new QPushButton(QStringLiteral("&Close"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

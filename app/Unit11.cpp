/*
 * Builds a fixed-size window with two lists over one sample store, angles on the left and values
 * on the right.
 */
#include "app/Unit11.h"

#include <QPushButton>

#include "platform/MemoList.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(platform::SampleStore* store, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral("Hodnoty grafu"));
  // The lists' fixed positions rely on this width: 8 + 200, a gap of 8, then 216 + 200 = 416 of
  // 425.
  setFixedSize(425, 315);
  Memo1 = new platform::MemoList(store, platform::MemoList::TColumn::Angle, this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 24, 200, 249);
  Memo2 = new platform::MemoList(store, platform::MemoList::TColumn::Value, this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(216, 24, 200, 249);
  BitBtn1 = new QPushButton(QStringLiteral("&Close"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

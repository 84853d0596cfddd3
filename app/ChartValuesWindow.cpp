// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChartValuesWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/widgets/Controls.h"
#include "platform/widgets/MemoList.h"
#include "platform/desktop/WindowPlacement.h"

ChartValuesWindow* Form11 = nullptr;

namespace {
QLabel* Heading(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  l->setPalette(p);
  return l;
}
}  // namespace

ChartValuesWindow::ChartValuesWindow(platform::SampleStore* store, QWidget* parent)
    : QWidget(parent, platform::FixedWindowFlags) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form11"), QStringLiteral("Hodnoty grafu"), 425,
                             315);
  Label1 = Heading(QStringLiteral("Uhol [deg]"), "Label1", this);
  Label1->setGeometry(8, 4, 200, 18);
  Label2 = Heading(QStringLiteral("F(Theta)"), "Label2", this);
  Label2->setGeometry(216, 4, 200, 18);
  Memo1 = new platform::MemoList(store, platform::MemoList::TColumn::Angle, this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 24, 200, 249);
  Memo2 = new platform::MemoList(store, platform::MemoList::TColumn::Value, this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(216, 24, 200, 249);
  BitBtn1 = platform::MakeCloseButton(this, this, QRect((425 - 90) / 2, 281, 90, 25));
}

void ChartValuesWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!centred_) {
    centred_ = true;
    platform::CentreOnScreen(this);
  }
}

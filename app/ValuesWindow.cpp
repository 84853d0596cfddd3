// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ValuesWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/ChartValuesWindow.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MemoList.h"
#include "platform/widgets/SteadyScrollBar.h"
#include "platform/desktop/WindowPlacement.h"

ValuesWindow* Form6 = nullptr;

namespace {
constexpr int ListWidth = 193;
constexpr int StripHeight = 40;
constexpr int ButtonWidth = 140;
constexpr int ButtonHeight = 25;
}  // namespace

ValuesWindow::ValuesWindow(platform::SampleStore* store, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Vypočítané hodnoty"));
  Memo1 = new platform::MemoList(store, platform::MemoList::TColumn::Sample, this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setReadOnly(true);
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The report is written anew by every Compute: its bars repaint only when they move.
  Memo2->setVerticalScrollBar(new platform::SteadyScrollBar(Qt::Vertical, Memo2));
  Memo2->setHorizontalScrollBar(new platform::SteadyScrollBar(Qt::Horizontal, Memo2));
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Button1 = new QPushButton(QStringLiteral("Hodnoty samostatne"), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  BitBtn1 = platform::MakeCloseButton(this, Panel1, QRect());  // placed with the window's size
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  resize(578, 408);
  PlaceControls();
}

void ValuesWindow::Button1Click() {
  if (!Form11) return;
  Form11->show();
  Form11->raise();
}

void ValuesWindow::PlaceControls() {
  const int w = width();
  const int h = height();
  const int listHeight = std::max(0, h - StripHeight);
  Memo1->setGeometry(0, 0, std::min(ListWidth, w), listHeight);
  Memo2->setGeometry(ListWidth, 0, std::max(0, w - ListWidth), listHeight);
  Panel1->setGeometry(0, listHeight, w, StripHeight);
  const int top = (StripHeight - ButtonHeight) / 2;
  Button1->setGeometry(8, top, ButtonWidth, ButtonHeight);
  BitBtn1->setGeometry(std::max(8, w - 8 - 90), top, 90, ButtonHeight);
}

void ValuesWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PlaceControls();
}

void ValuesWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!centred_) {
    centred_ = true;
    platform::CentreOnScreen(this);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChartValuesWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/desktop/WindowPlacement.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Contrast.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MemoList.h"

namespace {
// Builds the fixed-size window that lists the angles and values of the samples in two columns.
// Both lists read the document's one sample store, so the window holds no copy of the samples and
// the two columns describe the same ones. The constructor places every control by pixel
// coordinates, and the first show centres the window.
QLabel* Heading(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  platform::SetHeadingColour(l, QColor(0, 0, 255));
  return l;
}
}  // namespace

ChartValuesWindow::ChartValuesWindow(platform::DesignDocument& doc, QWidget* parent)
    : QWidget(parent, platform::FixedWindowFlags) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form11"), tr("Hodnoty grafu"), 425, 315);
  angleCaption = Heading(tr("Uhol [deg]"), "Label1", this);
  angleCaption->setGeometry(8, 4, 200, 18);
  valueCaption = Heading(QStringLiteral("F(Theta)"), "Label2", this);
  valueCaption->setGeometry(216, 4, 200, 18);
  angleList = new platform::MemoList(&doc.Samples(), platform::MemoList::TColumn::Angle, this);
  angleList->setObjectName(QStringLiteral("Memo1"));
  angleList->setGeometry(8, 24, 200, 249);
  valueList = new platform::MemoList(&doc.Samples(), platform::MemoList::TColumn::Value, this);
  valueList->setObjectName(QStringLiteral("Memo2"));
  valueList->setGeometry(216, 24, 200, 249);
  // The button is centred by integer division: (425 - 90) / 2 gives x = 167. The width 425 repeats
  // the one passed to SetUpFixedWindow, so both change together.
  closeButton = platform::MakeCloseButton(this, this, QRect((425 - 90) / 2, 281, 90, 25));
}

void ChartValuesWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Only the first show centres the window; after that a place the user moved it to is kept.
  if (!centred_) {
    centred_ = true;
    platform::CentreOnScreen(this);
  }
}

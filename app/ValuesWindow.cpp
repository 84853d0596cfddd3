// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ValuesWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/TextExport.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MemoList.h"
#include "platform/widgets/SteadyScrollBar.h"

namespace {
constexpr int ListWidth = 193;
constexpr int StripHeight = 40;
constexpr int ButtonWidth = 140;
constexpr int ButtonHeight = 25;
}  // namespace

// The document is not copied: both handlers below capture it by reference and read it afresh at
// each signal, so it must outlive their use.
ValuesWindow::ValuesWindow(platform::DesignDocument& doc, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(tr("Vypočítané hodnoty"));
  sampleList = new platform::MemoList(&doc.Samples(), platform::MemoList::TColumn::Sample, this);
  sampleList->setObjectName(QStringLiteral("Memo1"));
  report = new QPlainTextEdit(this);
  report->setObjectName(QStringLiteral("Memo2"));
  report->setReadOnly(true);
  // Named as the windows that show them alone are titled.
  sampleList->setAccessibleName(QStringLiteral("Hodnoty grafu"));
  report->setAccessibleName(windowTitle());
  report->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The report is written anew by every Compute: its bars repaint only when they move.
  report->setVerticalScrollBar(new platform::SteadyScrollBar(Qt::Vertical, report));
  report->setHorizontalScrollBar(new platform::SteadyScrollBar(Qt::Horizontal, report));
  // A bar that is always present keeps the text area's width the same for short and long reports.
  report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bottomStrip = new QFrame(this);
  bottomStrip->setObjectName(QStringLiteral("Panel1"));
  chartValuesButton = new QPushButton(tr("Hodnoty samostatne"), bottomStrip);
  chartValuesButton->setObjectName(QStringLiteral("Button1"));
  closeButton =
      platform::MakeCloseButton(this, bottomStrip, QRect());  // placed with the window's size
  connect(chartValuesButton, &QPushButton::clicked, this, [this] { ShowChartValues(); });
  // The list's header comes with the first run that lists into it; the report with each run
  // that completes.
  auto header = [this, &doc] {
    // While nothing has been listed the header is left untouched, and the next Cleared signal
    // tries again.
    if (doc.Samples().Listed()) sampleList->SetHeader(app::SampleListHeader);
  };
  // Called once directly, since a window created after a run has already missed that run's signal.
  // The report below does the same.
  header();
  connect(&doc.Samples(), &platform::SampleStore::Cleared, this, header);
  auto showReport = [this, &doc] {
    // With no recorded run the report is emptied, so an old text does not linger.
    const auto& run = doc.Run().Record();
    report->setPlainText(run ? run->Report.join(QLatin1Char('\n')) : QString());
  };
  showReport();
  connect(&doc.Run(), &platform::TLastRun::Changed, this, showReport);
  resize(578, 408);
  // Qt holds back the resize event of a hidden widget until it is shown, so the first placement is
  // made by hand.
  PlaceControls();
}

// Only emits the signal; opening the other window is left to whoever is connected.
void ValuesWindow::ShowChartValues() { emit ChartValuesAsked(); }

void ValuesWindow::PlaceControls() {
  const int w = width();
  const int h = height();
  // At 578 by 408 the list and report are 368 high, the report is 385 wide and the strip starts at
  // 368. Below 40 in height this clamps to 0, never negative.
  const int listHeight = std::max(0, h - StripHeight);
  sampleList->setGeometry(0, 0, std::min(ListWidth, w), listHeight);
  report->setGeometry(ListWidth, 0, std::max(0, w - ListWidth), listHeight);
  bottomStrip->setGeometry(0, listHeight, w, StripHeight);
  const int top = (StripHeight - ButtonHeight) / 2;
  chartValuesButton->setGeometry(8, top, ButtonWidth, ButtonHeight);
  // Keeps 8 pixels from the right edge: 578 - 8 - 90 = 480. In a very narrow window it stops at x
  // = 8.
  closeButton->setGeometry(std::max(8, w - 8 - 90), top, 90, ButtonHeight);
}

void ValuesWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PlaceControls();
}

void ValuesWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Centres on the first showing only, so later showings keep the place the user moved the window
  // to.
  if (!centred_) {
    centred_ = true;
    platform::CentreOnScreen(this);
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/MemoList.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <string>

#include "model/Pattern.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/SteadyScrollBar.h"

namespace platform {
namespace {
constexpr int TextMargin = 2;
}

// `store` must not be null and must stay valid while the list is in use, since lines are read from
// it at each paint.
MemoList::MemoList(SampleStore* store, TColumn column, QWidget* parent)
    : QAbstractScrollArea(parent), store_(store), column_(column) {
  setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
  setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, this));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  // A screen reader reads the line the cursor is on, else the first line shown.
  SetSpokenValue(this, QAccessible::List, [this] {
    const std::int64_t line = current_ >= 0 ? current_ : TopLine();
    return line < LineCount() ? Line(line) : QString();
  });
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  connect(store_, &SampleStore::Cleared, this, [this] { Reset(); });
  connect(store_, &SampleStore::Grew, this, [this] { CatchUp(); });
  // The store may hold samples already, so the count is taken here without waiting for a signal.
  shownLines_ = LineCount();
  UpdateScrollBars();
}

void MemoList::SetHeader(std::optional<QString> header) {
  header_ = std::move(header);
  // A header coming or going renumbers the lines, so the old selection would point at others.
  Reset();
}

std::int64_t MemoList::LineCount() const { return store_->Count() + (header_ ? 1 : 0); }

QString MemoList::Line(std::int64_t i) const {
  if (header_) {
    if (i == 0) return *header_;
    --i;
  }
  if (i < 0 || i >= store_->Count()) return {};
  switch (column_) {
    case TColumn::Angle:
      return store_->AngleText(i);
    case TColumn::Value:
      return store_->ValueText(i);
    case TColumn::Sample:
      return store_->SampleText(i);
  }
  return {};
}

// Has no number for the header, for an index out of range or for the Sample column, whose lines
// hold two.
std::optional<long double> MemoList::Number(std::int64_t i) const {
  if (header_) {
    if (i == 0) return std::nullopt;
    --i;
  }
  if (i < 0 || i >= store_->Count()) return std::nullopt;
  switch (column_) {
    case TColumn::Angle:
      return store_->Angle(i);
    case TColumn::Value:
      return store_->Value(i);
    case TColumn::Sample:
      return std::nullopt;
  }
  return std::nullopt;
}

// Puts `eol` after the last line too, unlike SelectedText, which puts line ends just between
// lines.
QString MemoList::Text(const QString& eol) const {
  QString out;
  ForEachLine([&](const QString& line) {
    out += line;
    out += eol;
    return true;
  });
  return out;
}

// Returns false as soon as `fn` does. The count is taken once, so lines added meanwhile are not
// visited.
bool MemoList::ForEachLine(const std::function<bool(const QString&)>& fn) const {
  const std::int64_t n = LineCount();
  for (std::int64_t i = 0; i < n; ++i)
    if (!fn(Line(i))) return false;
  return true;
}

// Without a selection the first line is 0 and the last is -1, an empty range that loops and
// comparisons pass over without a special case.
std::int64_t MemoList::SelectionFirst() const {
  if (anchor_ < 0) return 0;
  return std::min(anchor_, current_);
}

std::int64_t MemoList::SelectionLast() const {
  if (anchor_ < 0) return -1;
  return std::max(anchor_, current_);
}

void MemoList::SelectLines(std::int64_t anchor, std::int64_t current) {
  const std::int64_t n = LineCount();
  if (n == 0) {
    anchor_ = current_ = -1;
  } else {
    anchor_ = std::clamp<std::int64_t>(anchor, 0, n - 1);
    current_ = std::clamp<std::int64_t>(current, 0, n - 1);
  }
  viewport()->update();
}

// On an empty list this passes -1 as the end, and SelectLines then clears the selection.
void MemoList::SelectAll() { SelectLines(0, LineCount() - 1); }

// Appends to `out` without clearing it and returns false for the header, which is not in the
// store. The index is not checked here: the caller keeps it in range.
bool MemoList::AppendStoredLine(std::int64_t i, std::string& out) const {
  if (header_) {
    if (i == 0) return false;
    --i;
  }
  const std::string& sep = store_->Separator();
  switch (column_) {
    case TColumn::Angle:
      numtext::AppendFloatText(out, store_->Angle(i), sep);
      break;
    case TColumn::Value:
      numtext::AppendFloatText(out, store_->Value(i), sep);
      break;
    case TColumn::Sample:
      model::AppendSampleText(out, {store_->Angle(i), store_->Value(i)}, sep);
      break;
  }
  return true;
}

QString MemoList::SelectedText() const {
  const std::int64_t first = SelectionFirst();
  const std::int64_t last = std::min(SelectionLast(), LineCount() - 1);
  const std::string& sep = store_->Separator();
  // The bytes are later read as Latin-1, where a byte from 0x80 up would become a character of its
  // own. A separator with such a byte sends the lines through Line() instead.
  const bool ascii = std::all_of(sep.begin(), sep.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Millions of lines are made twice, written as plain ASCII: once to count the characters,
  // once into a text of exactly that size. The copy then needs no more memory than its text.
  std::string line;
  // The header also takes the Line() way. The view given to `take` points into `line` and holds
  // until the next call.
  auto lineInto = [&](std::int64_t i, auto&& take) {
    line.clear();
    if (ascii && AppendStoredLine(i, line))
      take(QLatin1StringView(line.data(), static_cast<qsizetype>(line.size())));
    else
      take(Line(i));
  };
  qsizetype size = 0;
  // Lines of 4, 5 and 3 characters count as 4 + 6 + 4 = 14, with two line ends.
  for (std::int64_t i = first; i <= last; ++i)
    lineInto(i, [&](const auto& text) { size += text.size() + (i > first ? 1 : 0); });
  QString out;
  out.reserve(size);
  for (std::int64_t i = first; i <= last; ++i) {
    if (i > first) out += QLatin1Char('\n');
    lineInto(i, [&](const auto& text) { out += text; });
  }
  return out;
}

void MemoList::CopySelection() const {
  // Without a selection the clipboard keeps what it has.
  if (SelectionLast() < 0) return;
  QApplication::clipboard()->setText(SelectedText());
}

std::int64_t MemoList::TopLine() const { return verticalScrollBar()->value(); }

// At least 1, because other methods divide by it.
int MemoList::LineHeight() const { return std::max(1, fontMetrics().height()); }

int MemoList::VisibleLines() const { return std::max(1, viewport()->height() / LineHeight()); }

// Rounds down above the viewport too, where plain division would give row 0. With a line height of
// 16, y = -1 and -16 give the line before the top one, and -17 the second before.
std::int64_t MemoList::LineAt(int y) const {
  return TopLine() + (y < 0 ? -1 - (-y - 1) / LineHeight() : y / LineHeight());
}

void MemoList::UpdateScrollBars() {
  // A scroll bar counts in int, so the 64-bit count is capped first.
  const int lines = static_cast<int>(std::min<std::int64_t>(shownLines_, INT_MAX));
  QScrollBar* v = verticalScrollBar();
  // One step is one line: 100 lines with 20 visible give the range 0 to 80.
  v->setRange(0, std::max(0, lines - VisibleLines()));
  v->setPageStep(VisibleLines());
  v->setSingleStep(1);
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, std::max(0, widest_ + 2 * TextMargin - viewport()->width()));
  h->setPageStep(viewport()->width());
  h->setSingleStep(fontMetrics().averageCharWidth());
}

void MemoList::CatchUp() {
  const std::int64_t before = shownLines_;
  shownLines_ = LineCount();
  if (shownLines_ == before) return;
  UpdateScrollBars();
  // Only lines that land in the visible rows need a repaint.
  if (before <= TopLine() + VisibleLines()) viewport()->update();
}

void MemoList::Reset() {
  shownLines_ = LineCount();
  anchor_ = current_ = -1;
  // The width is learned again from the lines painted next.
  widest_ = 0;
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void MemoList::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const int lh = LineHeight();
  const int ascent = fontMetrics().ascent();
  const int x = TextMargin - horizontalScrollBar()->value();
  const std::int64_t top = TopLine();
  // One row more than fits whole, for the line cut off at the bottom edge.
  const int rows = viewport()->height() / lh + 1;
  const std::int64_t first = SelectionFirst();
  const std::int64_t last = SelectionLast();
  const bool active = hasFocus();
  int widest = widest_;
  for (int r = 0; r < rows; ++r) {
    const std::int64_t line = top + r;
    if (line >= shownLines_) break;
    const QString text = Line(line);
    const int y = r * lh;
    const bool selected = line >= first && line <= last;
    if (selected) {
      p.fillRect(
          QRect(0, y, viewport()->width(), lh),
          palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
      p.setPen(palette().color(QPalette::HighlightedText));
    } else {
      p.setPen(palette().color(QPalette::Text));
    }
    // drawText takes the baseline, hence the ascent added to the row's top.
    p.drawText(x, y + ascent, text);
    widest = std::max(widest, fontMetrics().horizontalAdvance(text));
  }
  // Just painted lines are measured, so the horizontal range grows as longer ones come into view
  // and does not shrink until Reset.
  if (widest != widest_) {
    widest_ = widest;
    UpdateScrollBars();
  }
}

void MemoList::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateScrollBars();
}

void MemoList::scrollContentsBy(int, int) { viewport()->update(); }

void MemoList::ScrollTo(std::int64_t line) {
  QScrollBar* v = verticalScrollBar();
  if (line < TopLine())
    v->setValue(static_cast<int>(line));
  else if (line >= TopLine() + VisibleLines())
    v->setValue(static_cast<int>(line - VisibleLines() + 1));
}

void MemoList::MoveCurrent(std::int64_t line, bool extend) {
  const std::int64_t n = LineCount();
  if (n == 0) return;
  line = std::clamp<std::int64_t>(line, 0, n - 1);
  // Extending keeps the anchor where it was; with no selection yet, it starts at this line.
  if (!extend || anchor_ < 0) anchor_ = line;
  current_ = line;
  ScrollTo(line);
  viewport()->update();
}

void MemoList::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    CopySelection();
    return;
  }
  if (e->matches(QKeySequence::SelectAll)) {
    SelectAll();
    return;
  }
  // The scroll range must cover the newest lines first, or End would stop at the old range.
  CatchUp();
  const bool extend = e->modifiers() & Qt::ShiftModifier;
  // Without a current line, Down lands on the top line shown.
  const std::int64_t at = current_ < 0 ? TopLine() - 1 : current_;
  switch (e->key()) {
    case Qt::Key_Up:
      MoveCurrent(at - 1, extend);
      return;
    case Qt::Key_Down:
      MoveCurrent(at + 1, extend);
      return;
    case Qt::Key_PageUp:
      MoveCurrent(at - VisibleLines(), extend);
      return;
    case Qt::Key_PageDown:
      MoveCurrent(at + VisibleLines(), extend);
      return;
    case Qt::Key_Home:
      MoveCurrent(0, extend);
      return;
    case Qt::Key_End:
      MoveCurrent(LineCount() - 1, extend);
      return;
    default:
      QAbstractScrollArea::keyPressEvent(e);
  }
}

void MemoList::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(e);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const std::int64_t line = LineAt(e->position().toPoint().y());
  // A click below the last line leaves the selection as it was.
  if (line < 0 || line >= shownLines_) return;
  MoveCurrent(line, e->modifiers() & Qt::ShiftModifier);
}

void MemoList::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton) || anchor_ < 0) return;
  // Dragging past an edge gives a line outside the view, which MoveCurrent scrolls to. The inner
  // max keeps the bounds in order for an empty list.
  const std::int64_t line = std::clamp<std::int64_t>(LineAt(e->position().toPoint().y()), 0,
                                                     std::max<std::int64_t>(0, shownLines_ - 1));
  MoveCurrent(line, true);
}

void MemoList::contextMenuEvent(QContextMenuEvent* e) {
  // The same two commands a read-only text field offers.
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("&Kopírovať"), this, [this] { CopySelection(); });
  // The menu lives just while it is open; at other times keyPressEvent handles these keys.
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(SelectionLast() >= 0);
  QAction* all = menu.addAction(tr("Vybrať všetko"), this, [this] { SelectAll(); });
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(LineCount() > 0);
  menu.exec(e->globalPos());
}

}  // namespace platform

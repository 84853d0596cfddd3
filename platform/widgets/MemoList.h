// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only, scrollable list of lines over a SampleStore: the angles, the values, or the
// "angle;value" lines under an optional header line. Only the visible lines are ever made
// into text, so a list of millions of samples costs no memory beyond the store. Lines can be
// selected with the mouse or the keyboard (Shift extends, Ctrl+A selects all) and copied
// (Ctrl+C). Appends reach the screen when the store announces them (about 60 times a second).

#include <QAbstractScrollArea>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/session/SampleStore.h"

namespace platform {

class MemoList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  enum class TColumn { Angle, Value, Sample };
  MemoList(SampleStore* store, TColumn column, QWidget* parent = nullptr);

  // The header line shown above the samples (the Sample column only), or none.
  void SetHeader(std::optional<QString> header);
  bool HasHeader() const { return header_.has_value(); }

  std::int64_t LineCount() const;
  QString Line(std::int64_t i) const;
  // The number a line of the Angle or Value column holds; none for a header or a missing line.
  std::optional<long double> Number(std::int64_t i) const;
  // Every line followed by `eol` (for short lists; long ones are walked with ForEachLine).
  QString Text(const QString& eol = QStringLiteral("\n")) const;
  // Calls `fn` with every line in order until it returns false; false when it stopped early.
  bool ForEachLine(const std::function<bool(const QString&)>& fn) const;

  SampleStore* Store() const { return store_; }

  // The selected lines, first to last (none: first > last).
  std::int64_t SelectionFirst() const;
  std::int64_t SelectionLast() const;
  void SelectLines(std::int64_t anchor, std::int64_t current);
  void SelectAll();
  // The selected lines joined by line feeds, as Ctrl+C puts them on the clipboard.
  QString SelectedText() const;
  void CopySelection() const;
  // The first line shown at the top.
  std::int64_t TopLine() const;
  // Brings up the lines appended since the last announcement at once.
  void CatchUp();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  int LineHeight() const;
  int VisibleLines() const;  // whole lines that fit
  std::int64_t LineAt(int y) const;
  void UpdateScrollBars();
  void MoveCurrent(std::int64_t line, bool extend);
  void ScrollTo(std::int64_t line);
  void Reset();

  SampleStore* store_;
  // Appends line i as a store's line (plain text from the numbers); false for the header.
  bool AppendStoredLine(std::int64_t i, std::string& out) const;
  TColumn column_;
  std::optional<QString> header_;
  std::int64_t shownLines_ = 0;  // lines the scroll bar knows of
  std::int64_t anchor_ = -1;     // selection: anchor and current line, -1 none
  std::int64_t current_ = -1;
  int widest_ = 0;  // widest line painted so far, for the horizontal bar
};

}  // namespace platform

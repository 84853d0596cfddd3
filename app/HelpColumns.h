// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help line in two columns: "1. Osové (ak LZ~Ls)          - Anténa …" was aligned with
// blanks for another face; here the part from its dash on starts at a column of its own, so
// that the dashes of a group of lines stand one under another. The label's text stays the
// line as written; only its drawing changes.

#include <QLabel>

class TColumnLine : public QLabel {
 public:
  TColumnLine(const QString& text, QWidget* parent);

  // Where the part from the dash on starts, from the label's left edge.
  int Column() const { return column_; }
  void SetColumn(int x);
  // The width of the part before the dash, as drawn.
  int LeadWidth() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString Lead() const;  // before the dash, without the blanks
  QString Rest() const;  // from the dash on
  int column_ = 0;
};

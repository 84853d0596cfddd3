// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpColumns.h"

#include <QPainter>

namespace {
// Splits a help line at its first dash with a blank on both sides and draws the two parts
// separately. The position given to SetColumn feeds both sizeHint and paintEvent, so layout and
// drawing agree.
const QString Dash = QStringLiteral(" - ");
}

TColumnLine::TColumnLine(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
}

QString TColumnLine::Lead() const {
  const qsizetype at = text().indexOf(Dash);
  return at < 0 ? text() : text().left(at).trimmed();
}

QString TColumnLine::Rest() const {
  const qsizetype at = text().indexOf(Dash);
  // Skips only the separator's leading blank, so the dash stays: "A   - B" gives "- B" here and
  // "A" from Lead.
  return at < 0 ? QString() : text().mid(at + 1).trimmed();
}

int TColumnLine::LeadWidth() const { return fontMetrics().horizontalAdvance(Lead()); }

void TColumnLine::SetColumn(int x) {
  column_ = x;
  // The size hint depends on the column, so the layout must ask again.
  updateGeometry();
  update();
}

QSize TColumnLine::sizeHint() const {
  const int rest = fontMetrics().horizontalAdvance(Rest());
  return {std::max(LeadWidth(), column_ + rest) + 1, fontMetrics().height()};
}

void TColumnLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  const QRect r = contentsRect();
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, Lead());
  p.drawText(r.adjusted(column_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Rest());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Gauge.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "platform/widgets/Accessible.h"

namespace platform {

// The gauge covers its whole rectangle, so its frequent repaints need not repaint what lies
// beneath it.
Gauge::Gauge(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetSpokenValue(this, QAccessible::ProgressBar,
                 [this] { return QStringLiteral("%1 %").arg(PercentDone()); });
}

int Gauge::PercentDone() const {
  if (max_ <= 0) return 0;
  const std::int64_t p = std::clamp<std::int64_t>(progress_, 0, max_);
  return static_cast<int>((p * 100) / max_);
}

void Gauge::SetMaxValue(std::int64_t max) {
  max_ = max;
  Changed();
}

void Gauge::Changed() {
  const int pct = PercentDone();
  constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();
  if (max_ <= 0) {
    shownFrom_ = Lowest;
    shownTo_ = Highest;
  } else {
    // The least clamped progress c with c·100 / max_ = pct, and the least with pct + 1; below
    // zero the progress counts as zero, from max_ on as max_.
    const std::int64_t from = (pct * max_ + 99) / 100;
    shownFrom_ = from == 0 ? Lowest : from;
    shownTo_ = pct >= 100 ? Highest : ((pct + 1) * max_ + 99) / 100;
  }
  if (pct != shownPercent_) {
    shownPercent_ = pct;
    update();
  }
}

void Gauge::SetForeColor(const QColor& c) {
  fore_ = c;
  update();
}

void Gauge::SetBackColor(const QColor& c) {
  back_ = c;
  update();
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(rect(), back_.isValid() ? back_ : palette().color(QPalette::Button));
  const int pct = PercentDone();
  const int w = static_cast<int>((static_cast<long long>(r.width()) * pct) / 100);
  p.fillRect(QRect(r.left(), r.top(), w, r.height() + 1), fore_);
  const QString text = QString::number(pct) + QLatin1Char('%');
  // The text is drawn twice, clipped: dark over the background, light over the bar.
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect(), Qt::AlignCenter, text);
  p.setClipRect(QRect(r.left(), r.top(), w, r.height() + 1));
  p.setPen(Qt::white);
  p.drawText(rect(), Qt::AlignCenter, text);
  p.setPen(palette().color(QPalette::Dark));
  p.setClipping(false);
  p.drawRect(r);
}

}  // namespace platform

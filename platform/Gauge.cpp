#include "platform/Gauge.h"

#include <QPainter>
#include <algorithm>

namespace platform {

// The gauge covers its whole rectangle, so its frequent repaints need not repaint what lies
// beneath it.
Gauge::Gauge(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

int Gauge::PercentDone() const {
  if (max_ <= 0) return 0;
  const std::int64_t p = std::clamp<std::int64_t>(progress_, 0, max_);
  return static_cast<int>((p * 100) / max_);
}

void Gauge::SetMaxValue(std::int64_t max) {
  max_ = max;
  Changed();
}

void Gauge::SetProgress(std::int64_t progress) {
  progress_ = progress;
  Changed();
}

void Gauge::Changed() {
  const int pct = PercentDone();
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

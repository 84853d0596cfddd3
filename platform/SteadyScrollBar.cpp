#include "platform/SteadyScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace platform {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

SteadyScrollBar::TLook SteadyScrollBar::Look() const {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  TLook look;
  look.handle =
      style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
  look.atMinimum = value() == minimum();
  look.atMaximum = value() == maximum();
  look.empty = minimum() == maximum();
  return look;
}

void SteadyScrollBar::sliderChange(SliderChange change) {
  const bool range = change == SliderRangeChange || change == SliderStepsChange;
  if (range && painted_ && Look() == shown_) return;
  QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent* e) {
  shown_ = Look();
  painted_ = true;
  ++paintCount_;
  QScrollBar::paintEvent(e);
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/SteadyScrollBar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace platform {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

SteadyScrollBar::TLook SteadyScrollBar::Look() const {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  return Look(opt);
}

SteadyScrollBar::TLook SteadyScrollBar::Look(const QStyleOptionSlider& opt) const {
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

SteadyScrollBar::TKey SteadyScrollBar::Key(const QStyleOptionSlider& opt) const {
  TKey key;
  key.look = Look(opt);
  key.size = size();
  key.ratio = devicePixelRatio();
  key.state = static_cast<int>(opt.state);
  key.direction = static_cast<int>(opt.direction);
  key.palette = opt.palette.cacheKey();
  key.style = style();
  return key;
}

void SteadyScrollBar::paintEvent(QPaintEvent* e) {
  painted_ = true;
  ++paintCount_;
  // Under the mouse, dragged or with a part held down, the bar shows hovered and pressed parts:
  // painted as it is.
  if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
    shown_ = Look();
    return QScrollBar::paintEvent(e);
  }
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const TKey key = Key(opt);
  shown_ = key.look;
  QPainter(this).drawPixmap(0, 0, Picture(key, opt));
}

const QPixmap& SteadyScrollBar::Picture(const TKey& key, const QStyleOptionSlider& opt) {
  const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  if (found != pictures_.end()) return found->second;
  if (pictures_.size() >= 4) pictures_.erase(pictures_.begin());
  QPixmap picture(key.size * key.ratio);
  picture.setDevicePixelRatio(key.ratio);
  picture.fill(Qt::transparent);
  // As QScrollBar paints itself with no part hovered or pressed, into the picture (rendering
  // the widget itself from within its paint event would be a recursive repaint).
  QStyleOptionSlider plain = opt;
  plain.subControls = QStyle::SC_All;
  plain.activeSubControls = QStyle::SC_None;
  {
    QPainter painter(&picture);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &plain, &painter, this);
  }
  pictures_.emplace_back(key, std::move(picture));
  return pictures_.back().second;
}

}  // namespace platform

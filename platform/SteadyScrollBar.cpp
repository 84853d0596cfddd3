/*
 * A scroll bar that avoids needless drawing. Range and step changes that leave its look the same
 * are dropped, and when it is neither hovered nor dragged it is painted from a small cache of
 * ready pictures, keyed by what affects the drawing.
 */
#include "platform/SteadyScrollBar.h"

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
  // A growing range often leaves the handle on the same pixels. Before the first paint there is no
  // look to compare with, hence painted_.
  if (range && painted_ && Look() == shown_) return;
  QScrollBar::sliderChange(change);
}

SteadyScrollBar::TKey SteadyScrollBar::Key() const {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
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
  // Picture calls render, which comes back here; the flag sends that call to the plain painting
  // instead of into Picture again.
  if (rendering_) return QScrollBar::paintEvent(e);
  shown_ = Look();
  painted_ = true;
  ++paintCount_;
  // Under the mouse or dragged, the bar shows hovered and pressed parts: painted as it is.
  if (underMouse() || isSliderDown()) return QScrollBar::paintEvent(e);
  QPainter(this).drawPixmap(0, 0, Picture(Key()));
}

const QPixmap& SteadyScrollBar::Picture(const TKey& key) {
  const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  if (found != pictures_.end()) return found->second;
  // Holds at most four pictures and drops the one added first. The returned reference is good only
  // until the next call, which may move or erase entries.
  if (pictures_.size() >= 4) pictures_.erase(pictures_.begin());
  // Sized in device pixels: 16 by 200 at ratio 2 gives 32 by 400.
  QPixmap picture(key.size * key.ratio);
  picture.setDevicePixelRatio(key.ratio);
  picture.fill(Qt::transparent);
  rendering_ = true;
  render(&picture, QPoint(), QRegion(), RenderFlags());
  rendering_ = false;
  pictures_.emplace_back(key, std::move(picture));
  return pictures_.back().second;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll bar that repaints on a change of range only when what it shows moves, and paints a
// look it showed before from a small cache. A long list growing while its top is shown changes
// the range many times a second, and every Compute clears and refills the lists, so the bars
// go back and forth between a few looks; a styled scroll bar is dear to paint.

#include <QPixmap>
#include <QScrollBar>
#include <vector>

class QStyleOptionSlider;
namespace platform {

class SteadyScrollBar : public QScrollBar {
 public:
  explicit SteadyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // Times the bar was painted, for tests.
  long long PaintCount() const { return paintCount_; }

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // What a change of range can alter in the picture: where the handle is, and whether the
  // bar is at either end or has no range at all.
  struct TLook {
    QRect handle;
    bool atMinimum = false;
    bool atMaximum = false;
    bool empty = false;
    friend bool operator==(const TLook&, const TLook&) = default;
  };
  TLook Look() const;
  TLook Look(const QStyleOptionSlider& opt) const;
  // Everything else the picture depends on while the mouse is away.
  struct TKey {
    TLook look;
    QSize size;
    qreal ratio = 1;
    int state = 0;
    int direction = 0;
    qint64 palette = 0;
    const void* style = nullptr;
    friend bool operator==(const TKey&, const TKey&) = default;
  };
  TKey Key(const QStyleOptionSlider& opt) const;
  // The cached picture for `key`, drawn from `opt` when it is not there yet.
  const QPixmap& Picture(const TKey& key, const QStyleOptionSlider& opt);

  TLook shown_;
  bool painted_ = false;
  long long paintCount_ = 0;
  std::vector<std::pair<TKey, QPixmap>> pictures_;  // the newest last
};

}  // namespace platform

#pragma once
// A scroll bar that repaints on a change of range only when what it shows moves. A long list
// growing while its top is shown changes the range many times a second, and a styled scroll
// bar is dear to paint; while the handle stays where it is, nothing needs painting.

#include <QScrollBar>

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

  TLook shown_;
  bool painted_ = false;
  long long paintCount_ = 0;
};

}  // namespace platform

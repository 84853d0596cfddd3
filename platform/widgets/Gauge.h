// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A progress gauge: a bar in the bar colour on the background colour, with the percentage in
// the middle. A progress above the maximum shows full. It repaints only when the percentage
// it shows changes, so a tight loop can set the progress at every step.

#include <QColor>
#include <QWidget>
#include <cstdint>

namespace platform {

class Gauge : public QWidget {
  Q_OBJECT
 public:
  explicit Gauge(QWidget* parent = nullptr);

  void SetMaxValue(std::int64_t max);
  // Cheap while the percentage stays: a comparison with the range of progress that shows it.
  void SetProgress(std::int64_t progress) {
    progress_ = progress;
    if (progress < shownFrom_ || progress >= shownTo_) Changed();
  }
  std::int64_t MaxValue() const { return max_; }
  std::int64_t Progress() const { return progress_; }
  int PercentDone() const;
  // The percentage the gauge shows (or will show at its next repaint).
  int ShownPercent() const { return shownPercent_; }

  void SetForeColor(const QColor& c);
  void SetBackColor(const QColor& c);  // invalid: the palette's button colour

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Changed();

  std::int64_t max_ = 100;
  std::int64_t progress_ = 0;
  int shownPercent_ = 0;
  // The progress values that show shownPercent_: [shownFrom_, shownTo_).
  std::int64_t shownFrom_ = 0;
  std::int64_t shownTo_ = 0;
  QColor fore_ = Qt::blue;
  QColor back_;
};

}  // namespace platform

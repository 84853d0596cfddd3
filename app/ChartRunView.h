// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Compute as the windows show it: the main window's caption and gauge, the two chart windows
// drawn as the samples come, the window system's turn every 10 ms, and Stop.

#include "app/Compute.h"
#include "platform/desktop/EventPump.h"

class PolarChartWindow;
class QWidget;
class RectChartWindow;
namespace platform {
class Gauge;
class LongCommand;
}  // namespace platform

namespace app {

struct TRunCharts {
  RectChartWindow* rectangular = nullptr;
  PolarChartWindow* polar = nullptr;
};

class ChartRunView : public TRunView {
 public:
  // `captioned` gets the running caption for the length of the run; `command` says when the
  // run must end.
  ChartRunView(QWidget& captioned, TRunCharts charts, platform::Gauge& gauge,
               const platform::LongCommand& command)
      : captioned_(captioned), charts_(charts), gauge_(gauge), command_(command) {}

  void Started() override;
  void Ended() override;
  void SetProgressEnd(std::int64_t end) override;
  void SetProgress(std::int64_t done) override;
  void BeginRectangular(model::TScale scale, long double Fmin, long double start) override;
  void BeginPolar(model::TScale scale, long double Fmin, long double first) override;
  void DrawRectangular(std::span<const long double> thetaDeg, std::span<const long double> values,
                       model::TScale scale, long double Fmin) override;
  void DrawPolar(std::span<const model::TDirection> directions, std::span<const long double> values,
                 model::TScale scale, long double Fmin) override;
  bool MustEnd() override;
  bool EventsDue() override { return pump_.Due(); }
  void LetEventsIn() override { pump_.Poll(); }
  bool EventsOverdue() override { return pump_.Overdue(); }
  void HoldEvents() override {
    pump_.StartInterval();
    heldAt_ = pump_.Rounds();
  }
  void EndHold() override {
    if (pump_.Rounds() == heldAt_) pump_.Rearm();
  }
  void Completed(const TChartSettings& settings, const model::TDesignInput& input) override;

 private:
  QWidget& captioned_;
  TRunCharts charts_;
  platform::Gauge& gauge_;
  const platform::LongCommand& command_;
  platform::EventPump pump_;
  std::int64_t heldAt_ = 0;
};

}  // namespace app

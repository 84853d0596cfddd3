// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compute: the design document's five inputs and chart settings in, the design's figures, the
// listed samples, the report and the completed run out, all into the document. The main window,
// the command line and the tests call this one function; the main window passes a view that
// draws the charts and moves the gauge as the run goes, the others pass none.

#include <cstdint>
#include <optional>
#include <span>

#include "model/DesignInput.h"
#include "model/Pattern.h"
#include "model/PolarGeometry.h"
#include "platform/session/DesignDocument.h"

namespace app {

// What shows a run as it goes. Every member does nothing by default: a run without a view
// (the command line) computes and lists the same, and never stops early.
class TRunView {
 public:
  virtual ~TRunView() = default;
  // The run has passed its checks / has ended (completed or stopped).
  virtual void Started() {}
  virtual void Ended() {}
  // The gauge: the end of the pass going on, and how far it is.
  virtual void SetProgressEnd(std::int64_t end) { (void)end; }
  virtual void SetProgress(std::int64_t done) { (void)done; }
  // The rectangular chart's frame for a scale (drawn on every scale pass, shown or not) and
  // the start of its trace: the value at ±180°, in dB without the floor.
  virtual void BeginRectangular(model::TScale scale, long double Fmin, long double start) {
    (void)scale, (void)Fmin, (void)start;
  }
  // The polar chart's frame and the start of its trace, the first sample's value (floored).
  virtual void BeginPolar(model::TScale scale, long double Fmin, long double first) {
    (void)scale, (void)Fmin, (void)first;
  }
  // Samples of a pass on to its chart, in grid order.
  virtual void DrawRectangular(std::span<const long double> thetaDeg,
                               std::span<const long double> values, model::TScale scale,
                               long double Fmin) {
    (void)thetaDeg, (void)values, (void)scale, (void)Fmin;
  }
  virtual void DrawPolar(std::span<const model::TDirection> directions,
                         std::span<const long double> values, model::TScale scale,
                         long double Fmin) {
    (void)directions, (void)values, (void)scale, (void)Fmin;
  }
  // Stop was asked or the program is closing: the run ends at once.
  virtual bool MustEnd() { return false; }
  // Whether the window system is due its turn, and giving it.
  virtual bool EventsDue() { return false; }
  virtual void LetEventsIn() {}
  // Whether the window system has waited a full interval (while the run waits for results).
  virtual bool EventsOverdue() { return false; }
  // Around the maximum pass: its first round of events waits a full interval from the pass's
  // start, and when none came (a short run), the first chart sample has one as ever.
  virtual void HoldEvents() {}
  virtual void EndHold() {}
  // A completed run: the charts it drew may be shown, and a full-wave check of the same
  // design drawn over them.
  virtual void Completed(const TChartSettings& settings, const model::TDesignInput& input) {
    (void)settings, (void)input;
  }
};

struct TComputeResult {
  // The first check that failed (its field was announced through the document); nothing ran.
  std::optional<model::TInputFailure> refused;
  // The run went to its end and was published as the document's last run.
  bool completed = false;
};

TComputeResult Compute(platform::DesignDocument& doc, TRunView* view = nullptr);

// The document's inputs and floor checked as Compute checks them, in its order.
model::TValidationResult CheckedInput(const platform::DesignDocument& doc);

// The nine figures of a design in the order the main window shows them and the command line
// prints them: the name printed, the text in the document, the value it is made from.
struct TOutputFigure {
  const char* name;
  QString platform::TOutputTexts::*text;
  long double model::TDesignOutputs::*value;
};
extern const TOutputFigure OutputFigures[9];

}  // namespace app

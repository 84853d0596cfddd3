// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every long command (a Compute, a sweep, an integration, a long save) shares while it
// runs: whether it is running, whether Stop was asked, and whether the program is closing.
// Each window that runs one keeps one of these; the command polls MustEnd() at its event
// points.

#include "platform/desktop/Services.h"

namespace platform {

class LongCommand {
 public:
  // Keeps the command marked as running for its lifetime, then puts back what it was (a save
  // made during a run must not mark the run ended when the save ends).
  class [[nodiscard]] Hold {
   public:
    explicit Hold(LongCommand& command) : command_(command), before_(command.running_) {
      command_.running_ = true;
    }
    ~Hold() { command_.running_ = before_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    LongCommand& command_;
    bool before_;
  };

  bool Running() const { return running_; }
  // A new run starts with Stop cleared; it holds itself running until the hold ends.
  Hold Start() {
    stop_ = false;
    return Hold(*this);
  }
  // Stop (its button, Esc) or the window closing during the run.
  void RequestStop() { stop_ = true; }
  bool StopRequested() const { return stop_; }
  // The run ends at its next event point: Stop was asked or the program is closing.
  bool MustEnd() const { return stop_ || ApplicationClosing(); }

 private:
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace platform

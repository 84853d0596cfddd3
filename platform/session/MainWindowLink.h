// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chart, sweep and integral windows need of the main window and of the last run's
// lists. Those windows sit below the application and may not name its windows; the application
// fills this in when it creates its windows and empties it when it destroys them. Until then
// (and in a test that builds a window alone) every member is empty and a window does without.

#include <QString>
#include <functional>

namespace platform {

class MemoList;

struct TMainWindowLink {
  // The text of the main window's angle step field.
  std::function<QString()> StepText;
  // Sets the main window's caption (running captions of the sweep and the integrals).
  std::function<void(const QString&)> SetCaption;
  // Keeps the main window above the others, or lets it go back to the normal order.
  std::function<void(bool)> SetStayOnTop;
  // The last run's listed angles and values (one line per sample, header-free).
  std::function<const MemoList*()> ListedAngles;
  std::function<const MemoList*()> ListedValues;
};

// The link in force; empty members until the application fills them in.
TMainWindowLink& MainWindowLink();

// Sets the main window's caption through the link; nothing while there is no main window.
void SetMainCaption(const QString& text);

}  // namespace platform

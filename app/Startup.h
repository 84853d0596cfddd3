// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up: the design document and the windows over it, created in order with the main window
// first, wired to each other, and destroyed again.

#include "app/MainWindow.h"
#include "platform/session/DesignDocument.h"

struct TAppWindows : TShellWindows {
  platform::DesignDocument* document = nullptr;
  MainWindow* main = nullptr;
};

// Creates the document and every window over it (the windows' texts follow the locale in
// force), and connects what one window asks of another.
void CreateWindows();
// Destroys every window and the document (tests create them afresh).
void DestroyWindows();
// The windows and the document start-up made; all empty before CreateWindows.
const TAppWindows& Windows();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program's windows stand on the desktop: the frame of a fixed window with a system
// menu and a minimise box, and a place in the middle of the screen.

#include <Qt>

class QSize;
class QString;
class QWidget;

namespace platform {

// A single fixed border with the system menu, the minimise box and the close box.
inline constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Moves `window` to the middle of its screen's free area (the primary screen's before it is
// shown).
void CentreOnScreen(QWidget* window);

// Resizes `window` to show `content` (the size its client area would like) whole where the free
// area of its screen allows, else as much as fits with room for the frame; the window scrolls
// the rest.
void FitOnScreen(QWidget* window, QSize content);

// The start of a small window laid out in pixels: its object name, its title and its fixed
// size, with the classic faces its texts name substituted before any of them is drawn.
void SetUpFixedWindow(QWidget* window, const QString& name, const QString& title, int width,
                      int height);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting a window's size so that its resize handling runs at once. Qt holds the resize event
// of a hidden window back until the window is next shown; a chart resized while hidden would
// then redraw (or wipe its trace, or raise a message) at some later showing instead of now.

#include <QSize>

class QWidget;

namespace platform {

// Resizes `window` (its client area) to `size` and delivers the resize event now, shown or not.
void ResizeNow(QWidget* window, QSize size);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a window as it is shown: its client area on one page, enlarged by the printer's
// resolution over the screen's so that it keeps its size on paper.

#include <QImage>
#include <QSize>
#include <QSizeF>

class QPrinter;
class QWidget;

namespace platform {

// The factor from screen pixels to printer pixels: the printer's resolution over the
// screen's, made smaller only where the window would not fit on the page otherwise.
qreal PrintScale(int printerDpi, int screenDpi, QSizeF pagePixels, QSize window);

// `picture` made `factor` (< 1) times as large with area averaging: thin lines stay, lighter.
QImage ShrunkSmoothly(const QImage& picture, qreal factor);

// False when the printer cannot be used (the painter does not begin or the page is not
// finished).
bool PrintWindow(QWidget* window, QPrinter& printer);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a chart's picture: drawn as vectors with its labels as text, so that a PDF of it is
// sharp at any size and its texts can be found and copied, rather than a picture of the window
// at screen resolution (PrintWindow).

#include <QString>

#include "platform/widgets/ChartPicture.h"

class QPrinter;

namespace platform {

// Prints `source` on one page of `printer`: `title` centred at the top of the page, below it
// the picture as large as the rest of the page allows, in its own proportions. False when the
// printer cannot be used (the painter does not begin or the page is not finished).
bool PrintPicture(const TPictureSource& source, QPrinter& printer, const QString& title);

}  // namespace platform

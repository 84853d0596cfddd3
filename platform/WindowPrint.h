#pragma once
// Printing a window as it is shown: its client area on one page, enlarged by the printer's
// resolution over the screen's so that it keeps its size on paper.

class QPrinter;
class QWidget;

namespace platform {

// False when the printer cannot be used (the painter does not begin or the page is not
// finished).
bool PrintWindow(QWidget* window, QPrinter& printer);

}  // namespace platform

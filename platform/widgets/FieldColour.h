// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light red of a field that failed its check, and the normal colour it returns to.

#include <QColor>

class QWidget;

namespace platform {

inline QColor ErrorFieldColour() { return QColor(255, 50, 50); }

// Paints the field's background (for an editable combo box, its line edit).
void MarkFieldError(QWidget* field);
// Gives the field back the window colour of the palette.
void ResetFieldColour(QWidget* field);
// True while the field carries the error colour.
bool FieldMarked(const QWidget* field);

}  // namespace platform

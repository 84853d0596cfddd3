// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Attaches a key filter to a field (a line edit or an editable combo box): every typed key
// first gives the field back its normal colour, then characters the filter refuses are
// swallowed, with a beep where the filter asks for one. Enter, Esc and Tab are left to the
// window (default and cancel buttons, focus).

#include <functional>

#include "platform/text/EntryFilter.h"

class QWidget;

// `wholeNumber` tells the state of the check box for DecimalOrInteger fields.
void AttachEntryFilter(QWidget* field, TEntryFilterKind kind,
                       std::function<bool()> wholeNumber = {});

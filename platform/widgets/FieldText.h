// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text the program writes into a field. A line edit keeps its cursor at the end of a text set
// from code, so a number longer than the field showed its tail ("33333333333" for 2,0833…):
// the field shows the beginning of its text instead, where a number is read from.

#include <QString>

class QLineEdit;

namespace platform {

void ShowFieldText(QLineEdit* field, const QString& text);

}  // namespace platform

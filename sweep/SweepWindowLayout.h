// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places of the sweep window that its construction and its handlers share.

namespace sweep_layout {

constexpr int PlotLeft = 30;
constexpr int PlotTop = 200;
// Where the unit of the range's row goes: beside its end field, or beside its start field
// when the row is a fixed value.
constexpr int UnitBesideEnd = 404;
constexpr int UnitBesideStart = 328;

}  // namespace sweep_layout

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window keeps one of its controls, with the object name the control is given: the
// rows of a table that builds several controls alike in one loop.

namespace platform {

template <typename Control>
struct TControlPlace {
  Control** place = nullptr;  // none for a control the row does without
  const char* name = nullptr;

  // Keeps `control` in its place and hands it on.
  Control* Keep(Control* control) const { return *place = control; }
};

template <typename Control>
TControlPlace<Control> Place(Control** place, const char* name) {
  return {place, name};
}

}  // namespace platform

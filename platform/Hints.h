#pragma once
// Tooltips of the whole application: their colour, delays, and a switch that turns them all
// on or off.

namespace platform {

// Installs the application-wide tooltip handling (once, at start).
void InstallHints();
void SetHintsEnabled(bool on);
bool HintsEnabled();

}  // namespace platform

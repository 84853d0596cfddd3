/*
 * Holds one process-wide switch, on until SetHintsEnabled changes it.
 */
#include "platform/Hints.h"

namespace platform {
namespace {
bool enabled = true;
}

void InstallHints() {}
void SetHintsEnabled(bool on) { enabled = on; }
bool HintsEnabled() { return enabled; }

}  // namespace platform

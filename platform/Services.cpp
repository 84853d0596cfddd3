#include "platform/Services.h"

#include "platform/QtServices.h"

namespace platform {
namespace {
Services* installed = nullptr;
bool closing = false;
}  // namespace

bool ApplicationClosing() { return closing; }
void SetApplicationClosing(bool c) { closing = c; }

Services& services() {
  static QtServices real;
  return installed ? *installed : real;
}

void SetServices(Services* s) { installed = s; }

}  // namespace platform

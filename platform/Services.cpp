#include "platform/Services.h"

#include "platform/QtServices.h"

namespace platform {
namespace {
Services* installed = nullptr;
}

Services& services() {
  static QtServices real;
  return installed ? *installed : real;
}

void SetServices(Services* s) { installed = s; }

}  // namespace platform

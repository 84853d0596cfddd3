/*
 * Hands out one shared object, built on the first call.
 */
#include "platform/MainWindowLink.h"

namespace platform {

TMainWindowLink& MainWindowLink() {
  static TMainWindowLink link;
  return link;
}

}  // namespace platform

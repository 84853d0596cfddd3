// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/MainWindowLink.h"

namespace platform {

// Keeps one process-wide link, built on first use; captions pass through it only once SetCaption
// is filled.
TMainWindowLink& MainWindowLink() {
  static TMainWindowLink link;
  return link;
}

void SetMainCaption(const QString& text) {
  if (const auto& set = MainWindowLink().SetCaption) set(text);
}

}  // namespace platform

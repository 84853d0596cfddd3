// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignOpen.h"

#include "app/DesignFile.h"
#include "app/RecentDesigns.h"
#include "platform/desktop/Services.h"

namespace app {

// Gives the reader the document's current content, then applies the result and records the path
// only if the read yielded content; otherwise shows the message and returns false.
bool OpenDesignFile(const QString& path, platform::DesignDocument& doc) {
  const TDesignReadResult read = ReadDesignFile(path, ContentOf(doc));
  if (!read.content) {
    platform::MessageDlg(read.message, platform::TMsgDlgType::mtWarning);
    return false;
  }
  ApplyContent(*read.content, doc);
  AddRecentDesign(path);
  return true;
}

}  // namespace app

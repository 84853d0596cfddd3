// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ModelMessage.h"

#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"

namespace platform {

// The text passes through ModelText before it is shown. Any kind other than mtInformation comes
// out as a warning, so a new kind would too.
void ShowModelMessage(const std::string& message, model::TMessageKind kind) {
  MessageDlg(ModelText(message), kind == model::TMessageKind::mtInformation
                                     ? TMsgDlgType::mtInformation
                                     : TMsgDlgType::mtWarning);
}

}  // namespace platform

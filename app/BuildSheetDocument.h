// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build sheet of the document's last computed design: its dimensions with the analysis
// settings' NEC-2 model and line, the match from NEC-2's resistance when a check of this design
// has run, and the figures as the analysis window shows them. The menu and the command line
// print the same.

#include <QString>
#include <optional>

#include "app/BuildSheetPrint.h"
#include "model/BuildSheet.h"

namespace platform {
class DesignDocument;
}  // namespace platform

namespace app {

struct TDocumentBuildSheet {
  std::optional<model::TBuildSheet> sheet;
  TBuildSheetTexts texts;
  QString message;  // why there is no sheet
};

TDocumentBuildSheet DocumentBuildSheet(const platform::DesignDocument& doc);

}  // namespace app

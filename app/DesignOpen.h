// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a design file into the document as the menu does, and as the file named on the
// command line at start is opened.

#include <QString>

namespace platform {
class DesignDocument;
}  // namespace platform

namespace app {

// The file's design and settings into the document (what a version 1 file leaves out stays as
// it is); on refusal its message, and nothing changes. The file joins the recent designs.
bool OpenDesignFile(const QString& path, platform::DesignDocument& doc);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard file dialogs as the real services show them, starting in the folder of the file
// last chosen in any of them: in this run, and in the next ones through the program's settings.

#include <QString>

#include "platform/desktop/Services.h"

class QFileDialog;

namespace platform {

// The folder of the file last chosen in a file dialog; empty when none was chosen yet or the
// folder is gone.
QString LastFolder();
// Remembers the folder `file` is in, for this run and the next.
void RememberFolderOf(const QString& file);

// Sets `dialog` up for `request`: saving starts on the request's name in the last folder (a
// name with a folder of its own keeps it), opening in the last folder. Without a last folder
// the dialog starts where Qt starts it.
void SetUpSaveDialog(QFileDialog& dialog, const TSaveRequest& request);
void SetUpOpenDialog(QFileDialog& dialog, const TSaveRequest& request);

}  // namespace platform

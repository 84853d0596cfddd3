// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design search from the command line (`velmorat --batch --optimize`): the limits and the
// goal from the options over the document the design file and the other options made, the
// search with nec2c on every core, the best design's inputs and NEC-2 figures as
// "name = value" lines, and the table, the design file and the build sheet when asked.

#include <QCommandLineParser>
#include <QStringList>
#include <functional>

namespace platform {
class DesignDocument;
}  // namespace platform

namespace app {

// The options only the search takes (values), besides --optimize itself.
QStringList OptimizeValueOptions();
// The search's line impedance (--z0) into the document's analysis settings (the model's own
// options came with the design); empty, or why it is wrong.
QString PutNecModelOptions(const QCommandLineParser& p, platform::DesignDocument& doc);
// The search and its output; the exit status. `writeFiles` writes the files every batch run
// writes (the document then holds the best design, computed).
int RunOptimizeBatch(const QCommandLineParser& p, platform::DesignDocument& doc,
                     const std::function<int()>& writeFiles);

// The build sheet of the document's last run into the PDF file `path`; false, with the
// message out, when there is none or it could not be written.
bool WriteBuildSheet(const QString& path, const platform::DesignDocument& doc,
                     const std::function<void(const QString&)>& error);

}  // namespace app

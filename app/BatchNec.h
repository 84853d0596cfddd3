// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The NEC-2 part of a batch run: the model's options over the design file's, the check at the
// design frequency (--verify) and over the band (--band) by nec2c, their figures printed as
// "name = value" lines beside the design's, and the design's warnings on the standard error.

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <optional>

class QCommandLineParser;

namespace platform {
class DesignDocument;
}

namespace app {

// nec2c failed, was stopped by the time limit, is not installed, or gave figures no sound
// model gives.
inline constexpr int ExitNecFailed = 4;

// The options this part reads, for the command line's table.
QList<QCommandLineOption> NecCommandLineOptions();

// A choice or number of these options the parser cannot check itself, before anything runs.
std::optional<QString> NecOptionError(const QCommandLineParser& p);

// The model's options over the document's analysis settings (from the design file).
void PutNecSettings(const QCommandLineParser& p, platform::DesignDocument& doc);

// Each warning of the last run's design, one line each on the standard error.
void PrintDesignWarnings(const platform::DesignDocument& doc);

// After Compute: the checks asked for, each kept by the document (so that a saved analysis
// carries them) and printed. 0, ExitInvalidInput when the model cannot be built, or
// ExitNecFailed; its message is on the standard error.
int RunNecChecks(const QCommandLineParser& p, platform::DesignDocument& doc);

}  // namespace app

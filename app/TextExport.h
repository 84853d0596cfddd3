// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files as the program writes them: Windows-1250, every line ended by CR LF, and one more
// CR LF at the end. The lines are streamed, so a list of millions of lines is never held as
// one text.

#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class DesignDocument;
class SampleStore;
}  // namespace platform

namespace app {

// Writes `count` lines, line i being `line(i)`, to `path`. The file is replaced only when all
// of it was written; an existing file stays whole on any failure, which returns false.
bool SaveLinesCp1250(const QString& path, std::int64_t count,
                     const std::function<QString(std::int64_t)>& line);

// The header of the chart values list, once a run has listed into it.
inline const QString SampleListHeader = QStringLiteral("Uhol;F(Theta)");

// The chart values list (its header, then "angle;value" per sample) as the same bytes
// SaveLinesCp1250 writes for its lines. The sample lines, plain ASCII and so the same in
// Windows-1250, are written straight into the file's buffer from the stored numbers, with
// progress(done, total) after each part written.
bool SaveSampleListCp1250(const QString& path, const platform::SampleStore& store,
                          const std::function<void(std::int64_t, std::int64_t)>& progress);

// The last completed run's report, as the values window shows it (nothing before a run).
bool SaveReportCp1250(const QString& path, const platform::DesignDocument& doc);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design files (*.velmorat): a helix design with everything around it — the five inputs as
// typed, the chart settings, the sweep's, the integrals' and the analysis' settings — as JSON
// with a format version. Numbers are written whatever the desktop's decimal mark: whole numbers
// as JSON numbers, the others as texts with a point, so that a file saved on a Slovak desktop
// opens with the same digits on an English one. Files of version 1 (texts in the saving
// desktop's mark, the windows' fields by their control names) open in either mark. Reading
// checks the whole file before anything changes; writing goes through the safe save.

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/session/DesignDocument.h"
#include "platform/text/EntryFilter.h"

namespace app {

inline constexpr int DesignFormatVersion = 2;
// The most a design file may hold; a design is a few kilobytes.
inline constexpr qint64 DesignFileLimit = 4 * 1024 * 1024;

// What a number text's field takes: at most `maxLength` characters, each let through by the
// field's key filter. The file's texts and the command line's values are held to it.
struct TFieldRule {
  const char* section;
  const char* key;  // the file's key (version 2)
  int maxLength;
  TEntryFilterKind filter;
};
// The rule of a file's text, or none for a key without a field.
const TFieldRule* FieldRule(const char* section, const char* key);
// Why `text` (in the desktop's decimal mark) cannot stand in the rule's field, or none.
std::optional<QString> FieldRefusal(const QString& text, const TFieldRule& rule);

// What a design file holds: the document's inputs and settings, not its run.
struct TDesignContent {
  platform::TDesignTexts inputs;
  TChartSettings chart;
  platform::TSweepSettings sweep;
  platform::TIntegralSettings integrals;
  platform::TAnalysisSettings analysis;
  bool operator==(const TDesignContent&) const = default;
};

TDesignContent ContentOf(const platform::DesignDocument& doc);
// Puts the content into the document (its windows follow); nothing runs.
void ApplyContent(const TDesignContent& content, platform::DesignDocument& doc);

struct TDesignReadResult {
  std::optional<TDesignContent> content;
  QString message;  // why the file was refused
};

QByteArray DesignJson(const TDesignContent& d);
// `defaults` fills what a version 1 file leaves out (the windows as they start). Texts come
// back in the desktop's decimal mark.
TDesignReadResult ParseDesignJson(const QByteArray& json, const TDesignContent& defaults);
// The one reading of a design file, for the windows and the command line alike: the message
// names the file and says why it was refused.
TDesignReadResult ReadDesignFile(const QString& path, const TDesignContent& defaults);
// False when the file could not be written whole (an old file then stays as it was).
bool WriteDesignFile(const QString& path, const TDesignContent& d);

}  // namespace app

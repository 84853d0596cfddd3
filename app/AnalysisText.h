// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis window's figures as texts: one table of rows (field name, caption, unit, hint,
// precision; their words in resources/analysis.txt) serves the window, its hints and the
// saved text.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/BandChart.h"
#include "model/Analysis.h"
#include "model/DesignWarnings.h"
#include "model/NecBand.h"
#include "model/NecModelOptions.h"
#include "model/NecOutput.h"

namespace platform {
class DesignDocument;
}  // namespace platform

namespace app {

enum class TAnalysisGroup { Pattern, Formulas, BandFeed };

struct TAnalysisRow {
  TAnalysisGroup group = TAnalysisGroup::Pattern;
  QString name;     // the field's objectName
  QString caption;  // plain Windows-1250 text: it goes into the saved file as well
  QString unit;
  int decimals = 0;
  QString hint;
  // Empty for a figure only NEC-2 gives.
  std::function<std::optional<long double>(const model::TAnalysis&)> value;
  // The NEC-2 figure beside it (its field's objectName), if any.
  QString nec;
};

const std::vector<TAnalysisRow>& AnalysisRows();
// The groups' captions, in the window's order.
QString AnalysisGroupTitle(TAnalysisGroup group);

// A figure in the locale's format with `decimals` places, "—" for one the design lacks.
QString AnalysisNumber(std::optional<long double> value, int decimals);

// What the NEC-2 column shows: the figures of the check at the design frequency and of the
// band's run, each when it has run.
struct TNecColumn {
  std::optional<model::TNecFigures> atF;
  std::optional<model::TNecBandFigures> band;
};
// The column of the document's last checks, VSWR against its line impedance.
TNecColumn NecColumn(const platform::DesignDocument& doc);

// A NEC-2 figure by its field's name, in the locale's format; gains corrected by the average
// gain (the raw figure where nec2c gave no average); the axial ratio carries its sense. ""
// for a figure of a check that has not run, "—" where the run gives none.
QString NecFigureText(const QString& name, const TNecColumn& column, int decimals);
// The raw figure beside a corrected gain, for its hint; "" for figures that are not corrected.
QString NecRawFigureText(const QString& name, const TNecColumn& column, int decimals);

// The band check's frequencies as the window's chart draws them (corrected gains, VSWR
// against the line impedance); none before the band has run.
std::vector<TBandPoint> NecBandChartPoints(const platform::DesignDocument& doc);

// The band check as a table of semicolons, a header then a line a frequency: frequency, gain
// (corrected and nec2c's own), the circular gains and the axial ratio on the axis, R, X and
// VSWR, numbers in the locale's format, "" where the run gives none. Empty before the band.
QStringList NecBandCsvLines(const platform::DesignDocument& doc);

// The model check of the last run's design as `options` build it, one sentence a finding:
// judged with the average gain farthest from 1 of the document's checks and, after a band,
// the segments at its highest frequency. Empty before a run or without findings.
QStringList NecModelCheckTexts(const platform::DesignDocument& doc,
                               const model::TNecModelOptions& options);

// Where the warning's formula was derived and what it holds for, for its hint.
QString DesignWarningHint(model::TDesignWarningKind kind);

// The design's warnings in the locale's format, one sentence each.
QStringList DesignWarningTexts(const model::TDesignInput& in);

// What the saved analysis holds: the design as typed, Z0, then each group's figures.
struct TAnalysisReport {
  QString f, O, Alfa, n, Z0;
  QString date;
  // The value text of every row, in the table's order, and the NEC-2 column's (empty texts
  // where NEC-2 has not run).
  QStringList values;
  QStringList necValues;
  // How the NEC-2 model was built, when its figures are there ("" otherwise).
  QString necModel;
};
QStringList AnalysisReportLines(const TAnalysisReport& report);

// The analysis of the document's last run at its line impedance (0 while the text holds no
// positive number); nothing before a run has completed.
std::optional<model::TAnalysis> AnalyseLastRun(const platform::DesignDocument& doc);

// A row's figure of an analysis as the window shows it ("" for a figure only NEC-2 gives).
QString AnalysisFigureText(const TAnalysisRow& row, const model::TAnalysis& a);

// How a NEC-2 model is built, in words: wire, feed, reflector, winding.
QString NecModelText(const model::TNecModelOptions& o);

// The saved analysis of the document's last run: its design and Z0 as typed, today's date, the
// figures of `a`, and the NEC-2 column of the document's checks with the model they were made
// with. Nothing before a run.
QStringList AnalysisLines(const platform::DesignDocument& doc, const model::TAnalysis& a);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AnalysisText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AnalysisInputs.h"
#include "app/ProjectReport.h"
#include "model/NecGainCorrection.h"
#include "model/NecModelCheck.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Translations.h"
#include "platform/session/DesignDocument.h"

namespace app {

namespace {

using A = model::TAnalysis;
using V = std::optional<long double>;

using Figure = V (*)(const A&);

// Where each of the program's own figures comes from, by its field's name.
const std::pair<const char*, Figure> ModelFigures[] = {
    {"HpbwPattern", [](const A& a) -> V { return a.Pattern.HalfPowerBeamwidth; }},
    {"FnbwPattern", [](const A& a) -> V { return a.Pattern.FirstNullBeamwidth; }},
    {"SideLobe", [](const A& a) -> V { return a.Pattern.SideLobeDb; }},
    {"FrontToBack", [](const A& a) -> V { return a.Pattern.FrontToBackDb; }},
    {"DirectivityPattern", [](const A& a) -> V { return a.Pattern.DirectivityDbi; }},
    {"GainClassic", [](const A& a) -> V { return a.Formulas.GainClassicDbi; }},
    {"GainKingWong", [](const A& a) -> V { return a.Formulas.GainKingWongDbi; }},
    {"HpbwFormula", [](const A& a) -> V { return a.Formulas.HalfPowerBeamwidth; }},
    {"FnbwFormula", [](const A& a) -> V { return a.Formulas.FirstNullBeamwidth; }},
    {"AxialRatio", [](const A& a) -> V { return a.Formulas.AxialRatio; }},
    {"AxialRatioDb", [](const A& a) -> V { return a.Formulas.AxialRatioDb; }},
    {"BandLow", [](const A& a) -> V { return a.BandFeed.BandLowMHz; }},
    {"BandHigh", [](const A& a) -> V { return a.BandFeed.BandHighMHz; }},
    {"Resistance", [](const A& a) -> V { return a.BandFeed.Resistance; }},
    {"Vswr", [](const A& a) -> V { return a.BandFeed.Vswr; }},
    {"TransformerZ", [](const A& a) -> V { return a.BandFeed.TransformerZ; }},
    {"QuarterWave", [](const A& a) -> V { return a.BandFeed.QuarterWaveCm; }},
    {"WireMin", [](const A& a) -> V { return a.BandFeed.WireMinMm; }},
    {"WireMax", [](const A& a) -> V { return a.BandFeed.WireMaxMm; }},
};

// An unknown name gives a null pointer, the same as a row without a "model" key, and such a row is
// then treated as one of NEC-2's own.
Figure ModelFigure(const QString& name) {
  for (const auto& [field, figure] : ModelFigures)
    if (name == QLatin1String(field)) return figure;
  return nullptr;
}

std::optional<TAnalysisGroup> GroupNamed(const QString& name) {
  if (name == QLatin1String("Pattern")) return TAnalysisGroup::Pattern;
  if (name == QLatin1String("Formulas")) return TAnalysisGroup::Formulas;
  if (name == QLatin1String("BandFeed")) return TAnalysisGroup::BandFeed;
  return std::nullopt;
}

// One "key = value" line of a row's block.
void SetRowKey(TAnalysisRow& row, const QString& key, const QString& value) {
  // The value is both kept as the row's name, by which ReadOwnLanguage finds it, and turned into
  // the function that fetches the figure. Keys not listed here are ignored, and a "decimals" that
  // is no number gives 0.
  if (key == QLatin1String("model")) {
    row.name = value;
    row.value = ModelFigure(value);
  } else if (key == QLatin1String("nec")) {
    row.nec = value;
  } else if (key == QLatin1String("caption")) {
    row.caption = value;
  } else if (key == QLatin1String("unit")) {
    row.unit = value;
  } else if (key == QLatin1String("decimals")) {
    row.decimals = value.toInt();
  } else if (key == QLatin1String("hint")) {
    row.hint = value;
  }
}

// The captions and hints of the language in force over the Slovak ones, from the analysis
// text's sibling (":/analysis_en.txt", its head says how), matched by the row's field.
void ReadOwnLanguage(std::vector<TAnalysisRow>& rows) {
  const QString path = platform::LanguageResource(QStringLiteral(":/analysis.txt"));
  QFile file(path);
  // A path still ending in /analysis.txt means the text in force is the one ReadRows has already
  // read. If the sibling cannot be opened, the captions and hints already in the rows stay.
  if (path.endsWith(QLatin1String("/analysis.txt")) || !file.open(QIODevice::ReadOnly)) return;
  TAnalysisRow* row = nullptr;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      // Here the brackets hold a row's field, not a group as in the main text. In "[Vswr]" the
      // closing bracket is at 5, so mid(1, 4) gives "Vswr".
      const QString key = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
      // Forgets the previous row first, so the lines under an unknown field are dropped instead of
      // overwriting the row before it.
      row = nullptr;
      // A row goes by its model name, or by its NEC-2 name if it has no model figure.
      for (TAnalysisRow& r : rows)
        if ((r.name.isEmpty() ? r.nec : r.name) == key) row = &r;
    } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0 && row) {
      // Splits at the first "=", so a caption or hint may itself contain one.
      const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
      if (key == QLatin1String("caption")) row->caption = value;
      if (key == QLatin1String("hint")) row->hint = value;
    }
  }
}

// The rows from the analysis text (see its head for the keys).
std::vector<TAnalysisRow> ReadRows() {
  QFile file(QStringLiteral(":/analysis.txt"));
  // An unreadable resource gives no rows, and the report then has its group titles with nothing
  // under them.
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<TAnalysisRow> rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      const auto group = GroupNamed(line.mid(1, line.indexOf(QLatin1Char(']')) - 1));
      // Every bracketed line opens a new row, also when the group is the same as before; an
      // unknown group counts as Pattern. Keys standing before the first bracket have no row to go
      // to and are skipped.
      rows.emplace_back().group = group.value_or(TAnalysisGroup::Pattern);
    } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0 && !rows.empty()) {
      SetRowKey(rows.back(), line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
  }
  // Only once the rows are complete: they are matched by name, and the pointer used there into the
  // vector needs it to stop growing.
  ReadOwnLanguage(rows);
  return rows;
}

// "Caption" padded so that the "=" signs of a group stand in one column.
QString Padded(const QString& caption) { return caption.leftJustified(26); }

}  // namespace

// Read once, at the first call, and shared from then on, so the language must be set before that.
// The order is fixed too: the position of a row here is the index that ties it to its values in
// TAnalysisReport.
const std::vector<TAnalysisRow>& AnalysisRows() {
  static const std::vector<TAnalysisRow> rows = ReadRows();
  return rows;
}

// The titles carry a space at both ends; AnalysisReportLines trims them before use.
QString AnalysisGroupTitle(TAnalysisGroup group) {
  switch (group) {
    case TAnalysisGroup::Pattern:
      return QCoreApplication::translate("AnalysisText", " Z vyžarovacej funkcie ");
    case TAnalysisGroup::Formulas:
      return QCoreApplication::translate("AnalysisText", " Podľa vzorcov ");
    case TAnalysisGroup::BandFeed:
      return QCoreApplication::translate("AnalysisText", " Napájanie a pásmo ");
  }
  return {};
}

// The dash covers a missing value as well as an infinite or undefined one, so such figures still
// fill their place in a row.
QString AnalysisNumber(std::optional<long double> value, int decimals) {
  if (!value || !std::isfinite(*value)) return QStringLiteral("—");
  return platform::FixedText(static_cast<double>(*value), decimals);
}

namespace {

// Decides which half of TNecColumn a figure is read from: the band sweep for these names, the run
// at the design frequency for the others.
bool IsBandFigure(const QString& name) {
  return name.startsWith(QLatin1String("NecPeak")) || name.contains(QLatin1String("BandLow")) ||
         name.contains(QLatin1String("BandHigh"));
}

// The peak figures are matched whole, the edges by prefix and ending: "NecArBandHigh" starts with
// "NecArBand" and does not end in "Low", so it gives the upper edge of the axial ratio band.
std::optional<double> BandValue(const QString& name, const model::TNecBandFigures& b) {
  if (name == QLatin1String("NecPeakGain")) return b.peakGainDbi;
  if (name == QLatin1String("NecPeakFrequency")) return b.peakMHz;
  const std::pair<const char*, const model::TNecBandEdges*> bands[] = {
      {"NecGainBand", &b.gain}, {"NecArBand", &b.axialRatio}, {"NecVswrBand", &b.vswr}};
  for (const auto& [prefix, edges] : bands) {
    if (!name.startsWith(QLatin1String(prefix))) continue;
    return name.endsWith(QLatin1String("Low")) ? edges->lowMHz : edges->highMHz;
  }
  return std::nullopt;
}

// `raw`: nec2c's own gains rather than those corrected by the average gain.
std::optional<double> NecValue(const QString& name, const model::TNecFigures& f, bool raw) {
  // The corrected axis is used when there is one and `raw` does not ask otherwise; without a
  // correction both ways lead to nec2c's own axis.
  const std::optional<model::TNecAxis>& axis = raw || !f.correctedAxis ? f.axis : f.correctedAxis;
  if (name == QLatin1String("NecGain"))
    return raw || !f.correctedGainDbi ? f.highestGainDbi : f.correctedGainDbi;
  if (name == QLatin1String("NecAverageGain")) return f.averageGain;
  if (name == QLatin1String("NecHpbw")) return f.beam.halfPower;
  if (name == QLatin1String("NecFnbw")) return f.beam.firstNull;
  if (name == QLatin1String("NecResistance")) return f.impedance.real();
  if (name == QLatin1String("NecReactance")) return f.impedance.imag();
  if (name == QLatin1String("NecVswr")) return f.vswr;
  // The figures above do not need the axis and are answered even when it is missing; those below
  // read through it.
  if (!axis) return std::nullopt;
  if (name == QLatin1String("NecGainRhcp")) return axis->rhcpDbic;
  if (name == QLatin1String("NecGainLhcp")) return axis->lhcpDbic;
  if (name == QLatin1String("NecAxialRatioDb")) return axis->axialRatioDb;
  return std::nullopt;
}

QString ValueText(std::optional<double> v, int decimals) {
  // nec2c's floor of −999,99 dB stands for no field at all.
  if (v && *v <= model::NecNoGainDb) return QStringLiteral("—");
  return AnalysisNumber(v ? std::optional<long double>(*v) : std::nullopt, decimals);
}

QString SenseText(model::TNecSense sense) {
  switch (sense) {
    case model::TNecSense::Right:
      return QCoreApplication::translate("AnalysisText", " (P)");  // pravotočivá
    case model::TNecSense::Left:
      return QCoreApplication::translate("AnalysisText", " (Ľ)");  // ľavotočivá
    case model::TNecSense::Linear:
      return QCoreApplication::translate("AnalysisText", " (lin.)");
    case model::TNecSense::None:
      break;
  }
  return {};
}

}  // namespace

// The two halves are filled independently, so a document with just one of the NEC-2 runs still
// shows that run's figures. An unreadable line impedance goes on as 0.
TNecColumn NecColumn(const platform::DesignDocument& doc) {
  TNecColumn c;
  const double z0 = static_cast<double>(LineImpedance(doc.Analysis()).value_or(0));
  if (doc.NecPattern()) c.atF = model::NecFiguresAt(doc.NecPattern()->atF, z0);
  if (const auto& band = doc.NecBand()) {
    const auto points = model::NecBandPoints(band->output, band->deckMHz, z0);
    // The division turns the design's frequency into MHz, the unit of the band: 2400000000 becomes
    // 2400.
    c.band = model::NecBandFigures(points, static_cast<double>(band->design.f / 1e6L));
  }
  return c;
}

// An empty text and a dash differ: empty means that the run behind the figure has not been made, a
// dash that it was made but gave no usable value. AnalysisReportLines relies on this when it
// leaves out NEC-2 parts.
QString NecFigureText(const QString& name, const TNecColumn& c, int decimals) {
  if (IsBandFigure(name)) return c.band ? ValueText(BandValue(name, *c.band), decimals) : QString();
  if (!c.atF) return {};
  QString text = ValueText(NecValue(name, *c.atF, false), decimals);
  // The same choice as NecValue makes with `raw` false, so the sense shown belongs to the axial
  // ratio before it.
  const auto& axis = c.atF->correctedAxis ? c.atF->correctedAxis : c.atF->axis;
  if (name == QLatin1String("NecAxialRatioDb") && axis) text += SenseText(axis->sense);
  return text;
}

// nec2c's own value for the three gains that the correction changes. Empty for other figures, and
// when there is no average gain to correct by, as there would be nothing to compare.
QString NecRawFigureText(const QString& name, const TNecColumn& c, int decimals) {
  const bool corrected = name == QLatin1String("NecGain") || name == QLatin1String("NecGainRhcp") ||
                         name == QLatin1String("NecGainLhcp");
  if (!corrected || !c.atF || !c.atF->averageGain) return {};
  return ValueText(NecValue(name, *c.atF, true), decimals);
}

// Only lays out texts that are already formatted, one list entry per line of the report;
// AnalysisLines gathers them from the document.
QStringList AnalysisReportLines(const TAnalysisReport& r) {
  const QString stars = QStringLiteral("**********************************");
  QStringList lines = {
      stars,
      QCoreApplication::translate("AnalysisText", "   Velmorat v1.0 - Analýza antény"),
      stars,
      QString(),
      QCoreApplication::translate("AnalysisText", "Analýza vytvorená dňa:") + r.date,
      QString(),
      QCoreApplication::translate("AnalysisText", "Návrh:"),
      QStringLiteral("======"),
      QStringLiteral("  ") + Padded(QCoreApplication::translate("AnalysisText", "Frekvencia")) + QStringLiteral("= ") + r.f +
          QStringLiteral(" MHz"),
      QStringLiteral("  ") + Padded(QCoreApplication::translate("AnalysisText", "Koeficient obvodu špirály")) +
          QStringLiteral("= ") + r.O,
      QStringLiteral("  ") + Padded(QCoreApplication::translate("AnalysisText", "Uhol stúpania závitu")) + QStringLiteral("= ") +
          r.Alfa + QStringLiteral("°"),
      QStringLiteral("  ") + Padded(QCoreApplication::translate("AnalysisText", "Počet závitov")) + QStringLiteral("= ") + r.n +
          QCoreApplication::translate("AnalysisText", " záv."),
      QStringLiteral("  ") + Padded(QCoreApplication::translate("AnalysisText", "Impedancia vedenia Z0")) +
          QStringLiteral("= ") + r.Z0 + QStringLiteral(" Ohm"),
  };
  if (!r.necModel.isEmpty())
    lines << QStringLiteral("  ") + Padded(QCoreApplication::translate("AnalysisText", "Model NEC-2")) + QStringLiteral("= ") +
                 r.necModel;
  const std::vector<TAnalysisRow>& rows = AnalysisRows();
  for (TAnalysisGroup group :
       {TAnalysisGroup::Pattern, TAnalysisGroup::Formulas, TAnalysisGroup::BandFeed}) {
    const QString title = AnalysisGroupTitle(group).trimmed() + QLatin1Char(':');
    // The underline is as long as the title with its colon: "Podľa vzorcov:" gets 14 signs.
    lines << QString() << title << QString(title.size(), QLatin1Char('='));
    // Walks all rows by index for each group, because the index is also the place of the row's
    // texts in `values` and `necValues`. Reading those with value() gives an empty text past the
    // end of a shorter list.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].group != group) continue;
      const TAnalysisRow& row = rows[i];
      // The space belongs to the unit, so a figure without one gets no trailing space.
      const QString unit = row.unit.isEmpty() ? QString() : QLatin1Char(' ') + row.unit;
      const QString nec = r.necValues.value(static_cast<qsizetype>(i));
      // NEC-2's own rows appear once it has run; beside a model figure its value follows.
      if (!row.value && nec.isEmpty()) continue;
      QString line = QStringLiteral("  ") + Padded(row.caption) + QStringLiteral("= ");
      // With 140 from the model, 150 from NEC-2 and the unit Ohm, the line ends in "= 140 Ohm
      // (NEC-2: 150 Ohm)"; a row of NEC-2's own ends in "= 150 Ohm (NEC-2)".
      if (row.value) {
        line += r.values.value(static_cast<qsizetype>(i)) + unit;
        if (!nec.isEmpty()) line += QStringLiteral("   (NEC-2: ") + nec + unit + QLatin1Char(')');
      } else {
        line += nec + unit + QStringLiteral(" (NEC-2)");
      }
      lines << line;
    }
  }
  return lines;
}

// Works from the input and design recorded with the run, not from what has been typed since. The
// line impedance is the exception: it is read from the current settings, with 0 standing for an
// unreadable text.
std::optional<model::TAnalysis> AnalyseLastRun(const platform::DesignDocument& doc) {
  const std::optional<platform::TRunRecord>& run = doc.Run().Record();
  if (!run) return std::nullopt;
  return model::AnalyseDesign(run->Input, run->Design, LineImpedance(doc.Analysis()).value_or(0));
}

// Empty for a row of NEC-2's own, which has no function to call.
QString AnalysisFigureText(const TAnalysisRow& row, const model::TAnalysis& a) {
  return row.value ? AnalysisNumber(row.value(a), row.decimals) : QString();
}

// The side is given for the grid and the cup, the height for the cup alone, and neither for the
// ideal ground. The four texts go into one arg() call, which fills the places in a single pass and
// does not search the inserted texts for further markers.
QString NecModelText(const model::TNecModelOptions& o) {
  QString reflector;
  switch (o.reflector) {
    case model::TNecReflector::Grid:
      reflector = QCoreApplication::translate("AnalysisText", "rovinná mriežka %1 λ").arg(AnalysisNumber(o.sideLambda, 2));
      break;
    case model::TNecReflector::Cup:
      reflector = QCoreApplication::translate("AnalysisText", "miska %1 λ, výška %2 λ")
                      .arg(AnalysisNumber(o.sideLambda, 2), AnalysisNumber(o.cupHeightLambda, 2));
      break;
    case model::TNecReflector::Ground:
      reflector = QCoreApplication::translate("AnalysisText", "ideálna zem");
      break;
  }
  return QCoreApplication::translate("AnalysisText", "vodič %1 mm, napájanie %2 λ, reflektor: %3, vinutie %4")
      .arg(AnalysisNumber(o.wireDiameterMm, 2), AnalysisNumber(o.feedHeightLambda, 3), reflector,
           o.winding == model::TNecWinding::Right ? QCoreApplication::translate("AnalysisText", "pravotočivé")
                                                  : QCoreApplication::translate("AnalysisText", "ľavotočivé"));
}

QStringList AnalysisLines(const platform::DesignDocument& doc, const model::TAnalysis& a) {
  const std::optional<platform::TRunRecord>& run = doc.Run().Record();
  if (!run) return {};
  // Filled by position, so the order must follow the members of TAnalysisReport. The inputs are
  // the texts recorded at the run, so the report repeats them as they were entered.
  TAnalysisReport report{run->fText,
                         run->OText,
                         run->AlfaText,
                         run->nText,
                         doc.Analysis().lineImpedance,
                         ReportDateText(QDateTime::currentDateTime(), platform::LanguageLocale()),
                         {},
                         {},
                         {}};
  // Worked out once before the loop, since it goes through the whole band sweep.
  const TNecColumn nec = NecColumn(doc);
  // Both lists get an entry for every row, empty or not, which keeps their indexes in step with
  // AnalysisRows.
  for (const TAnalysisRow& row : AnalysisRows()) {
    report.values << AnalysisFigureText(row, a);
    report.necValues << (row.nec.isEmpty() ? QString() : NecFigureText(row.nec, nec, row.decimals));
  }
  // The report has one line for the model, and the pattern run's options come first; those of the
  // band run are named only when there is no pattern.
  if (doc.NecPattern())
    report.necModel = NecModelText(doc.NecPattern()->options);
  else if (doc.NecBand())
    report.necModel = NecModelText(doc.NecBand()->options);
  return AnalysisReportLines(report);
}

std::vector<TBandPoint> NecBandChartPoints(const platform::DesignDocument& doc) {
  std::vector<TBandPoint> points;
  const auto& band = doc.NecBand();
  if (!band) return points;
  const double z0 = static_cast<double>(LineImpedance(doc.Analysis()).value_or(0));
  // A point without a corrected gain shows nec2c's own, so the gain curve has no gap there.
  for (const model::TNecBandPoint& p : model::NecBandPoints(band->output, band->deckMHz, z0))
    points.push_back({p.mhz, p.gainDbi ? p.gainDbi : p.rawGainDbi, p.axialRatioDb, p.vswr});
  return points;
}

QStringList NecBandCsvLines(const platform::DesignDocument& doc) {
  const auto& band = doc.NecBand();
  if (!band) return {};
  const double z0 = static_cast<double>(LineImpedance(doc.Analysis()).value_or(0));
  const std::vector<model::TNecBandPoint> points =
      model::NecBandPoints(band->output, band->deckMHz, z0);
  // The columns are parted by semicolons, which leaves the comma free as a decimal sign. The order
  // must match the list of numbers built for each point below.
  QStringList lines = {QCoreApplication::translate(
      "NecBandCsv",
      "f [MHz];G [dBi];G nec2c [dBi];RHCP [dBic];LHCP [dBic];Osový pomer [dB];R [Ohm];X [Ohm];"
      "PSV")};
  // Unlike ValueText this leaves a missing value blank instead of writing a dash, so that a
  // numeric column holds no text.
  auto number = [](std::optional<double> v, int decimals) {
    if (!v || !std::isfinite(*v) || *v <= model::NecNoGainDb) return QString();
    return AnalysisNumber(static_cast<long double>(*v), decimals);
  };
  // The figures come from `points`, the impedance and axis from the output's frequencies, paired
  // by index; the loop ends with the shorter of the two.
  for (std::size_t i = 0; i < points.size() && i < band->output.frequencies.size(); ++i) {
    const model::TNecBandPoint& p = points[i];
    const model::TNecFrequency& f = band->output.frequencies[i];
    // Corrected circular gains if the average gain allows them, otherwise nec2c's own, in the same
    // two columns.
    std::optional<model::TNecAxis> axis = model::NecCorrectedAxis(f);
    if (!axis) axis = model::NecAxis(f);
    std::optional<double> r, x;
    if (f.impedance) r = f.impedance->real(), x = f.impedance->imag();
    lines << QStringList{number(p.mhz, 4),
                         number(p.gainDbi, 2),
                         number(p.rawGainDbi, 2),
                         number(axis ? std::optional(axis->rhcpDbic) : std::nullopt, 2),
                         number(axis ? std::optional(axis->lhcpDbic) : std::nullopt, 2),
                         number(p.axialRatioDb, 2),
                         number(r, 2),
                         number(x, 2),
                         number(p.vswr, 3)}
                 .join(QLatin1Char(';'));
  }
  return lines;
}

QStringList NecModelCheckTexts(const platform::DesignDocument& doc,
                               const model::TNecModelOptions& options) {
  // The check needs the input of a recorded run; without one there is nothing to report.
  const std::optional<platform::TRunRecord>& run = doc.Run().Record();
  if (!run) return {};
  std::optional<double> average;
  // Keeps the average gain farthest from 1 by ratio, not by difference. Of 0,5 and 1,6 it keeps
  // 0,5, since |ln 0,5| = 0,69 is more than |ln 1,6| = 0,47. Zero, negatives and NaN are refused
  // first, as they have no usable logarithm.
  auto consider = [&](std::optional<double> a) {
    if (!a || !(*a > 0)) return;
    if (!average || std::abs(std::log(*a)) > std::abs(std::log(*average))) average = a;
  };
  // The highest frequency of the band deck; it stays 0 when there was no band run.
  double atMHz = 0;
  if (doc.NecPattern()) consider(doc.NecPattern()->atF.averageGain);
  if (doc.NecBand()) {
    consider(model::NecFarthestAverageGain(doc.NecBand()->output));
    for (double mhz : doc.NecBand()->deckMHz) atMHz = std::max(atMHz, mhz);
  }
  const std::string sep = platform::DecimalSeparator();
  QStringList texts;
  for (const model::TNecFinding& f : model::NecModelCheck(run->Input, options, average, atMHz))
    texts << platform::ModelText(model::NecFindingMessage(f, sep));
  return texts;
}

// Three kinds share each hint, because one rule sets the limits of all three. A new kind needs a
// case here, or its hint is empty.
QString DesignWarningHint(model::TDesignWarningKind kind) {
  switch (kind) {
    case model::TDesignWarningKind::AxialModeCircumference:
    case model::TDesignWarningKind::AxialModePitch:
    case model::TDesignWarningKind::AxialModeTurns:
      return QCoreApplication::translate(
          "DesignWarnings",
          "Osový režim (Kraus, Antennas): obvod asi 0,8 až 1,2 λ, uhol stúpania 12° až 15°, "
          "aspoň 3 závity. Mimo nich špirála nevyžaruje pozdĺž osi a vzorce programu dávajú "
          "čísla bez významu.");
    case model::TDesignWarningKind::ClassicGainCircumference:
    case model::TDesignWarningKind::ClassicGainPitch:
    case model::TDesignWarningKind::ClassicGainTurns:
      return QCoreApplication::translate(
          "DesignWarnings",
          "Klasický zisk 15·n·Cλ²·Sλ (Kraus): uhol stúpania 12° až 14°, obvod 3/4 až 4/3 λ, "
          "viac ako 3 závity. Aj v týchto medziach je o 1 až 5 dB vyšší ako merané zisky.");
    case model::TDesignWarningKind::KingWongCircumference:
    case model::TDesignWarningKind::KingWongPitch:
    case model::TDesignWarningKind::KingWongLength:
      return QCoreApplication::translate(
          "DesignWarnings",
          "Zisk podľa Kinga a Wonga (IEEE Trans. AP-28, 1980): zmerané špirály s uhlom "
          "stúpania 12,8° až 14°, dĺžkou 1 až 8 λ (asi 5 až 35 závitov) a obvodom 0,8 až "
          "1,2 λ.");
  }
  return {};
}

// One text for each warning, in the order the model gives them; an input without warnings gives an
// empty list. The decimal sign is asked for once and used for both the check and the wording.
QStringList DesignWarningTexts(const model::TDesignInput& in) {
  QStringList texts;
  const std::string sep = platform::DecimalSeparator();
  for (const model::TDesignWarning& w : model::DesignWarnings(in, sep))
    texts << platform::ModelText(model::DesignWarningMessage(w, sep));
  return texts;
}

}  // namespace app

#include "app/AnalysisText.h"

#include <cmath>

#include "platform/LocaleText.h"

namespace app {

namespace {

using G = TAnalysisGroup;
using A = model::TAnalysis;
using V = std::optional<long double>;

TAnalysisRow Row(G group, const char* name, const char* caption, const char* unit, int decimals,
                 const char* hint, std::function<V(const A&)> value, const char* nec = "") {
  return {
      group,    QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromUtf8(unit),
      decimals, QString::fromUtf8(hint),   std::move(value),           QString::fromLatin1(nec)};
}

// A row of NEC-2's alone.
TAnalysisRow NecRow(G group, const char* nec, const char* caption, const char* unit, int decimals,
                    const char* hint) {
  return Row(group, "", caption, unit, decimals, hint, {}, nec);
}

std::vector<TAnalysisRow> PatternRows() {
  return {
      Row(
          G::Pattern, "HpbwPattern", "Šírka lúča (-3 dB)", "°", 1,
          "Šírka hlavného laloka medzi bodmi polovičného výkonu (-3 dB), odčítaná z vyžarovacej "
          "funkcie F(Theta) programu s krokom 0,01°, nezávisle od kroku k.",
          [](const A& a) { return a.Pattern.HalfPowerBeamwidth; }, "NecHpbw"),
      Row(
          G::Pattern, "FnbwPattern", "Šírka lúča po nuly", "°", 1,
          "Šírka hlavného laloka medzi minimami, ktoré ho ohraničujú; z F(Theta) s krokom 0,01°.",
          [](const A& a) { return a.Pattern.FirstNullBeamwidth; }, "NecFnbw"),
      Row(G::Pattern, "SideLobe", "Úroveň bočných lalokov", "dB", 2,
          "Najvyššia hodnota F(Theta) mimo hlavného laloka, vzhľadom na maximum.",
          [](const A& a) { return a.Pattern.SideLobeDb; }),
      Row(G::Pattern, "FrontToBack", "Predozadný pomer", "dB", 2,
          "20·log10(F(0°) / F(180°)) z vyžarovacej funkcie (bez reflektora).",
          [](const A& a) { return a.Pattern.FrontToBackDb; }),
      Row(G::Pattern, "DirectivityPattern", "Smerovosť", "dBi", 2,
          "D = 2 / ∫ F(θ)² sin θ dθ od 0 do π: smerovosť vyžarovacej funkcie programu "
          "za predpokladu osovej súmernosti.",
          [](const A& a) { return a.Pattern.DirectivityDbi; }),
  };
}

std::vector<TAnalysisRow> FormulaRows() {
  return {
      Row(G::Formulas, "GainClassic", "Zisk (klasický vzorec)", "dBi", 2,
          "G = 10·log10(15·n·Cλ²·Sλ) (Kraus), zisk G hlavného okna. Pri bežných špirálach "
          "vychádza o 2 až 3,6 dB vyšší ako podľa NEC-2.",
          [](const A& a) -> V { return a.Formulas.GainClassicDbi; }),
      Row(
          G::Formulas, "GainKingWong", "Zisk (King a Wong)", "dBi", 2,
          "G = 8,3·Cλ^(√(n+2)−1)·(n·Sλ)^0,8·(tg 12,5° / tg Alfa)^(√n/2): empirický vzorec "
          "Kinga a Wonga (IEEE Trans. Antennas Propagat., 1980), bližší výsledkom NEC-2.",
          [](const A& a) -> V { return a.Formulas.GainKingWongDbi; }, "NecGain"),
      NecRow(G::Formulas, "NecGainRhcp", "Zisk RHCP na osi", "dBic", 2,
             "NEC-2: zisk pravotočivej kruhovej polarizácie v smere osi špirály."),
      NecRow(G::Formulas, "NecGainLhcp", "Zisk LHCP na osi", "dBic", 2,
             "NEC-2: zisk ľavotočivej kruhovej polarizácie v smere osi špirály."),
      Row(G::Formulas, "HpbwFormula", "Šírka lúča (-3 dB)", "°", 1, "52° / (Cλ·√(n·Sλ)) (Kraus).",
          [](const A& a) -> V { return a.Formulas.HalfPowerBeamwidth; }),
      Row(G::Formulas, "FnbwFormula", "Šírka lúča po nuly", "°", 1, "115° / (Cλ·√(n·Sλ)) (Kraus).",
          [](const A& a) -> V { return a.Formulas.FirstNullBeamwidth; }),
      Row(G::Formulas, "AxialRatio", "Osový pomer", "", 3,
          "(2n + 1) / 2n: osový pomer kruhovej polarizácie na osi (Kraus).",
          [](const A& a) -> V { return a.Formulas.AxialRatio; }),
      Row(
          G::Formulas, "AxialRatioDb", "Osový pomer", "dB", 2, "20·log10((2n + 1) / 2n).",
          [](const A& a) -> V { return a.Formulas.AxialRatioDb; }, "NecAxialRatioDb"),
  };
}

std::vector<TAnalysisRow> BandFeedRows() {
  return {
      Row(G::BandFeed, "BandLow", "Pásmo od", "MHz", 2,
          "Kmitočet, pri ktorom má obvod závitu 3/4 λ: f·0,75/O (Kraus).",
          [](const A& a) -> V { return a.BandFeed.BandLowMHz; }),
      Row(G::BandFeed, "BandHigh", "Pásmo do", "MHz", 2,
          "Kmitočet, pri ktorom má obvod závitu 4/3 λ: f·(4/3)/O (Kraus).",
          [](const A& a) -> V { return a.BandFeed.BandHighMHz; }),
      Row(
          G::BandFeed, "Resistance", "Vstupný odpor", "Ohm", 1,
          "R = 140·Cλ (Kraus), odpor R hlavného okna.",
          [](const A& a) -> V { return a.BandFeed.Resistance; }, "NecResistance"),
      NecRow(G::BandFeed, "NecReactance", "Vstupná reaktancia", "Ohm", 1,
             "NEC-2: imaginárna časť vstupnej impedancie R + jX."),
      Row(
          G::BandFeed, "Vswr", "PSV voči Z0", "", 2,
          "Pomer stojatých vĺn pri priamom pripojení vedenia Z0: max(R/Z0, Z0/R).",
          [](const A& a) { return a.BandFeed.Vswr; }, "NecVswr"),
      Row(G::BandFeed, "TransformerZ", "Štvrťvlnový transformátor", "Ohm", 1,
          "Impedancia štvrťvlnového transformátora medzi R a Z0: √(R·Z0).",
          [](const A& a) { return a.BandFeed.TransformerZ; }),
      Row(G::BandFeed, "QuarterWave", "Dĺžka transformátora", "cm", 2,
          "Štvrť vlnovej dĺžky vo voľnom priestore, λ/4; vo vedení ju vynásobte jeho činiteľom "
          "skrátenia.",
          [](const A& a) -> V { return a.BandFeed.QuarterWaveCm; }),
      Row(G::BandFeed, "WireMin", "Priemer vodiča od", "mm", 2,
          "Najtenší vhodný vodič špirály: 0,006 λ (Kraus).",
          [](const A& a) -> V { return a.BandFeed.WireMinMm; }),
      Row(G::BandFeed, "WireMax", "Priemer vodiča do", "mm", 2,
          "Najhrubší vhodný vodič špirály: 0,05 λ (Kraus).",
          [](const A& a) -> V { return a.BandFeed.WireMaxMm; }),
  };
}

// "Caption" padded so that the "=" signs of a group stand in one column.
QString Padded(const QString& caption) { return caption.leftJustified(26); }

}  // namespace

const std::vector<TAnalysisRow>& AnalysisRows() {
  static const std::vector<TAnalysisRow> rows = [] {
    std::vector<TAnalysisRow> all = PatternRows();
    for (auto part : {FormulaRows(), BandFeedRows()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return rows;
}

QString AnalysisGroupTitle(TAnalysisGroup group) {
  switch (group) {
    case TAnalysisGroup::Pattern:
      return QStringLiteral(" Z vyžarovacej funkcie ");
    case TAnalysisGroup::Formulas:
      return QStringLiteral(" Podľa vzorcov ");
    case TAnalysisGroup::BandFeed:
      return QStringLiteral(" Napájanie a pásmo ");
  }
  return {};
}

QString AnalysisNumber(std::optional<long double> value, int decimals) {
  if (!value || !std::isfinite(*value)) return QStringLiteral("—");
  return platform::FixedText(static_cast<double>(*value), decimals);
}

namespace {

std::optional<double> NecValue(const QString& name, const model::TNecFigures& f) {
  if (name == QLatin1String("NecGain")) return f.highestGainDbi;
  if (name == QLatin1String("NecHpbw")) return f.beam.halfPower;
  if (name == QLatin1String("NecFnbw")) return f.beam.firstNull;
  if (name == QLatin1String("NecResistance")) return f.impedance.real();
  if (name == QLatin1String("NecReactance")) return f.impedance.imag();
  if (name == QLatin1String("NecVswr")) return f.vswr;
  if (!f.axis) return std::nullopt;
  if (name == QLatin1String("NecGainRhcp")) return f.axis->rhcpDbic;
  if (name == QLatin1String("NecGainLhcp")) return f.axis->lhcpDbic;
  if (name == QLatin1String("NecAxialRatioDb")) return f.axis->axialRatioDb;
  return std::nullopt;
}

QString SenseText(model::TNecSense sense) {
  switch (sense) {
    case model::TNecSense::Right:
      return QStringLiteral(" (P)");  // pravotočivá
    case model::TNecSense::Left:
      return QStringLiteral(" (Ľ)");  // ľavotočivá
    case model::TNecSense::Linear:
      return QStringLiteral(" (lin.)");
    case model::TNecSense::None:
      break;
  }
  return {};
}

}  // namespace

QString NecFigureText(const QString& name, const model::TNecFigures& figures, int decimals) {
  const std::optional<double> v = NecValue(name, figures);
  // nec2c's floor of −999,99 dB stands for no field at all.
  if (v && *v <= model::NecNoGainDb) return QStringLiteral("—");
  QString text = AnalysisNumber(v ? std::optional<long double>(*v) : std::nullopt, decimals);
  if (name == QLatin1String("NecAxialRatioDb") && figures.axis)
    text += SenseText(figures.axis->sense);
  return text;
}

QStringList AnalysisReportLines(const TAnalysisReport& r) {
  const QString stars = QStringLiteral("**********************************");
  QStringList lines = {
      stars,
      QStringLiteral("   Velmorat v1.0 - Analýza antény"),
      stars,
      QString(),
      QStringLiteral("Analýza vytvorená dňa:") + r.date,
      QString(),
      QStringLiteral("Návrh:"),
      QStringLiteral("======"),
      QStringLiteral("  ") + Padded(QStringLiteral("Frekvencia")) + QStringLiteral("= ") + r.f +
          QStringLiteral(" MHz"),
      QStringLiteral("  ") + Padded(QStringLiteral("Koeficient obvodu špirály")) +
          QStringLiteral("= ") + r.O,
      QStringLiteral("  ") + Padded(QStringLiteral("Uhol stúpania závitu")) + QStringLiteral("= ") +
          r.Alfa + QStringLiteral("°"),
      QStringLiteral("  ") + Padded(QStringLiteral("Počet závitov")) + QStringLiteral("= ") + r.n +
          QStringLiteral(" záv."),
      QStringLiteral("  ") + Padded(QStringLiteral("Impedancia vedenia Z0")) +
          QStringLiteral("= ") + r.Z0 + QStringLiteral(" Ohm"),
  };
  const std::vector<TAnalysisRow>& rows = AnalysisRows();
  for (G group : {G::Pattern, G::Formulas, G::BandFeed}) {
    const QString title = AnalysisGroupTitle(group).trimmed() + QLatin1Char(':');
    lines << QString() << title << QString(title.size(), QLatin1Char('='));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].group != group) continue;
      const TAnalysisRow& row = rows[i];
      const QString unit = row.unit.isEmpty() ? QString() : QLatin1Char(' ') + row.unit;
      const QString nec = r.necValues.value(static_cast<qsizetype>(i));
      // NEC-2's own rows appear once it has run; beside a model figure its value follows.
      if (!row.value && nec.isEmpty()) continue;
      QString line = QStringLiteral("  ") + Padded(row.caption) + QStringLiteral("= ");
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

}  // namespace app

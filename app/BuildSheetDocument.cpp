// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BuildSheetDocument.h"

#include <QCoreApplication>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "platform/desktop/Translations.h"
#include "platform/session/DesignDocument.h"

namespace app {

// Joins the document's last run, its analysis settings and its NEC-2 check into one sheet with the
// texts to print beside it. A run record comes first, then NEC-2 options for its input, then the
// model's own verdict; failing at one of them returns a message and no sheet. The texts are filled
// in only once the sheet exists. The document is only read.
TDocumentBuildSheet DocumentBuildSheet(const platform::DesignDocument& doc) {
  TDocumentBuildSheet out;
  const std::optional<platform::TRunRecord>& run = doc.Run().Record();
  if (!run) {
    out.message = QCoreApplication::translate("BuildSheetDocument", "Najprv vypočítajte návrh (Vypočítaj).");
    return out;
  }
  const TNecOptionsResult nec = NecOptions(doc.Analysis(), run->Input);
  if (!nec.options) {
    out.message = nec.message;
    return out;
  }
  model::TBuildSheetOptions options = model::DefaultBuildSheetOptions(run->Input);
  // Without a line impedance in the settings, the model's default Z0 stays.
  if (const std::optional<long double> Z0 = LineImpedance(doc.Analysis())) options.Z0 = *Z0;
  // NEC-2's resistance only from a check of this very design and model.
  const std::optional<platform::TNecPatternCheck>& check = doc.NecPattern();
  // All four inputs must match exactly. A check left from an earlier design gives neither its
  // resistance nor its gain.
  const bool checked = check && check->design.f == run->Input.f &&
                       check->design.O == run->Input.O && check->design.Alfa == run->Input.Alfa &&
                       check->design.n == run->Input.n;
  // A missing, zero or negative resistance leaves the default in place, since it could not be
  // matched to the line.
  if (checked && check->atF.impedance && check->atF.impedance->real() > 0)
    options.resistance = check->atF.impedance->real();
  const model::TBuildSheetResult r =
      model::BuildSheet(run->Input, run->Design, *nec.options, options);
  if (!r.sheet) {
    out.message = platform::ModelText(r.message);
    return out;
  }
  out.sheet = r.sheet;
  TBuildSheetTexts& t = out.texts;
  t[QStringLiteral("f")] = run->fText + QStringLiteral(" MHz");
  t[QStringLiteral("O")] = run->OText + QStringLiteral(" λ");
  t[QStringLiteral("Alfa")] = run->AlfaText + QStringLiteral("°");
  t[QStringLiteral("n")] = run->nText;
  if (checked) {
    // An empty figure adds no entry, so the sheet has no row with a bare unit.
    const QString gain = NecFigureText(QStringLiteral("NecGain"), NecColumn(doc), 2);
    if (!gain.isEmpty()) t[QStringLiteral("GainNec")] = gain + QStringLiteral(" dBi");
  }
  if (const std::optional<model::TAnalysis> a = AnalyseLastRun(doc)) {
    t[QStringLiteral("GainKingWong")] =
        AnalysisNumber(a->Formulas.GainKingWongDbi, 2) + QStringLiteral(" dBi");
    t[QStringLiteral("AxialRatio")] =
        AnalysisNumber(a->Formulas.AxialRatioDb, 2) + QStringLiteral(" dB");
    // Not every pattern yields a beamwidth; the row is then left out.
    if (a->Pattern.HalfPowerBeamwidth)
      t[QStringLiteral("Beamwidth")] =
          AnalysisNumber(a->Pattern.HalfPowerBeamwidth, 1) + QStringLiteral("°");
    t[QStringLiteral("Band")] = AnalysisNumber(a->BandFeed.BandLowMHz, 0) + QStringLiteral(" … ") +
                                AnalysisNumber(a->BandFeed.BandHighMHz, 0) + QStringLiteral(" MHz");
  }
  return out;
}

}  // namespace app

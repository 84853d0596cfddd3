// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptimizeInputs.h"

#include <QCoreApplication>
#include <cmath>

#include "app/AnalysisInputs.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Translations.h"

namespace app {

namespace {
// Turns the texts of a design search into a request, and a found row back into the document's
// texts. OptimizeRequestFromTexts reads the texts in a fixed order and gives back the first
// refusal as its message; only a request that also passes the model's own check comes out.
// ApplyOptimizeRow goes the other way, with the request beside the row because the row's input
// alone does not carry the NEC-2 model.
QString Tr(const char* text) { return QCoreApplication::translate("OptimizeInputs", text); }
}  // namespace

TOptimizeTexts DefaultOptimizeTexts(const platform::DesignDocument& doc) {
  // The 1 is a frequency no text takes up: only the ranges are read from r, and f comes from the
  // document.
  const model::TOptimizeRequest r = model::DefaultOptimizeRequest(1);
  TOptimizeTexts t;
  t.f = doc.Inputs().f;
  t.turnsFrom = QString::number(r.turnsFrom);
  t.turnsTo = QString::number(r.turnsTo);
  t.OFrom = platform::FloatText(r.OFrom);
  t.OTo = platform::FloatText(r.OTo);
  t.AlfaFrom = platform::FloatText(r.AlfaFrom);
  t.AlfaTo = platform::FloatText(r.AlfaTo);
  t.model = doc.Analysis();
  // A blank impedance becomes 50, so the search starts from a number.
  if (t.model.lineImpedance.trimmed().isEmpty()) t.model.lineImpedance = QStringLiteral("50");
  return t;
}

TOptimizeRequestResult OptimizeRequestFromTexts(const TOptimizeTexts& t) {
  auto fail = [](const QString& text) { return TOptimizeRequestResult{std::nullopt, text}; };
  const std::optional<long double> f = platform::ReadFloat(t.f);
  // Written as !(f > 0) so that NaN is refused too; isfinite then stops infinity.
  if (!f || !(*f > 0) || !std::isfinite(*f))
    return fail(QCoreApplication::translate("OptimizeInputs", "Frekvencia musí byť kladné číslo (MHz)."));
  // Typed in MHz, kept in Hz: 435 becomes 4.35e8.
  model::TOptimizeRequest r = model::DefaultOptimizeRequest(*f * 1e6L);
  const struct {
    const QString* text;
    long double* value;
    const char* caption;
  } numbers[] = {
      {&t.OFrom, &r.OFrom, QT_TRANSLATE_NOOP("OptimizeInputs", "Obvod")},
      {&t.OTo, &r.OTo, QT_TRANSLATE_NOOP("OptimizeInputs", "Obvod")},
      {&t.AlfaFrom, &r.AlfaFrom, QT_TRANSLATE_NOOP("OptimizeInputs", "Uhol Alfa")},
      {&t.AlfaTo, &r.AlfaTo, QT_TRANSLATE_NOOP("OptimizeInputs", "Uhol Alfa")},
  };
  // Each number overwrites the default in r through its pointer. The two ends of a range are not
  // compared here; the whole request is checked at the end.
  for (const auto& n : numbers) {
    const std::optional<long double> v = platform::ReadFloat(*n.text);
    if (!v) return fail(QCoreApplication::translate("OptimizeInputs", "%1: zadajte číslo.").arg(Tr(n.caption)));
    *n.value = *v;
  }
  const std::optional<std::int32_t> from = platform::ReadInt(t.turnsFrom.trimmed());
  const std::optional<std::int32_t> to = platform::ReadInt(t.turnsTo.trimmed());
  if (!from || !to) return fail(QCoreApplication::translate("OptimizeInputs", "Počet závitov musí byť celé číslo."));
  r.turnsFrom = *from;
  r.turnsTo = *to;
  // Left blank, the default in r stands.
  if (!t.maxLength.trimmed().isEmpty()) {
    const std::optional<long double> m = platform::ReadFloat(t.maxLength);
    if (!m || !(*m > 0))
      return fail(QCoreApplication::translate("OptimizeInputs", "Najväčšia dĺžka musí byť kladné číslo (m) alebo prázdna."));
    r.longestAxialM = *m;
  }
  const std::optional<long double> Z0 = LineImpedance(t.model);
  if (!Z0) return fail(QCoreApplication::translate("OptimizeInputs", "Impedancia vedenia Z0 musí byť kladné číslo."));
  r.Z0 = *Z0;
  // The wire's default and the model's lengths in λ belong to the frequency alone.
  model::TDesignInput at;
  at.f = r.f;
  at.O = 1;
  at.Alfa = 12.5L;
  at.n = 1;
  const TNecOptionsResult nec = NecOptions(t.model, at);
  if (!nec.options) return fail(nec.message);
  r.nec = *nec.options;
  // The text itself chooses the goal: any number here turns the search to the shortest helix,
  // blank keeps the default goal.
  if (!t.targetGain.trimmed().isEmpty()) {
    const std::optional<long double> g = platform::ReadFloat(t.targetGain);
    if (!g) return fail(QCoreApplication::translate("OptimizeInputs", "Cieľový zisk musí byť číslo (dBi)."));
    r.goal = model::TOptimizeGoal::ShortestForGain;
    r.targetGainDbi = *g;
  }
  if (!t.vswr.trimmed().isEmpty()) {
    const std::optional<long double> v = platform::ReadFloat(t.vswr);
    // A standing wave ratio is 1 at a perfect match, so a lower limit could not be met.
    if (!v || *v < 1) return fail(QCoreApplication::translate("OptimizeInputs", "Najväčšie PSV musí byť číslo aspoň 1."));
    r.greatestVswr = *v;
  }
  // Last, because it judges the finished request, with all its values in place.
  const std::string why = model::OptimizeRequestProblem(r);
  if (!why.empty()) return fail(platform::ModelText(why));
  return {r, {}};
}

void ApplyOptimizeRow(const model::TOptimizeRow& row, const model::TOptimizeRequest& request,
                      platform::DesignDocument& doc) {
  // Texts the fields hold whole (8 characters, 10 for the analysis'): the search's steps are
  // far coarser than the digits dropped.
  auto text = [](long double x, int digits) {
    return platform::ShortText(static_cast<double>(x), digits);
  };
  // Starts from the present inputs so that k stays as it was.
  platform::TDesignTexts in = doc.Inputs();
  in.f = text(row.input.f / 1e6L, 7);
  in.O = text(row.input.O, 4);
  in.Alfa = text(row.input.Alfa, 4);
  in.n = QString::number(row.input.n);
  doc.SetInputs(in);
  // Likewise the settings not assigned below survive. Those assigned come from the request, so a
  // field left blank for its default is written out as the number searched with.
  platform::TAnalysisSettings a = doc.Analysis();
  const model::TNecModelOptions& nec = request.nec;
  a.lineImpedance = text(request.Z0, 6);
  a.wireDiameter = text(nec.wireDiameterMm, 4);
  a.feedHeight = text(nec.feedHeightLambda, 4);
  a.reflector = nec.reflector;
  a.reflectorSide = text(nec.sideLambda, 4);
  a.cupHeight = text(nec.cupHeightLambda, 4);
  a.winding = nec.winding;
  doc.SetAnalysis(a);
}

}  // namespace app

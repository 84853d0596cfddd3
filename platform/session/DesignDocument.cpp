// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/DesignDocument.h"

#include "platform/desktop/LocaleText.h"

namespace platform {

namespace {

// Replaces `field` by `value` and says whether anything changed.
template <typename T>
bool Replace(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

// Members are set directly, so no signal goes out. Fields not named here keep the defaults of
// their structs, such as the empty wire diameter.
DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {
  // Decimal texts in the locale's spelling: a point locale shows "1.1" and could never compute
  // a literal "1,1".
  inputs_ = {QStringLiteral("2400"), FloatText(1.1L), FloatText(13.5L), QStringLiteral("10"),
             FloatText(0.1L)};
  sweep_.circumferenceFrom = FloatText(0.5L);
  sweep_.circumferenceTo = QStringLiteral("20");
  sweep_.pitchFrom = QStringLiteral("5");
  sweep_.pitchTo = QStringLiteral("89");
  sweep_.turnsFrom = QStringLiteral("3");
  sweep_.turnsTo = QStringLiteral("50");
  sweep_.stepCount = QStringLiteral("1000");
  sweep_.anglePrecision = QStringLiteral("1800");
  sweep_.floor = QStringLiteral("-50");
  sweep_.delayMs = QStringLiteral("10");
  const QString x = QStringLiteral("1"), precision = QStringLiteral("1e6");
  // Follows the struct's field order: an argument and a precision for each tab, then the Bessel
  // order.
  integrals_ = {x, precision, x, precision, x, precision, QStringLiteral("0")};
  analysis_.lineImpedance = QStringLiteral("50");
  analysis_.feedHeight = FloatText(0.04L);
  analysis_.reflectorSide = FloatText(0.9L);
  analysis_.cupHeight = FloatText(0.25L);
}

// Compares the texts as typed, so "0.25" and "0.250" count as different models. The run timeout is
// left out too, so changing it keeps the checks. A new field that shapes the model has to be added
// here.
bool TAnalysisSettings::SameNecModel(const TAnalysisSettings& o) const {
  return wireDiameter == o.wireDiameter && feedHeight == o.feedHeight && reflector == o.reflector &&
         reflectorSide == o.reflectorSide && cupHeight == o.cupHeight && winding == o.winding;
}

DesignDocument::~DesignDocument() = default;

void DesignDocument::SetInputs(const TDesignTexts& t) {
  if (Replace(inputs_, t)) emit InputsChanged();
}

void DesignDocument::SetChart(const TChartSettings& s) {
  if (Replace(chart_, s)) emit ChartChanged();
}

void DesignDocument::SetSweep(const TSweepSettings& s) {
  if (Replace(sweep_, s)) emit SweepChanged();
}

void DesignDocument::SetIntegrals(const TIntegralSettings& s) {
  if (Replace(integrals_, s)) emit IntegralsChanged();
}

void DesignDocument::SetAnalysis(const TAnalysisSettings& s) {
  // Compared before Replace overwrites the old settings.
  const bool sameModel = analysis_.SameNecModel(s);
  if (!Replace(analysis_, s)) return;
  // Figures of another model than the one now set would be shown as this one's.
  if (!sameModel) ClearNecChecks();
  // Comes after NecChecksChanged, if that was sent; both find the new settings in place.
  emit AnalysisChanged();
}

// Announces each call without comparing, so a repeated check signals again; an empty one drops the
// pattern. The charts' trace in nec_ is not touched here.
void DesignDocument::SetNecPattern(std::optional<TNecPatternCheck> check) {
  necPattern_ = std::move(check);
  emit NecChecksChanged();
}

void DesignDocument::SetNecBand(std::optional<TNecBandCheck> check) {
  necBand_ = std::move(check);
  emit NecChecksChanged();
}

void DesignDocument::ClearNecChecks() {
  // The trace is cleared even when no check is held, but the signal goes out only when one was
  // dropped.
  nec_.Clear();
  if (!necPattern_ && !necBand_) return;
  necPattern_.reset();
  necBand_.reset();
  emit NecChecksChanged();
}

// The first figures are announced whatever they are, since outputs_ is still empty.
void DesignDocument::SetOutputs(const TOutputTexts& t) {
  if (outputs_ && *outputs_ == t) return;
  outputs_ = t;
  emit OutputsChanged();
}

// Nothing is stored, so refusing the same field twice signals twice.
void DesignDocument::RejectInput(model::TInputField field) { emit InputRejected(field); }

}  // namespace platform

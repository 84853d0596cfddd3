// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One design and everything around it: the five inputs as typed, the chart settings, the
// options of the sweep, the integrals and the analysis, the samples being listed, the figures
// of the design last computed, the last completed run and the last full-wave check. The windows
// show and edit it and read the run from it; Compute, design files and the command line work on
// it alike, so that none of them reads another's widgets.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/NecModelOptions.h"
#include "model/NecOutput.h"
#include "model/Sweep.h"
#include "platform/session/ChartSettings.h"
#include "platform/session/LastRun.h"
#include "platform/session/NecTrace.h"
#include "platform/session/SampleStore.h"

namespace platform {

// The main window's five inputs as typed.
struct TDesignTexts {
  QString f, O, Alfa, n, k;
  bool operator==(const TDesignTexts&) const = default;
};

// The sweep window's choices and fields as typed.
struct TSweepSettings {
  std::optional<model::TSweepParameter> parameter;  // none chosen yet
  bool wholeTurns = false;                          // "N-celé číslo"
  bool decibel = false;                             // "Graf dB"
  bool delay = false;                               // "Oneskorenie"
  QString turnsFrom, turnsTo, pitchFrom, pitchTo, circumferenceFrom, circumferenceTo;
  QString stepCount, anglePrecision, floor, delayMs;
  bool operator==(const TSweepSettings&) const = default;
};

// The integrals window's fields as typed, per tab.
struct TIntegralSettings {
  QString siCiX, siCiPrecision;
  QString fresnelX, fresnelPrecision;
  QString besselX, besselPrecision, besselOrder;
  bool operator==(const TIntegralSettings&) const = default;
};

// The analysis window's inputs as typed: the line impedance, and how the NEC-2 model is built —
// the wire (empty: the design's own proposal), the feed's height, the reflector and the
// winding (lengths of the model in wavelengths).
struct TAnalysisSettings {
  QString lineImpedance, wireDiameter;
  QString feedHeight;
  model::TNecReflector reflector = model::TNecReflector::Grid;
  QString reflectorSide, cupHeight;
  model::TNecWinding winding = model::TNecWinding::Right;
  // The longest a nec2c run may take [s]; empty: scaled to the deck. A setting of this
  // desktop, not of the design: design files leave it out.
  QString necTimeout;
  bool operator==(const TAnalysisSettings&) const = default;
  // Whether the NEC-2 model differs between the two (the line impedance does not change it).
  bool SameNecModel(const TAnalysisSettings& o) const;
};

// The last full-wave check of a design at its frequency, and over its band: what it was made
// for and what nec2c gave.
struct TNecPatternCheck {
  model::TDesignInput design;
  model::TNecModelOptions options;
  model::TNecFrequency atF;
};
struct TNecBandCheck {
  model::TDesignInput design;
  model::TNecModelOptions options;
  model::TNecOutput output;
  std::vector<double> deckMHz;  // the frequencies as the decks asked them
};

// The nine figures of a computed design, each as the main window shows it.
struct TOutputTexts {
  QString G, R, L, D, Lambda, RZ, LZ, LV, DR;
  bool operator==(const TOutputTexts&) const = default;
};

class DesignDocument : public QObject {
  Q_OBJECT
 public:
  // A document as the windows start: every field's text in the locale in force (QLocale()).
  explicit DesignDocument(QObject* parent = nullptr);
  ~DesignDocument() override;

  const TDesignTexts& Inputs() const { return inputs_; }
  const TChartSettings& Chart() const { return chart_; }
  const TSweepSettings& Sweep() const { return sweep_; }
  const TIntegralSettings& Integrals() const { return integrals_; }
  const TAnalysisSettings& Analysis() const { return analysis_; }
  // Each setter announces a change only when there is one.
  void SetInputs(const TDesignTexts& t);
  void SetChart(const TChartSettings& s);
  void SetSweep(const TSweepSettings& s);
  void SetIntegrals(const TIntegralSettings& s);
  void SetAnalysis(const TAnalysisSettings& s);

  // The figures of the design last computed (a stopped run shows them too); empty before.
  const std::optional<TOutputTexts>& Outputs() const { return outputs_; }
  void SetOutputs(const TOutputTexts& t);

  // The samples listed by the run going or last run, stopped or not.
  SampleStore& Samples() { return samples_; }
  const SampleStore& Samples() const { return samples_; }
  // The last completed run with its report; empty before one has completed.
  TLastRun& Run() { return run_; }
  const TLastRun& Run() const { return run_; }
  // The last full-wave check's pattern, for the charts.
  TNecTrace& Nec() { return nec_; }
  const TNecTrace& Nec() const { return nec_; }

  // The last full-wave checks. They belong to the design and the NEC-2 model they were made
  // for: a completed run of another design, or a change of the model's settings, drops them
  // with the charts' NEC-2 trace.
  const std::optional<TNecPatternCheck>& NecPattern() const { return necPattern_; }
  const std::optional<TNecBandCheck>& NecBand() const { return necBand_; }
  void SetNecPattern(std::optional<TNecPatternCheck> check);
  void SetNecBand(std::optional<TNecBandCheck> check);
  void ClearNecChecks();

  // A field was refused by a check: the window showing it marks it.
  void RejectInput(model::TInputField field);

 signals:
  void InputsChanged();
  void ChartChanged();
  void SweepChanged();
  void IntegralsChanged();
  void AnalysisChanged();
  void OutputsChanged();
  void NecChecksChanged();
  void InputRejected(model::TInputField field);

 private:
  TDesignTexts inputs_;
  TChartSettings chart_;
  TSweepSettings sweep_;
  TIntegralSettings integrals_;
  TAnalysisSettings analysis_;
  std::optional<TOutputTexts> outputs_;
  SampleStore samples_;
  TLastRun run_;
  TNecTrace nec_;
  std::optional<TNecPatternCheck> necPattern_;
  std::optional<TNecBandCheck> necBand_;
};

}  // namespace platform

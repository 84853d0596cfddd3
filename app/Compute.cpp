// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Compute.h"

#include <QDateTime>
#include <QLocale>
#include <array>
#include <cmath>
#include <memory>
#include <variant>

#include "app/ProjectReport.h"
#include "model/HelixDesign.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"

namespace app {

using O = model::TDesignOutputs;
using T = platform::TOutputTexts;
const TOutputFigure OutputFigures[9] = {{"G", &T::G, &O::G},
                                        {"R", &T::R, &O::R},
                                        {"L", &T::L, &O::L},
                                        {"D", &T::D, &O::D},
                                        {"Lambda", &T::Lambda, &O::Lambda},
                                        {"RZ", &T::RZ, &O::RZ},
                                        {"LZ", &T::LZ, &O::LZ},
                                        {"LV", &T::LV, &O::LV},
                                        {"DR", &T::DR, &O::DR}};

namespace {

// The nine figures, each as FloatToStr writes it.
platform::TOutputTexts OutputTexts(const model::THelixDesign& d, std::int32_t n) {
  const model::TDesignOutputs o = model::DesignOutputs(d, n);
  platform::TOutputTexts t;
  for (const TOutputFigure& f : OutputFigures) t.*f.text = platform::FloatText(o.*f.value);
  return t;
}

// The report copies the inputs as typed and the figures as shown.
QStringList ReportLines(const platform::TDesignTexts& in, const platform::TOutputTexts& out) {
  TReportTexts t;
  t.f = in.f;
  t.O = in.O;
  t.Alfa = in.Alfa;
  t.n = in.n;
  t.Lambda = out.Lambda;
  t.G = out.G;
  t.R = out.R;
  t.L = out.L;
  t.D = out.D;
  t.RZ = out.RZ;
  t.LZ = out.LZ;
  t.LV = out.LV;
  t.DR = out.DR;
  return ProjectReportLines(t, ReportDateText(QDateTime::currentDateTime(), platform::LanguageLocale()));
}

enum class TChartKind { Rectangular, Polar };

// Everything a chart pass needs of the run.
struct TRun {
  platform::DesignDocument& doc;
  TRunView& view;
  model::TPatternParams params;
  long double k;
  long double Fmin;
  long double maximum;
  std::int64_t N;
};

// The samples of a chart pass are computed a block at a time, then listed and drawn: each of
// the two loops stays hot in the processor's caches, and the trace is drawn with one call for
// all the samples between two rounds of event processing.
constexpr std::size_t SampleBlock = 4096;
struct TSampleBlock {
  std::array<long double, SampleBlock> theta;  // the grid angles, degrees
  // Where the polar pass evaluates them: one reduction of the angle serves F and the pixel.
  std::array<model::TDirection, SampleBlock> direction;
  std::array<long double, SampleBlock> value;  // on the run's scale
};

void ComputeBlock(const TRun& run, TChartKind kind, model::TScale scale, TSampleBlock& b,
                  std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    long double F;
    if (kind == TChartKind::Rectangular) {
      F = model::PatternFactor(run.params, b.theta[i]);
    } else {
      b.direction[i] = model::Direction(model::PolarEvaluationRadians(b.theta[i]));
      F = model::PatternFactorAtCos(run.params, b.direction[i].Cos);
    }
    b.value[i] = model::SampleValue(F, run.maximum, scale, run.Fmin);
  }
}

// Samples [from, to) of the block on to the chart's trace.
void DrawSamples(const TRun& run, TChartKind kind, model::TScale scale, const TSampleBlock& b,
                 std::size_t from, std::size_t to) {
  if (from == to) return;
  const std::span<const long double> values(b.value.data() + from, to - from);
  if (kind == TChartKind::Rectangular)
    run.view.DrawRectangular({b.theta.data() + from, to - from}, values, scale, run.Fmin);
  else
    run.view.DrawPolar({b.direction.data() + from, to - from}, values, scale, run.Fmin);
}

// One pass over the grid: each sample is listed and goes on the chart, then Stop is tested
// and, when it is time, the window system gets its turn (with the chart drawn up to that
// sample). Returns false when the run was stopped.
bool ChartPass(TRun& run, TChartKind kind, model::TScale scale) {
  platform::SampleStore& store = run.doc.Samples();
  auto b = std::make_unique<TSampleBlock>();
  return model::ForEachGridBlock(run.k, b->theta, [&](std::int64_t first, std::size_t count) {
    ComputeBlock(run, kind, scale, *b, count);
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < count; ++i) {
      run.view.SetProgress(first + static_cast<std::int64_t>(i));
      store.Append(b->theta[i], b->value[i]);
      const bool end = run.view.MustEnd();
      if (end || run.view.EventsDue()) {
        DrawSamples(run, kind, scale, *b, drawn, i + 1);
        drawn = i + 1;
        if (end) return false;
        run.view.LetEventsIn();
      }
    }
    DrawSamples(run, kind, scale, *b, drawn, count);
    return true;
  });
}

// The frame of the rectangular chart (always), then the chosen chart passes on one scale. The
// settings are read at each decision: a change made during the run counts from then on.
bool ScalePasses(TRun& run, model::TScale scale) {
  const long double F180 = model::PatternFactor(run.params, 180);
  const long double start =
      scale == model::TScale::Absolute ? F180 / run.maximum : 20 * std::log10(F180 / run.maximum);
  run.view.BeginRectangular(scale, run.Fmin, start);
  if (run.doc.Chart().ShowRectangular) {
    run.view.SetProgressEnd(run.N);
    if (!ChartPass(run, TChartKind::Rectangular, scale)) return false;
  }
  if (run.doc.Chart().ShowPolar) {
    const long double t0 = model::PolarEvaluationRadians(model::GridAngle(run.k, 0));
    const long double first = model::SampleValue(model::PatternFactorAtRadians(run.params, t0),
                                                 run.maximum, scale, run.Fmin);
    run.view.BeginPolar(scale, run.Fmin, first);
    run.view.SetProgressEnd(run.N + 1);
    if (!ChartPass(run, TChartKind::Polar, scale)) return false;
  }
  return true;
}

}  // namespace

model::TValidationResult CheckedInput(const platform::DesignDocument& doc) {
  const platform::TDesignTexts& in = doc.Inputs();
  model::TDesignTexts texts;
  texts.Fmin = doc.Chart().FminText.toStdString();
  texts.f = in.f.toStdString();
  texts.O = in.O.toStdString();
  texts.Alfa = in.Alfa.toStdString();
  texts.n = in.n.toStdString();
  texts.k = in.k.toStdString();
  return model::ValidateDesignInput(texts, platform::DecimalSeparator());
}

namespace {

// A full-wave check belongs to the design it was made for: a run of another design drops it.
void KeepNecCheckOfSameDesign(platform::DesignDocument& doc, const model::TDesignInput& input) {
  const platform::TNecTrace& trace = doc.Nec();
  const bool other = (!trace.Points().empty() && !model::SameDesign(trace.Design(), input)) ||
                     (doc.NecPattern() && !model::SameDesign(doc.NecPattern()->design, input)) ||
                     (doc.NecBand() && !model::SameDesign(doc.NecBand()->design, input));
  if (other) doc.ClearNecChecks();
}

}  // namespace

TComputeResult Compute(platform::DesignDocument& doc, TRunView* shownBy) {
  TRunView none;
  TRunView& view = shownBy ? *shownBy : none;
  const model::TValidationResult checked = CheckedInput(doc);
  if (const auto* failure = std::get_if<model::TInputFailure>(&checked)) {
    doc.RejectInput(failure->field);
    return {*failure, false};
  }
  const model::TDesignInput& input = std::get<model::TDesignInput>(checked);
  const platform::TDesignTexts typed = doc.Inputs();
  view.Started();

  const model::THelixDesign design = model::ComputeHelixDesign(input);
  const platform::TOutputTexts outputs = OutputTexts(design, input.n);
  doc.SetOutputs(outputs);

  // The lists share one store: clearing it clears them all.
  platform::SampleStore& store = doc.Samples();
  store.Clear(platform::DecimalSeparator());

  TRun run{doc,        view, model::PatternParams(design, input.n), input.k,
           input.Fmin, 1,    model::GridLastIndex(input.k)};

  // The maximum pass: a tight loop, only the gauge moves.
  view.SetProgressEnd(run.N);
  run.maximum =
      model::PatternMaximum(run.params, run.k, [&view](std::int64_t j) { view.SetProgress(j); });

  // A stopped run ends here: its lists are brought on screen, the report stays the old one.
  auto stopped = [&] {
    store.AnnounceNow();
    view.Ended();
    return TComputeResult{};
  };
  // The scale is asked twice, as a change of it during the dB passes runs the absolute ones
  // after them.
  if (doc.Chart().DecibelScale && !ScalePasses(run, model::TScale::Decibel)) return stopped();
  if (!doc.Chart().DecibelScale && !ScalePasses(run, model::TScale::Absolute)) return stopped();
  if (platform::ApplicationClosing()) return stopped();

  const TChartSettings s = doc.Chart();
  store.AnnounceNow();
  platform::TRunRecord r;
  r.Input = input;
  r.Design = design;
  r.fText = typed.f;
  r.OText = typed.O;
  r.AlfaText = typed.Alfa;
  r.nText = typed.n;
  r.kText = typed.k;
  r.Scale = s.DecibelScale ? model::TScale::Decibel : model::TScale::Absolute;
  r.ShowRectangular = s.ShowRectangular;
  r.ShowPolar = s.ShowPolar;
  r.Report = ReportLines(typed, outputs);
  KeepNecCheckOfSameDesign(doc, input);
  doc.Run().Publish(r);
  view.Completed(s, input);
  view.Ended();
  return {std::nullopt, true};
}

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Compute.h"

#include <QDateTime>
#include <QLocale>
#include <array>
#include <cmath>
#include <memory>
#include <variant>
#include <vector>

#include "app/ProjectReport.h"
#include "model/BlockPool.h"
#include "model/HelixDesign.h"
#include "model/PatternGrid.h"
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
  model::TBlockPool& pool;
  model::TPatternGrid& grid;
  long double Fmin;
  long double maximum;
  std::int64_t N;
};

// How long the caller sleeps on a block before it looks at Stop and the events again.
constexpr std::int64_t BlockWaitNs = 2'000'000;

// Waits for block b of the pool's job, letting the window system in when it is due. False
// when the run must end (the job is then stopped).
bool AwaitBlock(TRun& run, std::size_t b) {
  for (;;) {
    if (run.view.MustEnd()) {
      run.pool.Stop();
      return false;
    }
    if (run.view.EventsOverdue()) run.view.LetEventsIn();
    if (run.pool.WaitDone(b, BlockWaitNs)) return true;
  }
}

// The maximum pass: the workers compute F over the grid a block at a time; the maximum is
// taken in grid order as the blocks come in, with the gauge moving and the window system let
// in as in every other pass.
bool MaximumPass(TRun& run) {
  model::TPatternGrid& grid = run.grid;
  run.pool.Start(grid.Blocks(), [&grid](std::size_t b) { grid.Compute(b); });
  run.view.HoldEvents();
  long double m = 1;
  for (std::size_t b = 0; b < grid.Blocks(); ++b) {
    if (!AwaitBlock(run, b)) return false;
    m = model::FoldMaximum(m, grid.Values(b), grid.Count(b));
    run.view.SetProgress(grid.First(b) + static_cast<std::int64_t>(grid.Count(b)));
  }
  run.maximum = m;
  run.view.EndHold();
  return true;
}

// A block of a chart pass: its angles, where the polar pass places them (one reduction of the
// angle serves F and the pixel) and the values on the run's scale.
struct TSampleBlock {
  std::array<long double, model::TPatternGrid::BlockSize> theta;  // degrees
  std::array<model::TDirection, model::TPatternGrid::BlockSize> direction;
  std::array<long double, model::TPatternGrid::BlockSize> value;
};

// Block b of a chart pass from the grid's F. The polar pass evaluates 0 rad elsewhere, so it
// computes F anew there; everywhere else F is the grid's.
void ComputeBlock(TRun& run, TChartKind kind, model::TScale scale, std::size_t b,
                  TSampleBlock& out) {
  model::TPatternGrid& grid = run.grid;
  const long double* F = grid.Values(b);
  const std::int64_t first = grid.First(b);
  for (std::size_t i = 0; i < grid.Count(b); ++i) {
    out.theta[i] = grid.Theta(first + static_cast<std::int64_t>(i));
    long double f = F[i];
    if (kind == TChartKind::Polar) {
      const long double t = model::DegreesToRadians(out.theta[i]);
      out.direction[i] = model::Direction(model::PolarEvaluationRadians(out.theta[i]));
      if (t == 0) f = model::PatternFactorAtCos(grid.Params(), out.direction[i].Cos);
    }
    out.value[i] = model::SampleValue(f, run.maximum, scale, run.Fmin);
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

// One pass over the grid: the workers compute the blocks ahead while this thread lists and
// draws the finished ones in order; each sample is listed and goes on the chart, then Stop is
// tested and, when it is time, the window system gets its turn (with the chart drawn up to
// that sample). Returns false when the run was stopped.
bool ChartPass(TRun& run, TChartKind kind, model::TScale scale) {
  platform::SampleStore& store = run.doc.Samples();
  model::TPatternGrid& grid = run.grid;
  // A few blocks per worker in flight: enough to keep every core busy while one is drawn.
  const std::size_t ahead = 2 * std::size_t{run.pool.Workers()} + 2;
  std::vector<std::unique_ptr<TSampleBlock>> buffers(ahead);
  for (auto& slot : buffers) slot = std::make_unique<TSampleBlock>();
  run.pool.Start(
      grid.Blocks(),
      [&, kind, scale](std::size_t b) { ComputeBlock(run, kind, scale, b, *buffers[b % ahead]); },
      ahead);
  for (std::size_t blockIndex = 0; blockIndex < grid.Blocks(); ++blockIndex) {
    if (!AwaitBlock(run, blockIndex)) return false;
    const TSampleBlock& b = *buffers[blockIndex % ahead];
    const std::int64_t first = grid.First(blockIndex) + 1;
    const std::size_t count = grid.Count(blockIndex);
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < count; ++i) {
      run.view.SetProgress(first + static_cast<std::int64_t>(i));
      store.Append(b.theta[i], b.value[i]);
      const bool end = run.view.MustEnd();
      if (end || run.view.EventsDue()) {
        DrawSamples(run, kind, scale, b, drawn, i + 1);
        drawn = i + 1;
        if (end) {
          run.pool.Stop();
          return false;
        }
        run.view.LetEventsIn();
      }
    }
    DrawSamples(run, kind, scale, b, drawn, count);
    // The polar pass is the last of a scale: its lists take the place of the grid's values (a
    // scale changed in the meantime recomputes them).
    if (kind == TChartKind::Polar) grid.Drop(blockIndex);
    run.pool.Release(blockIndex + 1);
  }
  return true;
}

// The frame of the rectangular chart (always), then the chosen chart passes on one scale. The
// settings are read at each decision: a change made during the run counts from then on.
bool ScalePasses(TRun& run, model::TScale scale) {
  const model::TPatternParams& params = run.grid.Params();
  const long double F180 = model::PatternFactor(params, 180);
  const long double start =
      scale == model::TScale::Absolute ? F180 / run.maximum : 20 * std::log10(F180 / run.maximum);
  run.view.BeginRectangular(scale, run.Fmin, start);
  if (run.doc.Chart().ShowRectangular) {
    run.view.SetProgressEnd(run.N);
    if (!ChartPass(run, TChartKind::Rectangular, scale)) return false;
  }
  if (run.doc.Chart().ShowPolar) {
    const long double t0 = model::PolarEvaluationRadians(model::GridAngle(run.grid.Step(), 0));
    const long double first =
        model::SampleValue(model::PatternFactorAtRadians(params, t0), run.maximum, scale, run.Fmin);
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

  model::TPatternGrid grid(model::PatternParams(design, input.n), input.k);
  model::TBlockPool pool;
  TRun run{doc, view, pool, grid, input.Fmin, 1, grid.LastIndex()};

  // A stopped run ends here: its lists are brought on screen, the report stays the old one.
  auto stopped = [&] {
    pool.Stop();
    store.AnnounceNow();
    view.Ended();
    return TComputeResult{};
  };

  view.SetProgressEnd(run.N);
  if (!MaximumPass(run)) return stopped();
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

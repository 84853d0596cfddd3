// SPDX-License-Identifier: GPL-3.0-or-later
// The Compute command and the two save commands of the main window.
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <variant>

#include "app/ProjectReport.h"
#include "app/TextExport.h"
#include "app/MainWindow.h"
#include "app/ChartValuesWindow.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettings.h"
#include "charts/RectChartWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "platform/desktop/EventPump.h"
#include "platform/widgets/FieldColour.h"
#include "platform/widgets/FieldText.h"
#include "platform/widgets/Gauge.h"
#include "platform/desktop/LocaleText.h"
#include "platform/widgets/MemoList.h"
#include "platform/session/NecTrace.h"
#include "platform/session/LastRun.h"
#include "platform/session/SampleStore.h"
#include "platform/desktop/Services.h"

using O = model::TDesignOutputs;
const TOutputField OutputFields[9] = {{"G", &MainWindow::gainEdit, &O::G},
                                      {"R", &MainWindow::resistanceEdit, &O::R},
                                      {"L", &MainWindow::axialLengthEdit, &O::L},
                                      {"D", &MainWindow::diameterEdit, &O::D},
                                      {"Lambda", &MainWindow::wavelengthEdit, &O::Lambda},
                                      {"RZ", &MainWindow::spacingEdit, &O::RZ},
                                      {"LZ", &MainWindow::turnLengthEdit, &O::LZ},
                                      {"LV", &MainWindow::wireLengthEdit, &O::LV},
                                      {"DR", &MainWindow::reflectorDiameterEdit, &O::DR}};

namespace {

const QString IdleCaption = QStringLiteral("Velmorat");
const QString RunningCaption = QStringLiteral("Velmorat - Prebieha výpočet vyžarovacej funkcie...");
const QString SampleHeader = QStringLiteral("Uhol;F(Theta)");

// Raises a flag for its lifetime and puts back what it was (a save made during a run must not
// lower the run's flag when it ends).
class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = before_; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
  bool before_;
};

QWidget* FailedField(MainWindow& form, model::TInputField field) {
  switch (field) {
    case model::TInputField::Fmin:
      return Form3 ? static_cast<QWidget*>(Form3->floorEdit) : nullptr;
    case model::TInputField::f:
      return form.frequencyEdit;
    case model::TInputField::O:
      return form.circumferenceEdit;
    case model::TInputField::Alfa:
      return form.pitchEdit;
    case model::TInputField::n:
      return form.turnsEdit;
    case model::TInputField::k:
      return form.stepEdit;
  }
  return nullptr;
}

// The nine output fields, in their order, each as FloatToStr writes it.
void ShowDesignOutputs(MainWindow& form, const model::THelixDesign& d, std::int32_t n) {
  const model::TDesignOutputs o = model::DesignOutputs(d, n);
  for (const TOutputField& f : OutputFields)
    platform::ShowFieldText(form.*f.field, platform::FloatText(o.*f.value));
}

// The report's figures are the fields' texts as they stand.
void WriteProjectReport(const MainWindow& form) {
  using T = app::TReportTexts;
  const std::pair<QString T::*, QLineEdit * MainWindow::*> fields[] = {
      {&T::f, &MainWindow::frequencyEdit},    {&T::Lambda, &MainWindow::wavelengthEdit}, {&T::O, &MainWindow::circumferenceEdit},
      {&T::Alfa, &MainWindow::pitchEdit}, {&T::n, &MainWindow::turnsEdit},       {&T::G, &MainWindow::gainEdit},
      {&T::R, &MainWindow::resistanceEdit},    {&T::L, &MainWindow::axialLengthEdit},       {&T::D, &MainWindow::diameterEdit},
      {&T::RZ, &MainWindow::spacingEdit},  {&T::LZ, &MainWindow::turnLengthEdit},     {&T::LV, &MainWindow::wireLengthEdit},
      {&T::DR, &MainWindow::reflectorDiameterEdit}};
  T t;
  for (const auto& [text, field] : fields) t.*text = (form.*field)->text();
  const QString date = app::ReportDateText(QDateTime::currentDateTime(), QLocale());
  Form6->report->setPlainText(app::ProjectReportLines(t, date).join(QLatin1Char('\n')));
}

// A completed run, for the windows that read its result.
void PublishRun(const MainWindow& form, const model::TDesignInput& input,
                const model::THelixDesign& design, const TChartSettings& s) {
  platform::TRunRecord r;
  r.Input = input;
  r.Design = design;
  // The inputs as typed, for the windows that show them.
  r.fText = form.frequencyEdit->text();
  r.OText = form.circumferenceEdit->text();
  r.AlfaText = form.pitchEdit->text();
  r.nText = form.turnsEdit->text();
  r.kText = form.stepEdit->text();
  r.Scale = s.DecibelScale ? model::TScale::Decibel : model::TScale::Absolute;
  r.ShowRectangular = s.ShowRectangular;
  r.ShowPolar = s.ShowPolar;
  platform::LastRun().Publish(r);
}

// A full-wave check belongs to the design it was made for: a run of another design drops it;
// a run of the same design draws it over the new charts.
void DrawNecOverlays(const model::TDesignInput& input, const TChartSettings& s) {
  platform::TNecTrace& nec = platform::NecTrace();
  if (nec.Points().empty()) return;
  if (!model::SameDesign(nec.Design(), input)) return nec.Clear();
  const model::TScale scale = s.DecibelScale ? model::TScale::Decibel : model::TScale::Absolute;
  if (s.ShowRectangular) Form2->DrawNecTrace(scale, input.Fmin);
  if (s.ShowPolar) Form8->DrawNecTrace(scale, input.Fmin);
}

enum class TChartKind { Rectangular, Polar };

// Everything a chart pass needs of the run.
struct TRun {
  MainWindow* form;
  model::TPatternParams params;
  long double k;
  long double Fmin;
  long double maximum;
  std::int64_t N;
  platform::SampleStore* store;
  platform::EventPump pump;
};

// The run ends here when Stop was pressed or the program is closing.
bool RunMustEnd() { return StopRequested || platform::ApplicationClosing(); }

// The samples of a chart pass are computed a block at a time, then listed and drawn: each of
// the two loops stays hot in the processor's caches, and the trace is drawn with one painter
// for all the samples between two rounds of event processing.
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
    Form2->ExtendTrace({b.theta.data() + from, to - from}, values, scale, run.Fmin);
  else
    Form8->ExtendTrace({b.direction.data() + from, to - from}, values, scale, run.Fmin);
}

// One pass over the grid: each sample is listed and goes on the chart, then Stop is tested
// and, when it is time, the window system gets its turn (with the chart drawn up to that
// sample). Returns false when the run was stopped.
bool ChartPass(TRun& run, TChartKind kind, model::TScale scale) {
  platform::Gauge* gauge = run.form->gauge;
  auto b = std::make_unique<TSampleBlock>();
  return model::ForEachGridBlock(run.k, b->theta, [&](std::int64_t first, std::size_t count) {
    ComputeBlock(run, kind, scale, *b, count);
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < count; ++i) {
      gauge->SetProgress(first + static_cast<std::int64_t>(i));
      run.store->Append(b->theta[i], b->value[i]);
      const bool end = RunMustEnd();
      if (end || run.pump.Due()) {
        DrawSamples(run, kind, scale, *b, drawn, i + 1);
        drawn = i + 1;
        if (end) return false;
        run.pump.Poll();
      }
    }
    DrawSamples(run, kind, scale, *b, drawn, count);
    return true;
  });
}

// The frame of the rectangular chart (always), then the chosen chart passes on one scale.
bool ScalePasses(TRun& run, model::TScale scale) {
  Form2->DrawRectFrame(scale, run.Fmin);
  // The rectangular trace starts at the value at ±180°, in dB without the floor.
  const long double F180 = model::PatternFactor(run.params, 180);
  const long double start =
      scale == model::TScale::Absolute ? F180 / run.maximum : 20 * std::log10(F180 / run.maximum);
  Form2->BeginTrace(start, scale, run.Fmin);
  if (CurrentChartSettings().ShowRectangular) {
    run.form->gauge->SetMaxValue(run.N);
    if (!ChartPass(run, TChartKind::Rectangular, scale)) return false;
  }
  if (CurrentChartSettings().ShowPolar) {
    Form8->DrawPolarFrame(true, scale, run.Fmin);
    const long double t0 = model::PolarEvaluationRadians(model::GridAngle(run.k, 0));
    const long double first = model::SampleValue(model::PatternFactorAtRadians(run.params, t0),
                                                 run.maximum, scale, run.Fmin);
    Form8->BeginTrace(first, scale, run.Fmin);
    run.form->gauge->SetMaxValue(run.N + 1);
    if (!ChartPass(run, TChartKind::Polar, scale)) return false;
  }
  return true;
}

}  // namespace

std::optional<model::TDesignInput> MainWindow::CheckedInput() {
  model::TDesignTexts texts;
  texts.Fmin = (Form3 ? Form3->floorEdit->text() : QString()).toStdString();
  texts.f = frequencyEdit->text().toStdString();
  texts.O = circumferenceEdit->text().toStdString();
  texts.Alfa = pitchEdit->text().toStdString();
  texts.n = turnsEdit->text().toStdString();
  texts.k = stepEdit->text().toStdString();
  const model::TValidationResult checked =
      model::ValidateDesignInput(texts, platform::DecimalSeparator());
  if (const auto* failure = std::get_if<model::TInputFailure>(&checked)) {
    if (QWidget* field = FailedField(*this, failure->field)) platform::MarkFieldError(field);
    platform::MessageDlg(QString::fromStdString(failure->message),
                         failure->kind == model::TMessageKind::mtInformation
                             ? platform::TMsgDlgType::mtInformation
                             : platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return std::get<model::TDesignInput>(checked);
}

void MainWindow::Compute() {
  // A Compute pressed while a run processes events would pour a second run into the same
  // lists and charts: it is ignored.
  if (running_) return;
  StopRequested = false;
  const std::optional<model::TDesignInput> checked = CheckedInput();
  if (!checked) return;
  const model::TDesignInput& input = *checked;
  const std::string sep = platform::DecimalSeparator();

  RunningFlag runningFlag(running_);
  setWindowTitle(RunningCaption);

  const model::THelixDesign design = model::ComputeHelixDesign(input);
  ShowDesignOutputs(*this, design, input.n);

  // The three lists share one store: clearing it clears them all.
  platform::SampleStore* store = Form11->angleList->Store();
  store->Clear(sep);
  Form6->sampleList->SetHeader(SampleHeader);

  TRun run{this, model::PatternParams(design, input.n), input.k, input.Fmin,
           1,    model::GridLastIndex(input.k),         store,   {}};

  // The maximum pass: a tight loop, only the gauge moves.
  gauge->SetMaxValue(run.N);
  run.maximum =
      model::PatternMaximum(run.params, run.k, [this](std::int64_t j) { gauge->SetProgress(j); });

  // A stopped run ends here: its lists are brought on screen, the report stays the old one.
  auto endEarly = [&] {
    store->AnnounceNow();
    setWindowTitle(IdleCaption);
  };
  // The settings are read at each decision: a change made during the run counts from then on.
  if (CurrentChartSettings().DecibelScale && !ScalePasses(run, model::TScale::Decibel))
    return endEarly();
  if (!CurrentChartSettings().DecibelScale && !ScalePasses(run, model::TScale::Absolute))
    return endEarly();
  if (platform::ApplicationClosing()) return endEarly();

  const TChartSettings s = CurrentChartSettings();
  if (s.AutoShow) {
    if (s.ShowRectangular) Form2->show();
    if (s.ShowPolar) Form8->show();
  }
  store->AnnounceNow();
  WriteProjectReport(*this);
  PublishRun(*this, input, design, s);
  DrawNecOverlays(input, s);
  setWindowTitle(IdleCaption);
}

void MainWindow::Stop() { StopRequested = true; }

void MainWindow::SaveReport() {
  platform::SaveAsAsked(
      this,
      {.initialName = QStringLiteral("Projekt helix"),
       .filter = QStringLiteral("Text file (*.TXT)")},
      [](const QString& name) {
        // The extension is added whatever the name already ends with.
        const QString report = Form6->report->toPlainText();
        const QStringList lines =
            report.isEmpty() ? QStringList() : report.split(QLatin1Char('\n'));
        return app::SaveLinesCp1250(name + QStringLiteral(".txt"), lines.size(),
                                    [&](std::int64_t i) { return lines[i]; });
      },
      QStringLiteral("Projekt sa nepodarilo uložiť."));
}

void MainWindow::SaveChartValues() {
  platform::TSaveRequest request;
  request.initialName = QStringLiteral("Vyžarovacia charakteristika");
  request.filter = QStringLiteral("Excel files (*.csv);;Text files (*.txt)");
  const std::optional<QString> name = platform::services().SaveFileName(this, request);
  if (!name) return;
  // Millions of lines take a while: the gauge shows how far the save is, and the window keeps
  // repainting; the user's input waits, so that no run clears the lists meanwhile.
  RunningFlag saving(running_);
  const std::int64_t oldMax = gauge->MaxValue(), oldProgress = gauge->Progress();
  const bool saved = app::SaveSampleListCp1250(*name, *Form6->sampleList,
                                               [this](std::int64_t done, std::int64_t total) {
                                                 gauge->SetMaxValue(total);
                                                 gauge->SetProgress(done);
                                                 platform::ProcessMessagesExceptInput();
                                               });
  gauge->SetMaxValue(oldMax);
  gauge->SetProgress(oldProgress);
  if (!saved) platform::MessageBox(QStringLiteral("Hodnoty grafu sa nepodarilo uložiť."));
}

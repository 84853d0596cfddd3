// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Translations.h"
#include "sweep/SweepWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <cmath>

#include "charts/ChartStyle.h"
#include "charts/PolarFrame.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/session/ChartSettings.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ChartPicture.h"
#include "platform/widgets/ColourKey.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/FieldColour.h"
#include "platform/widgets/FieldText.h"
#include "platform/widgets/Gauge.h"
#include "sweep/StepPicture.h"
#include "sweep/SweepWindowLayout.h"

namespace {

using model::TSweepParameter;
using platform::TMsgDlgType;
using namespace sweep_layout;

QString Utf8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

SweepWindow::SweepWindow(platform::DesignDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
  // A fixed single border with the system menu and the minimise box.
  setWindowFlags(platform::FixedWindowFlags);
  platform::SetUpFixedWindow(this, QStringLiteral("Form9"), tr("Simulácia špirálovej antény"),
                             466, 629);
  setFont(platform::PixelFont(QStringLiteral("Liberation Sans"), 11));
  CreateControls();
  ConnectDocument();
  frame_ = new platform::Canvas(QSize(model::SweepPlotSize, model::SweepPlotSize), this);
  frame_->setObjectName(QStringLiteral("SweepFrame"));
  frame_->hide();
  disc_ = DiscArea();
  const int c = static_cast<int>(model::SweepPlotRadius);
  picture_ = std::make_unique<TSweepStepPicture>(*plot, *frame_, disc_, QPoint(c, c));
  // Steps come faster than a screen shows them: the plot is shown at most 60 times a second.
  plot->SetRepaintInterval(16);
  colourKeyPacer_ = new platform::ColourKeyPacer(this, *plot, charts::style::SweepKey, 250);
  platform::AttachPictureMenu(this, [this] { return PlotPicture(); });
  platform::CentreOnScreen(this);
}

SweepWindow::~SweepWindow() = default;

platform::TPictureSource SweepWindow::PlotPicture() {
  QRect area = plot->geometry();
  for (QLabel* l : {maximumLabel, radiusLabel1, radiusLabel2, radiusLabel3, radiusLabel4,
                    angle90Label, angleMinus60Label, angleMinus30Label, angle0Label, angle30Label,
                    angle60Label, angleMinus90Label, angleMinus120Label, angleMinus150Label,
                    angle180Label, angle150Label, angle120Label})
    area |= l->geometry();
  // A little room around the outermost labels, short of the options' row above the maximum.
  area.adjust(-4, -2, 4, 4);
  return {this, plot, area & rect()};
}

// ---- Option handlers ------------------------------------------------------------------------

void SweepWindow::CircumferenceChosen() { ShowRangeOf(TSweepParameter::O); }
void SweepWindow::PitchChosen() { ShowRangeOf(TSweepParameter::Alfa); }
void SweepWindow::TurnsChosen() { ShowRangeOf(TSweepParameter::N); }

// The end field of the chosen parameter shown and the other two hidden; the units beside the
// start fields move to the end field of their parameter when it is shown; whole turns only
// for N.
void SweepWindow::ShowRangeOf(TSweepParameter p) {
  const struct {
    TSweepParameter p;
    QLineEdit* end;
    QLabel* caption;
  } ends[] = {{TSweepParameter::O, circumferenceToEdit, circumferenceToCaption},
              {TSweepParameter::Alfa, pitchToEdit, pitchToCaption},
              {TSweepParameter::N, turnsToEdit, turnsToCaption}};
  for (const auto& e : ends) {
    e.end->setVisible(e.p == p);
    e.caption->setVisible(e.p == p);
  }
  turnsUnit->move(p == TSweepParameter::N ? UnitBesideEnd : UnitBesideStart, turnsUnit->y());
  pitchUnit->move(p == TSweepParameter::Alfa ? UnitBesideEnd : UnitBesideStart, pitchUnit->y());
  wholeTurnsBox->setEnabled(p == TSweepParameter::N);
}

void SweepWindow::WholeTurnsToggled() {
  if (!wholeTurnsBox->isChecked()) return;
  for (QLineEdit* e : {turnsFromEdit, turnsToEdit}) {
    if (const auto v = platform::ReadFloat(e->text()))
      platform::ShowFieldText(e, platform::FloatText(std::trunc(*v)));
  }
}

void SweepWindow::DecibelToggled() {
  const bool on = decibelBox->isChecked();
  floorCaption->setEnabled(on);
  floorEdit->setEnabled(on);
  floorUnit->setEnabled(on);
}

void SweepWindow::DelayToggled() {
  const bool on = delayBox->isChecked();
  delayEdit->setEnabled(on);
  delayUnit->setEnabled(on);
}

// ---- Showing and the frame --------------------------------------------------------------------

void SweepWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) DrawFirstFrame();
}

void SweepWindow::DrawFirstFrame() {
  plot->SetSize(model::SweepPlotSize, model::SweepPlotSize);
  const QColor face = ResolveColour(QColor());
  plot->SetPenColour(face);
  plot->SetBrushColour(face);
  plot->Rectangle(0, 0, model::SweepPlotSize, model::SweepPlotSize);
  DrawFrame(true);
  RefreshColourKey();
  // During a run (the window was closed and shown again) Start is hidden: Stop takes the focus.
  if (startButton->isVisible())
    startButton->setFocus();
  else
    stopButton->setFocus();
}

void SweepWindow::DrawSweepFrame() { DrawFrame(false); }

void SweepWindow::DrawFrame(bool hideRadiusLabelsAfterDisc) {
  const QColor brush = PrepareFrame(hideRadiusLabelsAfterDisc);
  // The disc with its grid covers the previous trace; outside the disc nothing changes.
  plot->CopyFrom(*frame_, disc_);
  plot->SetBrushColour(brush);
}

// The frame for the settings as they are now, composed, and the radius labels with it; the
// disc's brush.
QColor SweepWindow::PrepareFrame(bool hideRadiusLabelsAfterDisc) {
  const TChartSettings s = doc_.Chart();
  colourKey_ = s.TransparentChart;
  const QColor brush = colourKey_ ? charts::style::SweepKey : ResolveColour(s.FillColour);
  ComposeFrame(brush, s.ShowGrid);
  QLabel* radius[] = {radiusLabel1, radiusLabel2, radiusLabel3, radiusLabel4};
  if (hideRadiusLabelsAfterDisc) {
    for (QLabel* l : radius) l->hide();
  }
  if (s.ShowGrid) {
    for (QLabel* l : radius) l->show();
  }
  return brush;
}

// The frame is drawn once per fill colour and grid choice and then copied at every step: its
// dotted circles cost more than a step's whole drawing otherwise.
void SweepWindow::ComposeFrame(const QColor& brush, bool grid) {
  if (frameValid_ && brush == frameBrush_ && grid == frameGrid_) return;
  frameValid_ = true;
  frameBrush_ = brush;
  frameGrid_ = grid;
  charts::DrawPolarFrame(*frame_, model::SweepPlotSize, brush, grid,
                         model::TPixelRounding::Nearest);
}

QRegion SweepWindow::DiscArea() { return SweepDiscArea(*frame_); }

// The see-through disc follows the picture: the mask is cut from what the canvas shows now,
// during a run at most a few times a second (a new shape costs the display far more than a
// step), and exactly after the last step.
void SweepWindow::RefreshColourKey() {
  const bool running = command_.Running() && gauge->Progress() < gauge->MaxValue();
  if (!colourKey_)
    colourKeyPacer_->Clear();
  else if (!isVisible())
    return;
  else if (running)
    colourKeyPacer_->Changed();
  else
    colourKeyPacer_->Now();
}

// ---- Checks -------------------------------------------------------------------------------------
// The checks themselves are the model's, over the fields' texts; here the texts are gathered
// and a failure is turned back into the field it names.

QLineEdit* SweepWindow::Field(model::TSweepField f) const {
  // In the order of model::TSweepField; None names no field.
  QLineEdit* const fields[] = {
      delayEdit,           floorEdit,     stepCountEdit, anglePrecisionEdit, circumferenceFromEdit,
      circumferenceToEdit, pitchFromEdit, pitchToEdit,   turnsFromEdit,      turnsToEdit};
  return f == model::TSweepField::None ? nullptr : fields[static_cast<int>(f)];
}

TSweepFailure SweepWindow::Failure(const model::TSweepInputFailure& f) const {
  return {Field(f.field), platform::ModelText(f.message),
          f.kind == model::TMessageKind::mtInformation ? TMsgDlgType::mtInformation
                                                       : TMsgDlgType::mtWarning};
}

std::variant<TSweepOptions, TSweepFailure> SweepWindow::ValidateSweepOptions() {
  model::TSweepOptionTexts t;
  t.Delay = delayBox->isChecked();
  t.DelayMs = delayEdit->text().toStdString();
  t.Decibel = decibelBox->isChecked();
  t.Fmin = floorEdit->text().toStdString();
  t.PK = stepCountEdit->text().toStdString();
  t.PU = anglePrecisionEdit->text().toStdString();
  t.ParameterChosen =
      turnsButton->isChecked() || pitchButton->isChecked() || circumferenceButton->isChecked();
  const auto r = model::ValidateSweepOptions(t, platform::DecimalSeparator());
  if (const auto* f = std::get_if<model::TSweepInputFailure>(&r)) return Failure(*f);
  return std::get<TSweepOptions>(r);
}

std::variant<model::TSweepRange, TSweepFailure> SweepWindow::ValidateSweepRange(TSweepParameter p) {
  model::TSweepRangeTexts t;
  t.CircumferenceFrom = circumferenceFromEdit->text().toStdString();
  t.CircumferenceTo = circumferenceToEdit->text().toStdString();
  t.PitchFrom = pitchFromEdit->text().toStdString();
  t.PitchTo = pitchToEdit->text().toStdString();
  t.TurnsFrom = turnsFromEdit->text().toStdString();
  t.TurnsTo = turnsToEdit->text().toStdString();
  t.WholeN = wholeTurnsBox->isChecked();
  const auto r = model::ValidateSweepRange(p, t, platform::DecimalSeparator());
  if (const auto* f = std::get_if<model::TSweepInputFailure>(&r)) return Failure(*f);
  return std::get<model::TSweepRange>(r);
}

// ---- The run ------------------------------------------------------------------------------------

void SweepWindow::Stop() { command_.RequestStop(); }

void SweepWindow::keyPressEvent(QKeyEvent* e) {
  // Enter presses Start and Esc presses Stop, whichever of the two is shown.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && startButton->isVisible()) {
    startButton->click();
    return;
  }
  if (e->key() == Qt::Key_Escape && stopButton->isVisible()) {
    stopButton->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void SweepWindow::EnterRunning() {
  startButton->hide();
  stopButton->show();
  decibelBox->setEnabled(false);
  delayBox->setEnabled(false);
}

void SweepWindow::EnterIdle() {
  plot->DrawDeferred();  // the last step stays on the plot
  startButton->show();
  stopButton->hide();
  decibelBox->setEnabled(true);
  delayBox->setEnabled(true);
  emit MainCaptionAsked(QStringLiteral("Velmorat"));
}

void SweepWindow::Fail(const TSweepFailure& f) {
  if (f.field) platform::MarkFieldError(f.field);
  platform::MessageDlg(f.message, f.kind);
  EnterIdle();
}

bool SweepWindow::EndRequested() const { return command_.MustEnd(); }

void SweepWindow::Start() {
  if (command_.Running()) return;  // Start is hidden while a sweep runs
  const platform::LongCommand::Hold running = command_.Start();
  EnterRunning();
  const auto checked = ValidateSweepOptions();
  if (const auto* f = std::get_if<TSweepFailure>(&checked)) {
    Fail(*f);
    return;
  }
  const TSweepOptions options = std::get<TSweepOptions>(checked);

  struct Block {
    QRadioButton* radio;
    TSweepParameter p;
    const char* caption;
    const char* prefix;
  };
  const Block blocks[] = {
      {circumferenceButton, TSweepParameter::O,
       QT_TRANSLATE_NOOP("SweepWindow", "Velmorat - Prebieha simulácia zmeny obvodu špirály..."), "O/Lambda = "},
      {pitchButton, TSweepParameter::Alfa,
       QT_TRANSLATE_NOOP("SweepWindow", "Velmorat - Prebieha simulácia zmeny uhla stúpania špirály..."), "Alfa = "},
      {turnsButton, TSweepParameter::N,
       QT_TRANSLATE_NOOP("SweepWindow", "Velmorat - Prebieha simulácia zmeny počtu závitov špirály..."), "N = "},
  };
  // Each block looks at its radio button when it is reached: a parameter chosen while an
  // earlier block runs is swept after it.
  for (const Block& b : blocks) {
    if (!b.radio->isChecked()) continue;
    const auto range = ValidateSweepRange(b.p);
    if (const auto* f = std::get_if<TSweepFailure>(&range)) {
      Fail(*f);
      return;
    }
    const auto plan = model::PlanSweep(b.p, std::get<model::TSweepRange>(range), options.PK);
    if (const auto* f = std::get_if<model::TSweepInputFailure>(&plan)) {
      Fail(Failure(*f));
      return;
    }
    if (!RunBlock(b.p, std::get<model::TSweepRange>(range), std::get<model::TSweepPlan>(plan),
                  options, tr(b.caption), Utf8(b.prefix)))
      return;
  }
  EnterIdle();
}

bool SweepWindow::RunBlock(TSweepParameter p, const model::TSweepRange& range,
                           const model::TSweepPlan& plan, const TSweepOptions& options,
                           const QString& caption, const QString& prefix) {
  const bool nBlock = p == TSweepParameter::N;
  emit MainCaptionAsked(caption);

  const model::TScale scale = options.Decibel ? model::TScale::Decibel : model::TScale::Absolute;
  QLabel* radius[] = {radiusLabel1, radiusLabel2, radiusLabel3, radiusLabel4};
  for (int j = 1; j <= 4; ++j) {
    QLabel* l = radius[j - 1];
    if (options.Decibel)
      l->setText(platform::FloatTextF(model::SweepRadiusLabelValue(options.Fmin, j), 3, 0));
    else
      l->setText(QStringLiteral("0.") + QString::number(2 * j));  // a point in every locale
    l->adjustSize();
    l->hide();
  }

  model::SweepAnglesInto(options.PU, angles_);
  if (!pool_) pool_ = std::make_unique<model::TBlockPool>();
  gauge->SetMaxValue(plan.Count);
  if (nBlock) wholeTurnsBox->setEnabled(false);

  // Ends the command: the idle state, and "N-celé číslo" back in an N block.
  auto end = [&] {
    EnterIdle();
    if (nBlock) wholeTurnsBox->setEnabled(true);
    return false;
  };

  long double counter = -1;
  for (std::int64_t i = 1; i <= plan.Count; ++i) {
    gauge->SetProgress(i);
    counter += 1;
    const long double value = model::SweepValue(plan, counter);
    sweptValueLabel->setText(prefix + platform::FloatTextF(value, 4, 0));
    sweptValueLabel->repaint();

    const model::TPatternParams params = model::SweepStepParams(p, range, value);
    // The step's evaluations once, over every core.
    model::SweepStepValuesInto(params, angles_, *pool_, values_);
    const long double m = model::SweepMaximumOf(values_);
    maximumLabel->setText(QStringLiteral("Fmax = ") + platform::FloatTextF(m, 3, 0));
    maximumLabel->repaint();

    // The frame and the trace go on the plot when it is next shown (see TSweepStepPicture).
    picture_->Retire();
    const QColor brush = PrepareFrame(false);
    const QColor traceColour = doc_.Chart().TraceColour;
    model::SweepTraceFromValues(params, angles_, values_, m, scale, options.Fmin, trace_,
                                pool_.get());
    picture_->Show(trace_, brush, traceColour);
    RefreshColourKey();

    if (EndRequested()) return end();
    platform::ProcessMessages();
    if (platform::ApplicationClosing()) return end();
    if (options.Delay && options.DelayMs > 0) {
      for (std::int32_t round = 0; round < options.DelayMs; ++round) {
        platform::Sleep(1);
        platform::ProcessMessages();
        if (EndRequested()) return end();
      }
    }
  }
  if (nBlock) wholeTurnsBox->setEnabled(true);
  return true;
}

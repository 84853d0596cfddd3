// SPDX-License-Identifier: GPL-3.0-or-later
#include "specfun/IntegralsWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "model/SpecialFunctions.h"
#include "platform/desktop/EventPump.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Translations.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/FieldColour.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/SvgPicture.h"

namespace {

// Runs the three integral tabs through one shared path: a compute slot picks its tab and start
// function, and Run swaps the buttons, checks the fields, adds up the sum in slices and writes the
// results. Between slices the event pump lets Stop, closing or another tab's compute button act,
// so a run can begin inside another one. The runs share one stop state, command_. The main window
// learns its caption by signal, and each way out of a run sends the plain name back.
const QString Velmorat = QStringLiteral("Velmorat");

}  // namespace

IntegralsWindow::IntegralsWindow(platform::DesignDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
  // A fixed single border with the system menu and the minimise box; being a top-level window
  // of its own, it has its own task-bar button.
  setWindowFlags(platform::FixedWindowFlags);
  platform::SetUpFixedWindow(this, QStringLiteral("Form7"), tr("Výpočet integrálnych funkcií"),
                             ClientWidth, ClientHeight);
  // Set before CreateControls, which takes the pages' font and the bold face of the tab captions
  // from font().
  setFont(platform::PixelFont(QStringLiteral("Arial"), 10));
  CreateControls();
  ConnectDocument();
  platform::CentreOnScreen(this);
}

IntegralsWindow::~IntegralsWindow() = default;

// Compute and Stop lie on the same rectangle, so Begin and Idle must leave just one of them shown.
void IntegralsWindow::Begin(const TTab& tab) {
  tab.compute->hide();
  tab.stop->show();
}

void IntegralsWindow::Idle(const TTab& tab) {
  tab.compute->show();
  tab.stop->hide();
}

void IntegralsWindow::Fail(const TTab& tab, QWidget* field, const QString& message,
                           platform::TMsgDlgType kind) {
  // The tab is idle and the caption is back before the message appears, so Check's caller has
  // nothing left to undo.
  Idle(tab);
  emit MainCaptionAsked(Velmorat);
  platform::MarkFieldError(field);
  platform::MessageDlg(message, kind);
}

std::optional<model::TIntegralInput> IntegralsWindow::Check(const TTab& tab) {
  model::TIntegralTexts texts;
  texts.x = tab.x->text().toStdString();
  texts.precision = tab.precision->currentText().toStdString();
  // Only the Bessel tab has an order list; in the other tabs the pointer is null and texts.order
  // keeps its default.
  if (tab.order) texts.order = tab.order->currentText().toStdString();
  const auto checked = model::ValidateIntegralInput(tab.kind, texts, platform::DecimalSeparator());
  if (const auto* f = std::get_if<model::TIntegralFailure>(&checked)) {
    QWidget* field = f->field == model::TIntegralField::X           ? static_cast<QWidget*>(tab.x)
                     : f->field == model::TIntegralField::Precision ? tab.precision
                                                                    : tab.order;
    Fail(tab, field, platform::ModelText(f->message),
         f->kind == model::TMessageKind::mtInformation ? platform::TMsgDlgType::mtInformation
                                                       : platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return std::get<model::TIntegralInput>(checked);
}

template <typename Sum>
bool IntegralsWindow::Integrate(Sum& sum, const TTab& tab) {
  tab.gauge->SetMaxValue(sum.Steps);
  platform::EventPump pump;
  while (!model::Finished(sum)) {
    // The slice sets how quickly Stop can act: a longer one delays it, a shorter one spends more
    // of the time on the gauge and the checks.
    model::Advance(sum, SliceSteps);
    tab.gauge->SetProgress(sum.Done);
    // Asked after each slice and before Poll, so a Stop that Poll takes in ends the run only after
    // one more slice.
    if (command_.MustEnd()) {
      // Stop has already shown its tab's compute button; closing leaves the tab idle too.
      if (platform::ApplicationClosing()) Idle(tab);
      emit MainCaptionAsked(Velmorat);
      return false;
    }
    pump.Poll();  // clears the vector state after handling events
  }
  return true;
}

namespace {

using In = model::TIntegralInput;

// Each sum as a checked input starts it, and its results in the order of its tab's result
// labels.
model::TSiCiSum StartSiCi(const In& in) { return model::StartSiCi(in.x, in.N); }
model::TFresnelSum StartFresnel(const In& in) { return model::StartFresnel(in.x, in.N); }
model::TBesselSum StartBessel(const In& in) { return model::StartBessel(in.x, in.n, in.N); }

std::vector<long double> Results(const model::TSiCiSum& sum) {
  const model::TSiCiValues r = model::SiCiResult(sum);
  return {r.Si, r.Ci};
}
std::vector<long double> Results(const model::TFresnelSum& sum) {
  const model::TFresnelValues r = model::FresnelResult(sum);
  return {r.C, r.S};
}
std::vector<long double> Results(const model::TBesselSum& sum) {
  return {model::BesselResult(sum)};
}

}  // namespace

template <typename Sum>
void IntegralsWindow::Run(const TTab& tab, Sum (*start)(const model::TIntegralInput&)) {
  // One Stop for the whole window: a run started in another tab meanwhile is stopped with it.
  const platform::LongCommand::Hold running = command_.Start();
  Begin(tab);
  const auto input = Check(tab);
  // Fail has already made the tab idle and restored the caption.
  if (!input) return;
  Sum sum = start(*input);
  emit MainCaptionAsked(tab.runningCaption);
  if (!Integrate(sum, tab)) return;
  // The type of the sum picks the overload. Its values must come in the order of tab.results;
  // Bessel yields one value, so the loop never reaches that tab's null second label.
  const std::vector<long double> values = Results(sum);
  for (std::size_t i = 0; i < values.size(); ++i)
    tab.results[i]->setText(tab.resultCaptions[i] + platform::FloatText(values[i]));
  Idle(tab);
  emit MainCaptionAsked(Velmorat);
}

// The start function's return type fixes Sum, so the tab and the function given here must belong
// together.
void IntegralsWindow::ComputeSiCi() { Run(tabs_[SiCiTab], &StartSiCi); }
void IntegralsWindow::ComputeFresnel() { Run(tabs_[FresnelTab], &StartFresnel); }
void IntegralsWindow::ComputeBessel() { Run(tabs_[BesselTab], &StartBessel); }

void IntegralsWindow::StopClick(const TTab& tab) {
  // This only leaves a request: the run itself ends later, in Integrate, while the buttons change
  // back at once.
  command_.RequestStop();
  Idle(tab);
}

void IntegralsWindow::StopSiCi() { StopClick(tabs_[SiCiTab]); }
void IntegralsWindow::StopFresnel() { StopClick(tabs_[FresnelTab]); }
void IntegralsWindow::StopBessel() { StopClick(tabs_[BesselTab]); }

const IntegralsWindow::TTab* IntegralsWindow::CurrentTab() const {
  const int i = tabs->currentIndex();
  // The index is -1 when the tab widget has no page; the caller then gets null.
  return i >= 0 && i < TabCount ? &tabs_[i] : nullptr;
}

void IntegralsWindow::keyPressEvent(QKeyEvent* e) {
  // Enter presses the visible compute button of the current tab, Esc its visible Stop.
  const TTab* tab = CurrentTab();
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool escape = e->key() == Qt::Key_Escape;
  // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; with Shift,
  // Ctrl or Alt the key goes to the base class.
  if (tab && (enter || escape) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    QPushButton* b = enter ? tab->compute : tab->stop;
    // Enter during a run finds the compute button hidden, and Esc in an idle tab finds Stop
    // hidden: the key then does nothing and is not passed on.
    if (!b->isHidden()) {
      e->accept();
      b->click();
    }
    return;
  }
  QWidget::keyPressEvent(e);
}

/*
 * Runs the integrals of three tabs as sums added up in slices, handling waiting events between
 * slices so that the gauge moves and Stop can be clicked during a run. A compute handler passes
 * Run its tab and two lambdas: one starts a sum from the checked input, the other writes the
 * finished sum to the labels. A Stop handler reaches the running loop only through
 * IntegrationStopRequested. Whichever way a run ends, the tab must be back to idle and the main
 * caption restored.
 */
#include "specfun/Unit7.h"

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

#include "model/SpecialFunctions.h"
#include "platform/Controls.h"
#include "platform/EntryFilterQt.h"
#include "platform/EventPump.h"
#include "platform/FieldColour.h"
#include "platform/Gauge.h"
#include "platform/LocaleText.h"
#include "platform/MainWindowLink.h"
#include "platform/SvgPicture.h"
#include "platform/WindowPlacement.h"

TForm7* Form7 = nullptr;
// A plain bool is enough: the Stop handler runs inside the loop's own event poll, not on another
// thread.
bool IntegrationStopRequested = false;

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }

using platform::SetMainCaption;

// The main caption at rest, put back by Fail, by a stopped Integrate and at the end of Run.
const QString Velmorat = QStringLiteral("Velmorat");

}  // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(Utf8("Výpočet integrálnych funkcií"));
  // A fixed single border with the system menu and the minimise box; being a top-level window
  // of its own, it has its own task-bar button.
  setWindowFlags(platform::FixedWindowFlags);
  // Must come before CreateControls, which copies font() for the pages and the bold tab captions.
  setFont(platform::PixelFont(QStringLiteral("Arial"), 10));
  setFixedSize(ClientWidth, ClientHeight);
  CreateControls();
  platform::CentreOnScreen(this);
}

TForm7::~TForm7() = default;

// Clearing the flag matters: one left over from an earlier Stop would end the new run after its
// first slice.
void TForm7::Begin(const TTab& tab) {
  IntegrationStopRequested = false;
  tab.compute->hide();
  tab.stop->show();
}

void TForm7::Idle(const TTab& tab) {
  tab.compute->show();
  tab.stop->hide();
}

void TForm7::Fail(const TTab& tab, QWidget* field, const QString& message,
                  platform::TMsgDlgType kind) {
  // Idle comes first, so the compute button is already back while the message is up.
  Idle(tab);
  SetMainCaption(Velmorat);
  platform::MarkFieldError(field);
  platform::MessageDlg(message, kind);
}

std::optional<model::TIntegralInput> TForm7::Check(const TTab& tab) {
  model::TIntegralTexts texts;
  texts.x = tab.x->text().toStdString();
  texts.precision = tab.precision->currentText().toStdString();
  if (tab.order) texts.order = tab.order->currentText().toStdString();
  const auto checked = model::ValidateIntegralInput(tab.kind, texts, platform::DecimalSeparator());
  if (const auto* f = std::get_if<model::TIntegralFailure>(&checked)) {
    // A failed field that is neither X nor Precision is taken as the order, which is null on tabs
    // without one.
    QWidget* field = f->field == model::TIntegralField::X           ? static_cast<QWidget*>(tab.x)
                     : f->field == model::TIntegralField::Precision ? tab.precision
                                                                    : tab.order;
    Fail(tab, field, QString::fromStdString(f->message),
         f->kind == model::TMessageKind::mtInformation ? platform::TMsgDlgType::mtInformation
                                                       : platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return std::get<model::TIntegralInput>(checked);
}

template <typename Sum>
bool TForm7::Integrate(Sum& sum, const TTab& tab) {
  tab.gauge->SetMaxValue(sum.Steps);
  platform::EventPump pump;
  while (!model::Finished(sum)) {
    // With slices of 1024, a sum of 10000 steps takes 10 rounds, since 9 cover only 9216. A Stop
    // clicked during Poll is noticed after the next slice; after the last slice it comes too late,
    // and the result is still shown.
    model::Advance(sum, SliceSteps);
    tab.gauge->SetProgress(sum.Done);
    if (IntegrationStopRequested || platform::ApplicationClosing()) {
      // Stop has already shown its tab's compute button; closing leaves the tab idle too.
      if (platform::ApplicationClosing()) Idle(tab);
      SetMainCaption(Velmorat);
      return false;
    }
    pump.Poll();  // clears the vector state after handling events
  }
  return true;
}

template <typename Start, typename Show>
void TForm7::Run(const TTab& tab, Start start, Show show) {
  Begin(tab);
  const auto input = Check(tab);
  // Fail has already restored the buttons and caption, so a bare return is enough.
  if (!input) return;
  auto sum = start(*input);
  SetMainCaption(tab.runningCaption);
  if (!Integrate(sum, tab)) return;
  show(sum);
  Idle(tab);
  SetMainCaption(Velmorat);
}

void TForm7::BitBtn1Click() {
  Run(
      siCi_, [](const model::TIntegralInput& in) { return model::StartSiCi(in.x, in.N); },
      [this](const model::TSiCiSum& sum) {
        const model::TSiCiValues r = model::SiCiResult(sum);
        Label2->setText(QStringLiteral("Si(x)=") + platform::FloatText(r.Si));
        Label3->setText(QStringLiteral("Ci(x)=") + platform::FloatText(r.Ci));
      });
}

void TForm7::BitBtn5Click() {
  Run(
      fresnel_, [](const model::TIntegralInput& in) { return model::StartFresnel(in.x, in.N); },
      [this](const model::TFresnelSum& sum) {
        const model::TFresnelValues r = model::FresnelResult(sum);
        Label5->setText(QStringLiteral("S(x)=") + platform::FloatText(r.S));
        Label6->setText(QStringLiteral("C(x)=") + platform::FloatText(r.C));
      });
}

void TForm7::BitBtn6Click() {
  Run(
      bessel_, [](const model::TIntegralInput& in) { return model::StartBessel(in.x, in.n, in.N); },
      [this](const model::TBesselSum& sum) {
        Label10->setText(QStringLiteral("Jn(x)=") + platform::FloatText(model::BesselResult(sum)));
      });
}

// Only asks for the end: Run is still on the call stack below this handler and returns once
// Integrate sees the flag.
void TForm7::StopClick(const TTab& tab) {
  IntegrationStopRequested = true;
  Idle(tab);
}

void TForm7::BitBtn2Click() { StopClick(siCi_); }
void TForm7::BitBtn3Click() { StopClick(fresnel_); }
void TForm7::BitBtn4Click() { StopClick(bessel_); }

// The indices follow the order in which CreateTabs adds the pages; with no current page the index
// is -1 and the result null.
const TForm7::TTab* TForm7::CurrentTab() const {
  switch (PageControl1->currentIndex()) {
    case 0:
      return &siCi_;
    case 1:
      return &fresnel_;
    case 2:
      return &bessel_;
    default:
      return nullptr;
  }
}

void TForm7::keyPressEvent(QKeyEvent* e) {
  // Enter presses the visible compute button of the current tab, Esc its visible Stop.
  const TTab* tab = CurrentTab();
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool escape = e->key() == Qt::Key_Escape;
  // The keypad's Enter carries KeypadModifier, so that bit is masked out; Ctrl, Shift or Alt still
  // send the key to the base class.
  if (tab && (enter || escape) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    QPushButton* b = enter ? tab->compute : tab->stop;
    // With the button hidden, as for Enter during a run, the key does nothing and is not passed
    // on.
    if (!b->isHidden()) {
      e->accept();
      b->click();
    }
    return;
  }
  QWidget::keyPressEvent(e);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartSettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "charts/ChartSettingsDialogLayout.h"
#include "model/FloorRule.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/session/ChartSettings.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/FieldColour.h"

namespace {

// Keeps the chart settings dialog and the document in step. A change in a control is gathered by
// Settings() into one whole value and handed to the document at once, so Accept is left with the
// stacking order, the floor check, the hints and hiding the window. The other way round, the
// document's change signal reloads the controls, but only when its settings differ from the
// dialog's, which stops the two from echoing each other. published_ gates the way out: nothing is
// sent while the dialog is being built or a whole set is being loaded.
const char* const FminNotNumber = QT_TRANSLATE_NOOP(
    "ChartSettingsDialog",
    "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo alebo je v ňom viac "
    "ako jeden znak \"-\". ");
const char* const FminOutOfRange = model::FloorOutOfRangeMessage;

}  // namespace

ChartSettingsDialog::ChartSettingsDialog(platform::DesignDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      doc_(doc) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form3"), tr("Nastavenia"),
                             601 + settings_layout::Widening, 329);
  // The dialog's texts are laid out for a small sans-serif face of 8 points.
  QFont small(QStringLiteral("Liberation Sans"));
  small.setPointSize(8);
  // Set before the controls exist, because CreateScaleRows and PlaceFloorRow measure captions and
  // would otherwise size them for another face.
  setFont(small);
  CreateControls();
  ApplySettings(doc_.Chart());
  // ApplySettings puts the flag back to false when it ends, so loading the document's settings has
  // written nothing to it; from here on changes are sent.
  published_ = true;
  connect(&doc_, &platform::DesignDocument::ChartChanged, this, [this] {
    // The dialog's own change may come back through this signal. Reloading then would call setText
    // on the floor field and throw the cursor to its end while the user types.
    if (!(doc_.Chart() == Settings())) ApplySettings(doc_.Chart());
  });
  connect(&doc_, &platform::DesignDocument::InputRejected, this, [this](model::TInputField f) {
    if (f == model::TInputField::Fmin) platform::MarkFieldError(floorEdit);
  });
}

// The colour shows through the Window role because CreateColourRows turns on the panel's
// background filling. Only the shown colour is resolved; the caller's member keeps an invalid
// colour as it is.
void ChartSettingsDialog::ShowSwatch(QFrame* panel, const QColor& c) {
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, ResolveColour(c));
  panel->setPalette(p);
}

// The member is set before Publish, which reads it through Settings(). The other colour setters
// keep the same order.
void ChartSettingsDialog::SetBackgroundColour(const QColor& c) {
  background_ = c;
  ShowSwatch(backgroundSwatch, c);
  Publish();
}
void ChartSettingsDialog::SetFillColour(const QColor& c) {
  fill_ = c;
  ShowSwatch(fillSwatch, c);
  Publish();
}
void ChartSettingsDialog::SetTraceColour(const QColor& c) {
  trace_ = c;
  ShowSwatch(traceSwatch, c);
  Publish();
}

void ChartSettingsDialog::ApplySettings(const TChartSettings& wanted) {
  // Each control would publish a half-applied state as it changes: the settings are published
  // once, whole, at the end (and `wanted` may be the document's own, which that changes).
  const TChartSettings s = wanted;
  // Saved rather than assumed true: during construction it is false, and then the closing Publish
  // must stay silent too.
  const bool publishing = published_;
  published_ = false;
  polarBox->setChecked(s.ShowPolar);
  rectangularBox->setChecked(s.ShowRectangular);
  (s.DecibelScale ? decibelButton : absoluteButton)->setChecked(true);
  floorEdit->setText(s.FminText);
  SetBackgroundColour(s.BackgroundColour);
  SetFillColour(s.FillColour);
  SetTraceColour(s.TraceColour);
  SetNecTraceColour(s.NecTraceColour);
  gridBox->setChecked(s.ShowGrid);
  autoShowBox->setChecked(s.AutoShow);
  transparentBox->setChecked(s.TransparentChart);
  mainOnTopBox->setChecked(s.MainOnTop);
  redrawOnResizeBox->setChecked(s.RedrawOnResize);
  hintsBox->setChecked(s.ShowHints);
  necTraceBox->setChecked(s.ShowNecTrace);
  published_ = publishing;
  Publish();
}

void ChartSettingsDialog::SetNecTraceColour(const QColor& c) {
  necTrace_ = c;
  ShowSwatch(necTraceSwatch, c);
  Publish();
}

void ChartSettingsDialog::DecibelChosen() {
  floorCaption->setEnabled(true);
  floorEdit->setEnabled(true);
  floorUnit->setEnabled(true);
}

// The disabled field keeps its text, and Settings() and Accept still read it.
void ChartSettingsDialog::AbsoluteChosen() {
  floorCaption->setEnabled(false);
  floorEdit->setEnabled(false);
  floorUnit->setEnabled(false);
}

// fill_ is left alone, so the chosen fill is back when transparency is turned off.
void ChartSettingsDialog::TransparencyToggled() {
  const bool transparent = transparentBox->isChecked();
  fillSwatch->setEnabled(!transparent);
  fillDefaultButton->setEnabled(!transparent);
}

// Each dialog starts from what was last chosen in it, not from the swatch.
void ChartSettingsDialog::ChooseBackgroundColour() {
  // An empty result changes neither the remembered nor the current colour. The indices of chosen_
  // are 0 background, 1 fill, 2 trace and 3 NEC-2 trace.
  if (const auto c = platform::services().ChooseColour(this, chosen_[0])) {
    chosen_[0] = *c;
    SetBackgroundColour(*c);
  }
}
void ChartSettingsDialog::ChooseFillColour() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[1])) {
    chosen_[1] = *c;
    SetFillColour(*c);
  }
}
void ChartSettingsDialog::ChooseTraceColour() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[2])) {
    chosen_[2] = *c;
    SetTraceColour(*c);
  }
}

// The default is stored and published as an invalid colour. chosen_ is not touched, so the next
// colour choice still opens with the last pick.
void ChartSettingsDialog::DefaultBackground() { SetBackgroundColour(QColor()); }
void ChartSettingsDialog::DefaultFill() { SetFillColour(QColor()); }
void ChartSettingsDialog::ChooseNecTraceColour() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[3])) {
    chosen_[3] = *c;
    SetNecTraceColour(*c);
  }
}

void ChartSettingsDialog::DefaultTrace() { SetTraceColour(QColor(255, 0, 0)); }

bool ChartSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  auto choose = [this, watched] {
    if (watched == backgroundSwatch)
      ChooseBackgroundColour();
    else if (watched == fillSwatch)
      ChooseFillColour();
    else if (watched == traceSwatch)
      ChooseTraceColour();
    else if (watched == necTraceSwatch)
      ChooseNecTraceColour();
  };
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    // A filter sees mouse events even for a disabled widget, hence the isEnabled() test. The
    // position is relative to the swatch: on one 33 pixels wide a release at x = 40 is outside, so
    // dragging off before letting go cancels the click.
    if (me->button() == Qt::LeftButton && w && w->isEnabled() &&
        w->rect().contains(me->position().toPoint())) {
      choose();
      return true;
    }
  }
  // From the keyboard a swatch is a button: Space or Enter opens the colour choice.
  if (event->type() == QEvent::KeyPress && w && w->isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      choose();
      return true;
    }
  }
  // A thicker frame shows which swatch has the focus.
  if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && w)
    if (auto* f = qobject_cast<QFrame*>(w))
      f->setLineWidth(event->type() == QEvent::FocusIn ? 2 : 1);
  return QWidget::eventFilter(watched, event);
}

void ChartSettingsDialog::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Centred once only, so a dialog the user has moved is not pulled back at the next show.
  if (!placed_) {
    placed_ = true;
    platform::CentreOnScreen(this);
  }
  okButton->setFocus();
}

// The settings are already in the document by now; a failed check does not take them back, it only
// keeps the window open with the floor field marked.
void ChartSettingsDialog::Accept() {
  // The main window's place in the stacking order changes whatever follows.
  emit MainOnTopChosen(mainOnTopBox->isChecked());
  const auto Fmin = platform::ReadFloat(floorEdit->text());
  if (!Fmin) {
    platform::MarkFieldError(floorEdit);
    platform::MessageDlg(tr(FminNotNumber), platform::TMsgDlgType::mtInformation);
    return;
  }
  if (!model::FloorInRange(*Fmin, model::ChartFloor)) {
    platform::MarkFieldError(floorEdit);
    platform::MessageDlg(platform::ModelText(FminOutOfRange), platform::TMsgDlgType::mtWarning);
    return;
  }
  platform::SetHintsEnabled(hintsBox->isChecked());
  // Hidden, not destroyed: chosen_ and placed_ last until the next show.
  hide();
}

// What the dialog's controls hold now, as the drawing code reads it.
TChartSettings ChartSettingsDialog::Settings() const {
  TChartSettings s;
  s.ShowPolar = polarBox->isChecked();
  s.ShowRectangular = rectangularBox->isChecked();
  s.DecibelScale = decibelButton->isChecked();
  // Not parsed here, so a half-typed floor is published as it stands; whoever uses it has to check
  // it.
  s.FminText = floorEdit->text();
  // Taken from the members, since a swatch's palette holds the resolved colour and could not give
  // back an invalid one.
  s.BackgroundColour = background_;
  s.FillColour = fill_;
  s.TraceColour = trace_;
  s.ShowGrid = gridBox->isChecked();
  s.AutoShow = autoShowBox->isChecked();
  s.TransparentChart = transparentBox->isChecked();
  s.MainOnTop = mainOnTopBox->isChecked();
  s.RedrawOnResize = redrawOnResizeBox->isChecked();
  s.ShowHints = hintsBox->isChecked();
  s.ShowNecTrace = necTraceBox->isChecked();
  s.NecTraceColour = necTrace_;
  return s;
}

void ChartSettingsDialog::Publish() {
  if (published_) doc_.SetChart(Settings());
}

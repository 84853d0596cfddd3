// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartSettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "charts/ChartSettings.h"
#include "charts/ChartSettingsDialogLayout.h"
#include "model/FloorRule.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/FieldColour.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/LocaleText.h"
#include "platform/session/MainWindowLink.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/WindowPlacement.h"

ChartSettingsDialog* Form3 = nullptr;

namespace {

const QString FminNotNumber = QStringLiteral(
    "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo alebo je v ňom viac "
    "ako jeden znak \"-\". ");
const QString FminOutOfRange = QString::fromUtf8(model::FloorOutOfRangeMessage);

}  // namespace

ChartSettingsDialog::ChartSettingsDialog(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form3"), QStringLiteral("Nastavenia"),
                             601 + settings_layout::Widening, 329);
  // The dialog's texts are laid out for a small sans-serif face of 8 points.
  QFont small(QStringLiteral("Liberation Sans"));
  small.setPointSize(8);
  setFont(small);
  CreateControls();
  published_ = true;
  Publish();
}

void ChartSettingsDialog::ShowSwatch(QFrame* panel, const QColor& c) {
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, ResolveColour(c));
  panel->setPalette(p);
}

void ChartSettingsDialog::SetBackgroundColour(const QColor& c) {
  background_ = c;
  ShowSwatch(Panel1, c);
  Publish();
}
void ChartSettingsDialog::SetFillColour(const QColor& c) {
  fill_ = c;
  ShowSwatch(Panel2, c);
  Publish();
}
void ChartSettingsDialog::SetTraceColour(const QColor& c) {
  trace_ = c;
  ShowSwatch(Panel3, c);
  Publish();
}

void ChartSettingsDialog::ApplySettings(const TChartSettings& s) {
  CheckBox7->setChecked(s.ShowPolar);
  CheckBox6->setChecked(s.ShowRectangular);
  (s.DecibelScale ? RadioButton1 : RadioButton2)->setChecked(true);
  Edit9->setText(s.FminText);
  SetBackgroundColour(s.BackgroundColour);
  SetFillColour(s.FillColour);
  SetTraceColour(s.TraceColour);
  SetNecTraceColour(s.NecTraceColour);
  CheckBox3->setChecked(s.ShowGrid);
  CheckBox1->setChecked(s.AutoShow);
  CheckBox4->setChecked(s.TransparentChart);
  CheckBox5->setChecked(s.MainOnTop);
  CheckBox2->setChecked(s.RedrawOnResize);
  CheckBox8->setChecked(s.ShowHints);
  CheckBoxNec->setChecked(s.ShowNecTrace);
}

void ChartSettingsDialog::SetNecTraceColour(const QColor& c) {
  necTrace_ = c;
  ShowSwatch(PanelNec, c);
  Publish();
}

void ChartSettingsDialog::RadioButton1Click() {
  Label12->setEnabled(true);
  Edit9->setEnabled(true);
  Label13->setEnabled(true);
}

void ChartSettingsDialog::RadioButton2Click() {
  Label12->setEnabled(false);
  Edit9->setEnabled(false);
  Label13->setEnabled(false);
}

void ChartSettingsDialog::CheckBox4Click() {
  const bool transparent = CheckBox4->isChecked();
  Panel2->setEnabled(!transparent);
  Button2->setEnabled(!transparent);
}

// Each dialog starts from what was last chosen in it, not from the swatch.
void ChartSettingsDialog::Panel1Click() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[0])) {
    chosen_[0] = *c;
    SetBackgroundColour(*c);
  }
}
void ChartSettingsDialog::Panel2Click() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[1])) {
    chosen_[1] = *c;
    SetFillColour(*c);
  }
}
void ChartSettingsDialog::Panel3Click() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[2])) {
    chosen_[2] = *c;
    SetTraceColour(*c);
  }
}

void ChartSettingsDialog::Button1Click() { SetBackgroundColour(QColor()); }
void ChartSettingsDialog::Button2Click() { SetFillColour(QColor()); }
void ChartSettingsDialog::PanelNecClick() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[3])) {
    chosen_[3] = *c;
    SetNecTraceColour(*c);
  }
}

void ChartSettingsDialog::Button3Click() { SetTraceColour(QColor(255, 0, 0)); }

bool ChartSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (me->button() == Qt::LeftButton && w && w->isEnabled() &&
        w->rect().contains(me->position().toPoint())) {
      if (watched == Panel1)
        Panel1Click();
      else if (watched == Panel2)
        Panel2Click();
      else if (watched == Panel3)
        Panel3Click();
      else if (watched == PanelNec)
        PanelNecClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ChartSettingsDialog::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!placed_) {
    placed_ = true;
    platform::CentreOnScreen(this);
  }
  BitBtn1->setFocus();
}

void ChartSettingsDialog::BitBtn1Click() {
  // The main window's place in the stacking order changes whatever follows.
  if (const auto& setOnTop = platform::MainWindowLink().SetStayOnTop)
    setOnTop(CheckBox5->isChecked());
  const auto Fmin = platform::ReadFloat(Edit9->text());
  if (!Fmin) {
    platform::MarkFieldError(Edit9);
    platform::MessageDlg(FminNotNumber, platform::TMsgDlgType::mtInformation);
    return;
  }
  if (!model::FloorInRange(*Fmin, model::ChartFloor)) {
    platform::MarkFieldError(Edit9);
    platform::MessageDlg(FminOutOfRange, platform::TMsgDlgType::mtWarning);
    return;
  }
  platform::SetHintsEnabled(CheckBox8->isChecked());
  hide();
}

// What the dialog's controls hold now, as the drawing code reads it.
TChartSettings ChartSettingsDialog::Settings() const {
  TChartSettings s;
  s.ShowPolar = CheckBox7->isChecked();
  s.ShowRectangular = CheckBox6->isChecked();
  s.DecibelScale = RadioButton1->isChecked();
  s.FminText = Edit9->text();
  s.BackgroundColour = background_;
  s.FillColour = fill_;
  s.TraceColour = trace_;
  s.ShowGrid = CheckBox3->isChecked();
  s.AutoShow = CheckBox1->isChecked();
  s.TransparentChart = CheckBox4->isChecked();
  s.MainOnTop = CheckBox5->isChecked();
  s.RedrawOnResize = CheckBox2->isChecked();
  s.ShowHints = CheckBox8->isChecked();
  s.ShowNecTrace = CheckBoxNec->isChecked();
  s.NecTraceColour = necTrace_;
  return s;
}

void ChartSettingsDialog::Publish() {
  if (published_) SetChartSettings(Settings());
}

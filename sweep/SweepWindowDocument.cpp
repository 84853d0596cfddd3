// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window and the design document: the parameter's choice, the three options and the
// ten fields are the document's sweep settings as typed.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/session/DesignDocument.h"
#include "sweep/SweepWindow.h"

namespace {

using S = platform::TSweepSettings;

void Show(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

// An exclusive radio button cannot be unchecked by itself; for "none chosen" it lets go.
void ShowChoice(QRadioButton* radio, bool on) {
  if (radio->isChecked() == on) return;
  if (on) return radio->setChecked(true);
  radio->setAutoExclusive(false);
  radio->setChecked(false);
  radio->setAutoExclusive(true);
}

}  // namespace

void SweepWindow::ConnectDocument() {
  ShowSettings();
  auto publish = [this] {
    if (!showingSettings_) doc_.SetSweep(Settings());
  };
  for (QLineEdit* e : findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textChanged, this, publish);
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(turnsButton), static_cast<QAbstractButton*>(pitchButton),
        static_cast<QAbstractButton*>(circumferenceButton),
        static_cast<QAbstractButton*>(wholeTurnsBox), static_cast<QAbstractButton*>(decibelBox),
        static_cast<QAbstractButton*>(delayBox)})
    connect(b, &QAbstractButton::toggled, this, publish);
  connect(&doc_, &platform::DesignDocument::SweepChanged, this, [this] {
    if (!(doc_.Sweep() == Settings())) ShowSettings();
  });
}

platform::TSweepSettings SweepWindow::Settings() const {
  S s;
  if (turnsButton->isChecked()) s.parameter = model::TSweepParameter::N;
  if (pitchButton->isChecked()) s.parameter = model::TSweepParameter::Alfa;
  if (circumferenceButton->isChecked()) s.parameter = model::TSweepParameter::O;
  s.wholeTurns = wholeTurnsBox->isChecked();
  s.decibel = decibelBox->isChecked();
  s.delay = delayBox->isChecked();
  s.turnsFrom = turnsFromEdit->text();
  s.turnsTo = turnsToEdit->text();
  s.pitchFrom = pitchFromEdit->text();
  s.pitchTo = pitchToEdit->text();
  s.circumferenceFrom = circumferenceFromEdit->text();
  s.circumferenceTo = circumferenceToEdit->text();
  s.stepCount = stepCountEdit->text();
  s.anglePrecision = anglePrecisionEdit->text();
  s.floor = floorEdit->text();
  s.delayMs = delayEdit->text();
  return s;
}

// The choices first (they enable the fields and show the ranges), then the texts; the whole
// is passed back to the document once, at the end.
void SweepWindow::ShowSettings() {
  const S s = doc_.Sweep();
  showingSettings_ = true;
  ShowChoice(turnsButton, s.parameter == model::TSweepParameter::N);
  ShowChoice(pitchButton, s.parameter == model::TSweepParameter::Alfa);
  ShowChoice(circumferenceButton, s.parameter == model::TSweepParameter::O);
  wholeTurnsBox->setChecked(s.wholeTurns);
  decibelBox->setChecked(s.decibel);
  delayBox->setChecked(s.delay);
  Show(turnsFromEdit, s.turnsFrom);
  Show(turnsToEdit, s.turnsTo);
  Show(pitchFromEdit, s.pitchFrom);
  Show(pitchToEdit, s.pitchTo);
  Show(circumferenceFromEdit, s.circumferenceFrom);
  Show(circumferenceToEdit, s.circumferenceTo);
  Show(stepCountEdit, s.stepCount);
  Show(anglePrecisionEdit, s.anglePrecision);
  Show(floorEdit, s.floor);
  Show(delayEdit, s.delayMs);
  showingSettings_ = false;
  doc_.SetSweep(Settings());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the design document: the five inputs are the document's as typed, the
// figures are the document's last computed, and a refused input is marked where it is shown.

#include <QLineEdit>

#include "app/AnalysisText.h"
#include "app/Compute.h"
#include "app/MainWindow.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/FieldColour.h"
#include "platform/widgets/FieldText.h"

namespace {

// Sets a field's text from the document unless it already reads so (a text typed into the
// field comes back to it from the document unchanged, cursor and all).
void Show(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

}  // namespace

void MainWindow::ConnectDocument() {
  ShowInputs();
  for (QLineEdit* e : {frequencyEdit, circumferenceEdit, pitchEdit, turnsEdit, stepEdit}) {
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (showingInputs_) return;
      doc_.SetInputs({frequencyEdit->text(), circumferenceEdit->text(), pitchEdit->text(),
                      turnsEdit->text(), stepEdit->text()});
    });
  }
  connect(&doc_, &platform::DesignDocument::InputsChanged, this, [this] { ShowInputs(); });
  connect(&doc_, &platform::DesignDocument::OutputsChanged, this, [this] { ShowOutputs(); });
  connect(&doc_, &platform::DesignDocument::NecChecksChanged, this, [this] { ShowGainHint(); });
  ShowGainHint();
  connect(&doc_, &platform::DesignDocument::InputRejected, this,
          [this](model::TInputField f) { MarkRejected(f); });
}

// The fields take the document's texts all five before any of them is passed back: one field
// changed alone would pass back a half-shown design.
void MainWindow::ShowInputs() {
  const platform::TDesignTexts in = doc_.Inputs();
  showingInputs_ = true;
  Show(frequencyEdit, in.f);
  Show(circumferenceEdit, in.O);
  Show(pitchEdit, in.Alfa);
  Show(turnsEdit, in.n);
  Show(stepEdit, in.k);
  showingInputs_ = false;
}

// The nine figures, in their order.
void MainWindow::ShowOutputs() {
  if (!doc_.Outputs()) return;
  QLineEdit* const fields[9] = {gainEdit,       resistanceEdit, axialLengthEdit,
                                diameterEdit,   wavelengthEdit, spacingEdit,
                                turnLengthEdit, wireLengthEdit, reflectorDiameterEdit};
  for (int i = 0; i < 9; ++i)
    platform::ShowFieldText(fields[i], (*doc_.Outputs()).*app::OutputFigures[i].text);
}

void MainWindow::MarkRejected(model::TInputField field) {
  QLineEdit* marked = field == model::TInputField::f      ? frequencyEdit
                      : field == model::TInputField::O    ? circumferenceEdit
                      : field == model::TInputField::Alfa ? pitchEdit
                      : field == model::TInputField::n    ? turnsEdit
                      : field == model::TInputField::k    ? stepEdit
                                                          : nullptr;  // Fmin: the settings'
  if (marked) platform::MarkFieldError(marked);
}

// G is the classic closed form, kept as designed; its hint says so and, once NEC-2 has
// checked this design, puts the full-wave gain first.
void MainWindow::ShowGainHint() {
  const QString classic =
      tr("G: klasický odhad zisku podľa Krausa, 10·log10(15·n·Cλ²·Sλ). Merané zisky aj "
         "výpočty metódou momentov (NEC-2) vychádzajú o 1 až 5 dB nižšie, viac pri dlhých "
         "špirálach.");
  const QString nec = app::NecFigureText(QStringLiteral("NecGain"), app::NecColumn(doc_), 2);
  if (!doc_.NecPattern() || nec.isEmpty() || nec == QStringLiteral("—")) {
    gainEdit->setToolTip(classic);
    return;
  }
  gainEdit->setToolTip(
      tr("NEC-2: %1 dBi (najvyšší zisk nec2c opravený priemerným ziskom).").arg(nec) +
      QLatin1Char('\n') + classic);
}

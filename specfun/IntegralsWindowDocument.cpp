// SPDX-License-Identifier: GPL-3.0-or-later
// The integrals window and the design document: each tab's x, precision and (Bessel) order are
// the document's integrals settings as typed.

#include <QComboBox>
#include <QLineEdit>

#include "platform/session/DesignDocument.h"
#include "specfun/IntegralsWindow.h"

namespace {

// Skips the call when the text already matches: setText moves the cursor to the end and drops the
// selection even for equal text, which would disturb someone typing.
void Show(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

void Show(QComboBox* list, const QString& text) {
  if (list->currentText() != text) list->setCurrentText(text);
}

}  // namespace

// The fields are filled before publish is connected, so the first fill goes to the document once,
// at the end of ShowSettings.
void IntegralsWindow::ConnectDocument() {
  ShowSettings();
  auto publish = [this] {
    if (!showingSettings_) doc_.SetIntegrals(Settings());
  };
  for (const TTab& tab : tabs_) {
    connect(tab.x, &QLineEdit::textChanged, this, publish);
    connect(tab.precision, &QComboBox::currentTextChanged, this, publish);
    if (tab.order) connect(tab.order, &QComboBox::currentTextChanged, this, publish);
  }
  connect(&doc_, &platform::DesignDocument::IntegralsChanged, this, [this] {
    // An edit made here comes back as IntegralsChanged with the fields already equal to the
    // document; the comparison ends that round trip.
    if (!(doc_.Integrals() == Settings())) ShowSettings();
  });
}

platform::TIntegralSettings IntegralsWindow::Settings() const {
  platform::TIntegralSettings s;
  s.siCiX = tabs_[SiCiTab].x->text();
  s.siCiPrecision = tabs_[SiCiTab].precision->currentText();
  s.fresnelX = tabs_[FresnelTab].x->text();
  s.fresnelPrecision = tabs_[FresnelTab].precision->currentText();
  s.besselX = tabs_[BesselTab].x->text();
  s.besselPrecision = tabs_[BesselTab].precision->currentText();
  s.besselOrder = tabs_[BesselTab].order->currentText();
  return s;
}

void IntegralsWindow::ShowSettings() {
  const platform::TIntegralSettings s = doc_.Integrals();
  // Each Show can emit a change signal. Without the flag, publish would store a mix of new and old
  // fields in the document halfway through.
  showingSettings_ = true;
  Show(tabs_[SiCiTab].x, s.siCiX);
  Show(tabs_[SiCiTab].precision, s.siCiPrecision);
  Show(tabs_[FresnelTab].x, s.fresnelX);
  Show(tabs_[FresnelTab].precision, s.fresnelPrecision);
  Show(tabs_[BesselTab].x, s.besselX);
  Show(tabs_[BesselTab].precision, s.besselPrecision);
  Show(tabs_[BesselTab].order, s.besselOrder);
  showingSettings_ = false;
  // Writes back what the controls really hold, in case one did not take its text unchanged.
  doc_.SetIntegrals(Settings());
}

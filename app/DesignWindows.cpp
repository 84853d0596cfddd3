// SPDX-License-Identifier: GPL-3.0-or-later
// Design files and the windows: what the windows hold as a document, a document put back into
// them, and the file opened from the menu or the command line.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

#include "app/DesignFile.h"
#include "app/AnalysisWindow.h"
#include "app/RecentDesigns.h"
#include "app/MainWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/desktop/Services.h"
#include "specfun/IntegralsWindow.h"
#include "sweep/SweepWindow.h"

namespace app {

namespace {

// A window's own inputs with a name: fields (and editable lists) that can be typed into, and
// check and radio buttons. Qt's inner parts ("qt_…") are not the window's.
bool IsInput(const QWidget* w) {
  const QString name = w->objectName();
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
  if (auto* e = qobject_cast<const QLineEdit*>(w))
    return !e->isReadOnly() && !qobject_cast<const QComboBox*>(e->parentWidget());
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
  return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

bool IsState(const QWidget* w) {
  return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

QMap<QString, QVariant> InputsOf(const QWidget* window) {
  QMap<QString, QVariant> inputs;
  if (!window) return inputs;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!IsInput(w)) continue;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) inputs.insert(w->objectName(), e->text());
    if (auto* c = qobject_cast<const QComboBox*>(w))
      inputs.insert(w->objectName(), c->currentText());
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && IsState(w))
      inputs.insert(w->objectName(), b->isChecked());
  }
  return inputs;
}

// The first saved input the window has with another kind of value, or "".
QString MismatchIn(const QWidget* window, const QMap<QString, QVariant>& inputs,
                   const QString& section) {
  if (!window) return {};
  for (auto it = inputs.begin(); it != inputs.end(); ++it) {
    const QWidget* w = window->findChild<QWidget*>(it.key());
    if (!w || !IsInput(w)) continue;  // not ours (any longer): left alone
    const bool wantsState = IsState(w);
    if (wantsState != (it.value().typeId() == QMetaType::Bool))
      return section + QLatin1Char('.') + it.key();
  }
  return {};
}

// States first: they enable the fields and choose their key filters; then the texts.
void PutInputs(QWidget* window, const QMap<QString, QVariant>& inputs) {
  if (!window) return;
  for (int pass = 0; pass < 2; ++pass) {
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
      QWidget* w = window->findChild<QWidget*>(it.key());
      if (!w || !IsInput(w) || IsState(w) != (pass == 0)) continue;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(it.value().toBool());
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(it.value().toString());
      if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(it.value().toString());
    }
  }
}

}  // namespace

TDesignDocument CaptureDesign() {
  TDesignDocument d;
  d.f = Form1->frequencyEdit->text();
  d.O = Form1->circumferenceEdit->text();
  d.Alfa = Form1->pitchEdit->text();
  d.n = Form1->turnsEdit->text();
  d.k = Form1->stepEdit->text();
  d.chart = CurrentChartSettings();
  d.sweep = InputsOf(Form9);
  d.integrals = InputsOf(Form7);
  if (FormAnalysis) {
    d.z0 = FormAnalysis->lineImpedanceEdit->text();
    d.wireDiameter = FormAnalysis->wireDiameterEdit->text();
  }
  return d;
}

void ApplyDesign(const TDesignDocument& d) {
  Form1->frequencyEdit->setText(d.f);
  Form1->circumferenceEdit->setText(d.O);
  Form1->pitchEdit->setText(d.Alfa);
  Form1->turnsEdit->setText(d.n);
  Form1->stepEdit->setText(d.k);
  if (Form3) Form3->ApplySettings(d.chart);
  PutInputs(Form9, d.sweep);
  PutInputs(Form7, d.integrals);
  if (FormAnalysis) {
    FormAnalysis->lineImpedanceEdit->setText(d.z0);
    FormAnalysis->SetWireDiameterText(d.wireDiameter);
  }
}

bool OpenDesignFile(const QString& path) {
  const TDesignReadResult read = ReadDesignFile(path);
  QString problem = read.message;
  if (read.document) {
    QString field = MismatchIn(Form9, read.document->sweep, QStringLiteral("sweep"));
    if (field.isEmpty())
      field = MismatchIn(Form7, read.document->integrals, QStringLiteral("integrals"));
    if (!field.isEmpty())
      problem = QStringLiteral("Súbor %1 má chybnú alebo chýbajúcu hodnotu „%2“.")
                    .arg(QFileInfo(path).fileName(), field);
  }
  if (!problem.isEmpty()) {
    platform::MessageDlg(problem, platform::TMsgDlgType::mtWarning);
    return false;
  }
  ApplyDesign(*read.document);
  AddRecentDesign(path);
  return true;
}

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AnalysisWindow.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "app/AnalysisText.h"
#include "app/ProjectReport.h"
#include "app/TextExport.h"
#include "model/NecDeck.h"
#include "platform/widgets/FieldColour.h"
#include "platform/desktop/LocaleText.h"
#include "platform/nec/NecRunner.h"
#include "platform/session/LastRun.h"
#include "platform/desktop/Services.h"

AnalysisWindow* FormAnalysis = nullptr;

namespace {

const QString NoRunYet = QStringLiteral(
    "Zatiaľ nebol dokončený žiadny výpočet. Zadajte parametre v hlavnom okne a stlačte "
    "„Vypočítaj“; analýza sa zobrazí po jeho dokončení.");

QString DesignLine(const platform::TRunRecord& r) {
  return QStringLiteral("Návrh: f = %1 MHz, O = %2, Alfa = %3°, n = %4")
      .arg(r.fText, r.OText, r.AlfaText, r.nText);
}

}  // namespace

AnalysisWindow::AnalysisWindow(QWidget* parent) : QWidget(parent) {
  runner_ = new platform::NecRunner(this);
  necPoll_ = new QTimer(this);
  necPoll_->setInterval(250);
  CreateControls();
  connect(&platform::LastRun(), &platform::TLastRun::Changed, this, [this] { RunChanged(); });
  connect(runner_, &platform::NecRunner::Finished, this,
          [this](const platform::TNecRunResult& r) { NecFinished(r); });
  connect(necPoll_, &QTimer::timeout, this, [this] { PollNecProgress(); });
  ClearNecFigures();
  RunChanged();
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::showEvent(QShowEvent* e) {
  if (stale_) Analyse();
  QWidget::showEvent(e);
}

void AnalysisWindow::RunChanged() {
  DesignChangedUnderNec();
  stale_ = true;
  // The fine pattern costs a few milliseconds: a hidden window waits until it is shown.
  if (isVisible()) Analyse();
}

void AnalysisWindow::Analyse() {
  stale_ = false;
  const std::optional<platform::TRunRecord>& run = platform::LastRun().Record();
  if (!run) {
    analysis_.reset();
  } else {
    const long double z0 = LineImpedance().value_or(0);
    analysis_ = model::AnalyseDesign(run->Input, run->Design, z0);
  }
  ShowFigures();
}

std::optional<long double> AnalysisWindow::LineImpedance() const {
  const std::optional<long double> z0 = platform::ReadFloat(lineImpedanceEdit->text());
  if (!z0 || !(*z0 > 0) || !std::isfinite(*z0)) return std::nullopt;
  return z0;
}

void AnalysisWindow::Z0Changed() {
  const std::optional<long double> z0 = LineImpedance();
  if (!z0 && !lineImpedanceEdit->text().isEmpty()) platform::MarkFieldError(lineImpedanceEdit);
  if (necAtF_) ShowNecFigures();
  const std::optional<platform::TRunRecord>& run = platform::LastRun().Record();
  if (!analysis_ || !run) return;
  analysis_->BandFeed = model::BandAndFeed(run->Input, run->Design, z0.value_or(0));
  ShowFigures();
}

void AnalysisWindow::ShowFigures() {
  const std::optional<platform::TRunRecord>& run = platform::LastRun().Record();
  statusLabel->setText(run && analysis_ ? DesignLine(*run) : NoRunYet);
  for (const app::TAnalysisRow& row : app::AnalysisRows()) {
    if (!row.value) continue;
    QLineEdit* field = figures_.value(row.name);
    field->setText(analysis_ ? app::AnalysisNumber(row.value(*analysis_), row.decimals)
                             : QString());
    field->setCursorPosition(0);
  }
  saveButton->setEnabled(analysis_.has_value());
  UpdateNecButtons();
}

void AnalysisWindow::SetWireDiameterText(const QString& text) {
  wireTyped_ = !text.isEmpty();
  wireDiameterEdit->setText(text);
}

long double AnalysisWindow::WireDiameterFor(const model::TDesignInput& in) const {
  const std::optional<long double> typed = platform::ReadFloat(wireDiameterEdit->text());
  if (typed && *typed > 0 && std::isfinite(*typed)) return *typed;
  return model::NecDefaultWireDiameterMm(in);
}

void AnalysisWindow::SaveAnalysis() {
  const std::optional<platform::TRunRecord>& run = platform::LastRun().Record();
  if (!run || !analysis_) return;
  platform::SaveAsAsked(
      this,
      {.initialName = QStringLiteral("Analýza helix.txt"),
       .filter = QStringLiteral("Text file (*.TXT)"),
       .defaultSuffix = QStringLiteral("txt")},
      [this](const QString& path) { return SaveAnalysisTo(path); },
      QStringLiteral("Analýzu sa nepodarilo uložiť."));
}

QStringList AnalysisWindow::AnalysisLines() {
  if (stale_) Analyse();
  const std::optional<platform::TRunRecord>& run = platform::LastRun().Record();
  if (!run || !analysis_) return {};
  app::TAnalysisReport report{
      run->fText, run->OText, run->AlfaText,
      run->nText, lineImpedanceEdit->text(), app::ReportDateText(QDateTime::currentDateTime(), QLocale()),
      {},         {}};
  for (const app::TAnalysisRow& row : app::AnalysisRows()) {
    report.values << (row.value ? figures_.value(row.name)->text() : QString());
    report.necValues << (necAtF_ && !row.nec.isEmpty() ? figures_.value(row.nec)->text()
                                                       : QString());
  }
  return app::AnalysisReportLines(report);
}

bool AnalysisWindow::SaveAnalysisTo(const QString& path) {
  const QStringList lines = AnalysisLines();
  if (lines.isEmpty()) return false;
  return app::SaveLinesCp1250(path, lines.size(), [&](std::int64_t i) { return lines[i]; });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's full-wave check: nec2c on the last run's design, its figures in the
// NEC-2 column and its φ = 0° cut over the charts, or its gain, axial ratio and VSWR over the
// band in the window's chart.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "app/AnalysisWindow.h"
#include "app/BandChart.h"
#include "model/NecDeck.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"
#include "platform/nec/NecRunner.h"
#include "platform/session/DesignDocument.h"

namespace {

QString NotInstalled() { return AnalysisWindow::tr("nec2c nie je nainštalovaný"); }

QString RunHint() {
  return AnalysisWindow::tr(
      "Vypočíta návrh metódou momentov v NEC-2 (nec2c) na kmitočte f a doplní stĺpec NEC-2 a "
      "priebeh NEC-2 v grafoch.");
}
QString BandHint() {
  return AnalysisWindow::tr("Vypočíta zisk, osový pomer a PSV v NEC-2 na %1 kmitočtoch pásma.")
      .arg(model::NecBandFrequencies);
}

// The θ cut through φ = 0°, from −180° to 180°, normalised to its own maximum.
std::vector<platform::TNecTracePoint> PhiZeroCut(const model::TNecFrequency& f) {
  std::vector<platform::TNecTracePoint> cut;
  for (const model::TNecPatternRow& row : f.pattern)
    if (row.phi == 0) cut.push_back({row.theta, row.totalDb});
  std::sort(cut.begin(), cut.end(),
            [](const auto& a, const auto& b) { return a.ThetaDeg < b.ThetaDeg; });
  long double top = model::NecNoGainDb;
  for (const auto& p : cut) top = std::max(top, p.GainDb);
  for (auto& p : cut) p.GainDb -= top;
  return cut;
}

}  // namespace

void AnalysisWindow::UpdateNecButtons() {
  const bool available = runner_->Available();
  const bool running = runner_->Running();
  const bool haveRun = doc_.Run().Record().has_value();
  necCheckButton->setEnabled(available && haveRun && !running);
  necBandButton->setEnabled(available && haveRun && !running);
  necCheckButton->setToolTip(available ? RunHint() : NotInstalled());
  necBandButton->setToolTip(available ? BandHint() : NotInstalled());
  necStopButton->setEnabled(running);
  necProgress->setVisible(running);
  if (!available)
    necStatusLabel->setText(NotInstalled() + QLatin1Char('.'));
  else if (!running && necStatusLabel->text().startsWith(NotInstalled()))
    necStatusLabel->clear();
}

void AnalysisWindow::RunNecCheck() { StartNec(TNecMode::Pattern); }
void AnalysisWindow::RunNecBand() { StartNec(TNecMode::Band); }
void AnalysisWindow::StopNec() { runner_->Stop(); }

bool AnalysisWindow::StartNec(TNecMode mode) {
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!run || runner_->Running() || !runner_->Available()) return false;
  const long double wire = app::NecWireDiameterMm(doc_.Analysis(), run->Input);
  const model::TNecDeckResult deck = mode == TNecMode::Pattern
                                         ? model::NecPatternDeck(run->Input, wire)
                                         : model::NecBandDeck(run->Input, wire);
  if (!deck.deck) {
    platform::MessageDlg(platform::ModelText(deck.message), platform::TMsgDlgType::mtWarning);
    return false;
  }
  necMode_ = mode;
  necDesign_ = run->Input;
  necBand_ = deck.deck->frequenciesMHz;
  if (mode == TNecMode::Pattern)
    ClearNecFigures();
  else
    bandChart->SetPoints({});
  if (!runner_->Start(deck.deck->text)) return false;
  const int parts = mode == TNecMode::Band ? static_cast<int>(necBand_.size()) : 0;
  necProgress->setRange(0, parts);  // a pattern check has no parts: the bar only moves
  necProgress->setValue(0);
  necStatusLabel->setText(mode == TNecMode::Pattern
                              ? tr("NEC-2 počíta návrh…")
                              : tr("NEC-2 počíta pásmo (%1 kmitočtov)…").arg(parts));
  necPoll_->start();
  UpdateNecButtons();
  return true;
}

// The band's progress: nec2c writes one pattern section per frequency done.
void AnalysisWindow::PollNecProgress() {
  if (necMode_ != TNecMode::Band || !runner_->Running()) return;
  QFile out(runner_->WorkFolder() + QStringLiteral("/out.txt"));
  if (!out.open(QIODevice::ReadOnly)) return;
  necProgress->setValue(static_cast<int>(out.readAll().count("RADIATION PATTERNS")));
}

void AnalysisWindow::NecFinished(const platform::TNecRunResult& result) {
  necPoll_->stop();
  const double seconds = static_cast<double>(result.elapsedMs) / 1000;
  if (result.status == platform::TNecRunStatus::Stopped) {
    necStatusLabel->setText(tr("Výpočet NEC-2 bol zastavený."));
  } else if (result.status == platform::TNecRunStatus::Failed || !result.output) {
    if (necMode_ == TNecMode::Pattern) {
      ClearNecFigures();
      doc_.Nec().Clear();
    }
    necStatusLabel->setText(tr("Výpočet NEC-2 zlyhal."));
    platform::MessageDlg(tr("Výpočet NEC-2 zlyhal: ") + result.message,
                         platform::TMsgDlgType::mtWarning);
  } else {
    if (necMode_ == TNecMode::Pattern)
      ShowPatternCheck(*result.output);
    else
      ShowBandCheck(*result.output);
    necStatusLabel->setText(
        tr("NEC-2: hotovo za %1 s.").arg(platform::FixedText(seconds, 1)));
  }
  UpdateNecButtons();
}

void AnalysisWindow::ShowPatternCheck(const model::TNecOutput& output) {
  necAtF_ = output.frequencies.front();
  ShowNecFigures();
  doc_.Nec().Set(necDesign_, PhiZeroCut(*necAtF_));
}

void AnalysisWindow::ShowBandCheck(const model::TNecOutput& output) {
  const double z0 = static_cast<double>(LineImpedance().value_or(0));
  std::vector<TBandPoint> points;
  for (std::size_t i = 0; i < output.frequencies.size(); ++i) {
    const model::TNecFrequency& f = output.frequencies[i];
    TBandPoint p;
    // nec2c prints the frequency to five digits; the deck knows it exactly.
    p.mhz = i < necBand_.size() ? necBand_[i] : f.mhz;
    p.gainDbi = model::NecHighestGain(f);
    if (const auto axis = model::NecAxis(f)) p.axialRatioDb = axis->axialRatioDb;
    if (f.impedance) p.vswr = model::NecVswr(*f.impedance, z0);
    points.push_back(p);
  }
  bandChart->SetPoints(std::move(points));
}

void AnalysisWindow::ShowNecFigures() {
  if (!necAtF_) return;
  app::TNecColumn column;
  column.atF = model::NecFiguresAt(*necAtF_, static_cast<double>(LineImpedance().value_or(0)));
  for (const app::TAnalysisRow& row : app::AnalysisRows()) {
    if (row.nec.isEmpty()) continue;
    QLineEdit* field = figures_.value(row.nec);
    field->setText(app::NecFigureText(row.nec, column, row.decimals));
    field->setCursorPosition(0);
  }
}

void AnalysisWindow::ClearNecFigures() {
  necAtF_.reset();
  for (const app::TAnalysisRow& row : app::AnalysisRows())
    if (!row.nec.isEmpty()) figures_.value(row.nec)->clear();
}

// A check belongs to its design: another design stops it and clears what it showed, and the
// proposed wire follows the new wavelength until the user types one.
void AnalysisWindow::DesignChangedUnderNec() {
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!run || !model::SameDesign(run->Input, necDesign_)) {
    if (runner_->Running()) runner_->Stop();
    ClearNecFigures();
    bandChart->SetPoints({});
  }
  ShowSettings();
  UpdateNecButtons();
}

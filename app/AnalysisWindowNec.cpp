// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's full-wave check: nec2c on the last run's design with the model the
// document's settings build, over as many nec2c processes as the machine has cores (the band
// split into that many decks). What a check gives is the document's (the NEC-2 column, the
// charts' φ = 0° trace, the band's chart and figures); a check whose design or model changes
// while it runs is stopped, and the document drops what no longer belongs to its inputs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "app/AnalysisWindow.h"
#include "app/BandChart.h"
#include "model/NecBand.h"
#include "model/NecDeck.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"
#include "platform/nec/NecPool.h"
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

bool SameOptions(const model::TNecModelOptions& a, const model::TNecModelOptions& b) {
  return a.wireDiameterMm == b.wireDiameterMm && a.feedHeightLambda == b.feedHeightLambda &&
         a.reflector == b.reflector && a.sideLambda == b.sideLambda &&
         a.cupHeightLambda == b.cupHeightLambda && a.winding == b.winding &&
         a.segmentsPerTurn == b.segmentsPerTurn;
}

}  // namespace

void AnalysisWindow::CreateNecRun() {
  pool_ = new platform::NecPool(this);
  connect(pool_, &platform::NecPool::Finished, this,
          [this](const platform::TNecPoolResult& r) { NecFinished(r); });
  connect(pool_, &platform::NecPool::Progress, this, [this](int done, int) {
    if (necMode_ == TNecMode::Band) necProgress->setValue(done);
  });
  connect(&doc_, &platform::DesignDocument::NecChecksChanged, this, [this] { ShowNecFigures(); });
  connect(&doc_, &platform::DesignDocument::AnalysisChanged, this, [this] { NecInputsChanged(); });
}

void AnalysisWindow::UpdateNecButtons() {
  const bool available = pool_->Available();
  const bool running = pool_->Running();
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
void AnalysisWindow::StopNec() { pool_->Stop(); }

bool AnalysisWindow::StartNec(TNecMode mode) {
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!run || pool_->Running() || !pool_->Available()) return false;
  const app::TNecOptionsResult options = app::NecOptions(doc_.Analysis(), run->Input);
  if (!options.options) {
    platform::MessageDlg(options.message, platform::TMsgDlgType::mtWarning);
    return false;
  }
  const app::TNecTimeout timeout = app::NecTimeout(doc_.Analysis());
  if (!timeout.valid) {
    platform::MessageDlg(tr("Časový limit nec2c musí byť kladný počet sekúnd alebo prázdne pole."),
                         platform::TMsgDlgType::mtWarning);
    return false;
  }
  pool_->SetTimeoutMs(timeout.ms);
  std::vector<model::TNecDeck> decks;
  if (mode == TNecMode::Pattern) {
    model::TNecDeckResult deck = model::NecPatternDeck(run->Input, *options.options);
    if (deck.deck)
      decks.push_back(std::move(*deck.deck));
    else {
      platform::MessageDlg(platform::ModelText(deck.message), platform::TMsgDlgType::mtWarning);
      return false;
    }
  } else {
    decks = model::NecBandDecks(run->Input, *options.options, model::NecBandFrequencies,
                                pool_->Processes());
    if (decks.empty()) {
      const model::TNecDeckResult refused = model::NecBandDeck(run->Input, *options.options);
      platform::MessageDlg(platform::ModelText(refused.message),
                           platform::TMsgDlgType::mtWarning);
      return false;
    }
  }
  necMode_ = mode;
  necDesign_ = run->Input;
  necOptions_ = *options.options;
  necBand_.clear();
  for (const model::TNecDeck& d : decks)
    necBand_.insert(necBand_.end(), d.frequenciesMHz.begin(), d.frequenciesMHz.end());
  // A new check replaces the last of its kind, shown or not.
  if (mode == TNecMode::Pattern) {
    doc_.Nec().Clear();
    doc_.SetNecPattern(std::nullopt);
  } else {
    doc_.SetNecBand(std::nullopt);
  }
  if (!pool_->Start(std::move(decks), platform::TNecPoolMode::AllOrNothing)) return false;
  const int parts = mode == TNecMode::Band ? static_cast<int>(necBand_.size()) : 0;
  necProgress->setRange(0, parts);  // a pattern check has no parts: the bar only moves
  necProgress->setValue(0);
  necStatusLabel->setText(mode == TNecMode::Pattern
                              ? tr("NEC-2 počíta návrh…")
                              : tr("NEC-2 počíta pásmo (%1 kmitočtov)…").arg(parts));
  UpdateNecButtons();
  return true;
}

void AnalysisWindow::NecFinished(const platform::TNecPoolResult& result) {
  const double seconds = static_cast<double>(result.elapsedMs) / 1000;
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (result.status == platform::TNecRunStatus::Stopped) {
    necStatusLabel->setText(tr("Výpočet NEC-2 bol zastavený."));
  } else if (result.status != platform::TNecRunStatus::Finished || result.failedDecks > 0) {
    // A failed check shows nothing of itself: no column, no trace, no band.
    if (necMode_ == TNecMode::Pattern) {
      doc_.Nec().Clear();
      doc_.SetNecPattern(std::nullopt);
    } else {
      doc_.SetNecBand(std::nullopt);
    }
    necStatusLabel->setText(tr("Výpočet NEC-2 zlyhal."));
    platform::MessageDlg(tr("Výpočet NEC-2 zlyhal: ") + result.message,
                         platform::TMsgDlgType::mtWarning);
  } else if (!run || !model::SameDesign(run->Input, necDesign_)) {
    necStatusLabel->clear();  // another design meanwhile: the figures are not its
  } else {
    std::vector<model::TNecOutput> parts;
    for (const auto& output : result.outputs) parts.push_back(*output);
    const model::TNecOutput joined = model::NecJoinOutputs(parts);
    if (necMode_ == TNecMode::Pattern) {
      const model::TNecFrequency& atF = joined.frequencies.front();
      doc_.SetNecPattern(platform::TNecPatternCheck{necDesign_, necOptions_, atF});
      doc_.Nec().Set(necDesign_, PhiZeroCut(atF));
    } else {
      doc_.SetNecBand(platform::TNecBandCheck{necDesign_, necOptions_, joined, necBand_});
    }
    necStatusLabel->setText(tr("NEC-2: hotovo za %1 s.").arg(platform::FixedText(seconds, 1)));
  }
  UpdateNecButtons();
}

// The column, the band's chart and the model check show the document's checks.
void AnalysisWindow::ShowNecFigures() { ShowNecChecks(); }

void AnalysisWindow::ClearNecFigures() { ShowNecFigures(); }

// The model's settings changed: a check going for the old model would land as the new one's.
void AnalysisWindow::NecInputsChanged() {
  if (!pool_->Running()) return;
  const app::TNecOptionsResult options = app::NecOptions(doc_.Analysis(), necDesign_);
  if (!options.options || !SameOptions(*options.options, necOptions_)) pool_->Stop();
}

// A check belongs to its design: another design stops it (the document drops what it showed),
// and the proposed wire follows the new wavelength until the user types one.
void AnalysisWindow::DesignChangedUnderNec() {
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if ((!run || !model::SameDesign(run->Input, necDesign_)) && pool_->Running()) pool_->Stop();
  ShowNecFigures();
  ShowSettings();
  UpdateNecButtons();
}

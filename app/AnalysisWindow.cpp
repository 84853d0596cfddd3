// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AnalysisWindow.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "app/AnalysisInputs.h"
#include "app/AnalysisText.h"
#include "app/BandChart.h"
#include "app/ProjectReport.h"
#include "app/TextExport.h"
#include "model/DesignWarnings.h"
#include "model/NecBand.h"
#include "model/NecDeck.h"
#include "model/NecModelCheck.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"
#include "platform/nec/NecPool.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/FieldColour.h"

namespace {

// Keeps the window's fields in step with the document: its last run, its analysis settings and its
// NEC-2 checks. A new run marks the figures stale, Analyse rebuilds analysis_ from the run record
// once the window is visible, and ShowFigures spreads it over the fields by the names in the row
// table. Typing goes the other way, from a field into the document's settings, whose change signal
// brings ShowSettings and the model check back; showingSettings_ and typingWire_ break that
// circle. The saved texts are built from analysis_ and the document, not read back from the
// fields.
const char* const NoRunYet = QT_TRANSLATE_NOOP(
    "AnalysisWindow",
    "Zatiaľ nebol dokončený žiadny výpočet. Zadajte parametre v hlavnom okne a stlačte "
    "„Vypočítaj“; analýza sa zobrazí po jeho dokončení.");

// The four texts go through a single arg call, which fills the places in one pass, so a percent
// sign in a typed text is not taken for a place.
QString DesignLine(const platform::TRunRecord& r) {
  return AnalysisWindow::tr("Návrh: f = %1 MHz, O = %2, Alfa = %3°, n = %4")
      .arg(r.fText, r.OText, r.AlfaText, r.nText);
}

}  // namespace

AnalysisWindow::AnalysisWindow(platform::DesignDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
  // CreateNecRun comes while the control pointers are still null, so it must not touch them.
  // ConnectDocument fills the fields and therefore needs CreateControls first. The closing
  // RunChanged takes up a run completed before the window existed; as the window is still hidden,
  // it only leaves stale_ set for showEvent.
  CreateNecRun();
  CreateControls();
  ConnectDocument();
  connect(&doc_.Run(), &platform::TLastRun::Changed, this, [this] { RunChanged(); });
  ClearNecFigures();
  RunChanged();
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::showEvent(QShowEvent* e) {
  // Analysed before the base class handles the event, so the window does not come up with the
  // figures of an older run.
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
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!run) {
    analysis_.reset();
  } else {
    // An unusable line impedance becomes 0 here; the figures that do not depend on it are still
    // worked out.
    const long double z0 = LineImpedance().value_or(0);
    analysis_ = model::AnalyseDesign(run->Input, run->Design, z0);
  }
  ShowFigures();
}

void AnalysisWindow::ConnectDocument() {
  // The fields take the document's settings before any signal is connected, so this first filling
  // publishes nothing.
  ShowSettings();
  connect(lineImpedanceEdit, &QLineEdit::textChanged, this, [this] {
    // The settings are copied whole and one member replaced, so the others keep their values.
    // Z0Changed runs after SetAnalysis because it reads the impedance from the document, not from
    // the field; it also runs while ShowSettings fills the field, so a value set elsewhere reaches
    // the figures too.
    if (!showingSettings_) {
      platform::TAnalysisSettings s = doc_.Analysis();
      s.lineImpedance = lineImpedanceEdit->text();
      doc_.SetAnalysis(s);
    }
    Z0Changed();
  });
  connect(necTimeoutEdit, &QLineEdit::textChanged, this, [this] {
    if (showingSettings_) return;
    platform::TAnalysisSettings s = doc_.Analysis();
    s.necTimeout = necTimeoutEdit->text();
    doc_.SetAnalysis(s);
  });
  // The wire is the user's only as typed: the proposal shown in its place is not passed back,
  // and a field emptied by typing stays empty until the next run.
  auto publishModel = [this] {
    if (showingSettings_) return;
    // While this is set the AnalysisChanged handler leaves out ShowSettings, which would otherwise
    // put the proposal into a wire field the user has just emptied.
    typingWire_ = true;
    doc_.SetAnalysis(NecModelSettings());
    typingWire_ = false;
  };
  // textEdited comes only from the user's typing, not from setText, so showing the proposal does
  // not publish it as a typed diameter.
  connect(wireDiameterEdit, &QLineEdit::textEdited, this, publishModel);
  for (QLineEdit* e : {feedHeightEdit, reflectorSideEdit, cupHeightEdit})
    connect(e, &QLineEdit::textChanged, this, publishModel);
  for (QComboBox* b : {reflectorBox, windingBox})
    connect(b, &QComboBox::currentIndexChanged, this, [this, publishModel] {
      // publishModel holds ShowSettings back, so the two length fields are enabled here as well.
      // Index 2 is the ideal ground, which has no side, and index 1 the cup, the only reflector
      // with walls.
      publishModel();
      reflectorSideEdit->setEnabled(reflectorBox->currentIndex() != 2);
      cupHeightEdit->setEnabled(reflectorBox->currentIndex() == 1);
    });
  connect(&doc_, &platform::DesignDocument::AnalysisChanged, this, [this] {
    if (!typingWire_) ShowSettings();
    ShowModelCheck();
  });
}

// The model's settings from the fields: the wire as last typed (what the field shows may be
// the design's proposal).
platform::TAnalysisSettings AnalysisWindow::NecModelSettings() const {
  platform::TAnalysisSettings s = doc_.Analysis();
  // Only a field modified by hand gives its text; otherwise the document's wire stays as it was,
  // so changing the feed height does not turn a shown proposal into a typed wire.
  if (wireDiameterEdit->isModified()) s.wireDiameter = wireDiameterEdit->text();
  s.feedHeight = feedHeightEdit->text();
  // The list's index is cast straight to the enum, so the items in CreateNecModelRows must keep
  // the enumerators' order.
  s.reflector = static_cast<model::TNecReflector>(reflectorBox->currentIndex());
  s.reflectorSide = reflectorSideEdit->text();
  s.cupHeight = cupHeightEdit->text();
  s.winding = static_cast<model::TNecWinding>(windingBox->currentIndex());
  return s;
}

void AnalysisWindow::ShowSettings() {
  const platform::TAnalysisSettings s = doc_.Analysis();
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  // The proposal is shown only when no wire is typed and a run gives a design to take it from. It
  // is rounded to two places for display.
  const QString wire = !s.wireDiameter.isEmpty() || !run
                           ? s.wireDiameter
                           : app::AnalysisNumber(model::NecDefaultWireDiameterMm(run->Input), 2);
  showingSettings_ = true;
  auto show = [](QLineEdit* field, const QString& text) {
    // Equal text is left alone: setText would move the cursor to the end while the user types in
    // the middle.
    if (field->text() != text) field->setText(text);
  };
  show(lineImpedanceEdit, s.lineImpedance);
  show(wireDiameterEdit, wire);
  // setText clears this flag by itself, but show skips it for equal text, so it is cleared here in
  // each case.
  wireDiameterEdit->setModified(false);
  show(feedHeightEdit, s.feedHeight);
  show(reflectorSideEdit, s.reflectorSide);
  show(cupHeightEdit, s.cupHeight);
  show(necTimeoutEdit, s.necTimeout);
  reflectorBox->setCurrentIndex(static_cast<int>(s.reflector));
  windingBox->setCurrentIndex(static_cast<int>(s.winding));
  reflectorSideEdit->setEnabled(s.reflector != model::TNecReflector::Ground);
  cupHeightEdit->setEnabled(s.reflector == model::TNecReflector::Cup);
  showingSettings_ = false;
}

std::optional<long double> AnalysisWindow::LineImpedance() const {
  return app::LineImpedance(doc_.Analysis());
}

void AnalysisWindow::Z0Changed() {
  const std::optional<long double> z0 = LineImpedance();
  // An empty field is not marked as an error, only a text that gives no impedance.
  if (!z0 && !lineImpedanceEdit->text().isEmpty()) platform::MarkFieldError(lineImpedanceEdit);
  ShowNecFigures();
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!analysis_ || !run) return;
  // Only the band and feed part depends on Z0, so the pattern is not computed again at each
  // keystroke. stale_ is left as it is: a hidden window still gets its full analysis when shown.
  analysis_->BandFeed = model::BandAndFeed(run->Input, run->Design, z0.value_or(0));
  ShowFigures();
}

void AnalysisWindow::ShowFigures() {
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  statusLabel->setText(run && analysis_ ? DesignLine(*run) : tr(NoRunYet));
  for (const app::TAnalysisRow& row : app::AnalysisRows()) {
    // Rows without a value function have no field of their own in figures_; CreateGroup makes the
    // same test, so the lookup finds a field for the rest.
    if (!row.value) continue;
    QLineEdit* field = figures_.value(row.name);
    field->setText(analysis_ ? app::AnalysisNumber(row.value(*analysis_), row.decimals)
                             : QString());
    // The cursor goes to the start so that a text wider than the field shows its first digits.
    field->setCursorPosition(0);
  }
  saveButton->setEnabled(analysis_.has_value());
  ShowDesignWarnings();
  ShowModelCheck();
  UpdateNecButtons();
}

void AnalysisWindow::ShowNecChecks() {
  const app::TNecColumn column = app::NecColumn(doc_);
  for (const app::TAnalysisRow& row : app::AnalysisRows()) {
    if (row.nec.isEmpty()) continue;
    QLineEdit* field = figures_.value(row.nec);
    field->setText(app::NecFigureText(row.nec, column, row.decimals));
    field->setCursorPosition(0);
    // A corrected gain keeps nec2c's own figure at hand.
    const QString raw = app::NecRawFigureText(row.nec, column, row.decimals);
    // The hint is built anew from the row's text each time, so the line with the raw gain does not
    // pile up over repeated checks.
    QString hint = QStringLiteral("NEC-2: ") + row.hint;
    if (!raw.isEmpty())
      hint += QLatin1Char('\n') + tr("Surový zisk nec2c (bez opravy): %1 %2").arg(raw, row.unit);
    field->setToolTip(hint);
  }
  bandChart->SetPoints(app::NecBandChartPoints(doc_));
  bandChart->SetBands(column.band);
  saveBandButton->setEnabled(doc_.NecBand().has_value());
  ShowModelCheck();
}

// The findings of the model as the settings build it for the last run (the document drops
// its checks when the design or the model's settings change).
void AnalysisWindow::ShowModelCheck() {
  necModelCheckList->clear();
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!run) return;
  const app::TNecOptionsResult options = app::NecOptions(doc_.Analysis(), run->Input);
  // Settings that give no model leave their message as the sole entry, since there is nothing to
  // judge.
  if (!options.options) {
    necModelCheckList->addItem(options.message);
    return;
  }
  necModelCheckList->addItems(app::NecModelCheckTexts(doc_, *options.options));
  // An empty list means no findings; the sentence differs because the average gain can be judged
  // only after a check has run.
  if (necModelCheckList->count() == 0)
    necModelCheckList->addItem(doc_.NecPattern() || doc_.NecBand()
                                   ? tr("Model je v poriadku (aj jeho priemerný zisk).")
                                   : tr("Model je v poriadku (priemerný zisk ukáže výpočet)."));
}

void AnalysisWindow::ShowDesignWarnings() {
  designWarningsList->clear();
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!run) return;
  const std::string sep = platform::DecimalSeparator();
  for (const model::TDesignWarning& w : model::DesignWarnings(run->Input, sep)) {
    // Constructed with the list as parent, the item adds itself and belongs to the list; clear
    // deletes it.
    auto* item = new QListWidgetItem(platform::ModelText(model::DesignWarningMessage(w, sep)),
                                     designWarningsList);
    item->setToolTip(app::DesignWarningHint(w.kind));
  }
  designWarningsList->setVisible(designWarningsList->count() > 0);
}

void AnalysisWindow::SaveAnalysis() {
  const std::optional<platform::TRunRecord>& run = doc_.Run().Record();
  if (!run || !analysis_) return;
  platform::SaveAsAsked(
      this,
      {.initialName = tr("Analýza helix.txt"),
       .filter = tr("Textový súbor (*.TXT)"),
       .defaultSuffix = QStringLiteral("txt")},
      [this](const QString& path) { return SaveAnalysisTo(path); },
      tr("Analýzu sa nepodarilo uložiť."));
}

QStringList AnalysisWindow::AnalysisLines() {
  // A caller may ask for the text while the window is hidden, so a postponed analysis is made up
  // for here.
  if (stale_) Analyse();
  if (!analysis_) return {};
  return app::AnalysisLines(doc_, *analysis_);
}

bool AnalysisWindow::SaveAnalysisTo(const QString& path) {
  const QStringList lines = AnalysisLines();
  if (lines.isEmpty()) return false;
  // The callback holds `lines` by reference and is good only for the length of this call.
  return app::SaveLinesCp1250(path, lines.size(), [&](std::int64_t i) { return lines[i]; });
}

void AnalysisWindow::SaveBandCsv() {
  if (!doc_.NecBand()) return;
  platform::SaveAsAsked(
      this,
      {.initialName = QCoreApplication::translate("AnalysisWindow", "Pásmo helix.csv"),
       .filter = tr("Súbor CSV (*.CSV)"),
       .defaultSuffix = QStringLiteral("csv")},
      [this](const QString& path) { return SaveBandCsvTo(path); },
      tr("Pásmo sa nepodarilo uložiť."));
}

bool AnalysisWindow::SaveBandCsvTo(const QString& path) {
  const QStringList lines = app::NecBandCsvLines(doc_);
  // No band check gives no lines, and then no file is written.
  if (lines.isEmpty()) return false;
  return app::SaveLinesCp1250(path, lines.size(), [&](std::int64_t i) { return lines[i]; });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptimizeWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/OptimizeInputs.h"
#include "app/OptimizeSearch.h"
#include "platform/desktop/LocaleText.h"
#include "platform/session/DesignDocument.h"

namespace {

// A cell that sorts by its number, not by its text.
class TNumberItem : public QTableWidgetItem {
 public:
  // The key is kept apart from the text, which is rounded for reading. The flags leave out
  // editing.
  TNumberItem(const QString& text, double key) : QTableWidgetItem(text), key_(key) {
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  // The table sorts through this operator. By text "12" would come before "5"; by key 5 comes
  // first. Against an item of another type the base's comparison is used.
  bool operator<(const QTableWidgetItem& other) const override {
    const auto* o = dynamic_cast<const TNumberItem*>(&other);
    return o ? key_ < o->key_ : QTableWidgetItem::operator<(other);
  }

 private:
  double key_;
};

constexpr int RowColumn = Qt::UserRole;  // the row's index in Rows(), kept on the first cell

// The sign is written apart from the size, so the j follows it: 140 and −35.2 give 140 − j35.2,
// each part with one decimal.
QString Impedance(std::complex<double> z) {
  return platform::FixedText(z.real(), 1) +
         (z.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j")) +
         platform::FixedText(std::abs(z.imag()), 1);
}

}  // namespace

// The window's round: StartSearch reads the fields through Texts and Request and hands the request
// to search_; Progressed and Ended bring the rows back into rows_ and the table; UseSelected
// writes one of them to the document. doc_ is a reference, so the document must outlive the
// window. The controls are created before UpdateButtons, which reaches for the buttons.
OptimizeWindow::OptimizeWindow(platform::DesignDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
  setObjectName(QStringLiteral("FormOptimize"));
  setWindowTitle(tr("Optimalizácia návrhu"));
  search_ = new OptimizeSearch(this);
  connect(search_, &OptimizeSearch::Progressed, this, [this] { ShowProgress(); });
  connect(search_, &OptimizeSearch::Ended, this, [this] { Ended(); });
  CreateControls();
  UpdateButtons();
  // Wide enough for the table's nine columns without scrolling.
  resize(900, 680);
}

// search_ goes as a child in the base's destructor, when rows_ and the other members are already
// gone. It blocks its signals before it stops, so Ended does not reach a half-destroyed window.
OptimizeWindow::~OptimizeWindow() = default;

// Creates the controls first and lays them out at the end. Widgets made on the window move to
// their group box or row when a layout there takes them, so Qt's parents own them all.
void OptimizeWindow::CreateControls() {
  // The object name is the handle by which a control can be found from outside; the tooltip says
  // what a blank means where blank is allowed.
  auto field = [this](const char* name, const QString& text, const QString& hint) {
    auto* e = new QLineEdit(text, this);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(64);
    e->setMaximumWidth(90);
    e->setToolTip(hint);
    return e;
  };
  auto pair = [this](QLineEdit* a, QLineEdit* b, const QString& unit) {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a);
    h->addWidget(new QLabel(QStringLiteral("…"), w));
    h->addWidget(b);
    h->addWidget(new QLabel(unit, w));
    h->addStretch();
    return w;
  };
  auto single = [this](QLineEdit* a, const QString& unit) {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a);
    h->addWidget(new QLabel(unit, w));
    h->addStretch();
    return w;
  };
  // Defaults are written with a point and shown with the locale's separator, because the same
  // texts are later read back as typed numbers: "0.8" becomes "0,8" where the comma is used.
  const QString sep = QString::fromStdString(platform::DecimalSeparator());
  auto num = [&sep](const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'), sep);
  };

  auto* limits = new QGroupBox(tr("Obmedzenia"), this);
  auto* lf = new QFormLayout(limits);
  frequencyEdit = field("Frequency", {}, tr("Pracovná frekvencia"));
  maxLengthEdit =
      field("MaxLength", {}, tr("Najväčšia osová dĺžka špirály (n·S); prázdne: bez obmedzenia"));
  // The ranges start from the texts given here. FillFromDocument does not take them from
  // DefaultOptimizeTexts, so a change of the default ranges has to be made in both places.
  turnsFromEdit = field("TurnsFrom", QStringLiteral("5"), tr("Najmenší počet závitov"));
  turnsToEdit = field("TurnsTo", QStringLiteral("12"), tr("Najväčší počet závitov"));
  circumferenceFromEdit =
      field("CircumferenceFrom", num("0.8"), tr("Najmenší obvod v násobkoch λ"));
  circumferenceToEdit = field("CircumferenceTo", num("1.35"), tr("Najväčší obvod v násobkoch λ"));
  pitchFromEdit = field("PitchFrom", QStringLiteral("8"), tr("Najmenší uhol stúpania"));
  pitchToEdit = field("PitchTo", QStringLiteral("20"), tr("Najväčší uhol stúpania"));
  lf->addRow(tr("Frekvencia"), single(frequencyEdit, QStringLiteral("MHz")));
  lf->addRow(tr("Najväčšia dĺžka"), single(maxLengthEdit, QStringLiteral("m")));
  lf->addRow(tr("Závity"), pair(turnsFromEdit, turnsToEdit, QString()));
  lf->addRow(tr("Obvod O"), pair(circumferenceFromEdit, circumferenceToEdit, QStringLiteral("λ")));
  lf->addRow(tr("Uhol Alfa"), pair(pitchFromEdit, pitchToEdit, QStringLiteral("°")));

  auto* model = new QGroupBox(tr("Model NEC-2"), this);
  auto* mf = new QFormLayout(model);
  wireDiameterEdit = field("WireDiameter", {}, tr("Priemer drôtu; prázdne: 0,016 λ"));
  feedHeightEdit = field("FeedHeight", {}, tr("Výška začiatku špirály nad reflektorom (0,04 λ)."));
  reflectorBox = new QComboBox(this);
  reflectorBox->setObjectName(QStringLiteral("Reflector"));
  // The order of the items is the order of model::TNecReflector: the index is cast to the enum and
  // back in Texts and FillFromDocument.
  reflectorBox->addItems({tr("Rovinná mriežka"), tr("Miska"), tr("Ideálna zem")});
  reflectorSideEdit =
      field("ReflectorSide", {}, tr("Strana štvorcovej mriežky reflektora (0,9 λ)."));
  cupHeightEdit = field("CupHeight", {}, tr("Výška stien misky nad mriežkou (0,25 λ)."));
  windingBox = new QComboBox(this);
  windingBox->setObjectName(QStringLiteral("Winding"));
  // Bound in the same way to the order of model::TNecWinding.
  windingBox->addItems({tr("Pravotočivé"), tr("Ľavotočivé")});
  // The 50 lasts until FillFromDocument puts the document's impedance in its place.
  lineImpedanceEdit = field("Z0", QStringLiteral("50"), tr("Impedancia napájacieho vedenia"));
  mf->addRow(tr("Priemer drôtu"), single(wireDiameterEdit, QStringLiteral("mm")));
  mf->addRow(tr("Výška napájania"), single(feedHeightEdit, QStringLiteral("λ")));
  mf->addRow(tr("Reflektor"), reflectorBox);
  mf->addRow(tr("Strana reflektora"), single(reflectorSideEdit, QStringLiteral("λ")));
  mf->addRow(tr("Výška misky"), single(cupHeightEdit, QStringLiteral("λ")));
  mf->addRow(tr("Vinutie"), windingBox);
  mf->addRow(tr("Impedancia vedenia Z0"), single(lineImpedanceEdit, QStringLiteral("Ohm")));

  auto* goal = new QGroupBox(tr("Cieľ"), this);
  auto* gg = new QGridLayout(goal);
  mostGainRadio = new QRadioButton(tr("Najväčší zisk NEC-2"), this);
  mostGainRadio->setObjectName(QStringLiteral("MostGain"));
  mostGainRadio->setChecked(true);
  shortestRadio = new QRadioButton(tr("Najkratšia špirála so ziskom aspoň"), this);
  shortestRadio->setObjectName(QStringLiteral("ShortestForGain"));
  // The group is exclusive, so checking one goal clears the other.
  auto* goals = new QButtonGroup(this);
  goals->addButton(mostGainRadio);
  goals->addButton(shortestRadio);
  targetGainEdit = field("TargetGain", {}, tr("Cieľový opravený zisk NEC-2"));
  vswrCheck = new QCheckBox(tr("PSV voči Z0 najviac"), this);
  vswrCheck->setObjectName(QStringLiteral("VswrLimit"));
  vswrEdit = field("Vswr", QStringLiteral("2"), tr("Najväčšie PSV voči Z0"));
  gg->addWidget(mostGainRadio, 0, 0, 1, 2);
  gg->addWidget(shortestRadio, 1, 0);
  gg->addWidget(single(targetGainEdit, QStringLiteral("dBi")), 1, 1);
  gg->addWidget(vswrCheck, 2, 0);
  gg->addWidget(single(vswrEdit, {}), 2, 1);
  // A fixed condition, told to the user only: no field sets it and Texts does not carry it.
  gg->addWidget(new QLabel(tr("Pomer osí v osi vždy najviac 3 dB."), this), 3, 0, 1, 2);

  searchButton = new QPushButton(tr("Hľadať"), this);
  searchButton->setObjectName(QStringLiteral("SearchButton"));
  stopButton = new QPushButton(tr("Stop"), this);
  stopButton->setObjectName(QStringLiteral("StopButton"));
  useButton = new QPushButton(tr("Použiť"), this);
  useButton->setObjectName(QStringLiteral("UseButton"));
  useButton->setToolTip(
      tr("Vybraný návrh do hlavného okna (reflektor, vinutie a drôt do analýzy antény)"));
  connect(searchButton, &QPushButton::clicked, this, [this] { StartSearch(); });
  connect(stopButton, &QPushButton::clicked, this, [this] { StopSearch(); });
  connect(useButton, &QPushButton::clicked, this, [this] { UseSelected(); });
  progress = new QProgressBar(this);
  progress->setObjectName(QStringLiteral("SearchProgress"));
  // Not 0 to 0, which Qt shows as a busy bar.
  progress->setRange(0, 1);
  progress->setValue(0);
  statusLabel = new QLabel(this);
  statusLabel->setObjectName(QStringLiteral("SearchStatus"));
  statusLabel->setWordWrap(true);

  // The nine columns are counted again in the headers below and in the cells and the loop of
  // ShowTable; a new column needs all of them.
  table = new QTableWidget(0, 9, this);
  table->setObjectName(QStringLiteral("Designs"));
  table->setHorizontalHeaderLabels({tr("f [MHz]"), tr("O [λ]"), tr("Alfa [°]"), tr("n"),
                                    tr("Dĺžka [m]"), tr("Zisk NEC-2 [dBi]"), tr("Pomer osí [dB]"),
                                    tr("R + jX [Ω]"), tr("PSV")});
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One row at a time, as UseSelected applies a single design.
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setMinimumHeight(200);
  connect(table, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });

  // top and buttons have no parent until addLayout hands them to the window's layout.
  auto* top = new QHBoxLayout;
  top->addWidget(limits);
  top->addWidget(model);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(searchButton);
  buttons->addWidget(stopButton);
  buttons->addWidget(progress, 1);
  buttons->addWidget(useButton);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(goal);
  all->addLayout(buttons);
  all->addWidget(statusLabel);
  // The stretch gives the table the spare height when the window grows.
  all->addWidget(table, 1);
}

// The first showing takes the document's frequency, wire and model; later ones keep what the
// user typed.
void OptimizeWindow::FillFromDocument() {
  // The flag is set on the first call, whether that comes from showEvent or from StartSearch.
  if (filled_) return;
  filled_ = true;
  const app::TOptimizeTexts t = app::DefaultOptimizeTexts(doc_);
  frequencyEdit->setText(t.f);
  const platform::TAnalysisSettings& a = t.model;
  wireDiameterEdit->setText(a.wireDiameter);
  feedHeightEdit->setText(a.feedHeight);
  reflectorBox->setCurrentIndex(static_cast<int>(a.reflector));
  reflectorSideEdit->setText(a.reflectorSide);
  cupHeightEdit->setText(a.cupHeight);
  windingBox->setCurrentIndex(static_cast<int>(a.winding));
  lineImpedanceEdit->setText(a.lineImpedance);
}

void OptimizeWindow::showEvent(QShowEvent* e) {
  FillFromDocument();
  QWidget::showEvent(e);
}

// Stops the search before the window goes, so no nec2c runs on behind a closed window. The rows
// found stay in the table for the next showing, since only StartSearch clears them.
void OptimizeWindow::closeEvent(QCloseEvent* e) {
  StopSearch();
  QWidget::closeEvent(e);
}

app::TOptimizeTexts OptimizeWindow::Texts() const {
  app::TOptimizeTexts t;
  t.f = frequencyEdit->text();
  t.maxLength = maxLengthEdit->text();
  t.turnsFrom = turnsFromEdit->text();
  t.turnsTo = turnsToEdit->text();
  t.OFrom = circumferenceFromEdit->text();
  t.OTo = circumferenceToEdit->text();
  t.AlfaFrom = pitchFromEdit->text();
  t.AlfaTo = pitchToEdit->text();
  // A filled target gain is what selects the goal in OptimizeRequestFromTexts, so it is passed on
  // only under its radio button. A number left in the field while the most gain is chosen has no
  // effect; the standing wave limit follows its check box in the same way.
  if (shortestRadio->isChecked()) t.targetGain = targetGainEdit->text();
  if (vswrCheck->isChecked()) t.vswr = vswrEdit->text();
  platform::TAnalysisSettings& m = t.model;
  m.lineImpedance = lineImpedanceEdit->text();
  m.wireDiameter = wireDiameterEdit->text();
  m.feedHeight = feedHeightEdit->text();
  m.reflector = static_cast<model::TNecReflector>(reflectorBox->currentIndex());
  m.reflectorSide = reflectorSideEdit->text();
  m.cupHeight = cupHeightEdit->text();
  m.winding = static_cast<model::TNecWinding>(windingBox->currentIndex());
  return t;
}

// The request the fields make, or nothing with the reason in problem, which may be null.
std::optional<model::TOptimizeRequest> OptimizeWindow::Request(QString* problem) const {
  // This must be caught here: OptimizeRequestFromTexts takes a blank target for the other goal and
  // would search for the most gain without a word.
  if (shortestRadio->isChecked() && targetGainEdit->text().trimmed().isEmpty()) {
    if (problem) *problem = tr("Zadajte cieľový zisk (dBi).");
    return std::nullopt;
  }
  const app::TOptimizeRequestResult r = app::OptimizeRequestFromTexts(Texts());
  if (!r.request && problem) *problem = r.message;
  return r.request;
}

void OptimizeWindow::StartSearch() {
  if (search_->Running()) return;
  // Covers a search begun before the window was first shown; after that it changes nothing.
  FillFromDocument();
  QString problem;
  const std::optional<model::TOptimizeRequest> r = Request(&problem);
  if (!r) {
    statusLabel->setText(problem);
    return;
  }
  if (!search_->Available()) {
    statusLabel->setText(tr("nec2c nie je nainštalovaný"));
    return;
  }
  // The old rows go before searched_ changes, so that UseSelected cannot pair a row of the last
  // search with the model of this one.
  rows_.clear();
  ShowTable();
  // Set ahead of Start, which may already report rows through Progressed before it returns.
  searched_ = r;
  if (!search_->Start(*r)) {
    statusLabel->setText(search_->Problem());
    return;
  }
  statusLabel->setText(tr("Hľadá sa…"));
  // Start has no signal of its own to say the search is under way, so the buttons are switched by
  // hand.
  UpdateButtons();
}

// Without a running search this does nothing. With one, Ended is emitted before the call returns
// and brings the status and buttons up to date.
void OptimizeWindow::StopSearch() { search_->Stop(); }

// Called after each fed batch and once more at the end; rebuilds the bar, the status line and the
// table from the optimiser's present state.
void OptimizeWindow::ShowProgress() {
  const model::TOptimizer* o = search_->Optimizer();
  if (!o) return;
  const model::TOptimizeProgress p = o->Progress();
  // More runs than expected widen the bar rather than overrun it: 200 expected and 210 done give 0
  // to 210. The 1 keeps the range from being 0 to 0.
  progress->setRange(0, std::max(1, std::max(p.expected, p.evaluations)));
  progress->setValue(p.evaluations);
  QString text;
  if (p.best) {
    const model::TOptimizeRow& b = *p.best;
    // The first arg fills %1 with the turns; the second call fills %2 to %6 in one pass.
    text = tr("Najlepší zatiaľ: n = %1, O = %2 λ, Alfa = %3°, dĺžka %4 m, zisk %5 dBi, pomer osí "
              "%6 dB.")
               .arg(b.input.n)
               .arg(platform::FixedText(static_cast<double>(b.input.O), 3),
                    platform::FixedText(static_cast<double>(b.input.Alfa), 2),
                    platform::FixedText(static_cast<double>(b.axialLengthM), 3),
                    platform::FixedText(b.figures.gainDbi, 2),
                    platform::FixedText(b.figures.axialRatioDb, 2));
  } else {
    text = tr("Zatiaľ žiadny návrh nespĺňa podmienky.");
  }
  text +=
      QLatin1Char(' ') + tr("Výpočtov nec2c: %1, zlyhalo: %2.").arg(p.evaluations).arg(p.failures);
  // Only the first failure is quoted; the count before it covers the rest.
  if (p.failures > 0 && !search_->FirstFailure().isEmpty())
    text += QLatin1Char(' ') + tr("Prvé zlyhanie: %1").arg(search_->FirstFailure());
  statusLabel->setText(text);
  // The whole table is taken anew, so row indices from before this batch no longer hold.
  rows_ = o->Table();
  ShowTable();
}

void OptimizeWindow::ShowTable() {
  // With sorting on, setItem could move a row as soon as its sorted column is filled, and the
  // cells after it would land in another row.
  table->setSortingEnabled(false);
  // This also clears the selection, so a row picked during a search has to be picked again after
  // the next batch.
  table->clearContents();
  table->setRowCount(static_cast<int>(rows_.size()));
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const model::TOptimizeRow& r = rows_[static_cast<std::size_t>(i)];
    const double MHz = static_cast<double>(r.input.f) / 1e6;
    // A row without a ratio shows a dash and sorts by 1e300, behind every real value in ascending
    // order.
    const std::optional<double> vswr = r.figures.vswr;
    // In the order of the headers. Each cell has its text and the full number as key, so designs
    // that read alike after rounding still sort apart; the impedance sorts by its real part.
    QTableWidgetItem* cells[] = {
        new TNumberItem(platform::ShortText(MHz, 9), MHz),
        new TNumberItem(platform::FixedText(static_cast<double>(r.input.O), 4),
                        static_cast<double>(r.input.O)),
        new TNumberItem(platform::FixedText(static_cast<double>(r.input.Alfa), 3),
                        static_cast<double>(r.input.Alfa)),
        new TNumberItem(QString::number(r.input.n), r.input.n),
        new TNumberItem(platform::FixedText(static_cast<double>(r.axialLengthM), 4),
                        static_cast<double>(r.axialLengthM)),
        new TNumberItem(platform::FixedText(r.figures.gainDbi, 2), r.figures.gainDbi),
        new TNumberItem(platform::FixedText(r.figures.axialRatioDb, 2), r.figures.axialRatioDb),
        new TNumberItem(Impedance(r.figures.impedance), r.figures.impedance.real()),
        new TNumberItem(vswr ? platform::FixedText(*vswr, 2) : QStringLiteral("—"),
                        vswr ? *vswr : 1e300),
    };
    // After a sort the table's row is no longer the index in rows_: the top line may be rows_[7].
    // This number leads back to it.
    cells[0]->setData(RowColumn, i);
    for (int c = 0; c < 9; ++c) {
      // A row that misses the conditions is only greyed; it can still be selected and used.
      if (!r.meets) cells[c]->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
      table->setItem(i, c, cells[c]);
    }
  }
  // Turning sorting on again sorts at once by the column the user last chose.
  table->setSortingEnabled(true);
  UpdateButtons();
}

void OptimizeWindow::Ended() {
  // Goes first because it rewrites the status line; the words about stopping are then put in front
  // of its text.
  ShowProgress();
  const model::TOptimizer* o = search_->Optimizer();
  if (o && o->Progress().phase == model::TOptimizePhase::Stopped)
    statusLabel->setText(tr("Hľadanie bolo zastavené.") + QLatin1Char(' ') + statusLabel->text());
  UpdateButtons();
}

void OptimizeWindow::UpdateButtons() {
  const bool running = search_->Running();
  searchButton->setEnabled(!running);
  stopButton->setEnabled(running);
  // Depends on the rows and not on a selection, since UseSelected has a row to fall back on. It
  // stays enabled during a search, so a design found so far can be taken at once.
  useButton->setEnabled(!rows_.empty());
}

// Gives false, with the document untouched, when there is no row or no request to apply.
bool OptimizeWindow::UseSelected() {
  if (rows_.empty() || !searched_) return false;
  // With nothing selected it is the first row in the optimiser's own order, whatever column the
  // table is sorted by.
  int row = 0;
  const QList<QTableWidgetItem*> chosen = table->selectedItems();
  // The index is read from the first column's cell, the only one that carries it, whichever cell
  // of the row was chosen.
  if (!chosen.isEmpty()) row = table->item(chosen.first()->row(), 0)->data(RowColumn).toInt();
  // The model the design was searched with goes along, so that the analysis' check finds
  // the same figures.
  app::ApplyOptimizeRow(rows_.at(static_cast<std::size_t>(row)), *searched_, doc_);
  return true;
}

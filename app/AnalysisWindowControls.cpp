// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's controls: a status line, then three groups of captioned read-only
// fields, the line impedance among the feed's, and the save button.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/AnalysisText.h"
#include "app/AnalysisWindow.h"
#include "app/BandChart.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"

using namespace platform;

namespace {

// Builds the window's widgets, fills the public control pointers and enters the figure fields in
// figures_ under their names from the row table, where the code that shows the figures looks them
// up. CreateControls lays out two columns in a scroll area: the three groups from CreateGroup on
// the left, the NEC-2 group on the right. Rows share one grid scheme: caption in column 0, the
// entry or figure in 1, the unit in 2 and NEC-2's figure in 3. Values and enabled states are set
// later from the document, so the whole construction must be over before the window connects to
// it.
constexpr int FieldWidth = 90;

// A value outside the enum passes the switch and gives an invalid QColor. A new group needs its
// case here, in GroupName and in the loop count of CreateControls.
QColor GroupColour(app::TAnalysisGroup group) {
  switch (group) {
    case app::TAnalysisGroup::Pattern:
      return QColor(0, 0, 255);
    case app::TAnalysisGroup::Formulas:
      return QColor(0, 128, 0);
    case app::TAnalysisGroup::BandFeed:
      return QColor(255, 0, 0);
  }
  return {};
}

// These are identifiers and stay untranslated; the caption the user reads comes from
// AnalysisGroupTitle.
const char* GroupName(app::TAnalysisGroup group) {
  switch (group) {
    case app::TAnalysisGroup::Pattern:
      return "GroupPattern";
    case app::TAnalysisGroup::Formulas:
      return "GroupFormulas";
    case app::TAnalysisGroup::BandFeed:
      return "GroupBandFeed";
  }
  return "";
}

QLineEdit* ReadOnlyFigure(QWidget* group, const QString& name, const QString& hint) {
  QLineEdit* field = MakeField(group, name, QString(), QRect(0, 0, FieldWidth, 21), 32767, hint);
  // Read-only rather than disabled, so a figure can still be selected and copied.
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight);
  field->setFixedWidth(FieldWidth);
  return field;
}

// Caption, the model's field (if any), unit, NEC-2's field (if any).
void AddCaptionedRow(QGridLayout* grid, int row, QWidget* group, const QString& caption,
                     QWidget* field, const QString& unit, const QString& hint,
                     QWidget* nec = nullptr) {
  QLabel* label = MakeLabel(group, QString(), caption + QStringLiteral(" ="), 0, 0);
  label->setToolTip(hint);
  grid->addWidget(label, row, 0);
  // A row that only NEC-2 gives has no field here: column 1 stays empty and the caption gets no
  // buddy. The spoken name takes the bare caption, without the equals sign the label shows.
  if (field) {
    grid->addWidget(field, row, 1);
    label->setBuddy(field);
    NameControl(field, {caption}, unit);
  }
  // NEC-2's figure of the row is named as the column's head shows it.
  if (nec) NameControl(nec, {caption, QStringLiteral("NEC-2")}, unit);
  grid->addWidget(MakeLabel(group, QString(), unit, 0, 0), row, 2);
  if (nec) grid->addWidget(nec, row, 3);
}

// The columns' heads: the program's figures and NEC-2's.
void AddColumnHeads(QGridLayout* grid, QWidget* group) {
  // The heads take row 0, so the callers' figures start at row 1. Column 2 holds the units and has
  // no head.
  for (auto [column, text] : {std::pair{1, "Velmorat"}, std::pair{3, "NEC-2"}}) {
    QLabel* head = MakeLabel(group, QString(), QString::fromLatin1(text), 0, 0);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, column);
  }
}

QPushButton* NecButton(QWidget* group, const char* name, const char* text, const char* hint) {
  // The text and the hint arrive as untranslated literals, marked at the call with the
  // AnalysisWindow context, and are translated here in that same context. The hint may be empty,
  // which leaves the button without one, but not null, since its first character is read.
  QPushButton* b =
      MakeButton(group, QString::fromLatin1(name), AnalysisWindow::tr(text), QRect(0, 0, 110, 25));
  b->setToolTip(*hint ? AnalysisWindow::tr(hint) : QString());
  return b;
}

// A short read-only list of sentences, its hint saying what they judge.
QListWidget* FindingsList(QWidget* parent, const char* name, const QString& hint) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setToolTip(hint);
  list->setWordWrap(true);
  // The sentences are only to be read: they cannot be selected and the Tab key passes the list by.
  // Above 80 pixels the list scrolls instead of pushing the groups down.
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setFocusPolicy(Qt::NoFocus);
  list->setMaximumHeight(80);
  return list;
}

}  // namespace

void AnalysisWindow::CreateControls() {
  setObjectName(QStringLiteral("FormAnalysis"));
  setWindowTitle(tr("Analýza antény"));
  // The figures scroll where the screen is smaller than the window (1366 × 768 at 100 %, or a
  // larger one at 200 %); the window itself may be resized.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("AnalysisScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  // The content follows the width of the scroll area, so the wrapped texts use the room when the
  // window is enlarged.
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* content = new QWidget(scroll);
  content->setObjectName(QStringLiteral("AnalysisContent"));
  auto* columns = new QHBoxLayout(content);
  auto* column = new QVBoxLayout();
  columns->addLayout(column);
  // The label and the groups are made with the window as parent; being added to a layout that
  // belongs to the content hands them over to it, so they scroll with it.
  statusLabel = MakeLabel(this, QStringLiteral("Status"), QString(), 0, 0);
  statusLabel->setWordWrap(true);
  column->addWidget(statusLabel);
  designWarningsList = FindingsList(this, "DesignWarnings",
                                    tr("Kde vzorce programu pre tento návrh prestávajú platiť: "
                                       "každé upozornenie uvádza hranicu a jej zdroj."));
  column->addWidget(designWarningsList);
  // The number is cast to TAnalysisGroup in CreateGroup, so 0 to 2 are its enumerators in their
  // declared order. This loop also creates lineImpedanceEdit, which is used further down.
  for (int g = 0; g < 3; ++g) column->addWidget(CreateGroup(g));
  // A figure whose caption another group repeats is named with its group's title.
  QMap<QString, int> names;
  // The names are counted over all groups before one is changed. A caption standing in two groups
  // counts 2 and both fields get their group's title in front; one that counts 1 stays as it is.
  // Counting while renaming would miss the first of a pair.
  for (const QLineEdit* f : std::as_const(figures_)) ++names[f->accessibleName()];
  for (QLineEdit* f : std::as_const(figures_))
    if (auto* group = qobject_cast<QGroupBox*>(f->parentWidget());
        group && names.value(f->accessibleName()) > 1)
      f->setAccessibleName(SpokenName({group->title(), f->accessibleName()}));
  saveButton = MakeButton(this, QStringLiteral("SaveAnalysis"), tr("Uložiť analýzu"),
                          QRect(0, 0, 120, 25));
  saveButton->setToolTip(
      tr("Uloží zobrazené hodnoty ako textový súbor (Windows-1250)."));
  column->addWidget(saveButton, 0, Qt::AlignRight);
  // The stretch takes the spare height, so the groups stay together at the top.
  column->addStretch();
  auto* right = new QVBoxLayout();
  right->addWidget(CreateNecGroup());
  right->addStretch();
  columns->addLayout(right);
  // The content is handed over with its layout already in place, as QScrollArea requires; the
  // scroll area owns it from here.
  scroll->setWidget(content);
  connect(saveButton, &QPushButton::clicked, this, [this] { SaveAnalysis(); });
  // The line impedance is the one thing to type here.
  lineImpedanceEdit->setFocus();
  // The size is taken from the content because a scroll area's own size hint is capped and would
  // come out too small. Centring comes second, as it depends on the final size.
  FitOnScreen(this, content->sizeHint());
  CentreOnScreen(this);
}

// Walks the whole row table and takes the rows of its own group, so the order in the table is the
// order on the screen.
QWidget* AnalysisWindow::CreateGroup(int index) {
  const auto group = static_cast<app::TAnalysisGroup>(index);
  QWidget* box = MakeGroup(this, QString::fromLatin1(GroupName(group)),
                           app::AnalysisGroupTitle(group), GroupColour(group), QRect());
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 10, 8, 8);
  // The same least width in each group keeps the figure columns below each other from group to
  // group.
  grid->setColumnMinimumWidth(0, 190);
  AddColumnHeads(grid, box);
  int row = 1;
  for (const app::TAnalysisRow& r : app::AnalysisRows()) {
    if (r.group != group) continue;
    // A field is made exactly where the row has a value function, the test ShowFigures repeats
    // before it looks the field up.
    QLineEdit* field = r.value ? ReadOnlyFigure(box, r.name, r.hint) : nullptr;
    if (field) figures_.insert(r.name, field);
    QLineEdit* nec = nullptr;
    if (!r.nec.isEmpty()) {
      nec = ReadOnlyFigure(box, r.nec, QStringLiteral("NEC-2: ") + r.hint);
      // Both kinds of figure share one map, so a NEC-2 name must differ from the names of the
      // program's own figures: a second insert under a name would replace the first field, which
      // would then stay empty.
      figures_.insert(r.nec, nec);
    }
    // The line impedance stands just above the figures that depend on it.
    if (r.name == QLatin1String("Vswr")) CreateLineImpedance(box, grid, row++);
    // The row number advances with each line added. Where VSWR would stand in row 3, the line
    // impedance takes 3 and VSWR moves to 4.
    AddCaptionedRow(grid, row++, box, r.caption, field, r.unit, r.hint, nec);
  }
  return box;
}

// The full-wave check: the wire, the buttons, its progress and the band's chart.
QWidget* AnalysisWindow::CreateNecGroup() {
  QWidget* box = MakeGroup(this, QStringLiteral("GroupNec"), tr(" Overenie v NEC-2 "),
                           QColor(128, 0, 128), QRect());
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 10, 8, 8);
  const QString hint = tr(
      "Priemer vodiča špirály v modeli NEC-2; prázdne pole: 0,016 λ. Vhodný je 0,006 λ až 0,05 λ.");
  // The field starts empty; ShowSettings later puts in the typed wire or the design's proposal.
  // The range named in the hint is not enforced here.
  wireDiameterEdit = MakeField(box, QStringLiteral("WireDiameter"), QString(),
                               QRect(0, 0, FieldWidth, 21), 10, hint);
  wireDiameterEdit->setAlignment(Qt::AlignRight);
  wireDiameterEdit->setFixedWidth(FieldWidth);
  AttachEntryFilter(wireDiameterEdit, TEntryFilterKind::UnsignedDecimal);
  AddCaptionedRow(grid, 0, box, tr("Priemer vodiča"), wireDiameterEdit,
                  QStringLiteral("mm"), hint);
  int row = 1;
  // The row counter goes in by pointer and comes back advanced by the five rows added: from 1 to
  // 6, where the time limit follows, with the buttons in 7 and the progress bar in 8.
  CreateNecModelRows(box, grid, &row);
  const QString timeoutHint =
      tr("Najdlhší čas jedného výpočtu nec2c v sekundách; potom sa výpočet zastaví. Prázdne "
         "pole: podľa veľkosti modelu, najmenej 60 s.");
  necTimeoutEdit = MakeField(box, QStringLiteral("NecTimeout"), QString(),
                             QRect(0, 0, FieldWidth, 21), 8, timeoutHint);
  necTimeoutEdit->setAlignment(Qt::AlignRight);
  necTimeoutEdit->setFixedWidth(FieldWidth);
  AttachEntryFilter(necTimeoutEdit, TEntryFilterKind::UnsignedDecimal);
  AddCaptionedRow(grid, row++, box, tr("Časový limit nec2c"), necTimeoutEdit,
                  QStringLiteral("s"), timeoutHint);
  auto* buttons = new QHBoxLayout();
  // Their hints follow whether nec2c is there (UpdateNecButtons).
  necCheckButton = NecButton(box, "NecRun", QT_TRANSLATE_NOOP("AnalysisWindow", "Overiť v NEC-2"), "");
  necBandButton = NecButton(box, "NecBand", QT_TRANSLATE_NOOP("AnalysisWindow", "Pásmo"), "");
  necStopButton = NecButton(box, "NecStop", QT_TRANSLATE_NOOP("AnalysisWindow", "Stop"), QT_TRANSLATE_NOOP("AnalysisWindow", "Zastaví výpočet NEC-2."));
  for (QPushButton* b : {necCheckButton, necBandButton, necStopButton}) buttons->addWidget(b);
  // From here on the rows span columns 0 to 2, the caption, field and unit; this group has no
  // NEC-2 column.
  grid->addLayout(buttons, row++, 0, 1, 3);
  necProgress = new QProgressBar(box);
  necProgress->setObjectName(QStringLiteral("NecProgress"));
  necProgress->setTextVisible(false);
  grid->addWidget(necProgress, row++, 0, 1, 3);
  necStatusLabel = MakeLabel(box, QStringLiteral("NecStatus"), QString(), 0, 0);
  necStatusLabel->setWordWrap(true);
  grid->addWidget(necStatusLabel, row++, 0, 1, 3);
  bandChart = new TBandChart(box);
  bandChart->setObjectName(QStringLiteral("BandChart"));
  grid->addWidget(bandChart, row++, 0, 1, 3);
  saveBandButton = MakeButton(box, QStringLiteral("SaveBandCsv"), tr("Uložiť pásmo (CSV)"),
                              QRect(0, 0, 140, 25));
  saveBandButton->setToolTip(
      tr("Uloží kmitočty pásma NEC-2 so ziskami, osovým pomerom, R, X a PSV ako CSV "
         "(stĺpce oddelené bodkočiarkou, Windows-1250)."));
  grid->addWidget(saveBandButton, row++, 0, 1, 3, Qt::AlignRight);
  necModelCheckList = FindingsList(
      box, "NecModelCheck",
      tr("Kontrola modelu NEC-2: segment kratší ako 4 polomery vodiča alebo dlhší ako λ/10, "
         "priemerný zisk mimo 0,95 až 1,05, vodič nie tenší ako medzera medzi závitmi."));
  grid->addWidget(necModelCheckList, row++, 0, 1, 3);
  // Connected once the group's controls exist. The slots read the window's state when clicked, so
  // nothing is captured here but the window.
  connect(saveBandButton, &QPushButton::clicked, this, [this] { SaveBandCsv(); });
  connect(necCheckButton, &QPushButton::clicked, this, [this] { RunNecCheck(); });
  connect(necBandButton, &QPushButton::clicked, this, [this] { RunNecBand(); });
  connect(necStopButton, &QPushButton::clicked, this, [this] { StopNec(); });
  return box;
}

// How the helix is built for NEC-2 besides its wire: the feed, the reflector and the winding.
void AnalysisWindow::CreateNecModelRows(QWidget* group, QGridLayout* grid, int* row) {
  // Adds one row for a length in wavelengths and moves the caller's counter on, so the order of
  // the calls below is the order on the screen.
  auto lengthField = [&](const char* name, const QString& caption, const QString& hint) {
    QLineEdit* field = MakeField(group, QString::fromLatin1(name), QString(),
                                 QRect(0, 0, FieldWidth, 21), 10, hint);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(FieldWidth);
    AttachEntryFilter(field, TEntryFilterKind::UnsignedDecimal);
    AddCaptionedRow(grid, (*row)++, group, caption, field, QStringLiteral("λ"), hint);
    return field;
  };
  auto choice = [&](const char* name, const QString& caption, const QStringList& items,
                    const QString& hint) {
    auto* box = new QComboBox(group);
    box->setObjectName(QString::fromLatin1(name));
    // Filling an empty list selects its first item; nothing is connected to the box yet, so that
    // selection is not published as a setting.
    box->addItems(items);
    box->setToolTip(hint);
    AddCaptionedRow(grid, (*row)++, group, caption, box, QString(), hint);
    return box;
  };
  feedHeightEdit = lengthField(
      "FeedHeight", tr("Výška napájania"),
      tr("Výška začiatku špirály nad reflektorom, kde ju napája prívod (0,04 λ)."));
  // The order is part of the code: the index is cast to TNecReflector, and ConnectDocument tests 1
  // for the cup and 2 for the ideal ground. Moving an item would select another reflector than the
  // one named.
  reflectorBox = choice(
      "Reflector", tr("Reflektor"),
      {tr("Rovinná mriežka"), tr("Miska"), tr("Ideálna zem")},
      tr("Rovinná mriežka drôtov so stranou v λ; miska: tá istá mriežka so stenami "
                     "danej výšky; ideálna zem: nekonečná dokonale vodivá rovina (na porovnanie "
                     "s učebnicami a publikovanými modelmi)."));
  // Serves the flat grid and the cup alike; the window disables it for the ideal ground, which has
  // no edge.
  reflectorSideEdit = lengthField("ReflectorSide", tr("Strana reflektora"),
                                  tr("Strana štvorcovej mriežky reflektora (0,9 λ)."));
  // Enabled for the cup only, but its text is kept in the settings while another reflector is
  // chosen.
  cupHeightEdit = lengthField("CupHeight", tr("Výška misky"),
                              tr("Výška stien misky nad mriežkou (0,25 λ)."));
  // Here too the index is cast to the enum, TNecWinding, so right-handed must stay first and
  // left-handed second.
  windingBox = choice("Winding", tr("Vinutie"),
                      {tr("Pravotočivé"), tr("Ľavotočivé")},
                      tr("Zmysel vinutia: pravotočivá špirála vyžaruje pravotočivú "
                                     "kruhovú polarizáciu (RHCP), ľavotočivá ľavotočivú (LHCP)."));
}

// Reached only from the table row named Vswr. Without that row lineImpedanceEdit would stay null,
// and CreateControls sets the focus on it; a second such row would create a second field and leave
// the first one unconnected.
void AnalysisWindow::CreateLineImpedance(QWidget* group, QGridLayout* grid, int row) {
  const QString hint = tr(
      "Impedancia napájacieho vedenia, ku ktorému sa anténa pripojí (zvyčajne 50 alebo 75 Ohm).");
  // The 50 is only a starting text: ShowSettings replaces it with the document's own value before
  // the field's signals are connected.
  lineImpedanceEdit = MakeField(group, QStringLiteral("Z0"), QStringLiteral("50"),
                                QRect(0, 0, FieldWidth, 21), 10, hint);
  lineImpedanceEdit->setAlignment(Qt::AlignRight);
  lineImpedanceEdit->setFixedWidth(FieldWidth);
  AttachEntryFilter(lineImpedanceEdit, TEntryFilterKind::UnsignedDecimal);
  // The unit and hint go the same way as for a figure, but with no NEC-2 field: the one impedance
  // serves both columns' VSWR.
  AddCaptionedRow(grid, row, group, tr("Impedancia vedenia Z0"), lineImpedanceEdit,
                  QStringLiteral("Ohm"), hint);
}

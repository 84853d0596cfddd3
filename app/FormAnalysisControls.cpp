// The analysis window's controls: a status line, then three groups of captioned read-only
// fields, the line impedance among the feed's, and the save button.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AnalysisText.h"
#include "app/FormAnalysis.h"
#include "platform/Controls.h"
#include "platform/EntryFilterQt.h"
#include "platform/WindowPlacement.h"

using namespace platform;

namespace {

// Builds the analysis window from top to bottom as a status line, three groups and a save button.
// CreateControls makes the groups by index, and each group picks its own rows out of the shared
// table from AnalysisRows. The fields go into figures_ under their row names, which is how Figure
// finds them later. Z0 is created only when the row named "Resistance" is met, so that row must
// exist before CreateControls sets the focus.
constexpr int FieldWidth = 90;

QColor GroupColour(app::TAnalysisGroup group) {
  switch (group) {
    case app::TAnalysisGroup::Pattern:
      return QColor(0, 0, 255);
    case app::TAnalysisGroup::Formulas:
      return QColor(0, 128, 0);
    case app::TAnalysisGroup::BandFeed:
      return QColor(255, 0, 0);
  }
  // Reached only by a value outside the three groups; the result is then an invalid QColor.
  return {};
}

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

QLineEdit* ReadOnlyFigure(QWidget* group, const app::TAnalysisRow& row) {
  QLineEdit* field =
      MakeField(group, row.name, QString(), QRect(0, 0, FieldWidth, 21), 32767, row.hint);
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight);
  // The grid places the field, so only the width matters here; fixing it keeps the fields equally
  // wide in all groups.
  field->setFixedWidth(FieldWidth);
  return field;
}

void AddCaptionedRow(QGridLayout* grid, int row, QWidget* group, const QString& caption,
                     QWidget* field, const QString& unit, const QString& hint) {
  QLabel* label = MakeLabel(group, QString(), caption + QStringLiteral(" ="), 0, 0);
  label->setToolTip(hint);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
  grid->addWidget(MakeLabel(group, QString(), unit, 0, 0), row, 2);
}

}  // namespace

void TFormAnalysis::CreateControls() {
  setObjectName(QStringLiteral("FormAnalysis"));
  setWindowTitle(QStringLiteral("Analýza antény"));
  auto* column = new QVBoxLayout(this);
  Status = MakeLabel(this, QStringLiteral("Status"), QString(), 0, 0);
  Status->setWordWrap(true);
  column->addWidget(Status);
  // The index is cast straight to TAnalysisGroup, so this bound must follow the enum, as must the
  // switches in GroupColour and GroupName.
  for (int g = 0; g < 3; ++g) column->addWidget(CreateGroup(g));
  SaveAnalysis = MakeButton(this, QStringLiteral("SaveAnalysis"), QStringLiteral("Uložiť analýzu"),
                            QRect(0, 0, 120, 25));
  SaveAnalysis->setToolTip(
      QStringLiteral("Uloží zobrazené hodnoty ako textový súbor (Windows-1250)."));
  column->addWidget(SaveAnalysis, 0, Qt::AlignRight);
  // The window follows the layout's size hint and cannot be resized by the user.
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(SaveAnalysis, &QPushButton::clicked, this, [this] { SaveAnalysisClick(); });
  // The line impedance is the one thing to type here.
  Z0->setFocus();
  // Sized before centring, because the centred position depends on the final size.
  adjustSize();
  CentreOnScreen(this);
}

QWidget* TFormAnalysis::CreateGroup(int index) {
  const auto group = static_cast<app::TAnalysisGroup>(index);
  QWidget* box = MakeGroup(this, QString::fromLatin1(GroupName(group)),
                           app::AnalysisGroupTitle(group), GroupColour(group), QRect());
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 10, 8, 8);
  grid->setColumnMinimumWidth(0, 190);
  // Counts grid rows, not table rows: if "Resistance" lands in row 2, the line impedance takes 3
  // and the next figure 4.
  int row = 0;
  for (const app::TAnalysisRow& r : app::AnalysisRows()) {
    if (r.group != group) continue;
    QLineEdit* field = ReadOnlyFigure(box, r);
    // Names must be unique in the table: a repeated one would replace the earlier field in the
    // map, though both would stay on screen.
    figures_.insert(r.name, field);
    AddCaptionedRow(grid, row++, box, r.caption, field, r.unit, r.hint);
    // The line impedance stands just above the figures that depend on it.
    if (r.name == QLatin1String("Resistance")) CreateLineImpedance(box, grid, row++);
  }
  return box;
}

void TFormAnalysis::CreateLineImpedance(QWidget* group, QGridLayout* grid, int row) {
  const QString hint = QStringLiteral(
      "Impedancia napájacieho vedenia, ku ktorému sa anténa pripojí (zvyčajne 50 alebo 75 Ohm).");
  Z0 = MakeField(group, QStringLiteral("Z0"), QStringLiteral("50"), QRect(0, 0, FieldWidth, 21), 10,
                 hint);
  Z0->setAlignment(Qt::AlignRight);
  Z0->setFixedWidth(FieldWidth);
  AttachEntryFilter(Z0, TEntryFilterKind::UnsignedDecimal);
  AddCaptionedRow(grid, row, group, QStringLiteral("Impedancia vedenia Z0"), Z0,
                  QStringLiteral("Ohm"), hint);
  // Connected last, so setting up the field does not call Z0Changed. Afterwards textChanged
  // reports changes made by code as well as typing.
  connect(Z0, &QLineEdit::textChanged, this, [this] { Z0Changed(); });
}

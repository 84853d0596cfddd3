// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window's controls: its groups, rows and plot, at their fixed places.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "platform/desktop/LocaleText.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/Gauge.h"
#include "sweep/SweepWindow.h"
#include "sweep/SweepWindowLayout.h"

using namespace platform;
using namespace sweep_layout;

namespace {
// The text is translated here, at run time, so a literal passed in has to be marked with
// QT_TRANSLATE_NOOP at the call to be found for translation. A text with no translation, such as
// "ms" or "dB", comes back from tr unchanged.
QLabel* Caption(QWidget* parent, const char* name, const char* text, int x, int y) {
  return MakeLabel(parent, name, SweepWindow::tr(text), x, y);
}
// Only the hint is translated. The text is a starting value, so a caller whose number depends on
// the locale formats it first, as the O/Lamda row does with FloatText.
QLineEdit* NumberField(QWidget* parent, const char* name, const QString& text, QRect geometry,
                       int maxLength, const char* hint) {
  return MakeField(parent, name, text, geometry, maxLength, SweepWindow::tr(hint));
}
// The font is taken by value, so the window's own font(), which the callers pass, stays as it was.
QFont BoldOf(QFont f) {
  f.setBold(true);
  return f;
}
}  // namespace

// The groups come first because the rows use them as parents. The filters and handlers come last
// because they use the fields and buttons through the member pointers, which are null until the
// rows are made. Creation order is also Qt's default Tab order, so moving a call can change how
// the keyboard walks the window.
void SweepWindow::CreateControls() {
  parameterGroup = MakeGroup(this, "GroupBox1", tr(" Parametre simulácie "), QColor(255, 0, 0),
                             QRect(4, 0, 458, 138));
  // Despite its name this group holds the parameter rows; the plot is a child of the window
  // itself. It sits inside parameterGroup, so its place is relative to that group: it ends at 16 +
  // 86 = 102, which leaves room for the run row at 107.
  plotGroup = MakeGroup(parameterGroup, "GroupBox2",
                        tr(" Vplyv zmeny parametra antény na vyžarovaciu charakteristiku "),
                        QColor(0, 0, 255), QRect(6, 16, 446, 86));
  CreateParameterRows();
  CreateRunRow();
  CreateOptionsRow();
  CreatePlot();
  AttachFilters();
  ConnectHandlers();
}

// The three rows of the parameters: radio button, start label and field, "do" and end field,
// unit.
void SweepWindow::CreateParameterRows() {
  // Rows are 22 pixels apart and fields 21 high, which leaves one pixel between them.
  const int rowO = 18, rowAlfa = 40, rowN = 62;
  // The three radio buttons share one parent, and that is what makes Qt treat them as one
  // exclusive choice. None is checked here, so the checks of Start have to allow for no parameter
  // being chosen.
  circumferenceButton = MakeRadioButton(
      plotGroup, "RadioButton3", tr("F=f(O) - Zmena obvodu špirály"), QRect(8, rowO, 220, 20));
  pitchButton =
      MakeRadioButton(plotGroup, "RadioButton2", tr("F=f(Alfa) - Zmena uhla stúpania závitu"),
                      QRect(8, rowAlfa, 220, 20));
  turnsButton = MakeRadioButton(plotGroup, "RadioButton1", tr("F=f(N) - Zmena počtu závitov"),
                                QRect(8, rowN, 164, 20));
  wholeTurnsBox =
      MakeCheckBox(plotGroup, "CheckBox1", tr("N-celé číslo"), QRect(172, rowN, 80, 20));
  // Whole turns apply to N alone; ShowRangeOf enables the box when N is chosen.
  wholeTurnsBox->setEnabled(false);

  // Each range: its caption and start field, "do" and the end field, then its unit if any.
  struct TRangeRow {
    int y;
    const char *captionName, *captionText;
    // The address of a window member, so that the loop below can store the new control in it.
    QLineEdit** from;
    const char* fromName;
    QString fromText;
    const char* fromHint;
    QLabel** until;
    const char* untilName;
    QLineEdit** to;
    const char* toName;
    QString toText;
    const char* toHint;
    // Null for a row without a unit; the loop then leaves the unit's name and text unread.
    QLabel** unit;
    const char *unitName, *unitText;
  };
  const TRangeRow rows[] = {
      {rowO, "Label5", "O/Lamda =", &circumferenceFromEdit, "Edit5", FloatText(0.5L),
       QT_TRANSLATE_NOOP("SweepWindow", "O/Lambda_min: Kladné reálne číslo menšie ako O/Lambda_max."), &circumferenceToCaption,
       "Label6", &circumferenceToEdit, "Edit6", QStringLiteral("20"),
       QT_TRANSLATE_NOOP("SweepWindow", "O/Lambda_max: Kladné reálne číslo väčšie ako O/Lambda_min."), nullptr, nullptr, nullptr},
      {rowAlfa, "Label3", "Alfa =", &pitchFromEdit, "Edit3", QStringLiteral("5"),
       QT_TRANSLATE_NOOP("SweepWindow", "Alfa_min: Kladné reálne číslo menšie ako Alfa_max."), &pitchToCaption, "Label4",
       &pitchToEdit, "Edit4", QStringLiteral("89"),
       QT_TRANSLATE_NOOP("SweepWindow", "Alfa_max: Kladné reálne číslo väčšie ako Alfa_min a menšie ako 90°"), &pitchUnit, "Label10",
       "deg"},
      {rowN, "Label1", "N =", &turnsFromEdit, "Edit1", QStringLiteral("3"),
       QT_TRANSLATE_NOOP("SweepWindow", "N_min: Kladné reálne/celé číslo menšie ako N_max."), &turnsToCaption, "Label2", &turnsToEdit,
       "Edit2", QStringLiteral("50"), QT_TRANSLATE_NOOP("SweepWindow", "N_max: Kladné reálne/celé číslo väčšie ako N_min."),
       &turnsUnit, "Label9", QT_TRANSLATE_NOOP("SweepWindow", "záv")},
  };
  for (const TRangeRow& r : rows) {
    MakeRightLabel(plotGroup, r.captionName, SweepWindow::tr(r.captionText), 274, r.y + 3);
    *r.from =
        NumberField(plotGroup, r.fromName, r.fromText, QRect(276, r.y, 48, 21), 7, r.fromHint);
    *r.until = Caption(plotGroup, r.untilName, QT_TRANSLATE_NOOP("SweepWindow", "do"), 332, r.y + 3);
    *r.to = NumberField(plotGroup, r.toName, r.toText, QRect(352, r.y, 48, 21), 7, r.toHint);
    // Units start beside the end field, while all the end fields are still shown. ShowRangeOf
    // later moves the unit of a parameter that is not chosen to its start field.
    if (r.unit) *r.unit = Caption(plotGroup, r.unitName, r.unitText, UnitBesideEnd, r.y + 3);
  }
}

// The bottom row of the group: Start and Stop in one place, the gauge, PK and PU.
void SweepWindow::CreateRunRow() {
  // Both buttons take the same rectangle, so one of them has to be hidden at any time.
  // EnterRunning and EnterIdle swap them.
  startButton = MakeButton(parameterGroup, "BitBtn1", tr("Štart"), QRect(8, 107, 75, 25));
  stopButton = MakeButton(parameterGroup, "BitBtn2", tr("Stop"), QRect(8, 107, 75, 25));
  stopButton->hide();
  // The parent group owns the gauge and deletes it. Its maximum is set by RunBlock, from the step
  // count of the plan.
  gauge = new Gauge(parameterGroup);
  gauge->setObjectName(QStringLiteral("Gauge1"));
  gauge->setGeometry(90, 110, 106, 19);
  gauge->SetForeColor(Qt::blue);
  gauge->SetBackColor(QColor());
  gauge->SetProgress(0);
  Caption(parameterGroup, "Label8", QT_TRANSLATE_NOOP("SweepWindow", "Počet krokov="), 204, 113);
  stepCountEdit = NumberField(parameterGroup, "Edit8", QStringLiteral("1000"),
                              QRect(274, 109, 46, 21), 6, QT_TRANSLATE_NOOP("SweepWindow", "PK: Kladné celé číslo, napríklad: 1000"));
  MakeRightLabel(parameterGroup, "Label7", tr("Presnosť uhla ="), 402, 113);
  anglePrecisionEdit =
      NumberField(parameterGroup, "Edit7", QStringLiteral("1800"), QRect(404, 109, 46, 21), 6,
                  QT_TRANSLATE_NOOP("SweepWindow", "PU: Kladné celé číslo väčšie ako 35, napríklad: 1800"));
}

// The row under the group: delay, the swept value, the scale and its floor; the maximum below.
void SweepWindow::CreateOptionsRow() {
  // From here the parent is the window, so places are in its coordinates: 144 lies just under the
  // group, which ends at 138.
  const int row2 = 144;
  delayBox = MakeCheckBox(this, "CheckBox3", tr("Oneskorenie ="), QRect(12, row2, 96, 20));
  delayEdit = NumberField(this, "Edit10", QStringLiteral("10"), QRect(108, row2 - 1, 44, 21), 5,
                          QT_TRANSLATE_NOOP("SweepWindow", "Onesk.: Kladné celé číslo od 1ms do 99999ms, napríklad: 10ms"));
  // DelayToggled runs only when the box changes, so the state that goes with an unchecked box has
  // to be set by hand. The same holds for the floor's controls below.
  delayEdit->setEnabled(false);
  delayUnit = Caption(this, "Label31", "ms", 156, row2 + 3);
  delayUnit->setEnabled(false);
  sweptValueLabel = Caption(this, "Label11", "Parameter", 184, row2 + 3);
  sweptValueLabel->setFont(BoldOf(font()));
  // A fixed width, because RunBlock changes the text at every step without resizing the label. It
  // ends at 184 + 130 = 314, just short of the scale's box at 316.
  sweptValueLabel->resize(130, sweptValueLabel->height());
  decibelBox = MakeCheckBox(this, "CheckBox2", tr("Graf dB"), QRect(316, row2, 64, 20));
  floorCaption = Caption(this, "Label29", "Fmin =", 380, row2 + 3);
  floorCaption->setEnabled(false);
  floorEdit = NumberField(this, "Edit9", QStringLiteral("-50"), QRect(414, row2 - 1, 30, 21), 5,
                          QT_TRANSLATE_NOOP("SweepWindow", "Fmin: Záporné reálne číslo v rozsahu -1000dB až -3dB, napríklad: -50dB"));
  floorEdit->setEnabled(false);
  // Wide enough for the floor's longest value, "-1000", in the window's face; the scale's
  // controls move left by what it grows, taken from the room of the swept value's caption.
  const int floorWidth = floorEdit->fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 12;
  // For example, if "-1000" measures 28 pixels, floorWidth is 40 and grow is 10: the box moves
  // from 316 to 306, the field from 414 to 404, and the swept value's label shrinks to 120, ending
  // at 304. The field's right edge stays where it was.
  if (floorWidth > floorEdit->width()) {
    const int grow = floorWidth - floorEdit->width();
    for (QWidget* w : {static_cast<QWidget*>(decibelBox), static_cast<QWidget*>(floorCaption),
                       static_cast<QWidget*>(floorEdit)})
      w->move(w->x() - grow, w->y());
    floorEdit->resize(floorWidth, floorEdit->height());
    sweptValueLabel->resize(sweptValueLabel->width() - grow, sweptValueLabel->height());
  }
  // Placed after the field has its final size. QRect's right() is left + width - 1, so the unit
  // goes to 414 + 30 - 1 + 4 = 447.
  floorUnit = Caption(this, "Label30", "dB", floorEdit->geometry().right() + 4, row2 + 3);
  floorUnit->setEnabled(false);

  maximumLabel = Caption(this, "Label12", "Fmax", 12, 170);
  maximumLabel->setFont(BoldOf(font()));
  // Fixed for the same reason as the swept value's label: the text changes at every step.
  maximumLabel->resize(130, maximumLabel->height());
}

// The plot, and its labels on top of it in their own face (Arial bold 9 points).
void SweepWindow::CreatePlot() {
  // Made before its labels because Qt stacks later siblings above earlier ones. Plot and labels
  // are all children of the window, so PlotPicture can unite their geometries directly.
  plot = new Canvas(QSize(model::SweepPlotSize, model::SweepPlotSize), this);
  plot->setObjectName(QStringLiteral("Image1"));
  plot->move(PlotLeft, PlotTop);
  // DrawFirstFrame sets the size again, to SweepPlotSize, when the window is shown.
  plot->SetSize(400, 400);
  // A screen reader names the plot after the window and reads the swept value shown.
  plot->setAccessibleName(windowTitle());
  // The label is read when the value is asked for, so the answer follows the sweep without being
  // updated at each step.
  SetSpokenValue(plot, QAccessible::Chart,
                 [this] { return sweptValueLabel ? sweptValueLabel->text() : QString(); });
  const QFont plotFont = ArialFont(9, true);
  // The font is set before adjustSize, so that the label is measured in the face it is drawn in.
  auto plotLabel = [&](const char* name, const char* text, int x, int y) {
    QLabel* l = Caption(this, name, text, x, y);
    l->setFont(plotFont);
    l->adjustSize();
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
  };
  // The angle labels clockwise from 0° at the top.
  const struct {
    QLabel** label;
    const char *name, *text;
    int x, y;
  } angles[] = {{&angle0Label, "Label20", "0°", 230, 185},
                {&angle30Label, "Label21", "30°", 332, 212},
                {&angle60Label, "Label22", "60°", 410, 290},
                {&angle90Label, "Label17", "90°", 438, 393},
                {&angle120Label, "Label28", "120°", 407, 504},
                {&angle150Label, "Label27", "150°", 324, 580},
                {&angle180Label, "Label26", "180°", 220, 605},
                {&angleMinus150Label, "Label25", "-150°", 108, 580},
                {&angleMinus120Label, "Label24", "-120°", 28, 504},
                {&angleMinus90Label, "Label23", "-90°", 5, 393},
                {&angleMinus60Label, "Label18", "-60°", 33, 290},
                {&angleMinus30Label, "Label19", "-30°", 114, 212}};
  // PlotPicture uses each of these pointers without a null check, so a label dropped from the
  // table must be dropped there too.
  for (const auto& a : angles) *a.label = plotLabel(a.name, a.text, a.x, a.y);
  // The radius labels carry captions of up to five characters ("-2,4", "-800", "0.8").
  const QString sep = QLocale().decimalPoint();
  // The digit after the decimal separator: the first label reads "0,2" in a locale with a comma.
  // RunBlock rewrites these texts at the start of each block, for the chosen scale.
  const char* design[] = {"2", "4", "6", "8"};
  const struct {
    QLabel** label;
    const char* name;
    int x;
  } radius[] = {{&radiusLabel1, "Label13", 276},
                {&radiusLabel2, "Label14", 317},
                {&radiusLabel3, "Label15", 358},
                {&radiusLabel4, "Label16", 397}};
  // The text is put in after creation, past the translation, so the label has to be sized a second
  // time. PrepareFrame later shows or hides the four with the grid.
  for (int j = 0; j < 4; ++j) {
    *radius[j].label = plotLabel(radius[j].name, "", radius[j].x, 401);
    (*radius[j].label)->setText(QStringLiteral("0") + sep + QString::fromLatin1(design[j]));
    (*radius[j].label)->adjustSize();
  }
}

// Key filters: N follows "N-celé číslo".
void SweepWindow::AttachFilters() {
  // The box is read at each call, so toggling it needs no new filter. Text already in the fields
  // is handled by WholeTurnsToggled, which cuts 12.7 to 12.
  const auto wholeN = [this] { return wholeTurnsBox->isChecked(); };
  AttachEntryFilter(turnsFromEdit, TEntryFilterKind::DecimalOrInteger, wholeN);
  AttachEntryFilter(turnsToEdit, TEntryFilterKind::DecimalOrInteger, wholeN);
  for (QLineEdit* e : {pitchFromEdit, pitchToEdit, circumferenceFromEdit, circumferenceToEdit})
    AttachEntryFilter(e, TEntryFilterKind::UnsignedDecimal);
  // The filters work on entry only; ranges and the order of from and to are left to
  // ValidateSweepOptions and ValidateSweepRange when Start is pressed.
  for (QLineEdit* e : {anglePrecisionEdit, stepCountEdit, delayEdit})
    AttachEntryFilter(e, TEntryFilterKind::UnsignedInteger);
  // Signed, since the floor is a negative number such as the initial -50.
  AttachEntryFilter(floorEdit, TEntryFilterKind::SignedDecimal);
}

void SweepWindow::ConnectHandlers() {
  // Start returns only when the whole sweep has ended. It processes messages between steps, and
  // that is how a click on Stop gets through; Stop merely records the request, which RunBlock
  // looks at after each step.
  connect(startButton, &QPushButton::clicked, this, [this] { Start(); });
  connect(stopButton, &QPushButton::clicked, this, [this] { Stop(); });
  // A change of choice emits toggled twice, from the button going off and from the one going on.
  // Only the latter may set the range fields. Unlike clicked, toggled also comes when code checks
  // the button.
  connect(turnsButton, &QRadioButton::toggled, this, [this](bool on) {
    if (on) TurnsChosen();
  });
  connect(pitchButton, &QRadioButton::toggled, this, [this](bool on) {
    if (on) PitchChosen();
  });
  connect(circumferenceButton, &QRadioButton::toggled, this, [this](bool on) {
    if (on) CircumferenceChosen();
  });
  connect(wholeTurnsBox, &QCheckBox::toggled, this, [this] { WholeTurnsToggled(); });
  connect(decibelBox, &QCheckBox::toggled, this, [this] { DecibelToggled(); });
  connect(delayBox, &QCheckBox::toggled, this, [this] { DelayToggled(); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's controls: the groups of chart kinds and scale, the colour rows, the
// right column of options, OK and the status line, at their fixed places.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <utility>

#include "charts/ChartSettingsDialog.h"
#include "charts/ChartSettingsDialogLayout.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"

using namespace platform;
using namespace settings_layout;

// Builds the dialog's controls at fixed pixel places, then measures, names and connects them. The
// order of the steps matters: the groups come first as parents, the option column precedes the
// colour rows because the NEC-2 swatch is placed by its check box, and PlaceFloorRow needs the dB
// button from the scale rows. Hints and handlers come last, when every control they touch exists.
// As the handlers are connected after the initial states are set, building the dialog runs none of
// them.
void ChartSettingsDialog::CreateControls() {
  // Widening is in both the window and its groups: the window is 601 + 24 = 625 wide and this
  // group 585 + 24 = 609, which leaves 8 pixels on either side.
  chartGroup = MakeGroup(this, "GroupBox1", tr(" Nastavenia grafu "), QColor(255, 0, 0),
                         QRect(8, 8, 585 + Widening, 265));
  kindGroup = MakeGroup(chartGroup, "GroupBox2", tr(" Typ grafu "), QColor(0, 0, 128),
                        QRect(8, 21, 337 + Widening, 72));
  valuesGroup = MakeGroup(chartGroup, "GroupBox3", tr(" Hodnoty grafu "),
                          QColor(0, 0, 255), QRect(8, 96, 337 + Widening, 73));
  // These frames are made before the controls that lie over them. Later siblings stack above
  // earlier ones in Qt, so made afterwards the frames would cover the swatches and take their
  // clicks.
  for (auto [name, geometry] : {std::pair{"Bevel1", QRect(8, 176, 337 + Widening, 81)},
                                std::pair{"Bevel2", QRect(352 + Widening, 25, 225, 231)}}) {
    auto* f = new QFrame(chartGroup);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(geometry);
  }
  CreateOptionColumn();
  CreateScaleRows();
  CreateColourRows();
  PlaceFloorRow();

  // Half the widening keeps the button near the middle of the wider window: 256 + 12 = 268.
  okButton =
      MakeButton(this, "BitBtn1", QStringLiteral("&OK"), QRect(256 + Widening / 2, 280, 81, 25));
  okButton->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  auto* statusLine = new QLabel(tr("Zmena hodnôt sa aplikuje až po výpočte."), this);
  statusLine->setObjectName(QStringLiteral("Panel4"));
  statusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusLine->setAlignment(Qt::AlignCenter);
  // Ends at 312 + 17 = 329, the window height set in the constructor, so the two change together.
  statusLine->setGeometry(0, 312, 601 + Widening, 17);
  AddHints();
  ConnectHandlers();
}

// The chart kinds in their group, and the right column of options.
void ChartSettingsDialog::CreateOptionColumn() {
  // Check boxes, not radio buttons: the two kinds are independent, and both or neither can be
  // chosen.
  polarBox = MakeCheckBox(kindGroup, "CheckBox7", tr("Polárny graf"), {16, 24}, true);
  rectangularBox = MakeCheckBox(kindGroup, "CheckBox6", tr("Pravouhlý graf"), {16, 48});
  gridBox =
      MakeCheckBox(chartGroup, "CheckBox3", tr("Zobraziť mriežku"), {Right, 48}, true);
  autoShowBox = MakeCheckBox(chartGroup, "CheckBox1",
                             tr("Po výpočte automaticky zobraziť graf"), {Right, 80});
  transparentBox =
      MakeCheckBox(chartGroup, "CheckBox4", tr("Priehľadný graf"), {Right, 112});
  mainOnTopBox =
      MakeCheckBox(chartGroup, "CheckBox5", tr("Hlavné okno na popredí"), {Right, 144});
  redrawOnResizeBox =
      MakeCheckBox(chartGroup, "CheckBox2", tr("Vykreslovať charakteristiku pri zmene"),
                   {Right, 176}, true);
  hintsBox = MakeCheckBox(chartGroup, "CheckBox8", tr("Zobrazovať nápovedu"),
                          {Right, 208}, true);
  // The second line of the caption above it, 16 pixels lower and moved right by 18 to stand under
  // the text rather than under the box.
  MakeLabel(chartGroup, "Label1", tr("veľkosti okna grafu"), Right + 18, 192);
  necTraceBox =
      MakeCheckBox(chartGroup, "CheckBoxNec", tr("Priebeh NEC-2"), {Right, 232}, true);
}

// The scale buttons lie over the values group, in the outer group; the floor's row follows the
// dB button (placed by PlaceFloorRow once the faces are known).
void ChartSettingsDialog::CreateScaleRows() {
  // Both scale buttons must have the same parent: Qt makes radio buttons exclusive among siblings,
  // so checking one clears the other.
  absoluteButton =
      MakeRadioButton(chartGroup, "RadioButton2", tr("Graf v absolútnch hodnotách"),
                      QRect(16, 120, 0, 0));
  // The rectangle gives only the position; the size comes from the caption in the present font.
  absoluteButton->adjustSize();
  decibelButton = MakeRadioButton(chartGroup, "RadioButton1",
                                  tr("Graf v decibeloch (dB)"), QRect(16, 144, 0, 0));
  decibelButton->adjustSize();
  // No handler is connected yet, so DecibelChosen does not run, and the floor's row is simply left
  // enabled. Loading absolute-scale settings later unchecks this button, and AbsoluteChosen then
  // disables the row.
  decibelButton->setChecked(true);
  floorCaption =
      MakeLabel(chartGroup, "Label12", tr("Minimálna hodnota F(Theta) ="), 0, 0);
  floorEdit = MakeField(chartGroup, "Edit9", QStringLiteral("-50"), QRect(), 5);
  floorUnit = MakeLabel(chartGroup, "Label13", QStringLiteral("dB"), 0, 0);
  // The filter concerns what is typed; whether the number is in range is checked by Accept.
  AttachEntryFilter(floorEdit, TEntryFilterKind::SignedDecimal);
}

// Colour rows: caption, swatch and "Default" for background, fill and trace.
void ChartSettingsDialog::CreateColourRows() {
  // Makes a plain frame act as a button: the filled background carries the colour, and the event
  // filter handles clicks and keys.
  auto swatch = [this](const char* name, int y) {
    auto* p = new QFrame(chartGroup);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Box | QFrame::Plain);
    p->setLineWidth(1);
    p->setGeometry(152, y, 33, 17);
    p->setAutoFillBackground(true);
    p->setCursor(Qt::PointingHandCursor);
    // Without a focus policy a frame could not be reached with Tab, and the filter's keyboard and
    // focus branches would never run.
    p->setFocusPolicy(Qt::StrongFocus);
    p->installEventFilter(this);
    return p;
  };
  auto button = [this](const char* name, int y) {
    return MakeButton(chartGroup, name, tr("Pôvodná"), QRect(192, y, 57, 17));
  };
  QLabel* backgroundCaption =
      MakeLabel(chartGroup, "Label9", tr("Farba okolia grafu :"), 16, 186);
  QLabel* fillCaption =
      MakeLabel(chartGroup, "Label10", tr("Farba výplne grafu :"), 16, 210);
  QLabel* traceCaption =
      MakeLabel(chartGroup, "Label11", tr("Farba priebehu :"), 16, 234);
  // Qt's Tab order follows creation by default, so the swatches made here come before the
  // "Default" buttons made below.
  backgroundSwatch = swatch("Panel1", 184);
  fillSwatch = swatch("Panel2", 208);
  traceSwatch = swatch("Panel3", 232);
  // The NEC-2 trace's colour stands beside its check box in the right column.
  necTraceSwatch = swatch("PanelNec", 232);
  // The check box must have its final width by now. right() is the box's last pixel, so adding 8
  // leaves 7 pixels free between the two.
  necTraceSwatch->move(necTraceBox->geometry().right() + 8, 232);
  // This swatch has no caption of its own, so it borrows the trace's and adds NEC-2 to tell the
  // two apart.
  NameControl(necTraceSwatch, {traceCaption->text(), QStringLiteral("NEC-2")});
  backgroundDefaultButton = button("Button1", 184);
  fillDefaultButton = button("Button2", 208);
  traceDefaultButton = button("Button3", 232);
  // Each row's swatch and "Default" are named by the row's caption.
  const std::pair<QLabel*, std::pair<QFrame*, QPushButton*>> named[] = {
      {backgroundCaption, {backgroundSwatch, backgroundDefaultButton}},
      {fillCaption, {fillSwatch, fillDefaultButton}},
      {traceCaption, {traceSwatch, traceDefaultButton}}};
  for (const auto& [caption, controls] : named) {
    caption->setBuddy(controls.first);
    NameControl(controls.first, {caption->text()});
    // The three buttons share one text, so the row's caption is added to make each name distinct.
    NameControl(controls.second, {controls.second->text(), caption->text()});
  }
  // Only shown, not set: the members already hold these colours, and ApplySettings replaces them
  // with the document's.
  ShowSwatch(backgroundSwatch, background_);
  ShowSwatch(fillSwatch, fill_);
  ShowSwatch(traceSwatch, trace_);
  ShowSwatch(necTraceSwatch, necTrace_);
}

// The floor's row follows the dB button on its line, every caption whole in the dialog's face
// and on the button's baseline: caption, field (as wide as "-1000"), unit.
void ChartSettingsDialog::PlaceFloorRow() {
  // The whole row is measured from this button's right edge, so its size must be settled before
  // geometry() is read.
  decibelButton->adjustSize();
  const QRect db = decibelButton->geometry();
  auto onLine = [&db](QLabel* l, int x) {
    l->setGeometry(x, db.y(), l->sizeHint().width(), db.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  };
  // Each place starts from the right edge of the control before it, so caption, field and unit
  // must be placed in this order.
  onLine(floorCaption, db.right() + 5);
  const int fieldWidth = floorEdit->fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 10;
  // Ten pixels above the centre line and 21 high puts the field evenly about it: with the button
  // at y = 144 and 20 high, the centre is 153 and the field covers 143 to 163.
  floorEdit->setGeometry(floorCaption->geometry().right() + 4, db.center().y() - 10, fieldWidth,
                         21);
  onLine(floorUnit, floorEdit->geometry().right() + 4);
}

void ChartSettingsDialog::AddHints() {
  decibelButton->setToolTip(tr(
      "Graf vyžarovacej charakteristiky bude v decibeloch od dohnoty F(theta)dB až po 0dB"));
  absoluteButton->setToolTip(
      tr("Graf vyžarovacej charakteristiky bude v rozmedzí hodnôt 0 až 1."));
  // The range is written out in the text, so it has to be changed together with the limits the
  // floor is checked against.
  floorEdit->setToolTip(
      tr("F(Theta): Záporné reálne číslo v rozsahu -1000dB až -3dB, napríklad: -50dB"));
  backgroundSwatch->setToolTip(tr("Kliknutím nastavíte farbu okolia."));
  fillSwatch->setToolTip(tr("Kliknutím nastavíte farbu výplne."));
  traceSwatch->setToolTip(tr("Kliknutím nastavíte farbu priebehu."));
  necTraceBox->setToolTip(tr(
      "Po overení v NEC-2 (okno Analýza antény) kreslí oba grafy aj priebeh vypočítaný NEC-2."));
  necTraceSwatch->setToolTip(tr("Kliknutím nastavíte farbu priebehu NEC-2."));
  backgroundDefaultButton->setToolTip(tr("Kliknutím nastabíte pôvodnú farbu okolia."));
  fillDefaultButton->setToolTip(tr("Kliknutím nastabíte pôvodnú farbu výplne."));
  traceDefaultButton->setToolTip(tr("Kliknutím nastabíte pôvodnú farbu priebehu."));
  okButton->setToolTip(tr("Klinutím uložíte hodnoty a zatvoríte toto okno."));
}

void ChartSettingsDialog::ConnectHandlers() {
  // Every change reaches the settings store at once: drawing code reads the store, not us.
  for (QCheckBox* c : {autoShowBox, redrawOnResizeBox, gridBox, transparentBox, mainOnTopBox,
                       rectangularBox, polarBox, hintsBox, necTraceBox})
    connect(c, &QCheckBox::toggled, this, [this] { Publish(); });
  // One button is enough for both: choosing the absolute scale unchecks this one and so toggles it
  // too.
  connect(decibelButton, &QRadioButton::toggled, this, [this] { Publish(); });
  // textChanged also fires for setText, not just for typing, which is why ApplySettings holds back
  // publishing while it fills the controls.
  connect(floorEdit, &QLineEdit::textChanged, this, [this] { Publish(); });
  // Runs after the Publish connected above, as slots run in connection order. Settings() does not
  // read the enabled state, so nothing published depends on this.
  connect(decibelButton, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      DecibelChosen();
    else
      AbsoluteChosen();
  });
  connect(transparentBox, &QCheckBox::toggled, this, [this] { TransparencyToggled(); });
  connect(backgroundDefaultButton, &QPushButton::clicked, this, [this] { DefaultBackground(); });
  connect(fillDefaultButton, &QPushButton::clicked, this, [this] { DefaultFill(); });
  connect(traceDefaultButton, &QPushButton::clicked, this, [this] { DefaultTrace(); });
  connect(okButton, &QPushButton::clicked, this, [this] { Accept(); });
}

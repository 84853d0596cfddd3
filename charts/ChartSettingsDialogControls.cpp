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
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"

using namespace platform;
using namespace settings_layout;

void ChartSettingsDialog::CreateControls() {
  GroupBox1 = MakeGroup(this, "GroupBox1", QStringLiteral(" Nastavenia grafu "), QColor(255, 0, 0),
                        QRect(8, 8, 585 + Widening, 265));
  GroupBox2 = MakeGroup(GroupBox1, "GroupBox2", QStringLiteral(" Typ grafu "), QColor(0, 0, 128),
                        QRect(8, 21, 337 + Widening, 72));
  GroupBox3 = MakeGroup(GroupBox1, "GroupBox3", QStringLiteral(" Hodnoty grafu "),
                        QColor(0, 0, 255), QRect(8, 96, 337 + Widening, 73));
  for (auto [name, geometry] : {std::pair{"Bevel1", QRect(8, 176, 337 + Widening, 81)},
                                std::pair{"Bevel2", QRect(352 + Widening, 25, 225, 231)}}) {
    auto* f = new QFrame(GroupBox1);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(geometry);
  }
  CreateOptionColumn();
  CreateScaleRows();
  CreateColourRows();
  PlaceFloorRow();

  BitBtn1 =
      MakeButton(this, "BitBtn1", QStringLiteral("&OK"), QRect(256 + Widening / 2, 280, 81, 25));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  Panel4 = new QLabel(QStringLiteral("Zmena hodnôt sa aplikuje až po výpočte."), this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel4->setAlignment(Qt::AlignCenter);
  Panel4->setGeometry(0, 312, 601 + Widening, 17);
  AddHints();
  ConnectHandlers();
}

// The chart kinds in their group, and the right column of options.
void ChartSettingsDialog::CreateOptionColumn() {
  CheckBox7 = MakeCheckBox(GroupBox2, "CheckBox7", QStringLiteral("Polárny graf"), {16, 24}, true);
  CheckBox6 = MakeCheckBox(GroupBox2, "CheckBox6", QStringLiteral("Pravouhlý graf"), {16, 48});
  CheckBox3 =
      MakeCheckBox(GroupBox1, "CheckBox3", QStringLiteral("Zobraziť mriežku"), {Right, 48}, true);
  CheckBox1 = MakeCheckBox(GroupBox1, "CheckBox1",
                           QStringLiteral("Po výpočte automaticky zobraziť graf"), {Right, 80});
  CheckBox4 = MakeCheckBox(GroupBox1, "CheckBox4", QStringLiteral("Priehľadný graf"), {Right, 112});
  CheckBox5 =
      MakeCheckBox(GroupBox1, "CheckBox5", QStringLiteral("Hlavné okno na popredí"), {Right, 144});
  CheckBox2 =
      MakeCheckBox(GroupBox1, "CheckBox2", QStringLiteral("Vykreslovať charakteristiku pri zmene"),
                   {Right, 176}, true);
  CheckBox8 = MakeCheckBox(GroupBox1, "CheckBox8", QStringLiteral("Zobrazovať nápovedu"),
                           {Right, 208}, true);
  Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("veľkosti okna grafu"), Right + 18, 192);
  CheckBoxNec =
      MakeCheckBox(GroupBox1, "CheckBoxNec", QStringLiteral("Priebeh NEC-2"), {Right, 232}, true);
}

// The scale buttons lie over the values group, in the outer group; the floor's row follows the
// dB button (placed by PlaceFloorRow once the faces are known).
void ChartSettingsDialog::CreateScaleRows() {
  RadioButton2 =
      MakeRadioButton(GroupBox1, "RadioButton2", QStringLiteral("Graf v absolútnch hodnotách"),
                      QRect(16, 120, 0, 0));
  RadioButton2->adjustSize();
  RadioButton1 = MakeRadioButton(GroupBox1, "RadioButton1",
                                 QStringLiteral("Graf v decibeloch (dB)"), QRect(16, 144, 0, 0));
  RadioButton1->adjustSize();
  RadioButton1->setChecked(true);
  Label12 = MakeLabel(GroupBox1, "Label12", QStringLiteral("Minimálna hodnota F(Theta) ="), 0, 0);
  Edit9 = MakeField(GroupBox1, "Edit9", QStringLiteral("-50"), QRect(), 5);
  Label13 = MakeLabel(GroupBox1, "Label13", QStringLiteral("dB"), 0, 0);
  AttachEntryFilter(Edit9, TEntryFilterKind::SignedDecimal);
}

// Colour rows: caption, swatch and "Default" for background, fill and trace.
void ChartSettingsDialog::CreateColourRows() {
  auto swatch = [this](const char* name, int y) {
    auto* p = new QFrame(GroupBox1);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Box | QFrame::Plain);
    p->setLineWidth(1);
    p->setGeometry(152, y, 33, 17);
    p->setAutoFillBackground(true);
    p->setCursor(Qt::PointingHandCursor);
    p->installEventFilter(this);
    return p;
  };
  auto button = [this](const char* name, int y) {
    return MakeButton(GroupBox1, name, QStringLiteral("Default"), QRect(192, y, 57, 17));
  };
  Label9 = MakeLabel(GroupBox1, "Label9", QStringLiteral("Farba okolia grafu :"), 16, 186);
  Label10 = MakeLabel(GroupBox1, "Label10", QStringLiteral("Farba výplne grafu :"), 16, 210);
  Label11 = MakeLabel(GroupBox1, "Label11", QStringLiteral("Farba priebehu :"), 16, 234);
  Panel1 = swatch("Panel1", 184);
  Panel2 = swatch("Panel2", 208);
  Panel3 = swatch("Panel3", 232);
  // The NEC-2 trace's colour stands beside its check box in the right column.
  PanelNec = swatch("PanelNec", 232);
  PanelNec->move(CheckBoxNec->geometry().right() + 8, 232);
  Button1 = button("Button1", 184);
  Button2 = button("Button2", 208);
  Button3 = button("Button3", 232);
  ShowSwatch(Panel1, background_);
  ShowSwatch(Panel2, fill_);
  ShowSwatch(Panel3, trace_);
  ShowSwatch(PanelNec, necTrace_);
}

// The floor's row follows the dB button on its line, every caption whole in the dialog's face
// and on the button's baseline: caption, field (as wide as "-1000"), unit.
void ChartSettingsDialog::PlaceFloorRow() {
  RadioButton1->adjustSize();
  const QRect db = RadioButton1->geometry();
  auto onLine = [&db](QLabel* l, int x) {
    l->setGeometry(x, db.y(), l->sizeHint().width(), db.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  };
  onLine(Label12, db.right() + 5);
  const int fieldWidth = Edit9->fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 10;
  Edit9->setGeometry(Label12->geometry().right() + 4, db.center().y() - 10, fieldWidth, 21);
  onLine(Label13, Edit9->geometry().right() + 4);
}

void ChartSettingsDialog::AddHints() {
  RadioButton1->setToolTip(QStringLiteral(
      "Graf vyžarovacej charakteristiky bude v decibeloch od dohnoty F(theta)dB až po 0dB"));
  RadioButton2->setToolTip(
      QStringLiteral("Graf vyžarovacej charakteristiky bude v rozmedzí hodnôt 0 až 1."));
  Edit9->setToolTip(
      QStringLiteral("F(Theta): Záporné reálne číslo v rozsahu -1000dB až -3dB, napríklad: -50dB"));
  Panel1->setToolTip(QStringLiteral("Kliknutím nastavíte farbu okolia."));
  Panel2->setToolTip(QStringLiteral("Kliknutím nastavíte farbu výplne."));
  Panel3->setToolTip(QStringLiteral("Kliknutím nastavíte farbu priebehu."));
  CheckBoxNec->setToolTip(QStringLiteral(
      "Po overení v NEC-2 (okno Analýza antény) kreslí oba grafy aj priebeh vypočítaný NEC-2."));
  PanelNec->setToolTip(QStringLiteral("Kliknutím nastavíte farbu priebehu NEC-2."));
  Button1->setToolTip(QStringLiteral("Kliknutím nastabíte pôvodnú farbu okolia."));
  Button2->setToolTip(QStringLiteral("Kliknutím nastabíte pôvodnú farbu výplne."));
  Button3->setToolTip(QStringLiteral("Kliknutím nastabíte pôvodnú farbu priebehu."));
  BitBtn1->setToolTip(QStringLiteral("Klinutím uložíte hodnoty a zatvoríte toto okno."));
}

void ChartSettingsDialog::ConnectHandlers() {
  // Every change reaches the settings store at once: drawing code reads the store, not us.
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7,
                       CheckBox8, CheckBoxNec})
    connect(c, &QCheckBox::toggled, this, [this] { Publish(); });
  connect(RadioButton1, &QRadioButton::toggled, this, [this] { Publish(); });
  connect(Edit9, &QLineEdit::textChanged, this, [this] { Publish(); });
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      RadioButton1Click();
    else
      RadioButton2Click();
  });
  connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window's controls: its groups, rows and plot, at their fixed places.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/Gauge.h"
#include "platform/desktop/LocaleText.h"
#include "sweep/SweepWindow.h"
#include "sweep/SweepWindowLayout.h"

using namespace platform;
using namespace sweep_layout;

namespace {
QString Utf8(const char* s) { return QString::fromUtf8(s); }
QLabel* Caption(QWidget* parent, const char* name, const char* text, int x, int y) {
  return MakeLabel(parent, name, Utf8(text), x, y);
}
QLineEdit* NumberField(QWidget* parent, const char* name, const QString& text, QRect geometry,
                       int maxLength, const char* hint) {
  return MakeField(parent, name, text, geometry, maxLength, Utf8(hint));
}
QFont BoldOf(QFont f) {
  f.setBold(true);
  return f;
}
}  // namespace

void SweepWindow::CreateControls() {
  GroupBox1 = MakeGroup(this, "GroupBox1", Utf8(" Parametre simulácie "), QColor(255, 0, 0),
                        QRect(4, 0, 458, 138));
  GroupBox2 = MakeGroup(GroupBox1, "GroupBox2",
                        Utf8(" Vplyv zmeny parametra antény na vyžarovaciu charakteristiku "),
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
  const int rowO = 18, rowAlfa = 40, rowN = 62;
  RadioButton3 = MakeRadioButton(GroupBox2, "RadioButton3", Utf8("F=f(O) - Zmena obvodu špirály"),
                                 QRect(8, rowO, 220, 20));
  RadioButton2 =
      MakeRadioButton(GroupBox2, "RadioButton2", Utf8("F=f(Alfa) - Zmena uhla stúpania závitu"),
                      QRect(8, rowAlfa, 220, 20));
  RadioButton1 = MakeRadioButton(GroupBox2, "RadioButton1", Utf8("F=f(N) - Zmena počtu závitov"),
                                 QRect(8, rowN, 164, 20));
  CheckBox1 = MakeCheckBox(GroupBox2, "CheckBox1", Utf8("N-celé číslo"), QRect(172, rowN, 80, 20));
  CheckBox1->setEnabled(false);

  // Each range: its caption and start field, "do" and the end field, then its unit if any.
  struct TRangeRow {
    int y;
    QLabel** caption;
    const char *captionName, *captionText;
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
    QLabel** unit;
    const char *unitName, *unitText;
  };
  const TRangeRow rows[] = {
      {rowO, &Label5, "Label5", "O/Lamda =", &Edit5, "Edit5", FloatText(0.5L),
       "O/Lambda_min: Kladné reálne číslo menšie ako O/Lambda_max.", &Label6, "Label6", &Edit6,
       "Edit6", QStringLiteral("20"), "O/Lambda_max: Kladné reálne číslo väčšie ako O/Lambda_min.",
       nullptr, nullptr, nullptr},
      {rowAlfa, &Label3, "Label3", "Alfa =", &Edit3, "Edit3", QStringLiteral("5"),
       "Alfa_min: Kladné reálne číslo menšie ako Alfa_max.", &Label4, "Label4", &Edit4, "Edit4",
       QStringLiteral("89"), "Alfa_max: Kladné reálne číslo väčšie ako Alfa_min a menšie ako 90°",
       &Label10, "Label10", "deg"},
      {rowN, &Label1, "Label1", "N =", &Edit1, "Edit1", QStringLiteral("3"),
       "N_min: Kladné reálne/celé číslo menšie ako N_max.", &Label2, "Label2", &Edit2, "Edit2",
       QStringLiteral("50"), "N_max: Kladné reálne/celé číslo väčšie ako N_min.", &Label9, "Label9",
       "záv"},
  };
  for (const TRangeRow& r : rows) {
    *r.caption = MakeRightLabel(GroupBox2, r.captionName, Utf8(r.captionText), 274, r.y + 3);
    *r.from =
        NumberField(GroupBox2, r.fromName, r.fromText, QRect(276, r.y, 48, 21), 7, r.fromHint);
    *r.until = Caption(GroupBox2, r.untilName, "do", 332, r.y + 3);
    *r.to = NumberField(GroupBox2, r.toName, r.toText, QRect(352, r.y, 48, 21), 7, r.toHint);
    if (r.unit) *r.unit = Caption(GroupBox2, r.unitName, r.unitText, UnitBesideEnd, r.y + 3);
  }
}

// The bottom row of the group: Start and Stop in one place, the gauge, PK and PU.
void SweepWindow::CreateRunRow() {
  BitBtn1 = MakeButton(GroupBox1, "BitBtn1", Utf8("Štart"), QRect(8, 107, 75, 25));
  BitBtn2 = MakeButton(GroupBox1, "BitBtn2", QStringLiteral("Stop"), QRect(8, 107, 75, 25));
  BitBtn2->hide();
  Gauge1 = new Gauge(GroupBox1);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setGeometry(90, 110, 106, 19);
  Gauge1->SetForeColor(Qt::blue);
  Gauge1->SetBackColor(QColor());
  Gauge1->SetProgress(0);
  Label8 = Caption(GroupBox1, "Label8", "Počet krokov=", 204, 113);
  Edit8 = NumberField(GroupBox1, "Edit8", QStringLiteral("1000"), QRect(274, 109, 46, 21), 6,
                      "PK: Kladné celé číslo, napríklad: 1000");
  Label7 = MakeRightLabel(GroupBox1, "Label7", Utf8("Presnosť uhla ="), 402, 113);
  Edit7 = NumberField(GroupBox1, "Edit7", QStringLiteral("1800"), QRect(404, 109, 46, 21), 6,
                      "PU: Kladné celé číslo väčšie ako 35, napríklad: 1800");
}

// The row under the group: delay, the swept value, the scale and its floor; the maximum below.
void SweepWindow::CreateOptionsRow() {
  const int row2 = 144;
  CheckBox3 = MakeCheckBox(this, "CheckBox3", Utf8("Oneskorenie ="), QRect(12, row2, 96, 20));
  Edit10 = NumberField(this, "Edit10", QStringLiteral("10"), QRect(108, row2 - 1, 44, 21), 5,
                       "Onesk.: Kladné celé číslo od 1ms do 99999ms, napríklad: 10ms");
  Edit10->setEnabled(false);
  Label31 = Caption(this, "Label31", "ms", 156, row2 + 3);
  Label31->setEnabled(false);
  Label11 = Caption(this, "Label11", "Parameter", 184, row2 + 3);
  Label11->setFont(BoldOf(font()));
  Label11->resize(130, Label11->height());
  CheckBox2 = MakeCheckBox(this, "CheckBox2", QStringLiteral("Graf dB"), QRect(316, row2, 64, 20));
  Label29 = Caption(this, "Label29", "Fmin =", 380, row2 + 3);
  Label29->setEnabled(false);
  Edit9 = NumberField(this, "Edit9", QStringLiteral("-50"), QRect(414, row2 - 1, 30, 21), 5,
                      "Fmin: Záporné reálne číslo v rozsahu -1000dB až -3dB, napríklad: -50dB");
  Edit9->setEnabled(false);
  // Wide enough for the floor's longest value, "-1000", in the window's face; the scale's
  // controls move left by what it grows, taken from the room of the swept value's caption.
  const int floorWidth = Edit9->fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 12;
  if (floorWidth > Edit9->width()) {
    const int grow = floorWidth - Edit9->width();
    for (QWidget* w : {static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(Label29),
                       static_cast<QWidget*>(Edit9)})
      w->move(w->x() - grow, w->y());
    Edit9->resize(floorWidth, Edit9->height());
    Label11->resize(Label11->width() - grow, Label11->height());
  }
  Label30 = Caption(this, "Label30", "dB", Edit9->geometry().right() + 4, row2 + 3);
  Label30->setEnabled(false);

  Label12 = Caption(this, "Label12", "Fmax", 12, 170);
  Label12->setFont(BoldOf(font()));
  Label12->resize(130, Label12->height());
}

// The plot, and its labels on top of it in their own face (Arial bold 9 points).
void SweepWindow::CreatePlot() {
  Image1 = new Canvas(QSize(model::SweepPlotSize, model::SweepPlotSize), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->move(PlotLeft, PlotTop);
  Image1->SetSize(400, 400);
  const QFont plotFont = ArialFont(9, true);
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
  } angles[] = {{&Label20, "Label20", "0°", 230, 185},   {&Label21, "Label21", "30°", 332, 212},
                {&Label22, "Label22", "60°", 410, 290},  {&Label17, "Label17", "90°", 438, 393},
                {&Label28, "Label28", "120°", 407, 504}, {&Label27, "Label27", "150°", 324, 580},
                {&Label26, "Label26", "180°", 220, 605}, {&Label25, "Label25", "-150°", 108, 580},
                {&Label24, "Label24", "-120°", 28, 504}, {&Label23, "Label23", "-90°", 5, 393},
                {&Label18, "Label18", "-60°", 33, 290},  {&Label19, "Label19", "-30°", 114, 212}};
  for (const auto& a : angles) *a.label = plotLabel(a.name, a.text, a.x, a.y);
  // The radius labels carry captions of up to five characters ("-2,4", "-800", "0.8").
  const QString sep = QLocale().decimalPoint();
  const char* design[] = {"2", "4", "6", "8"};
  const struct {
    QLabel** label;
    const char* name;
    int x;
  } radius[] = {{&Label13, "Label13", 276},
                {&Label14, "Label14", 317},
                {&Label15, "Label15", 358},
                {&Label16, "Label16", 397}};
  for (int j = 0; j < 4; ++j) {
    *radius[j].label = plotLabel(radius[j].name, "", radius[j].x, 401);
    (*radius[j].label)->setText(QStringLiteral("0") + sep + QString::fromLatin1(design[j]));
    (*radius[j].label)->adjustSize();
  }
}

// Key filters: N follows "N-celé číslo".
void SweepWindow::AttachFilters() {
  const auto wholeN = [this] { return CheckBox1->isChecked(); };
  AttachEntryFilter(Edit1, TEntryFilterKind::DecimalOrInteger, wholeN);
  AttachEntryFilter(Edit2, TEntryFilterKind::DecimalOrInteger, wholeN);
  for (QLineEdit* e : {Edit3, Edit4, Edit5, Edit6})
    AttachEntryFilter(e, TEntryFilterKind::UnsignedDecimal);
  for (QLineEdit* e : {Edit7, Edit8, Edit10})
    AttachEntryFilter(e, TEntryFilterKind::UnsignedInteger);
  AttachEntryFilter(Edit9, TEntryFilterKind::SignedDecimal);
}

void SweepWindow::ConnectHandlers() {
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RadioButton1Click();
  });
  connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RadioButton2Click();
  });
  connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RadioButton3Click();
  });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
  connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
}

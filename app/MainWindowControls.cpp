// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: the inputs, the run's group, the helix picture and the results,
// at their fixed places in a 695 × 351 client area.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/Gauge.h"
#include "platform/desktop/LocaleText.h"
#include "platform/widgets/SvgPicture.h"

using namespace platform;

namespace {

constexpr int ClientWidth = 695;
constexpr int ClientHeight = 351;

// Labels of a group numbered in the order they are made, as the window has always named them.
class TLabels {
 public:
  explicit TLabels(int* counter) : counter_(counter) {}
  QLabel* At(QWidget* group, const QString& text, int x, int y) const {
    return MakeLabel(group, Next(), text, x, y);
  }
  QLabel* RightAt(QWidget* group, const QString& text, int right, int y) const {
    return MakeRightLabel(group, Next(), text, right, y);
  }

 private:
  QString Next() const { return QStringLiteral("Label%1").arg(++*counter_); }
  int* counter_;
};

QLineEdit* Field(QWidget* group, const char* name, const QString& text, int x, int y, int w) {
  return MakeField(group, QString::fromLatin1(name), text, QRect(x, y, w, 21));
}

}  // namespace

void MainWindow::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  client->setFixedSize(ClientWidth, ClientHeight);
  // Tahoma 8 pt of the classic dialogs, at the size that lets the longest caption fit its
  // 217-pixel group.
  client->setFont(TahomaPixels(10));
  setCentralWidget(client);
  int labels = 0;
  CreateInputs(client, &labels);
  CreateRunGroup(client, &labels);
  CreatePicture(client);
  CreateOutputs(client, &labels);
  SetUpFields();
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void MainWindow::CreateInputs(QWidget* client, int* labels) {
  GroupBox1 = MakeGroup(client, QStringLiteral("GroupBox1"), QStringLiteral(" Vstupné parametre "),
                        QColor(0, 0, 255), QRect(7, 8, 217, 217));
  const TLabels l(labels);
  QWidget* g = GroupBox1;
  const int editX = 42, editW = 56, unitX = editX + editW + 5;
  l.At(g, QStringLiteral("Pracovná rekvencia :"), 6, 20);
  l.At(g, QStringLiteral("Lambda [m]:"), 132, 20);
  l.RightAt(g, QStringLiteral("f ="), editX - 4, 39);
  Edit1 = Field(g, "Edit1", QStringLiteral("2400"), editX, 35, editW);
  l.At(g, QStringLiteral("MHz"), unitX, 39);
  Edit12 = Field(g, "Edit12", FloatText(0.125L), 132, 35, 77);
  l.At(g, QStringLiteral("Obvod špirály O=(3/4 až 4/3)*Lambda :"), 6, 66);
  l.RightAt(g, QStringLiteral("O ="), editX - 4, 85);
  Edit2 = Field(g, "Edit2", FloatText(1.1L), editX, 81, editW);
  l.At(g, QStringLiteral("*"), unitX, 85);
  l.At(g, QStringLiteral("Lambda"), unitX + 10, 85);
  l.At(g, QStringLiteral("Uhol stúpania závitu  Alfa = 12° až 15° :"), 6, 112);
  l.RightAt(g, QStringLiteral("Alfa ="), editX - 4, 131);
  Edit3 = Field(g, "Edit3", FloatText(13.5L), editX, 127, editW);
  l.At(g, QStringLiteral("Deg"), unitX, 131);
  l.At(g, QStringLiteral("Počet závitov n>3 :"), 6, 158);
  l.RightAt(g, QStringLiteral("n ="), editX - 4, 177);
  Edit4 = Field(g, "Edit4", QStringLiteral("10"), editX, 173, editW);
  l.At(g, QStringLiteral("záv."), unitX, 177);
}

// Compute, Stop, progress and the charts.
void MainWindow::CreateRunGroup(QWidget* client, int* labels) {
  GroupBox2 = MakeGroup(client, QStringLiteral("GroupBox2"), QStringLiteral(" Výpočet "),
                        QColor(0, 128, 0), QRect(243, 8, 129, 217));
  const TLabels l(labels);
  QWidget* g = GroupBox2;
  l.At(g, QStringLiteral("Najmenší krok uhla :"), 8, 20);
  l.RightAt(g, QStringLiteral("k ="), 30, 39);
  Edit7 = Field(g, "Edit7", FloatText(0.1L), 34, 35, 58);
  l.At(g, QStringLiteral("Deg"), 97, 39);
  BitBtn1 = MakeButton(g, QStringLiteral("BitBtn1"), QStringLiteral("Vypočítaj"),
                       QRect(8, 66, 113, 27), QStringLiteral(":/glyph_compute.svg"));
  BitBtn1->setDefault(true);
  BitBtn2 = MakeButton(g, QStringLiteral("BitBtn2"), QStringLiteral("Stop"), QRect(8, 98, 113, 27),
                       QStringLiteral(":/glyph_stop.svg"));
  l.At(g, QStringLiteral("Postup výpočtu :"), 8, 134);
  Gauge1 = new Gauge(g);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setGeometry(8, 150, 113, 19);
  Gauge1->SetForeColor(QColor(0, 0, 255));
  Gauge1->SetBackColor(QColor());  // the button face
  Gauge1->SetProgress(0);
  Button1 = MakeButton(g, QStringLiteral("Button1"), QStringLiteral("Zobraziť graf"),
                       QRect(8, 180, 113, 25));
}

// The helix picture in its sunken panel.
void MainWindow::CreatePicture(QWidget* client) {
  Panel2 = new QFrame(client);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setLineWidth(1);
  Panel2->setGeometry(391, 14, 297, 209);
  auto* picture = new QLabel(Panel2);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setGeometry(2, 2, 293, 205);
  picture->setPixmap(SvgPixmap(QStringLiteral(":/helix.svg"), picture->size(), devicePixelRatio()));
  Image1 = picture;
}

// The results: four columns of caption, symbol, field and unit, in two rows.
void MainWindow::CreateOutputs(QWidget* client, int* labels) {
  GroupBox3 = MakeGroup(client, QStringLiteral("GroupBox3"), QStringLiteral(" Vypočítané hodnoty "),
                        QColor(255, 0, 0), QRect(7, 232, 681, 113));
  const TLabels l(labels);
  struct Output {
    const char* name;
    const char* caption;
    const char* symbol;
    const char* unit;
    QLineEdit** field;
  };
  const Output outputs[] = {
      {"Edit5", "Zisk antény :", "G =", "dBi", &Edit5},
      {"Edit6", "Rezistancia antény:", "R =", "Ohm", &Edit6},
      {"Edit8", "Dĺžka špirály :", "L =", "cm", &Edit8},
      {"Edit13", "Rozostup závitov :", "RZ =", "cm", &Edit13},
      {"Edit11", "Priemer špirály :", "D =", "cm", &Edit11},
      {"Edit10", "Dĺžka jedného závitu :", "LZ =", "cm", &Edit10},
      {"Edit9", "Dĺžka vodiča špirály", "LV =", "cm", &Edit9},
      {"Edit14", "Priemer reflektora min :", "DR =", "cm", &Edit14},
  };
  for (int i = 0; i < 8; ++i) {
    const Output& o = outputs[i];
    const int col = 8 + 167 * (i % 4);
    const int top = i < 4 ? 18 : 62;
    l.At(GroupBox3, QString::fromUtf8(o.caption), col, top);
    l.RightAt(GroupBox3, QString::fromUtf8(o.symbol), col + 28, top + 19);
    *o.field = Field(GroupBox3, o.name, QString(), col + 31, top + 15, 108);
    l.At(GroupBox3, QString::fromUtf8(o.unit), col + 143, top + 19);
  }
}

// Read-only outputs, the grey wavelength, and the inputs' lengths, hints and key filters.
void MainWindow::SetUpFields() {
  for (QLineEdit* e : {Edit5, Edit6, Edit8, Edit13, Edit11, Edit10}) e->setReadOnly(true);
  // The wavelength shows the frequency's result at once; grey as it cannot be typed into.
  Edit12->setReadOnly(true);
  QPalette p = Edit12->palette();
  p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
  Edit12->setPalette(p);
  Edit12->setToolTip(QStringLiteral("Aktuálna vlnová dĺžka pracovnej frekvencie."));

  struct Input {
    QLineEdit* field;
    TEntryFilterKind kind;
    const char* hint;
  };
  const Input inputs[] = {
      {Edit1, TEntryFilterKind::UnsignedDecimal, "f: Kladné reálne číslo, napríklad: 2400"},
      {Edit2, TEntryFilterKind::UnsignedDecimal, "O: Kladné reálne číslo, napríklad: 1"},
      {Edit3, TEntryFilterKind::UnsignedDecimal,
       "Alfa: Kladné reálne číslo v rozsahu 1° až 89°, napríklad: 13,5°"},
      {Edit4, TEntryFilterKind::UnsignedInteger, "n: Kladné celé číslo, napríklad: 10"},
      {Edit7, TEntryFilterKind::UnsignedDecimal,
       "k: Kladné reálne číslo maximum=37, napríklad: 0,1"},
  };
  for (const Input& in : inputs) {
    in.field->setMaxLength(8);
    in.field->setToolTip(QString::fromUtf8(in.hint));
    AttachEntryFilter(in.field, in.kind);
  }
}

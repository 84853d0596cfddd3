#include "charts/Unit3.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "charts/ChartSettings.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Nastavenia"));
  setFixedSize(601, 329);
  CreateControls();
}

void TForm3::CreateControls() {
  auto check = [this](const char* name, const char* text, bool on, int x, int y) {
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(on);
    c->move(x, y);
    return c;
  };
  CheckBox7 = check("CheckBox7", "Polárny graf", true, 24, 53);
  CheckBox6 = check("CheckBox6", "Pravouhlý graf", false, 24, 77);
  CheckBox3 = check("CheckBox3", "Zobraziť mriežku", true, 368, 48);
  CheckBox1 = check("CheckBox1", "Po výpočte automaticky zobraziť graf", false, 368, 80);
  CheckBox4 = check("CheckBox4", "Priehľadný graf", false, 368, 112);
  CheckBox5 = check("CheckBox5", "Hlavné okno na popredí", false, 368, 144);
  CheckBox2 = check("CheckBox2", "Vykreslovať charakteristiku pri zmene", true, 368, 176);
  CheckBox8 = check("CheckBox8", "Zobrazovať nápovedu", true, 368, 208);
  RadioButton2 = new QRadioButton(QStringLiteral("Graf v absolútnch hodnotách"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton1 = new QRadioButton(QStringLiteral("Graf v decibeloch (dB)"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setChecked(true);
  Edit9 = new QLineEdit(QStringLiteral("-50"), this);
  Edit9->setObjectName(QStringLiteral("Edit9"));
  Edit9->setMaxLength(5);
  auto panel = [this](const char* name) {
    auto* p = new QFrame(this);
    p->setObjectName(QString::fromLatin1(name));
    return p;
  };
  Panel1 = panel("Panel1");
  Panel2 = panel("Panel2");
  Panel3 = panel("Panel3");
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
}

void TForm3::SetBackgroundColour(const QColor& c) { background_ = c; }
void TForm3::SetFillColour(const QColor& c) { fill_ = c; }
void TForm3::SetTraceColour(const QColor& c) { trace_ = c; }
void TForm3::BitBtn1Click() {}

TChartSettings CurrentChartSettings() {
  TChartSettings s;
  if (!Form3) return s;
  s.ShowPolar = Form3->CheckBox7->isChecked();
  s.ShowRectangular = Form3->CheckBox6->isChecked();
  s.DecibelScale = Form3->RadioButton1->isChecked();
  s.FminText = Form3->Edit9->text();
  s.BackgroundColour = Form3->BackgroundColour();
  s.FillColour = Form3->FillColour();
  s.TraceColour = Form3->TraceColour();
  s.ShowGrid = Form3->CheckBox3->isChecked();
  s.AutoShow = Form3->CheckBox1->isChecked();
  s.TransparentChart = Form3->CheckBox4->isChecked();
  s.MainOnTop = Form3->CheckBox5->isChecked();
  s.RedrawOnResize = Form3->CheckBox2->isChecked();
  s.ShowHints = Form3->CheckBox8->isChecked();
  return s;
}

QColor ResolveColour(const QColor& c) {
  return c.isValid() ? c : QApplication::palette().color(QPalette::Button);
}

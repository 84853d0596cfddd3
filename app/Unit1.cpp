#include "app/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "platform/Gauge.h"
#include "platform/Services.h"

bool StopRequested = false;
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velmorat"));
  CreateControls();
  CreateMenu();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(695, 351);
  setCentralWidget(client);
  auto edit = [client](const char* name, const char* text) {
    auto* e = new QLineEdit(QString::fromUtf8(text), client);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  GroupBox1 = new QGroupBox(QStringLiteral(" Vstupné parametre "), client);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox2 = new QGroupBox(QStringLiteral(" Výpočet "), client);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox3 = new QGroupBox(QStringLiteral(" Vypočítané hodnoty "), client);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  Edit1 = edit("Edit1", "2400");
  Edit2 = edit("Edit2", "1,1");
  Edit3 = edit("Edit3", "13,5");
  Edit4 = edit("Edit4", "10");
  Edit7 = edit("Edit7", "0,1");
  Edit12 = edit("Edit12", "0,125");
  Edit5 = edit("Edit5", "");
  Edit6 = edit("Edit6", "");
  Edit8 = edit("Edit8", "");
  Edit13 = edit("Edit13", "");
  Edit11 = edit("Edit11", "");
  Edit10 = edit("Edit10", "");
  Edit9 = edit("Edit9", "");
  Edit14 = edit("Edit14", "");
  BitBtn1 = new QPushButton(QStringLiteral("Vypočítaj"), client);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 = new QPushButton(QStringLiteral("Stop"), client);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  Button1 = new QPushButton(QStringLiteral("Zobraziť graf"), client);
  Button1->setObjectName(QStringLiteral("Button1"));
  Gauge1 = new platform::Gauge(client);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TForm1::CreateMenu() {
  auto act = [this](const char* name, const char* caption) {
    auto* a = new QAction(QString::fromUtf8(caption), this);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  Zobrazihodnoty1 = act("Zobrazihodnoty1", "Zobraziť hodnoty");
  Uloi1 = act("Uloi1", "Uložiť projekt *.TXT*");
  Uloihodnotygrafu1 = act("Uloihodnotygrafu1", "Uložiť hodnoty grafu *.CSV*");
  Pravouhlgraf1 = act("Pravouhlgraf1", "Pravouhlý graf");
  Polrnygraf1 = act("Polrnygraf1", "Polárny graf");
  Koniec1 = act("Koniec1", "Koniec !");
  Nstaveniaprogramu1 = act("Nstaveniaprogramu1", "Nstavenia programu");
  Simulciapirlovejantny1 = act("Simulciapirlovejantny1", "Simulácia špirálovej antény");
  Vpoetintegrlnychfunkci1 = act("Vpoetintegrlnychfunkci1", "Výpočet integrálnych funkcií");
  Opirlovchantnach1 = act("Opirlovchantnach1", "O špirálových anténach");
  Oprograme1 = act("Oprograme1", "O programe");
}

void TForm1::Button1Click() {}
void TForm1::Edit1Change() {}
void TForm1::Pravouhlgraf1Click() {}
void TForm1::Polrnygraf1Click() {}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TForm1::FormShow() {}

void TForm1::closeEvent(QCloseEvent* e) {
  // Any running computation ends at its next event point; then the program ends.
  StopRequested = true;
  platform::SetApplicationClosing(true);
  QMainWindow::closeEvent(e);
  QApplication::quit();
}

// The integral window's controls: three tabs, each with its formula, x, the run's controls and
// the results, at their fixed places.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/Controls.h"
#include "platform/EntryFilterQt.h"
#include "platform/Gauge.h"
#include "platform/SvgPicture.h"
#include "specfun/Unit7.h"

using namespace platform;

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }

QFrame* Bevel(QWidget* parent, const char* name, QFrame::Shape shape, const QRect& r) {
  auto* b = new QFrame(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFrameShape(shape);
  b->setFrameShadow(QFrame::Sunken);
  b->setGeometry(r);
  return b;
}

QLabel* Picture(QWidget* parent, const char* name, const char* resource) {
  auto* image = new QLabel(parent);
  image->setObjectName(QString::fromLatin1(name));
  image->setGeometry(24, 24, 385, 97);
  image->setPixmap(
      SvgPixmap(QString::fromLatin1(resource), image->size(), parent->devicePixelRatio()));
  return image;
}

// An editable combo box: Enter presses the compute button and does not add the typed text.
QComboBox* Combo(QWidget* parent, const char* name, const char* hint, const QStringList& items,
                 int current, int maxLength, TEntryFilterKind kind, const QRect& r) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(items);
  c->setCurrentIndex(current);
  c->lineEdit()->setMaxLength(maxLength);
  c->setGeometry(r);
  c->setToolTip(Utf8(hint));
  AttachEntryFilter(c, kind);
  return c;
}

QPushButton* RunButton(QWidget* parent, const char* name, const QString& text, const char* glyph) {
  QPushButton* b = MakeButton(parent, name, text, QRect(112, 126, 105, 25));
  b->setIcon(SvgIcon(QString::fromLatin1(glyph), {16, 32}));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

Gauge* RunGauge(QWidget* parent, const char* name) {
  auto* g = new Gauge(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setGeometry(224, 130, 65, 17);
  g->SetForeColor(QColor(0, 0, 255));
  g->SetBackColor(QColor());  // the button face
  g->SetProgress(0);
  return g;
}

}  // namespace

void TForm7::CreateControls() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight);
  QFont bold = font();
  bold.setBold(true);
  PageControl1->setFont(bold);  // the tab captions; the pages keep the window's plain face

  CreateSiCiTab();
  CreateFresnelTab();
  CreateBesselTab();

  QFont result(QStringLiteral("Arial"));
  result.setPixelSize(21);
  for (QLabel* l : {Label2, Label3, Label5, Label6, Label10}) {
    l->setFont(result);
    l->setFixedWidth(380);
    l->setFixedHeight(24);
  }
  for (QPushButton* stop : {BitBtn2, BitBtn3, BitBtn4}) stop->hide();
  PageControl1->setCurrentIndex(0);
  DescribeTabs();
  ConnectHandlers();
}

QWidget* TForm7::AddSheet(const char* name, const char* caption) {
  auto* page = new QWidget();
  page->setObjectName(QString::fromLatin1(name));
  page->setFont(font());
  PageControl1->addTab(page, Utf8(caption));
  return page;
}

// What every tab has at the same places: the frame, the formula, x and its label.
QLineEdit* TForm7::AddFormulaAndX(QWidget* page, const TTabNames& n, const char* formula,
                                  const char* xHint) {
  *n.frame = Bevel(page, n.frameName, QFrame::Box, QRect(8, 8, 412, 232));
  *n.image = Picture(page, n.imageName, formula);
  *n.xLabel = MakeLabel(page, n.xLabelName, QStringLiteral("x="), 24, 128);
  QLineEdit* x =
      MakeField(page, n.xName, QStringLiteral("1"), QRect(48, 128, 57, 21), 7, Utf8(xHint));
  AttachEntryFilter(x, TEntryFilterKind::SignedDecimal);
  return x;
}

// The run's controls: compute and Stop in one place, the gauge, the precision.
void TForm7::AddRunControls(QWidget* page, const TTabNames& n) {
  *n.compute = RunButton(page, n.computeName, Utf8("Vypopočítaj"), ":/specfun_compute.svg");
  *n.stop = RunButton(page, n.stopName, QStringLiteral("Stop"), ":/specfun_stop.svg");
  *n.gauge = RunGauge(page, n.gaugeName);
  *n.precisionLabel = MakeLabel(page, n.precisionLabelName, Utf8("Presnosť ="), 296, 132);
  *n.precision = Combo(page, n.precisionName, "Presnosť: Kladné celé číslo, napríklad: 1e6",
                       {QStringLiteral("1e4"), QStringLiteral("1e5"), QStringLiteral("1e6"),
                        QStringLiteral("1e7"), QStringLiteral("1e8"), QStringLiteral("1e9")},
                       2, 10, TEntryFilterKind::IntegerWithExponent, QRect(352, 128, 49, 21));
}

void TForm7::CreateSiCiTab() {
  TabSheet1 = AddSheet("TabSheet1", "Sin(x) a Cos(x) integrál");
  const TTabNames n{&Bevel1,  "Bevel1", &Image1,   "Image1",   &Label1,    "Label1",
                    "Edit1",  &BitBtn1, "BitBtn1", &BitBtn2,   "BitBtn2",  &Gauge1,
                    "Gauge1", &Label4,  "Label4",  &ComboBox4, "ComboBox4"};
  Edit1 =
      AddFormulaAndX(TabSheet1, n, ":/formula_sici.svg", "X: Reálne číslo okrem 0, napríklad: 1");
  AddRunControls(TabSheet1, n);
  Bevel2 = Bevel(TabSheet1, "Bevel2", QFrame::HLine, QRect(16, 162, 396, 4));
  Label2 = MakeLabel(TabSheet1, "Label2", QStringLiteral("Si(x)="), 24, 176);
  Label3 = MakeLabel(TabSheet1, "Label3", QStringLiteral("Ci(x)="), 24, 208);
}

void TForm7::CreateFresnelTab() {
  TabSheet2 = AddSheet("TabSheet2", "Fresnelov integrál");
  const TTabNames n{&Bevel3,  "Bevel3", &Image2,   "Image2",   &Label7,    "Label7",
                    "Edit3",  &BitBtn5, "BitBtn5", &BitBtn3,   "BitBtn3",  &Gauge2,
                    "Gauge2", &Label8,  "Label8",  &ComboBox3, "ComboBox3"};
  Edit3 = AddFormulaAndX(TabSheet2, n, ":/formula_fresnel.svg", "X: Reálne číslo, napríklad: 1");
  AddRunControls(TabSheet2, n);
  Bevel4 = Bevel(TabSheet2, "Bevel4", QFrame::HLine, QRect(16, 162, 396, 4));
  Label6 = MakeLabel(TabSheet2, "Label6", QStringLiteral("C(x)="), 24, 176);
  Label5 = MakeLabel(TabSheet2, "Label5", QStringLiteral("S(x)="), 24, 208);
}

// The Bessel tab puts its order field between the formula and the run's controls.
void TForm7::CreateBesselTab() {
  TabSheet3 = AddSheet("TabSheet3", "Besselove funkcie");
  const TTabNames n{&Bevel5,  "Bevel5", &Image3,   "Image3",   &Label9,    "Label9",
                    "Edit7",  &BitBtn6, "BitBtn6", &BitBtn4,   "BitBtn4",  &Gauge3,
                    "Gauge3", &Label12, "Label12", &ComboBox2, "ComboBox2"};
  Edit7 = AddFormulaAndX(TabSheet3, n, ":/formula_bessel.svg", "X: Reálne číslo, napríklad: 1");
  Label11 = MakeLabel(TabSheet3, "Label11", QStringLiteral("n="), 24, 152);
  ComboBox1 = Combo(TabSheet3, "ComboBox1", "n: Celé číslo, napríklad: 0",
                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                    0, 3, TEntryFilterKind::SignedInteger, QRect(48, 152, 41, 21));
  AddRunControls(TabSheet3, n);
  Bevel6 = Bevel(TabSheet3, "Bevel6", QFrame::HLine, QRect(16, 182, 396, 4));
  Label10 = MakeLabel(TabSheet3, "Label10", QStringLiteral("Jn(x)="), 24, 200);
}

// Each tab's controls and running caption, so that the three share one run.
void TForm7::DescribeTabs() {
  siCi_ = {.compute = BitBtn1,
           .stop = BitBtn2,
           .gauge = Gauge1,
           .x = Edit1,
           .precision = ComboBox4,
           .kind = model::TIntegral::SiCi,
           .runningCaption = Utf8("Velmorat - Prebieha výpočet intrgtálov Sin(x) a Cos(x)...")};
  fresnel_ = {.compute = BitBtn5,
              .stop = BitBtn3,
              .gauge = Gauge2,
              .x = Edit3,
              .precision = ComboBox3,
              .kind = model::TIntegral::Fresnel,
              .runningCaption = Utf8("Velmorat - Prebieha výpočet Fresnelovho integrálu...")};
  bessel_ = {.compute = BitBtn6,
             .stop = BitBtn4,
             .gauge = Gauge3,
             .x = Edit7,
             .precision = ComboBox2,
             .order = ComboBox1,
             .kind = model::TIntegral::Bessel,
             .runningCaption = Utf8("Velmorat - Prebieha výpočet Besselovhých funkcií...")};
}

void TForm7::ConnectHandlers() {
  connect(BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TForm7::BitBtn5Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm7::BitBtn6Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm7::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm7::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm7::BitBtn4Click);
}

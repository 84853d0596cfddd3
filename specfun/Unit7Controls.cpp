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

// The parent owns the frame and deletes it. Box draws the border round a page, HLine the separator
// above the results.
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
  // Set before the pixmap is made, because the pixmap is rendered for image->size().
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
  // Must precede lineEdit() below, which returns null while the combo box is not editable.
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

// Compute and Stop get the same rectangle, so just one of the two may be shown at a time; Begin
// and Idle swap them.
QPushButton* RunButton(QWidget* parent, const char* name, const QString& text, const char* glyph) {
  QPushButton* b = MakeButton(parent, name, text, QRect(112, 126, 105, 25));
  b->setIcon(SvgIcon(QString::fromLatin1(glyph), {16, 32}));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// No maximum is set here: Integrate sets it at the start of each run from the number of steps in
// the sum.
Gauge* RunGauge(QWidget* parent, const char* name) {
  auto* g = new Gauge(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setGeometry(224, 130, 65, 17);
  g->SetForeColor(QColor(0, 0, 255));
  // An invalid QColor stands for no colour of its own.
  g->SetBackColor(QColor());  // the button face
  g->SetProgress(0);
  return g;
}

}  // namespace

// The order matters: AddSheet needs PageControl1, the result labels and Stop buttons exist only
// after CreateTabs, and ConnectHandlers needs all six buttons.
void TForm7::CreateControls() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight);
  QFont bold = font();
  bold.setBold(true);
  PageControl1->setFont(bold);  // the tab captions; the pages keep the window's plain face

  CreateTabs();

  const QFont result = platform::PixelFont(QStringLiteral("Arial"), 21);
  // The labels start with just a prefix such as "Si(x)=" and get the number later, so they need a
  // fixed width with room for it. From x = 24 they reach 404, inside the frame's right edge at
  // 420.
  for (QLabel* l : {Label2, Label3, Label5, Label6, Label10}) {
    l->setFont(result);
    l->setFixedWidth(380);
    l->setFixedHeight(24);
  }
  // Puts every tab in its idle state. An explicit hide() also keeps the buttons hidden when the
  // window itself is first shown.
  for (QPushButton* stop : {BitBtn2, BitBtn3, BitBtn4}) stop->hide();
  PageControl1->setCurrentIndex(0);
  ConnectHandlers();
}

// The page is made without a parent; addTab reparents it, so the tab widget owns it from then on.
// Its font is set explicitly because it would otherwise inherit the bold face of the captions.
QWidget* TForm7::AddSheet(const char* name, const char* caption) {
  auto* page = new QWidget();
  page->setObjectName(QString::fromLatin1(name));
  page->setFont(font());
  PageControl1->addTab(page, Utf8(caption));
  return page;
}

// What every tab has at the same places: the frame, the formula, x and its label.
void TForm7::AddFormulaAndX(QWidget* page, const TTabNames& n) {
  // The frame is created first because Qt stacks later siblings on top. It covers the area of all
  // the controls, so made last it would lie over them and take their mouse clicks.
  n.frame.Keep(Bevel(page, n.frame.name, QFrame::Box, QRect(8, 8, 412, 232)));
  n.image.Keep(Picture(page, n.image.name, n.formula));
  n.xLabel.Keep(MakeLabel(page, n.xLabel.name, QStringLiteral("x="), 24, 128));
  QLineEdit* x = n.x.Keep(
      MakeField(page, n.x.name, QStringLiteral("1"), QRect(48, 128, 57, 21), 7, Utf8(n.xHint)));
  AttachEntryFilter(x, TEntryFilterKind::SignedDecimal);
}

// The Bessel function's order, below x.
void TForm7::AddOrder(QWidget* page) {
  Label11 = MakeLabel(page, "Label11", QStringLiteral("n="), 24, 152);
  // The list offers 0 to 5, but other orders of up to three characters can be typed, such as 12 or
  // -10. The text is checked only when a run starts.
  ComboBox1 = Combo(page, "ComboBox1", "n: Celé číslo, napríklad: 0",
                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                    0, 3, TEntryFilterKind::SignedInteger, QRect(48, 152, 41, 21));
}

// The run's controls: compute and Stop in one place, the gauge, the precision.
void TForm7::AddRunControls(QWidget* page, const TTabNames& n) {
  n.compute.Keep(RunButton(page, n.compute.name, Utf8("Vypopočítaj"), ":/specfun_compute.svg"));
  n.stop.Keep(RunButton(page, n.stop.name, QStringLiteral("Stop"), ":/specfun_stop.svg"));
  n.gauge.Keep(RunGauge(page, n.gauge.name));
  n.precisionLabel.Keep(MakeLabel(page, n.precisionLabel.name, Utf8("Presnosť ="), 296, 132));
  // Index 2 selects 1e6 at the start. The limit of ten characters leaves room for 1e9 written out
  // as 1000000000.
  n.precision.Keep(Combo(page, n.precision.name, "Presnosť: Kladné celé číslo, napríklad: 1e6",
                         {QStringLiteral("1e4"), QStringLiteral("1e5"), QStringLiteral("1e6"),
                          QStringLiteral("1e7"), QStringLiteral("1e8"), QStringLiteral("1e9")},
                         2, 10, TEntryFilterKind::IntegerWithExponent, QRect(352, 128, 49, 21)));
}

// The three tabs are built alike, and each describes its run so that the three share one; the
// Bessel tab has its order below x and one result, lower down.
void TForm7::CreateTabs() {
  using R = TTabNames::TResult;
  // Bundles a result label's slot and object name with its starting text and its y on the page.
  auto Result = [](QLabel** label, const char* name, const char* text, int y) {
    return R{{label, name}, text, y};
  };
  // The rows are filled by position, so their entries must keep the order of the members of
  // TTabNames. The Fresnel row puts Label6 with C(x) above Label5 with S(x), matching what
  // BitBtn5Click writes to each. The Bessel separator is at 182 instead of 162 because the order
  // box reaches down to 152 + 21 = 173. That row's second result is an empty R{}, which CreateTab
  // skips.
  const TTabNames tabs[] = {
      {model::TIntegral::SiCi, "Velmorat - Prebieha výpočet intrgtálov Sin(x) a Cos(x)...",
       Place(&TabSheet1, "TabSheet1"), "Sin(x) a Cos(x) integrál", Place(&Bevel1, "Bevel1"),
       Place(&Image1, "Image1"), ":/formula_sici.svg", Place(&Label1, "Label1"),
       Place(&Edit1, "Edit1"), "X: Reálne číslo okrem 0, napríklad: 1", Place(&BitBtn1, "BitBtn1"),
       Place(&BitBtn2, "BitBtn2"), Place(&Gauge1, "Gauge1"), Place(&Label4, "Label4"),
       Place(&ComboBox4, "ComboBox4"), Place(&Bevel2, "Bevel2"), 162,
       Result(&Label2, "Label2", "Si(x)=", 176), Result(&Label3, "Label3", "Ci(x)=", 208)},
      {model::TIntegral::Fresnel, "Velmorat - Prebieha výpočet Fresnelovho integrálu...",
       Place(&TabSheet2, "TabSheet2"), "Fresnelov integrál", Place(&Bevel3, "Bevel3"),
       Place(&Image2, "Image2"), ":/formula_fresnel.svg", Place(&Label7, "Label7"),
       Place(&Edit3, "Edit3"), "X: Reálne číslo, napríklad: 1", Place(&BitBtn5, "BitBtn5"),
       Place(&BitBtn3, "BitBtn3"), Place(&Gauge2, "Gauge2"), Place(&Label8, "Label8"),
       Place(&ComboBox3, "ComboBox3"), Place(&Bevel4, "Bevel4"), 162,
       Result(&Label6, "Label6", "C(x)=", 176), Result(&Label5, "Label5", "S(x)=", 208)},
      {model::TIntegral::Bessel, "Velmorat - Prebieha výpočet Besselovhých funkcií...",
       Place(&TabSheet3, "TabSheet3"), "Besselove funkcie", Place(&Bevel5, "Bevel5"),
       Place(&Image3, "Image3"), ":/formula_bessel.svg", Place(&Label9, "Label9"),
       Place(&Edit7, "Edit7"), "X: Reálne číslo, napríklad: 1", Place(&BitBtn6, "BitBtn6"),
       Place(&BitBtn4, "BitBtn4"), Place(&Gauge3, "Gauge3"), Place(&Label12, "Label12"),
       Place(&ComboBox2, "ComboBox2"), Place(&Bevel6, "Bevel6"), 182,
       Result(&Label10, "Label10", "Jn(x)=", 200), R{}},
  };
  // This order gives the pages the indices 0, 1 and 2 that CurrentTab maps back to these three
  // members, so both must change together.
  siCi_ = CreateTab(tabs[0]);
  fresnel_ = CreateTab(tabs[1]);
  bessel_ = CreateTab(tabs[2]);
}

// Controls are created in the order the Tab key visits them by default: x, then the order on the
// Bessel tab, compute, Stop and precision.
TForm7::TTab TForm7::CreateTab(const TTabNames& n) {
  const bool bessel = n.kind == model::TIntegral::Bessel;
  QWidget* page = n.sheet.Keep(AddSheet(n.sheet.name, n.caption));
  AddFormulaAndX(page, n);
  if (bessel) AddOrder(page);
  AddRunControls(page, n);
  n.separator.Keep(Bevel(page, n.separator.name, QFrame::HLine, QRect(16, n.separatorY, 396, 4)));
  // A null place marks a result the tab does not have, as with the second one of the Bessel tab.
  for (const TTabNames::TResult& r : {n.first, n.second})
    if (r.label.place)
      r.label.Keep(MakeLabel(page, r.label.name, QString::fromLatin1(r.text), 24, r.y));
  // Reads the controls through their places, so it must come after all the Keep calls above. The
  // values follow the member order of TTab. A null order tells Check that the tab has none to
  // read.
  return {*n.compute.place, *n.stop.place,         *n.gauge.place,
          *n.x.place,       *n.precision.place,    bessel ? ComboBox1 : nullptr,
          n.kind,           Utf8(n.runningCaption)};
}

// The button numbers do not run in tab order: compute is 1, 5, 6 and Stop is 2, 3, 4 for the
// first, second and third tab. Enter and Esc use these connections too, since keyPressEvent calls
// click().
void TForm7::ConnectHandlers() {
  connect(BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TForm7::BitBtn5Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm7::BitBtn6Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm7::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm7::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm7::BitBtn4Click);
}

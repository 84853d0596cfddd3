#include "specfun/Unit7.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>

#include "app/EntryFilterQt.h"
#include "app/Unit1.h"
#include "model/SpecialFunctions.h"
#include "platform/EventPump.h"
#include "platform/FieldColour.h"
#include "platform/Gauge.h"
#include "platform/LocaleText.h"

TForm7* Form7 = nullptr;
bool IntegrationStopRequested = false;

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }

void SetMainCaption(const QString& text) {
  if (Form1) Form1->setWindowTitle(text);
}

QPixmap Picture(const QString& resource, QSize size, qreal dpr) {
  QSvgRenderer renderer(resource);
  if (!renderer.isValid()) return {};
  QPixmap pixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QIcon Glyph(const QString& resource) {
  QIcon icon;
  for (const int side : {16, 32}) icon.addPixmap(Picture(resource, QSize(side, side), 1.0));
  return icon;
}

const QString Velmorat = QStringLiteral("Velmorat");

}  // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(Utf8("Výpočet integrálnych funkcií"));
  // A fixed single border with the system menu and the minimise box; being a top-level window
  // of its own, it has its own task-bar button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(10);
  setFont(font);
  setFixedSize(ClientWidth, ClientHeight);
  CreateControls();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TForm7::~TForm7() = default;

void TForm7::CreateControls() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight);
  {
    QFont bold = font();
    bold.setBold(true);
    PageControl1->setFont(bold);
  }

  const QFont plain = font();
  QFont result(QStringLiteral("Arial"));
  result.setPixelSize(21);

  auto sheet = [&](const char* name, const char* caption) {
    auto* page = new QWidget();
    page->setObjectName(QString::fromLatin1(name));
    // The tab captions are bold; the controls on the tabs keep the window's plain face.
    page->setFont(plain);
    PageControl1->addTab(page, Utf8(caption));
    return page;
  };
  auto label = [](QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  auto bevel = [](QWidget* parent, const char* name, QFrame::Shape shape, const QRect& r) {
    auto* b = new QFrame(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFrameShape(shape);
    b->setFrameShadow(QFrame::Sunken);
    b->setGeometry(r);
    return b;
  };
  auto picture = [this](QWidget* parent, const char* name, const char* resource) {
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(24, 24, 385, 97);
    image->setPixmap(Picture(QString::fromLatin1(resource), image->size(), devicePixelRatio()));
    return image;
  };
  auto edit = [](QWidget* parent, const char* name, const char* hint, int x, int y, int w) {
    auto* e = new QLineEdit(QStringLiteral("1"), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, 21);
    e->setMaxLength(7);
    e->setToolTip(Utf8(hint));
    AttachEntryFilter(e, TEntryFilterKind::SignedDecimal);
    return e;
  };
  auto combo = [](QWidget* parent, const char* name, const char* hint, const QStringList& items,
                  int current, int maxLength, TEntryFilterKind kind, const QRect& r) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    // Enter presses the compute button; it does not add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(current);
    c->lineEdit()->setMaxLength(maxLength);
    c->setGeometry(r);
    c->setToolTip(Utf8(hint));
    AttachEntryFilter(c, kind);
    return c;
  };
  auto button = [](QWidget* parent, const char* name, const QString& text, const char* glyph) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(112, 126, 105, 25);
    b->setIcon(Glyph(QString::fromLatin1(glyph)));
    b->setIconSize(QSize(16, 16));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(true);
    return b;
  };
  auto gauge = [](QWidget* parent, const char* name) {
    auto* g = new platform::Gauge(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(224, 130, 65, 17);
    g->SetForeColor(QColor(0, 0, 255));
    g->SetBackColor(QColor());  // the button face
    g->SetProgress(0);
    return g;
  };
  const QStringList precisions = {QStringLiteral("1e4"), QStringLiteral("1e5"),
                                  QStringLiteral("1e6"), QStringLiteral("1e7"),
                                  QStringLiteral("1e8"), QStringLiteral("1e9")};
  const char* precisionHint = "Presnosť: Kladné celé číslo, napríklad: 1e6";
  const QRect precisionRect(352, 128, 49, 21);
  const QString computeText = Utf8("Vypopočítaj");
  const QString stopText = QStringLiteral("Stop");
  const QRect frame(8, 8, 412, 232);

  // Sine and cosine integrals.
  TabSheet1 = sheet("TabSheet1", "Sin(x) a Cos(x) integrál");
  Bevel1 = bevel(TabSheet1, "Bevel1", QFrame::Box, frame);
  Image1 = picture(TabSheet1, "Image1", ":/formula_sici.svg");
  Label1 = label(TabSheet1, "Label1", QStringLiteral("x="), 24, 128);
  Edit1 = edit(TabSheet1, "Edit1", "X: Reálne číslo okrem 0, napríklad: 1", 48, 128, 57);
  BitBtn1 = button(TabSheet1, "BitBtn1", computeText, ":/specfun_compute.svg");
  BitBtn2 = button(TabSheet1, "BitBtn2", stopText, ":/specfun_stop.svg");
  Gauge1 = gauge(TabSheet1, "Gauge1");
  Label4 = label(TabSheet1, "Label4", Utf8("Presnosť ="), 296, 132);
  ComboBox4 = combo(TabSheet1, "ComboBox4", precisionHint, precisions, 2, 10,
                    TEntryFilterKind::IntegerWithExponent, precisionRect);
  Bevel2 = bevel(TabSheet1, "Bevel2", QFrame::HLine, QRect(16, 162, 396, 4));
  Label2 = label(TabSheet1, "Label2", QStringLiteral("Si(x)="), 24, 176);
  Label3 = label(TabSheet1, "Label3", QStringLiteral("Ci(x)="), 24, 208);

  // Fresnel integrals.
  TabSheet2 = sheet("TabSheet2", "Fresnelov integrál");
  Bevel3 = bevel(TabSheet2, "Bevel3", QFrame::Box, frame);
  Image2 = picture(TabSheet2, "Image2", ":/formula_fresnel.svg");
  Label7 = label(TabSheet2, "Label7", QStringLiteral("x="), 24, 128);
  Edit3 = edit(TabSheet2, "Edit3", "X: Reálne číslo, napríklad: 1", 48, 128, 57);
  BitBtn5 = button(TabSheet2, "BitBtn5", computeText, ":/specfun_compute.svg");
  BitBtn3 = button(TabSheet2, "BitBtn3", stopText, ":/specfun_stop.svg");
  Gauge2 = gauge(TabSheet2, "Gauge2");
  Label8 = label(TabSheet2, "Label8", Utf8("Presnosť ="), 296, 132);
  ComboBox3 = combo(TabSheet2, "ComboBox3", precisionHint, precisions, 2, 10,
                    TEntryFilterKind::IntegerWithExponent, precisionRect);
  Bevel4 = bevel(TabSheet2, "Bevel4", QFrame::HLine, QRect(16, 162, 396, 4));
  Label6 = label(TabSheet2, "Label6", QStringLiteral("C(x)="), 24, 176);
  Label5 = label(TabSheet2, "Label5", QStringLiteral("S(x)="), 24, 208);

  // Bessel functions.
  TabSheet3 = sheet("TabSheet3", "Besselove funkcie");
  Bevel5 = bevel(TabSheet3, "Bevel5", QFrame::Box, frame);
  Image3 = picture(TabSheet3, "Image3", ":/formula_bessel.svg");
  Label9 = label(TabSheet3, "Label9", QStringLiteral("x="), 24, 128);
  Edit7 = edit(TabSheet3, "Edit7", "X: Reálne číslo, napríklad: 1", 48, 128, 57);
  Label11 = label(TabSheet3, "Label11", QStringLiteral("n="), 24, 152);
  ComboBox1 = combo(TabSheet3, "ComboBox1", "n: Celé číslo, napríklad: 0",
                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                    0, 3, TEntryFilterKind::SignedInteger, QRect(48, 152, 41, 21));
  BitBtn6 = button(TabSheet3, "BitBtn6", computeText, ":/specfun_compute.svg");
  BitBtn4 = button(TabSheet3, "BitBtn4", stopText, ":/specfun_stop.svg");
  Gauge3 = gauge(TabSheet3, "Gauge3");
  Label12 = label(TabSheet3, "Label12", Utf8("Presnosť ="), 296, 132);
  ComboBox2 = combo(TabSheet3, "ComboBox2", precisionHint, precisions, 2, 10,
                    TEntryFilterKind::IntegerWithExponent, precisionRect);
  Bevel6 = bevel(TabSheet3, "Bevel6", QFrame::HLine, QRect(16, 182, 396, 4));
  Label10 = label(TabSheet3, "Label10", QStringLiteral("Jn(x)="), 24, 200);

  for (QLabel* l : {Label2, Label3, Label5, Label6, Label10}) {
    l->setFont(result);
    l->setFixedWidth(380);
    l->setFixedHeight(24);
  }
  for (QPushButton* stop : {BitBtn2, BitBtn3, BitBtn4}) stop->hide();
  PageControl1->setCurrentIndex(0);

  const QString xNotNumberFresnel = Utf8(
      "V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak "
      "\"-\". Zadajte prosím reálne číslo vrátane 0.");
  siCi_ = {BitBtn1, BitBtn2, Gauge1,
           Utf8("Velmorat - Prebieha výpočet intrgtálov Sin(x) a Cos(x)..."),
           Utf8("V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako "
                "jeden znak \"-\". Zadajte prosím reálne číslo okrem 0."),
           Utf8("V políčku \"Presnosť\" sa nenachádza žiadne číslo. Zadajte prosím celé kladné "
                "číslo okrem nuly.")};
  fresnel_ = {BitBtn5, BitBtn3, Gauge2,
              Utf8("Velmorat - Prebieha výpočet Fresnelovho integrálu..."), xNotNumberFresnel,
              Utf8("V políčku \"Presnosť\" sa nenachádza žiadne číslo.. Zadajte prosím kladné "
                   "celé číslo okrem nuly.")};
  bessel_ = {BitBtn6, BitBtn4, Gauge3,
             Utf8("Velmorat - Prebieha výpočet Besselovhých funkcií..."), xNotNumberFresnel,
             Utf8("V políčku \"Presnosť\" sa nenachádza žiadne číslo. Zadajte prosím kladné "
                  "celé číslo okrem nuly.")};

  connect(BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TForm7::BitBtn5Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm7::BitBtn6Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm7::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm7::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm7::BitBtn4Click);
}

void TForm7::Begin(const TTab& tab) {
  IntegrationStopRequested = false;
  tab.compute->hide();
  tab.stop->show();
}

void TForm7::Idle(const TTab& tab) {
  tab.compute->show();
  tab.stop->hide();
}

void TForm7::Fail(const TTab& tab, QWidget* field, const QString& message,
                  platform::TMsgDlgType kind) {
  Idle(tab);
  SetMainCaption(Velmorat);
  platform::MarkFieldError(field);
  platform::MessageDlg(message, kind);
}

std::optional<long double> TForm7::ReadX(const TTab& tab, QLineEdit* field, bool zeroAllowed) {
  const auto x = platform::ReadFloat(field->text());
  if (!x) {
    Fail(tab, field, tab.xNotNumber, platform::TMsgDlgType::mtInformation);
    return std::nullopt;
  }
  if (!zeroAllowed && *x == 0) {
    Fail(tab, field, Utf8("Premenná \"X\" na nesmie rovnať nule."),
         platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return x;
}

std::optional<std::int32_t> TForm7::ReadPrecision(const TTab& tab, QComboBox* field) {
  const auto value = platform::ReadFloat(field->currentText());
  if (!value) {
    Fail(tab, field, tab.precisionNotNumber, platform::TMsgDlgType::mtInformation);
    return std::nullopt;
  }
  const model::TPrecision p = model::PrecisionSteps(*value);
  switch (p.Status) {
    case model::TPrecisionStatus::Valid:
      return p.N;
    case model::TPrecisionStatus::NotPositive:
      Fail(tab, field, Utf8("Presnosť musí byť kladné celé číslo."),
           platform::TMsgDlgType::mtWarning);
      return std::nullopt;
    case model::TPrecisionStatus::TooLarge:
      // The number of steps is a 32-bit count.
      Fail(tab, field,
           Utf8("Presnosť môže byť najviac %1.").arg(model::MaxPrecision),
           platform::TMsgDlgType::mtWarning);
      return std::nullopt;
  }
  return std::nullopt;
}

template <typename Sum>
bool TForm7::Integrate(Sum& sum, const TTab& tab) {
  tab.gauge->SetMaxValue(sum.Steps);
  platform::EventPump pump;
  while (!model::Finished(sum)) {
    model::Advance(sum, SliceSteps);
    tab.gauge->SetProgress(sum.Done);
    if (IntegrationStopRequested || platform::ApplicationClosing()) {
      // Stop has already shown its tab's compute button; closing leaves the tab idle too.
      if (platform::ApplicationClosing()) Idle(tab);
      SetMainCaption(Velmorat);
      return false;
    }
    pump.Poll();  // clears the vector state after handling events
  }
  return true;
}

void TForm7::BitBtn1Click() {
  const TTab& tab = siCi_;
  Begin(tab);
  const auto x = ReadX(tab, Edit1, false);
  if (!x) return;
  const auto N = ReadPrecision(tab, ComboBox4);
  if (!N) return;
  SetMainCaption(tab.runningCaption);
  model::TSiCiSum sum = model::StartSiCi(*x, *N);
  if (!Integrate(sum, tab)) return;
  const model::TSiCiValues r = model::SiCiResult(sum);
  Label2->setText(QStringLiteral("Si(x)=") + platform::FloatText(r.Si));
  Label3->setText(QStringLiteral("Ci(x)=") + platform::FloatText(r.Ci));
  Idle(tab);
  SetMainCaption(Velmorat);
}

void TForm7::BitBtn5Click() {
  const TTab& tab = fresnel_;
  Begin(tab);
  const auto x = ReadX(tab, Edit3, true);
  if (!x) return;
  const auto N = ReadPrecision(tab, ComboBox3);
  if (!N) return;
  SetMainCaption(tab.runningCaption);
  model::TFresnelSum sum = model::StartFresnel(*x, *N);
  if (!Integrate(sum, tab)) return;
  const model::TFresnelValues r = model::FresnelResult(sum);
  Label5->setText(QStringLiteral("S(x)=") + platform::FloatText(r.S));
  Label6->setText(QStringLiteral("C(x)=") + platform::FloatText(r.C));
  Idle(tab);
  SetMainCaption(Velmorat);
}

void TForm7::BitBtn6Click() {
  const TTab& tab = bessel_;
  Begin(tab);
  const auto x = ReadX(tab, Edit7, true);
  if (!x) return;
  const auto N = ReadPrecision(tab, ComboBox2);
  if (!N) return;
  const auto n = platform::ReadInt(ComboBox1->currentText());
  if (!n) {
    Fail(tab, ComboBox1,
         Utf8("V políčku rád Besselovej funkcie \"n\" sa nenachádza žiadne číslo alebo je v ňom "
              "viac ako jeden znak \"-\". Zadajte prosím celé číslo v rátane nuly."),
         platform::TMsgDlgType::mtInformation);
    return;
  }
  SetMainCaption(tab.runningCaption);
  model::TBesselSum sum = model::StartBessel(*x, *n, *N);
  if (!Integrate(sum, tab)) return;
  Label10->setText(QStringLiteral("Jn(x)=") + platform::FloatText(model::BesselResult(sum)));
  Idle(tab);
  SetMainCaption(Velmorat);
}

void TForm7::StopClick(const TTab& tab) {
  IntegrationStopRequested = true;
  Idle(tab);
}

void TForm7::BitBtn2Click() { StopClick(siCi_); }
void TForm7::BitBtn3Click() { StopClick(fresnel_); }
void TForm7::BitBtn4Click() { StopClick(bessel_); }

const TForm7::TTab* TForm7::CurrentTab() const {
  switch (PageControl1->currentIndex()) {
    case 0:
      return &siCi_;
    case 1:
      return &fresnel_;
    case 2:
      return &bessel_;
    default:
      return nullptr;
  }
}

void TForm7::keyPressEvent(QKeyEvent* e) {
  // Enter presses the visible compute button of the current tab, Esc its visible Stop.
  const TTab* tab = CurrentTab();
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool escape = e->key() == Qt::Key_Escape;
  if (tab && (enter || escape) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    QPushButton* b = enter ? tab->compute : tab->stop;
    if (!b->isHidden()) {
      e->accept();
      b->click();
    }
    return;
  }
  QWidget::keyPressEvent(e);
}

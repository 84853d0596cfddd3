#include "specfun/Unit7.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "model/SpecialFunctions.h"
#include "platform/EntryFilterQt.h"
#include "platform/EventPump.h"
#include "platform/FieldColour.h"
#include "platform/Gauge.h"
#include "platform/LocaleText.h"
#include "platform/MainWindowLink.h"
#include "platform/SvgPicture.h"

TForm7* Form7 = nullptr;
bool IntegrationStopRequested = false;

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }

void SetMainCaption(const QString& text) {
  if (const auto& set = platform::MainWindowLink().SetCaption) set(text);
}

const QString Velmorat = QStringLiteral("Velmorat");

// A control member to create and the object name it gets.
template <typename T>
struct TNamed {
  T*& control;
  const char* name;
};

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
    image->setPixmap(SvgPixmap(QString::fromLatin1(resource), image->size(), devicePixelRatio()));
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
    b->setIcon(SvgIcon(QString::fromLatin1(glyph), {16, 32}));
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
  // What every tab has at the same places, in this order; the Bessel tab puts its order field
  // between the two parts.
  auto formulaAndX = [&](QWidget* page, TNamed<QFrame> frame, TNamed<QLabel> image,
                         const char* formula, TNamed<QLabel> xLabel, TNamed<QLineEdit> x,
                         const char* xHint) {
    frame.control = bevel(page, frame.name, QFrame::Box, QRect(8, 8, 412, 232));
    image.control = picture(page, image.name, formula);
    xLabel.control = label(page, xLabel.name, QStringLiteral("x="), 24, 128);
    x.control = edit(page, x.name, xHint, 48, 128, 57);
  };
  auto runControls = [&](QWidget* page, TNamed<QPushButton> compute, TNamed<QPushButton> stop,
                         TNamed<platform::Gauge> progress, TNamed<QLabel> precisionLabel,
                         TNamed<QComboBox> precision) {
    compute.control = button(page, compute.name, computeText, ":/specfun_compute.svg");
    stop.control = button(page, stop.name, stopText, ":/specfun_stop.svg");
    progress.control = gauge(page, progress.name);
    precisionLabel.control = label(page, precisionLabel.name, Utf8("Presnosť ="), 296, 132);
    precision.control = combo(page, precision.name, precisionHint, precisions, 2, 10,
                              TEntryFilterKind::IntegerWithExponent, precisionRect);
  };

  // Sine and cosine integrals.
  TabSheet1 = sheet("TabSheet1", "Sin(x) a Cos(x) integrál");
  formulaAndX(TabSheet1, {Bevel1, "Bevel1"}, {Image1, "Image1"}, ":/formula_sici.svg",
              {Label1, "Label1"}, {Edit1, "Edit1"}, "X: Reálne číslo okrem 0, napríklad: 1");
  runControls(TabSheet1, {BitBtn1, "BitBtn1"}, {BitBtn2, "BitBtn2"}, {Gauge1, "Gauge1"},
              {Label4, "Label4"}, {ComboBox4, "ComboBox4"});
  Bevel2 = bevel(TabSheet1, "Bevel2", QFrame::HLine, QRect(16, 162, 396, 4));
  Label2 = label(TabSheet1, "Label2", QStringLiteral("Si(x)="), 24, 176);
  Label3 = label(TabSheet1, "Label3", QStringLiteral("Ci(x)="), 24, 208);

  // Fresnel integrals.
  TabSheet2 = sheet("TabSheet2", "Fresnelov integrál");
  formulaAndX(TabSheet2, {Bevel3, "Bevel3"}, {Image2, "Image2"}, ":/formula_fresnel.svg",
              {Label7, "Label7"}, {Edit3, "Edit3"}, "X: Reálne číslo, napríklad: 1");
  runControls(TabSheet2, {BitBtn5, "BitBtn5"}, {BitBtn3, "BitBtn3"}, {Gauge2, "Gauge2"},
              {Label8, "Label8"}, {ComboBox3, "ComboBox3"});
  Bevel4 = bevel(TabSheet2, "Bevel4", QFrame::HLine, QRect(16, 162, 396, 4));
  Label6 = label(TabSheet2, "Label6", QStringLiteral("C(x)="), 24, 176);
  Label5 = label(TabSheet2, "Label5", QStringLiteral("S(x)="), 24, 208);

  // Bessel functions.
  TabSheet3 = sheet("TabSheet3", "Besselove funkcie");
  formulaAndX(TabSheet3, {Bevel5, "Bevel5"}, {Image3, "Image3"}, ":/formula_bessel.svg",
              {Label9, "Label9"}, {Edit7, "Edit7"}, "X: Reálne číslo, napríklad: 1");
  Label11 = label(TabSheet3, "Label11", QStringLiteral("n="), 24, 152);
  ComboBox1 = combo(TabSheet3, "ComboBox1", "n: Celé číslo, napríklad: 0",
                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                    0, 3, TEntryFilterKind::SignedInteger, QRect(48, 152, 41, 21));
  runControls(TabSheet3, {BitBtn6, "BitBtn6"}, {BitBtn4, "BitBtn4"}, {Gauge3, "Gauge3"},
              {Label12, "Label12"}, {ComboBox2, "ComboBox2"});
  Bevel6 = bevel(TabSheet3, "Bevel6", QFrame::HLine, QRect(16, 182, 396, 4));
  Label10 = label(TabSheet3, "Label10", QStringLiteral("Jn(x)="), 24, 200);

  for (QLabel* l : {Label2, Label3, Label5, Label6, Label10}) {
    l->setFont(result);
    l->setFixedWidth(380);
    l->setFixedHeight(24);
  }
  for (QPushButton* stop : {BitBtn2, BitBtn3, BitBtn4}) stop->hide();
  PageControl1->setCurrentIndex(0);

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

std::optional<model::TIntegralInput> TForm7::Check(const TTab& tab) {
  model::TIntegralTexts texts;
  texts.x = tab.x->text().toStdString();
  texts.precision = tab.precision->currentText().toStdString();
  if (tab.order) texts.order = tab.order->currentText().toStdString();
  const auto checked = model::ValidateIntegralInput(tab.kind, texts, platform::DecimalSeparator());
  if (const auto* f = std::get_if<model::TIntegralFailure>(&checked)) {
    QWidget* field = f->field == model::TIntegralField::X           ? static_cast<QWidget*>(tab.x)
                     : f->field == model::TIntegralField::Precision ? tab.precision
                                                                    : tab.order;
    Fail(tab, field, QString::fromStdString(f->message),
         f->kind == model::TMessageKind::mtInformation ? platform::TMsgDlgType::mtInformation
                                                       : platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return std::get<model::TIntegralInput>(checked);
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

template <typename Start, typename Show>
void TForm7::Run(const TTab& tab, Start start, Show show) {
  Begin(tab);
  const auto input = Check(tab);
  if (!input) return;
  auto sum = start(*input);
  SetMainCaption(tab.runningCaption);
  if (!Integrate(sum, tab)) return;
  show(sum);
  Idle(tab);
  SetMainCaption(Velmorat);
}

void TForm7::BitBtn1Click() {
  Run(
      siCi_, [](const model::TIntegralInput& in) { return model::StartSiCi(in.x, in.N); },
      [this](const model::TSiCiSum& sum) {
        const model::TSiCiValues r = model::SiCiResult(sum);
        Label2->setText(QStringLiteral("Si(x)=") + platform::FloatText(r.Si));
        Label3->setText(QStringLiteral("Ci(x)=") + platform::FloatText(r.Ci));
      });
}

void TForm7::BitBtn5Click() {
  Run(
      fresnel_, [](const model::TIntegralInput& in) { return model::StartFresnel(in.x, in.N); },
      [this](const model::TFresnelSum& sum) {
        const model::TFresnelValues r = model::FresnelResult(sum);
        Label5->setText(QStringLiteral("S(x)=") + platform::FloatText(r.S));
        Label6->setText(QStringLiteral("C(x)=") + platform::FloatText(r.C));
      });
}

void TForm7::BitBtn6Click() {
  Run(
      bessel_, [](const model::TIntegralInput& in) { return model::StartBessel(in.x, in.n, in.N); },
      [this](const model::TBesselSum& sum) {
        Label10->setText(QStringLiteral("Jn(x)=") + platform::FloatText(model::BesselResult(sum)));
      });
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

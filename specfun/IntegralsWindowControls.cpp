// SPDX-License-Identifier: GPL-3.0-or-later
// The integral window's controls: three tabs, each with its formula, x, the run's controls and
// the results, at their fixed places.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/SvgPicture.h"
#include "specfun/IntegralsWindow.h"

using namespace platform;

namespace {

// Builds the window's pages from two tables walked by the same tab index: the roles in CreateTabs
// name the member and the object name of each control, and TabTexts holds the texts, pictures and
// heights that differ between tabs. CreateTab fills one page through the helpers and gathers the
// pointers in a TTab, from which the run and Stop code works. CreateControls drives this, and sets
// the result fonts, hides the Stop buttons and connects the handlers only once the tabs exist.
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
  // Comes before the pixmap, which is rendered at image->size(): at a pixel ratio of 2 that makes
  // 770 x 194 device pixels.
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
  // Must precede the use of lineEdit() below, which is null for a box that is not editable.
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(items);
  c->setCurrentIndex(current);
  c->lineEdit()->setMaxLength(maxLength);
  c->setGeometry(r);
  // A free function has no tr() of its own; the hints are marked for translation in the
  // IntegralsWindow context, so they must be looked up there.
  c->setToolTip(IntegralsWindow::tr(hint));
  AttachEntryFilter(c, kind);
  return c;
}

QPushButton* RunButton(QWidget* parent, const char* name, const QString& text, const char* glyph) {
  // Compute and Stop both get this rectangle and take each other's place, so callers must keep one
  // of them hidden.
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

// The three tabs are built alike from these rows: a row a role, each in the tabs' order
// (Sin/Cos, Fresnel, Bessel), as the header lists the controls. The Bessel tab has its order
// below x, its separator lower down and one result.
struct IntegralsWindow::TTabRoles {
  // One place for each tab, indexed by TTabIndex: x[FresnelTab] is the place of the Fresnel tab's
  // x field.
  template <typename Control>
  using Places = TControlPlace<Control>[TabCount];
  // CreateTabs fills these members by position, so their order here is the order of its rows.
  // Swapping two of one type, such as compute and stop, would still compile but mix up the
  // controls.
  Places<QWidget> sheet;
  Places<QFrame> frame;
  Places<QLabel> image, xLabel;
  Places<QLineEdit> x;
  Places<QPushButton> compute, stop;
  Places<Gauge> gauge;
  Places<QLabel> precisionLabel;
  Places<QComboBox> precision;
  Places<QFrame> separator;
  // Indexed by result first and tab second; the Bessel tab's second entry is empty.
  Places<QLabel> result[2];
};

namespace {

// Captions, hints and running captions are kept as marked source strings and go through tr() only
// while the controls are built, so the translation installed by then is the one shown.
struct TTabTexts {
  model::TIntegral kind;
  const char* caption;  // the tab's
  const char* formula;  // its picture's resource
  const char* xHint;
  const char* runningCaption;  // the main window's while it integrates
  int separatorY;
  // Read as Latin-1 and not translated; null means that the tab has no such result.
  const char* results[2];
  int resultY[2];
};

// The rows must follow TTabIndex, as the tab number is the index. The Bessel separator is at 182
// instead of 162 because the order box above it reaches down to 152 + 21 = 173.
const TTabTexts TabTexts[] = {
    {model::TIntegral::SiCi,
     QT_TRANSLATE_NOOP("IntegralsWindow", "Sin(x) a Cos(x) integrál"),
     ":/formula_sici.svg",
     QT_TRANSLATE_NOOP("IntegralsWindow", "X: Reálne číslo okrem 0, napríklad: 1"),
     QT_TRANSLATE_NOOP("IntegralsWindow", "Velmorat - Prebieha výpočet intrgtálov Sin(x) a Cos(x)..."),
     162,
     {"Si(x)=", "Ci(x)="},
     {176, 208}},
    {model::TIntegral::Fresnel,
     QT_TRANSLATE_NOOP("IntegralsWindow", "Fresnelov integrál"),
     ":/formula_fresnel.svg",
     QT_TRANSLATE_NOOP("IntegralsWindow", "X: Reálne číslo, napríklad: 1"),
     QT_TRANSLATE_NOOP("IntegralsWindow", "Velmorat - Prebieha výpočet Fresnelovho integrálu..."),
     162,
     {"C(x)=", "S(x)="},
     {176, 208}},
    {model::TIntegral::Bessel,
     QT_TRANSLATE_NOOP("IntegralsWindow", "Besselove funkcie"),
     ":/formula_bessel.svg",
     QT_TRANSLATE_NOOP("IntegralsWindow", "X: Reálne číslo, napríklad: 1"),
     QT_TRANSLATE_NOOP("IntegralsWindow", "Velmorat - Prebieha výpočet Besselovhých funkcií..."),
     182,
     {"Jn(x)=", nullptr},
     {200, 0}},
};

}  // namespace

void IntegralsWindow::CreateControls() {
  tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("PageControl1"));
  tabs->setGeometry(0, 0, ClientWidth, ClientHeight);
  QFont bold = font();
  bold.setBold(true);
  tabs->setFont(bold);  // the tab captions; the pages keep the window's plain face

  CreateTabs();

  const QFont result = platform::PixelFont(QStringLiteral("Arial"), 21);
  for (QLabel* l : {siResult, ciResult, fresnelSResult, fresnelCResult, besselResult}) {
    l->setFont(result);
    // Run later appends a number to the caption, so the label is given the room for both: from x =
    // 24 it ends at 404, inside the frame's right edge at 420.
    l->setFixedWidth(380);
    // Two results fit without touching: 176 to 200 and 208 to 232, above the frame's bottom at
    // 240.
    l->setFixedHeight(24);
  }
  // The tabs start idle, as Idle would leave them.
  for (QPushButton* stop : {siCiStopButton, fresnelStopButton, besselStopButton}) stop->hide();
  tabs->setCurrentIndex(0);
  // Comes last because the buttons to be connected are made in CreateTabs.
  ConnectHandlers();
}

QWidget* IntegralsWindow::AddSheet(const char* name, const char* caption) {
  // Made without a parent: addTab below hands the page over to the tab widget, which then owns it.
  auto* page = new QWidget();
  page->setObjectName(QString::fromLatin1(name));
  // Without a font of its own the page would inherit the bold one of the tab widget.
  page->setFont(font());
  tabs->addTab(page, tr(caption));
  return page;
}

// What every tab has at the same places: the frame, the formula, x and its label.
void IntegralsWindow::AddFormulaAndX(QWidget* page, const TTabRoles& roles, int i) {
  const TTabTexts& t = TabTexts[i];
  roles.frame[i].Keep(Bevel(page, roles.frame[i].name, QFrame::Box, QRect(8, 8, 412, 232)));
  roles.image[i].Keep(Picture(page, roles.image[i].name, t.formula));
  roles.xLabel[i].Keep(MakeLabel(page, roles.xLabel[i].name, QStringLiteral("x="), 24, 128));
  // Keep hands the control back after storing it, so the entry filter can be attached to it below.
  QLineEdit* x = roles.x[i].Keep(MakeField(page, roles.x[i].name, QStringLiteral("1"),
                                           QRect(48, 128, 57, 21), 7, tr(t.xHint)));
  AttachEntryFilter(x, TEntryFilterKind::SignedDecimal);
}

// The Bessel function's order, below x.
void IntegralsWindow::AddOrder(QWidget* page) {
  // One tab alone has an order, so these members are assigned directly instead of through a role.
  // CreateTab reads orderBox after this call.
  orderCaption = MakeLabel(page, "Label11", QStringLiteral("n="), 24, 152);
  orderBox = Combo(page, "ComboBox1", QT_TRANSLATE_NOOP("IntegralsWindow", "n: Celé číslo, napríklad: 0"),
                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                    0, 3, TEntryFilterKind::SignedInteger, QRect(48, 152, 41, 21));
}

// The run's controls: compute and Stop in one place, the gauge, the precision.
void IntegralsWindow::AddRunControls(QWidget* page, const TTabRoles& roles, int i) {
  const auto& compute = roles.compute[i];
  const auto& stop = roles.stop[i];
  const auto& label = roles.precisionLabel[i];
  const auto& precision = roles.precision[i];
  compute.Keep(RunButton(page, compute.name, tr("Vypopočítaj"), ":/specfun_compute.svg"));
  stop.Keep(RunButton(page, stop.name, tr("Stop"), ":/specfun_stop.svg"));
  roles.gauge[i].Keep(RunGauge(page, roles.gauge[i].name));
  label.Keep(MakeLabel(page, label.name, tr("Presnosť ="), 296, 132));
  // Index 2 counts from 0 and preselects 1e6; the text typed in its place may have up to 10
  // characters.
  precision.Keep(Combo(page, precision.name, QT_TRANSLATE_NOOP("IntegralsWindow", "Presnosť: Kladné celé číslo, napríklad: 1e6"),
                       {QStringLiteral("1e4"), QStringLiteral("1e5"), QStringLiteral("1e6"),
                        QStringLiteral("1e7"), QStringLiteral("1e8"), QStringLiteral("1e9")},
                       2, 10, TEntryFilterKind::IntegerWithExponent, QRect(352, 128, 49, 21)));
}

void IntegralsWindow::CreateTabs() {
  // Each entry pairs the address of a window member with an object name. The names do not run in
  // tab order: the Fresnel tab has BitBtn5 for compute and BitBtn3 for Stop.
  const TTabRoles roles = {
      {{&siCiPage, "TabSheet1"}, {&fresnelPage, "TabSheet2"}, {&besselPage, "TabSheet3"}},
      {{&siCiFrame, "Bevel1"}, {&fresnelFrame, "Bevel3"}, {&besselFrame, "Bevel5"}},
      {{&siCiFormula, "Image1"}, {&fresnelFormula, "Image2"}, {&besselFormula, "Image3"}},
      {{&siCiXCaption, "Label1"}, {&fresnelXCaption, "Label7"}, {&besselXCaption, "Label9"}},
      {{&siCiXEdit, "Edit1"}, {&fresnelXEdit, "Edit3"}, {&besselXEdit, "Edit7"}},
      {{&siCiComputeButton, "BitBtn1"}, {&fresnelComputeButton, "BitBtn5"}, {&besselComputeButton, "BitBtn6"}},
      {{&siCiStopButton, "BitBtn2"}, {&fresnelStopButton, "BitBtn3"}, {&besselStopButton, "BitBtn4"}},
      {{&siCiGauge, "Gauge1"}, {&fresnelGauge, "Gauge2"}, {&besselGauge, "Gauge3"}},
      {{&siCiPrecisionCaption, "Label4"}, {&fresnelPrecisionCaption, "Label8"}, {&besselPrecisionCaption, "Label12"}},
      {{&siCiPrecisionBox, "ComboBox4"}, {&fresnelPrecisionBox, "ComboBox3"}, {&besselPrecisionBox, "ComboBox2"}},
      {{&siCiSeparator, "Bevel2"}, {&fresnelSeparator, "Bevel4"}, {&besselSeparator, "Bevel6"}},
      {{{&siResult, "Label2"}, {&fresnelCResult, "Label6"}, {&besselResult, "Label10"}},
       {{&ciResult, "Label3"}, {&fresnelSResult, "Label5"}, {}}},
  };
  // Pages are appended, so creating them in index order makes the page number equal the index in
  // tabs_, on which CurrentTab relies. The roles can go afterwards, as each TTab holds the control
  // pointers themselves.
  for (int i = 0; i < TabCount; ++i) tabs_[i] = CreateTab(roles, i);
}

IntegralsWindow::TTab IntegralsWindow::CreateTab(const TTabRoles& roles, int i) {
  const TTabTexts& t = TabTexts[i];
  const bool bessel = t.kind == model::TIntegral::Bessel;
  QWidget* page = roles.sheet[i].Keep(AddSheet(roles.sheet[i].name, t.caption));
  AddFormulaAndX(page, roles, i);
  if (bessel) AddOrder(page);
  AddRunControls(page, roles, i);
  const TControlPlace<QFrame>& separator = roles.separator[i];
  separator.Keep(Bevel(page, separator.name, QFrame::HLine, QRect(16, t.separatorY, 396, 4)));
  TTab tab;
  // Each place points at a window member that Keep filled above; read any earlier, these would
  // still be null.
  tab.compute = *roles.compute[i].place;
  tab.stop = *roles.stop[i].place;
  tab.gauge = *roles.gauge[i].place;
  tab.x = *roles.x[i].place;
  tab.precision = *roles.precision[i].place;
  // Null tells Check that there is no order to read.
  tab.order = bessel ? orderBox : nullptr;
  tab.kind = t.kind;
  tab.runningCaption = tr(t.runningCaption);
  for (int r = 0; r < 2; ++r) {
    // For the Bessel tab's second result this leaves the label null and the empty role entry
    // unused.
    if (!t.results[r]) continue;
    tab.resultCaptions[r] = QString::fromLatin1(t.results[r]);
    const TControlPlace<QLabel>& label = roles.result[r][i];
    tab.results[r] =
        label.Keep(MakeLabel(page, label.name, tab.resultCaptions[r], 24, t.resultY[r]));
  }
  return tab;
}

void IntegralsWindow::ConnectHandlers() {
  // The slots take no tab: each names its own by index, so a button must be paired with the slot
  // of its tab.
  connect(siCiComputeButton, &QPushButton::clicked, this, &IntegralsWindow::ComputeSiCi);
  connect(fresnelComputeButton, &QPushButton::clicked, this, &IntegralsWindow::ComputeFresnel);
  connect(besselComputeButton, &QPushButton::clicked, this, &IntegralsWindow::ComputeBessel);
  connect(siCiStopButton, &QPushButton::clicked, this, &IntegralsWindow::StopSiCi);
  connect(fresnelStopButton, &QPushButton::clicked, this, &IntegralsWindow::StopFresnel);
  connect(besselStopButton, &QPushButton::clicked, this, &IntegralsWindow::StopBessel);
}

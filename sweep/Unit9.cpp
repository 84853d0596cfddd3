/*
 * Runs the sweep of one spiral antenna parameter and draws the radiation pattern of each step in a
 * polar plot. Start gathers the field texts, has the model check them and plan the steps, then
 * loops inside that one click, pumping messages between steps so that Stop, closing and repainting
 * still work. Each step copies a ready-made disc over the old trace and draws the new one on it. A
 * failed check comes back as the field to mark and a message. The stop flag and the running state
 * tie the buttons to the loop.
 */
#include "sweep/Unit9.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <cmath>

#include "charts/ChartSettings.h"
#include "platform/Canvas.h"
#include "platform/ColourKey.h"
#include "platform/EntryFilterQt.h"
#include "platform/FieldColour.h"
#include "platform/FieldText.h"
#include "platform/Gauge.h"
#include "platform/LocaleText.h"
#include "platform/MainWindowLink.h"
#include "platform/VectorState.h"

// Set by Stop, cleared when a new run starts and polled through EndRequested. The loop never waits
// on it, so a request takes effect only at the next poll.
bool SweepStopRequested = false;
TForm9* Form9 = nullptr;

namespace {

using model::TSweepParameter;
using platform::TMsgDlgType;

// The key colour of a see-through plot.
const QColor Purple(128, 0, 128);
const QColor Gray(128, 128, 128);

constexpr int PlotLeft = 30;
constexpr int PlotTop = 200;
// Both places leave 4 pixels after a field: the end field spans 352 to 400 and gives 404, the
// start field spans 276 to 324 and gives 328.
constexpr int UnitBesideEnd = 404;
constexpr int UnitBesideStart = 328;

QString Utf8(const char* s) { return QString::fromUtf8(s); }

// The main window's callback may be unset; then the caption change is simply dropped.
void SetCaption(const QString& text) {
  if (const auto& set = platform::MainWindowLink().SetCaption) set(text);
}

// The labels' own font: Arial bold 9 points.
QFont PlotLabelFont() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(9);
  f.setBold(true);
  return f;
}

QFont BoldOf(QFont f) {
  f.setBold(true);
  return f;
}

// A group box whose bold caption has a colour of its own; the controls inside keep the
// window's font and colours.
class TitledGroupBox : public QGroupBox {
 public:
  TitledGroupBox(const QString& title, const QColor& colour, QWidget* parent)
      : QGroupBox(title, parent), colour_(colour) {}

 protected:
  // Paints the whole box without the base class. The colour goes only into the style option, not
  // into the widget's palette, so the child controls do not inherit it.
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.textColor = colour_;
    option.palette.setColor(QPalette::WindowText, colour_);  // what Fusion draws the caption with
    p.drawComplexControl(QStyle::CC_GroupBox, option);
  }

 private:
  QColor colour_;
};

}  // namespace

TForm9::TForm9(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(Utf8("Simulácia špirálovej antény"));
  // A fixed single border with the system menu and the minimise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(466, 629);
  // The controls come first because everything after this, including the first show, reaches them
  // through plain pointers. Their parents own them, so nothing is deleted by hand.
  CreateControls();
  frame_ = new platform::Canvas(QSize(model::SweepPlotSize, model::SweepPlotSize), this);
  frame_->setObjectName(QStringLiteral("SweepFrame"));
  frame_->hide();
  // DiscArea paints on frame_ as scratch, so it must run after the canvas exists and before
  // ComposeFrame puts the real frame there. The black it leaves outside the disc is never copied,
  // since copying is limited to disc_.
  disc_ = DiscArea();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    move(desk.center() - rect().center());
  }
}

TForm9::~TForm9() = default;

// Builds everything at fixed pixel positions, which fits the fixed window size. Creation order
// matters: siblings made later lie on top, which is how the angle and radius labels stay above the
// plot. The signals are connected last, so no handler can run while a control it uses is still
// missing.
void TForm9::CreateControls() {
  auto label = [](QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* l = new QLabel(Utf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  auto edit = [](QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                 int maxLength, const char* hint) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, 21);
    e->setMaxLength(maxLength);
    e->setToolTip(Utf8(hint));
    return e;
  };

  GroupBox1 = new TitledGroupBox(Utf8(" Parametre simulácie "), QColor(255, 0, 0), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(4, 0, 458, 138);
  GroupBox2 =
      new TitledGroupBox(Utf8(" Vplyv zmeny parametra antény na vyžarovaciu charakteristiku "),
                         QColor(0, 0, 255), GroupBox1);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(6, 16, 446, 86);

  // The three rows: radio button, start label and field, "do" and end field, unit.
  const int rowO = 18, rowAlfa = 40, rowN = 62;
  RadioButton3 = new QRadioButton(Utf8("F=f(O) - Zmena obvodu špirály"), GroupBox2);
  RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
  RadioButton3->setGeometry(8, rowO, 220, 20);
  RadioButton2 = new QRadioButton(Utf8("F=f(Alfa) - Zmena uhla stúpania závitu"), GroupBox2);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setGeometry(8, rowAlfa, 220, 20);
  RadioButton1 = new QRadioButton(Utf8("F=f(N) - Zmena počtu závitov"), GroupBox2);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setGeometry(8, rowN, 164, 20);
  CheckBox1 = new QCheckBox(Utf8("N-celé číslo"), GroupBox2);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(172, rowN, 80, 20);
  CheckBox1->setEnabled(false);

  // Needs the label already sized to its text, which the label helper does. A label 50 pixels wide
  // with right edge 274 lands at x = 224.
  auto rightAligned = [](QLabel* l, int right) { l->move(right - l->width(), l->y()); };
  Label5 = label(GroupBox2, "Label5", "O/Lamda =", 0, rowO + 3);
  rightAligned(Label5, 274);
  Edit5 = edit(GroupBox2, "Edit5", platform::FloatText(0.5L), 276, rowO, 48, 7,
               "O/Lambda_min: Kladné reálne číslo menšie ako O/Lambda_max.");
  Label6 = label(GroupBox2, "Label6", "do", 332, rowO + 3);
  Edit6 = edit(GroupBox2, "Edit6", QStringLiteral("20"), 352, rowO, 48, 7,
               "O/Lambda_max: Kladné reálne číslo väčšie ako O/Lambda_min.");
  Label3 = label(GroupBox2, "Label3", "Alfa =", 0, rowAlfa + 3);
  rightAligned(Label3, 274);
  Edit3 = edit(GroupBox2, "Edit3", QStringLiteral("5"), 276, rowAlfa, 48, 7,
               "Alfa_min: Kladné reálne číslo menšie ako Alfa_max.");
  Label4 = label(GroupBox2, "Label4", "do", 332, rowAlfa + 3);
  Edit4 = edit(GroupBox2, "Edit4", QStringLiteral("89"), 352, rowAlfa, 48, 7,
               "Alfa_max: Kladné reálne číslo väčšie ako Alfa_min a menšie ako 90°");
  Label10 = label(GroupBox2, "Label10", "deg", UnitBesideEnd, rowAlfa + 3);
  Label1 = label(GroupBox2, "Label1", "N =", 0, rowN + 3);
  rightAligned(Label1, 274);
  Edit1 = edit(GroupBox2, "Edit1", QStringLiteral("3"), 276, rowN, 48, 7,
               "N_min: Kladné reálne/celé číslo menšie ako N_max.");
  Label2 = label(GroupBox2, "Label2", "do", 332, rowN + 3);
  Edit2 = edit(GroupBox2, "Edit2", QStringLiteral("50"), 352, rowN, 48, 7,
               "N_max: Kladné reálne/celé číslo väčšie ako N_min.");
  Label9 = label(GroupBox2, "Label9", "záv", UnitBesideEnd, rowN + 3);

  // The bottom row of the group: Start and Stop in one place, the gauge, PK and PU.
  BitBtn1 = new QPushButton(Utf8("Štart"), GroupBox1);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(8, 107, 75, 25);
  // Shares Start's rectangle exactly. EnterRunning and EnterIdle swap which of the two is visible,
  // so one must be hidden whenever the other shows.
  BitBtn2 = new QPushButton(QStringLiteral("Stop"), GroupBox1);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(8, 107, 75, 25);
  BitBtn2->hide();
  Gauge1 = new platform::Gauge(GroupBox1);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setGeometry(90, 110, 106, 19);
  Gauge1->SetForeColor(Qt::blue);
  Gauge1->SetBackColor(QColor());
  Gauge1->SetProgress(0);
  Label8 = label(GroupBox1, "Label8", "Počet krokov=", 204, 113);
  Edit8 = edit(GroupBox1, "Edit8", QStringLiteral("1000"), 274, 109, 46, 6,
               "PK: Kladné celé číslo, napríklad: 1000");
  Label7 = label(GroupBox1, "Label7", "Presnosť uhla =", 0, 113);
  rightAligned(Label7, 402);
  Edit7 = edit(GroupBox1, "Edit7", QStringLiteral("1800"), 404, 109, 46, 6,
               "PU: Kladné celé číslo väčšie ako 35, napríklad: 1800");

  // Only the captions of the groups are bold: the controls inside hold the window's font.
  QFont plain = font();
  // Setting the weight explicitly, even to normal, marks it as the child's own, so the bold given
  // to the groups below does not spread into it. The search is recursive and also reaches the
  // controls inside GroupBox2.
  plain.setBold(false);
  for (QWidget* child : GroupBox1->findChildren<QWidget*>()) {
    if (child != GroupBox2) child->setFont(plain);
  }
  GroupBox2->setFont(BoldOf(font()));
  GroupBox1->setFont(BoldOf(font()));

  // The row under the group: delay, the swept value, the scale and its floor.
  const int row2 = 144;
  CheckBox3 = new QCheckBox(Utf8("Oneskorenie ="), this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox3->setGeometry(12, row2, 96, 20);
  Edit10 = edit(this, "Edit10", QStringLiteral("10"), 108, row2 - 1, 44, 5,
                "Onesk.: Kladné celé číslo od 1ms do 99999ms, napríklad: 10ms");
  Edit10->setEnabled(false);
  Label31 = label(this, "Label31", "ms", 156, row2 + 3);
  Label31->setEnabled(false);
  Label11 = label(this, "Label11", "Parameter", 184, row2 + 3);
  Label11->setFont(BoldOf(font()));
  Label11->resize(130, Label11->height());
  CheckBox2 = new QCheckBox(QStringLiteral("Graf dB"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setGeometry(316, row2, 64, 20);
  Label29 = label(this, "Label29", "Fmin =", 380, row2 + 3);
  Label29->setEnabled(false);
  Edit9 = edit(this, "Edit9", QStringLiteral("-50"), 414, row2 - 1, 30, 5,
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
  // Created after the widening because it is placed from the field's final right edge.
  Label30 = label(this, "Label30", "dB", Edit9->geometry().right() + 4, row2 + 3);
  Label30->setEnabled(false);

  Label12 = label(this, "Label12", "Fmax", 12, 170);
  Label12->setFont(BoldOf(font()));
  Label12->resize(130, Label12->height());

  // The plot, and its labels on top of it.
  Image1 = new platform::Canvas(QSize(model::SweepPlotSize, model::SweepPlotSize), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->move(PlotLeft, PlotTop);
  Image1->SetSize(400, 400);
  const QFont plotFont = PlotLabelFont();
  auto plotLabel = [&](const char* name, const char* text, int x, int y) {
    QLabel* l = label(this, name, text, x, y);
    l->setFont(plotFont);
    l->adjustSize();
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
  };
  // The angles run clockwise from 0° at the top, positive down the right side and negative down
  // the left, meeting at 180° at the bottom.
  Label20 = plotLabel("Label20", "0°", 230, 185);
  Label21 = plotLabel("Label21", "30°", 332, 212);
  Label22 = plotLabel("Label22", "60°", 410, 290);
  Label17 = plotLabel("Label17", "90°", 438, 393);
  Label28 = plotLabel("Label28", "120°", 407, 504);
  Label27 = plotLabel("Label27", "150°", 324, 580);
  Label26 = plotLabel("Label26", "180°", 220, 605);
  Label25 = plotLabel("Label25", "-150°", 108, 580);
  Label24 = plotLabel("Label24", "-120°", 28, 504);
  Label23 = plotLabel("Label23", "-90°", 5, 393);
  Label18 = plotLabel("Label18", "-60°", 33, 290);
  Label19 = plotLabel("Label19", "-30°", 114, 212);
  // The radius labels carry captions of up to five characters ("-2,4", "-800", "0.8").
  const QString sep = QLocale().decimalPoint();
  Label13 = plotLabel("Label13", "", 276, 401);
  Label14 = plotLabel("Label14", "", 317, 401);
  Label15 = plotLabel("Label15", "", 358, 401);
  Label16 = plotLabel("Label16", "", 397, 401);
  const char* design[] = {"2", "4", "6", "8"};
  QLabel* radius[] = {Label13, Label14, Label15, Label16};
  for (int j = 0; j < 4; ++j) {
    // These captions hold until the first run; RunBlock then rewrites them for the chosen scale.
    radius[j]->setText(QStringLiteral("0") + sep + QString::fromLatin1(design[j]));
    radius[j]->adjustSize();
  }

  // Key filters: N follows "N-celé číslo".
  const auto wholeN = [this] { return CheckBox1->isChecked(); };
  AttachEntryFilter(Edit1, TEntryFilterKind::DecimalOrInteger, wholeN);
  AttachEntryFilter(Edit2, TEntryFilterKind::DecimalOrInteger, wholeN);
  for (QLineEdit* e : {Edit3, Edit4, Edit5, Edit6})
    AttachEntryFilter(e, TEntryFilterKind::UnsignedDecimal);
  for (QLineEdit* e : {Edit7, Edit8, Edit10})
    AttachEntryFilter(e, TEntryFilterKind::UnsignedInteger);
  AttachEntryFilter(Edit9, TEntryFilterKind::SignedDecimal);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // toggled fires for the button that loses the choice as well as for the one that gains it, so
  // the handler runs only on the gain. It also fires when code sets the button, which keeps the
  // rows right without a click.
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

// ---- Option handlers ------------------------------------------------------------------------

void TForm9::RadioButton3Click() {
  // The circumference row becomes a range and the other two become fixed values: their end fields
  // go and their units move in beside the start fields. The row itself has no unit to move. Whole
  // turns can be ticked only while N is swept, but disabling the box keeps its tick, and
  // ValidateSweepRange still passes it on.
  Edit6->show();
  Label6->show();
  for (QWidget* w : {static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Label4),
                     static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label2)})
    w->hide();
  Label9->move(UnitBesideStart, Label9->y());
  Label10->move(UnitBesideStart, Label10->y());
  CheckBox1->setEnabled(false);
}

// Counterpart of the handler above for the pitch angle: only this row keeps an end field, and its
// unit returns to the place behind it.
void TForm9::RadioButton2Click() {
  Edit4->show();
  Label4->show();
  Label10->move(UnitBesideEnd, Label10->y());
  for (QWidget* w : {static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Label6),
                     static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label2)})
    w->hide();
  Label9->move(UnitBesideStart, Label9->y());
  CheckBox1->setEnabled(false);
}

// The only choice that enables the whole-turns box, since only here does N run over a range.
void TForm9::RadioButton1Click() {
  Edit2->show();
  Label2->show();
  Label9->move(UnitBesideEnd, Label9->y());
  for (QWidget* w : {static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Label6),
                     static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Label4)})
    w->hide();
  Label10->move(UnitBesideStart, Label10->y());
  CheckBox1->setEnabled(true);
}

// Ticking cuts both N fields down to whole numbers, toward zero and without rounding: 2.9 becomes
// 2. Text that does not read as a number is left for the check at Start. Unticking does not bring
// the fractions back.
void TForm9::CheckBox1Click() {
  if (!CheckBox1->isChecked()) return;
  for (QLineEdit* e : {Edit1, Edit2}) {
    if (const auto v = platform::ReadFloat(e->text()))
      platform::ShowFieldText(e, platform::FloatText(std::trunc(*v)));
  }
}

void TForm9::CheckBox2Click() {
  // Changes only what can be edited. The radius captions follow the scale when the next block
  // starts.
  const bool on = CheckBox2->isChecked();
  Label29->setEnabled(on);
  Edit9->setEnabled(on);
  Label30->setEnabled(on);
}

void TForm9::CheckBox3Click() {
  const bool on = CheckBox3->isChecked();
  Edit10->setEnabled(on);
  Label31->setEnabled(on);
}

// ---- Showing and the frame --------------------------------------------------------------------

void TForm9::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A spontaneous show comes from the window system, for example on restoring a minimised window.
  // FormShow would wipe the last trace then, so it runs only for shows asked for by the program.
  if (!e->spontaneous()) FormShow();
}

// Resets the picture in a fixed order: fill the whole canvas with the window's colour, put the
// empty disc on it, then cut the mask, which depends on the finished picture. Any earlier trace is
// lost.
void TForm9::FormShow() {
  Image1->SetSize(model::SweepPlotSize, model::SweepPlotSize);
  const QColor face = ResolveColour(QColor());
  Image1->SetPenColour(face);
  Image1->SetBrushColour(face);
  Image1->Rectangle(0, 0, model::SweepPlotSize, model::SweepPlotSize);
  DrawFrame(true);
  RefreshColourKey();
  // During a run (the window was closed and shown again) Start is hidden: Stop takes the focus.
  if (BitBtn1->isVisible())
    BitBtn1->setFocus();
  else
    BitBtn2->setFocus();
}

// The variant used at each step: it does not hide the radius labels. RunBlock hides them once
// beforehand, so they reappear only if the grid is on.
void TForm9::DrawSweepFrame() { DrawFrame(false); }

// Reads the chart settings afresh on each call, so a change made during a run shows at the next
// step. It also sets colourKey_, which RefreshColourKey reads, so that call has to come
// afterwards. With the flag true the radius labels are hidden first and shown again only when
// there is a grid.
void TForm9::DrawFrame(bool hideRadiusLabelsAfterDisc) {
  const TChartSettings s = CurrentChartSettings();
  colourKey_ = s.TransparentChart;
  const QColor brush = colourKey_ ? Purple : ResolveColour(s.FillColour);
  ComposeFrame(brush, s.ShowGrid);
  // The disc with its grid covers the previous trace; outside the disc nothing changes.
  Image1->CopyFrom(frame_->Image(), disc_);
  Image1->SetBrushColour(brush);
  QLabel* radius[] = {Label13, Label14, Label15, Label16};
  if (hideRadiusLabelsAfterDisc) {
    for (QLabel* l : radius) l->hide();
  }
  if (s.ShowGrid) {
    for (QLabel* l : radius) l->show();
  }
}

// The frame is drawn once per fill colour and grid choice and then copied at every step: its
// dotted circles cost more than a step's whole drawing otherwise.
void TForm9::ComposeFrame(const QColor& brush, bool grid) {
  // Fill colour and grid choice are the whole cache key. Anything else that is made to influence
  // the frame must be added here, or an old picture will keep being copied.
  if (frameValid_ && brush == frameBrush_ && grid == frameGrid_) return;
  frameValid_ = true;
  frameBrush_ = brush;
  frameGrid_ = grid;
  platform::Canvas& f = *frame_;
  f.SetPenStyle(platform::TPenStyle::psSolid);
  f.SetPenColour(Qt::black);
  f.SetBrushColour(brush);
  const int size = model::SweepPlotSize;
  f.Ellipse(0, 0, size, size);
  if (!grid) return;
  f.SetPenColour(Gray);
  f.SetPenStyle(platform::TPenStyle::psDot);
  // For a size of 400 the inset would be 40, giving circles of radius 160, 120, 80 and 40, which
  // are 0.8 to 0.2 of the outer 200. They go from largest to smallest because each is filled with
  // the brush and would cover smaller ones drawn before it; the diameters come last for the same
  // reason.
  const int inset = static_cast<int>(std::nearbyint(size / 10.0));
  for (int i = 1; i <= 4; ++i) f.Ellipse(inset * i, inset * i, size - inset * i, size - inset * i);
  for (const model::TSegment& d : model::SweepGridDiameters()) {
    f.MoveTo(d.from.x, d.from.y);
    f.LineTo(d.to.x, d.to.y);
  }
}

// The pixels the outer disc covers, outline included: everything the frame draws lies there
// or outside the picture.
QRegion TForm9::DiscArea() {
  // Draws a white disc on black and collects the white pixels, so the region matches what the
  // canvas's own Ellipse covers rather than a circle worked out separately.
  const int size = model::SweepPlotSize;
  platform::Canvas& f = *frame_;
  f.SetPenStyle(platform::TPenStyle::psSolid);
  f.SetPenColour(Qt::black);
  f.SetBrushColour(Qt::black);
  f.Rectangle(0, 0, size, size);
  f.SetPenColour(Qt::white);
  f.SetBrushColour(Qt::white);
  f.Ellipse(0, 0, size, size);
  QRegion area;
  const QImage& img = f.Image();
  // Only an exact match counts, so a pixel of any mixed shade would fall outside the region.
  const QRgb white = QColor(Qt::white).rgb();
  for (int y = 0; y < size; ++y) {
    int x = 0;
    while (x < size) {
      while (x < size && img.pixel(x, y) != white) ++x;
      const int from = x;
      while (x < size && img.pixel(x, y) == white) ++x;
      // Each run of white becomes a strip one pixel high: white from 150 to 249 gives x = 150 and
      // width 100. When a row ends in black, both positions equal the size and no empty strip is
      // added.
      if (x > from) area += QRect(from, y, x - from, 1);
    }
  }
  return area;
}

// The see-through disc follows the picture: the mask is cut from what the window shows now.
void TForm9::RefreshColourKey() {
  // Nothing is cut while the window is hidden; FormShow calls this again when it is shown. Turning
  // the option off removes the mask.
  if (!colourKey_) {
    platform::ClearColourKey(this);
  } else if (isVisible()) {
    platform::ApplyColourKey(this, Purple);
  }
}

// ---- Checks -------------------------------------------------------------------------------------
// The checks themselves are the model's, over the fields' texts; here the texts are gathered
// and a failure is turned back into the field it names.

QLineEdit* TForm9::Field(model::TSweepField f) const {
  using F = model::TSweepField;
  // Maps the model's field names to the widgets. A failure that names no field gives null, which
  // Fail accepts. There is no default branch, so a new field needs its own case or it too ends as
  // null.
  switch (f) {
    case F::Edit10:
      return Edit10;
    case F::Edit9:
      return Edit9;
    case F::Edit8:
      return Edit8;
    case F::Edit7:
      return Edit7;
    case F::Edit5:
      return Edit5;
    case F::Edit6:
      return Edit6;
    case F::Edit3:
      return Edit3;
    case F::Edit4:
      return Edit4;
    case F::Edit1:
      return Edit1;
    case F::Edit2:
      return Edit2;
    case F::None:
      break;
  }
  return nullptr;
}

// Everything that is not information is shown as a warning.
TSweepFailure TForm9::Failure(const model::TSweepInputFailure& f) const {
  return {Field(f.field), QString::fromStdString(f.message),
          f.kind == model::TMessageKind::mtInformation ? TMsgDlgType::mtInformation
                                                       : TMsgDlgType::mtWarning};
}

// Called once per command, before any block. The result is kept for the whole run, so later edits
// to the step count, angle precision, delay or floor wait for the next Start. Texts of disabled
// fields are passed too, together with the flags that say whether they are in use.
std::variant<TSweepOptions, TSweepFailure> TForm9::ValidateSweepOptions() {
  model::TSweepOptionTexts t;
  t.Delay = CheckBox3->isChecked();
  t.DelayMs = Edit10->text().toStdString();
  t.Decibel = CheckBox2->isChecked();
  t.Fmin = Edit9->text().toStdString();
  t.PK = Edit8->text().toStdString();
  t.PU = Edit7->text().toStdString();
  t.ParameterChosen =
      RadioButton1->isChecked() || RadioButton2->isChecked() || RadioButton3->isChecked();
  const auto r = model::ValidateSweepOptions(t, platform::DecimalSeparator());
  if (const auto* f = std::get_if<model::TSweepInputFailure>(&r)) return Failure(*f);
  return std::get<TSweepOptions>(r);
}

// Hands over all six texts whichever parameter is swept, because the rows that are not swept
// supply the fixed values. It is called as each block begins, so edits made during an earlier
// block count for a later one.
std::variant<model::TSweepRange, TSweepFailure> TForm9::ValidateSweepRange(TSweepParameter p) {
  model::TSweepRangeTexts t;
  t.Edit5 = Edit5->text().toStdString();
  t.Edit6 = Edit6->text().toStdString();
  t.Edit3 = Edit3->text().toStdString();
  t.Edit4 = Edit4->text().toStdString();
  t.Edit1 = Edit1->text().toStdString();
  t.Edit2 = Edit2->text().toStdString();
  t.WholeN = CheckBox1->isChecked();
  const auto r = model::ValidateSweepRange(p, t, platform::DecimalSeparator());
  if (const auto* f = std::get_if<model::TSweepInputFailure>(&r)) return Failure(*f);
  return std::get<model::TSweepRange>(r);
}

// ---- The run ------------------------------------------------------------------------------------

void TForm9::BitBtn2Click() { SweepStopRequested = true; }

// Goes through click(), so the keys take the same path as the mouse. Start's click returns only
// when the sweep is over; an Esc during the run arrives in a nested call made from the loop's
// message pumping.
void TForm9::keyPressEvent(QKeyEvent* e) {
  // Enter presses Start and Esc presses Stop, whichever of the two is shown.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && BitBtn1->isVisible()) {
    BitBtn1->click();
    return;
  }
  if (e->key() == Qt::Key_Escape && BitBtn2->isVisible()) {
    BitBtn2->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

// Locks the scale and delay boxes for the run. The radio buttons stay usable on purpose of the
// block loop, which looks at them again between blocks.
void TForm9::EnterRunning() {
  running_ = true;
  BitBtn1->hide();
  BitBtn2->show();
  CheckBox2->setEnabled(false);
  CheckBox3->setEnabled(false);
}

// Every way out of a started command ends here: a failed check, a stop or a normal finish. Without
// it Start would stay hidden and running_ would block the next run.
void TForm9::EnterIdle() {
  running_ = false;
  BitBtn1->show();
  BitBtn2->hide();
  CheckBox2->setEnabled(true);
  CheckBox3->setEnabled(true);
  SetCaption(QStringLiteral("Velmorat"));
}

// Returns to idle only after the message call returns, so Start stays hidden until then.
void TForm9::Fail(const TSweepFailure& f) {
  if (f.field) platform::MarkFieldError(f.field);
  platform::MessageDlg(f.message, f.kind);
  EnterIdle();
}

bool TForm9::EndRequested() const { return SweepStopRequested || platform::ApplicationClosing(); }

// The whole command runs inside this call. Because the loop pumps messages, the handler could be
// entered again, and running_ turns such a second call away before it touches any state.
void TForm9::BitBtn1Click() {
  if (running_) return;  // Start is hidden while a sweep runs
  EnterRunning();
  // Clears a stop left from the previous run, which would otherwise end this one after its first
  // step.
  SweepStopRequested = false;
  const auto checked = ValidateSweepOptions();
  if (const auto* f = std::get_if<TSweepFailure>(&checked)) {
    Fail(*f);
    return;
  }
  const TSweepOptions options = std::get<TSweepOptions>(checked);

  struct Block {
    QRadioButton* radio;
    TSweepParameter p;
    const char* caption;
    const char* prefix;
  };
  const Block blocks[] = {
      {RadioButton3, TSweepParameter::O, "Velmorat - Prebieha simulácia zmeny obvodu špirály...",
       "O/Lambda = "},
      {RadioButton2, TSweepParameter::Alfa,
       "Velmorat - Prebieha simulácia zmeny uhla stúpania špirály...", "Alfa = "},
      {RadioButton1, TSweepParameter::N,
       "Velmorat - Prebieha simulácia zmeny počtu závitov špirály...", "N = "},
  };
  // Each block looks at its radio button when it is reached: a parameter chosen while an
  // earlier block runs is swept after it.
  for (const Block& b : blocks) {
    // The order is fixed as O, Alfa, N. Choosing N while O runs sweeps N next, but choosing O
    // while N runs does nothing, since that block has already been passed.
    if (!b.radio->isChecked()) continue;
    const auto range = ValidateSweepRange(b.p);
    if (const auto* f = std::get_if<TSweepFailure>(&range)) {
      Fail(*f);
      return;
    }
    const auto plan = model::PlanSweep(b.p, std::get<model::TSweepRange>(range), options.PK);
    if (const auto* f = std::get_if<model::TSweepInputFailure>(&plan)) {
      Fail(Failure(*f));
      return;
    }
    if (!RunBlock(b.p, std::get<model::TSweepRange>(range), std::get<model::TSweepPlan>(plan),
                  options, Utf8(b.caption), Utf8(b.prefix)))
      return;
  }
  EnterIdle();
}

// Sweeps one parameter over the planned steps. True means all steps were done and the next block
// may be tried; false means the run was ended and the window is already idle, so the caller just
// returns.
bool TForm9::RunBlock(TSweepParameter p, const model::TSweepRange& range,
                      const model::TSweepPlan& plan, const TSweepOptions& options,
                      const QString& caption, const QString& prefix) {
  const bool nBlock = p == TSweepParameter::N;
  SetCaption(caption);

  const model::TScale scale = options.Decibel ? model::TScale::Decibel : model::TScale::Absolute;
  QLabel* radius[] = {Label13, Label14, Label15, Label16};
  for (int j = 1; j <= 4; ++j) {
    QLabel* l = radius[j - 1];
    if (options.Decibel)
      l->setText(platform::FloatTextF(model::SweepRadiusLabelValue(options.Fmin, j), 3, 0));
    else
      l->setText(QStringLiteral("0.") + QString::number(2 * j));  // a point in every locale
    l->adjustSize();
    l->hide();
  }

  // The angles depend only on the precision, so one table serves all steps of the block. Like the
  // trace buffers, it is a member whose storage is used again.
  model::SweepAnglesInto(options.PU, angles_);
  Gauge1->SetMaxValue(plan.Count);
  if (nBlock) CheckBox1->setEnabled(false);

  // Ends the command: the idle state, and "N-celé číslo" back in an N block.
  auto end = [&] {
    EnterIdle();
    if (nBlock) CheckBox1->setEnabled(true);
    return false;
  };

  // Starts at -1 because it is raised before use: with 5 steps the values come from counters 0 to
  // 4, while the gauge shows 1 to 5. A count of zero skips the loop and counts as finished.
  long double counter = -1;
  for (std::int64_t i = 1; i <= plan.Count; ++i) {
    Gauge1->SetProgress(i);
    counter += 1;
    const long double value = model::SweepValue(plan, counter);
    Label11->setText(prefix + platform::FloatTextF(value, 4, 0));
    // Paints at once; a normal update would wait for the message pumping, after this step's
    // calculation.
    Label11->repaint();

    const model::TPatternParams params = model::SweepStepParams(p, range, value);
    platform::ClearUpperVectorState();  // drawing slows the sines that follow
    // The maximum must be known before the trace, which takes it as an input.
    const long double m = model::SweepHalfCircleMaximum(params, options.PU);
    Label12->setText(QStringLiteral("Fmax = ") + platform::FloatTextF(m, 3, 0));
    Label12->repaint();

    // Wipes the previous trace, so it has to come before the new one is drawn.
    DrawSweepFrame();
    const QColor traceColour = CurrentChartSettings().TraceColour;
    platform::ClearUpperVectorState();
    model::SweepTraceInto(params, angles_, m, scale, options.Fmin, trace_);
    Image1->SetPenStyle(platform::TPenStyle::psSolid);
    Image1->SetPenColour(traceColour);
    // The polyline continues from the pen's position, so the start point is set separately and is
    // not taken from the list.
    Image1->MoveTo(trace_.Start.x, trace_.Start.y);
    tracePoints_.clear();
    for (const model::TPixel& pt : trace_.Points) tracePoints_.emplace_back(pt.x, pt.y);
    Image1->PolylineTo(tracePoints_.data(), static_cast<qsizetype>(tracePoints_.size()));
    RefreshColourKey();

    // A Stop handled by the pumping below is seen here only after the next step has been drawn,
    // unless a delay is on. Closing the application is checked straight after the pumping as well.
    if (EndRequested()) return end();
    platform::ProcessMessages();
    if (platform::ApplicationClosing()) return end();
    if (options.Delay && options.DelayMs > 0) {
      // Waits in slices of 1 ms with messages handled in between, so 10 ms means ten rounds and
      // Stop works even in a long delay. One single sleep would freeze the window.
      for (std::int32_t round = 0; round < options.DelayMs; ++round) {
        platform::Sleep(1);
        platform::ProcessMessages();
        if (EndRequested()) return end();
      }
    }
  }
  if (nBlock) CheckBox1->setEnabled(true);
  return true;
}

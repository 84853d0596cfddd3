/*
 * Builds and runs the chart settings dialog, whose widgets themselves hold most of the settings:
 * CurrentChartSettings reads them afresh at each call, whether or not OK was pressed, and closing
 * only hides the window. The colours live beside the widgets, and their setters keep the swatches
 * in step. An invalid colour stands for the palette's button colour, which ResolveColour fills in.
 * Swatch clicks arrive through eventFilter, the other actions through the signals connected at the
 * end of CreateControls. BitBtn1Click checks the floor before it lets the dialog go.
 */
#include "charts/Unit3.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "charts/ChartSettings.h"
#include "model/FloorRule.h"
#include "platform/EntryFilterQt.h"
#include "platform/FieldColour.h"
#include "platform/Hints.h"
#include "platform/LocaleText.h"
#include "platform/MainWindowLink.h"
#include "platform/Services.h"

TForm3* Form3 = nullptr;

namespace {

// The dialog is this much wider than its classic layout, so that the dB row holds every caption
// whole in the dialog's own face; the right column moves over by as much.
constexpr int Widening = 24;
constexpr int Right = 368 + Widening;  // the right column's check boxes

const QString FminNotNumber = QStringLiteral(
    "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo alebo je v ňom viac "
    "ako jeden znak \"-\". ");
const QString FminOutOfRange = QStringLiteral(
    "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
    "F(theta) zmeníte v nastaveniach.");

}  // namespace

// CustomizeWindowHint drops the default title bar buttons and only the title is asked for again,
// so the OK button is the dialog's own way to close.
TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Nastavenia"));
  setFixedSize(601 + Widening, 329);
  // The dialog's texts are laid out for a small sans-serif face of 8 points.
  QFont small(QStringLiteral("Liberation Sans"));
  small.setPointSize(8);
  // Set before CreateControls, which derives the groups' bold face from font() and sizes the
  // controls by their text.
  setFont(small);
  CreateControls();
}

// The order matters here. Frames come before the controls that lie on them, the fonts are reset
// once everything in the groups exists, the floor's row is measured after that, and the signals
// are connected last, so that setting the initial states runs no handler.
void TForm3::CreateControls() {
  // Group titles are bold and coloured; what the groups hold keeps the dialog's own look.
  auto group = [this](QWidget* parent, const char* name, const QString& title, const QColor& colour,
                      QRect geometry) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(geometry);
    QFont bold = font();
    bold.setBold(true);
    g->setFont(bold);
    QPalette p = g->palette();
    // The disabled colour is left alone, so a disabled group title would still look greyed.
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    g->setPalette(p);
    return g;
  };
  GroupBox1 = group(this, "GroupBox1", QStringLiteral(" Nastavenia grafu "), QColor(255, 0, 0),
                    QRect(8, 8, 585 + Widening, 265));
  // Nested in GroupBox1, so its position counts from there, and the later search for GroupBox1's
  // children reaches its check boxes too.
  GroupBox2 = group(GroupBox1, "GroupBox2", QStringLiteral(" Typ grafu "), QColor(0, 0, 128),
                    QRect(8, 21, 337 + Widening, 72));
  GroupBox3 = group(GroupBox1, "GroupBox3", QStringLiteral(" Hodnoty grafu "), QColor(0, 0, 255),
                    QRect(8, 96, 337 + Widening, 73));

  auto frame = [this](const char* name, QRect geometry) {
    auto* f = new QFrame(GroupBox1);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(geometry);
    return f;
  };
  // Made before the check boxes and swatches: later siblings are stacked above earlier ones, so a
  // frame made afterwards would cover them and take their clicks.
  frame("Bevel1", QRect(8, 176, 337 + Widening, 81));
  frame("Bevel2", QRect(352 + Widening, 25, 225, 231));

  auto check = [](QWidget* parent, const char* name, const QString& text, bool on, int x, int y) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(on);
    c->move(x, y);
    // Measured while the group's bold face is still inherited; the later change to the normal face
    // does not shrink the box.
    c->adjustSize();
    return c;
  };
  CheckBox7 = check(GroupBox2, "CheckBox7", QStringLiteral("Polárny graf"), true, 16, 24);
  CheckBox6 = check(GroupBox2, "CheckBox6", QStringLiteral("Pravouhlý graf"), false, 16, 48);
  CheckBox3 = check(GroupBox1, "CheckBox3", QStringLiteral("Zobraziť mriežku"), true, Right, 48);
  CheckBox1 = check(GroupBox1, "CheckBox1", QStringLiteral("Po výpočte automaticky zobraziť graf"),
                    false, Right, 80);
  CheckBox4 = check(GroupBox1, "CheckBox4", QStringLiteral("Priehľadný graf"), false, Right, 112);
  CheckBox5 =
      check(GroupBox1, "CheckBox5", QStringLiteral("Hlavné okno na popredí"), false, Right, 144);
  CheckBox2 = check(GroupBox1, "CheckBox2", QStringLiteral("Vykreslovať charakteristiku pri zmene"),
                    true, Right, 176);
  CheckBox8 =
      check(GroupBox1, "CheckBox8", QStringLiteral("Zobrazovať nápovedu"), true, Right, 208);

  auto label = [](QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  // Second line of CheckBox2's caption, 16 pixels lower and indented past the box.
  Label1 = label(GroupBox1, "Label1", QStringLiteral("veľkosti okna grafu"), Right + 18, 192);

  // The scale buttons lie over the values group, in the outer group.
  RadioButton2 = new QRadioButton(QStringLiteral("Graf v absolútnch hodnotách"), GroupBox1);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->move(16, 120);
  RadioButton2->adjustSize();
  RadioButton1 = new QRadioButton(QStringLiteral("Graf v decibeloch (dB)"), GroupBox1);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->move(16, 144);
  RadioButton1->adjustSize();
  // Both radio buttons have GroupBox1 as parent, which makes them exclude each other.
  RadioButton1->setChecked(true);

  // Placed at 0, 0 for now; PlaceFloorRow gives this label, the field and the unit their real
  // places.
  Label12 = label(GroupBox1, "Label12", QStringLiteral("Minimálna hodnota F(Theta) ="), 0, 0);
  Edit9 = new QLineEdit(QStringLiteral("-50"), GroupBox1);
  Edit9->setObjectName(QStringLiteral("Edit9"));
  // Five characters are just enough for "-1000", the lowest floor the range message names.
  Edit9->setMaxLength(5);
  Label13 = label(GroupBox1, "Label13", QStringLiteral("dB"), 0, 0);
  AttachEntryFilter(Edit9, TEntryFilterKind::SignedDecimal);

  // Colour rows: caption, swatch and "Default" for background, fill and trace.
  auto swatch = [this](const char* name, int y) {
    auto* p = new QFrame(GroupBox1);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Box | QFrame::Plain);
    p->setLineWidth(1);
    p->setGeometry(152, y, 33, 17);
    // Needed for the swatch to show its colour, which ShowSwatch sets as the palette's window
    // colour.
    p->setAutoFillBackground(true);
    p->setCursor(Qt::PointingHandCursor);
    // A QFrame has no clicked signal, so the dialog watches the swatch's mouse events itself.
    p->installEventFilter(this);
    return p;
  };
  auto button = [this](const char* name, int y) {
    auto* b = new QPushButton(QStringLiteral("Default"), GroupBox1);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(192, y, 57, 17);
    return b;
  };
  Label9 = label(GroupBox1, "Label9", QStringLiteral("Farba okolia grafu :"), 16, 186);
  Label10 = label(GroupBox1, "Label10", QStringLiteral("Farba výplne grafu :"), 16, 210);
  Label11 = label(GroupBox1, "Label11", QStringLiteral("Farba priebehu :"), 16, 234);
  Panel1 = swatch("Panel1", 184);
  Panel2 = swatch("Panel2", 208);
  Panel3 = swatch("Panel3", 232);
  Button1 = button("Button1", 184);
  Button2 = button("Button2", 208);
  Button3 = button("Button3", 232);
  const QPalette plain = QApplication::palette();
  QFont normal = font();
  normal.setBold(false);  // explicitly, or the groups' bold would be inherited
  // Reaches children at every depth, but only those that exist by now: a control added to a group
  // after this loop would keep the group's bold face and title colour.
  for (QWidget* w : GroupBox1->findChildren<QWidget*>()) {
    if (qobject_cast<QGroupBox*>(w)) continue;
    w->setFont(normal);
    QPalette p = w->palette();
    // Disabled is left out, so that the controls switched off by the scale and transparency
    // handlers still look greyed.
    for (auto group : {QPalette::Active, QPalette::Inactive})
      p.setColor(group, QPalette::WindowText, plain.color(group, QPalette::WindowText));
    w->setPalette(p);
  }
  // Has to follow the loop above, as it measures the captions in their final face.
  PlaceFloorRow();
  ShowSwatch(Panel1, background_);
  ShowSwatch(Panel2, fill_);
  ShowSwatch(Panel3, trace_);

  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  // Half of the widening, 12 pixels, keeps the button where it was in relation to the dialog's
  // middle.
  BitBtn1->setGeometry(256 + Widening / 2, 280, 81, 25);
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  // Enter presses the button that has the focus, as Space does.
  for (QPushButton* b : {Button1, Button2, Button3, BitBtn1}) b->setAutoDefault(true);

  Panel4 = new QLabel(QStringLiteral("Zmena hodnôt sa aplikuje až po výpočte."), this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel4->setAlignment(Qt::AlignCenter);
  // Fills the bottom edge: 312 + 17 is the dialog's height of 329.
  Panel4->setGeometry(0, 312, 601 + Widening, 17);

  RadioButton1->setToolTip(QStringLiteral(
      "Graf vyžarovacej charakteristiky bude v decibeloch od dohnoty F(theta)dB až po 0dB"));
  RadioButton2->setToolTip(
      QStringLiteral("Graf vyžarovacej charakteristiky bude v rozmedzí hodnôt 0 až 1."));
  Edit9->setToolTip(
      QStringLiteral("F(Theta): Záporné reálne číslo v rozsahu -1000dB až -3dB, napríklad: -50dB"));
  Panel1->setToolTip(QStringLiteral("Kliknutím nastavíte farbu okolia."));
  Panel2->setToolTip(QStringLiteral("Kliknutím nastavíte farbu výplne."));
  Panel3->setToolTip(QStringLiteral("Kliknutím nastavíte farbu priebehu."));
  Button1->setToolTip(QStringLiteral("Kliknutím nastabíte pôvodnú farbu okolia."));
  Button2->setToolTip(QStringLiteral("Kliknutím nastabíte pôvodnú farbu výplne."));
  Button3->setToolTip(QStringLiteral("Kliknutím nastabíte pôvodnú farbu priebehu."));
  BitBtn1->setToolTip(QStringLiteral("Klinutím uložíte hodnoty a zatvoríte toto okno."));

  // One signal serves both buttons, because choosing RadioButton2 switches RadioButton1 off. The
  // start needs no call: RadioButton1 is already checked and the floor's row is enabled by
  // default.
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      RadioButton1Click();
    else
      RadioButton2Click();
  });
  connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Shows the resolved colour without storing it, so a default colour appears as the button colour
// while the setting itself stays invalid.
void TForm3::ShowSwatch(QFrame* panel, const QColor& c) {
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, ResolveColour(c));
  panel->setPalette(p);
}

void TForm3::SetBackgroundColour(const QColor& c) {
  // Kept unresolved, so that a default goes on following the palette instead of freezing today's
  // colour.
  background_ = c;
  ShowSwatch(Panel1, c);
}
void TForm3::SetFillColour(const QColor& c) {
  fill_ = c;
  ShowSwatch(Panel2, c);
}
void TForm3::SetTraceColour(const QColor& c) {
  trace_ = c;
  ShowSwatch(Panel3, c);
}

void TForm3::RadioButton1Click() {
  Label12->setEnabled(true);
  Edit9->setEnabled(true);
  Label13->setEnabled(true);
}

// The floor has no meaning for absolute values, so its row is greyed. Its text stays, and OK
// checks it under either scale.
void TForm3::RadioButton2Click() {
  Label12->setEnabled(false);
  Edit9->setEnabled(false);
  Label13->setEnabled(false);
}

// A transparent chart is filled with the key colour, so the choice of a fill colour is switched
// off. The colour itself is kept for when the box is cleared.
void TForm3::CheckBox4Click() {
  const bool transparent = CheckBox4->isChecked();
  Panel2->setEnabled(!transparent);
  Button2->setEnabled(!transparent);
}

// Each dialog starts from what was last chosen in it, not from the swatch.
void TForm3::Panel1Click() {
  // An empty result changes neither the colour nor the dialog's next starting point.
  if (const auto c = platform::services().ChooseColour(this, chosen_[0])) {
    chosen_[0] = *c;
    SetBackgroundColour(*c);
  }
}
void TForm3::Panel2Click() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[1])) {
    chosen_[1] = *c;
    SetFillColour(*c);
  }
}
void TForm3::Panel3Click() {
  if (const auto c = platform::services().ChooseColour(this, chosen_[2])) {
    chosen_[2] = *c;
    SetTraceColour(*c);
  }
}

// Stores an invalid colour, the mark for the default. chosen_ is not reset, so the next colour
// dialog still opens at the last choice.
void TForm3::Button1Click() { SetBackgroundColour(QColor()); }
void TForm3::Button2Click() { SetFillColour(QColor()); }
// The trace needs a real colour: an invalid one would resolve to the button colour, the same as
// the default background and fill.
void TForm3::Button3Click() { SetTraceColour(QColor(255, 0, 0)); }

// Acts on the release of the left button inside the swatch, so a press can be called off by
// dragging away, as with a push button.
bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    // The filter runs before the widget handles the event, so this test of isEnabled() is what
    // keeps a disabled Panel2 from opening the colour dialog.
    if (me->button() == Qt::LeftButton && w && w->isEnabled() &&
        w->rect().contains(me->position().toPoint())) {
      if (watched == Panel1)
        Panel1Click();
      else if (watched == Panel2)
        Panel2Click();
      else if (watched == Panel3)
        Panel3Click();
      // Swallows the release for whichever widget is watched, so installing this filter on another
      // control would take away its left clicks.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The floor's row follows the dB button on its line, every caption whole in the dialog's face
// and on the button's baseline: caption, field (as wide as "-1000"), unit.
void TForm3::PlaceFloorRow() {
  // Fitted again, since the face has changed since the button was first sized, and the rest of the
  // row starts from its right edge.
  RadioButton1->adjustSize();
  const QRect db = RadioButton1->geometry();
  auto onLine = [&db](QLabel* l, int x) {
    l->setGeometry(x, db.y(), l->sizeHint().width(), db.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  };
  onLine(Label12, db.right() + 5);
  // Room for the widest whole number in range, plus 10 pixels for the field's frame and inner
  // margins.
  const int fieldWidth = Edit9->fontMetrics().horizontalAdvance(QStringLiteral("-1000")) + 10;
  // Centred on the button: one at y = 144 with a height of 20 has its centre at 153, so the field
  // of 21 runs from 143 to 163. QRect's right() is the last pixel inside, so adding 4 leaves a gap
  // of 3.
  Edit9->setGeometry(Label12->geometry().right() + 4, db.center().y() - 10, fieldWidth, 21);
  onLine(Label13, Edit9->geometry().right() + 4);
}

void TForm3::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Centred on the screen only at the first showing; afterwards the dialog comes back where the
  // user left it.
  if (!placed_) {
    placed_ = true;
    if (const QScreen* s = screen()) {
      const QRect area = s->availableGeometry();
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  }
  // Done at each showing, so Enter confirms right away.
  BitBtn1->setFocus();
}

// Applies the stacking order first, then checks the floor. A bad floor marks the field, shows a
// message and leaves the dialog open with the hints setting not yet applied.
void TForm3::BitBtn1Click() {
  // The main window's place in the stacking order changes whatever follows.
  if (const auto& setOnTop = platform::MainWindowLink().SetStayOnTop)
    setOnTop(CheckBox5->isChecked());
  const auto Fmin = platform::ReadFloat(Edit9->text());
  // Text that is no number, such as an empty field, ends here; a number outside the range gets its
  // own message below.
  if (!Fmin) {
    platform::MarkFieldError(Edit9);
    platform::MessageDlg(FminNotNumber, platform::TMsgDlgType::mtInformation);
    return;
  }
  if (!model::FloorInRange(*Fmin, model::ChartFloor)) {
    platform::MarkFieldError(Edit9);
    platform::MessageDlg(FminOutOfRange, platform::TMsgDlgType::mtWarning);
    return;
  }
  platform::SetHintsEnabled(CheckBox8->isChecked());
  // Only hidden, not destroyed: CurrentChartSettings goes on reading the widgets.
  hide();
}

// Before the dialog exists the result holds the defaults of TChartSettings. Afterwards it is a
// snapshot, so callers have to ask again to see later changes.
TChartSettings CurrentChartSettings() {
  TChartSettings s;
  if (!Form3) return s;
  s.ShowPolar = Form3->CheckBox7->isChecked();
  s.ShowRectangular = Form3->CheckBox6->isChecked();
  s.DecibelScale = Form3->RadioButton1->isChecked();
  // Passed on as typed, without the checks made at OK, so whoever uses it has to expect text that
  // is no valid floor.
  s.FminText = Form3->Edit9->text();
  // May be invalid, like the fill colour, so it has to go through ResolveColour before it is
  // painted.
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

// The palette is asked at each call, so a default colour follows a change of theme the next time
// it is drawn.
QColor ResolveColour(const QColor& c) {
  return c.isValid() ? c : QApplication::palette().color(QPalette::Button);
}

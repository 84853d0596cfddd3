/*
 * Builds the main window at fixed pixel positions and turns its fields, buttons, menu and keys
 * into commands. The constructor makes the controls, then the menu, and only then freezes and
 * centres the window, since its size depends on both. Typing a frequency updates the wavelength at
 * once, while the computation waits for its button or Enter. The first show runs a start-up
 * sequence over the splash and both chart windows, which are reached, like the other windows,
 * through global form pointers. Closing raises the shared stop flag and ends the event loop.
 */
#include "app/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <functional>
#include <optional>

#include "app/Unit10.h"
#include "app/Unit4.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "charts/ChartSettings.h"
#include "charts/Unit2.h"
#include "charts/Unit3.h"
#include "charts/Unit8.h"
#include "platform/EntryFilterQt.h"
#include "platform/FieldText.h"
#include "platform/Fonts.h"
#include "platform/Gauge.h"
#include "platform/Hints.h"
#include "platform/LocaleText.h"
#include "platform/PrintFile.h"
#include "platform/Services.h"
#include "platform/SvgPicture.h"
#include "platform/WindowSize.h"
#include "specfun/Unit7.h"
#include "sweep/Unit9.h"

bool StopRequested = false;
// Null until the window has been created; main uses it right after CreateForms.
TForm1* Form1 = nullptr;

namespace {

// The layout counts on this size: the results group ends at x = 7 + 681 = 688 and y = 232 + 113 =
// 345, leaving margins of 7 and 6 pixels.
constexpr int ClientWidth = 695;
constexpr int ClientHeight = 351;
constexpr int EditHeight = 21;
constexpr int InputMaxLength = 8;

// The main window's face: Tahoma 8 pt of the classic dialogs, at the size that lets the
// longest caption fit its 217-pixel group.
QFont FormFont() {
  // Sized in pixels, not points, so that the text keeps its proportion to the fixed pixel layout
  // whatever the screen's DPI.
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(10);
  f.setBold(false);  // stated, so that a bold group caption does not pass on to its controls
  return f;
}

// A window's Show: visible, in front, modeless.
void ShowWindow(QWidget* w) {
  // A form pointer may still be null when its command runs; then nothing happens.
  if (!w) return;
  w->show();
  w->raise();
  w->activateWindow();
}

// Gives `print` a printer that has been set up. A false result from SetupPrinter ends quietly,
// whereas a false result from printing, or an exception from any step including the making of the
// QPrinter, leads to the message.
void PrintChart(QWidget* owner, const std::function<bool(QPrinter&)>& print) {
  bool printed = false;
  try {
    QPrinter printer;
    if (!platform::services().SetupPrinter(owner, printer)) return;
    printed = platform::PrintSafely(printer, print);
  } catch (...) {
    printed = false;
  }
  if (!printed)
    platform::MessageBox(
        QStringLiteral("Graf sa nepodarilo vytlačiť. Nainštaljte prosím tlačiareň."));
}

// Builds the controls of one group: plain labels and fields in the window's font and colours
// (the group's own caption colour and bold face must not reach them).
class GroupBuilder {
 public:
  // The counter belongs to the caller and is shared by the builders, so label names run on from
  // group to group: the first group uses Label1 to Label14 and the next starts at Label15. Adding
  // or moving a Label call renames those after it.
  GroupBuilder(QGroupBox* group, int* labelCounter) : group_(group), counter_(labelCounter) {}

  // With AlignRight `x` is ignored and the label ends at `rightEdge`: "f =" gets 38, four pixels
  // before its field at 42.
  QLabel* Label(const QString& text, int x, int y, Qt::Alignment align = Qt::AlignLeft,
                int rightEdge = 0) {
    auto* l = new QLabel(text, group_);
    l->setObjectName(QStringLiteral("Label%1").arg(++*counter_));
    Plain(l);
    // After the font is set and before the move, because the right-aligned case needs the final
    // width.
    l->adjustSize();
    if (align & Qt::AlignRight) {
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->move(rightEdge - l->width(), y);
    } else {
      l->move(x, y);
    }
    return l;
  }

  QLineEdit* Edit(const char* name, const QString& text, int x, int y, int w) {
    auto* e = new QLineEdit(text, group_);
    e->setObjectName(QString::fromLatin1(name));
    Plain(e);
    e->setGeometry(x, y, w, EditHeight);
    // Shows the start of a text that is longer than the field.
    e->setCursorPosition(0);
    return e;
  }

  // Child widgets inherit the group's font and palette. Setting the font and both text roles on
  // the control itself overrides that; the colours are the application's at the time of building.
  void Plain(QWidget* w) const {
    w->setFont(FormFont());
    QPalette p = w->palette();
    const QPalette app = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text})
      p.setColor(role, app.color(role));
    w->setPalette(p);
  }

 private:
  QGroupBox* group_;
  int* counter_;
};

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, const QColor& colour,
                     const QRect& geometry) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(QString::fromLatin1(name));
  QFont f = FormFont();
  f.setBold(true);
  g->setFont(f);
  QPalette p = g->palette();
  // The caption is drawn in the text colour by some styles and the window text by others.
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  g->setPalette(p);
  g->setGeometry(geometry);
  return g;
}

// An empty `glyph` makes a button without an icon.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& glyph, const QRect& geometry) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFont(FormFont());
  b->setGeometry(geometry);
  if (!glyph.isEmpty()) {
    b->setIcon(SvgIcon(glyph));
    b->setIconSize(QSize(16, 16));
  }
  // Enter presses the focused button, as on the classic dialogs.
  b->setAutoDefault(true);
  return b;
}

}  // namespace

// CustomizeWindowHint drops the default title-bar set, so the buttons are just those listed; there
// is no maximize button, in keeping with the fixed size.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velmorat"));
  // FormCreate: the application's hints and faces.
  platform::InstallFontSubstitutions();
  platform::InstallHints();
  CreateControls();
  CreateMenu();
  // Fixed border: the window is exactly the menu plus the 695 × 351 client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Applies the fixed size now, so that the centring below works with the final rectangle.
  adjustSize();
  // The available geometry leaves out task bars and docks.
  if (const QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

// Creates the controls with their starting texts first and connects the signals last, so filling
// the fields does not run the handlers. Starting values that depend on each other must therefore
// be kept in step by hand.
void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  client->setFixedSize(ClientWidth, ClientHeight);
  client->setFont(FormFont());
  setCentralWidget(client);
  int labels = 0;

  // Inputs.
  GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral(" Vstupné parametre "),
                        QColor(0, 0, 255), QRect(7, 8, 217, 217));
  {
    GroupBuilder b(GroupBox1, &labels);
    // Symbols end at 42 - 4 = 38 and units start at 42 + 56 + 5 = 103.
    const int editX = 42, editW = 56, unitX = editX + editW + 5;
    b.Label(QStringLiteral("Pracovná rekvencia :"), 6, 20);
    b.Label(QStringLiteral("Lambda [m]:"), 132, 20);
    b.Label(QStringLiteral("f ="), 0, 39, Qt::AlignRight, editX - 4);
    Edit1 = b.Edit("Edit1", QStringLiteral("2400"), editX, 35, editW);
    b.Label(QStringLiteral("MHz"), unitX, 39);
    // The wavelength of the starting 2400 MHz, 300 / 2400 = 0.125 m; Edit1Change has not run yet,
    // so a new default in Edit1 needs a new value here.
    Edit12 = b.Edit("Edit12", platform::FloatText(0.125L), 132, 35, 77);
    b.Label(QStringLiteral("Obvod špirály O=(3/4 až 4/3)*Lambda :"), 6, 66);
    b.Label(QStringLiteral("O ="), 0, 85, Qt::AlignRight, editX - 4);
    Edit2 = b.Edit("Edit2", platform::FloatText(1.1L), editX, 81, editW);
    b.Label(QStringLiteral("*"), unitX, 85);
    b.Label(QStringLiteral("Lambda"), unitX + 10, 85);
    b.Label(QStringLiteral("Uhol stúpania závitu  Alfa = 12° až 15° :"), 6, 112);
    b.Label(QStringLiteral("Alfa ="), 0, 131, Qt::AlignRight, editX - 4);
    Edit3 = b.Edit("Edit3", platform::FloatText(13.5L), editX, 127, editW);
    b.Label(QStringLiteral("Deg"), unitX, 131);
    b.Label(QStringLiteral("Počet závitov n>3 :"), 6, 158);
    b.Label(QStringLiteral("n ="), 0, 177, Qt::AlignRight, editX - 4);
    Edit4 = b.Edit("Edit4", QStringLiteral("10"), editX, 173, editW);
    b.Label(QStringLiteral("záv."), unitX, 177);
  }

  // Compute, Stop, progress and the charts.
  GroupBox2 = MakeGroup(client, "GroupBox2", QStringLiteral(" Výpočet "), QColor(0, 128, 0),
                        QRect(243, 8, 129, 217));
  {
    GroupBuilder b(GroupBox2, &labels);
    b.Label(QStringLiteral("Najmenší krok uhla :"), 8, 20);
    b.Label(QStringLiteral("k ="), 0, 39, Qt::AlignRight, 30);
    Edit7 = b.Edit("Edit7", platform::FloatText(0.1L), 34, 35, 58);
    b.Label(QStringLiteral("Deg"), 97, 39);
    BitBtn1 = MakeButton(GroupBox2, "BitBtn1", QStringLiteral("Vypočítaj"),
                         QStringLiteral(":/glyph_compute.svg"), QRect(8, 66, 113, 27));
    // Outside a QDialog this does not route Enter to the button; keyPressEvent does that.
    BitBtn1->setDefault(true);
    BitBtn2 = MakeButton(GroupBox2, "BitBtn2", QStringLiteral("Stop"),
                         QStringLiteral(":/glyph_stop.svg"), QRect(8, 98, 113, 27));
    b.Label(QStringLiteral("Postup výpočtu :"), 8, 134);
    Gauge1 = new platform::Gauge(GroupBox2);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // The gauge is a child of the group too and would otherwise take its bold green text.
    b.Plain(Gauge1);
    Gauge1->setGeometry(8, 150, 113, 19);
    Gauge1->SetForeColor(QColor(0, 0, 255));
    Gauge1->SetBackColor(QColor());  // the button face
    Gauge1->SetProgress(0);
    Button1 = MakeButton(GroupBox2, "Button1", QStringLiteral("Zobraziť graf"), QString(),
                         QRect(8, 180, 113, 25));
  }

  // The helix picture.
  Panel2 = new QFrame(client);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setLineWidth(1);
  Panel2->setGeometry(391, 14, 297, 209);
  auto* picture = new QLabel(Panel2);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setGeometry(2, 2, 293, 205);
  // Drawn at the label's size, so the geometry must be set first; the device pixel ratio keeps it
  // sharp on high-density screens.
  picture->setPixmap(SvgPixmap(QStringLiteral(":/helix.svg"), picture->size(), devicePixelRatio()));
  Image1 = picture;

  // Results.
  GroupBox3 = MakeGroup(client, "GroupBox3", QStringLiteral(" Vypočítané hodnoty "),
                        QColor(255, 0, 0), QRect(7, 232, 681, 113));
  {
    GroupBuilder b(GroupBox3, &labels);
    // `field` points to the form's own member, so the table can be written before the fields exist
    // and the loop stores each new field through it.
    struct Output {
      const char* name;
      const char* caption;
      const char* symbol;
      const char* unit;
      QLineEdit** field;
    };
    const Output outputs[] = {
        {"Edit5", "Zisk antény :", "G =", "dBd", &Edit5},
        {"Edit6", "Rezistancia antény:", "R =", "Ohm", &Edit6},
        {"Edit8", "Dĺžka špirály :", "L =", "cm", &Edit8},
        {"Edit13", "Rozostup závitov :", "RZ =", "cm", &Edit13},
        {"Edit11", "Priemer špirály :", "D =", "cm", &Edit11},
        {"Edit10", "Dĺžka jedného závitu :", "LZ =", "cm", &Edit10},
        {"Edit9", "Dĺžka vodiča špirály", "LV =", "cm", &Edit9},
        {"Edit14", "Priemer reflektora min :", "DR =", "cm", &Edit14},
    };
    // Two rows of four, placed by order in the table and not by the number in the name. Entry 5
    // (Edit10) gets col = 8 + 167 = 175 and top = 62, so its field is at (206, 77) and its unit at
    // x = 318. The count has to match the table.
    for (int i = 0; i < 8; ++i) {
      const Output& o = outputs[i];
      const int col = 8 + 167 * (i % 4);
      const int top = i < 4 ? 18 : 62;
      b.Label(QString::fromUtf8(o.caption), col, top);
      b.Label(QString::fromUtf8(o.symbol), 0, top + 19, Qt::AlignRight, col + 28);
      *o.field = b.Edit(o.name, QString(), col + 31, top + 15, 108);
      b.Label(QString::fromUtf8(o.unit), col + 143, top + 19);
    }
  }
  for (QLineEdit* e : {Edit5, Edit6, Edit8, Edit13, Edit11, Edit10}) e->setReadOnly(true);

  // The wavelength shows the frequency's result at once; grey as it cannot be typed into.
  Edit12->setReadOnly(true);
  {
    QPalette p = Edit12->palette();
    // Base is the role a QLineEdit paints its background with.
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    Edit12->setPalette(p);
  }
  Edit12->setToolTip(QStringLiteral("Aktuálna vlnová dĺžka pracovnej frekvencie."));

  // An editable input with its entry filter and tooltip. The table covers both groups, as Edit7
  // sits among the computing controls.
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
    // Would also cut a longer text already in the field; the starting values fit in 8 characters.
    in.field->setMaxLength(InputMaxLength);
    in.field->setToolTip(QString::fromUtf8(in.hint));
    AttachEntryFilter(in.field, in.kind);
  }

  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Makes the actions first, then hangs them in the menus in display order. Commands that open
// another window read its global pointer when triggered, not when the menu is built, so those
// windows may be created later than this one.
void TForm1::CreateMenu() {
  auto act = [this](const char* name, const char* caption, std::function<void()> command) {
    auto* a = new QAction(QString::fromUtf8(caption), this);
    a->setObjectName(QString::fromLatin1(name));
    // The action keeps its own copy of the command, since `act` returns long before it is
    // triggered.
    connect(a, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return a;
  };
  // Adds to the menu bar or to another menu. The cast relies on callers passing one of these two
  // kinds of owner.
  auto menu = [](QWidget* owner, const char* name, const char* caption) {
    QMenu* m = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(owner))
      m = bar->addMenu(QString::fromUtf8(caption));
    else
      m = static_cast<QMenu*>(owner)->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  Zobrazihodnoty1 = act("Zobrazihodnoty1", "Zobraziť hodnoty", [] { ShowWindow(Form6); });
  Uloi1 = act("Uloi1", "Uložiť projekt *.TXT*", [this] { Uloi1Click(); });
  Uloihodnotygrafu1 =
      act("Uloihodnotygrafu1", "Uložiť hodnoty grafu *.CSV*", [this] { Uloihodnotygrafu1Click(); });
  Pravouhlgraf1 = act("Pravouhlgraf1", "Pravouhlý graf", [this] { Pravouhlgraf1Click(); });
  Polrnygraf1 = act("Polrnygraf1", "Polárny graf", [this] { Polrnygraf1Click(); });
  // Goes through closeEvent, so quitting from the menu stops a computation just as the title-bar
  // button does.
  Koniec1 = act("Koniec1", "Koniec !", [this] { close(); });
  Nstaveniaprogramu1 = act("Nstaveniaprogramu1", "Nstavenia programu", [] { ShowWindow(Form3); });
  Simulciapirlovejantny1 =
      act("Simulciapirlovejantny1", "Simulácia špirálovej antény", [] { ShowWindow(Form9); });
  Vpoetintegrlnychfunkci1 =
      act("Vpoetintegrlnychfunkci1", "Výpočet integrálnych funkcií", [] { ShowWindow(Form7); });
  Opirlovchantnach1 = act("Opirlovchantnach1", "O špirálových anténach", [] { ShowWindow(Form4); });
  Oprograme1 = act("Oprograme1", "O programe", [] { ShowWindow(Form5); });

  Sbor1 = menu(bar, "Sbor1", " Súbor ");
  Sbor1->addAction(Zobrazihodnoty1);
  Sbor1->addSeparator();
  Sbor1->addAction(Uloi1);
  Sbor1->addAction(Uloihodnotygrafu1);
  Vytlaigraf1 = menu(Sbor1, "Vytlaigraf1", "Vytlačiť graf");
  Vytlaigraf1->addAction(Pravouhlgraf1);
  Vytlaigraf1->addAction(Polrnygraf1);
  Sbor1->addSeparator();
  Sbor1->addAction(Koniec1);
  Nastavenia1 = menu(bar, "Nastavenia1", " Nastavenia ");
  Nastavenia1->addAction(Nstaveniaprogramu1);
  Nstroje1 = menu(bar, "Nstroje1", "Nástroje");
  Nstroje1->addAction(Simulciapirlovejantny1);
  Nstroje1->addAction(Vpoetintegrlnychfunkci1);
  Pomoc1 = menu(bar, "Pomoc1", " Pomoc ");
  Pomoc1->addAction(Opirlovchantnach1);
  Pomoc1->addAction(Oprograme1);
}

// Opens the charts chosen in the settings: none, one or both. With both, the polar chart is shown
// last and is the one activated.
void TForm1::Button1Click() {
  const TChartSettings settings = CurrentChartSettings();
  if (settings.ShowRectangular) ShowWindow(Form2);
  if (settings.ShowPolar) ShowWindow(Form8);
}

// Text that does not read as a number, such as an empty field, clears the wavelength; a number
// that gives no usable wavelength shows the error text instead. The frequency is in MHz, so 300 /
// f is in metres: 1200 gives 0.25.
void TForm1::Edit1Change() {
  const std::optional<long double> f = platform::ReadFloat(Edit1->text());
  if (!f) {
    Edit12->clear();
    return;
  }
  // A frequency too small for its wavelength to be held is as wrong as a negative one.
  const long double lambda = 300.0L / *f;
  // Both tests are needed: zero and negative numbers fail the first, while a tiny positive number
  // passes it and overflows the quotient to infinity.
  if (*f > 0 && std::isfinite(lambda))
    platform::ShowFieldText(Edit12, platform::FloatText(lambda));
  else
    platform::ShowFieldText(Edit12, QStringLiteral("Error -> f"));
}

// A missing chart window counts as a failed print, so the user gets the message instead of a
// silent return; the polar chart below works the same way.
void TForm1::Pravouhlgraf1Click() {
  PrintChart(this, [](QPrinter& p) { return Form2 && Form2->PrintWindow(p); });
}

void TForm1::Polrnygraf1Click() {
  PrintChart(this, [](QPrinter& p) { return Form8 && Form8->PrintWindow(p); });
}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!shownOnce_) {
    // Set before the call because FormShow processes events, and another show event could arrive
    // while it runs. Later shows, such as after hiding the window, skip the sequence.
    shownOnce_ = true;
    FormShow();
  }
}

// Blocks for at least 300 + 300 + 300 + 500 = 1400 ms in its pauses. A missing splash or chart
// window is passed over, but the pauses remain.
void TForm1::FormShow() {
  // The splash keeps the user company while both chart windows are shown once at their
  // largest and the rectangular one is brought to its working size.
  auto step = [](const char* text, int ms) {
    if (Form10) {
      Form10->Label1->setText(QString::fromUtf8(text));
      Form10->raise();  // over the chart windows even where no window manager keeps it there
    }
    // Lets the new text and a window just shown be painted before the sleep stops this thread from
    // drawing.
    platform::ProcessMessages();
    platform::Sleep(ms);
  };
  if (Form10) ShowWindow(Form10);
  step("            Alokácia pamäte", 300);
  if (Form2) {
    // Sized before it is shown, so it first appears at the large size.
    platform::ResizeNow(Form2, QSize(984, 662));
    Form2->show();
  }
  step("Inicializácia pravouhlého grfau", 300);
  if (Form2) Form2->close();
  if (Form8) Form8->show();
  step("   Inicializácia polárneho grfau", 300);
  if (Form8) Form8->close();
  // Done while the window is closed, so the change of size is not seen.
  if (Form2) platform::ResizeNow(Form2, QSize(654, 464));
  step("                        OK", 500);
  if (Form10) Form10->close();
  // The splash and chart windows may have taken the activation. With the focus on the compute
  // button, Enter starts a computation straight away.
  activateWindow();
  BitBtn1->setFocus();
}

// Gets the keys that the focused control left unhandled. A line edit passes Enter on, so it
// computes from the fields, while a focused button handles Enter itself as its own press.
void TForm1::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter on the numeric keypad carries KeypadModifier, which is masked out; Ctrl, Shift or
      // Alt with Enter goes to the base class.
      if (e->modifiers() & ~Qt::KeypadModifier) break;
      e->accept();
      BitBtn1Click();
      return;
    case Qt::Key_Escape:
      // Stops only on a plain Escape, with no modifier held.
      if (e->modifiers() != Qt::NoModifier) break;
      e->accept();
      BitBtn2Click();
      return;
    default:
      break;
  }
  QMainWindow::keyPressEvent(e);
}

void TForm1::closeEvent(QCloseEvent* e) {
  // Any running computation ends at its next event point; then the program ends.
  StopRequested = true;
  platform::SetApplicationClosing(true);
  QMainWindow::closeEvent(e);
  // Needed because other top-level windows may still be open, and Qt would keep the event loop
  // running for them. Ending it brings main to DestroyForms.
  QApplication::quit();
}

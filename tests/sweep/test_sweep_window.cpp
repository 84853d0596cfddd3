// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window driven as a user drives it: its controls, the option handlers, every check
// of Start in order, the step plans, the plot and its labels, Stop, and the idle state.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/desktop/Services.h"
#include "platform/session/ChartSettings.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ColourKey.h"
#include "platform/widgets/FieldColour.h"
#include "platform/widgets/Gauge.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

// Drives the real sweep window by mouse and keyboard and compares its fields, labels, gauge, plot
// and messages with fixed expectations. Each test builds a Sweep, which holds fresh windows and
// fake desktop services; Small() shortens the run, a radio button picks the swept parameter and
// Start() clicks the button. That click returns after the run has ended, so whatever must happen
// in mid-run hangs on the fake's onProcessMessages. Refused input is listed in tables that
// RunChecks() walks through, one fresh window for each row. The expected texts depend on the
// default locale, which the fixture sets when a Sweep is built.
Q_DECLARE_METATYPE(QLocale)

namespace {

using Kind = RecordedMessage::Kind;

// Reads the default locale at the moment of the call, so a text made with it before the locale is
// set would carry the wrong separator.
QString Sep() { return QLocale().decimalPoint(); }
// A decimal written with the locale's separator: D("2,5") is "2.5" under the C locale.
QString D(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char(','), Sep()); }

// The window and fake desktop of one test: fresh forms, Windows().sweep shown, small sweeps by
// default.
struct Sweep {
  // The title is changed on purpose: Idle() asks for "Velmorat", so it stays false until a Start,
  // even a refused one, has put the title back.
  explicit Sweep(const QLocale& locale = CommaLocale()) : forms(locale), w(*Windows().sweep) {
    Windows().main->setWindowTitle(QStringLiteral("something else"));
    Windows().sweep->show();
  }
  // PK counts the intervals of the sweep, so PK = 2 gives 3 steps. 36 is the smallest PU that
  // Start accepts, which keeps each step cheap.
  void Small(int PK = 2, int PU = 36) {
    w.stepCountEdit->setText(QString::number(PK));
    w.anglePrecisionEdit->setText(QString::number(PU));
  }
  // Returns when the sweep is over or refused, since the run happens inside the click. The checks
  // can therefore follow directly.
  void Start() { QTest::mouseClick(w.startButton, Qt::LeftButton); }
  // Everything a finished, stopped or refused run must restore: the Start button in place of Stop,
  // the two option boxes usable again and the main window's title. The whole-turns box is left out
  // because its state depends on the chosen parameter.
  bool Idle() const {
    return !w.Running() && !w.startButton->isHidden() && w.stopButton->isHidden() &&
           w.decibelBox->isEnabled() && w.delayBox->isEnabled() &&
           Windows().main->windowTitle() == QStringLiteral("Velmorat");
  }
  // The order of the members matters. The windows must exist before `w` is bound to one of them,
  // and as destruction runs backwards the fake services go before the windows do.
  FormsFixture forms;
  FakeServices fake;
  SweepWindow& w;
};

// Whole counts of the gauge and the fake desktop, as plain ints for comparing.
int Progress(const SweepWindow& w) { return static_cast<int>(w.gauge->Progress()); }

// Null when the window has no widget of that name, so callers check the result before using it.
QWidget* Find(const char* name) {
  return Windows().sweep->findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace

// QtTest runs the slots in this order and calls a _data() slot before the test it belongs to. The
// windows are new in each test, but the default locale and the closing flag belong to the whole
// process, so a test that changes the flag must put it back.
class TestSweepWindow : public QObject {
  Q_OBJECT
 private slots:
  void controlsAtStart_data();
  void controlsAtStart();
  void optionHandlers();
  void keyFilters_data();
  void keyFilters();
  void wholeNumberOfTurns();
  void commonChecksInOrder();
  void rangeChecksInOrder();
  void floorFieldHoldsItsLongestValue();
  void valuesPastTheRangeOfNumbers();
  void stepPlans_data();
  void stepPlans();
  void radiusCaptions_data();
  void radiusCaptions();
  void frameOnShow();
  void plotFrameAndTrace();
  void stopWithoutDelay();
  void stopWithinTheDelay();
  void blocksChosenDuringARun();
  void closingTheMainWindowEndsTheRun();
  void enterAndEscape();
};

void TestSweepWindow::controlsAtStart_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("comma") << CommaLocale();
  QTest::newRow("point") << PointLocale();
}

// Pins the window as it opens, before any click: texts, limits, tooltips, positions, enabled
// states and focus. A changed default or a moved control has to be changed here as well.
void TestSweepWindow::controlsAtStart() {
  QFETCH(QLocale, locale);
  Sweep s(locale);
  SweepWindow& w = s.w;
  QCOMPARE(w.windowTitle(), QStringLiteral("Simulácia špirálovej antény"));
  QCOMPARE(w.size(), QSize(466, 629));
  QVERIFY(!w.parentWidget());
  struct Field {
    QLineEdit* e;
    QString text;
    int maxLength;
    const char* hintStart;
  };
  // Only the first text holds a decimal separator, so it alone goes through D(). Of the tooltips
  // just the beginning is compared here; the one for PU is checked whole below.
  const Field fields[] = {
      {w.circumferenceFromEdit, D("0,5"), 7, "O/Lambda_min:"},
      {w.circumferenceToEdit, "20", 7, "O/Lambda_max:"},
      {w.pitchFromEdit, "5", 7, "Alfa_min:"},
      {w.pitchToEdit, "89", 7, "Alfa_max:"},
      {w.turnsFromEdit, "3", 7, "N_min:"},
      {w.turnsToEdit, "50", 7, "N_max:"},
      {w.stepCountEdit, "1000", 6, "PK:"},
      {w.anglePrecisionEdit, "1800", 6, "PU:"},
      {w.floorEdit, "-50", 5, "Fmin:"},
      {w.delayEdit, "10", 5, "Onesk.:"},
  };
  for (const Field& f : fields) {
    QCOMPARE(f.e->text(), f.text);
    QCOMPARE(f.e->maxLength(), f.maxLength);
    QVERIFY2(f.e->toolTip().startsWith(QString::fromUtf8(f.hintStart)),
             qPrintable(f.e->objectName()));
    QVERIFY(f.e->isVisible());
  }
  QCOMPARE(w.anglePrecisionEdit->toolTip(),
           QStringLiteral("PU: Kladné celé číslo väčšie ako 35, napríklad: 1800"));
  QVERIFY(!w.turnsButton->isChecked() && !w.pitchButton->isChecked() &&
          !w.circumferenceButton->isChecked());
  QVERIFY(!w.wholeTurnsBox->isEnabled() && !w.decibelBox->isChecked() && !w.delayBox->isChecked());
  for (QWidget* off : {static_cast<QWidget*>(w.floorEdit), static_cast<QWidget*>(w.delayEdit),
                       static_cast<QWidget*>(w.floorCaption), static_cast<QWidget*>(w.floorUnit),
                       static_cast<QWidget*>(w.delayUnit)})
    QVERIFY(!off->isEnabled());
  QVERIFY(w.startButton->isVisible() && w.stopButton->isHidden());
  QCOMPARE(w.startButton->text(), QStringLiteral("Štart"));
  // Both buttons fill the same rectangle, and one of them is hidden at a time.
  QCOMPARE(w.startButton->geometry(), w.stopButton->geometry());
  QCOMPARE(Progress(w), 0);
  // The plot's centre is pixel (202, 202), which is (232, 402) in the window. The label positions
  // below and the mask points in plotFrameAndTrace() are counted from this.
  QCOMPARE(w.plot->geometry(), QRect(30, 200, 404, 404));

  struct Lbl {
    const char* name;
    const char* text;
    QPoint at;
  };
  // The angle labels stand around the disc: "0°" at y = 185 is above the plot's top at 200, "180°"
  // at 605 just below its bottom. The last four stand beside the grid circles: the innermost has
  // radius 42, so it crosses the axis at x = 232 + 42 = 274 and its label starts at 276.
  const Lbl angles[] = {
      {"Label20", "0°", {230, 185}},   {"Label21", "30°", {332, 212}},
      {"Label22", "60°", {410, 290}},  {"Label17", "90°", {438, 393}},
      {"Label28", "120°", {407, 504}}, {"Label27", "150°", {324, 580}},
      {"Label26", "180°", {220, 605}}, {"Label25", "-150°", {108, 580}},
      {"Label24", "-120°", {28, 504}}, {"Label23", "-90°", {5, 393}},
      {"Label18", "-60°", {33, 290}},  {"Label19", "-30°", {114, 212}},
      {"Label13", "0,2", {276, 401}},  {"Label14", "0,4", {317, 401}},
      {"Label15", "0,6", {358, 401}},  {"Label16", "0,8", {397, 401}},
  };
  for (const Lbl& l : angles) {
    // Stays null also when the name belongs to a widget that is not a label, and the next check
    // then stops the test before it is used.
    auto* label = qobject_cast<QLabel*>(Find(l.name));
    QVERIFY2(label, l.name);
    QCOMPARE(label->text(), D(l.text));
    QCOMPARE(label->pos(), l.at);
    QVERIFY(label->isVisible());  // the grid is on by default
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSize(), 9);
  }
  for (const char* name :
       {"GroupBox1",    "GroupBox2",    "Label1",    "Label2",    "Label3",    "Label4",
        "Label5",       "Label6",       "Label7",    "Label8",    "Label9",    "Label10",
        "Label11",      "Label12",      "CheckBox1", "CheckBox2", "CheckBox3", "RadioButton1",
        "RadioButton2", "RadioButton3", "Gauge1",    "Image1"})
    QVERIFY2(Find(name), name);
  QCOMPARE(w.sweptValueLabel->text(), QStringLiteral("Parameter"));
  QCOMPARE(w.maximumLabel->text(), QStringLiteral("Fmax"));
  // Start has the focus when the window opens, before a field is clicked.
  QCOMPARE(w.focusWidget(), w.startButton);
}

// Clicks each parameter in turn and then toggles both option boxes on and off. The rows follow one
// another in the same window, so each also shows that the choice before it was undone.
void TestSweepWindow::optionHandlers() {
  Sweep s;
  SweepWindow& w = s.w;
  struct Row {
    QRadioButton* radio;
    QWidget* shownEnd;
    QWidget* shownDo;
    // The expected x of the turns unit and of the pitch unit. A unit moves from 328 to 404 while
    // its parameter is swept, which makes room for the end field.
    int zavLeft, degLeft;
    bool wholeEnabled;
  };
  const Row rows[] = {
      {w.circumferenceButton, w.circumferenceToEdit, w.circumferenceToCaption, 328, 328, false},
      {w.turnsButton, w.turnsToEdit, w.turnsToCaption, 404, 328, true},
      {w.pitchButton, w.pitchToEdit, w.pitchToCaption, 328, 404, false},
  };
  // All end fields with their captions; after a click just the pair of the chosen parameter may be
  // visible.
  QList<QWidget*> ends = {w.circumferenceToEdit, w.circumferenceToCaption,
                          w.pitchToEdit,         w.pitchToCaption,
                          w.turnsToEdit,         w.turnsToCaption};
  for (const Row& r : rows) {
    QTest::mouseClick(r.radio, Qt::LeftButton);
    QVERIFY(r.radio->isChecked());
    for (QWidget* e : ends) QCOMPARE(e->isVisible(), e == r.shownEnd || e == r.shownDo);
    QCOMPARE(w.turnsUnit->x(), r.zavLeft);
    QCOMPARE(w.pitchUnit->x(), r.degLeft);
    QCOMPARE(w.wholeTurnsBox->isEnabled(), r.wholeEnabled);
    // The start fields stay in view whatever is chosen, since for the two parameters that are not
    // swept they hold the fixed value.
    for (QLineEdit* start : {w.turnsFromEdit, w.pitchFromEdit, w.circumferenceFromEdit})
      QVERIFY(start->isVisible());
  }
  QTest::mouseClick(w.decibelBox, Qt::LeftButton);
  QVERIFY(w.floorEdit->isEnabled() && w.floorCaption->isEnabled() && w.floorUnit->isEnabled());
  QTest::mouseClick(w.decibelBox, Qt::LeftButton);
  QVERIFY(!w.floorEdit->isEnabled() && !w.floorCaption->isEnabled() && !w.floorUnit->isEnabled());
  QTest::mouseClick(w.delayBox, Qt::LeftButton);
  QVERIFY(w.delayEdit->isEnabled() && w.delayUnit->isEnabled());
  QTest::mouseClick(w.delayBox, Qt::LeftButton);
  QVERIFY(!w.delayEdit->isEnabled() && !w.delayUnit->isEnabled());
}

void TestSweepWindow::keyFilters_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("comma") << CommaLocale();
  QTest::newRow("point") << PointLocale();
}

// Each field lets through its kind of number; refused keys beep, a second separator does not.
void TestSweepWindow::keyFilters() {
  QFETCH(QLocale, locale);
  Sweep s(locale);
  SweepWindow& w = s.w;
  // The floor and delay fields are disabled until their boxes are ticked, and a disabled field
  // takes no keys.
  w.decibelBox->setChecked(true);
  w.delayBox->setChecked(true);
  const QString sep = Sep();
  // The separator of the other locale, which must not get into the text either.
  const QString other = sep == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
  struct Case {
    QLineEdit* field;
    QString typed, kept;
    int beeps;
  };
  // Seven keys, "1,,5a-." under the comma locale. Three of them are kept as "1,5" and four are
  // dropped, yet two beeps are expected: a dropped key is not always a beep.
  const QString decimalTyped = "1" + sep + sep + "5a-" + other;
  // The whole-number fields refuse even the first separator: "12,3-" leaves "123" and beeps twice.
  // The floor field lets both minus signs of "--5" through, so it is left to Start to refuse such
  // a text.
  const Case cases[] = {
      {w.turnsFromEdit, decimalTyped, "1" + sep + "5", 2},
      {w.turnsToEdit, decimalTyped, "1" + sep + "5", 2},
      {w.pitchFromEdit, decimalTyped, "1" + sep + "5", 2},
      {w.pitchToEdit, decimalTyped, "1" + sep + "5", 2},
      {w.circumferenceFromEdit, decimalTyped, "1" + sep + "5", 2},
      {w.circumferenceToEdit, decimalTyped, "1" + sep + "5", 2},
      {w.anglePrecisionEdit, "12" + sep + "3-", "123", 2},
      {w.stepCountEdit, "12" + sep + "3e", "123", 2},
      {w.delayEdit, "9" + sep + "9", "99", 1},
      {w.floorEdit, "--5" + sep + sep + "5e", "--5" + sep + "5", 1},
  };
  for (const Case& c : cases) {
    // Set back for each row, so that a row counts its own beeps alone.
    s.fake.beeps = 0;
    // Marked as an error first, so that the last check can show that typing takes the mark away.
    platform::MarkFieldError(c.field);
    TypeInto(c.field, c.typed);
    QCOMPARE(c.field->text(), c.kept);
    QCOMPARE(s.fake.beeps, c.beeps);
    QVERIFY(!platform::FieldMarked(c.field));
  }
}

// Follows the whole-turns box through ticking, unticking and a change of parameter. The steps
// build on each other, the beep count included, so their order cannot be changed freely.
void TestSweepWindow::wholeNumberOfTurns() {
  Sweep s;
  SweepWindow& w = s.w;
  QTest::mouseClick(w.turnsButton, Qt::LeftButton);
  w.turnsFromEdit->setText(D("2,9"));
  w.turnsToEdit->setText(D("7,5"));
  QTest::mouseClick(w.wholeTurnsBox, Qt::LeftButton);
  // The fraction is cut off and not rounded: 2,9 becomes 2 and 7,5 becomes 7.
  QCOMPARE(w.turnsFromEdit->text(), QStringLiteral("2"));
  QCOMPARE(w.turnsToEdit->text(), QStringLiteral("7"));
  // The separator now beeps in the N fields; elsewhere one is still let through.
  TypeInto(w.turnsFromEdit, QStringLiteral("2") + Sep() + QStringLiteral("5"));
  QCOMPARE(w.turnsFromEdit->text(), QStringLiteral("25"));
  QCOMPARE(s.fake.beeps, 1);
  TypeInto(w.circumferenceFromEdit, QStringLiteral("1") + Sep() + Sep() + QStringLiteral("5"));
  QCOMPARE(w.circumferenceFromEdit->text(), QStringLiteral("1") + Sep() + QStringLiteral("5"));
  // Still the one beep from the turns field: the second separator typed here was dropped in
  // silence.
  QCOMPARE(s.fake.beeps, 1);
  // Unchecking changes nothing; checking again leaves a text that is not a number alone.
  QTest::mouseClick(w.wholeTurnsBox, Qt::LeftButton);
  w.turnsFromEdit->setText(QStringLiteral("x"));
  // The two fields are treated one by one: "x" stays as it is, while 9,99 beside it is still cut
  // to 9.
  w.turnsToEdit->setText(D("9,99"));
  QTest::mouseClick(w.wholeTurnsBox, Qt::LeftButton);
  QCOMPARE(w.turnsFromEdit->text(), QStringLiteral("x"));
  QCOMPARE(w.turnsToEdit->text(), QStringLiteral("9"));
  // Choosing O disables the box but keeps its mark, and with it the whole-number filter.
  QTest::mouseClick(w.circumferenceButton, Qt::LeftButton);
  QVERIFY(!w.wholeTurnsBox->isEnabled() && w.wholeTurnsBox->isChecked());
  TypeInto(w.turnsToEdit, QStringLiteral("4") + Sep());
  QCOMPARE(w.turnsToEdit->text(), QStringLiteral("4"));
}

namespace {

// One check of Start: what to set up, the message expected, its kind and the field marked.
struct CheckCase {
  const char* name;
  // Runs after the window is shown and the sweep made small, so it can override the values Small()
  // has set.
  std::function<void(SweepWindow&)> setUp;
  const char* message;
  Kind kind;
  const char* field;  // nullptr: none marked
};

// Gives each case its own window, so no mark, text or choice carries over to the next. A case
// passes when Start shows exactly one message, marks the right field or none, and leaves the
// window idle. A failed check returns from this function, so the rest of the table is then not
// run.
void RunChecks(const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    Sweep s;
    // Valid, small values for PK and PU, so that the one fault in the window is the one the case
    // puts there.
    s.Small(1, 36);
    c.setUp(s.w);
    s.Start();
    QVERIFY2(s.fake.messages.size() == 1, c.name);
    QCOMPARE(s.fake.messages[0].text, QString::fromUtf8(c.message));
    QVERIFY2(s.fake.messages[0].kind == c.kind, c.name);
    // Goes through all the line edits, not just the expected one, so a mark on a wrong or a second
    // field fails too.
    for (QLineEdit* e : s.w.findChildren<QLineEdit*>()) {
      const bool marked = c.field && e->objectName() == QString::fromLatin1(c.field);
      QVERIFY2(platform::FieldMarked(e) == marked, c.name);
    }
    QVERIFY2(s.Idle(), c.name);
    QVERIFY2(s.w.sweptValueLabel->text() == QStringLiteral("Parameter"), c.name);  // no step ran
  }
}

// Texts that several rows expect. They are compared whole, so a change of wording in the window
// must be repeated here.
const char* const NoChoice =
    "Prosím zvoľte parameter antény, ktorý sa pri simulácií bude meniť v rozsahu zadaných "
    "hodnôt.";
const char* const BadPK = "Počet krokov musí byť kladné celé číslo väčšie ako 0.";
const char* const NoPK =
    "V políčku: \"Počet krokov\" sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo.";
const char* const BadFmin = "Minimálna hodnota F(theta) musí byť v rozsahu (-1000 až -3)dB.";

// Puts the text in with setText(), which passes by the key filter; only so can a field hold what
// typing would not allow. Ticking the box is what makes Start look at the field.
void Delay(SweepWindow& w, const char* text) {
  w.delayBox->setChecked(true);
  w.delayEdit->setText(QString::fromUtf8(text));
}
// As Delay(), but the text goes through D(), so "-2,9" is written with the separator in force.
void Floor(SweepWindow& w, const char* text) {
  w.decibelBox->setChecked(true);
  w.floorEdit->setText(D(text));
}

}  // namespace

// Checks what Start looks at before it turns to a range. No row here chooses a parameter, so the
// NoChoice message means that all the checks before it have passed. Where a row holds two faults,
// the message shows which check comes first.
void TestSweepWindow::commonChecksInOrder() {
  const std::vector<CheckCase> cases = {
      {"delay empty", [](SweepWindow& w) { Delay(w, ""); },
       "V políčku: \"Oneskorenie\" sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo.",
       Kind::Information, "Edit10"},
      {"delay 0 before a bad floor",
       [](SweepWindow& w) {
         // Both fields are bad and the delay is the one reported, so it is checked before the
         // floor.
         Delay(w, "0");
         Floor(w, "x");
       },
       "Oneskorenie musí byť kladné celé číslo väčšie ako 0.", Kind::Warning, "Edit10"},
      {"floor with two minus signs", [](SweepWindow& w) { Floor(w, "--5"); },
       "V políčku: \"Fmin\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak \"-\".",
       Kind::Information, "Edit9"},
      {"floor empty", [](SweepWindow& w) { Floor(w, ""); },
       "V políčku: \"Fmin\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak \"-\".",
       Kind::Information, "Edit9"},
      {"floor -2,9", [](SweepWindow& w) { Floor(w, "-2,9"); }, BadFmin, Kind::Warning, "Edit9"},
      {"floor -1001", [](SweepWindow& w) { Floor(w, "-1001"); }, BadFmin, Kind::Warning, "Edit9"},
      {"floor -3 accepted",
       [](SweepWindow& w) {
         // -3 is the upper limit and belongs to the range. The bad step count is there to end the
         // Start: its message shows that the floor was accepted.
         Floor(w, "-3");
         w.stepCountEdit->setText("0");
       },
       BadPK, Kind::Warning, "Edit8"},
      {"floor -1000 accepted",
       [](SweepWindow& w) {
         // The lower limit -1000 is accepted too, shown in the same way, while -1001 above is
         // refused.
         Floor(w, "-1000");
         w.stepCountEdit->setText("0");
       },
       BadPK, Kind::Warning, "Edit8"},
      {"unused delay and floor ignored",
       [](SweepWindow& w) {
         // Neither box is ticked, so the empty delay and the "abc" floor must be passed over; the
         // empty step count is what gets reported.
         w.delayEdit->setText("");
         w.floorEdit->setText("abc");
         w.stepCountEdit->setText("");
       },
       NoPK, Kind::Information, "Edit8"},
      {"PK 0", [](SweepWindow& w) { w.stepCountEdit->setText("0"); }, BadPK, Kind::Warning,
       "Edit8"},
      {"PK before the parameter choice", [](SweepWindow& w) { w.stepCountEdit->setText("-1"); },
       BadPK, Kind::Warning, "Edit8"},
      {"PU empty", [](SweepWindow& w) { w.anglePrecisionEdit->setText(""); },
       "V políčku: \"Presnosť uhla\" sa nenachádza žiadne číslo. Zadajte prosím kladné celé "
       "číslo.",
       Kind::Information, "Edit7"},
      {"PU 35", [](SweepWindow& w) { w.anglePrecisionEdit->setText("35"); },
       "Presnosť uhla musí byť kladné celé číslo. Minimálna hodnota je 36.", Kind::Warning,
       "Edit7"},
      {"PU 36 accepted", [](SweepWindow& w) { w.anglePrecisionEdit->setText("36"); }, NoChoice,
       Kind::Information, nullptr},
      {"no choice before the range fields",
       [](SweepWindow& w) { w.circumferenceFromEdit->setText(""); }, NoChoice, Kind::Information,
       nullptr},
  };
  RunChecks(cases);
}

namespace {
// A click and not setChecked(), so the window reacts as it does to a user.
void Choose(SweepWindow&, QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton); }
// The two O texts serve both when O is swept and when it is held fixed. N and Alfa have texts of
// their own for the fixed value, and separate ones, written in the rows, for the start of a range.
const char* const NoStartO =
    "V políčku: \"Počiatočná hodnota obvodu špirály\" sa nenachádza žiadne číslo.";
const char* const BadStartO =
    "Počiatočná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0.";
const char* const NoFixedN = "V políčku: \"Počet závitov\" sa nenachádza žiadne číslo.";
const char* const BadFixedN = "Hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.";
const char* const NoFixedAlfa = "V políčku: \"Uhol stúpania špirály\" sa nenachádza žiadne číslo.";
const char* const BadFixedAlfa =
    "Hodnota uhla stúpania závitu musí byť kladné reálne číslo väčšie ako 0.";
}  // namespace

// Has a block of rows for each swept parameter, as each checks its fields in an order of its own.
// The O block looks at its range first and then at the fixed Alfa and N; the Alfa block begins
// with the fixed O and N.
void TestSweepWindow::rangeChecksInOrder() {
  // These three wrappers put the click on the radio button before the row's own changes. The row's
  // function is captured by value because it is called much later, from RunChecks().
  auto o = [](std::function<void(SweepWindow&)> f) {
    return [f](SweepWindow& w) {
      Choose(w, w.circumferenceButton);
      f(w);
    };
  };
  auto alfa = [](std::function<void(SweepWindow&)> f) {
    return [f](SweepWindow& w) {
      Choose(w, w.pitchButton);
      f(w);
    };
  };
  auto n = [](std::function<void(SweepWindow&)> f) {
    return [f](SweepWindow& w) {
      Choose(w, w.turnsButton);
      f(w);
    };
  };
  const std::vector<CheckCase> cases = {
      // O block.
      {"O start empty", o([](SweepWindow& w) {
         // Both ends are empty and the start is reported, so it is checked first.
         w.circumferenceFromEdit->setText("");
         w.circumferenceToEdit->setText("");
       }),
       NoStartO, Kind::Information, "Edit5"},
      {"O start 0", o([](SweepWindow& w) { w.circumferenceFromEdit->setText("0"); }), BadStartO,
       Kind::Warning, "Edit5"},
      {"O end empty", o([](SweepWindow& w) {
         // The end of the range comes before the fixed Alfa, which is empty as well.
         w.circumferenceToEdit->setText("");
         w.pitchFromEdit->setText("");
       }),
       "V políčku: \"Konečná hodnota obvodu špirály\" sa nenachádza žiadne číslo.",
       Kind::Information, "Edit6"},
      {"O end 0", o([](SweepWindow& w) { w.circumferenceToEdit->setText("0"); }),
       "Konečná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0.", Kind::Warning,
       "Edit6"},
      {"O 20 to 20", o([](SweepWindow& w) { w.circumferenceFromEdit->setText("20"); }),
       "Konečná hodnota obvodu špirály musí byť väčšia ako počiatočná hodnota obvodu špirály.",
       Kind::Warning, "Edit6"},
      {"O fixed Alfa empty", o([](SweepWindow& w) {
         // Of the two fixed values Alfa is checked before N.
         w.pitchFromEdit->setText("");
         w.turnsFromEdit->setText("");
       }),
       NoFixedAlfa, Kind::Information, "Edit3"},
      {"O fixed Alfa 0", o([](SweepWindow& w) { w.pitchFromEdit->setText("0"); }), BadFixedAlfa,
       Kind::Warning, "Edit3"},
      {"O fixed N empty", o([](SweepWindow& w) { w.turnsFromEdit->setText(""); }), NoFixedN,
       Kind::Information, "Edit1"},
      {"O fixed N 0", o([](SweepWindow& w) { w.turnsFromEdit->setText(D("0,0")); }), BadFixedN,
       Kind::Warning, "Edit1"},
      // Alfa block: the fixed values first.
      {"Alfa fixed O empty", alfa([](SweepWindow& w) {
         // Here the fixed O comes before the fixed N.
         w.circumferenceFromEdit->setText("");
         w.turnsFromEdit->setText("");
       }),
       NoStartO, Kind::Information, "Edit5"},
      {"Alfa fixed O 0", alfa([](SweepWindow& w) { w.circumferenceFromEdit->setText("0"); }),
       BadStartO, Kind::Warning, "Edit5"},
      {"Alfa fixed N empty before the range", alfa([](SweepWindow& w) {
         // Three faults at once: the fixed N is reported ahead of the empty start and of the end
         // at 95.
         w.turnsFromEdit->setText("");
         w.pitchFromEdit->setText("");
         w.pitchToEdit->setText("95");
       }),
       NoFixedN, Kind::Information, "Edit1"},
      {"Alfa fixed N 0", alfa([](SweepWindow& w) { w.turnsFromEdit->setText("0"); }), BadFixedN,
       Kind::Warning, "Edit1"},
      {"Alfa start empty", alfa([](SweepWindow& w) { w.pitchFromEdit->setText(""); }),
       "V políčku: \"Počiatočná hodnota uhola stúpania závitu\" sa nenachádza žiadne číslo.",
       Kind::Information, "Edit3"},
      {"Alfa start 0", alfa([](SweepWindow& w) { w.pitchFromEdit->setText("0"); }),
       "Počiatočná hodnota uhola stúpania závitu závitu musí byť kladné reálne číslo väčšie ako "
       "0.",
       Kind::Warning, "Edit3"},
      {"Alfa end empty", alfa([](SweepWindow& w) { w.pitchToEdit->setText(""); }),
       "V políčku: \"Konečná hodnota uhla stúpania zaávitu\" sa nenachádza žiadne číslo.",
       Kind::Information, "Edit4"},
      {"Alfa end 0", alfa([](SweepWindow& w) { w.pitchToEdit->setText("0"); }),
       "Konečná hodnota uhla stúpania závitu musí byť kladné reálne číslo cäčšie ako 0.",
       Kind::Warning, "Edit4"},
      {"Alfa 30 to 30", alfa([](SweepWindow& w) {
         // Equal ends are refused as well: the end must be greater than the start.
         w.pitchFromEdit->setText("30");
         w.pitchToEdit->setText("30");
       }),
       "Konečná hodnota uhla stúpania závitu musí byť väčšia ako počiatočná hodnota uhla "
       "stúpania závitu.",
       Kind::Warning, "Edit4"},
      {"Alfa 5 to 90", alfa([](SweepWindow& w) { w.pitchToEdit->setText("90"); }),
       "Konečná hodnota uhla stúpania závitumusí byť menšia ako 90°", Kind::Warning, "Edit4"},
      // N block.
      {"N fixed O empty", n([](SweepWindow& w) { w.circumferenceFromEdit->setText(""); }), NoStartO,
       Kind::Information, "Edit5"},
      {"N fixed O 0", n([](SweepWindow& w) { w.circumferenceFromEdit->setText("0"); }), BadStartO,
       Kind::Warning, "Edit5"},
      {"N fixed Alfa empty", n([](SweepWindow& w) { w.pitchFromEdit->setText(""); }), NoFixedAlfa,
       Kind::Information, "Edit3"},
      {"N fixed Alfa 0", n([](SweepWindow& w) { w.pitchFromEdit->setText("0"); }), BadFixedAlfa,
       Kind::Warning, "Edit3"},
      {"N start empty", n([](SweepWindow& w) { w.turnsFromEdit->setText(""); }),
       "V políčku: \"Počiatočná hodnota počtu závitov\" sa nenachádza žiadne číslo.",
       Kind::Information, "Edit1"},
      {"N start 0", n([](SweepWindow& w) { w.turnsFromEdit->setText("0"); }),
       "Počiatočná hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.", Kind::Warning,
       "Edit1"},
      {"N end empty", n([](SweepWindow& w) { w.turnsToEdit->setText(""); }),
       "V políčku: \"Konečná hodnota početu závitov\" sa nenachádza žiadne číslo.",
       Kind::Information, "Edit2"},
      {"N end 0", n([](SweepWindow& w) { w.turnsToEdit->setText("0"); }),
       "Konečná hodnota počtu závitov musí byť kladné reálne číslo väčšie ako 0.", Kind::Warning,
       "Edit2"},
      {"N 7 to 3", n([](SweepWindow& w) {
         // Both values are fine on their own, so it is their order that is refused, and the mark
         // goes to the end field.
         w.turnsFromEdit->setText("7");
         w.turnsToEdit->setText("3");
       }),
       "Konečná hodnota počtu závitov musí byť väčšia ako počiatočná hodnota počtu závitov.",
       Kind::Warning, "Edit2"},
  };
  RunChecks(cases);

  // A fixed pitch angle has no upper bound in the O and N sweeps.
  for (QRadioButton* SweepWindow::*radio :
       {&SweepWindow::circumferenceButton, &SweepWindow::turnsButton}) {
    // The buttons are named by pointers to members, since the window they belong to is made anew
    // here in each round.
    Sweep s;
    s.Small(1, 36);
    Choose(s.w, s.w.*radio);
    // 95 would be refused as the end of an Alfa sweep, where the limit is 90, but here it is the
    // fixed angle and the run goes through.
    s.w.pitchFromEdit->setText("95");
    s.Start();
    QVERIFY(s.fake.messages.isEmpty());
    // PK = 1 gives two steps, so the sweep ran to its end.
    QCOMPARE(Progress(s.w), 2);
    QVERIFY(s.Idle());
  }
}

// Values that pass the sign checks but whose pattern cannot be computed, and a whole-turn
// range with more steps than a sweep can count, are refused like any other bad value.
// The floor's field shows its longest value, "-1000", whole: typed, its start is not scrolled
// out of sight; and its unit stays beside it.
void TestSweepWindow::floorFieldHoldsItsLongestValue() {
  Sweep s;
  s.w.decibelBox->setChecked(true);
  // Typed and not set, so that the cursor stands behind the last character, where a field too
  // narrow would have scrolled its start away.
  TypeInto(s.w.floorEdit, QStringLiteral("-1000"));
  QCOMPARE(s.w.floorEdit->text(), QStringLiteral("-1000"));
  const int textWidth = s.w.floorEdit->fontMetrics().horizontalAdvance(QStringLiteral("-1000"));
  // The cursor stands at the end of the text, so its x less the text's width is where the text
  // begins. With a text 40 pixels wide and the cursor at 38, the start would lie at -2, out of
  // sight, and the check would fail.
  const QRect cursor = s.w.floorEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QVERIFY2(cursor.center().x() - textWidth >= 0,
           qPrintable(QString::number(s.w.floorEdit->width())));
  // The unit must begin right of the field and, by the next check, end inside the window, so the
  // field cannot simply be made wider.
  QVERIFY(s.w.floorUnit->x() > s.w.floorEdit->geometry().right());
  QVERIFY(s.w.floorUnit->geometry().right() < s.w.width());
}

// Covers numbers too large for the sweep. 1e4932 lies past the largest 64-bit double, about
// 1.8e308, and is expected to get the same message as a value that is not positive. A large end is
// refused for whole turns, where it sets the number of steps, but not for a real range.
void TestSweepWindow::valuesPastTheRangeOfNumbers() {
  // Takes the button as a pointer to member, because the window it will be clicked in is not made
  // until RunChecks() reaches the row.
  auto choose = [](QRadioButton* SweepWindow::*radio, std::function<void(SweepWindow&)> f) {
    return [radio, f](SweepWindow& w) {
      Choose(w, w.*radio);
      f(w);
    };
  };
  // 2147483648 is 2 to the power of 31. Only whole-turn sweeps get here with this message, as
  // their step count follows from the range and not from PK.
  const char* const tooManySteps =
      "Simulácia môže mať najviac 2147483648 krokov. Zadajte prosím menšiu konečnú hodnotu.";
  const std::vector<CheckCase> cases = {
      {"O end 1e4932",
       choose(&SweepWindow::circumferenceButton,
              [](SweepWindow& w) { w.circumferenceToEdit->setText("1e4932"); }),
       "Konečná hodnota obvodu špirály musí byť kladné reálne číslo väčšie ako 0.", Kind::Warning,
       "Edit6"},
      {"fixed N 1e4932",
       choose(&SweepWindow::circumferenceButton,
              [](SweepWindow& w) { w.turnsFromEdit->setText("1E4932"); }),
       BadFixedN, Kind::Warning, "Edit1"},
      {"fixed O 1e4932",
       choose(&SweepWindow::pitchButton,
              [](SweepWindow& w) { w.circumferenceFromEdit->setText("1e4932"); }),
       BadStartO, Kind::Warning, "Edit5"},
      {"whole turns up to 1e308",
       choose(&SweepWindow::turnsButton,
              [](SweepWindow& w) {
                // Ticked before the text is set, since ticking rewrites the numbers already in the
                // fields.
                w.wholeTurnsBox->setChecked(true);
                w.turnsToEdit->setText("1e308");  // pasted: the whole-number filter takes no "e"
              }),
       tooManySteps, Kind::Warning, "Edit2"},
      {"whole turns just past the most steps",
       choose(&SweepWindow::turnsButton,
              [](SweepWindow& w) {
                w.wholeTurnsBox->setChecked(true);
                w.turnsFromEdit->setText("1");
                // From 1 to 2 200 000 000 by ones is 2.2e9 steps, a little over the limit of about
                // 2.147e9. Written out, the number would have ten digits and be cut to the field's
                // seven characters.
                w.turnsToEdit->setText(D("2,2e9"));  // seven characters at most
              }),
       tooManySteps, Kind::Warning, "Edit2"},
  };
  RunChecks(cases);

  // The same huge end without whole turns is an ordinary sweep of PK + 1 steps.
  Sweep s;
  s.Small(1, 36);
  Choose(s.w, s.w.turnsButton);
  s.w.turnsToEdit->setText("1e308");
  s.Start();
  QVERIFY(s.fake.messages.isEmpty());
  // PK = 1 again means two steps, however far apart the ends are.
  QCOMPARE(Progress(s.w), 2);
  QVERIFY(s.Idle());
  // Even with 1e308 turns the caption must show a proper number for the maximum.
  QVERIFY(!s.w.maximumLabel->text().contains("NAN") && !s.w.maximumLabel->text().contains("INF"));
}

void TestSweepWindow::stepPlans_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("comma") << CommaLocale();
  QTest::newRow("point") << PointLocale();
}

// Runs whole sweeps and compares how many steps they take and which values the caption shows. The
// hook looks at the window once per step, while the run is going on; the final state is checked
// after Start() returns.
void TestSweepWindow::stepPlans() {
  QFETCH(QLocale, locale);
  QLocale::setDefault(locale);  // the expected texts below are made with its separator
  struct Case {
    const char* name;
    QRadioButton* SweepWindow::*radio;
    int PK;
    std::function<void(SweepWindow&)> setUp;
    int steps;
    QStringList firstTexts;
    QString lastText;
  };
  // A real range is split into PK equal parts and so has PK + 1 steps: from 0,5 to 20 with PK =
  // 1000 a step is 19,5 / 1000 = 0,0195, and the second caption reads 0,5195. Whole turns go up by
  // one and pay no heed to PK: 3 to 50 makes 48 steps although PK is 7.
  const std::vector<Case> cases = {
      {"PK 1",
       &SweepWindow::pitchButton,
       1,
       [](SweepWindow&) {},
       2,
       {"Alfa = 5", "Alfa = 89"},
       "Alfa = 89"},
      {"O 0,5 to 20",
       &SweepWindow::circumferenceButton,
       1000,
       [](SweepWindow&) {},
       1001,
       {D("O/Lambda = 0,5"), D("O/Lambda = 0,5195")},
       "O/Lambda = 20"},
      {"whole N 3 to 50",
       &SweepWindow::turnsButton,
       7,
       [](SweepWindow& w) { w.wholeTurnsBox->setChecked(true); },
       48,
       {"N = 3", "N = 4"},
       "N = 50"},
      {"whole N 2,5 to 5",
       &SweepWindow::turnsButton,
       7,
       [](SweepWindow& w) {
         // The box is ticked first, because ticking it would cut 2,5 down to 2. Counting by ones
         // from 2,5 gives 3,5, 4,5 and 5,5, so the last step lies past the end value 5.
         w.wholeTurnsBox->setChecked(true);
         w.turnsFromEdit->setText(D("2,5"));  // pasted: the key filter would refuse it
         w.turnsToEdit->setText("5");
       },
       4,
       {D("N = 2,5"), D("N = 3,5"), D("N = 4,5"), D("N = 5,5")},
       D("N = 5,5")},
      {"real N",
       &SweepWindow::turnsButton,
       4,
       [](SweepWindow& w) {
         // (5 - 3) / 4 gives steps of 0,5, and five values with both ends included.
         w.turnsFromEdit->setText("3");
         w.turnsToEdit->setText("5");
       },
       5,
       {"N = 3", D("N = 3,5"), "N = 4", D("N = 4,5"), "N = 5"},
       "N = 5"},
  };
  for (const Case& c : cases) {
    Sweep s(locale);
    s.Small(c.PK, 36);
    QTest::mouseClick(s.w.*c.radio, Qt::LeftButton);
    c.setUp(s.w);
    QStringList seen;
    QStringList captions;
    bool wholeDuringRun = true;
    // Called once for each step here, as there is no delay, and by then the caption shows that
    // step's value. The references stay valid because Start() returns before the locals go out of
    // scope.
    s.fake.onProcessMessages = [&] {
      // Ten captions are more than a row compares, so a sweep of 1001 steps does not fill the
      // list.
      if (seen.size() < 10) seen << s.w.sweptValueLabel->text();
      if (captions.isEmpty()) captions << Windows().main->windowTitle();
      // Stays true only if the whole-turns box was disabled at each step, whatever parameter is
      // swept.
      wholeDuringRun = wholeDuringRun && !s.w.wholeTurnsBox->isEnabled();
    };
    s.Start();
    QVERIFY2(s.fake.messages.isEmpty(), c.name);
    // The gauge's upper end is the number of steps, so a full run leaves the progress equal to it.
    QCOMPARE(static_cast<int>(s.w.gauge->MaxValue()), c.steps);
    QCOMPARE(Progress(s.w), c.steps);
    QCOMPARE(static_cast<int>(s.fake.processed), c.steps);  // once per step, no delay
    // Only as many captions as the row lists are compared, since the run may have many more.
    QCOMPARE(seen.mid(0, c.firstTexts.size()), c.firstTexts);
    QCOMPARE(s.w.sweptValueLabel->text(), c.lastText);
    QVERIFY(s.w.maximumLabel->text().startsWith(QStringLiteral("Fmax = ")));
    QVERIFY(s.Idle());
    if (s.w.turnsButton->isChecked()) {
      QCOMPARE(captions.value(0),
               QStringLiteral("Velmorat - Prebieha simulácia zmeny počtu závitov špirály..."));
      QVERIFY(wholeDuringRun);
      // Disabled during the run, the box must come back when N is the chosen parameter; for O and
      // Alfa it stays off.
      QVERIFY(s.w.wholeTurnsBox->isEnabled());
    } else if (s.w.circumferenceButton->isChecked()) {
      QCOMPARE(captions.value(0),
               QStringLiteral("Velmorat - Prebieha simulácia zmeny obvodu špirály..."));
    } else {
      QCOMPARE(captions.value(0),
               QStringLiteral("Velmorat - Prebieha simulácia zmeny uhla stúpania špirály..."));
      QVERIFY(!s.w.wholeTurnsBox->isEnabled());
    }
  }
}

void TestSweepWindow::radiusCaptions_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("floor");  // empty: the absolute scale
  QTest::addColumn<QStringList>("captions");
  // On the dB scale the captions divide the way from the floor to 0 into fifths: for -50 the
  // innermost is -50 * 0,8 = -40 and the next -30. For a floor of -3 they are -2,4, -1,8, -1,2 and
  // -0,6, written with the locale's separator.
  QTest::newRow("dB -50") << CommaLocale() << "-50" << QStringList{"-40", "-30", "-20", "-10"};
  QTest::newRow("dB -3 comma") << CommaLocale() << "-3"
                               << QStringList{"-2,4", "-1,8", "-1,2", "-0,6"};
  QTest::newRow("dB -3 point") << PointLocale() << "-3"
                               << QStringList{"-2.4", "-1.8", "-1.2", "-0.6"};
  // After a run on the absolute scale the captions have a point under the comma locale as well,
  // unlike the "0,2" shown when the window opens.
  QTest::newRow("absolute comma") << CommaLocale() << "" << QStringList{"0.2", "0.4", "0.6", "0.8"};
  QTest::newRow("absolute point") << PointLocale() << "" << QStringList{"0.2", "0.4", "0.6", "0.8"};
}

void TestSweepWindow::radiusCaptions() {
  QFETCH(QLocale, locale);
  QFETCH(QString, floor);
  QFETCH(QStringList, captions);
  // The texts must come out the same with and without the grid, which decides only whether the
  // labels are visible.
  for (const bool grid : {true, false}) {
    Sweep s(locale);
    Windows().settings->gridBox->setChecked(grid);
    s.Small(1, 36);
    // An empty floor in the row leaves the dB box unticked. Otherwise the box is clicked first,
    // because the floor field is disabled until then.
    if (!floor.isEmpty()) {
      QTest::mouseClick(s.w.decibelBox, Qt::LeftButton);
      TypeInto(s.w.floorEdit, floor);
    }
    QTest::mouseClick(s.w.circumferenceButton, Qt::LeftButton);
    s.Start();
    QVERIFY(s.fake.messages.isEmpty());
    const QLabel* labels[] = {s.w.radiusLabel1, s.w.radiusLabel2, s.w.radiusLabel3,
                              s.w.radiusLabel4};
    for (int j = 0; j < 4; ++j) {
      QCOMPARE(labels[j]->text(), captions[j]);
      QCOMPARE(labels[j]->isVisible(), grid);
    }
    // Shown again: the frame alone, the labels keep the last run's captions.
    s.w.hide();
    // Showing the window draws the frame again, so this is where captions from the last run could
    // get lost.
    s.w.show();
    for (int j = 0; j < 4; ++j) {
      QCOMPARE(labels[j]->text(), captions[j]);
      QCOMPARE(labels[j]->isVisible(), grid);
    }
  }
}

namespace {
// Counts exact matches only, so a pixel blended from two colours is not counted. The image must be
// at least 404 by 404, the size of the plot.
int CountPixels(const QImage& image, const QColor& c) {
  int count = 0;
  for (int y = 0; y < 404; ++y)
    for (int x = 0; x < 404; ++x)
      if (image.pixelColor(x, y) == c) ++count;
  return count;
}
}  // namespace

// The empty plot as the drawing commands make it: cleared, the outer disc, the dotted grid.
static QImage ReferenceFrame(const QColor& brush, bool grid) {
  // Repeats the drawing independently of the window, so that the two images can be compared pixel
  // by pixel. The order counts: the square is cleared first, then comes the disc, and the grid
  // goes over it.
  platform::Canvas c(QSize(404, 404));
  // An invalid colour stands for the default one, the face colour, which fills the corners outside
  // the disc.
  const QColor face = ResolveColour(QColor());
  c.SetPenColour(face);
  c.SetBrushColour(face);
  c.Rectangle(0, 0, 404, 404);
  c.SetPenColour(Qt::black);
  c.SetBrushColour(brush);
  c.Ellipse(0, 0, 404, 404);
  if (grid) {
    c.SetPenColour(QColor(128, 128, 128));
    c.SetPenStyle(platform::TPenStyle::psDot);
    // Radii 162, 122, 82 and 42, the largest first: each ellipse is filled with the brush and
    // would cover a smaller one drawn before it. For the same reason the lines come after the
    // circles.
    for (int i = 40; i <= 160; i += 40) c.Ellipse(i, i, 404 - i, 404 - i);
    // Six diameters 30 degrees apart, through (202, 202). For the slanted ones 202 * cos 30° is
    // about 175 and 202 * sin 30° is 101, so one runs from (202 - 175, 202 - 101) = (27, 101) to
    // (377, 303).
    const int ends[6][4] = {{0, 202, 404, 202},  {202, 0, 202, 404},  {27, 101, 377, 303},
                            {101, 27, 303, 377}, {27, 303, 377, 101}, {303, 27, 101, 377}};
    for (const auto& e : ends) {
      c.MoveTo(e[0], e[1]);
      c.LineTo(e[2], e[3]);
    }
  }
  return c.Image().copy(0, 0, 404, 404);
}

// Compares the frame drawn on showing the window with ReferenceFrame() for several chart settings,
// applied one after another to the same window.
void TestSweepWindow::frameOnShow() {
  Sweep s;
  struct Case {
    QColor fill;
    bool grid, transparent;
  };
  // The opaque case after the transparent one shows that the cut-out goes away again. An invalid
  // fill asks for the default colour.
  const Case cases[] = {{QColor(), true, false},
                        {QColor(255, 255, 200), false, false},
                        {QColor(10, 20, 30), true, true},
                        {QColor(255, 255, 200), true, false}};
  for (const Case& c : cases) {
    Windows().settings->SetFillColour(c.fill);
    Windows().settings->gridBox->setChecked(c.grid);
    Windows().settings->transparentBox->setChecked(c.transparent);
    // The window is hidden and shown again because the new settings are picked up when the frame
    // is drawn on show.
    s.w.hide();
    s.w.show();
    // A transparent chart is filled with the key colour (128, 0, 128) whatever fill is set, here
    // (10, 20, 30).
    const QColor brush = c.transparent ? QColor(128, 0, 128) : ResolveColour(c.fill);
    QCOMPARE(s.w.plot->Image().copy(0, 0, 404, 404), ReferenceFrame(brush, c.grid));
    for (QLabel* l : {s.w.radiusLabel1, s.w.radiusLabel2, s.w.radiusLabel3, s.w.radiusLabel4})
      QCOMPARE(l->isVisible(), c.grid);
    // An empty mask means that nothing is cut out of the window, so it goes with an opaque chart.
    QCOMPARE(platform::ColourKeyMask(&s.w).isEmpty(), !c.transparent);
  }
}

void TestSweepWindow::plotFrameAndTrace() {
  Sweep s;
  SweepWindow& w = s.w;
  // Taken once and read again after each run, so the test relies on this being the plot's live
  // image and not a copy.
  const QImage& img = w.plot->Image();
  const QColor face = ResolveColour(QColor());
  const QColor trace(0, 160, 0);
  Windows().settings->SetTraceColour(trace);
  Windows().settings->SetFillColour(QColor(255, 255, 200));
  w.hide();
  w.show();
  // The empty frame: outline, fill, dotted grid, the corners cleared to the button face.
  QCOMPARE(img.pixelColor(0, 0), face);
  QCOMPARE(img.pixelColor(403, 403), face);
  // A circle of radius 202 drawn one pixel wide has about 4 * 1,414 * 202 = 1143 pixels, so 1000
  // leaves some room.
  QVERIFY(CountPixels(img, QColor(Qt::black)) > 1000);  // the outline
  // A spot between the grid lines: 28 right and 28 down from the centre is about 40 away, inside
  // the smallest circle of radius 42, and at 45 degrees, where no line runs.
  QCOMPARE(img.pixelColor(230, 230), QColor(255, 255, 200));
  QVERIFY(CountPixels(img, QColor(128, 128, 128)) > 500);
  // No step has been drawn yet, so the trace's colour must not occur at all. That makes the count
  // after the run meaningful.
  QCOMPARE(CountPixels(img, trace), 0);
  QVERIFY(platform::ColourKeyMask(&w).isEmpty());

  // A run: the trace is drawn and the main lobe reaches the top of the outer circle.
  s.Small(1, 360);
  QTest::mouseClick(w.circumferenceButton, Qt::LeftButton);
  w.circumferenceFromEdit->setText(D("1,1"));
  w.circumferenceToEdit->setText(D("1,2"));
  w.pitchFromEdit->setText(D("13,5"));
  w.turnsFromEdit->setText("10");
  s.Start();
  QVERIFY(s.fake.messages.isEmpty());
  QVERIFY(CountPixels(img, trace) > 300);
  // The topmost point of the outer circle, at angle 0. The trace covers the black outline there,
  // which shows that the largest value reaches the full radius.
  QCOMPARE(img.pixelColor(202, 0), trace);

  // See-through chart: the disc's inside takes the key colour and is cut out of the window.
  Windows().settings->transparentBox->setChecked(true);
  s.Start();
  // The disc covers about 3,14 * 202 * 202 = 128 000 pixels, so this asks only for a good part of
  // it to have the key colour.
  QVERIFY(CountPixels(img, QColor(128, 0, 128)) > 10000);
  QVERIFY(!platform::ColourKeyMask(&w).isEmpty());
  // The mask holds what stays of the window, in window coordinates, hence the plot's offset (30,
  // 200). The point (300, 300) of the plot is about 139 from the centre, inside the disc and off
  // the grid, so it must be cut out.
  QVERIFY(!platform::ColourKeyMask(&w).contains(QPoint(30 + 300, 200 + 300)));
  QVERIFY(platform::ColourKeyMask(&w).contains(QPoint(30 + 202, 200)));  // the trace stays
  Windows().settings->transparentBox->setChecked(false);
  // A new run with the option off must both clear the mask and paint over the key colour of the
  // run before.
  s.Start();
  QVERIFY(platform::ColourKeyMask(&w).isEmpty());
  QCOMPARE(CountPixels(img, QColor(128, 0, 128)), 0);
}

// Clicks Stop from within the run, at a point where the window processes events. PK = 1000 leaves
// plenty of steps, so an early end can come only from the click.
void TestSweepWindow::stopWithoutDelay() {
  Sweep s;
  s.Small(1000, 36);
  QTest::mouseClick(s.w.turnsButton, Qt::LeftButton);
  int calls = 0;
  s.fake.onProcessMessages = [&] {
    if (++calls == 3) QTest::mouseClick(s.w.stopButton, Qt::LeftButton);
  };
  s.Start();
  // Clicked while step 3 was shown: step 4 is drawn in full, then the run ends.
  QCOMPARE(Progress(s.w), 4);
  // One less than the steps drawn: after step 4 the run ends without another round of events.
  QCOMPARE(calls, 3);
  QVERIFY(s.Idle());
  QVERIFY(s.w.wholeTurnsBox->isEnabled());
  // The request stays set after the run has ended; the next Start has to clear it, or the sweep
  // below would not reach its end.
  QVERIFY(s.w.StopRequested());
  // Start clears the flag and sweeps again.
  s.fake.onProcessMessages = nullptr;
  s.Small(3, 36);
  s.Start();
  // PK = 3 makes four steps, so this time the full sweep was run.
  QCOMPARE(Progress(s.w), 4);
}

// With a delay the window processes events during the wait too, so Stop can take effect between
// two steps. The fake only adds up the sleeping time, so the test does not wait for it.
void TestSweepWindow::stopWithinTheDelay() {
  Sweep s;
  s.Small(1000, 36);
  QTest::mouseClick(s.w.circumferenceButton, Qt::LeftButton);
  QTest::mouseClick(s.w.delayBox, Qt::LeftButton);
  TypeInto(s.w.delayEdit, QStringLiteral("1000"));
  long long calls = 0;
  s.fake.onProcessMessages = [&] {
    ++calls;
    // In a lambda a failed QVERIFY leaves the lambda only. The run would go on, and the Stop below
    // would be missed in that round.
    QVERIFY(!s.w.delayBox->isEnabled() && !s.w.decibelBox->isEnabled());
    // The calls are counted as one for step 1, 1000 for its delay, one for step 2 and five for the
    // delay after it, which makes 1007.
    if (calls == 1 + 1000 + 1 + 5) QTest::mouseClick(s.w.stopButton, Qt::LeftButton);
  };
  s.Start();
  // Step 1 and its 1000 rounds, step 2 and 5 rounds of its delay: Stop ends the run there.
  QCOMPARE(Progress(s.w), 2);
  // One millisecond for each round of the delay: 1000 after step 1 and 5 after step 2.
  QCOMPARE(s.fake.sleptMs, 1005);
  QCOMPARE(calls, 1 + 1000 + 1 + 5);
  QVERIFY(s.Idle());
}

// The user may click another parameter while a sweep is running. Whether it is swept by the same
// Start depends on whether its turn is still to come, and its fields are checked only when that
// turn is reached.
void TestSweepWindow::blocksChosenDuringARun() {
  {  // N chosen while O runs: swept after it, with its own checks.
    Sweep s;
    s.Small(3, 36);
    QTest::mouseClick(s.w.circumferenceButton, Qt::LeftButton);
    bool chosen = false;
    QStringList blocks;
    s.fake.onProcessMessages = [&] {
      // The first word of the caption names the parameter: "O/Lambda = 0,5" gives "O/Lambda".
      const QString t = s.w.sweptValueLabel->text().section(QLatin1Char(' '), 0, 0);
      // Added only when it differs from the last one, so the list shows the order of the sweeps
      // and not their steps.
      if (blocks.isEmpty() || blocks.back() != t) blocks << t;
      // Clicked once, at the first step; the rest of the O sweep goes on with N already chosen.
      if (!chosen) {
        chosen = true;
        QTest::mouseClick(s.w.turnsButton, Qt::LeftButton);
      }
    };
    s.Start();
    QCOMPARE(blocks, (QStringList{"O/Lambda", "N"}));
    QVERIFY(s.Idle());
  }
  {  // O chosen while N runs: not swept by this command.
    Sweep s;
    s.Small(3, 36);
    QTest::mouseClick(s.w.turnsButton, Qt::LeftButton);
    s.fake.onProcessMessages = [&] {
      if (!s.w.circumferenceButton->isChecked())
        QTest::mouseClick(s.w.circumferenceButton, Qt::LeftButton);
    };
    s.Start();
    QVERIFY(s.w.sweptValueLabel->text().startsWith(QStringLiteral("N = ")));
    // PK = 3 gives the four steps of N, and nothing was run after them.
    QCOMPARE(static_cast<int>(s.fake.processed), 4);
  }
  {  // A bad range of the later block ends the command with its message.
    Sweep s;
    s.Small(1, 36);
    QTest::mouseClick(s.w.circumferenceButton, Qt::LeftButton);
    s.fake.onProcessMessages = [&] {
      if (!s.w.pitchButton->isChecked()) {
        QTest::mouseClick(s.w.pitchButton, Qt::LeftButton);
        // Not yet looked at when it is set, as the O sweep is still going on; the limit of 90 is
        // applied when the Alfa block begins.
        s.w.pitchToEdit->setText("90");
      }
    };
    s.Start();
    QCOMPARE(s.fake.messages.size(), 1);
    QCOMPARE(s.fake.messages[0].text,
             QStringLiteral("Konečná hodnota uhla stúpania závitumusí byť menšia ako 90°"));
    QVERIFY(platform::FieldMarked(s.w.pitchToEdit));
    QVERIFY(s.Idle());
  }
}

// Closing the main window must end a sweep even in the middle of a delay, as the run would
// otherwise go on behind a program that is shutting down.
void TestSweepWindow::closingTheMainWindowEndsTheRun() {
  Sweep s;
  s.Small(1000, 36);
  QTest::mouseClick(s.w.turnsButton, Qt::LeftButton);
  QTest::mouseClick(s.w.delayBox, Qt::LeftButton);
  s.fake.onProcessMessages = [&] {
    // The count is raised before the hook is called: the first call belongs to step 1 and the
    // second is the first round of its delay.
    if (s.fake.processed == 2) Windows().main->close();
  };
  s.Start();
  QVERIFY(platform::ApplicationClosing());
  QCOMPARE(Progress(s.w), 1);  // ended within step 1's delay
  QCOMPARE(static_cast<int>(s.fake.processed), 2);
  QVERIFY(!s.w.Running());
  // The flag outlives the windows of this test, so it is put back by hand for the tests after it.
  platform::SetApplicationClosing(false);
}

void TestSweepWindow::enterAndEscape() {
  Sweep s;
  s.Small(1000, 36);
  QTest::mouseClick(s.w.pitchButton, Qt::LeftButton);
  s.fake.onProcessMessages = [&] {
    // Esc acts as Stop. Pressed while step 2 is shown, it lets step 3 be drawn before the run
    // ends, hence the progress of 3 below.
    if (s.fake.processed == 2) QTest::keyClick(s.w.pitchFromEdit, Qt::Key_Escape);
  };
  QTest::keyClick(s.w.stepCountEdit, Qt::Key_Return);  // Enter from a field presses Start
  QCOMPARE(Progress(s.w), 3);
  QVERIFY(s.Idle());
  // Esc while idle and Enter while running do nothing.
  s.fake.onProcessMessages = [&] {
    // Pressed during the first step; if it started a second sweep inside the first, the count of 2
    // at the end would be exceeded.
    if (s.fake.processed == 1) QTest::keyClick(s.w.pitchFromEdit, Qt::Key_Return);
  };
  s.Small(1, 36);
  // Set back so that the hook's condition and the two counts below refer to this part alone.
  s.fake.processed = 0;
  QTest::keyClick(s.w.pitchFromEdit, Qt::Key_Escape);
  QCOMPARE(static_cast<int>(s.fake.processed), 0);
  // The Enter key of the number pad, which Qt tells apart from Return used above; both must press
  // Start.
  QTest::keyClick(s.w.pitchFromEdit, Qt::Key_Enter);
  QCOMPARE(static_cast<int>(s.fake.processed), 2);
  QVERIFY(s.Idle());
}

// Makes main() with a QApplication, which the widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSweepWindow)
#include "test_sweep_window.moc"

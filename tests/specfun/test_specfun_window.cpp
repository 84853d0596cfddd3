// SPDX-License-Identifier: GPL-3.0-or-later
// The special functions window driven as a user drives it: controls and defaults, key filters,
// the checks of a run in order with each tab's messages, results against the sums, the gauge,
// the main window's caption, Stop, Enter and Esc, and closing during a run.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "model/SpecialFunctions.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Services.h"
#include "platform/widgets/FieldColour.h"
#include "platform/widgets/Gauge.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

// Drives the integrals window with synthetic keys and clicks and checks what it shows. Window sets
// up one test: the forms, a fake desktop that records messages and beeps, and the window itself.
// Tab and Open gather the like controls of a page into a TabControls, so the same checks can loop
// over the pages. A click on a compute button returns when the run is over, so labels are read
// right after it. To act in the middle of a run, a test sets the fake's onProcessMessages hook,
// which is called while the run takes in events, and clears it afterwards.
Q_DECLARE_METATYPE(QLocale)

namespace {

using Kind = RecordedMessage::Kind;

// Asks for the default locale at the moment of the call, so a test that changes locale must build
// its Window before it calls this or D.
QString Sep() { return QLocale().decimalPoint(); }
// A decimal written with the locale's separator: D("0,5") is "0.5" under the C locale.
QString D(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char(','), Sep()); }
// The Slovak literals hold characters beyond Latin-1, such as č and ž, so they have to be decoded
// as UTF-8.
QString U(const char* text) { return QString::fromUtf8(text); }

// The main window's caption when nothing runs; Idle compares against it.
const char* const Velmorat = "Velmorat";

// Fresh windows, Windows().integrals shown, a fake desktop.
struct Window {
  // The caption starts as something else, so Idle can hold only after a run or a failed check has
  // put the idle caption there.
  explicit Window(const QLocale& locale = CommaLocale()) : forms(locale), w(*Windows().integrals) {
    Windows().main->setWindowTitle(QStringLiteral("something else"));
    Windows().integrals->show();
  }
  // The order of these members matters: they are initialised as declared, and w is bound to a
  // window that has to exist by then, so forms comes first.
  FormsFixture forms;
  FakeServices fake;
  IntegralsWindow& w;
};

// The like controls of one page under common names. The pointers are borrowed from the window, so
// a TabControls must not outlive its Window. The results list holds two labels on the first two
// pages and one on the Bessel page, and caption is the main window's title expected during a run.
struct TabControls {
  int index;
  QLineEdit* x;
  QComboBox* precision;
  QPushButton* compute;
  QPushButton* stop;
  platform::Gauge* gauge;
  QList<QLabel*> results;
  const char* caption;
};

// Looks the controls up without switching pages, so a page in the background can be inspected too.
// An index other than 0 or 1 gives the Bessel page.
TabControls Tab(IntegralsWindow& w, int index) {
  switch (index) {
    case 0:
      return {0,
              w.siCiXEdit,
              w.siCiPrecisionBox,
              w.siCiComputeButton,
              w.siCiStopButton,
              w.siCiGauge,
              {w.siResult, w.ciResult},
              "Velmorat - Prebieha výpočet intrgtálov Sin(x) a Cos(x)..."};
    case 1:
      return {1,
              w.fresnelXEdit,
              w.fresnelPrecisionBox,
              w.fresnelComputeButton,
              w.fresnelStopButton,
              w.fresnelGauge,
              {w.fresnelCResult, w.fresnelSResult},
              "Velmorat - Prebieha výpočet Fresnelovho integrálu..."};
    default:
      return {2,
              w.besselXEdit,
              w.besselPrecisionBox,
              w.besselComputeButton,
              w.besselStopButton,
              w.besselGauge,
              {w.besselResult},
              "Velmorat - Prebieha výpočet Besselovhých funkcií..."};
  }
}

// Brings the page to the front first, as a user would before typing or clicking there.
TabControls Open(IntegralsWindow& w, int index) {
  w.tabs->setCurrentIndex(index);
  return Tab(w, index);
}

// Goes through the line edit key by key, so the key filter and the maximum length apply;
// setEditText passes by the filter.
void TypeCombo(QComboBox* c, const QString& text) { TypeInto(c->lineEdit(), text); }

// Uses isHidden, not isVisible: it tells whether the button itself was hidden, so the answer also
// holds for a page that is not in front. The caption is part of the state, as a run changes it and
// must put it back.
bool Idle(const TabControls& t) {
  return !t.compute->isHidden() && t.stop->isHidden() &&
         Windows().main->windowTitle() == QLatin1String(Velmorat);
}

// A copy of the label texts, to compare with a later state.
QStringList Texts(const QList<QLabel*>& labels) {
  QStringList s;
  for (const QLabel* l : labels) s << l->text();
  return s;
}

}  // namespace

class TestSpecfunWindow : public QObject {
  Q_OBJECT
 private slots:
  // QTest calls this after each test function and data row. The closing flag belongs to the
  // application, not to a Window, so closingEndsRun would otherwise leave it set for the tests
  // that follow.
  void cleanup() { platform::SetApplicationClosing(false); }

  void controlsAndDefaults();
  void keyFilters();
  void siCiResultsBothLocales_data();
  void siCiResultsBothLocales();
  void siCiAtOneWithOneMillionSteps();
  void fresnelResults();
  void besselResults();
  void failuresInOrder_data();
  void failuresInOrder();
  void gaugeMaximumPerTab();
  void captionWhileRunning();
  void stopKeepsLabels();
  void enterAndEscape();
  void closingEndsRun();
  void nestedRunSharesStop();
};

void TestSpecfunWindow::controlsAndDefaults() {
  Window win;
  IntegralsWindow& w = win.w;
  QCOMPARE(w.size(), QSize(434, 282));
  QVERIFY(w.isWindow());
  QCOMPARE(w.windowTitle(), U("Výpočet integrálnych funkcií"));
  QVERIFY(w.tabs->font().bold());
  QVERIFY(w.tabs->tabBar()->font().bold());
  QCOMPARE(w.tabs->currentIndex(), 0);
  QCOMPARE(w.tabs->count(), 3);
  QCOMPARE(w.tabs->tabText(0), U("Sin(x) a Cos(x) integrál"));
  QCOMPARE(w.tabs->tabText(1), U("Fresnelov integrál"));
  QCOMPARE(w.tabs->tabText(2), U("Besselove funkcie"));
  QCOMPARE(w.tabs->widget(0), w.siCiPage);
  QCOMPARE(w.tabs->widget(2), w.besselPage);

  // The same list and the same positions are expected on all three pages; of the checks in this
  // loop, only the hint of x differs, because the first page refuses 0.
  const QStringList precisions = {"1e4", "1e5", "1e6", "1e7", "1e8", "1e9"};
  const QString precisionHint = U("Presnosť: Kladné celé číslo, napríklad: 1e6");
  for (int i = 0; i < 3; ++i) {
    const TabControls t = Tab(w, i);
    QCOMPARE(t.x->text(), QStringLiteral("1"));
    QCOMPARE(t.x->maxLength(), 7);
    QCOMPARE(t.x->geometry(), QRect(48, 128, 57, 21));
    QCOMPARE(t.x->toolTip(), i == 0 ? U("X: Reálne číslo okrem 0, napríklad: 1")
                                    : U("X: Reálne číslo, napríklad: 1"));
    QVERIFY(t.precision->isEditable());
    QCOMPARE(t.precision->currentText(), QStringLiteral("1e6"));
    // Ten characters are just enough for the largest precision accepted, 2147483647.
    QCOMPARE(t.precision->lineEdit()->maxLength(), 10);
    QCOMPARE(t.precision->geometry().topLeft(), QPoint(352, 128));
    QCOMPARE(t.precision->width(), 49);
    QCOMPARE(t.precision->toolTip(), precisionHint);
    QStringList items;
    for (int k = 0; k < t.precision->count(); ++k) items << t.precision->itemText(k);
    QCOMPARE(items, precisions);
    QCOMPARE(t.compute->text(), U("Vypopočítaj"));
    QCOMPARE(t.stop->text(), QStringLiteral("Stop"));
    QCOMPARE(t.compute->geometry(), QRect(112, 126, 105, 25));
    // Stop lies exactly over the compute button, so a run has to hide one when it shows the other.
    QCOMPARE(t.stop->geometry(), QRect(112, 126, 105, 25));
    QVERIFY(!t.compute->isHidden());
    QVERIFY(t.stop->isHidden());
    QCOMPARE(t.compute->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(t.stop->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(t.gauge->geometry(), QRect(224, 130, 65, 17));
    QCOMPARE(t.gauge->Progress(), 0);
    for (QLabel* l : t.results) QCOMPARE(l->font().pixelSize(), 21);
  }
  QCOMPARE(Texts(Tab(w, 0).results), QStringList({"Si(x)=", "Ci(x)="}));
  QCOMPARE(Texts(Tab(w, 1).results), QStringList({"C(x)=", "S(x)="}));
  QCOMPARE(Texts(Tab(w, 2).results), QStringList({"Jn(x)="}));
  QCOMPARE(w.siResult->pos(), QPoint(24, 176));
  QCOMPARE(w.ciResult->pos(), QPoint(24, 208));
  QCOMPARE(w.besselResult->pos(), QPoint(24, 200));

  QCOMPARE(w.orderBox->currentText(), QStringLiteral("0"));
  QCOMPARE(w.orderBox->lineEdit()->maxLength(), 3);
  QCOMPARE(w.orderBox->geometry().topLeft(), QPoint(48, 152));
  QCOMPARE(w.orderBox->width(), 41);
  QCOMPARE(w.orderBox->toolTip(), U("n: Celé číslo, napríklad: 0"));
  QCOMPARE(w.orderBox->count(), 6);
  QCOMPARE(w.orderBox->itemText(5), QStringLiteral("5"));

  for (QLabel* image : {w.siCiFormula, w.fresnelFormula, w.besselFormula}) {
    QCOMPARE(image->geometry(), QRect(24, 24, 385, 97));
    QVERIFY(!image->pixmap().isNull());
  }
  for (QPushButton* b : {w.siCiComputeButton, w.siCiStopButton, w.fresnelStopButton,
                         w.besselStopButton, w.fresnelComputeButton, w.besselComputeButton})
    QVERIFY(!b->icon().isNull());
  // Found by object name, as they are not reached through members here; a missing one is named in
  // the failure.
  for (const char* name : {"Label1", "Label4", "Label7", "Label8", "Label9", "Label11", "Label12",
                           "Bevel1", "Bevel2", "Bevel3", "Bevel4", "Bevel5", "Bevel6"})
    QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
  QCOMPARE(w.siCiPrecisionCaption->text(), U("Presnosť ="));
  QCOMPARE(w.siCiPrecisionCaption->pos(), QPoint(296, 132));
  QCOMPARE(w.orderCaption->text(), QStringLiteral("n="));
  QCOMPARE(w.orderCaption->pos(), QPoint(24, 152));
  for (QLabel* x : {w.siCiXCaption, w.fresnelXCaption, w.besselXCaption}) {
    QCOMPARE(x->text(), QStringLiteral("x="));
    QCOMPARE(x->pos(), QPoint(24, 128));
  }
}

void TestSpecfunWindow::keyFilters() {
  Window win;
  IntegralsWindow& w = win.w;
  // x fields: digits, minus signs, one separator; others beep.
  TypeInto(w.siCiXEdit, QStringLiteral("-1,5,x"));
  QCOMPARE(w.siCiXEdit->text(), QStringLiteral("-1,5"));
  // Two keys are refused, the second comma and the x, but one beep is counted.
  QCOMPARE(win.fake.beeps, 1);
  // Precision: digits and lower-case e; an upper-case E beeps; the keys go through the combo.
  win.fake.Reset();
  w.siCiPrecisionBox->setFocus();
  w.siCiPrecisionBox->lineEdit()->clear();
  // The E, the comma and the minus sign are refused, which makes three beeps and leaves 15e7. The
  // keys are sent to the box, not to its line edit, to show that the filter catches them on that
  // way too.
  QTest::keyClicks(w.siCiPrecisionBox, QStringLiteral("1E5e,-7"));
  QCOMPARE(w.siCiPrecisionBox->currentText(), QStringLiteral("15e7"));
  QCOMPARE(win.fake.beeps, 3);
  // Order: digits and minus; the separator beeps.
  win.fake.Reset();
  TypeCombo(w.orderBox, QStringLiteral("-1,5"));
  // With the comma refused, the digits close up: -1,5 becomes -15.
  QCOMPARE(w.orderBox->currentText(), QStringLiteral("-15"));
  QCOMPARE(win.fake.beeps, 1);
  // Maximum lengths.
  TypeInto(w.besselXEdit, QStringLiteral("123456789"));
  // The ninth and eighth characters no longer fit; the field keeps the first seven.
  QCOMPARE(w.besselXEdit->text(), QStringLiteral("1234567"));
  TypeCombo(w.besselPrecisionBox, QStringLiteral("123456789012"));
  QCOMPARE(w.besselPrecisionBox->currentText(), QStringLiteral("1234567890"));
}

// The texts of x are written with the separator of their row's locale, so they can be typed as
// they stand.
void TestSpecfunWindow::siCiResultsBothLocales_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("x");
  QTest::newRow("comma, 1") << CommaLocale() << QStringLiteral("1");
  QTest::newRow("comma, -2,5") << CommaLocale() << QStringLiteral("-2,5");
  QTest::newRow("point, 0.75") << PointLocale() << QStringLiteral("0.75");
  QTest::newRow("point, -1") << PointLocale() << QStringLiteral("-1");
}

void TestSpecfunWindow::siCiResultsBothLocales() {
  QFETCH(QLocale, locale);
  QFETCH(QString, x);
  Window win(locale);
  IntegralsWindow& w = win.w;
  TypeInto(w.siCiXEdit, x);
  TypeCombo(w.siCiPrecisionBox, QStringLiteral("5e3"));
  // The click is delivered synchronously and the whole run happens inside it, so the next line
  // already sees the results.
  QTest::mouseClick(w.siCiComputeButton, Qt::LeftButton);
  QVERIFY(win.fake.messages.isEmpty());
  // The window shows exactly what the sum gives, whatever its slicing.
  const long double xv = *platform::ReadFloat(x);
  // The same sum taken in one go, while the window advances it in slices. The texts can agree to
  // the last digit only if slicing leaves the order of the additions as it is.
  auto sum = model::StartSiCi(xv, 5000);
  model::Advance(sum, sum.Steps);
  const auto r = model::SiCiResult(sum);
  QCOMPARE(w.siResult->text(), QStringLiteral("Si(x)=") + platform::FloatText(r.Si));
  QCOMPARE(w.ciResult->text(), QStringLiteral("Ci(x)=") + platform::FloatText(r.Ci));
  // Si is odd, so its sign follows that of x; a lost or doubled minus sign shows up here.
  QCOMPARE(w.siResult->text().startsWith(QStringLiteral("Si(x)=-")), xv < 0);
  QVERIFY(w.siResult->text().contains(Sep()));
  QVERIFY(Idle(Tab(w, 0)));
}

void TestSpecfunWindow::siCiAtOneWithOneMillionSteps() {
  Window win;
  IntegralsWindow& w = win.w;
  // The value of a label to seven significant digits, with the label's sign.
  auto seven = [](const QLabel* l) {
    // Skips the six characters of "Si(x)=" or "Ci(x)=", and rounds away the digits that may depend
    // on the platform's long double.
    const long double v = *platform::ReadFloat(l->text().mid(6));
    return platform::FloatTextF(v, 7, 0);
  };
  // Nothing is typed first: the defaults, x = 1 and a precision of 1e6, are what is tested.
  QTest::mouseClick(w.siCiComputeButton, Qt::LeftButton);
  // These are the values of the finite sum, not of the limits: Si(1) is 0,9460831 and Ci(1) is
  // 0,3374039 to seven digits. A change in how the sum is taken moves them.
  QCOMPARE(seven(w.siResult), QStringLiteral("0,9460837"));
  QCOMPARE(seven(w.ciResult), QStringLiteral("0,3374028"));
  // This page takes one step more than the precision says: 1000000 gives 1000001.
  QCOMPARE(w.siCiGauge->MaxValue(), 1000001);
  QCOMPARE(w.siCiGauge->Progress(), 1000001);
  const QString si = w.siResult->text().mid(6), ci = w.ciResult->text().mid(6);
  TypeInto(w.siCiXEdit, QStringLiteral("-1"));
  QTest::mouseClick(w.siCiComputeButton, Qt::LeftButton);
  // The digits must be the same as for x = 1, with just the sign turned.
  QCOMPARE(w.siResult->text(), QStringLiteral("Si(x)=-") + si);
  QCOMPARE(w.ciResult->text(), QStringLiteral("Ci(x)=") + ci);  // the real part of Ci is even
}

void TestSpecfunWindow::fresnelResults() {
  for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
    Window win(locale);
    IntegralsWindow& w = win.w;
    const TabControls t = Open(w, 1);
    TypeCombo(t.precision, QStringLiteral("1e5"));
    QTest::mouseClick(t.compute, Qt::LeftButton);
    // The field still holds its default x = 1, and 1e5 in the box is 100000 steps here.
    auto sum = model::StartFresnel(1, 100000);
    model::Advance(sum, sum.Steps);
    const auto r = model::FresnelResult(sum);
    QCOMPARE(w.fresnelCResult->text(), QStringLiteral("C(x)=") + platform::FloatText(r.C));
    QCOMPARE(w.fresnelSResult->text(), QStringLiteral("S(x)=") + platform::FloatText(r.S));
    // A check that does not lean on the model: the prefixes are the known values at 1, about
    // 0,77989 and 0,43826.
    QVERIFY(w.fresnelCResult->text().startsWith(D("C(x)=0,7798")));
    QVERIFY(w.fresnelSResult->text().startsWith(D("S(x)=0,4382")));
    TypeInto(t.x, QStringLiteral("-1"));
    QTest::mouseClick(t.compute, Qt::LeftButton);
    // Both Fresnel integrals are odd, so the result for x = 1 serves for -1 with a minus sign put
    // before it.
    QCOMPARE(w.fresnelCResult->text(), QStringLiteral("C(x)=-") + platform::FloatText(r.C));
    QCOMPARE(w.fresnelSResult->text(), QStringLiteral("S(x)=-") + platform::FloatText(r.S));
    TypeInto(t.x, QStringLiteral("0"));
    QTest::mouseClick(t.compute, Qt::LeftButton);
    // Zero is a valid x on this page, unlike on the first, and comes out as a plain 0 without a
    // separator.
    QCOMPARE(Texts(t.results), QStringList({"C(x)=0", "S(x)=0"}));
    QVERIFY(win.fake.messages.isEmpty());
    QVERIFY(Idle(t));
  }
}

void TestSpecfunWindow::besselResults() {
  Window win;
  IntegralsWindow& w = win.w;
  const TabControls t = Open(w, 2);
  // Sets all three fields before each click, so no call depends on what the one before it left in
  // them.
  auto run = [&](const QString& n, const QString& x, const QString& precision) {
    TypeCombo(w.orderBox, n);
    TypeInto(t.x, x);
    TypeCombo(t.precision, precision);
    QTest::mouseClick(t.compute, Qt::LeftButton);
    return w.besselResult->text();
  };
  QCOMPARE(run("0", "0", "1e4"), QStringLiteral("Jn(x)=1"));
  // cos t at the left ends sums to 1/N: 0,0001 up to rounding.
  const QString oneOverN = run("1", "0", "1e4");
  QVERIFY2(qAbs(platform::ReadFloat(oneOverN.mid(6)).value() - 1e-4L) < 1e-15L,
           qPrintable(oneOverN));
  // For an even order the terms at both ends are equal, so leaving one end out costs nothing and
  // the value is that of J0(1) itself.
  QVERIFY(run("0", "1", "1e4").startsWith(QStringLiteral("Jn(x)=0,765197686")));
  const long double j1 = *platform::ReadFloat(run("1", "1", "1e4").mid(6));
  // The first number is J1(1). An odd order has 1 at the left end and -1 at the right, so the
  // left-end sum is too high by 1/N, here 1e-4.
  QVERIFY(qAbs(j1 - (0.440050585744933516L + 1e-4L)) < 1e-9L);
  // Every finite x gives a finite Bessel sum, the largest too.
  const QString huge = run("3", "-1,18e4932", "1e3");
  QVERIFY2(platform::ReadFloat(huge.mid(6)).has_value(), qPrintable(huge));
  const long double plus = *platform::ReadFloat(run("2", "1", "1e4").mid(6));
  const long double minus = *platform::ReadFloat(run("2", "-1", "1e4").mid(6));
  // An even order gives an even function of x; the tolerance is for rounding, as the terms for -1
  // are added in another order.
  QVERIFY(qAbs(plus - minus) < 1e-15L);
  QVERIFY(win.fake.messages.isEmpty());
  QVERIFY(Idle(t));
}

// Rows give the fields as text with a comma, which the test turns into the locale's separator. The
// field column is the object name of the control that must be marked. An order of x means that the
// order plays no part in the row, and a valid 0 is put in.
void TestSpecfunWindow::failuresInOrder_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("x");
  QTest::addColumn<QString>("precision");
  QTest::addColumn<QString>("order");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("kind");
  const QString xSiCi =
      U("V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak "
        "\"-\". Zadajte prosím reálne číslo okrem 0.");
  const QString xOthers =
      U("V políčku premennej \"X\" sa nenachádza žiadne číslo alebo je v ňom viac ako jeden znak "
        "\"-\". Zadajte prosím reálne číslo vrátane 0.");
  const QString pSiCi =
      U("V políčku \"Presnosť\" sa nenachádza žiadne číslo. Zadajte prosím celé kladné číslo okrem "
        "nuly.");
  // The precision texts of the three pages differ in word order and punctuation, and they are
  // compared character by character, so each page has its own constant.
  const QString pFresnel = U(
      "V políčku \"Presnosť\" sa nenachádza žiadne číslo.. Zadajte prosím kladné celé číslo okrem "
      "nuly.");
  const QString pBessel =
      U("V políčku \"Presnosť\" sa nenachádza žiadne číslo. Zadajte prosím kladné celé číslo okrem "
        "nuly.");
  const QString notPositive = U("Presnosť musí byť kladné celé číslo.");
  const QString tooLarge = U("Presnosť môže byť najviac 2147483647.");
  const QString order =
      U("V políčku rád Besselovej funkcie \"n\" sa nenachádza žiadne číslo alebo je v ňom viac ako "
        "jeden znak \"-\". Zadajte prosím celé číslo v rátane nuly.");
  // The kinds travel as int, which fits a data column without registering the enum.
  const int info = static_cast<int>(Kind::Information), warn = static_cast<int>(Kind::Warning);
  auto row = [](const char* name, int tab, const char* x, const char* precision, const char* order,
                const char* field, const QString& message, int kind) {
    QTest::newRow(name) << tab << U(x) << U(precision) << U(order) << U(field) << message << kind;
  };
  // x is checked before the precision, the precision before the order.
  row("SiCi x --1", 0, "--1", "e", "0", "Edit1", xSiCi, info);
  row("SiCi x empty", 0, "", "1e4", "0", "Edit1", xSiCi, info);
  // Both fields are wrong here, and the message for x has to win.
  row("SiCi x 0", 0, "0", "e", "0", "Edit1", U("Premenná \"X\" na nesmie rovnať nule."), warn);
  // A negative zero still equals zero, so it is refused like 0.
  row("SiCi x -0,0", 0, "-0,0", "1e4", "0", "Edit1", U("Premenná \"X\" na nesmie rovnať nule."),
      warn);
  row("SiCi precision e", 0, "1", "e", "0", "ComboBox4", pSiCi, info);
  // This is a number, so it gets another message than e does, but it holds no whole step.
  row("SiCi precision 0,5", 0, "1", "0,5", "0", "ComboBox4", notPositive, warn);
  // The largest number that can be written with ten digits, the length of the field.
  row("SiCi precision 9999999999", 0, "1", "9999999999", "0", "ComboBox4", tooLarge, warn);
  row("Fresnel x -", 1, "-", "e", "0", "Edit3", xOthers, info);
  row("Fresnel precision e", 1, "1", "e", "0", "ComboBox3", pFresnel, info);
  // An x of 0 passes on this page, so the check gets as far as the precision.
  row("Fresnel precision 0", 1, "0", "0", "0", "ComboBox3", notPositive, warn);
  row("Fresnel precision 1e300", 1, "1", "1e300", "0", "ComboBox3", tooLarge, warn);
  // One more than the largest precision accepted.
  row("Fresnel precision 2147483648", 1, "1", "2147483648", "0", "ComboBox3", tooLarge, warn);
  row("Bessel x 1-", 2, "1-", "e", "x", "Edit7", xOthers, info);
  row("Bessel precision e", 2, "1", "e", "x", "ComboBox2", pBessel, info);
  row("Bessel precision 0,5", 2, "1", "0,5", "x", "ComboBox2", notPositive, warn);
  row("Bessel precision 1e10", 2, "1", "1e10", "x", "ComboBox2", tooLarge, warn);
  // A fraction is no valid order and gets the same message as a text that is no number.
  row("Bessel order 1,5", 2, "1", "1e4", "1,5", "ComboBox1", order, info);
  row("Bessel order --1", 2, "1", "1e4", "--1", "ComboBox1", order, info);
  row("Bessel order empty", 2, "1", "1e4", "", "ComboBox1", order, info);
  // An x whose terms would overflow, checked once the precision and the order are known.
  const QString xTooLarge = U("Premenná \"X\" je príliš veľká: integrál sa s ňou nedá vypočítať.");
  row("SiCi x -9e4931", 0, "-9e4931", "1", "0", "Edit1", xTooLarge, warn);  // t = 3h
  // The terms need t squared. 1e3000 squared is 1e6000, and cutting x into 10000 steps takes just
  // eight powers of ten off that, still far above the largest 80-bit long double, about 1,19e4932.
  row("Fresnel x 1e3000", 1, "1e3000", "1e4", "0", "Edit3", xTooLarge, warn);
  row("Fresnel x -1e2500", 1, "-1e2500", "2", "0", "Edit3", xTooLarge, warn);  // t² at t = h
}

void TestSpecfunWindow::failuresInOrder() {
  QFETCH(int, tab);
  QFETCH(QString, x);
  QFETCH(QString, precision);
  QFETCH(QString, order);
  QFETCH(QString, field);
  QFETCH(QString, message);
  QFETCH(int, kind);
  for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
    Window win(locale);
    IntegralsWindow& w = win.w;
    const TabControls t = Open(w, tab);
    // Taken before the click, to show below that a refused run leaves the labels alone.
    const QStringList before = Texts(t.results);
    // Texts the filters would refuse are put in as a paste would.
    t.x->setText(D(x.toUtf8().constData()));
    // The maximum length still cuts a text set this way, so the rows keep x within 7 characters,
    // the precision within 10 and the order within 3.
    t.precision->setEditText(D(precision.toUtf8().constData()));
    w.orderBox->setEditText(order == QLatin1String("x") ? QStringLiteral("0")
                                                        : D(order.toUtf8().constData()));
    QTest::mouseClick(t.compute, Qt::LeftButton);
    QCOMPARE(win.fake.messages.size(), 1);
    QCOMPARE(win.fake.messages[0].text, message);
    QCOMPARE(static_cast<int>(win.fake.messages[0].kind), kind);
    QWidget* failed = w.findChild<QWidget*>(field);
    QVERIFY(failed);
    QVERIFY(platform::FieldMarked(failed));
    // One failure marks one field, though a row may hold several wrong ones: the checks stop at
    // the first. The order box is looked at on the other pages too, where it must stay unmarked.
    for (QWidget* other : {static_cast<QWidget*>(t.x), static_cast<QWidget*>(t.precision),
                           static_cast<QWidget*>(w.orderBox)})
      if (other != failed) QVERIFY(!platform::FieldMarked(other));
    QVERIFY(Idle(t));
    QCOMPARE(Texts(t.results), before);
    // The window is fresh, so a gauge still at 0 shows that no step was taken.
    QCOMPARE(t.gauge->Progress(), 0);
    // The next key, even a refused one, gives the field its colour back.
    QWidget* editor = failed;
    // The mark is on the combo box, but the key goes to the line edit inside it, where a user
    // types.
    if (auto* c = qobject_cast<QComboBox*>(failed)) editor = c->lineEdit();
    QTest::keyClick(editor, Qt::Key_Q);
    QVERIFY(!platform::FieldMarked(failed));
  }
}

void TestSpecfunWindow::gaugeMaximumPerTab() {
  Window win;
  IntegralsWindow& w = win.w;
  // The first page counts one step more than the precision: 1e4 gives 10001 there and 10000 on the
  // other two.
  const int expected[] = {10001, 10000, 10000};
  for (int i = 0; i < 3; ++i) {
    const TabControls t = Open(w, i);
    TypeCombo(t.precision, QStringLiteral("1e4"));
    QTest::mouseClick(t.compute, Qt::LeftButton);
    QCOMPARE(t.gauge->MaxValue(), expected[i]);
    QCOMPARE(t.gauge->Progress(), expected[i]);
    QCOMPARE(t.gauge->PercentDone(), 100);
  }
  // A precision of 2,7 truncates to 2 steps (3 on the first tab).
  const TabControls t = Open(w, 1);
  TypeCombo(t.precision, QStringLiteral("2,7"));  // the separator is refused: typed as 27
  t.precision->setEditText(QStringLiteral("2,7"));
  QTest::mouseClick(t.compute, Qt::LeftButton);
  // The text set last counts: 2,7 gives 2, where the typed 27 would have given 27.
  QCOMPARE(t.gauge->MaxValue(), 2);
  QVERIFY(win.fake.messages.isEmpty());
}

void TestSpecfunWindow::captionWhileRunning() {
  Window win;
  IntegralsWindow& w = win.w;
  for (int i = 0; i < 3; ++i) {
    const TabControls t = Open(w, i);
    TypeCombo(t.precision, QStringLiteral("1e5"));
    QStringList seen;
    bool stopShown = false;
    // Runs inside the compute click, so it sees the window as it is during the run. stopShown
    // keeps what the last call saw.
    win.fake.onProcessMessages = [&] {
      seen << Windows().main->windowTitle();
      stopShown = !t.stop->isHidden() && t.compute->isHidden();
    };
    QTest::mouseClick(t.compute, Qt::LeftButton);
    // The hook refers to locals of this loop body, so it must be cleared before they go out of
    // scope.
    win.fake.onProcessMessages = nullptr;
    QVERIFY(!seen.isEmpty());
    // Events are taken in every few milliseconds, not after every one of the 100 000 steps.
    QVERIFY(seen.size() < 10000);
    QCOMPARE(seen.front(), U(t.caption));
    QVERIFY(stopShown);
    QVERIFY(Idle(t));
  }
}

void TestSpecfunWindow::stopKeepsLabels() {
  Window win;
  IntegralsWindow& w = win.w;
  for (int i = 0; i < 3; ++i) {
    const TabControls t = Open(w, i);
    const QStringList first = Texts(t.results);  // the design captions
    std::int64_t atStop = -1;
    // Presses Stop from within the run, as a click would arrive while events are taken in. The
    // gauge is read before the click, so atStop is the progress at that moment.
    win.fake.onProcessMessages = [&] {
      atStop = t.gauge->Progress();
      QTest::mouseClick(t.stop, Qt::LeftButton);
    };
    QTest::mouseClick(t.compute, Qt::LeftButton);
    win.fake.onProcessMessages = nullptr;
    // The request stays readable after the run has ended.
    QVERIFY(win.w.StopRequested());
    // Stop is taken in within one slice of steps.
    QVERIFY(atStop > 0);
    // The run may finish the slice it is in, but must not begin many more: the gauge can move by
    // SliceSteps at most.
    QVERIFY(t.gauge->Progress() - atStop <= IntegralsWindow::SliceSteps);
    QVERIFY(Idle(t));
    QCOMPARE(Texts(t.results), first);
    // Between 0 and the maximum: the run had begun and was cut short, and the gauge keeps its
    // place.
    QVERIFY(t.gauge->Progress() < t.gauge->MaxValue());
    QVERIFY(t.gauge->Progress() > 0);
    // A completed run, then a stopped one: the labels keep the completed results.
    TypeCombo(t.precision, QStringLiteral("1e3"));
    // The hook is cleared by now, so nothing presses Stop and this run completes.
    QTest::mouseClick(t.compute, Qt::LeftButton);
    const QStringList done = Texts(t.results);
    // Without this, the comparison after the second stop would also pass if results had never been
    // written.
    QVERIFY(done != first);
    TypeCombo(t.precision, QStringLiteral("1e6"));
    win.fake.onProcessMessages = [&] { QTest::mouseClick(t.stop, Qt::LeftButton); };
    QTest::mouseClick(t.compute, Qt::LeftButton);
    win.fake.onProcessMessages = nullptr;
    QCOMPARE(Texts(t.results), done);
    QVERIFY(Idle(t));
  }
}

void TestSpecfunWindow::enterAndEscape() {
  Window win;
  IntegralsWindow& w = win.w;
  const TabControls t = Open(w, 2);
  TypeCombo(t.precision, QStringLiteral("1e3"));
  TypeInto(t.x, QStringLiteral("0"));
  // Enter in a field presses the visible compute button.
  QTest::keyClick(t.x, Qt::Key_Return);
  // The order is still at its default 0, and J0(0) is 1.
  QCOMPARE(w.besselResult->text(), QStringLiteral("Jn(x)=1"));
  // Enter in the precision box presses it too, and adds nothing to the list.
  TypeCombo(w.orderBox, QStringLiteral("1"));
  TypeInto(t.x, QStringLiteral("1"));
  QTest::keyClick(t.precision->lineEdit(), Qt::Key_Enter);
  // With 1000 steps the left-end sum lies 0,001 above J1(1): 0,44005 becomes 0,44105, so only two
  // digits are compared.
  QVERIFY(w.besselResult->text().startsWith(QStringLiteral("Jn(x)=0,44")));
  TypeCombo(w.orderBox, QStringLiteral("0"));
  QTest::keyClick(w.orderBox, Qt::Key_Return);  // as the combo box, holding the focus, gets it
  QVERIFY(w.besselResult->text().startsWith(QStringLiteral("Jn(x)=0,765")));
  // An editable combo box by default adds the text to its list on Enter, so the counts of the
  // design must be unchanged.
  QCOMPARE(t.precision->count(), 6);
  QCOMPARE(w.orderBox->count(), 6);
  // Esc while idle does nothing.
  QTest::keyClick(t.x, Qt::Key_Escape);
  // Stop is hidden while idle, so Esc finds no visible button to press.
  QVERIFY(!w.StopRequested());
  // Esc during a run presses the visible Stop.
  TypeCombo(t.precision, QStringLiteral("1e8"));
  // The result of the last completed run, which the interrupted one must not overwrite.
  const QString before = w.besselResult->text();
  // Esc is sent from inside the run, the one time when Stop is visible.
  win.fake.onProcessMessages = [&] { QTest::keyClick(t.x, Qt::Key_Escape); };
  QTest::keyClick(t.x, Qt::Key_Return);
  win.fake.onProcessMessages = nullptr;
  QVERIFY(w.StopRequested());
  QVERIFY(Idle(t));
  QCOMPARE(w.besselResult->text(), before);
}

void TestSpecfunWindow::closingEndsRun() {
  Window win;
  IntegralsWindow& w = win.w;
  const TabControls t = Open(w, 0);
  // Long enough that the run cannot come to its end before events are first taken in.
  TypeCombo(t.precision, QStringLiteral("1e9"));
  // No button is pressed here: the flag alone has to end the run.
  win.fake.onProcessMessages = [] { platform::SetApplicationClosing(true); };
  QTest::mouseClick(t.compute, Qt::LeftButton);
  win.fake.onProcessMessages = nullptr;
  QVERIFY(Idle(t));
  // The design captions are still there, so a run ended by closing writes no results.
  QCOMPARE(Texts(t.results), QStringList({"Si(x)=", "Ci(x)="}));
  // Far below the 1000000001 steps of a full run.
  QVERIFY(t.gauge->Progress() < 100000);
}

void TestSpecfunWindow::nestedRunSharesStop() {
  // A run started on another tab while one runs finishes inside it; a Stop there ends both,
  // and the first tab keeps its Stop until that is pressed.
  Window win;
  IntegralsWindow& w = win.w;
  const TabControls outer = Open(w, 0);
  // Tab, not Open: the first page has to stay in front until the hook switches.
  const TabControls inner = Tab(w, 1);
  TypeCombo(outer.precision, QStringLiteral("1e9"));
  TypeCombo(inner.precision, QStringLiteral("1e9"));
  int calls = 0;
  // Calls itself indirectly. The first call comes from the outer run and starts the inner one,
  // which does not return until it has ended. The second call comes from the inner run, while the
  // first is still active, and presses its Stop.
  win.fake.onProcessMessages = [&] {
    ++calls;
    if (calls == 1) {
      w.tabs->setCurrentIndex(1);
      QTest::mouseClick(inner.compute, Qt::LeftButton);
    } else if (calls == 2) {
      QCOMPARE(Windows().main->windowTitle(), U(inner.caption));
      QTest::mouseClick(inner.stop, Qt::LeftButton);
    }
  };
  // Returns once both runs have ended, the inner one first.
  w.ComputeSiCi();
  win.fake.onProcessMessages = nullptr;
  // A third call would mean that the outer run took in events again after the inner one was
  // stopped, instead of ending on the same request.
  QCOMPARE(calls, 2);
  QVERIFY(Idle(inner));
  // The run is over and the caption is back, but the outer page still shows Stop in place of the
  // compute button.
  QVERIFY(outer.compute->isHidden());
  QVERIFY(!outer.stop->isHidden());
  QCOMPARE(Windows().main->windowTitle(), QLatin1String(Velmorat));
  w.tabs->setCurrentIndex(0);
  // No run is left to stop; the press just brings the compute button back.
  QTest::mouseClick(outer.stop, Qt::LeftButton);
  QVERIFY(Idle(outer));
}

QTEST_MAIN(TestSpecfunWindow)
#include "test_specfun_window.moc"

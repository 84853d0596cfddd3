// SPDX-License-Identifier: GPL-3.0-or-later
// The Compute command end to end: outputs, the three value lists, the report, Stop, a failed
// check, a nested Compute and closing during a run, under a comma and a point locale.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "app/ChartValuesWindow.h"
#include "app/MainWindow.h"
#include "app/ProjectReport.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "platform/desktop/Services.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/FieldColour.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/MemoList.h"
#include "support/DesktopLocale.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

namespace {

// Compared with the title bar from inside a run's event rounds; once a run has ended the title is
// expected to be plain "Velmorat" again.
const QString Running = QStringLiteral("Velmorat - Prebieha výpočet vyžarovacej funkcie...");

// Asks the default QLocale at each call, so the expected texts follow the locale in force when a
// check runs. Data functions run before the test's fixture exists and therefore take the separator
// from their own QLocale instead.
QString Sep() { return QLocale().decimalPoint(); }
// A number as the locale writes it in a field: "0,125" or "0.125".
QString Num(const char* pointText) { return QString::fromLatin1(pointText).replace('.', Sep()); }

// QPushButton::click() emits its signal before it returns, so the checks after this call look at a
// finished run. A click made from inside an event round nests within the outer one in the same
// way.
void Compute() { Windows().main->computeButton->click(); }

// Splitting an empty report still gives one empty string, so a report that was not written has
// size 1 and fails the checks for 23 lines.
QStringList ReportLines() { return Windows().values->report->toPlainText().split('\n'); }

// The listed value text at grid index i of a default (k = 0,1) pass, from the model alone.
QString ExpectedValueText(int i, model::TScale scale) {
  // The step is passed as the long double 0.1L, because a double 0.1 would give slightly different
  // angles and could change the last digits of the text.
  const model::TDesignInput in = model::ShippedDesignInput(0.1L);
  const auto p = model::PatternParams(model::ComputeHelixDesign(in), in.n);
  // The maximum is searched with the same step as the listing, and every sample is then scaled
  // against it.
  const long double m = model::PatternMaximum(p, in.k);
  // Index i stands for -180° + i · k, so i = 2700 at k = 0,1 is 90°.
  const long double theta = model::GridAngle(in.k, i);
  const long double t = model::PolarEvaluationRadians(theta);
  // The -50 is the decibel floor these tests expect of the default settings; a test that changes
  // the floor cannot use this helper for its values.
  const long double v = model::SampleValue(model::PatternFactorAtRadians(p, t), m, scale, -50);
  return QString::fromStdString(numtext::FloatToStr(v, Sep().toStdString()));
}

// What a refused run must leave alone. The defaulted comparison goes member by member, so a field
// added here is compared without further code, but Take() has to fill it too.
struct Snapshot {
  QString caption, g, lv;
  std::int64_t lines;
  QString firstSample, report;
  int gaugePercent;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  return {Windows().main->windowTitle(),          Windows().main->gainEdit->text(),
          Windows().main->wireLengthEdit->text(), Windows().values->sampleList->LineCount(),
          Windows().values->sampleList->Line(1),  Windows().values->report->toPlainText(),
          Windows().main->gauge->PercentDone()};
}

}  // namespace

// The tests that need windows declare FakeServices before FormsFixture, so the windows are
// destroyed first and the services they may call outlive them. Building both anew in each test
// also keeps lists, settings and recorded messages from passing between rows.
class ComputeRun : public QObject {
  Q_OBJECT
 private slots:
  void defaultsListOnePolarPass_data() { AddLocaleRows(); }
  void defaultsListOnePolarPass() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    Compute();

    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
    platform::MemoList* list = Windows().values->sampleList;
    // 360 / 0,1 = 3600 steps make 3601 angles with both ends counted, and the heading adds one
    // line.
    QCOMPARE(list->LineCount(), 3602);
    QCOMPARE(list->Line(0), QStringLiteral("Uhol;F(Theta)"));
    QVERIFY(list->Line(1).startsWith("-180;"));
    QVERIFY(list->Line(2).startsWith(Num("-179.9;")));
    QVERIFY(list->Line(1801).startsWith("0;"));
    QVERIFY(list->Line(3601).startsWith("180;"));
    // Polar pass: 90° is listed with the value the model gives.
    QCOMPARE(list->Line(2701), "90;" + ExpectedValueText(2700, model::TScale::Decibel));
    // These two lists have no heading, so here index i is on line i itself, and 90° is found at
    // 2700 rather than 2701.
    QCOMPARE(Windows().chartValues->angleList->LineCount(), 3601);
    QCOMPARE(Windows().chartValues->valueList->LineCount(), 3601);
    QCOMPARE(Windows().chartValues->angleList->Line(2700), QStringLiteral("90"));
    QCOMPARE(Windows().chartValues->valueList->Line(2700),
             ExpectedValueText(2700, model::TScale::Decibel));
    // Read back as a number, the middle of the grid must be zero itself and not a tiny remainder
    // from adding up steps of 0,1.
    QCOMPARE(Windows().chartValues->angleList->Number(1800), 0.0L);
    QCOMPARE(Windows().main->gauge->PercentDone(), 100);

    // The wavelength is in metres: 300 / 2400 = 0,125.
    QCOMPARE(Windows().main->wavelengthEdit->text(), Num("0.125"));
    QCOMPARE(Windows().main->reflectorDiameterEdit->text(), Num("9.375"));
    // Only the leading digits are checked here; desktopLocale compares the whole text of the same
    // result.
    QVERIFY(Windows().main->gainEdit->text().startsWith(Num("16.80")));

    const QStringList report = ReportLines();
    QCOMPARE(report.size(), 23);
    QCOMPARE(report[8], "  Frekvencia                = 2400 MHz   (Lam = " + Num("0.125") + " m)");
    QCOMPARE(report[9], "  Koeficient obvodu špirály = " + Num("1.1"));
    QCOMPARE(report[10], "  Uhol stúpania závitu      = " + Num("13.5") + "°");
    QCOMPARE(report[11], QStringLiteral("  Počet závitov             = 10 záv."));
    // The gain and the wire length are compared with the fields' own text, so the report must show
    // the same digits as the window and not a separate rounding.
    QCOMPARE(report[15],
             "  Zisk antény               = " + Windows().main->gainEdit->text() + " dB");
    QCOMPARE(report[21],
             "  Dĺžka vodiča špirály      = " + Windows().main->wireLengthEdit->text() + " cm");
    QCOMPARE(report[22], "  Priemer reflektora        = min." + Num("9.375") + " cm");
    // The report carries the time of the run, so only its form can be checked. The exact wording
    // is tested with fixed times in reportDateText.
    const QRegularExpression date(
        "^Projekt vytvorený dňa: \\d{1,2}\\. \\S+ \\d{4} v čase: \\d\\d:\\d\\d:\\d\\d (AM|PM)$");
    QVERIFY2(date.match(report[4]).hasMatch(), qPrintable(report[4]));
  }

  // Each chart kind switched on adds a full pass of 3601 samples below the one heading: both give
  // 1 + 2 · 3601 = 7203 lines, and neither leaves the heading alone.
  void chartKindsDecideThePasses_data() {
    QTest::addColumn<bool>("rectangular");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<int>("lines");
    QTest::newRow("both dB") << true << true << false << 1 + 2 * 3601;
    QTest::newRow("both absolute") << true << true << true << 1 + 2 * 3601;
    QTest::newRow("rectangular only") << true << false << false << 1 + 3601;
    QTest::newRow("neither") << false << false << false << 1;
  }
  void chartKindsDecideThePasses() {
    QFETCH(bool, rectangular);
    QFETCH(bool, polar);
    QFETCH(bool, absolute);
    QFETCH(int, lines);
    FakeServices fake;
    FormsFixture forms;
    Windows().settings->rectangularBox->setChecked(rectangular);
    Windows().settings->polarBox->setChecked(polar);
    (absolute ? Windows().settings->absoluteButton : Windows().settings->decibelButton)
        ->setChecked(true);
    Compute();

    platform::MemoList* list = Windows().values->sampleList;
    QCOMPARE(list->LineCount(), lines);
    // One less than the sample list, since the heading is written only there; with no chart kind
    // chosen both lists are empty.
    QCOMPARE(Windows().chartValues->angleList->LineCount(), lines - 1);
    QCOMPARE(Windows().chartValues->valueList->LineCount(), lines - 1);
    QCOMPARE(list->Line(0), QStringLiteral("Uhol;F(Theta)"));
    if (rectangular && polar) {
      // The polar copy follows the rectangular one and agrees with it away from 0°.
      QVERIFY(list->Line(3602).startsWith("-180;"));
      QCOMPARE(list->Line(3602 + 900), list->Line(1 + 900));
      const model::TScale scale = absolute ? model::TScale::Absolute : model::TScale::Decibel;
      // Without a heading the polar copy starts at 3601, so its 90° is at 3601 + 2700 = 6301.
      QCOMPARE(Windows().chartValues->valueList->Line(3601 + 2700), ExpectedValueText(2700, scale));
    }
    // Goes through every sample of all passes: absolute values are scaled to the maximum and stay
    // within 0 to 1, decibel values within the floor of -50 and 0. With neither kind chosen there
    // is nothing to go through.
    for (std::int64_t i = 0; i < Windows().chartValues->valueList->LineCount(); ++i) {
      const long double v = *Windows().chartValues->valueList->Number(i);
      QVERIFY(absolute ? (v >= 0 && v <= 1) : (v >= -50 && v <= 0));
    }
    // The report is written whatever was drawn; the gauge ends full.
    QCOMPARE(ReportLines().size(), 23);
    QCOMPARE(Windows().main->gauge->PercentDone(), 100);
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
  }

  // Each row names a field, the bad text to put in it and the exact message expected. The rows are
  // made once per locale, as both the typed number and the number in the message may carry the
  // separator.
  void failedCheckChangesNothing_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    for (const QLocale& l : {CommaLocale(), PointLocale()}) {
      const QString sep = l.decimalPoint();
      const QByteArray tag = l.name().toLatin1();
      // -3 is itself refused, so the upper end of the range named in the message does not belong
      // to it.
      QTest::newRow(tag + " Fmin")
          << l << "Fmin"
          << "-3"
          << "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
             "F(theta) zmeníte v nastaveniach.";
      QTest::newRow(tag + " f") << l << "f"
                                << ""
                                << "V políčku: \"Pracovná frekvencia\" sa nenachádza žiadne číslo.";
      // Half of the smallest step allowed, 0,0001.
      QTest::newRow(tag + " k too small")
          << l << "k"
          << "0" + sep + "00005"
          << "Najmenší krok uhla \"k\" musí byť aspoň 0" + sep + "0001.";
      // Values the equations cannot hold are out of range like any other.
      const QString fRange =
          QStringLiteral("Pracovná frekvencia \"f\" musí byť kladné reálne číslo väčšie ako 0.");
      // An 80-bit long double reaches from about 3,4e-4932 to 1,2e4932, so both frequencies can
      // still be read as positive finite numbers; they are nevertheless expected to get the
      // message for a value out of range.
      QTest::newRow(tag + " f overflows") << l << "f"
                                          << "1e4932" << fRange;
      QTest::newRow(tag + " f vanishes") << l << "f"
                                         << "1e-4900" << fRange;
      QTest::newRow(tag + " O overflows")
          << l << "O"
          << "1E4932"
          << "Obvod špirály \"O\" musí byť kladné reálne číslo väčšie ako 0.";
    }
  }
  void failedCheckChangesNothing() {
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    FakeServices fake;
    FormsFixture forms(locale);
    // A complete run first, so that the lists, the report and the gauge hold something that a
    // refused run could spoil.
    Compute();
    Windows().main->turnsEdit->setText("5");  // would change every output if the run went on
    // Taken after the number of turns was changed, so anything that edit does by itself is already
    // part of the comparison.
    const Snapshot before = Take();

    // The rows for "k" reach the last branch, and so would any name not listed here; a new field
    // needs its own branch.
    QLineEdit* edit = field == "Fmin" ? Windows().settings->floorEdit
                      : field == "f"  ? Windows().main->frequencyEdit
                      : field == "O"  ? Windows().main->circumferenceEdit
                                      : Windows().main->stepEdit;
    edit->setText(text);
    Compute();

    // Exactly one message: the refused Compute must not go on to report anything further.
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, message);
    QVERIFY(platform::FieldMarked(edit));
    QVERIFY(Take() == before);
    // Looks through all line edits of the main window, inputs included, for the text of a number
    // that overflowed or was undefined.
    for (QLineEdit* out : Windows().main->findChildren<QLineEdit*>())
      QVERIFY2(!out->text().contains("NAN") && !out->text().contains("INF"),
               qPrintable(out->objectName() + " " + out->text()));
  }

  // A step that divides 360 without an exact binary form still ends the grid at +180°, and
  // the polar trace closes.
  void stepsThatDivide360EndAt180_data() { AddLocaleRows(); }
  void stepsThatDivide360EndAt180() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    // The second figure is the number of steps, 360 / k: 360 / 0,36 = 1000. The grid has one angle
    // more.
    const std::pair<const char*, std::int64_t> steps[] = {
        {"0.36", 1000}, {"0.09", 4000}, {"0.72", 500}};
    // All three steps use the same windows, so a run that failed to clear the previous lists would
    // show in the line counts 1002, 4002 and 502.
    for (const auto& [k, samples] : steps) {
      Windows().main->stepEdit->setText(Num(k));
      Compute();
      QVERIFY(fake.messages.isEmpty());
      platform::MemoList* list = Windows().values->sampleList;
      QCOMPARE(list->LineCount(), 1 + samples + 1);
      QVERIFY2(list->Line(samples + 1).startsWith("180;"), qPrintable(list->Line(samples + 1)));
      QCOMPARE(Windows().chartValues->angleList->Line(samples), QStringLiteral("180"));
    }
  }

  // A save made while a run takes its event rounds leaves the run's guard up: a Compute
  // pressed after the save, still inside the run, is ignored and the run ends as usual.
  void saveDuringARunKeepsTheRunsGuard() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    // The answer the fake gives when the program asks where to save, so no dialog waits for a
    // user.
    fake.saveAnswer = dir.filePath(QStringLiteral("values.csv"));
    int rounds = 0;
    fake.onProcessMessages = [&] {
      // Acts in the first event round only; later rounds, including those of a nested run if one
      // did start, return at once.
      if (++rounds != 1) return;
      // The order matters: the save comes first, so the Compute after it shows whether the save
      // has dropped the guard of the run still going on.
      Windows().main->SaveChartValues();
      Compute();  // would clear the lists under the running pass
    };
    Compute();
    fake.onProcessMessages = nullptr;
    QVERIFY(rounds >= 1);
    // One heading and one whole pass: the nested Compute neither emptied the lists nor added
    // samples of its own.
    QCOMPARE(Windows().values->sampleList->LineCount(), 3602);
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("values.csv"))));
    QVERIFY(fake.messages.isEmpty());
  }

  // On a desktop the C library follows the desktop's locale (Qt switches it at start): the
  // windows start without a message and the defaults compute, in the desktop's own spelling.
  void desktopLocale() {
    // Comes before the windows are built, so that they start under the desktop's settings. The
    // returned text is empty on success and otherwise says what went wrong.
    const std::string problem = UseDesktopLocale();
    QVERIFY2(problem.empty(), problem.c_str());
    FakeServices fake;
    FormsFixture forms(QLocale::system());
    Windows().main->show();  // the start-up sequence: charts shown, resized and redrawn
    QVERIFY(fake.messages.isEmpty());
    Compute();
    QVERIFY(fake.messages.isEmpty());
    // The expected digits are fixed and only the separator varies, so a C library that reads or
    // writes numbers with another separator than Qt would show here.
    QCOMPARE(Windows().main->gainEdit->text(), Num("16.806230521702"));
    QCOMPARE(Windows().values->sampleList->LineCount(), 3602);
    // Every field the program wrote shows the start of its number.
    for (QLineEdit* out :
         {Windows().main->gainEdit, Windows().main->resistanceEdit, Windows().main->axialLengthEdit,
          Windows().main->wireLengthEdit, Windows().main->turnLengthEdit,
          Windows().main->diameterEdit, Windows().main->wavelengthEdit, Windows().main->spacingEdit,
          Windows().main->reflectorDiameterEdit})
      QVERIFY2(out->cursorPosition() == 0, qPrintable(out->objectName()));
    // No Compute follows: typing the frequency alone must refresh the wavelength, 300 / 144 =
    // 2,08333… m. The long fraction overfills a short field, and QLineEdit would scroll to its end
    // if the cursor were left there.
    TypeInto(Windows().main->frequencyEdit,
             Num("144"));  // a frequency with a fractional wavelength
    QCOMPARE(Windows().main->wavelengthEdit->text(), Num("2.08333333333333"));
    QCOMPARE(Windows().main->wavelengthEdit->cursorPosition(), 0);
    Windows().main->hide();
  }

  void stopLeavesPartialListsAndOldReport_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("bothKinds");
    QTest::newRow("comma polar") << CommaLocale() << false;
    QTest::newRow("point both") << PointLocale() << true;
  }
  void stopLeavesPartialListsAndOldReport() {
    QFETCH(QLocale, locale);
    QFETCH(bool, bothKinds);
    FakeServices fake;
    FormsFixture forms(locale);
    Compute();
    const QString oldReport = Windows().values->report->toPlainText();
    const QString oldGain = Windows().main->gainEdit->text();

    // In the row with both kinds a second pass is still to come when Stop is pressed. The same
    // short lists are expected in both rows, so Stop must cancel that pass too.
    Windows().settings->rectangularBox->setChecked(bothKinds);
    Windows().main->turnsEdit->setText("5");
    QString captionDuringRun;
    // Runs inside Compute(), when the program hands control to the event loop; the caption is kept
    // from the first round, before Stop is pressed.
    fake.onProcessMessages = [&] {
      if (captionDuringRun.isEmpty()) captionDuringRun = Windows().main->windowTitle();
      Windows().main->stopButton->click();
    };
    Compute();

    QCOMPARE(captionDuringRun, Running);
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
    // Stop is seen after the sample that follows the first event processing.
    QCOMPARE(Windows().values->sampleList->LineCount(), 3);
    // The first sample is followed by the event round that presses Stop, the second is still
    // listed, and then the run ends: two samples, or three lines with the heading.
    QCOMPARE(Windows().chartValues->angleList->LineCount(), 2);
    QCOMPARE(Windows().chartValues->valueList->LineCount(), 2);
    QVERIFY(Windows().main->gainEdit->text() != oldGain);  // the outputs are the stopped run's
    // The outputs are written before the passes and the report after them, so a stopped run shows
    // new outputs beside the old report.
    QCOMPARE(Windows().values->report->toPlainText(), oldReport);
    QVERIFY(!Windows().main->Running());

    // The next run clears the flag first and runs to its end.
    fake.onProcessMessages = nullptr;
    // Back to a single pass in both rows, so that a full run has 3602 lines again.
    Windows().settings->rectangularBox->setChecked(false);
    Compute();
    QCOMPARE(Windows().values->sampleList->LineCount(), 3602);
    QVERIFY(Windows().values->report->toPlainText() != oldReport);
  }

  void nestedComputeIsIgnored() {
    FakeServices fake;
    FormsFixture forms;
    int nested = 0;
    fake.onProcessMessages = [&] {
      // Only the first round tries the nested click; the count goes on and shows afterwards that
      // the handler ran at all.
      if (nested++ > 0) return;
      // A failed QVERIFY or QCOMPARE in here leaves only the lambda; the run continues, but the
      // test is still recorded as failed.
      QVERIFY(Windows().main->Running());
      const std::int64_t before = Windows().values->sampleList->LineCount();
      Windows().main->computeButton->click();
      // The same count just before and after the click means the lists were neither cleared nor
      // extended by it.
      QCOMPARE(Windows().values->sampleList->LineCount(), before);
      QCOMPARE(Windows().main->windowTitle(), Running);
    };
    Compute();
    QVERIFY(nested > 0);
    QCOMPARE(Windows().values->sampleList->LineCount(), 3602);
    QVERIFY(Windows().values->sampleList->Line(3601).startsWith("180;"));
    QVERIFY(!Windows().main->Running());
  }

  void closingEndsTheRun() {
    FakeServices fake;
    FormsFixture forms;
    fake.onProcessMessages = [] { Windows().main->close(); };
    Compute();
    QVERIFY(platform::ApplicationClosing());
    // The flag does not belong to the windows, so it would stay set for the tests that follow. It
    // is put back before the remaining checks because a failed one returns from the test at once.
    platform::SetApplicationClosing(false);
    // Closing ends the pass at the same point as Stop, after the second sample. The report is
    // empty since no earlier run had written one.
    QCOMPARE(Windows().values->sampleList->LineCount(), 3);
    QVERIFY(Windows().values->report->toPlainText().isEmpty());
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
  }

  void rectangularFrameFollowsTheScaleEvenWhenNotDrawn() {
    FakeServices fake;
    FormsFixture forms;
    Windows().settings->rectangularBox->setChecked(false);
    Windows().settings->polarBox->setChecked(false);
    // Remembered before either run, to show later that Compute leaves the polar captions alone
    // while that chart is switched off.
    const QString polarCaption = Windows().polarChart->Label(4)->text();
    Windows().settings->absoluteButton->setChecked(true);
    Compute();
    QCOMPARE(Windows().rectChart->Label(7)->text(), QStringLiteral("1"));
    Windows().settings->decibelButton->setChecked(true);
    Windows().settings->floorEdit->setText("-40");
    Compute();
    // The top of the scale is 1 for absolute values and 0 for decibels, and the lower caption
    // takes the floor from the settings, though no rectangular pass is drawn.
    QCOMPARE(Windows().rectChart->Label(7)->text(), QStringLiteral("0"));
    QCOMPARE(Windows().rectChart->Label(6)->text(), QStringLiteral("-40"));
    // No polar pass, no polar frame: its radius captions are untouched.
    QCOMPARE(Windows().polarChart->Label(4)->text(), polarCaption);
    Windows().settings->polarBox->setChecked(true);
    Compute();
    // With the polar pass back on, its captions follow the floor set above: -8 is a fifth of -40.
    QCOMPARE(Windows().polarChart->Label(4)->text(), QStringLiteral("-8"));
  }

  void settingChangedDuringRunCountsFromThen() {
    // The automatic display is read after the passes.
    FakeServices fake;
    FormsFixture forms;
    // Set only once the run has begun, so a run that read the setting at its start would miss it.
    // The default run draws just the polar chart, hence only that window appears.
    fake.onProcessMessages = [] { Windows().settings->autoShowBox->setChecked(true); };
    Compute();
    QVERIFY(Windows().polarChart->isVisible());
    QVERIFY(!Windows().rectChart->isVisible());
  }

  // Twelve-hour clock at its edges: 0:07 is written as 12:07 AM and noon as 12:00 PM. The day has
  // no leading zero, and the text starts with a space.
  void reportDateText_data() {
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::newRow("afternoon") << QDateTime(QDate(2009, 12, 5), QTime(14, 15, 33))
                               << " 5. december 2009 v čase: 02:15:33 PM";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 31), QTime(0, 7, 9))
                              << " 31. január 2026 v čase: 12:07:09 AM";
    QTest::newRow("noon") << QDateTime(QDate(2026, 7, 1), QTime(12, 0, 0))
                          << " 1. júl 2026 v čase: 12:00:00 PM";
  }
  void reportDateText() {
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(app::ReportDateText(when, CommaLocale()), text);
  }

  void reportLabelsLineUp() {
    // Empty outputs and an empty date are enough here, as only the fixed layout is checked; the
    // values are covered by defaultsListOnePolarPass.
    const QStringList lines = app::ProjectReportLines({}, QString());
    QCOMPARE(lines.size(), 23);
    QCOMPARE(lines[0], QString(34, '*'));
    QCOMPARE(lines[1], QStringLiteral("   Velmorat v1.0"));
    QCOMPARE(lines[7], QString(18, '='));
    QCOMPARE(lines[14], QString(19, '='));
    // The equals signs of all value rows stand in one column. Positions count characters, not
    // bytes, so the accented letters do not shift them.
    for (int i : {8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22})
      QCOMPARE(lines[i].indexOf(QStringLiteral("= ")), 28);
    for (int i : {3, 5, 12}) QVERIFY(lines[i].isEmpty());
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(ComputeRun)
#include "test_compute.moc"

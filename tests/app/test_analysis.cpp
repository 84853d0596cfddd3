// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window: the figures of the last completed run, the line impedance, a stopped
// run, a hidden window, the saved text, under a comma and a point locale.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "app/AnalysisText.h"
#include "app/AnalysisWindow.h"
#include "app/BandChart.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "model/NecDeck.h"
#include "model/NecOutput.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/FieldColour.h"
#include "support/FakeServices.h"
#include "support/FullDisk.h"
#include "support/GuiTest.h"
#include "support/TextFiles.h"

namespace {

// QLocale() is the default locale at the time of the call, so the same expectation serves the
// comma rows and the point rows.
QString Sep() { return QLocale().decimalPoint(); }
// Turns a figure written with a point into the text of the current locale: "12.22" becomes "12,22"
// under a comma locale and stays as it is under a point.
QString Num(const char* pointText) { return QString::fromLatin1(pointText).replace('.', Sep()); }
// Takes the name of a figure as used in the rows, not its caption. The name must exist, as the
// field is used without a check.
QString FigureText(const char* name) {
  return Windows().analysis->Figure(QString::fromLatin1(name))->text();
}

// The click runs the computation within the call, so the tests read the figures straight
// afterwards without waiting.
void Compute() { Windows().main->computeButton->click(); }

// Shows the analysis window before the run, so the figures are refreshed by the run itself. The
// way through a hidden window has a test of its own.
void ComputeWithAnalysisShown() {
  Windows().main->show();
  Windows().analysis->show();
  Compute();
}

// The shipped design's figures, rounded from the independent reference
// (tests/model/analysis_reference.py).
const std::pair<const char*, const char*> DefaultFigures[] = {
    {"HpbwPattern", "35.3"},   {"FnbwPattern", "71.7"},         {"SideLobe", "-12.73"},
    {"FrontToBack", "19.82"},  {"DirectivityPattern", "14.53"}, {"GainClassic", "16.81"},
    {"GainKingWong", "13.04"}, {"HpbwFormula", "29.1"},         {"FnbwFormula", "64.3"},
    {"AxialRatio", "1.050"},   {"AxialRatioDb", "0.42"},        {"BandLow", "1636.36"},
    {"BandHigh", "2909.09"},   {"Resistance", "154.0"},         {"Vswr", "3.08"},
    {"TransformerZ", "87.7"},  {"QuarterWave", "3.13"},         {"WireMin", "0.75"},
    {"WireMax", "6.25"}};

// nec2c's output for the shipped design at 2400 MHz (tests/model/nec), its average gain made
// `average`.
model::TNecFrequency ShippedAt2400(double average) {
  // A file that can't be opened gives a default, empty frequency, and the comparisons of the
  // calling test then fail. A readable file must hold at least one frequency, as the first is
  // taken.
  QFile file(QStringLiteral(VELMORAT_NEC_FIXTURES "/default_2400.out"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  model::TNecFrequency f =
      model::ParseNecOutput(std::string_view(text.constData(), text.size())).output->frequencies[0];
  // Only the average gain is replaced. The printed pattern stays as it was, so a test can choose
  // the correction without changing the gain it applies to.
  f.averageGain = average;
  return f;
}

// Gives an empty vector when the analysis window has no list of that name, so a missing list looks
// like an empty one.
std::vector<QString> ListTexts(const char* name) {
  std::vector<QString> texts;
  auto* list = Windows().analysis->findChild<QListWidget*>(QString::fromLatin1(name));
  for (int i = 0; list && i < list->count(); ++i) texts.push_back(list->item(i)->text());
  return texts;
}

// A band of five frequencies around the shipped design's: its pattern lowered by `drop` dB,
// its impedance `r` Ω, the axial ratio as at 2400 MHz throughout.
platform::TNecBandCheck SyntheticBand() {
  // An average gain of 1 is 0 dB, so the corrected gain equals the printed one and the expected
  // figures follow from the drops alone.
  const model::TNecFrequency at = ShippedAt2400(1);
  platform::TNecBandCheck band{model::ShippedDesignInput(), {}, {}, {}};
  // With a peak of 13.19 dBi the drops give gains of 7.19, 11.19, 13.19, 12.19 and 8.19 dBi.
  // Against a 50 Ω line the resistances give a standing wave ratio of 4 at both ends and 1
  // between.
  const struct {
    double mhz, drop, r;
  } points[] = {{2000, 6, 200}, {2200, 2, 50}, {2400, 0, 50}, {2600, 1, 50}, {2800, 5, 200}};
  for (const auto& p : points) {
    model::TNecFrequency f = at;
    f.mhz = p.mhz;
    f.impedance = std::complex<double>(p.r, 0);
    // Only the total gain is lowered. The fields of the row that describe the polarisation are
    // untouched, which keeps the axial ratio the same at every frequency.
    for (model::TNecPatternRow& row : f.pattern) row.totalDb -= p.drop;
    band.output.frequencies.push_back(f);
    // The deck's frequencies run parallel to the output's, so both lists get one entry per pass,
    // in rising order.
    band.deckMHz.push_back(p.mhz);
  }
  return band;
}

}  // namespace

// Like the other test classes it keeps nothing between its slots: each test has its own fake
// services and its own windows. Literals with a decimal comma rely on the fixture's default
// locale, and tests run under several locales go through Num.
class Analysis : public QObject {
  Q_OBJECT
 private slots:
  void beforeAnyRunItSaysSo() {
    FakeServices fake;
    FormsFixture forms;
    Windows().main->analysisAction->trigger();
    QVERIFY(Windows().analysis->isVisible());
    QCOMPARE(Windows().analysis->windowTitle(), QStringLiteral("Analýza antény"));
    QVERIFY(Windows().analysis->statusLabel->text().startsWith(
        QStringLiteral("Zatiaľ nebol dokončený")));
    // Before a run the figures are empty. A dash is a different state: the run was done, but the
    // figure has no value for it.
    for (const auto& [name, text] : DefaultFigures) QVERIFY(FigureText(name).isEmpty());
    QVERIFY(!Windows().analysis->saveButton->isEnabled());
    // 50 is the starting line impedance, on which the expected ratio and transformer of the
    // default figures rest.
    QCOMPARE(Windows().analysis->lineImpedanceEdit->text(), QStringLiteral("50"));
  }

  // The rows come from a text resource: each names a figure the program or NEC-2 gives, with
  // its words, and the groups follow one another.
  void rowsNameTheirFigures() {
    const auto& rows = app::AnalysisRows();
    // Nineteen figures of the program and twelve that only NEC-2 gives make 31 rows. Adding a row
    // to the resource means changing this count or the table above.
    QCOMPARE(rows.size(), std::size(DefaultFigures) + 12);  // and twelve of NEC-2's alone
    QSet<QString> names;
    app::TAnalysisGroup group = app::TAnalysisGroup::Pattern;
    for (const app::TAnalysisRow& row : rows) {
      // A row is known by the program's figure, or by the NEC-2 one where the program has none. A
      // row with neither name, or with a name already used, fails.
      const QString id = row.name.isEmpty() ? row.nec : row.name;
      QVERIFY2(!id.isEmpty() && !names.contains(id), qPrintable(id));
      names.insert(id);
      // A row has a function computing its value exactly when it names a figure of the program, so
      // a misspelt name or a forgotten function shows up here.
      QCOMPARE(bool(row.value), !row.name.isEmpty());
      QVERIFY2(!row.caption.isEmpty() && !row.hint.isEmpty(), qPrintable(id));
      QVERIFY2(row.decimals >= 1 && row.decimals <= 3, qPrintable(id));
      // The group may stay or rise from row to row but not fall back, so the rows of a group stay
      // together. The check of the last row below shows that the final group is reached.
      QVERIFY2(row.group >= group, qPrintable(id));
      group = row.group;
    }
    QCOMPARE(rows.back().group, app::TAnalysisGroup::BandFeed);
    // One row is compared word for word, accents and degree sign included, which shows that the
    // resource is read in the right encoding. This row has both a program figure and a NEC-2 one.
    QCOMPARE(rows[1].caption, QStringLiteral("Šírka lúča po nuly"));
    QCOMPARE(rows[1].unit, QStringLiteral("°"));
    QCOMPARE(rows[1].nec, QStringLiteral("NecFnbw"));
  }

  void defaultRunFigures_data() { AddLocaleRows(); }
  // The window is opened through the menu action before the run, and must fill in when the run
  // completes. A few figures can be followed by hand: 140 · 1.1 is the resistance of 154 Ω, 154 /
  // 50 the ratio of 3.08, and the root of 154 · 50 the transformer's 87.7 Ω.
  void defaultRunFigures() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    Windows().main->show();
    Windows().main->analysisAction->trigger();
    Compute();
    for (const auto& [name, text] : DefaultFigures) QCOMPARE(FigureText(name), Num(text));
    // The frequency and the turns are whole and read the same in both locales, so only the
    // circumference and the angle go through Num.
    QCOMPARE(Windows().analysis->statusLabel->text(),
             QStringLiteral("Návrh: f = 2400 MHz, O = %1, Alfa = %2°, n = 10")
                 .arg(Num("1.1"), Num("13.5")));
    QVERIFY(Windows().analysis->saveButton->isEnabled());
    // The figures are results: the field can be read and copied from, but not typed into.
    QVERIFY(Windows().analysis->Figure(QStringLiteral("Vswr"))->isReadOnly());
    QVERIFY(!Windows().analysis->Figure(QStringLiteral("Vswr"))->toolTip().isEmpty());
    // The main window's gain is relative to an isotropic radiator.
    QStringList units;
    // The unit is looked for among the labels of the group box, so the test does not depend on
    // which label carries it.
    for (QLabel* l : Named(Windows().main, "GroupBox3")->findChildren<QLabel*>())
      units << l->text();
    QVERIFY(units.contains(QStringLiteral("dBi")));
    QVERIFY(!units.contains(QStringLiteral("dBd")));
  }

  // Changes the line impedance without a new computation, so the figures below must follow from
  // the edit alone.
  void lineImpedanceUpdatesTheFeed() {
    FakeServices fake;
    FormsFixture forms;
    ComputeWithAnalysisShown();
    TypeInto(Windows().analysis->lineImpedanceEdit, QStringLiteral("75"));
    // 154 / 75 is 2.05 and the root of 154 · 75 is 107.5. The resistance belongs to the antenna
    // and must not move with the line.
    QCOMPARE(FigureText("Vswr"), QStringLiteral("2,05"));
    QCOMPARE(FigureText("TransformerZ"), QStringLiteral("107,5"));
    QCOMPARE(FigureText("Resistance"), QStringLiteral("154,0"));
    // No impedance, none at all, or pasted texts that are no number or beyond any number: no
    // ratio, and the field says so.
    for (const QString& bad :
         {QStringLiteral("0"), QStringLiteral("1e99999"), QStringLiteral("abc"), QString()}) {
      // setText puts the text in without keystrokes, so a filter on typed characters can't stop it
      // and the window itself has to cope with the value.
      Windows().analysis->lineImpedanceEdit->setText(bad);
      QCOMPARE(FigureText("Vswr"), QStringLiteral("—"));
      QCOMPARE(FigureText("TransformerZ"), QStringLiteral("—"));
      // The band does not depend on the line, so a bad impedance must leave it standing.
      QCOMPARE(FigureText("BandLow"), QStringLiteral("1636,36"));
      // The empty field is left out of this check. For it the test asks only for the dashes.
      if (!bad.isEmpty()) QVERIFY(platform::FieldMarked(Windows().analysis->lineImpedanceEdit));
    }
    // A line below the resistance turns the ratio over.
    TypeInto(Windows().analysis->lineImpedanceEdit, QStringLiteral("300"));
    // The ratio is the larger value over the smaller: 300 / 154 is 1.95, where 154 / 300 would
    // give an impossible ratio below 1.
    QCOMPARE(FigureText("Vswr"), QStringLiteral("1,95"));
  }

  // Four inputs are changed and computed while the analysis is hidden, and only then is it shown.
  // If showing it did not refresh it, the figures of the shipped design would still stand.
  void hiddenWindowCatchesUpWhenShown() {
    FakeServices fake;
    FormsFixture forms;
    ComputeWithAnalysisShown();
    Windows().analysis->hide();
    TypeInto(Windows().main->circumferenceEdit, QStringLiteral("0,95"));
    TypeInto(Windows().main->pitchEdit, QStringLiteral("12,5"));
    TypeInto(Windows().main->turnsEdit, QStringLiteral("7"));
    TypeInto(Windows().main->frequencyEdit, QStringLiteral("433,92"));
    Compute();
    Windows().analysis->show();
    QCOMPARE(FigureText("HpbwPattern"), QStringLiteral("45,3"));
    // 433.92 · 0.75 / 0.95 is 342.57 MHz. The ratio below comes from 140 · 0.95 = 133 Ω over 50 Ω.
    // Both need the new inputs, so old figures can't pass.
    QCOMPARE(FigureText("BandLow"), QStringLiteral("342,57"));
    QCOMPARE(FigureText("Vswr"), QStringLiteral("2,66"));
  }

  void aStoppedRunLeavesTheLastFigures() {
    FakeServices fake;
    FormsFixture forms;
    ComputeWithAnalysisShown();
    // The status text names the design of the last completed run, so keeping it shows that the
    // stopped design was not taken over.
    const QString status = Windows().analysis->statusLabel->text();
    TypeInto(Windows().main->circumferenceEdit, QStringLiteral("2"));
    // The finer step makes the run longer, so there is work left when the stop arrives.
    TypeInto(Windows().main->stepEdit, QStringLiteral("0,01"));
    // The run calls this hook when it lets messages through, so the stop button is clicked from
    // inside the computation, as a user would do it.
    fake.onProcessMessages = [] { Windows().main->stopButton->click(); };
    Compute();
    // Without clearing the hook the second run below would be stopped as well.
    fake.onProcessMessages = nullptr;
    QCOMPARE(Windows().analysis->statusLabel->text(), status);
    QCOMPARE(FigureText("HpbwPattern"), QStringLiteral("35,3"));
    // Run to its end, the split beam has no half-power width: a dash, never a number.
    TypeInto(Windows().main->stepEdit, QStringLiteral("1"));
    Compute();
    // Only the half-power width is missing. The width between nulls is still there, and the band
    // start is 2400 · 0.75 / 2 = 900 MHz, so the dash belongs to one figure and not to a failed
    // run.
    QCOMPARE(FigureText("HpbwPattern"), QStringLiteral("—"));
    QVERIFY(FigureText("FnbwPattern") != QStringLiteral("—"));
    QCOMPARE(FigureText("BandLow"), QStringLiteral("900,00"));
  }

  void saveWritesTheWindowsText() {
    FakeServices fake;
    FormsFixture forms;
    ComputeWithAnalysisShown();
    QTemporaryDir dir;
    // The answer has no extension, but the file is read back as a.txt, so the save must add it.
    fake.saveAnswer = dir.filePath("a");
    Windows().analysis->saveButton->click();
    QCOMPARE(fake.saveRequests.size(), 1);
    QCOMPARE(fake.saveRequests[0].initialName, QStringLiteral("Analýza helix.txt"));
    QVERIFY(fake.messages.isEmpty());
    const QByteArray bytes = Read(dir.filePath("a.txt"));
    // Splitting at the line feed leaves the carriage return at the end of each line. The replaced
    // date line therefore needs its own, or the joined text would differ from the expected file.
    QList<QByteArray> lines = bytes.split('\n');
    // The number of lines is checked before the fifth is looked at. The words before the date are
    // compared in code page 1250, the encoding of the file.
    QVERIFY(lines.size() > 5 &&
            lines[4].startsWith(Cp1250(QStringLiteral("Analýza vytvorená dňa:"))));
    // The date changes from run to run, so it is replaced by a fixed text once its opening words
    // have been checked.
    lines[4] = "<date>\r";
    // The layout is part of the expectation: a heading is underlined to its own length and the
    // captions are padded so that the equals signs line up. No NEC-2 figures appear, as this
    // document has no check.
    const QStringList expected = {"**********************************",
                                  "   Velmorat v1.0 - Analýza antény",
                                  "**********************************",
                                  "",
                                  "<date>",
                                  "",
                                  "Návrh:",
                                  "======",
                                  "  Frekvencia                = 2400 MHz",
                                  "  Koeficient obvodu špirály = 1,1",
                                  "  Uhol stúpania závitu      = 13,5°",
                                  "  Počet závitov             = 10 záv.",
                                  "  Impedancia vedenia Z0     = 50 Ohm",
                                  "",
                                  "Z vyžarovacej funkcie:",
                                  "======================",
                                  "  Šírka lúča (-3 dB)        = 35,3 °",
                                  "  Šírka lúča po nuly        = 71,7 °",
                                  "  Úroveň bočných lalokov    = -12,73 dB",
                                  "  Predozadný pomer          = 19,82 dB",
                                  "  Smerovosť                 = 14,53 dBi",
                                  "",
                                  "Podľa vzorcov:",
                                  "==============",
                                  "  Zisk (klasický odhad)     = 16,81 dBi",
                                  "  Zisk (King a Wong, pri f) = 13,04 dBi",
                                  "  Šírka lúča (-3 dB)        = 29,1 °",
                                  "  Šírka lúča po nuly        = 64,3 °",
                                  "  Osový pomer               = 1,050",
                                  "  Osový pomer               = 0,42 dB",
                                  "",
                                  "Napájanie a pásmo:",
                                  "==================",
                                  "  Osový diagram od          = 1636,36 MHz",
                                  "  Osový diagram do          = 2909,09 MHz",
                                  "  Vstupný odpor             = 154,0 Ohm",
                                  "  PSV voči Z0               = 3,08",
                                  "  Štvrťvlnový transformátor = 87,7 Ohm",
                                  "  Dĺžka transformátora      = 3,13 cm",
                                  "  Priemer vodiča od         = 0,75 mm",
                                  "  Priemer vodiča do         = 6,25 mm"};
    // The lines are joined again and compared as bytes, so line ends and encoding are tested along
    // with the words.
    QCOMPARE(lines.join('\n'), ExpectedFile(expected));
  }

  // The NEC-2 column shows the document's check: gains corrected by the average gain, nec2c's
  // own in the hint, the average itself; the main window's G hint puts it first.
  void necColumnShowsTheDocumentsCheck_data() { AddLocaleRows(); }
  void necColumnShowsTheDocumentsCheck() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    ComputeWithAnalysisShown();
    // A completed run alone leaves the NEC-2 column empty. It is filled only when the document
    // gets a check.
    QVERIFY(FigureText("NecGain").isEmpty());
    QVERIFY(Windows().main->gainEdit->toolTip().startsWith(QStringLiteral("G: klasický odhad")));
    platform::DesignDocument& doc = *Windows().document;
    // 1,25 is 0,97 dB: 13,19 dBi as printed, 12,22 corrected.
    doc.SetNecPattern(platform::TNecPatternCheck{
        model::ShippedDesignInput(), model::NecDefaultOptions(model::ShippedDesignInput()),
        ShippedAt2400(1.25)});
    QCOMPARE(FigureText("NecGain"), Num("12.22"));
    QCOMPARE(FigureText("NecAverageGain"), Num("1.250"));
    // The field shows the corrected gain, and the hint keeps the printed one, so a reader can
    // compare it with the output of nec2c.
    QVERIFY2(Windows()
                 .analysis->Figure(QStringLiteral("NecGain"))
                 ->toolTip()
                 .contains(Num("13.19") + QStringLiteral(" dBi")),
             qPrintable(Windows().analysis->Figure(QStringLiteral("NecGain"))->toolTip()));
    QVERIFY(Windows()
                .analysis->Figure(QStringLiteral("NecGainRhcp"))
                ->toolTip()
                .contains(QStringLiteral("nec2c")));
    // The NEC-2 gain comes first in the hint of the main window, and the classic estimate stays
    // behind it. Before the check, and again after the design changes, the hint starts with the
    // estimate.
    QVERIFY(Windows().main->gainEdit->toolTip().startsWith(QStringLiteral("NEC-2: ") +
                                                           Num("12.22") + QStringLiteral(" dBi")));
    QVERIFY(Windows().main->gainEdit->toolTip().contains(QStringLiteral("klasický odhad")));
    // The average off by 25 % is a finding of the model check.
    bool averageFound = false;
    // The finding may stand anywhere in the list, so its place and the rest of its words are free
    // to change.
    for (const QString& t : ListTexts("NecModelCheck"))
      averageFound = averageFound || t.contains(Num("1.25"));
    QVERIFY2(averageFound, qPrintable(ListTexts("NecModelCheck").front()));
    // The check goes with its design.
    TypeInto(Windows().main->turnsEdit, QStringLiteral("12"));
    Compute();
    QVERIFY(FigureText("NecGain").isEmpty());
    QVERIFY(Windows().main->gainEdit->toolTip().startsWith(QStringLiteral("G: klasický odhad")));
  }

  // The band's figures, its chart's points and marked bands, and its CSV.
  void necBandFiguresAndCsv() {
    FakeServices fake;
    FormsFixture forms;
    ComputeWithAnalysisShown();
    QVERIFY(!Windows().analysis->saveBandButton->isEnabled());
    // The band is put into the document directly and the window follows the document's change,
    // with no further run and no call to the window.
    Windows().document->SetNecBand(SyntheticBand());
    QCOMPARE(FigureText("NecPeakGain"), QStringLiteral("13,19"));
    QCOMPARE(FigureText("NecPeakFrequency"), QStringLiteral("2400,00"));
    // −3 dB between 2000 (−6) and 2200 (−2), and between 2600 (−1) and 2800 (−5).
    QCOMPARE(FigureText("NecGainBandLow"), QStringLiteral("2150,00"));
    QCOMPARE(FigureText("NecGainBandHigh"), QStringLiteral("2700,00"));
    // The axial ratio stays good over the whole run: its edges lie beyond it.
    QCOMPARE(FigureText("NecArBandLow"), QStringLiteral("—"));
    QCOMPARE(FigureText("NecArBandHigh"), QStringLiteral("—"));
    // The ratio falls from 4 at 2000 MHz to 1 at 2200, so its lower edge lies inside the run and
    // must be a value, neither empty nor a dash.
    QVERIFY(!FigureText("NecVswrBandLow").isEmpty() && FigureText("NecVswrBandLow") != "—");
    TBandChart* chart = Windows().analysis->bandChart;
    QCOMPARE(chart->Points().size(), std::size_t(5));
    // The positions below are in the chart's coordinates, so the chart gets a fixed size before
    // they are asked for.
    chart->resize(400, 300);
    const auto gainSpan = chart->BandSpan(TBandChart::kGain);
    const auto arSpan = chart->BandSpan(TBandChart::kAxialRatio);
    QVERIFY(gainSpan && arSpan);
    // The gain band begins at 2150 MHz, inside the run, so its mark starts to the right of the
    // plot's edge. The axial ratio has no edge within the run, so its mark fills the plot from
    // side to side, although its figures are dashes.
    QVERIFY(gainSpan->first > chart->PlotArea(TBandChart::kGain).left());
    QCOMPARE(arSpan->first, chart->PlotArea(TBandChart::kAxialRatio).left());
    QCOMPARE(arSpan->second, chart->PlotArea(TBandChart::kAxialRatio).right());
    // The CSV through the save dialog: a header, then a line a frequency.
    QVERIFY(Windows().analysis->saveBandButton->isEnabled());
    QTemporaryDir dir;
    fake.saveAnswer = dir.filePath("band");
    Windows().analysis->saveBandButton->click();
    QCOMPARE(fake.saveRequests.size(), 1);
    QCOMPARE(fake.saveRequests[0].filter, QStringLiteral("Súbor CSV (*.CSV)"));
    QVERIFY(fake.messages.isEmpty());
    const QList<QByteArray> lines = Read(dir.filePath("band.csv")).split('\n');
    // A header and five frequencies make at least six lines. A line end after the last one would
    // add an empty seventh.
    QVERIFY(lines.size() >= 6);
    QVERIFY(lines[0].startsWith("f [MHz];G [dBi];G nec2c [dBi];RHCP [dBic];LHCP [dBic];"));
    QVERIFY(lines[0].contains(";R [Ohm];X [Ohm];PSV"));
    // After the header the rows start at 2000 MHz, so 2400 is the third. The corrected and the
    // printed gain are equal here because the average gain is 1.
    QVERIFY2(lines[3].startsWith("2400,0000;13,19;13,19;"), lines[3].constData());
    // Trimming removes the line end before the last columns are compared: R is 200, X is 0, and
    // the ratio to the 50 Ω line is 200 / 50 = 4.
    QVERIFY2(lines[1].trimmed().endsWith(";200,00;0,00;4,000"), lines[1].constData());
    // A new band run clears the old one.
    Windows().document->SetNecBand(std::nullopt);
    QVERIFY(FigureText("NecPeakGain").isEmpty());
    QVERIFY(chart->Points().empty());
    QVERIFY(!Windows().analysis->saveBandButton->isEnabled());
  }

  // Where the closed forms stop holding the window says so; the shipped design is inside.
  void designWarningsList_data() {
    QTest::addColumn<QString>("O");
    QTest::addColumn<QString>("alfa");
    QTest::addColumn<QString>("n");
    QTest::addColumn<bool>("warned");
    // The shipped design is the counterexample: without a row that expects no warning, a list that
    // is always filled would pass.
    QTest::newRow("shipped") << "1,1"
                             << "13,5"
                             << "10" << false;
    // The circumference and the turns are raised together here, while the next row changes only
    // the pitch angle. The values are typed as text, hence the decimal comma.
    QTest::newRow("O 1,3 n 30") << "1,3"
                                << "13,5"
                                << "30" << true;
    QTest::newRow("Alfa 20") << "1,1"
                             << "20"
                             << "10" << true;
  }
  void designWarningsList() {
    QFETCH(QString, O);
    QFETCH(QString, alfa);
    QFETCH(QString, n);
    QFETCH(bool, warned);
    FakeServices fake;
    FormsFixture forms;
    TypeInto(Windows().main->circumferenceEdit, O);
    TypeInto(Windows().main->pitchEdit, alfa);
    TypeInto(Windows().main->turnsEdit, n);
    // The inputs are typed before the run, as the warnings belong to the computed design. The
    // window must be shown too, since isVisible is false for a list in a hidden window.
    ComputeWithAnalysisShown();
    auto* list = Windows().analysis->designWarningsList;
    QCOMPARE(list->count() > 0, warned);
    // The list is hidden when it is empty, so a design within the limits leaves no blank box in
    // the window.
    QCOMPARE(list->isVisible(), warned);
    for (int i = 0; i < list->count(); ++i) QVERIFY(!list->item(i)->toolTip().isEmpty());
    // The figures are still computed: the warnings only say what they are worth.
    QVERIFY(!FigureText("GainClassic").isEmpty());
    // A warning stays in the list. It must not interrupt the user with a message box.
    QVERIFY(fake.messages.isEmpty());
  }

  void aFailedSaveSaysSoAndKeepsTheOldFile() {
    FakeServices fake;
    FormsFixture forms;
    ComputeWithAnalysisShown();
    // The save is handed over as a function, so the helper can arrange the old file and the full
    // disk before the button is clicked. The text is the message the user must then see.
    ExpectFullDiskKeepsOldFile(fake, QStringLiteral("a.txt"), 300,
                               QStringLiteral("Analýzu sa nepodarilo uložiť."),
                               [] { Windows().analysis->saveButton->click(); });
  }
};

// Supplies main with a QApplication and runs the slots of the class in the order they are
// declared.
QTEST_MAIN(Analysis)
#include "test_analysis.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The program speaks the desktop's language: every text of every window in English under an
// English desktop, none of the English words of old left inside the Slovak windows; the
// model's messages, the help page, the analysis rows and the report's date follow.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>

#include "app/AnalysisText.h"
#include "app/BuildSheetPrint.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/ProjectReport.h"
#include "app/Startup.h"
#include "model/BuildSheet.h"
#include "model/DesignWarnings.h"
#include "model/HelixDesign.h"
#include "model/FloorRule.h"
#include "model/NecModelCheck.h"
#include "model/NecOutput.h"
#include "model/NecOutputCheck.h"
#include "model/Optimize.h"
#include "platform/desktop/Translations.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

namespace {

// Checks that the words a user meets (window texts, model messages, analysis rows, build sheet,
// report) come out in one language, English or Slovak. One run covers one language:
// EnglishDesktop() reads it from the environment, initTestCase installs it for the whole process
// before the first window is built, and the tests choose their expectations by it. Window texts
// are gathered recursively as TShownText records and matched against letter and word patterns.
// Model messages are rendered through platform::ModelText and, under Slovak, compared with the
// model's own sentence.
struct TShownText {
  QString where;  // window/control
  QString text;
};

// Works on its own copy of the text. The ampersands must go because the word patterns need whole
// words: "Clo&se" would never match "Close". A text that is blank once its tags are gone is
// dropped.
void Add(QList<TShownText>& texts, const QString& where, QString text) {
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));  // rich text's tags
  text.remove(QLatin1Char('&'));                               // mnemonics
  if (!text.trimmed().isEmpty()) texts.append({where, text});
}

// Qt returns an action's own text as its tooltip when none was set, so one caption can be listed
// twice. Submenus are followed recursively, and their entries keep the `where` of the widget that
// holds the outer action.
void AddAction(QList<TShownText>& texts, const QString& where, const QAction* a) {
  Add(texts, where + QLatin1Char('/') + a->objectName(), a->text());
  Add(texts, where + QLatin1Char('/') + a->objectName(), a->toolTip());
  if (a->menu())
    for (const QAction* inner : a->menu()->actions()) AddAction(texts, where, inner);
}

// Every text a user can see in `w` and what it holds: captions, titles, hints, menus, tabs and
// list items. What the user typed or the program computed (fields' texts) is not a word.
void Collect(const QWidget* w, const QString& window, QList<TShownText>& texts) {
  const QString where = window + QLatin1Char('/') + w->objectName();
  // Only a window shows its title, so a title set on an embedded widget is not counted as visible.
  if (w->isWindow()) Add(texts, where, w->windowTitle());
  Add(texts, where, w->toolTip());
  if (const auto* l = qobject_cast<const QLabel*>(w)) Add(texts, where, l->text());
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Add(texts, where, b->text());
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) Add(texts, where, g->title());
  if (const auto* m = qobject_cast<const QMenu*>(w)) Add(texts, where, m->title());
  if (const auto* t = qobject_cast<const QTabWidget*>(w))
    for (int i = 0; i < t->count(); ++i) Add(texts, where, t->tabText(i));
  if (const auto* c = qobject_cast<const QComboBox*>(w))
    for (int i = 0; i < c->count(); ++i) Add(texts, where, c->itemText(i));
  // Menu entries are reached through the actions of the widget that holds them, and AddAction
  // descends into their submenus. An entry may also turn up through a QMenu child below, so the
  // list can hold duplicates.
  for (const QAction* a : w->actions()) AddAction(texts, where, a);
  // children() gives direct children only, hence the recursion. A child that is itself a window,
  // such as an owned dialog, is reported under its own name instead of its owner's.
  for (const QObject* child : w->children())
    if (const auto* cw = qobject_cast<const QWidget*>(child))
      Collect(cw, cw->isWindow() ? cw->objectName() : window, texts);
}

QList<TShownText> EveryWindowsTexts() {
  QList<TShownText> texts;
  // topLevelWidgets() also lists dialogs owned by another widget. Those are skipped here because
  // Collect reaches them through their parent. Unnamed widgets and those with Qt's "qt_" names are
  // left out at this level.
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (!w->parent() && !w->objectName().isEmpty() &&
        !w->objectName().startsWith(QLatin1String("qt_")))
      Collect(w, w->objectName(), texts);
  return texts;
}

// Slovak gives itself away by its letters; the words below have none.
const QRegularExpression SlovakLetters(QStringLiteral("[áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ]"));
// Matching is by whole word and case: "do" is not found inside "window", nor is "Do" matched. A
// lower-case "do" in an English text does count as Slovak, so English texts must avoid it.
const QRegularExpression SlovakWords(QStringLiteral(
    "\\b(graf|grafu|Pomoc|Nastavenia|Nastavenie|Koniec|Miska|alebo|pre|okna|hodnoty|Parametre|"
    "Zobrazit|Kliknutim|Reflektor|Vinutie|rovina|do|na|sa|je|v)\\b"));
// The English words that once stood inside the Slovak windows, and their likes.
const QRegularExpression EnglishWords(QStringLiteral(
    "\\b(Close|Default|Text file|Text files|Cancel|Copy|Select All|Settings|Help|File|Save|"
    "Open|Show|Chart|Excel files|the|of|and)\\b"));

// Builds the failure message, one "window/control: text" line per entry. mid(0, 12) stops after
// twelve lines and simply returns fewer when the list is shorter.
QString Listed(const QList<TShownText>& texts) {
  QStringList lines;
  for (const TShownText& t : texts.mid(0, 12)) lines << t.where + QStringLiteral(": ") + t.text;
  return lines.join(QLatin1Char('\n'));
}

// Only the exact value "." means English; a comma, another value or an unset variable means
// Slovak. The tests also pick the number locale by this answer, so language and decimal sign
// change together.
bool EnglishDesktop() {
  return qEnvironmentVariable("VELMORAT_TEST_DECIMAL") == QLatin1String(".");
}

}  // namespace

class Languages : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this before the other slots and skips them if it fails. The override variable is
  // cleared before the install so that a value inherited from the shell cannot pick the language.
  // The comparison then ensures that the installed language is the one the later expectations
  // assume.
  void initTestCase() {
    // The test's desktop chooses: en_US gives English, sk_SK Slovak.
    qunsetenv("VELMORAT_LANG");
    platform::InstallLanguage();
    QCOMPARE(platform::Language(),
             EnglishDesktop() ? platform::TLanguage::English : platform::TLanguage::Slovak);
  }

  void everyWindowSpeaksTheDesktopsLanguage() {
    FakeServices fake;
    // Declared after the fake services, so the windows are built after them and destroyed before
    // them.
    FormsFixture forms(EnglishDesktop() ? PointLocale() : CommaLocale());
    const QList<TShownText> texts = EveryWindowsTexts();
    // Guards against an empty pass: with no texts collected, none could be wrong. The number
    // counts list entries, duplicates included.
    QVERIFY(texts.size() > 200);
    QList<TShownText> wrong;
    for (const TShownText& t : texts) {
      // The two directions differ. Under English one Slovak letter or listed word is enough, so
      // "Zavrieť" fails by its ť and "Pomoc" by the word list. Under Slovak only the listed
      // English words count, since plain letters prove nothing.
      const bool foreign = EnglishDesktop()
                               ? t.text.contains(SlovakLetters) || t.text.contains(SlovakWords)
                               : t.text.contains(EnglishWords);
      if (foreign) wrong.append(t);
    }
    // Offenders are collected first and reported together, so one run names up to twelve of them.
    QVERIFY2(wrong.isEmpty(), qPrintable(Listed(wrong)));
  }

  void theMainTextsReadAsTheyShould() {
    FakeServices fake;
    FormsFixture forms(EnglishDesktop() ? PointLocale() : CommaLocale());
    // Read straight from the button, not through Add, so the mnemonic's position is compared as
    // well.
    QCOMPARE(Windows().help->closeButton->text(),
             EnglishDesktop() ? QStringLiteral("&Close") : QStringLiteral("&Zavrieť"));
    QCOMPARE(Windows().help->Lines.first()->text(),
             EnglishDesktop() ? QStringLiteral("Helical Antennas")
                              : QStringLiteral("Špirálové antény (Helix Antennas)"));
    QCOMPARE(Windows().help->Lines.size(), 22);  // the same page in either language
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
  }

  void modelMessagesAndRowsFollow() {
    const QString floor = platform::ModelText(model::FloorOutOfRangeMessage);
    // Tests both ways: the Slovak sentence must contain a Slovak letter and the English one must
    // not, so a missing translation fails under English.
    QCOMPARE(floor.contains(SlovakLetters), !EnglishDesktop());
    for (const app::TAnalysisRow& row : app::AnalysisRows()) {
      // An empty caption could not identify the row in the failure message, so its name and nec
      // fields are printed instead.
      QVERIFY2(!row.caption.isEmpty(), qPrintable(row.name + row.nec));
      // Under Slovak only the empty caption is an error, because a correct Slovak caption may have
      // no accented letter.
      if (!EnglishDesktop()) continue;
      QVERIFY2(!row.caption.contains(SlovakLetters), qPrintable(row.caption));
      QVERIFY2(!row.hint.contains(SlovakLetters), qPrintable(row.hint));
    }
  }

  // Messages the model builds from parts (every warning a design far outside the formulas'
  // regions gives, every kind of model finding): in the desktop's language, and under Slovak
  // the model's own sentence byte for byte.
  void builtModelMessagesFollow() {
    model::TDesignInput far;
    far.f = 2400e6L;
    far.O = 1.3L;
    far.Alfa = 20;
    far.n = 2;
    const std::vector<model::TDesignWarning> warnings = model::DesignWarnings(far, ",");
    // Ensures that the design really triggers a range of warnings; with too few, the loop below
    // would prove little.
    QVERIFY(warnings.size() >= 6);
    std::vector<model::TMessageTemplate> messages;
    // Runs parallel to `messages`: entry i of both must describe the same warning or finding, so
    // each push to one needs a push to the other.
    std::vector<std::string> slovak;
    for (const model::TDesignWarning& w : warnings) {
      messages.push_back(model::DesignWarningMessage(w, ","));
      slovak.push_back(w.text);
    }
    for (model::TNecFindingKind kind :
         {model::TNecFindingKind::SegmentShort, model::TNecFindingKind::SegmentLong,
          model::TNecFindingKind::AverageGain, model::TNecFindingKind::WireThick}) {
      // One value below and one above 1 for each of the four kinds, which adds eight messages to
      // the warnings.
      for (double value : {0.5, 1.4}) {
        const model::TNecFinding finding{kind, value, 1};
        messages.push_back(model::NecFindingMessage(finding, ","));
        slovak.push_back(model::NecFindingText(finding, ","));
      }
    }
    for (std::size_t i = 0; i < messages.size(); ++i) {
      const QString shown = platform::ModelText(messages[i]);
      // A percent sign left in the text means that a placeholder was not filled. For this check to
      // hold, the messages themselves may not contain a percent sign.
      QVERIFY2(!shown.contains(QLatin1Char('%')), qPrintable(shown));
      if (EnglishDesktop())
        QVERIFY2(!shown.contains(SlovakLetters) && !shown.contains(SlovakWords),
                 qPrintable(shown));
      else
        QCOMPARE(shown, QString::fromStdString(slovak[i]));
    }
  }

  // Why an nec2c run gave no figures, and why a search cannot start: every refusal of the
  // output reader, every plausibility failure and the search's range checks, in the desktop's
  // language and under Slovak the model's own sentence.
  void nec2cAndSearchMessagesFollow() {
    std::vector<model::TMessageTemplate> messages;
    // Pairs of output and error text: nothing at all, only a complaint, an output cut short
    // without and with a complaint, and two that reach the run time line but lack results.
    for (const auto& [out, err] : std::vector<std::pair<std::string, std::string>>{
             {"", ""},
             {"", "nec2c: in.nec: No such file\n"},
             {"partial\n", ""},
             {"partial\n", "floating point exception\n"},
             {"nothing\n  TOTAL RUN TIME: 0 msec\n", ""},
             {"   FREQUENCY : 2.9979E+02 MHz\n  TOTAL RUN TIME: 0 msec\n", ""}}) {
      const model::TNecParseResult parsed = model::ParseNecOutput(out, err);
      QVERIFY(!parsed.output);
      messages.push_back(parsed.message);
    }
    // One frequency of a sound output, then each fault the check knows.
    model::TNecFrequency good;
    // `good` and `asked` must agree: 100 MHz in both, two pattern rows against rows = {2}, and an
    // average gain because average is true. Change one and the other must follow, or the sound
    // output is refused.
    good.mhz = 100;
    good.impedance = std::complex<double>(140, 5);
    good.pattern.resize(2);
    good.averageGain = 1;
    model::TNecRequest asked;
    asked.mhz = {100};
    asked.rows = {2};
    asked.average = {true};
    // Each entry breaks one thing. The first needs the whole output because it adds a second
    // frequency where one was asked for. That push_back may move the vector's storage, so such an
    // entry must not use its frequency reference afterwards. The pattern faults sit in the second
    // row, which shows that the check looks beyond the first.
    const std::vector<std::function<void(model::TNecFrequency&, model::TNecOutput&)>> faults = {
        [](model::TNecFrequency&, model::TNecOutput& o) { o.frequencies.push_back(o.frequencies[0]); },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.mhz = 200; },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.impedance.reset(); },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.impedance = std::complex<double>(INFINITY, 0); },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.impedance = std::complex<double>(-3, 0); },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.impedance = std::complex<double>(0, 0); },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.pattern.pop_back(); },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.pattern[1].totalDb = NAN; },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.pattern[1].totalDb = 1e308; },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.averageGain.reset(); },
        [](model::TNecFrequency& f, model::TNecOutput&) { f.averageGain = -1; },
    };
    model::TNecOutput sound{{good}};
    // The baseline: since the unbroken output passes, each refusal below is due to its fault
    // alone.
    QVERIFY(!model::NecImplausible(sound, asked));
    for (const auto& fault : faults) {
      // A fresh copy for each fault, so that faults do not add up and hide one another.
      model::TNecOutput out{{good}};
      fault(out.frequencies[0], out);
      const std::optional<model::TMessageTemplate> problem = model::NecImplausible(out, asked);
      QVERIFY(problem);
      messages.push_back(*problem);
    }
    // Covers the six reader refusals and the eleven plausibility failures together.
    for (const model::TMessageTemplate& m : messages) {
      const QString shown = platform::ModelText(m);
      QVERIFY2(!shown.contains(QLatin1Char('%')), qPrintable(shown));
      if (EnglishDesktop())
        QVERIFY2(!shown.contains(SlovakLetters) && !shown.contains(SlovakWords),
                 qPrintable(shown));
      else
        QCOMPARE(shown, QString::fromStdString(model::FillMessage(m)));
    }
    // The search's checks: fixed sentences, each a catalogue entry.
    const model::TOptimizeRequest base = model::DefaultOptimizeRequest(433.92e6L);
    const std::vector<std::function<void(model::TOptimizeRequest&)>> wrong = {
        [](model::TOptimizeRequest& r) { r.f = 0; },
        [](model::TOptimizeRequest& r) { r.turnsFrom = 0; },
        [](model::TOptimizeRequest& r) { r.turnsTo = 400; },
        [](model::TOptimizeRequest& r) { r.OTo = 0.1L; },
        [](model::TOptimizeRequest& r) { r.AlfaTo = 95; },
        [](model::TOptimizeRequest& r) { r.longestAxialM = -1; },
        [](model::TOptimizeRequest& r) { r.greatestVswr = 0.5L; },
        [](model::TOptimizeRequest& r) { r.Z0 = 0; },
        [](model::TOptimizeRequest& r) { r.tableRows = 0; },
    };
    for (const auto& change : wrong) {
      // Starts again from the default request, so only the one changed field can be the cause of
      // the refusal.
      model::TOptimizeRequest r = base;
      change(r);
      // An empty string means that the request is accepted. Otherwise it is the finished sentence,
      // which is why no placeholder check follows.
      const std::string problem = model::OptimizeRequestProblem(r);
      QVERIFY(!problem.empty());
      const QString shown = platform::ModelText(problem);
      if (EnglishDesktop())
        QVERIFY2(!shown.contains(SlovakLetters) && !shown.contains(SlovakWords),
                 qPrintable(shown));
      else
        QCOMPARE(shown, QString::fromStdString(problem));
    }
  }

  // The build sheet a builder prints: every caption and worded value in the desktop's
  // language, each reflector and both winding senses.
  void theBuildSheetFollows() {
    const model::TDesignInput in = model::ShippedDesignInput();
    // Three reflectors by two winding senses give six sheets, so wording used for only one
    // combination is covered too.
    for (model::TNecReflector reflector :
         {model::TNecReflector::Grid, model::TNecReflector::Cup, model::TNecReflector::Ground}) {
      for (model::TNecWinding winding : {model::TNecWinding::Right, model::TNecWinding::Left}) {
        model::TNecModelOptions nec = model::NecDefaultOptions(in);
        nec.reflector = reflector;
        nec.winding = winding;
        const model::TBuildSheetResult r = model::BuildSheet(
            in, model::ComputeHelixDesign(in), nec, model::DefaultBuildSheetOptions(in));
        QVERIFY(r.sheet);
        const auto lines =
            app::BuildSheetLines(*r.sheet, {{QStringLiteral("f"), QStringLiteral("2400 MHz")},
                                            {QStringLiteral("GainKingWong"), QStringLiteral("14")}});
        QVERIFY(lines.size() > 15);
        for (const app::TBuildSheetLine& line : lines) {
          const QString text = line.caption + QLatin1Char(' ') + line.value;
          const bool slovak = text.contains(SlovakLetters) || text.contains(SlovakWords);
          // Can fail only under English; under Slovak the condition is true for any text, and the
          // check after the loop takes over.
          QVERIFY2(slovak == false || !EnglishDesktop(), qPrintable(text));
        }
        const bool anySlovak = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
          return line.caption.contains(SlovakLetters);
        });
        // Under Slovak at least one caption must have a Slovak letter, which catches a sheet left
        // in English. One is enough, as some captions may have none.
        QCOMPARE(anySlovak, !EnglishDesktop());
      }
    }
  }

  void theReportsDateIsInOneLanguage() {
    const QDateTime when(QDate(2026, 12, 15), QTime(17, 32, 1));
    // 17:32:01 must read 05:32:01 PM in both languages; only the month and the joining words
    // change, with the Slovak month in lower case.
    QCOMPARE(app::ReportDateText(when, platform::LanguageLocale()),
             EnglishDesktop() ? QStringLiteral(" 15. December 2026 at: 05:32:01 PM")
                              : QStringLiteral(" 15. december 2026 v čase: 05:32:01 PM"));
    // Built with no values, so the labels alone are tested. The indices below depend on the
    // report's line order: a line added or removed near the top shifts them.
    const QStringList lines = app::ProjectReportLines({}, QString());
    QCOMPARE(lines[4].startsWith(QStringLiteral("Project created on:")), EnglishDesktop());
    // The labels' "=" signs stay in one column in either language.
    for (int i : {8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22})
      QCOMPARE(lines[i].indexOf(QLatin1Char('=')), lines[8].indexOf(QLatin1Char('=')));
  }

  // With VELMORAT_SHOTS=<folder>, every window as drawn, for a person to look at:
  // <folder>/<en|sk>-<objectName>.png.
  void windowsForALook() {
    // The folder must already exist: saving does not create it, and a failed save fails the test.
    const QString folder = qEnvironmentVariable("VELMORAT_SHOTS");
    if (folder.isEmpty()) QSKIP("VELMORAT_SHOTS names no folder");
    FakeServices fake;
    FormsFixture forms(EnglishDesktop() ? PointLocale() : CommaLocale());
    // Unlike EveryWindowsTexts, this keeps widgets that have a parent, since each owned dialog
    // needs its own picture.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Dialogs owned by a window (settings, about box) count too.
      if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
          qobject_cast<QMenu*>(w))
        continue;
      w->show();
      // Grabbing waits until the window system has exposed the window, and the short pause after
      // it lets pending layout and painting finish.
      QVERIFY(QTest::qWaitForWindowExposed(w));
      QTest::qWait(50);
      QVERIFY(w->grab().save(folder + QLatin1Char('/') + platform::LanguageCode() +
                             QLatin1Char('-') + w->objectName() + QStringLiteral(".png")));
      w->hide();
    }
  }

  // Leaves the process in Slovak whatever the run used. The variable is set before the install
  // because InstallLanguage has to see it.
  void cleanupTestCase() {
    qputenv("VELMORAT_LANG", "sk");
    platform::InstallLanguage();
  }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(Languages)
#include "test_languages.moc"

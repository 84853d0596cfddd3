// SPDX-License-Identifier: GPL-3.0-or-later
// Design files: everything back after a save and a restart, the same Compute from it, each
// refusal leaving the windows as they were, unknown keys, a failed save, the recent list.
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/AnalysisWindow.h"
#include "app/DesignFile.h"
#include "app/DesignOpen.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/session/LastRun.h"
#include "platform/widgets/MemoList.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/FullDisk.h"
#include "support/GuiTest.h"
#include "support/TextFiles.h"
#include "sweep/SweepWindow.h"

namespace {

// Every input of every window, and every setting, away from its start value.
void ChangeEverything() {
  // The decimals are written with a comma, so the windows must have been built for a desktop whose
  // mark is the comma.
  TypeInto(Windows().main->frequencyEdit, QStringLiteral("433,92"));
  TypeInto(Windows().main->circumferenceEdit, QStringLiteral("0,95"));
  TypeInto(Windows().main->pitchEdit, QStringLiteral("12,5"));
  TypeInto(Windows().main->turnsEdit, QStringLiteral("7"));
  TypeInto(Windows().main->stepEdit, QStringLiteral("7"));
  // The two chart kinds trade places here, so a file that loses either state shows up in the
  // comparison after opening.
  Windows().settings->rectangularBox->setChecked(true);
  Windows().settings->polarBox->setChecked(false);
  Windows().settings->absoluteButton->setChecked(true);
  Windows().settings->floorEdit->setText(QStringLiteral("-40"));
  Windows().settings->SetBackgroundColour(QColor(10, 20, 30));
  Windows().settings->SetFillColour(QColor(200, 210, 220));
  Windows().settings->SetTraceColour(QColor(0, 128, 0));
  Windows().settings->SetNecTraceColour(QColor(128, 0, 128));
  // Flipping these boxes moves each away from its start state whatever that is, so a changed
  // default does not weaken the round trip.
  for (QCheckBox* c : {Windows().settings->gridBox, Windows().settings->autoShowBox,
                       Windows().settings->redrawOnResizeBox, Windows().settings->hintsBox,
                       Windows().settings->necTraceBox})
    c->setChecked(!c->isChecked());
  // The pitch variant is selected and its own range filled in, 12 to 14,5, so that both the choice
  // and the fields belonging to it have to come back.
  Windows().sweep->pitchButton->setChecked(true);
  Windows().sweep->decibelBox->setChecked(!Windows().sweep->decibelBox->isChecked());
  Windows().sweep->pitchFromEdit->setText(QStringLiteral("12"));
  Windows().sweep->pitchToEdit->setText(QStringLiteral("14,5"));
  Windows().sweep->delayEdit->setText(QStringLiteral("25"));
  Windows().integrals->siCiXEdit->setText(QStringLiteral("2,5"));
  // On a combo box that is not editable, setCurrentText does nothing when no item matches. The
  // round trip therefore checks for 7 again after opening.
  Windows().integrals->siCiPrecisionBox->setCurrentText(QStringLiteral("7"));
  Windows().analysis->lineImpedanceEdit->setText(QStringLiteral("75"));
  TypeInto(Windows().analysis->wireDiameterEdit, QStringLiteral("1,5"));
}

// Runs Compute on the current windows, saves the chart values to path and returns the bytes
// written. Comparing two such results tells whether two states of the windows compute the same.
QByteArray ChartValuesAfterCompute(const QString& path) {
  Windows().main->computeButton->click();
  // The cast is unchecked: a FakeServices has to be the installed service object when this is
  // called, and the windows of a FormsFixture have to be alive.
  FakeServices* fake = static_cast<FakeServices*>(&platform::services());
  // This replaces any save answer the caller had set. The file is read back under exactly this
  // path, so the name must carry its full suffix already.
  fake->saveAnswer = path;
  Windows().main->SaveChartValues();
  return Read(path);
}

}  // namespace

// Each private slot is a test of its own. Where a test needs both, FakeServices is declared before
// FormsFixture, so the windows are destroyed first, while the services still exist. Windows()
// reaches the windows of the living fixture, so nothing taken from it may be kept beyond that
// fixture's block.
class DesignFile : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // Runs once, before the first test. The path applies only to QSettings objects created
    // afterwards, so it has to be set before any window or service makes one; otherwise the tests
    // would read and write the settings of the user running them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  }

  // Saved, the program started afresh, opened: every field and setting as it was, nothing
  // run; then the same Compute gives the same values file.
  void roundTrip() {
    // The folder is declared outside the inner block, so the saved files outlive the first set of
    // windows. The end of that block plays the part of closing the program.
    QTemporaryDir dir;
    app::TDesignContent saved;
    QByteArray values;
    {
      FakeServices fake;
      FormsFixture forms;
      ChangeEverything();
      // Taken before saving and computing, this copy is the reference for what the file must bring
      // back.
      saved = app::ContentOf(*Windows().document);
      fake.saveAnswer = dir.filePath("helix");
      Windows().main->saveDesignAction->trigger();
      QVERIFY(fake.messages.isEmpty());
      // The answer given to the save dialog was plain "helix", so the suffix here proves that the
      // save adds it.
      QVERIFY(QFileInfo::exists(dir.filePath("helix.velmorat")));
      // Computed from the same state that was just saved, these bytes are what the reopened design
      // has to reproduce.
      values = ChartValuesAfterCompute(dir.filePath("before.csv"));
    }
    FakeServices fake;
    FormsFixture forms;
    // The fresh windows must differ from the saved design. If they did not, the comparisons below
    // would pass even when opening loaded nothing.
    QVERIFY(app::ContentOf(*Windows().document).inputs.f != saved.inputs.f);
    fake.openAnswer = dir.filePath("helix.velmorat");
    Windows().main->openDesignAction->trigger();
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.openRequests[0].filter, QStringLiteral("Návrh Velmorat (*.velmorat)"));
    const app::TDesignContent opened = app::ContentOf(*Windows().document);
    QCOMPARE(opened.inputs.f, QStringLiteral("433,92"));
    // Joining the five texts compares them in one step; the JSON comparison that follows covers
    // the other sections as well.
    QCOMPARE(
        opened.inputs.f + opened.inputs.O + opened.inputs.Alfa + opened.inputs.n + opened.inputs.k,
        saved.inputs.f + saved.inputs.O + saved.inputs.Alfa + saved.inputs.n + saved.inputs.k);
    // The two contents are compared through their JSON form, so a field added to the file format
    // is covered here without a line of its own.
    QCOMPARE(app::DesignJson(opened), app::DesignJson(saved));
    // From here the widgets themselves are read, one sample from each of four windows, to show
    // that the values arrived on screen and not only in the document.
    QCOMPARE(Windows().settings->TraceColour(), QColor(0, 128, 0));
    QVERIFY(Windows().sweep->pitchButton->isChecked());
    QCOMPARE(Windows().integrals->siCiPrecisionBox->currentText(), QStringLiteral("7"));
    QCOMPARE(Windows().analysis->wireDiameterEdit->text(), QStringLiteral("1,5"));
    // Nothing ran.
    QVERIFY(!Windows().document->Run().Record());
    // QCOMPARE wants the same type on both sides, hence the explicit 64-bit zero.
    QCOMPARE(Windows().values->sampleList->LineCount(), std::int64_t(0));
    // Compute now runs for the first time in this second set of windows, and its file must match
    // the earlier one byte for byte. The differing file names play no part in that.
    QCOMPARE(ChartValuesAfterCompute(dir.filePath("after.csv")), values);
  }

  // The rows are derived from a valid design taken from real windows, so this function needs its
  // own services and fixture. Both are gone again before a row is run.
  void refusalsChangeNothing_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    FakeServices fake;
    FormsFixture forms;
    const QByteArray good = app::DesignJson(app::ContentOf(*Windows().document));
    QJsonObject root = QJsonDocument::fromJson(good).object();
    // Returns the valid design with one value replaced. The object is copied first, so root stays
    // intact and a row differs from a good file in a single place. For example, with("design",
    // "f", 2400) puts a number where the file holds a text.
    auto with = [&](const QString& section, const QString& key, const QJsonValue& v) {
      QJsonObject changed = root;
      QJsonObject part = changed.value(section).toObject();
      part.insert(key, v);
      changed.insert(section, part);
      return QJsonDocument(changed).toJson();
    };
    QJsonObject newer = root;
    // Counting from the constant keeps this row one version ahead when the format moves on.
    newer.insert(QStringLiteral("version"), app::DesignFormatVersion + 1);
    QJsonObject foreign = root;
    foreign.insert(QStringLiteral("format"), QStringLiteral("something-else"));
    QTest::newRow("not JSON") << QByteArray("f = 2400\n") << "nie je súbor návrhu";
    QTest::newRow("another JSON") << QJsonDocument(foreign).toJson() << "nie je súbor návrhu";
    QTest::newRow("newer version") << QJsonDocument(newer).toJson() << "novšej verzie";
    // Half of a valid file begins correctly and then stops. It has to be reported as incomplete,
    // like the empty file below, and not as something other than a design.
    QTest::newRow("truncated") << good.left(good.size() / 2) << "neúplný";
    QTest::newRow("empty") << QByteArray() << "neúplný";
    // The value 2400 would be a usable frequency; it is refused for its JSON type, because f is
    // kept as a text. The expected reason is the key in its quotes.
    QTest::newRow("number for a text")
        << with(QStringLiteral("design"), QStringLiteral("f"), 2400) << "„f“";
    QTest::newRow("text for a setting")
        << with(QStringLiteral("chart"), QStringLiteral("grid"), QStringLiteral("yes")) << "„grid“";
    QTest::newRow("not a colour") << with(QStringLiteral("chart"), QStringLiteral("trace"),
                                          QStringLiteral("#zz"))
                                  << "„trace“";
    // Keys of the sweep are reported with their section in front, while those of the design and
    // chart sections are named alone.
    QTest::newRow("state for a field")
        << with(QStringLiteral("sweep"), QStringLiteral("turnsFrom"), true) << "„sweep.turnsFrom“";
    QTest::newRow("object in a window")
        << with(QStringLiteral("integrals"), QStringLiteral("siCiX"), QJsonObject())
        << "integrals.siCiX";
    // Values are taken whole or refused, never cut to their field's length.
    QTest::newRow("f longer than its field")
        << with(QStringLiteral("design"), QStringLiteral("f"), QStringLiteral("2400000000"))
        << "„f“: viac ako 8 znakov";
    // The step count is a JSON number, so the limit applies to its digits: 1000000 has seven, one
    // more than the field holds.
    QTest::newRow("steps longer than their field")
        << with(QStringLiteral("sweep"), QStringLiteral("stepCount"), 1000000)
        << "„sweep.stepCount“: viac ako 6 znakov";
    // The sign and the mark count too: "-100.5" is six characters long, one over the limit.
    QTest::newRow("floor longer than its field")
        << with(QStringLiteral("chart"), QStringLiteral("fmin"), QStringLiteral("-100.5"))
        << "„fmin“: viac ako 5 znakov";
    // Five characters pass the length check, so this row reaches the check of single characters,
    // which stops at the e.
    QTest::newRow("f its keys refuse")
        << with(QStringLiteral("design"), QStringLiteral("f"), QStringLiteral("1e309"))
        << "„f“: znak „e“";
    QTest::newRow("O with two marks")
        << with(QStringLiteral("design"), QStringLiteral("O"), QStringLiteral("1.1.1"))
        << "„O“: znak";
    // The turns take no sign, and the message names the refused character.
    QTest::newRow("turns with a sign")
        << with(QStringLiteral("design"), QStringLiteral("n"), QStringLiteral("-7"))
        << "„n“: znak „-“";
  }
  void refusalsChangeNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    Write(dir.filePath("bad.velmorat"), contents);
    // Stands for unsaved work: a refused file must leave this typed 1000 alone along with
    // everything else.
    TypeInto(Windows().main->frequencyEdit, QStringLiteral("1000"));
    const QByteArray before = app::DesignJson(app::ContentOf(*Windows().document));
    fake.openAnswer = dir.filePath("bad.velmorat");
    Windows().main->openDesignAction->trigger();
    // Exactly one warning is expected, so a file is not reported twice, once for reading and once
    // for its contents.
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
    QVERIFY2(fake.messages[0].text.contains(QStringLiteral("bad.velmorat")) &&
                 fake.messages[0].text.contains(reason),
             qPrintable(fake.messages[0].text));
    // Comparing the whole content would also catch a file that was applied up to its bad value and
    // refused only then.
    QCOMPARE(app::DesignJson(app::ContentOf(*Windows().document)), before);
  }

  // Version 1 files kept the saving desktop's decimal mark and named the sweep's and the
  // integrals' fields by their controls: either mark opens on either desktop.
  void version1FilesOpenInEitherMark_data() {
    // The desktop sets the mark the fields must show and the second column the mark inside the
    // file; the four rows are all the pairings of the two.
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("mark");
    QTest::newRow("comma file, comma desktop") << CommaLocale() << ",";
    QTest::newRow("point file, comma desktop") << CommaLocale() << ".";
    QTest::newRow("comma file, point desktop") << PointLocale() << ",";
    QTest::newRow("point file, point desktop") << PointLocale() << ".";
  }
  void version1FilesOpenInEitherMark() {
    QFETCH(QLocale, desktop);
    QFETCH(QString, mark);
    // The checks below fix what the old control names stand for: in the sweep RadioButton2 is the
    // pitch button, Edit4 the upper pitch and Edit8 the step count; in the integrals Edit1 is
    // siCiXEdit and ComboBox1 is orderBox.
    QString v1 = QStringLiteral(R"({
      "format": "velmorat-design", "version": 1,
      "design": {"f": "433,92", "O": "0,95", "Alfa": "12,5", "n": "7", "k": "2,5"},
      "chart": {"polar": true, "rectangular": false, "decibel": true, "grid": true,
                "autoShow": false, "transparent": false, "mainOnTop": false,
                "redrawOnResize": true, "hints": true, "necTrace": true, "background": "",
                "fill": "", "trace": "#ff0000", "necTraceColour": "#0000ff", "fmin": "-40,5"},
      "sweep": {"RadioButton1": false, "RadioButton2": true, "RadioButton3": false,
                "CheckBox1": false, "CheckBox2": true, "CheckBox3": false, "Edit3": "11,5",
                "Edit4": "14,25", "Edit8": "200", "Edit9": "-30"},
      "integrals": {"Edit1": "2,5", "ComboBox4": "1e5", "ComboBox1": "2"},
      "analysis": {"Z0": "62,5", "wireDiameter": "1,5"}
    })");
    // Only a comma with a digit on both sides matches, so "433,92" becomes "433.92" while the
    // commas between JSON members, followed by a blank, a quote or a line end, stay as they are.
    QRegularExpression decimal(QStringLiteral("(\\d),(\\d)"));
    v1.replace(decimal, QStringLiteral("\\1") + mark + QStringLiteral("\\2"));
    FakeServices fake;
    FormsFixture forms(desktop);
    QTemporaryDir dir;
    Write(dir.filePath("old.velmorat"), v1.toUtf8());
    QVERIFY(app::OpenDesignFile(dir.filePath("old.velmorat"), *Windows().document));
    QVERIFY(fake.messages.isEmpty());
    // The expected texts use the mark of the desktop, whichever mark the file had.
    const QString m = desktop.decimalPoint();
    QCOMPARE(Windows().main->frequencyEdit->text(), "433" + m + "92");
    QCOMPARE(Windows().main->stepEdit->text(), "2" + m + "5");
    QCOMPARE(Windows().settings->floorEdit->text(), "-40" + m + "5");
    QVERIFY(Windows().sweep->pitchButton->isChecked());
    QCOMPARE(Windows().sweep->pitchToEdit->text(), "14" + m + "25");
    QCOMPARE(Windows().sweep->stepCountEdit->text(), QStringLiteral("200"));
    QCOMPARE(Windows().sweep->turnsToEdit->text(), QStringLiteral("50"));  // absent: as it was
    QCOMPARE(Windows().integrals->siCiXEdit->text(), "2" + m + "5");
    QCOMPARE(Windows().integrals->orderBox->currentText(), QStringLiteral("2"));
    QCOMPARE(Windows().analysis->lineImpedanceEdit->text(), "62" + m + "5");
    QCOMPARE(Windows().analysis->wireDiameterEdit->text(), "1" + m + "5");
    // It computes the design it holds.
    Windows().main->computeButton->click();
    QVERIFY(fake.messages.isEmpty());
    // The record exists only after a run, so it is checked before its fields are read.
    const auto& run = Windows().document->Run().Record();
    QVERIFY(run);
    // The run holds the frequency multiplied by a million: 433,92 in the field becomes 433.92e6.
    // The floor below keeps its value, -40,5 being read as -40.5.
    QCOMPARE(double(run->Input.f), 433.92e6);
    QCOMPARE(double(run->Input.Fmin), -40.5);
    QCOMPARE(run->Input.n, 7);
  }

  // Saved on one desktop, opened on another: the same digits in the other mark, and the same
  // design computed.
  void version2AcrossDesktops() {
    QTemporaryDir dir;
    const QString path = dir.filePath("d.velmorat");
    {
      FakeServices fake;
      FormsFixture forms(CommaLocale());
      // The zero at the end is deliberate: passing the text through a number would drop it, and
      // the digits are meant to survive exactly as typed.
      TypeInto(Windows().main->frequencyEdit, QStringLiteral("433,920"));
      TypeInto(Windows().sweep->circumferenceToEdit, QStringLiteral("1,25"));
      fake.saveAnswer = path;
      Windows().main->saveDesignAction->trigger();
      QVERIFY(fake.messages.isEmpty());
    }
    const QByteArray bytes = Read(path);
    // The file itself does not depend on the desktop: texts carry a point, "433,920" being stored
    // as "433.920", while whole numbers such as n and anglePrecision are stored as JSON numbers
    // without quotes.
    QVERIFY2(bytes.contains("\"f\": \"433.920\"") && bytes.contains("\"n\": 10") &&
                 bytes.contains("\"anglePrecision\": 1800") &&
                 bytes.contains("\"circumferenceTo\": \"1.25\""),
             bytes.constData());
    // One desktop needs the mark changed, the German one needs the comma back. Each round builds
    // its own windows, so nothing opened in the first can help the second.
    for (const QLocale& desktop : {PointLocale(), QLocale(QLocale::German, QLocale::Germany)}) {
      FakeServices fake;
      FormsFixture forms(desktop);
      QVERIFY(app::OpenDesignFile(path, *Windows().document));
      const QString m = desktop.decimalPoint();
      QCOMPARE(Windows().main->frequencyEdit->text(), "433" + m + "920");
      QCOMPARE(Windows().sweep->circumferenceToEdit->text(), "1" + m + "25");
      Windows().main->computeButton->click();
      QVERIFY(fake.messages.isEmpty());
      QCOMPARE(double(Windows().document->Run().Record()->Input.f), 433.92e6);
    }
  }

  void unknownKeysAreIgnored() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    // The file will hold 12 turns. The field is set to 10 again before opening, so the 12 at the
    // end can only come from the file.
    TypeInto(Windows().main->turnsEdit, QStringLiteral("12"));
    QJsonObject root =
        QJsonDocument::fromJson(app::DesignJson(app::ContentOf(*Windows().document))).object();
    root.insert(QStringLiteral("comment"), QStringLiteral("from a later version"));
    // value() returns a copy, so the changed section has to be inserted into the root again.
    QJsonObject sweep = root.value(QStringLiteral("sweep")).toObject();
    // This unknown key sits inside a known section, the one above at the top level; neither may
    // stop the rest from loading.
    sweep.insert(QStringLiteral("Edit99"), QStringLiteral("1"));
    root.insert(QStringLiteral("sweep"), sweep);
    Write(dir.filePath("x.velmorat"), QJsonDocument(root).toJson());
    TypeInto(Windows().main->turnsEdit, QStringLiteral("10"));
    QVERIFY(app::OpenDesignFile(dir.filePath("x.velmorat"), *Windows().document));
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(Windows().main->turnsEdit->text(), QStringLiteral("12"));
  }

  // The longest values the fields hold open whole, the sweep's steps up to its field's six
  // digits among them.
  void longestValuesOpenWhole() {
    FakeServices fake;
    FormsFixture forms;
    QJsonObject root =
        QJsonDocument::fromJson(app::DesignJson(app::ContentOf(*Windows().document))).object();
    QJsonObject design = root.value("design").toObject();
    // Eight digits fill the field exactly. The counterpart with ten is refused in
    // refusalsChangeNothing.
    design.insert("f", QStringLiteral("99999999"));
    root.insert("design", design);
    QJsonObject sweep = root.value("sweep").toObject();
    sweep.insert("stepCount", 999999);
    // With its sign this is five characters long.
    sweep.insert("floor", QStringLiteral("-1000"));
    root.insert("sweep", sweep);
    QTemporaryDir dir;
    Write(dir.filePath("long.velmorat"), QJsonDocument(root).toJson());
    QVERIFY(app::OpenDesignFile(dir.filePath("long.velmorat"), *Windows().document));
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(Windows().main->frequencyEdit->text(), QStringLiteral("99999999"));
    QCOMPARE(Windows().sweep->stepCountEdit->text(), QStringLiteral("999999"));
    QCOMPARE(Windows().sweep->floorEdit->text(), QStringLiteral("-1000"));
  }

  // What is not a file opens with a bound and a message, and changes nothing: a device without
  // an end, a named pipe nobody writes into, a folder.
  void notFilesChangeNothing() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so an open that waited would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("p")).constData(), 0600), 0);
    TypeInto(Windows().main->frequencyEdit, QStringLiteral("1000"));
    const QByteArray before = app::DesignJson(app::ContentOf(*Windows().document));
    // Each case meets a different limit: the endless device has to be stopped by size, the pipe
    // yields no design, and the folder cannot be opened as a file.
    const struct {
      QString path, reason;
    } cases[] = {{"/dev/zero", "je väčší ako 4 MB"},
                 {dir.filePath("p"), "nie je súbor návrhu"},
                 {dir.path(), "sa nepodarilo otvoriť"}};
    for (const auto& c : cases) {
      // One fake serves all the cases, so the earlier warning has to go before the next is
      // counted.
      fake.messages.clear();
      fake.openAnswer = c.path;
      Windows().main->openDesignAction->trigger();
      QCOMPARE(fake.messages.size(), 1);
      QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
      QVERIFY2(fake.messages[0].text.contains(c.reason), qPrintable(fake.messages[0].text));
      QCOMPARE(app::DesignJson(app::ContentOf(*Windows().document)), before);
    }
  }

  void failedSaveKeepsTheOldFile() {
    FakeServices fake;
    FormsFixture forms;
    // The helper receives the save as a callback that finds its window through Windows(), so the
    // fixture must stay alive until the helper returns.
    ExpectFullDiskKeepsOldFile(fake, QStringLiteral("d.velmorat"), 500,
                               QStringLiteral("Návrh sa nepodarilo uložiť."),
                               [] { Windows().main->saveDesignAction->trigger(); });
  }

  void recentDesignsReopen() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    TypeInto(Windows().main->turnsEdit, QStringLiteral("15"));
    fake.saveAnswer = dir.filePath("recent.velmorat");
    Windows().main->saveDesignAction->trigger();
    // Moves the field away from the saved 15, so the last check can tell that the file was really
    // loaded.
    TypeInto(Windows().main->turnsEdit, QStringLiteral("10"));
    // The menu is never popped up here, so its entries are filled by a direct call.
    Windows().main->FillRecentDesigns();
    const QList<QAction*> items = Windows().main->recentDesignsMenu->actions();
    QVERIFY(!items.isEmpty());
    // The newest design comes first and is shown by its bare file name, without the folder.
    QCOMPARE(items[0]->text(), QStringLiteral("recent.velmorat"));
    // No open answer is set, so the path has to come from the menu entry and not from a dialog.
    items[0]->trigger();
    QCOMPARE(Windows().main->turnsEdit->text(), QStringLiteral("15"));
  }

 private:
  // As a member it lives as long as the test object, so the tests share one settings folder, which
  // is deleted at the end.
  QTemporaryDir settingsDir;
};

QTEST_MAIN(DesignFile)
#include "test_design_file.moc"

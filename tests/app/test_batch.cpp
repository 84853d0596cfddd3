// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: `velmorat --batch` run as a program of its own, with no display and no
// input, prints the windows' figures and writes the bytes the windows write for the same
// design; a refused input, a failed write, help and the version end with their status.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/AnalysisText.h"
#include "app/AnalysisWindow.h"
#include "app/DesignFile.h"
#include "app/DesignOpen.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "support/DesktopLocale.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/TextFiles.h"

namespace {

struct TRun {
  int status = -1;  // -1: the program crashed or hung
  QByteArray out, err;
};

// The built program, as a user would start it from a shell without a desktop; `locale`, when
// given, is the desktop's (LANG and LC_ALL).
TRun RunProgram(const QStringList& args, const QString& locale = QString()) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!locale.isEmpty()) {
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
  }
  // The windows the output is compared with speak Slovak, the source language, whatever the
  // desktop: so does the program.
  if (!env.contains(QStringLiteral("VELMORAT_LANG")))
    env.insert(QStringLiteral("VELMORAT_LANG"), QStringLiteral("sk"));
  // The program itself must choose Qt's offscreen platform.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  // A session's own runtime folder, as a desktop or a login gives one: without it Qt warns.
  static const QTemporaryDir runtime;
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  QProcess process;
  process.setProcessEnvironment(env);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(QStringLiteral(VELMORAT_PROGRAM), args);
  TRun run;
  const bool ended = process.waitForFinished(600000);
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  if (ended && process.exitStatus() == QProcess::NormalExit) run.status = process.exitCode();
  return run;
}

QByteArray Describe(const TRun& run) {
  return "status " + QByteArray::number(run.status) + "\nstdout:\n" + run.out + "\nstderr:\n" +
         run.err;
}

#define VERIFY_STATUS(run, expected) QVERIFY2((run).status == (expected), Describe(run).constData())

// A number written with a point, in the locale's spelling.
QString Num(const char* text) {
  return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

const QStringList DesignArgs = {"--f",  "433,92", "--O", "0,95", "--alfa",
                                "12,5", "--n",    "7",   "--k",  "7"};

// The same design typed into the main window key by key, and computed.
void ComputeTyped(const char* f, const char* O, const char* alfa, const char* n, const char* k) {
  TypeInto(Windows().main->frequencyEdit, Num(f));
  TypeInto(Windows().main->circumferenceEdit, Num(O));
  TypeInto(Windows().main->pitchEdit, Num(alfa));
  TypeInto(Windows().main->turnsEdit, Num(n));
  TypeInto(Windows().main->stepEdit, Num(k));
  Windows().main->computeButton->click();
}

void ComputeDesignArgsInWindows() { ComputeTyped("433.92", "0.95", "12.5", "7", "7"); }

// The file's lines without the one that holds the time it was made; `removed` counts them.
QList<QByteArray> WithoutDateLine(const QByteArray& bytes, int* removed) {
  QList<QByteArray> lines;
  *removed = 0;
  for (const QByteArray& line : bytes.split('\n')) {
    if (line.contains(" vytvoren"))
      ++*removed;
    else
      lines << line;
  }
  return lines;
}

void CompareWithoutDate(const QByteArray& cli, const QByteArray& window) {
  int cliDates = 0, windowDates = 0;
  const QList<QByteArray> a = WithoutDateLine(cli, &cliDates);
  const QList<QByteArray> b = WithoutDateLine(window, &windowDates);
  QCOMPARE(cliDates, 1);
  QCOMPARE(windowDates, 1);
  QCOMPARE(a, b);
}

// What the windows show: the main window's nine outputs and the analysis window's figures.
QByteArray WindowFigures() {
  const std::pair<const char*, QLineEdit*> outputs[] = {
      {"G", Windows().main->gainEdit},
      {"R", Windows().main->resistanceEdit},
      {"L", Windows().main->axialLengthEdit},
      {"D", Windows().main->diameterEdit},
      {"Lambda", Windows().main->wavelengthEdit},
      {"RZ", Windows().main->spacingEdit},
      {"LZ", Windows().main->turnLengthEdit},
      {"LV", Windows().main->wireLengthEdit},
      {"DR", Windows().main->reflectorDiameterEdit}};
  QString text;
  for (const auto& [name, field] : outputs)
    text += QString::fromLatin1(name) + " = " + field->text() + "\n";
  Windows().analysis->show();
  for (const app::TAnalysisRow& row : app::AnalysisRows())
    if (row.value) text += row.name + " = " + Windows().analysis->Figure(row.name)->text() + "\n";
  Windows().analysis->hide();
  return text.toUtf8();
}

// A text with every decimal comma made a point: figures of two desktops side by side.
QByteArray PointSpelled(QByteArray text) { return text.replace(',', '.'); }

// A design typed into the windows under `locale`, saved as a design file.
void SaveDesignUnder(const QLocale& locale, const QString& path) {
  FakeServices fake;
  FormsFixture forms(locale);
  const QString mark = locale.decimalPoint();
  TypeInto(Windows().main->frequencyEdit, "433" + mark + "92");
  TypeInto(Windows().main->circumferenceEdit, "0" + mark + "95");
  TypeInto(Windows().main->pitchEdit, "12" + mark + "5");
  TypeInto(Windows().main->turnsEdit, QStringLiteral("7"));
  TypeInto(Windows().main->stepEdit, "2" + mark + "5");
  TypeInto(Windows().analysis->lineImpedanceEdit, "62" + mark + "5");
  QVERIFY(app::WriteDesignFile(path, app::ContentOf(*Windows().document)));
}

QStringList FilesIn(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

}  // namespace

class Batch : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const std::string problem = UseDesktopLocale();
    QVERIFY2(problem.empty(), problem.c_str());
  }

  // The chart values of a run with no display: 52 samples between the header and the final
  // empty line, the bytes "Uložiť hodnoty grafu" writes for the same design.
  void chartValuesAsTheWindowSavesThem() {
    QTemporaryDir dir;
    const TRun run = RunProgram(QStringList{"--batch"} + DesignArgs +
                                QStringList{"--csv", dir.filePath("cli.csv")});
    VERIFY_STATUS(run, 0);
    QVERIFY(run.err.isEmpty());
    const QByteArray cli = Read(dir.filePath("cli.csv"));
    QCOMPARE(cli.count("\r\n"), 1 + 52 + 1);
    QVERIFY(cli.startsWith("Uhol;F(Theta)\r\n-180;"));
    QVERIFY(cli.endsWith("\r\n\r\n"));

    FakeServices fake;
    FormsFixture forms(QLocale::system());
    ComputeDesignArgsInWindows();
    fake.saveAnswer = dir.filePath("window.csv");
    Windows().main->SaveChartValues();
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(cli, Read(dir.filePath("window.csv")));
  }

  // Points and commas alike, whatever the locale.
  void eitherDecimalSeparator() {
    QTemporaryDir dir;
    QStringList points = DesignArgs;
    for (QString& a : points) a.replace(QLatin1Char(','), QLatin1Char('.'));
    const TRun comma = RunProgram(QStringList{"--batch"} + DesignArgs +
                                  QStringList{"--csv", dir.filePath("comma.csv")});
    const TRun point = RunProgram(QStringList{"--batch"} + points +
                                  QStringList{"--csv", dir.filePath("point.csv")});
    VERIFY_STATUS(comma, 0);
    VERIFY_STATUS(point, 0);
    QCOMPARE(point.out, comma.out);
    QCOMPARE(Read(dir.filePath("point.csv")), Read(dir.filePath("comma.csv")));
  }

  // The report (to exactly the name given), the analysis and the NEC-2 deck: the windows'
  // bytes, but for the time in the report's and the analysis' date line.
  void filesAsTheWindowsSaveThem() {
    QTemporaryDir dir;
    const TRun run =
        RunProgram(QStringList{"--batch"} + DesignArgs +
                   QStringList{"--report", dir.filePath("cli-report"), "--analysis",
                               dir.filePath("cli-analysis.txt"), "--nec", dir.filePath("cli.nec")});
    VERIFY_STATUS(run, 0);
    QVERIFY(!QFile::exists(dir.filePath("cli-report.txt")));

    FakeServices fake;
    FormsFixture forms(QLocale::system());
    ComputeDesignArgsInWindows();
    fake.saveAnswer = dir.filePath("window-report");
    Windows().main->SaveReport();
    Windows().analysis->show();
    fake.saveAnswer = dir.filePath("window-analysis.txt");
    Windows().analysis->saveButton->click();
    fake.saveAnswer = dir.filePath("window.nec");
    Windows().main->ExportNecDeck();
    QVERIFY(fake.messages.isEmpty());

    CompareWithoutDate(Read(dir.filePath("cli-report")), Read(dir.filePath("window-report.txt")));
    CompareWithoutDate(Read(dir.filePath("cli-analysis.txt")),
                       Read(dir.filePath("window-analysis.txt")));
    QCOMPARE(Read(dir.filePath("cli.nec")), Read(dir.filePath("window.nec")));
    QVERIFY(Read(dir.filePath("cli.nec")).startsWith("CM"));
  }

  // Both charts on the absolute scale, and the rectangular one in dB above a floor of its own.
  void chartOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("rectangular");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<bool>("decibel");
    QTest::addColumn<QString>("fmin");
    QTest::newRow("both abs") << QStringList{"--chart", "both", "--scale", "abs"} << true << true
                              << false << QString();
    QTest::newRow("rect dB floor")
        << QStringList{"--chart", "rect", "--scale", "db", "--fmin", "-30,5"} << true << false
        << true << Num("-30.5");
  }
  void chartOptions() {
    QFETCH(QStringList, args);
    QFETCH(bool, rectangular);
    QFETCH(bool, polar);
    QFETCH(bool, decibel);
    QFETCH(QString, fmin);
    QTemporaryDir dir;
    const TRun run = RunProgram(QStringList{"--batch", "--k", "10"} + args +
                                QStringList{"--csv", dir.filePath("cli.csv")});
    VERIFY_STATUS(run, 0);

    FakeServices fake;
    FormsFixture forms(QLocale::system());
    Windows().settings->rectangularBox->setChecked(rectangular);
    Windows().settings->polarBox->setChecked(polar);
    (decibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
        ->setChecked(true);
    if (!fmin.isEmpty()) Windows().settings->floorEdit->setText(fmin);
    TypeInto(Windows().main->stepEdit, QStringLiteral("10"));
    Windows().main->computeButton->click();
    fake.saveAnswer = dir.filePath("window.csv");
    Windows().main->SaveChartValues();
    QCOMPARE(Read(dir.filePath("cli.csv")), Read(dir.filePath("window.csv")));
    QCOMPARE(Read(dir.filePath("cli.csv")).count("\r\n"), 2 + 37 * (rectangular + polar));
  }

  // A design file as the windows save it, and options over it.
  void designFile() {
    QTemporaryDir dir;
    const QString design = dir.filePath("helix.velmorat");
    {
      FakeServices fake;
      FormsFixture forms(QLocale::system());
      Windows().main->frequencyEdit->setText(Num("1296.5"));
      Windows().main->turnsEdit->setText(QStringLiteral("12"));
      Windows().main->stepEdit->setText(QStringLiteral("5"));
      Windows().settings->rectangularBox->setChecked(true);
      Windows().analysis->lineImpedanceEdit->setText(QStringLiteral("75"));
      QVERIFY(app::WriteDesignFile(design, app::ContentOf(*Windows().document)));
    }
    const TRun plain =
        RunProgram({"--batch", "--design", design, "--csv", dir.filePath("plain.csv"), "--analysis",
                    dir.filePath("plain.txt")});
    const TRun over = RunProgram({"--batch", design, "--n", "5", "--csv", dir.filePath("n5.csv")});
    VERIFY_STATUS(plain, 0);
    VERIFY_STATUS(over, 0);

    FakeServices fake;
    FormsFixture forms(QLocale::system());
    Windows().settings->rectangularBox->setChecked(true);
    Windows().analysis->lineImpedanceEdit->setText(QStringLiteral("75"));
    ComputeTyped("1296.5", "1.1", "13.5", "12", "5");
    QCOMPARE(plain.out, WindowFigures());
    fake.saveAnswer = dir.filePath("window.csv");
    Windows().main->SaveChartValues();
    QCOMPARE(Read(dir.filePath("plain.csv")), Read(dir.filePath("window.csv")));
    QVERIFY(Read(dir.filePath("plain.txt")).contains("Z0     = 75 Ohm\r\n"));

    ComputeTyped("1296.5", "1.1", "13.5", "5", "5");
    QCOMPARE(over.out, WindowFigures());
    Windows().main->SaveChartValues();
    QCOMPARE(Read(dir.filePath("n5.csv")), Read(dir.filePath("window.csv")));
  }

  // A design file saved on a desktop with one decimal mark computes on desktops with the other
  // (and a third) to the same figures and chart values, each in its own mark.
  void designFileAcrossDesktops_data() {
    QTest::addColumn<QLocale>("savedUnder");
    QTest::newRow("saved on a Slovak desktop") << CommaLocale();
    QTest::newRow("saved on an English desktop") << PointLocale();
  }
  void designFileAcrossDesktops() {
    QFETCH(QLocale, savedUnder);
    QTemporaryDir dir;
    const QString design = dir.filePath("helix.velmorat");
    SaveDesignUnder(savedUnder, design);
    QVERIFY(!Read(design).contains("433,92"));  // the file's numbers whatever the desktop
    QByteArray figures, values;
    for (const char* desktop : {"sk_SK.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}) {
      const QString csv = dir.filePath(QStringLiteral("%1.csv").arg(QLatin1String(desktop)));
      const TRun run =
          RunProgram({"--batch", "--design", design, "--csv", csv}, QString::fromLatin1(desktop));
      VERIFY_STATUS(run, 0);
      const bool comma = QByteArray(desktop) != "en_US.UTF-8";
      QVERIFY2(run.out.contains(comma ? "G = 13,0011" : "G = 13.0011"), run.out.constData());
      QVERIFY(Read(csv).contains(comma ? "\r\n-177,5;" : "\r\n-177.5;"));
      if (figures.isEmpty()) {
        figures = PointSpelled(run.out);
        values = PointSpelled(Read(csv));
      }
      QCOMPARE(PointSpelled(run.out), figures);
      QCOMPARE(PointSpelled(Read(csv)), values);
    }
  }

  // The windows and the command line read a design file through one function: they refuse the
  // same files with the same message (a wrong-typed sweep field once passed the command line).
  void brokenDesignFilesRefusedAlike_data() {
    QTest::addColumn<QByteArray>("contents");
    QTemporaryDir dir;
    {
      FakeServices fake;
      FormsFixture forms;
      QVERIFY(
          app::WriteDesignFile(dir.filePath("good.velmorat"), app::ContentOf(*Windows().document)));
    }
    const QByteArray good = Read(dir.filePath("good.velmorat"));
    QByteArray wrongSweep = good;
    wrongSweep.replace("\"stepCount\": 1000", "\"stepCount\": true");
    QByteArray v1WrongSweep = good;
    v1WrongSweep.replace("\"version\": 2", "\"version\": 1");
    QTest::newRow("not JSON") << QByteArray("f = 2400\n");
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("newer") << QByteArray(good).replace("\"version\": 2", "\"version\": 9");
    QTest::newRow("wrong-typed sweep field") << wrongSweep;
    QTest::newRow("version 1 with version 2 keys") << v1WrongSweep;
  }
  void brokenDesignFilesRefusedAlike() {
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.velmorat");
    Write(path, contents);
    const TRun run = RunProgram({"--batch", "--design", path});
    VERIFY_STATUS(run, 2);
    FakeServices fake;
    FormsFixture forms(QLocale::system());
    QVERIFY(!app::OpenDesignFile(path, *Windows().document));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(QString::fromLocal8Bit(run.err).trimmed(), fake.messages[0].text);
  }

  // A refused input: the message Compute (or the command line) gives, status 2, no figures and
  // no file.
  void refusedInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QStringList b = {"--batch"};
    QTest::newRow("f abc") << b + QStringList{"--f", "abc"}
                           << "V políčku: \"Pracovná frekvencia\" sa nenachádza žiadne číslo.";
    QTest::newRow("f -5") << b + QStringList{"--f", "-5"}
                          << "Pracovná frekvencia \"f\" musí byť kladné reálne číslo väčšie ako 0.";
    QTest::newRow("n 0") << b + QStringList{"--n", "0"}
                         << "Počet závitov \"n\" musí byť celé kladné číslo väčšie ako 0.";
    QTest::newRow("n 2,5") << b + QStringList{"--n", "2,5"}
                           << "V políčku: \"Počet závitov\" sa nenachádza žiadne číslo.";
    QTest::newRow("alfa 90")
        << b + QStringList{"--alfa", "90"}
        << "Uhol stúpania závitu \"Alfa\" musí byť kladné reálne číslo menšie ako 90°.";
    QTest::newRow("k 40") << b + QStringList{"--k", "40"}
                          << "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 "
                             "a mešie ako 37.";
    QTest::newRow("fmin") << b + QStringList{"--fmin", "x"}
                          << "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo";
    QTest::newRow("NEC-2 cannot model it")
        << b + QStringList{"--alfa", "0,5"} << "Vodič musí byť tenší ako rozostup závitov.";
    QTest::newRow("scale") << b + QStringList{"--scale", "log"} << "--scale je db alebo abs";
    QTest::newRow("chart") << b + QStringList{"--chart", "3d"} << "--chart je polar, rect";
    QTest::newRow("no design file") << b + QStringList{"--design", "/nonexistent/a.velmorat"}
                                    << "Súbor a.velmorat sa nepodarilo otvoriť.";
    QTest::newRow("unknown option") << b + QStringList{"--frequency", "5"} << "frequency";
    QTest::newRow("without --batch")
        << QStringList{"--f", "433"} << "Voľba --f platí len spolu s --batch.";
    QTest::newRow("two designs") << b + QStringList{"a.velmorat", "b.velmorat"}
                                 << "najviac jeden súbor návrhu";
  }
  void refusedInput() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const TRun run =
        RunProgram(args + QStringList{"--csv", dir.filePath("v.csv"), "--report",
                                      dir.filePath("r.txt"), "--nec", dir.filePath("m.nec")});
    VERIFY_STATUS(run, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(FilesIn(dir), QStringList());
  }

  // A file that cannot be written: the window's message and status 3; the other files are
  // written all the same.
  void failedWrite_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("message");
    QTest::newRow("csv") << "--csv"
                         << "Hodnoty grafu sa nepodarilo uložiť.";
    QTest::newRow("report") << "--report"
                            << "Projekt sa nepodarilo uložiť.";
    QTest::newRow("analysis") << "--analysis"
                              << "Analýzu sa nepodarilo uložiť.";
    QTest::newRow("nec") << "--nec"
                         << "Model NEC-2 sa nepodarilo uložiť.";
  }
  void failedWrite() {
    QFETCH(QString, option);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString missing = dir.filePath("no such folder/file");
    const QString other = option == "--csv" ? "--report" : "--csv";
    const TRun run =
        RunProgram({"--batch", "--k", "10", option, missing, other, dir.filePath("other")});
    VERIFY_STATUS(run, 3);
    QVERIFY2(QString::fromUtf8(run.err).contains(message + " (" + missing + ")"),
             run.err.constData());
    QCOMPARE(FilesIn(dir), QStringList{"other"});
  }

  void help() {
    for (const char* option : {"--help", "-h"}) {
      const TRun run = RunProgram({QString::fromLatin1(option)});
      VERIFY_STATUS(run, 0);
      const QString text = QString::fromUtf8(run.out);
      QVERIFY(text.startsWith("Použitie: velmorat"));
      for (const char* name :
           {"--batch", "--design", "--f ", "--O ", "--alfa", "--n ", "--k ", "--scale", "--fmin",
            "--chart", "--csv", "--report", "--analysis", "--nec", "--version"})
        QVERIFY2(text.contains(QLatin1String(name)), name);
      QVERIFY(run.err.isEmpty());
    }
  }

  void version() {
    const TRun run = RunProgram({"--version"});
    VERIFY_STATUS(run, 0);
    QCOMPARE(run.out, QByteArray("Velmorat 1.0\n"));
  }

  // The default design's figures, as the windows show them, one "name = value" a line.
  void printedFigures() {
    const TRun run = RunProgram({"--batch"});
    VERIFY_STATUS(run, 0);
    QVERIFY(run.err.isEmpty());
    FakeServices fake;
    FormsFixture forms(QLocale::system());
    Windows().main->computeButton->click();
    QCOMPARE(run.out, WindowFigures());
    const QString out = QString::fromUtf8(run.out);
    QVERIFY(out.startsWith("G = " + Num("16.806230521702") + "\nR = "));
    QVERIFY(out.contains("\nHpbwPattern = " + Num("35.3") + "\n"));
    QVERIFY(out.contains("\nLambda = " + Num("0.125") + "\n"));
    QCOMPARE(out.count(QLatin1Char('\n')), 9 + 19);
  }
};

QTEST_MAIN(Batch)
#include "test_batch.moc"

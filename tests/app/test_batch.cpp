// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: `velmorat --batch` run as a program of its own, with no display and no
// input, prints the windows' figures and writes the bytes the windows write for the same
// design; a refused input, a failed write, help and the version end with their status.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <cmath>
#include <complex>

#include "app/AnalysisText.h"
#include "app/AnalysisWindow.h"
#include "app/DesignFile.h"
#include "app/DesignOpen.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/session/DesignDocument.h"
#include "support/DesktopLocale.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ProgramRun.h"
#include "support/TextFiles.h"

namespace {

// The same with `pathFirst` searched first for programs (a stand-in nec2c).
TRun RunProgram(const QStringList& args, const QString& locale, const QString& pathFirst) {
  return RunProgram(args, locale, [&](QProcessEnvironment& env, QProcess&) {
    env.insert(QStringLiteral("PATH"), pathFirst + QLatin1Char(':') + env.value("PATH"));
  });
}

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

// Standard error holds nothing but the design's warnings (12,5° is below King and Wong's
// measured pitches).
bool OnlyWarnings(const QByteArray& err) {
  for (const QByteArray& line : err.split('\n'))
    if (!line.isEmpty() && !line.startsWith("Upozornenie: ")) return false;
  return true;
}

bool HaveNec2c() { return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty(); }

// The value printed for `name`, and as a number whatever the separator (NaN when none).
QString Printed(const QByteArray& out, const QString& name) {
  for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n')))
    if (line.startsWith(name + QStringLiteral(" = "))) return line.mid(name.size() + 3);
  return {};
}
double PrintedNumber(const QByteArray& out, const char* name) {
  QString text = Printed(out, QString::fromLatin1(name)).section(QLatin1Char(' '), 0, 0);
  bool ok = false;
  const double v = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? v : std::nan("");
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
    const QByteArray cli = Read(dir.filePath("cli.csv"));
    QVERIFY(OnlyWarnings(run.err));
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
    // The field's keys let no minus through: refused as the field would refuse it.
    QTest::newRow("f -5") << b + QStringList{"--f", "-5"}
                          << "V políčku: \"Pracovná frekvencia\" sa nenachádza žiadne číslo.\n"
                             "--f „-5“: znak „-“";
    QTest::newRow("f 0") << b + QStringList{"--f", "0"}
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

  // Outputs that would overwrite one another, or the design being read, are refused before
  // anything is computed: the design stays byte for byte, nothing is written.
  void collidingOutputsRefused_data() {
    QTest::addColumn<QStringList>("args");  // "D" is the design file, other names are in the folder
    QTest::addColumn<QString>("message");
    QTest::newRow("csv is the design") << QStringList{"--csv", "D"} << "je súbor návrhu";
    QTest::newRow("nec is the design by a link")
        << QStringList{"--nec", "link-to-D"} << "je súbor návrhu";
    QTest::newRow("two outputs, one name")
        << QStringList{"--csv", "x", "--report", "x"} << "--csv a --report";
    QTest::newRow("four outputs, one name")
        << QStringList{"--csv", "x", "--report", "x", "--analysis", "x", "--nec", "x"}
        << "--csv a --report";
    QTest::newRow("by a hard link")
        << QStringList{"--analysis", "old", "--nec", "hard-old"} << "--analysis a --nec";
    QTest::newRow("build sheet over the design")
        << QStringList{"--build-sheet", "D"} << "je súbor návrhu";
    QTest::newRow("search's table and design file")
        << QStringList{"--table", "x", "--save-design", "x"} << "--table a --save-design";
    QTest::newRow("by another spelling")
        << QStringList{"--csv", "x", "--nec", "./sub/../x"} << "--csv a --nec";
  }
  void collidingOutputsRefused() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("sub"));
    const QByteArray design =
        QByteArray(R"({"format": "velmorat-design", "version": 1, "design": {"f": "433,92"}})");
    Write(dir.filePath("D"), design);
    Write(dir.filePath("old"), "old");
    QVERIFY(QFile::link(dir.filePath("D"), dir.filePath("link-to-D")));
    QCOMPARE(::link(QFile::encodeName(dir.filePath("old")).constData(),
                    QFile::encodeName(dir.filePath("hard-old")).constData()),
             0);
    const QStringList before = FilesIn(dir);
    QStringList full = {"--batch", "--design", dir.filePath("D")};
    for (const QString& a : args) full << (a.startsWith("--") ? a : dir.filePath(a));
    const TRun run = RunProgram(full);
    VERIFY_STATUS(run, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(Read(dir.filePath("D")), design);
    QCOMPARE(Read(dir.filePath("old")), QByteArray("old"));
    QCOMPARE(FilesIn(dir), before);
  }

  // A value is taken whole or refused with its field's message, never cut to the field's
  // length; a value its field's keys would not let through is refused alike.
  void valuesTakenWholeOrRefused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");  // empty: taken
    const QString noF = "V políčku: \"Pracovná frekvencia\" sa nenachádza žiadne číslo.";
    const QString noO = "V políčku: \"Obvod špirály\" sa nenachádza žiadne číslo.";
    QTest::newRow("f of 10 digits")
        << QStringList{"--f", "2400000000"} << noF + "\n--f „2400000000“: viac ako 8 znakov";
    QTest::newRow("f of 9 digits") << QStringList{"--f", "123456789"} << noF;
    QTest::newRow("f beyond the range")
        << QStringList{"--f", "1e309"} << noF + "\n--f „1e309“: znak „e“";
    QTest::newRow("O beyond the range") << QStringList{"--O", "1e308"} << noO;
    QTest::newRow("O tiny") << QStringList{"--O", "1e-300"} << noO;
    QTest::newRow("O with two marks") << QStringList{"--O", "1.1.1"} << noO;
    QTest::newRow("n 2,5") << QStringList{"--n", "2,5"}
                           << "V políčku: \"Počet závitov\" sa nenachádza žiadne číslo.";
    QTest::newRow("fmin of 6 characters")
        << QStringList{"--fmin", "-100,5"}
        << "V políčku: \"Mimimálna hodnota F(theta)\" sa nenachádza žiadne číslo";
    QTest::newRow("f of 8 digits") << QStringList{"--f", "99999999"} << "";
    QTest::newRow("fmin of 5 characters") << QStringList{"--fmin", "-40.5"} << "";
  }
  void valuesTakenWholeOrRefused() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const TRun run =
        RunProgram(QStringList{"--batch", "--k", "10", "--csv", dir.filePath("v.csv")} + args);
    if (message.isEmpty()) {
      VERIFY_STATUS(run, 0);
      QVERIFY(!run.out.contains("INF") && !run.out.contains("NAN"));
      return;
    }
    VERIFY_STATUS(run, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(FilesIn(dir), QStringList());
  }

  // Design files of every kind are read up to their bound: devices without an end, a pipe that
  // never ends, a named pipe nobody writes into; each refused at once.
  void designFilesReadWithABound_data() {
    QTest::addColumn<QString>("design");  // a bash word: "<(...)" is a process substitution
    QTest::addColumn<QString>("message");
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "je väčší ako 4 MB";
    QTest::newRow("/dev/urandom") << "/dev/urandom"
                                  << "je väčší ako 4 MB";
    QTest::newRow("an endless process") << "<(yes)"
                                        << "je väčší ako 4 MB";
    QTest::newRow("a named pipe nobody writes into") << "FIFO"
                                                     << "nie je súbor návrhu";
    QTest::newRow("a folder") << "DIR"
                              << "sa nepodarilo otvoriť";
  }
  void designFilesReadWithABound() {
    QFETCH(QString, design);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    design.replace("FIFO", dir.filePath("fifo")).replace("DIR", dir.path());
    const QString csv = dir.filePath("v.csv");
    const TRun run = RunProgram({}, QString(), [&](QProcessEnvironment&, QProcess& p) {
      p.setProgram("bash");
      p.setArguments({"-c",
                      QStringLiteral("exec \"$0\" --batch --design %1 --csv \"$1\"").arg(design),
                      QStringLiteral(VELMORAT_PROGRAM), csv});
    });
    VERIFY_STATUS(run, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY(!QFile::exists(csv));
  }

  // Outputs that are no files: devices are written into and stay devices (a full one fails
  // with status 3 and says why), a named pipe with a reader gets the bytes, "-" is the
  // standard output after the figures.
  void outputsThatAreNoFiles() {
    QTemporaryDir dir;
    const QString null = dir.filePath("null"), full = dir.filePath("full");
    const bool root =
        ::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
        ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    auto kind = [](const QString& path) {
      struct stat st;
      return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    };
    if (root) {
      const TRun ok = RunProgram({"--batch", "--k", "10", "--csv", null, "--report", null});
      VERIFY_STATUS(ok, 0);
      const TRun failed = RunProgram({"--batch", "--k", "10", "--csv", full});
      VERIFY_STATUS(failed, 3);
      QVERIFY2(
          QString::fromUtf8(failed.err).contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
          failed.err.constData());
      QCOMPARE(kind(null), mode_t(S_IFCHR));
      QCOMPARE(kind(full), mode_t(S_IFCHR));
    }
    // A named pipe: this test reads it (the report fits the pipe's buffer).
    const QString fifo = dir.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    const TRun piped =
        RunProgram({"--batch", "--k", "10", "--report", fifo, "--analysis", dir.filePath("a.txt")});
    VERIFY_STATUS(piped, 0);
    QByteArray got(1 << 16, '\0');
    const ssize_t n = ::read(fd, got.data(), got.size());
    ::close(fd);
    QVERIFY(n > 100);
    QVERIFY(got.left(n).contains("Velmorat"));
    QCOMPARE(kind(fifo), mode_t(S_IFIFO));
    // Standard output: the figures, then the file.
    const TRun out = RunProgram({"--batch", "--k", "10", "--csv", "-"});
    VERIFY_STATUS(out, 0);
    QVERIFY(out.out.contains("Uhol;F(Theta)\r\n"));
    QVERIFY(out.out.indexOf("G = ") < out.out.indexOf("Uhol;F(Theta)"));
  }

  // Output to a full device: status 3, whatever was printed.
  // Every part of the command line prints through the same output: the NEC-2 check and the
  // band as well.
  void standardOutputThatFails() {
    QList<QStringList> runs = {{"--batch"}, {"--help"}};
    if (HaveNec2c())
      runs += QList<QStringList>{{"--batch", "--k", "10", "--verify"},
                                 {"--batch", "--k", "10", "--band"}};
    for (const QStringList& args : runs) {
      const TRun run = RunProgram(args, QString(), [](QProcessEnvironment&, QProcess& p) {
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
      });
      VERIFY_STATUS(run, 3);
      QVERIFY2(
          QString::fromUtf8(run.err).contains("štandardný výstup sa nepodarilo zapísať (" +
                                              QString::fromLocal8Bit(std::strerror(ENOSPC)) + ")"),
          run.err.constData());
    }
  }

  // Without a desktop's runtime folder the program makes a fresh one of its own: a link
  // planted where an older version made its folder is not followed, its target keeps its mode,
  // and nothing is left behind.
  void runtimeFolderIsFresh() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("victim"));
    const QByteArray victim = QFile::encodeName(dir.filePath("victim"));
    QCOMPARE(::chmod(victim.constData(), 0755), 0);
    const QString planted = dir.filePath(QStringLiteral("runtime-velmorat-%1").arg(::getuid()));
    QVERIFY(QFile::link(dir.filePath("victim"), planted));
    const TRun run =
        RunProgram({"--batch", "--k", "10"}, QString(), [&](QProcessEnvironment& env, QProcess&) {
          env.remove("XDG_RUNTIME_DIR");
          env.insert("TMPDIR", dir.path());
        });
    VERIFY_STATUS(run, 0);
    struct stat st;
    QCOMPARE(::stat(victim.constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0755));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList({QStringLiteral("runtime-velmorat-%1").arg(::getuid()), "victim"}));
  }

  // Against L. B. Cebik's NEC-4 figures (ideal ground, 12°, 299,79 MHz, 2 mm wire), gains
  // corrected by the average gain.
  void verifyMeetsPublishedGains_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("O");
    QTest::addColumn<double>("published");
    QTest::newRow("5 turns, 1,00") << "5"
                                   << "1" << 8.81;
    QTest::newRow("10 turns, 1,15") << "10"
                                    << "1,15" << 12.23;
    QTest::newRow("10 turns, 0,85") << "10"
                                    << "0.85" << 10.69;
  }
  void verifyMeetsPublishedGains() {
    if (!HaveNec2c()) QSKIP("nec2c is not on PATH");
    QFETCH(QString, n);
    QFETCH(QString, O);
    QFETCH(double, published);
    const TRun run = RunProgram({"--batch", "--f", "299,79", "--O", O, "--alfa", "12", "--n", n,
                                 "--wire", "2", "--reflector", "ground", "--verify"});
    VERIFY_STATUS(run, 0);
    const double gain = PrintedNumber(run.out, "NecGain");
    QVERIFY2(std::fabs(gain - published) <= 0.3, Describe(run).constData());
    QVERIFY(PrintedNumber(run.out, "NecAverageGain") > 0);
    QVERIFY(!std::isnan(PrintedNumber(run.out, "NecGainRaw")));
    QVERIFY(!Printed(run.out, QStringLiteral("NecModelCheck")).isEmpty());
    QVERIFY(Printed(run.out, QStringLiteral("NecModel")).contains(QStringLiteral("ideálna zem")));
  }

  // A left-hand helix is the right-hand one mirrored: left-hand circular on the axis, the same
  // impedance.
  void leftHandWinding() {
    if (!HaveNec2c()) QSKIP("nec2c is not on PATH");
    const QStringList design = {"--batch", "--f",         "299,79", "--O",     "1",
                                "--alfa",  "12",          "--n",    "5",       "--wire",
                                "2",       "--reflector", "ground", "--verify"};
    const TRun right = RunProgram(design);
    const TRun left = RunProgram(design + QStringList{"--winding", "left"});
    VERIFY_STATUS(right, 0);
    VERIFY_STATUS(left, 0);
    QVERIFY2(PrintedNumber(left.out, "NecGainLhcp") >= PrintedNumber(left.out, "NecGainRhcp") + 20,
             left.out.constData());
    const std::complex<double> zr(PrintedNumber(right.out, "NecResistance"),
                                  PrintedNumber(right.out, "NecReactance"));
    const std::complex<double> zl(PrintedNumber(left.out, "NecResistance"),
                                  PrintedNumber(left.out, "NecReactance"));
    QVERIFY2(std::abs(zl - zr) <= 0.05 * std::abs(zr), left.out.constData());
  }

  // Where the formulas stop holding: warnings on the standard error, the status unchanged.
  void designWarnings_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("warned");
    QTest::newRow("shipped") << QStringList{} << false;
    QTest::newRow("O 1,3, n 30") << QStringList{"--O", "1,3", "--n", "30"} << true;
    QTest::newRow("Alfa 20") << QStringList{"--alfa", "20"} << true;
  }
  void designWarnings() {
    QFETCH(QStringList, args);
    QFETCH(bool, warned);
    const TRun run = RunProgram(QStringList{"--batch"} + args);
    VERIFY_STATUS(run, 0);
    QCOMPARE(run.err.contains("Upozornenie: "), warned);
    QVERIFY(OnlyWarnings(run.err));
  }

  // The band of the shipped design on a line it matches: the peak and all three bands.
  void bandFigures() {
    if (!HaveNec2c()) QSKIP("nec2c is not on PATH");
    QTemporaryDir dir;
    platform::DesignDocument doc;
    platform::TAnalysisSettings s = doc.Analysis();
    s.lineImpedance = QStringLiteral("150");
    doc.SetAnalysis(s);
    QVERIFY(app::WriteDesignFile(dir.filePath("d.velmorat"), app::ContentOf(doc)));
    const TRun run = RunProgram({"--batch", "--design", dir.filePath("d.velmorat"), "--band",
                                 "--verify", "--analysis", dir.filePath("a.txt")});
    VERIFY_STATUS(run, 0);
    const double peak = PrintedNumber(run.out, "NecPeakGain");
    const double at = PrintedNumber(run.out, "NecPeakFrequency");
    QVERIFY2(peak > 12 && at > 2400 && at < 2910, run.out.constData());
    // The gain falls 3 dB inside the run on both sides.
    QVERIFY(PrintedNumber(run.out, "NecGainBandLow") < at);
    QVERIFY(PrintedNumber(run.out, "NecGainBandHigh") > at);
    // The axis is circular and the helix matched to 150 Ω at f, so both other bands are
    // there; an edge the run does not reach reads "—" (on the shipped design both reach past
    // the run).
    QVERIFY(PrintedNumber(run.out, "NecAxialRatioDb") <= 3);
    QVERIFY(PrintedNumber(run.out, "NecVswr") <= 2);
    for (const char* edge :
         {"NecArBandLow", "NecArBandHigh", "NecVswrBandLow", "NecVswrBandHigh"}) {
      const QString text = Printed(run.out, QString::fromLatin1(edge));
      QVERIFY2(text == QStringLiteral("—") || !std::isnan(PrintedNumber(run.out, edge)), edge);
    }
    QVERIFY(!std::isnan(PrintedNumber(run.out, "NecGainBandLow")));
    // The saved analysis carries the band's column.
    const QString saved = QString::fromLatin1(Read(dir.filePath("a.txt")));
    QVERIFY(saved.contains(QStringLiteral("(NEC-2)")));
  }

  // nec2c that fails, or none at all: status 4 and why.
  void failedNecRun() {
    QTemporaryDir dir;
    QFile script(dir.filePath("nec2c"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho 'GEOMETRY DATA CARD ERROR' >&2\nexit 3\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const TRun run = RunProgram({"--batch", "--verify"}, QString(), dir.path());
    VERIFY_STATUS(run, 4);
    QVERIFY2(run.err.contains("GEOMETRY DATA CARD ERROR"), run.err.constData());
    // The design's own figures are still printed.
    QVERIFY(run.out.startsWith("G = "));
  }

  void refusedNecOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("reflector") << QStringList{"--reflector", "dish"};
    QTest::newRow("winding") << QStringList{"--winding", "up"};
    QTest::newRow("wire") << QStringList{"--wire", "0"};
    QTest::newRow("feed") << QStringList{"--feed-height", "-1"};
    QTest::newRow("timeout") << QStringList{"--nec-timeout", "x"};
  }
  void refusedNecOptions() {
    QFETCH(QStringList, args);
    const TRun run = RunProgram(QStringList{"--batch", "--verify"} + args);
    VERIFY_STATUS(run, 2);
    QVERIFY2(run.err.contains(args[0].toUtf8()), run.err.constData());
    QVERIFY(run.out.isEmpty());
  }

  void help() {
    for (const char* option : {"--help", "-h"}) {
      const TRun run = RunProgram({QString::fromLatin1(option)});
      VERIFY_STATUS(run, 0);
      const QString text = QString::fromUtf8(run.out);
      QVERIFY(text.startsWith("Použitie: velmorat"));
      for (const char* name : {"--batch",
                               "--design",
                               "--f ",
                               "--O ",
                               "--alfa",
                               "--n ",
                               "--k ",
                               "--scale",
                               "--fmin",
                               "--chart",
                               "--csv",
                               "--report",
                               "--analysis",
                               "--nec",
                               "--version",
                               "--verify",
                               "--band",
                               "--reflector",
                               "--reflector-size",
                               "--cup-height",
                               "--winding",
                               "--wire",
                               "--feed-height",
                               "--nec-timeout"})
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

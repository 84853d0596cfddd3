// SPDX-License-Identifier: GPL-3.0-or-later
// `velmorat --batch --optimize` run as a program of its own over stand-ins for nec2c: the best
// design's inputs and figures as "name = value", the table, the design file and the build
// sheet of the best; failed runs counted and skipped; wrong options refused; `--build-sheet`
// on an ordinary batch run.
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/DesignFile.h"
#include "platform/session/DesignDocument.h"
#include "support/ProgramRun.h"
#include "support/StandInProgram.h"

namespace {

// The search over `nec2c`, a stand-in.
TRun RunOver(const QString& nec2c, const QStringList& args) {
  return RunProgram(args, QString(), [&](QProcessEnvironment& env, QProcess&) {
    env.insert(QStringLiteral("VELMORAT_NEC2C"), nec2c);
  });
}

// The "name = value" lines.
QMap<QString, QString> Values(const QByteArray& out) {
  QMap<QString, QString> values;
  for (const QString& line : QString::fromLocal8Bit(out).split(QLatin1Char('\n'))) {
    const qsizetype eq = line.indexOf(QStringLiteral(" = "));
    if (eq > 0) values[line.left(eq)] = line.mid(eq + 3);
  }
  return values;
}

QByteArray Copies() { return QByteArray("gzip -dc '") + VELMORAT_NEC_SAMPLE + "' > \"$4\""; }

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// At the saved output's frequency: the runs check that the output answers the deck.
const QStringList Search = {"--batch", "--optimize", "--f",          "433,92",
                            "--turns", "6-7",        "--max-length", "1,5"};

}  // namespace

class BatchOptimizeTest : public QObject {
  Q_OBJECT
 private slots:
  void printsTheBestAndWritesItsFiles() {
    QTemporaryDir dir;
    const QString nec2c = Script(dir, QStringLiteral("nec2c"), Copies());
    const QString table = dir.filePath("t.csv"), design = dir.filePath("b.velmorat"),
                  sheet = dir.filePath("b.pdf");
    const TRun run =
        RunOver(nec2c, Search + QStringList{"--reflector", "cup", "--winding", "left", "--table",
                                            table, "--save-design", design, "--build-sheet", sheet});
    VERIFY_STATUS(run, 0);
    const QMap<QString, QString> v = Values(run.out);
    QCOMPARE(v.value("f"), QStringLiteral("433") + QLocale().decimalPoint() + QStringLiteral("92"));
    for (const char* name : {"O", "Alfa", "n", "L", "NecGain", "NecAxialRatioDb", "NecResistance",
                             "NecReactance", "NecVswr", "NecRuns"})
      QVERIFY2(!v.value(QString::fromLatin1(name)).isEmpty(), name);
    QCOMPARE(v.value("NecFailures"), QStringLiteral("0"));
    const int n = v.value("n").toInt();
    QVERIFY(n == 6 || n == 7);
    // The table: a header, then the best first.
    const QList<QByteArray> lines = Read(table).split('\n');
    QVERIFY(lines.size() > 3);
    QVERIFY(lines[0].startsWith("f;O;Alfa;n;L;NecGain"));
    QVERIFY(lines[1].startsWith(
        (v.value("f") + ";" + v.value("O") + ";" + v.value("Alfa") + ";").toUtf8()));
    // The design file of the best, with the model it was searched with.
    platform::DesignDocument defaults;
    const app::TDesignReadResult read = app::ReadDesignFile(design, app::ContentOf(defaults));
    QVERIFY2(read.content, qPrintable(read.message));
    QCOMPARE(read.content->inputs.n, QString::number(n));
    QVERIFY(read.content->analysis.reflector == model::TNecReflector::Cup);
    QVERIFY(read.content->analysis.winding == model::TNecWinding::Left);
    QVERIFY(Read(sheet).startsWith("%PDF"));
  }

  void failedRunsAreCounted() {
    QTemporaryDir dir;
    const QString nec2c = Script(
        dir, QStringLiteral("nec2c"),
        QByteArray("n=$(cksum < \"$2\" | cut -d' ' -f1)\n"
                   "if [ $((n % 3)) -eq 0 ]; then echo 'nec2c: out of memory' >&2; exit 3; fi\n") +
            Copies());
    const TRun run = RunOver(nec2c, Search);
    VERIFY_STATUS(run, 0);
    const QMap<QString, QString> v = Values(run.out);
    const int failures = v.value("NecFailures").toInt();
    QVERIFY2(failures > 0 && failures < v.value("NecRuns").toInt(), run.out.constData());
    QVERIFY(!v.value("NecGain").isEmpty());
    QVERIFY(run.err.contains("out of memory"));
  }

  void everyRunFailingGivesNoDesign() {
    QTemporaryDir dir;
    const TRun run = RunOver(Script(dir, QStringLiteral("nec2c"), "exit 3"), Search);
    VERIFY_STATUS(run, 1);
    QVERIFY(!Values(run.out).contains("NecGain"));
    QCOMPARE(Values(run.out).value("NecFailures"), Values(run.out).value("NecRuns"));
  }

  // The best design printed into a full device: status 3 and why, whether a design was found
  // (status 0 otherwise) or not (1).
  void standardOutputThatFails() {
    QTemporaryDir dir;
    for (const QByteArray& body : {Copies(), QByteArray("exit 3")}) {
      const QString nec2c = Script(dir, QStringLiteral("nec2c"), body);
      const TRun run = RunProgram(Search, QString(), [&](QProcessEnvironment& env, QProcess& p) {
        env.insert(QStringLiteral("VELMORAT_NEC2C"), nec2c);
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
      });
      VERIFY_STATUS(run, 3);
      QVERIFY2(run.err.contains("štandardný výstup sa nepodarilo zapísať"), run.err.constData());
    }
  }

  void wrongOptionsAreRefused() {
    QTemporaryDir dir;
    const QString nec2c = Script(dir, QStringLiteral("nec2c"), Copies());
    const QStringList cases[] = {
        {"--turns", "x"},          {"--turns", "9-8"},    {"--max-length", "-1"},
        {"--reflector", "dish"},   {"--winding", "up"},   {"--circumference", "1-"},
        {"--target-gain", "zisk"}, {"--max-vswr", "0,5"}, {"--processes", "0"},
        {"--max-length", "0,01"},  // no turn count fits
    };
    for (const QStringList& c : cases) {
      const TRun run = RunOver(nec2c, Search + c);
      VERIFY_STATUS(run, 2);
      QVERIFY(run.out.isEmpty());
      QVERIFY(!run.err.isEmpty());
    }
  }

  void anOrdinaryRunPrintsTheBuildSheet() {
    QTemporaryDir dir;
    const QString sheet = dir.filePath("shipped.pdf");
    const TRun run = RunOver({}, {"--batch", "--build-sheet", sheet});
    VERIFY_STATUS(run, 0);
    QVERIFY(Read(sheet).startsWith("%PDF"));
  }
};

QTEST_MAIN(BatchOptimizeTest)
#include "test_batch_optimize.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the chart values and the project: names, filters, Windows-1250 bytes, CR LF, the
// ".txt" rule, cancelling, and a failed save that leaves the old file whole.
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/MemoList.h"
#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/FullDisk.h"
#include "support/GuiTest.h"
#include "support/TextFiles.h"

namespace {

QStringList ListLines() {
  QStringList out;
  for (std::int64_t i = 0; i < Windows().values->sampleList->LineCount(); ++i)
    out << Windows().values->sampleList->Line(i);
  return out;
}

// A folder that cannot be written: its mode says so, and a root process gives up the rights
// that would let it write anyway while the guard lives.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& dir) : dir_(dir) {
    ::chmod(dir_.toLocal8Bit().constData(), 0555);
    if (::geteuid() == 0) {
      ::setfsuid(65534);
      dropped_ = true;
    }
  }
  ~ReadOnlyFolder() {
    if (dropped_) ::setfsuid(0);
    ::chmod(dir_.toLocal8Bit().constData(), 0755);
  }

 private:
  QString dir_;
  bool dropped_ = false;
};

}  // namespace

class Export : public QObject {
  Q_OBJECT
 private slots:
  void projectFileBytes_data() { AddLocaleRows(); }
  void projectFileBytes() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    QTemporaryDir dir;
    Windows().main->computeButton->click();
    const QStringList report = Windows().values->report->toPlainText().split('\n');
    QCOMPARE(report.size(), 23);

    fake.saveAnswer = dir.filePath("report");
    Windows().main->SaveReport();
    QCOMPARE(fake.saveRequests.size(), 1);
    QCOMPARE(fake.saveRequests[0].initialName, QStringLiteral("Projekt helix"));
    QCOMPARE(fake.saveRequests[0].filter, QStringLiteral("Textový súbor (*.TXT)"));
    QVERIFY(fake.saveRequests[0].defaultSuffix.isEmpty());
    const QByteArray bytes = Read(dir.filePath("report.txt"));
    QCOMPARE(bytes, ExpectedFile(report));
    // Spot checks on the raw bytes: š, °, á; 23 line ends and the final empty line.
    QVERIFY(bytes.contains("  Koeficient obvodu \x9Apir\xE1ly = "));
    QVERIFY(bytes.contains("\xB0\r\n"));
    QCOMPARE(bytes.count("\r\n"), 24);
    QCOMPARE(bytes.count('\n'), 24);
    QVERIFY(bytes.endsWith(" cm\r\n\r\n"));

    // A name that already ends in .txt gets it once more.
    fake.saveAnswer = dir.filePath("report.txt");
    Windows().main->SaveReport();
    QCOMPARE(Read(dir.filePath("report.txt.txt")), bytes);
    QVERIFY(fake.messages.isEmpty());
  }

  void valuesFileBytes_data() { AddLocaleRows(); }
  void valuesFileBytes() {
    QFETCH(QLocale, locale);
    FakeServices fake;
    FormsFixture forms(locale);
    QTemporaryDir dir;
    Windows().main->stepEdit->setText("36");
    Windows().settings->rectangularBox->setChecked(true);  // both kinds: every sample twice
    Windows().main->computeButton->click();
    const QStringList lines = ListLines();
    QCOMPARE(lines.size(), 1 + 2 * 11);

    fake.saveAnswer = dir.filePath("values");  // the program adds nothing to this name
    Windows().main->SaveChartValues();
    QCOMPARE(fake.saveRequests.size(), 1);
    QCOMPARE(fake.saveRequests[0].initialName, QStringLiteral("Vyžarovacia charakteristika"));
    QCOMPARE(fake.saveRequests[0].filter,
             QStringLiteral("Súbory Excel (*.csv);;Textové súbory (*.txt)"));
    const QByteArray bytes = Read(dir.filePath("values"));
    QCOMPARE(bytes, ExpectedFile(lines));
    QVERIFY(bytes.startsWith("Uhol;F(Theta)\r\n-180;"));
    QVERIFY(bytes.contains("\r\n144;"));
    QCOMPARE(bytes.count("\r\n"), 24);
    QVERIFY(bytes.endsWith("\r\n\r\n"));
    QVERIFY(!QFile::exists(dir.filePath("values.csv")));
  }

  // A long list is saved in parts: between them the main window's gauge moves on and the
  // window repaints, while the user's input waits; the bytes are those of the lines shown.
  void savingShowsItsProgress() {
    FakeServices fake;
    FormsFixture forms(CommaLocale());
    Windows().main->show();
    Windows().settings->rectangularBox->setChecked(
        true);  // both kinds: 7 202 samples, about 200 KB
    Windows().main->computeButton->click();
    QTemporaryDir dir;
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
      }
    } counter;
    Windows().main->gauge->installEventFilter(&counter);
    QList<int> percents;
    const long long withInput = fake.processed;
    fake.onProcessMessages = [&] { percents << Windows().main->gauge->PercentDone(); };
    fake.saveAnswer = dir.filePath("values.csv");
    Windows().main->SaveChartValues();
    fake.onProcessMessages = nullptr;

    QVERIFY2(percents.size() >= 3, qPrintable(QString::number(percents.size())));
    for (int i = 1; i < percents.size(); ++i) QVERIFY(percents[i] >= percents[i - 1]);
    QVERIFY(percents.first() < 50);
    QCOMPARE(percents.last(), 100);
    QVERIFY(counter.paints >= 2);
    QCOMPARE(fake.processed, withInput);  // only the input-free kind of event processing
    QCOMPARE(fake.processedWithoutInput, percents.size());
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(Read(dir.filePath("values.csv")), ExpectedFile(ListLines()));
    Windows().main->hide();
  }

  void emptyFilesBeforeAnyRun() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    fake.saveAnswer = dir.filePath("p");
    Windows().main->SaveReport();
    QCOMPARE(Read(dir.filePath("p.txt")), QByteArray("\r\n"));
    fake.saveAnswer = dir.filePath("v.csv");
    Windows().main->SaveChartValues();
    QCOMPARE(Read(dir.filePath("v.csv")), QByteArray("\r\n"));
  }

  void cancelWritesNothing() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    Windows().main->computeButton->click();
    fake.saveAnswer.reset();
    Windows().main->SaveReport();
    Windows().main->SaveChartValues();
    QCOMPARE(fake.saveRequests.size(), 2);
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }

  void failedSaveKeepsOldFile_data() {
    QTest::addColumn<bool>("project");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("project") << true << "report"
                             << "report.txt"
                             << "Projekt sa nepodarilo uložiť.";
    QTest::newRow("values") << false << "values.csv"
                            << "values.csv"
                            << "Hodnoty grafu sa nepodarilo uložiť.";
  }
  void failedSaveKeepsOldFile() {
    QFETCH(bool, project);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, message);
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);  // only the inner folder is locked
    const QString sub = dir.filePath("locked");
    QVERIFY(QDir().mkpath(sub));
    const QString target = QDir(sub).filePath(file);
    Write(target, "old contents\r\n");
    Windows().main->computeButton->click();
    fake.saveAnswer = QDir(sub).filePath(name);
    {
      ReadOnlyFolder locked(sub);
      if (project)
        Windows().main->SaveReport();
      else
        Windows().main->SaveChartValues();
    }
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, SaveFailureMessage(message, EACCES, true));
    QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
    QCOMPARE(Read(target), QByteArray("old contents\r\n"));
    QCOMPARE(QDir(sub).entryList(QDir::Files), QStringList{file});
    // Lists and report are as they were.
    QCOMPARE(Windows().values->sampleList->LineCount(), 3602);
    QCOMPARE(Windows().values->report->toPlainText().split('\n').size(), 23);
  }

  // The disk fills up while the file is written: at its start, in its middle, or so that only
  // its last part does not fit. The save says so and the old file keeps every byte.
  void fullDiskKeepsOldFile_data() {
    QTest::addColumn<bool>("project");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("missing");  // bytes missing from a whole file, 0: nothing fits
    const QString projectMsg = QStringLiteral("Projekt sa nepodarilo uložiť.");
    const QString valuesMsg = QStringLiteral("Hodnoty grafu sa nepodarilo uložiť.");
    QTest::newRow("project, nothing fits") << true << "report.txt" << projectMsg << 0;
    QTest::newRow("project, last line does not fit") << true << "report.txt" << projectMsg << 5;
    QTest::newRow("values, nothing fits") << false << "values.csv" << valuesMsg << 0;
    QTest::newRow("values, middle") << false << "values.csv" << valuesMsg << 70000;
    QTest::newRow("values, last part does not fit") << false << "values.csv" << valuesMsg << 3;
  }
  void fullDiskKeepsOldFile() {
    QFETCH(bool, project);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(int, missing);
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    Windows().main->computeButton->click();
    auto save = [&](const QString& name) {
      fake.saveAnswer = dir.filePath(name);
      if (project)
        Windows().main->SaveReport();
      else
        Windows().main->SaveChartValues();
    };
    // How long the whole file is, from a save with room enough.
    save(project ? QStringLiteral("whole") : QStringLiteral("whole.csv"));
    const qint64 whole = QFileInfo(dir.filePath(project ? "whole.txt" : "whole.csv")).size();
    QVERIFY(whole > missing);
    QVERIFY(QFile::remove(dir.filePath(project ? "whole.txt" : "whole.csv")));

    QByteArray old;
    for (int i = 0; i < 500; ++i) old += "old contents " + QByteArray::number(i) + "\r\n";
    Write(dir.filePath(file), old);
    {
      FileSizeLimit limit(missing == 0 ? 0 : static_cast<rlim_t>(whole - missing));
      QVERIFY(limit.InForce());
      save(project ? QStringLiteral("report") : file);
    }
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, SaveFailureMessage(message, EFBIG, true));
    QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
    QCOMPARE(Read(dir.filePath(file)), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
  }
};

QTEST_MAIN(Export)
#include "test_export.moc"

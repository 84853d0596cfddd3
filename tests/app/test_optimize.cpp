// SPDX-License-Identifier: GPL-3.0-or-later
// The design search window driven offscreen over stand-ins for nec2c (a saved nec2c output
// copied for every deck, one that fails on some decks, one that never ends): the search fills
// the table and the gauge, failures are counted and never taken, Stop ends every process and
// folder before it returns, and "Použiť" puts the chosen design into the main window and its
// model into the analysis window. The menu holds the window and the build sheet.
#include <signal.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/AnalysisWindow.h"
#include "app/OptimizeSearch.h"
#include "app/OptimizeWindow.h"
#include "app/Startup.h"
#include "platform/desktop/LocaleText.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/StandInProgram.h"

namespace {

constexpr int SearchWaitMs = 120000;

QByteArray Copies() { return QByteArray("gzip -dc '") + VELMORAT_NEC_SAMPLE + "' > \"$4\""; }

// Fails on about a third of the decks, chosen by their text: the same decks every time.
QByteArray FailsSome() {
  return QByteArray(
             "n=$(cksum < \"$2\" | cut -d' ' -f1)\n"
             "if [ $((n % 3)) -eq 0 ]; then echo 'nec2c: out of memory' >&2; exit 3; fi\n") +
         Copies();
}

OptimizeWindow* Window() { return Windows().optimize; }

// The window opened from the menu with a small search at the saved output's frequency (the
// runs check that the output answers the deck): 433,92 MHz, 6 … 7 turns.
void OpenSmallSearch(const QString& nec2c) {
  Windows().main->optimizeAction->trigger();
  QVERIFY(Window()->isVisible());
  Window()->frequencyEdit->setText(QStringLiteral("433") + QLocale().decimalPoint() +
                                   QStringLiteral("92"));
  Window()->turnsFromEdit->setText(QStringLiteral("6"));
  Window()->turnsToEdit->setText(QStringLiteral("7"));
  Window()->Search()->SetExecutable(nec2c);
}

bool WaitForEnd() {
  return QTest::qWaitFor([] { return !Window()->Search()->Running(); }, SearchWaitMs);
}

}  // namespace

class OptimizeWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theMenusHoldTheWindowAndTheSheet() {
    FakeServices fake;
    FormsFixture forms;
    QVERIFY(Windows().main->toolsMenu->actions().contains(Windows().main->optimizeAction));
    QCOMPARE(Windows().main->optimizeAction->text().remove(QLatin1Char('&')),
             QStringLiteral("Optimalizácia návrhu"));
    QVERIFY(Windows().main->fileMenu->actions().contains(Windows().main->buildSheetAction));
    QCOMPARE(Windows().main->buildSheetAction->text().remove(QLatin1Char('&')),
             QStringLiteral("Stavebný list…"));
    QCOMPARE(Window()->objectName(), QStringLiteral("FormOptimize"));
  }

  void aSearchFillsTheTableAndUseFillsTheWindows() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    OpenSmallSearch(Script(dir, QStringLiteral("nec2c"), Copies()));
    Window()->reflectorBox->setCurrentIndex(1);  // a cup: it must reach the analysis window
    Window()->wireDiameterEdit->setText(QStringLiteral("8"));
    Window()->searchButton->click();
    QVERIFY(Window()->Search()->Running());
    QVERIFY(!Window()->searchButton->isEnabled());
    QVERIFY(WaitForEnd());
    const model::TOptimizeProgress p = Window()->Search()->Optimizer()->Progress();
    QVERIFY(p.evaluations > 0);
    QCOMPARE(p.failures, 0);
    QVERIFY(p.best);
    QVERIFY(Window()->table->rowCount() > 1);
    QCOMPARE(Window()->table->rowCount(), static_cast<int>(Window()->Rows().size()));
    QCOMPARE(Window()->progress->value(), p.evaluations);
    QVERIFY2(Window()->statusLabel->text().contains(QStringLiteral("Najlepší zatiaľ")),
             qPrintable(Window()->statusLabel->text()));
    QVERIFY(Window()->searchButton->isEnabled());
    QVERIFY(!Window()->stopButton->isEnabled());
    // A picture of the window for a person to look at, when asked.
    if (qEnvironmentVariableIsSet("VELMORAT_OPTIMIZE_PICTURE"))
      QVERIFY(Window()->grab().save(qEnvironmentVariable("VELMORAT_OPTIMIZE_PICTURE")));
    // Sorted by length, then the second row chosen: that one goes into the document.
    Window()->table->sortItems(4, Qt::DescendingOrder);
    Window()->table->selectRow(1);
    const model::TOptimizeRow chosen =
        Window()->Rows().at(Window()->table->item(1, 0)->data(Qt::UserRole).toUInt());
    Window()->useButton->click();
    QCOMPARE(Windows().main->frequencyEdit->text(),
             QStringLiteral("433") + QLocale().decimalPoint() + QStringLiteral("92"));
    QCOMPARE(Windows().main->circumferenceEdit->text(), platform::FloatText(chosen.input.O));
    QCOMPARE(Windows().main->pitchEdit->text(), platform::FloatText(chosen.input.Alfa));
    QCOMPARE(Windows().main->turnsEdit->text(), QString::number(chosen.input.n));
    QCOMPARE(Windows().analysis->reflectorBox->currentIndex(), 1);
    QCOMPARE(Windows().analysis->wireDiameterEdit->text(), QStringLiteral("8"));
    // Ready for Compute: the main window computes it.
    Windows().main->computeButton->click();
    QVERIFY(Windows().document->Run().Record());
    QCOMPARE(Windows().document->Run().Record()->Input.n, chosen.input.n);
  }

  void failuresAreCountedAndSkipped() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    OpenSmallSearch(Script(dir, QStringLiteral("nec2c"), FailsSome()));
    Window()->searchButton->click();
    QVERIFY(WaitForEnd());
    const model::TOptimizeProgress p = Window()->Search()->Optimizer()->Progress();
    QVERIFY2(p.failures > 0 && p.failures < p.evaluations,
             qPrintable(QStringLiteral("%1 of %2").arg(p.failures).arg(p.evaluations)));
    QVERIFY(p.best);
    // Only evaluated designs are rows: as many as there were runs that gave figures, at most.
    QVERIFY(static_cast<int>(Window()->Rows().size()) <= p.evaluations - p.failures);
    QVERIFY2(Window()->statusLabel->text().contains(QStringLiteral("zlyhalo: %1").arg(p.failures)),
             qPrintable(Window()->statusLabel->text()));
    QVERIFY(Window()->statusLabel->text().contains(QStringLiteral("out of memory")));
    QVERIFY(fake.messages.isEmpty());
  }

  void stopEndsEveryProcessAndFolder() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    OpenSmallSearch(Script(dir, QStringLiteral("nec2c"), "sleep 60"));
    Window()->Search()->SetWorkers(2);
    Window()->searchButton->click();
    QVERIFY(QTest::qWaitFor([] { return Window()->Search()->ProcessIds().size() == 2; }, 10000));
    const QList<qint64> pids = Window()->Search()->ProcessIds();
    const QStringList folders = Window()->Search()->WorkFolders();
    QCOMPARE(folders.size(), 2);
    Window()->stopButton->click();
    // Gone before Stop returned.
    QVERIFY(!Window()->Search()->Running());
    for (const qint64 pid : pids) QVERIFY(::kill(static_cast<pid_t>(pid), 0) != 0);
    for (const QString& folder : folders) QVERIFY(!QDir(folder).exists());
    QVERIFY(Window()->Search()->ProcessIds().isEmpty());
    QVERIFY(Window()->statusLabel->text().startsWith(QStringLiteral("Hľadanie bolo zastavené.")));
    QVERIFY(Window()->searchButton->isEnabled());
  }

  // Súbor → Stavebný list…: nothing before a Compute; then the computed design's sheet into
  // the PDF the printer dialog chose, with the main window's diameter, spacing and axial
  // length (centimetres there) in millimetres to 0,1 mm.
  void theBuildSheetFromTheMenu() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    fake.printerSetup = [&path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      return true;
    };
    Windows().main->buildSheetAction->trigger();
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(!QFile::exists(path));
    fake.messages.clear();
    Windows().main->computeButton->click();
    Windows().main->buildSheetAction->trigger();
    QVERIFY(fake.messages.isEmpty());
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext is missing: install Debian's poppler-utils");
    QProcess text;
    text.start(pdftotext,
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(sheet.contains(QStringLiteral("Stavebný list")));
    for (QLineEdit* field : {Windows().main->diameterEdit, Windows().main->spacingEdit,
                             Windows().main->axialLengthEdit}) {
      const std::optional<long double> cm = platform::ReadFloat(field->text());
      QVERIFY(cm);
      const QString mm = platform::FixedText(static_cast<double>(*cm) * 10, 1);
      QVERIFY2(sheet.contains(mm + QStringLiteral(" mm")), qPrintable(field->text()));
    }
  }

  void wrongFieldsSayWhy() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    OpenSmallSearch(Script(dir, QStringLiteral("nec2c"), Copies()));
    const struct {
      QLineEdit* edit;
      QString text;
      QString says;
    } cases[] = {
        {Window()->frequencyEdit, QStringLiteral("x"), QStringLiteral("Frekvencia")},
        {Window()->turnsToEdit, QStringLiteral("7,5"), QStringLiteral("závitov")},
        {Window()->maxLengthEdit, QStringLiteral("-1"), QStringLiteral("dĺžka")},
        {Window()->lineImpedanceEdit, QStringLiteral("0"), QStringLiteral("Z0")},
        {Window()->circumferenceToEdit, QStringLiteral("0,5"), QStringLiteral("obvodu")},
    };
    for (const auto& c : cases) {
      const QString before = c.edit->text();
      c.edit->setText(c.text);
      Window()->searchButton->click();
      QVERIFY(!Window()->Search()->Running());
      QVERIFY2(Window()->statusLabel->text().contains(c.says),
               qPrintable(Window()->statusLabel->text()));
      c.edit->setText(before);
    }
    Window()->shortestRadio->setChecked(true);
    Window()->searchButton->click();
    QVERIFY(!Window()->Search()->Running());
    QVERIFY(Window()->statusLabel->text().contains(QStringLiteral("cieľový zisk")));
  }
};

QTEST_MAIN(OptimizeWindowTest)
#include "test_optimize.moc"

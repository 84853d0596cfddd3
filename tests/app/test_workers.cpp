// SPDX-License-Identifier: GPL-3.0-or-later
// Compute on one worker and on several: the same saved bytes and the same chart pixels, since
// each value is computed by the same function whichever thread takes its block. And Stop or
// closing during the maximum pass of a long run, which now lets the window system in.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "model/BlockPool.h"
#include "platform/desktop/Services.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/MemoList.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

namespace {

struct TRunOutput {
  QByteArray values;
  QImage rectangular, polar;
  std::int64_t lines = 0;
};

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One Compute of the current fields on `workers` workers, its values file and both pictures.
TRunOutput RunOn(unsigned workers, FakeServices& fake, const QString& file) {
  model::SetDefaultWorkerCount(workers);
  Windows().main->computeButton->click();
  model::SetDefaultWorkerCount(0);
  fake.saveAnswer = file;
  Windows().main->SaveChartValues();
  return {Read(file), Windows().rectChart->canvas->Image().copy(),
          Windows().polarChart->canvas->Image().copy(), Windows().values->sampleList->LineCount()};
}

}  // namespace

class Workers : public QObject {
  Q_OBJECT
 private slots:
  void oneAndManyWorkersAgree_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("decibel");
    QTest::addColumn<unsigned>("workers");
    // k = 0,01 has nine blocks, k = 0,36 one short one; 0,09 ends exactly at 180°.
    QTest::newRow("comma 0,01 dB 2") << CommaLocale() << "0,01" << true << 2u;
    QTest::newRow("point 0.01 abs 3") << PointLocale() << "0.01" << false << 3u;
    QTest::newRow("comma 0,09 dB 7") << CommaLocale() << "0,09" << true << 7u;
    QTest::newRow("point 0.36 abs 2") << PointLocale() << "0.36" << false << 2u;
  }
  void oneAndManyWorkersAgree() {
    QFETCH(QLocale, locale);
    QFETCH(QString, step);
    QFETCH(bool, decibel);
    QFETCH(unsigned, workers);
    FakeServices fake;
    FormsFixture forms(locale);
    QTemporaryDir dir;
    Windows().main->stepEdit->setText(step);
    Windows().settings->rectangularBox->setChecked(true);
    Windows().settings->polarBox->setChecked(true);
    (decibel ? Windows().settings->decibelButton : Windows().settings->absoluteButton)
        ->setChecked(true);

    const TRunOutput one = RunOn(1, fake, dir.filePath("one.csv"));
    const TRunOutput many = RunOn(workers, fake, dir.filePath("many.csv"));
    QVERIFY(one.lines > 20);
    QVERIFY(!one.values.isEmpty());
    QCOMPARE(many.lines, one.lines);
    QVERIFY(many.values == one.values);
    QVERIFY(many.rectangular == one.rectangular);
    QVERIFY(many.polar == one.polar);
    QVERIFY(fake.messages.isEmpty());
  }

  // Stop pressed in the first round of events of a long run ends it in its maximum pass:
  // nothing is listed, the report stays, the window is idle, and the next run goes to its end.
  void stopInTheMaximumPass() {
    FakeServices fake;
    FormsFixture forms;
    Windows().main->computeButton->click();
    const QString report = Windows().values->report->toPlainText();
    Windows().main->stepEdit->setText("0,0001");
    Windows().settings->rectangularBox->setChecked(true);
    int rounds = 0;
    fake.onProcessMessages = [&] {
      ++rounds;
      Windows().main->stopButton->click();
    };
    Windows().main->computeButton->click();
    QCOMPARE(rounds, 1);
    QCOMPARE(Windows().values->sampleList->LineCount(), 1);  // the header alone
    QCOMPARE(Windows().values->report->toPlainText(), report);
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
    QVERIFY(!Windows().main->Running());

    fake.onProcessMessages = nullptr;
    Windows().main->stepEdit->setText("0,1");
    Windows().main->computeButton->click();
    QCOMPARE(Windows().values->sampleList->LineCount(), 1 + 2 * 3601);
  }

  void closingInTheMaximumPass() {
    FakeServices fake;
    FormsFixture forms;
    Windows().main->stepEdit->setText("0,0001");
    fake.onProcessMessages = [] { Windows().main->close(); };
    Windows().main->computeButton->click();
    QVERIFY(platform::ApplicationClosing());
    platform::SetApplicationClosing(false);
    QCOMPARE(Windows().values->sampleList->LineCount(), 1);
    QVERIFY(Windows().values->report->toPlainText().isEmpty());
    QCOMPARE(Windows().main->windowTitle(), QStringLiteral("Velmorat"));
  }
};

QTEST_MAIN(Workers)
#include "test_workers.moc"

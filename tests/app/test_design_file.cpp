// SPDX-License-Identifier: GPL-3.0-or-later
// Design files: everything back after a save and a restart, the same Compute from it, each
// refusal leaving the windows as they were, unknown keys, a failed save, the recent list.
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
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/DesignFile.h"
#include "app/AnalysisWindow.h"
#include "app/MainWindow.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "platform/widgets/MemoList.h"
#include "platform/session/LastRun.h"
#include "specfun/IntegralsWindow.h"
#include "support/FakeServices.h"
#include "support/FullDisk.h"
#include "support/GuiTest.h"
#include "support/TextFiles.h"
#include "sweep/SweepWindow.h"

namespace {

// Every input of every window, and every setting, away from its start value.
void ChangeEverything() {
  TypeInto(Form1->frequencyEdit, QStringLiteral("433,92"));
  TypeInto(Form1->circumferenceEdit, QStringLiteral("0,95"));
  TypeInto(Form1->pitchEdit, QStringLiteral("12,5"));
  TypeInto(Form1->turnsEdit, QStringLiteral("7"));
  TypeInto(Form1->stepEdit, QStringLiteral("7"));
  Form3->rectangularBox->setChecked(true);
  Form3->polarBox->setChecked(false);
  Form3->absoluteButton->setChecked(true);
  Form3->floorEdit->setText(QStringLiteral("-40"));
  Form3->SetBackgroundColour(QColor(10, 20, 30));
  Form3->SetFillColour(QColor(200, 210, 220));
  Form3->SetTraceColour(QColor(0, 128, 0));
  Form3->SetNecTraceColour(QColor(128, 0, 128));
  for (QCheckBox* c :
       {Form3->gridBox, Form3->autoShowBox, Form3->redrawOnResizeBox, Form3->hintsBox, Form3->necTraceBox})
    c->setChecked(!c->isChecked());
  Form9->pitchButton->setChecked(true);
  Form9->decibelBox->setChecked(!Form9->decibelBox->isChecked());
  Form9->pitchFromEdit->setText(QStringLiteral("12"));
  Form9->pitchToEdit->setText(QStringLiteral("14,5"));
  Form9->delayEdit->setText(QStringLiteral("25"));
  Form7->siCiXEdit->setText(QStringLiteral("2,5"));
  Form7->siCiPrecisionBox->setCurrentText(QStringLiteral("7"));
  FormAnalysis->lineImpedanceEdit->setText(QStringLiteral("75"));
  FormAnalysis->SetWireDiameterText(QStringLiteral("1,5"));
}

QByteArray ChartValuesAfterCompute(const QString& path) {
  Form1->computeButton->click();
  FakeServices* fake = static_cast<FakeServices*>(&platform::services());
  fake->saveAnswer = path;
  Form1->SaveChartValues();
  return Read(path);
}

}  // namespace

class DesignFile : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  }

  // Saved, the program started afresh, opened: every field and setting as it was, nothing
  // run; then the same Compute gives the same values file.
  void roundTrip() {
    QTemporaryDir dir;
    app::TDesignDocument saved;
    QByteArray values;
    {
      FakeServices fake;
      FormsFixture forms;
      ChangeEverything();
      saved = app::CaptureDesign();
      fake.saveAnswer = dir.filePath("helix");
      Form1->saveDesignAction->trigger();
      QVERIFY(fake.messages.isEmpty());
      QVERIFY(QFileInfo::exists(dir.filePath("helix.velmorat")));
      values = ChartValuesAfterCompute(dir.filePath("before.csv"));
    }
    FakeServices fake;
    FormsFixture forms;
    QVERIFY(app::CaptureDesign().f != saved.f);
    fake.openAnswer = dir.filePath("helix.velmorat");
    Form1->openDesignAction->trigger();
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.openRequests[0].filter, QStringLiteral("Návrh Velmorat (*.velmorat)"));
    const app::TDesignDocument opened = app::CaptureDesign();
    QCOMPARE(opened.f, QStringLiteral("433,92"));
    QCOMPARE(opened.f + opened.O + opened.Alfa + opened.n + opened.k,
             saved.f + saved.O + saved.Alfa + saved.n + saved.k);
    QCOMPARE(app::DesignJson(opened), app::DesignJson(saved));
    QCOMPARE(Form3->TraceColour(), QColor(0, 128, 0));
    QVERIFY(Form9->pitchButton->isChecked());
    QCOMPARE(Form7->siCiPrecisionBox->currentText(), QStringLiteral("7"));
    QCOMPARE(FormAnalysis->wireDiameterEdit->text(), QStringLiteral("1,5"));
    // Nothing ran.
    QVERIFY(!platform::LastRun().Record());
    QCOMPARE(Form6->sampleList->LineCount(), std::int64_t(0));
    QCOMPARE(ChartValuesAfterCompute(dir.filePath("after.csv")), values);
  }

  void refusalsChangeNothing_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    FakeServices fake;
    FormsFixture forms;
    const QByteArray good = app::DesignJson(app::CaptureDesign());
    QJsonObject root = QJsonDocument::fromJson(good).object();
    auto with = [&](const QString& section, const QString& key, const QJsonValue& v) {
      QJsonObject changed = root;
      QJsonObject part = changed.value(section).toObject();
      part.insert(key, v);
      changed.insert(section, part);
      return QJsonDocument(changed).toJson();
    };
    QJsonObject newer = root;
    newer.insert(QStringLiteral("version"), 2);
    QJsonObject foreign = root;
    foreign.insert(QStringLiteral("format"), QStringLiteral("something-else"));
    QTest::newRow("not JSON") << QByteArray("f = 2400\n") << "nie je súbor návrhu";
    QTest::newRow("another JSON") << QJsonDocument(foreign).toJson() << "nie je súbor návrhu";
    QTest::newRow("newer version") << QJsonDocument(newer).toJson() << "novšej verzie";
    QTest::newRow("truncated") << good.left(good.size() / 2) << "neúplný";
    QTest::newRow("empty") << QByteArray() << "neúplný";
    QTest::newRow("number for a text")
        << with(QStringLiteral("design"), QStringLiteral("f"), 2400) << "„f“";
    QTest::newRow("text for a setting")
        << with(QStringLiteral("chart"), QStringLiteral("grid"), QStringLiteral("yes")) << "„grid“";
    QTest::newRow("not a colour") << with(QStringLiteral("chart"), QStringLiteral("trace"),
                                          QStringLiteral("#zz"))
                                  << "„trace“";
    QTest::newRow("state for a field")
        << with(QStringLiteral("sweep"), QStringLiteral("Edit1"), true) << "„sweep.Edit1“";
    QTest::newRow("object in a window")
        << with(QStringLiteral("integrals"), QStringLiteral("Edit1"), QJsonObject())
        << "integrals.Edit1";
  }
  void refusalsChangeNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    Write(dir.filePath("bad.velmorat"), contents);
    TypeInto(Form1->frequencyEdit, QStringLiteral("1000"));
    const QByteArray before = app::DesignJson(app::CaptureDesign());
    fake.openAnswer = dir.filePath("bad.velmorat");
    Form1->openDesignAction->trigger();
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
    QVERIFY2(fake.messages[0].text.contains(QStringLiteral("bad.velmorat")) &&
                 fake.messages[0].text.contains(reason),
             qPrintable(fake.messages[0].text));
    QCOMPARE(app::DesignJson(app::CaptureDesign()), before);
  }

  void unknownKeysAreIgnored() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    TypeInto(Form1->turnsEdit, QStringLiteral("12"));
    QJsonObject root = QJsonDocument::fromJson(app::DesignJson(app::CaptureDesign())).object();
    root.insert(QStringLiteral("comment"), QStringLiteral("from a later version"));
    QJsonObject sweep = root.value(QStringLiteral("sweep")).toObject();
    sweep.insert(QStringLiteral("Edit99"), QStringLiteral("1"));
    root.insert(QStringLiteral("sweep"), sweep);
    Write(dir.filePath("x.velmorat"), QJsonDocument(root).toJson());
    TypeInto(Form1->turnsEdit, QStringLiteral("10"));
    QVERIFY(app::OpenDesignFile(dir.filePath("x.velmorat")));
    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(Form1->turnsEdit->text(), QStringLiteral("12"));
  }

  void failedSaveKeepsTheOldFile() {
    FakeServices fake;
    FormsFixture forms;
    ExpectFullDiskKeepsOldFile(fake, QStringLiteral("d.velmorat"), 500,
                               QStringLiteral("Návrh sa nepodarilo uložiť."),
                               [] { Form1->saveDesignAction->trigger(); });
  }

  void recentDesignsReopen() {
    FakeServices fake;
    FormsFixture forms;
    QTemporaryDir dir;
    TypeInto(Form1->turnsEdit, QStringLiteral("15"));
    fake.saveAnswer = dir.filePath("recent.velmorat");
    Form1->saveDesignAction->trigger();
    TypeInto(Form1->turnsEdit, QStringLiteral("10"));
    Form1->FillRecentDesigns();
    const QList<QAction*> items = Form1->recentDesignsMenu->actions();
    QVERIFY(!items.isEmpty());
    QCOMPARE(items[0]->text(), QStringLiteral("recent.velmorat"));
    items[0]->trigger();
    QCOMPARE(Form1->turnsEdit->text(), QStringLiteral("15"));
  }

 private:
  QTemporaryDir settingsDir;
};

QTEST_MAIN(DesignFile)
#include "test_design_file.moc"

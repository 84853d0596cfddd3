// SPDX-License-Identifier: GPL-3.0-or-later
// The values window and the chart values window: layout, buttons, and the lists as views
// that can be scrolled, selected and copied.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/MainWindow.h"
#include "app/ChartValuesWindow.h"
#include "app/ValuesWindow.h"
#include "platform/widgets/MemoList.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

class ValuesWindows : public QObject {
  Q_OBJECT
 private slots:
  void valuesWindowLayout() {
    FakeServices fake;
    FormsFixture forms;
    QCOMPARE(Form6->size(), QSize(578, 408));
    QCOMPARE(Form6->sampleList->geometry(), QRect(0, 0, 193, 368));
    QCOMPARE(Form6->report->geometry(), QRect(193, 0, 385, 368));
    QVERIFY(Form6->report->isReadOnly());
    QCOMPARE(Form6->chartValuesButton->text(), QStringLiteral("Hodnoty samostatne"));
    QCOMPARE(Form6->closeButton->text(), QStringLiteral("&Close"));
    QVERIFY(Form6->chartValuesButton->geometry().left() < Form6->closeButton->geometry().left());
    QVERIFY(Form6->chartValuesButton->mapTo(Form6, QPoint(0, 0)).y() >= 368);

    // Resizable: the lists follow, the strip stays 40 high at the bottom.
    Form6->show();
    Form6->resize(800, 500);
    QCOMPARE(Form6->sampleList->geometry(), QRect(0, 0, 193, 460));
    QCOMPARE(Form6->report->geometry(), QRect(193, 0, 607, 460));
    QCOMPARE(Form6->closeButton->mapTo(Form6, QPoint(Form6->closeButton->width(), 0)).x(), 800 - 8);

    QTest::mouseClick(Form6->chartValuesButton, Qt::LeftButton);
    QVERIFY(Form11->isVisible());
    QTest::mouseClick(Form11->closeButton, Qt::LeftButton);
    QVERIFY(!Form11->isVisible());
    QTest::mouseClick(Form6->closeButton, Qt::LeftButton);
    QVERIFY(!Form6->isVisible());
  }

  void chartValuesWindowLayout() {
    FakeServices fake;
    FormsFixture forms;
    QCOMPARE(Form11->size(), QSize(425, 315));
    QCOMPARE(Form11->minimumSize(), Form11->maximumSize());
    QCOMPARE(Form11->angleList->geometry(), QRect(8, 24, 200, 249));
    QCOMPARE(Form11->valueList->geometry(), QRect(216, 24, 200, 249));
    for (QLabel* l : {Form11->angleCaption, Form11->valueCaption}) {
      QVERIFY(l->font().bold());
      QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    QCOMPARE(Form11->angleCaption->text(), QStringLiteral("Uhol [deg]"));
    QCOMPARE(Form11->valueCaption->text(), QStringLiteral("F(Theta)"));
    QVERIFY(Form11->angleCaption->geometry().bottom() < 24);
    QVERIFY(Form11->closeButton->geometry().top() > 24 + 249);
    QCOMPARE(Form11->closeButton->text(), QStringLiteral("&Close"));
  }

  void listsSelectAndCopy() {
    FakeServices fake;
    FormsFixture forms;
    Form1->stepEdit->setText("36");
    Form1->computeButton->click();
    platform::MemoList* list = Form6->sampleList;
    QCOMPARE(list->LineCount(), 12);
    Form6->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form6));

    // A click picks a line, Shift+Down extends, Ctrl+C copies the lines.
    const int lh = list->fontMetrics().height();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, lh + lh / 2));
    QCOMPARE(list->SelectionFirst(), 1);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(list->SelectionLast(), 3);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             list->Line(1) + '\n' + list->Line(2) + '\n' + list->Line(3));
    QVERIFY(QApplication::clipboard()->text().startsWith("-180;"));

    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), list->Text().chopped(1));

    // The angle list of the chart values window reads back as numbers.
    QCOMPARE(Form11->angleList->Number(10), 180.0L);
    QCOMPARE(Form11->angleList->Number(11), std::nullopt);
    QCOMPARE(Form6->sampleList->Number(1), std::nullopt);
  }

  void longListScrollsWithoutALineWidgetPerSample() {
    FakeServices fake;
    FormsFixture forms;
    Form1->stepEdit->setText(QLocale().toString(0.001));
    Form1->computeButton->click();
    platform::MemoList* list = Form11->valueList;
    QCOMPARE(list->LineCount(), 360001);
    QCOMPARE(list->verticalScrollBar()->maximum() + list->verticalScrollBar()->pageStep(), 360001);
    Form11->show();
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->SelectionFirst(), 360000);
    QCOMPARE(list->TopLine() + list->verticalScrollBar()->pageStep(), 360001);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->TopLine(), 0);
  }
};

QTEST_MAIN(ValuesWindows)
#include "test_values.moc"

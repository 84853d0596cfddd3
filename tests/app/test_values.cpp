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

#include "app/ChartValuesWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "platform/widgets/MemoList.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

// Operates the two windows through their widgets, with clicks and keys, and reads back geometry,
// selection, clipboard and scroll position. Each test sets up its own fake services and forms.
// Where samples are needed, a step is typed into the main window and its compute button clicked;
// the lists are read straight after, so the run has to be finished when click() returns.
class ValuesWindows : public QObject {
  Q_OBJECT
 private slots:
  void valuesWindowLayout() {
    FakeServices fake;
    FormsFixture forms;
    // The parts fill the window: 193 + 385 = 578 across, and 408 - 368 leaves 40 for the button
    // strip.
    QCOMPARE(Windows().values->size(), QSize(578, 408));
    QCOMPARE(Windows().values->sampleList->geometry(), QRect(0, 0, 193, 368));
    QCOMPARE(Windows().values->report->geometry(), QRect(193, 0, 385, 368));
    QVERIFY(Windows().values->report->isReadOnly());
    QCOMPARE(Windows().values->chartValuesButton->text(), QStringLiteral("Hodnoty samostatne"));
    QCOMPARE(Windows().values->closeButton->text(), QStringLiteral("&Zavrieť"));
    QVERIFY(Windows().values->chartValuesButton->geometry().left() <
            Windows().values->closeButton->geometry().left());
    // mapTo gives the position in window coordinates, whichever widget is the button's direct
    // parent.
    QVERIFY(Windows().values->chartValuesButton->mapTo(Windows().values, QPoint(0, 0)).y() >= 368);

    // Resizable: the lists follow, the strip stays 40 high at the bottom.
    Windows().values->show();
    // Resized while shown, because Qt holds back a hidden widget's resize event until it is shown.
    // The sample list keeps its width of 193, the report takes 800 - 193 = 607, and both become
    // 500 - 40 = 460 high.
    Windows().values->resize(800, 500);
    QCOMPARE(Windows().values->sampleList->geometry(), QRect(0, 0, 193, 460));
    QCOMPARE(Windows().values->report->geometry(), QRect(193, 0, 607, 460));
    // The mapped point lies one pixel past the button's right edge, so the button ends at 792 and
    // leaves a margin of 8.
    QCOMPARE(Windows()
                 .values->closeButton
                 ->mapTo(Windows().values, QPoint(Windows().values->closeButton->width(), 0))
                 .x(),
             800 - 8);

    // Both windows are still read through their pointers after closing, so closing must hide them
    // and not delete them.
    QTest::mouseClick(Windows().values->chartValuesButton, Qt::LeftButton);
    QVERIFY(Windows().chartValues->isVisible());
    QTest::mouseClick(Windows().chartValues->closeButton, Qt::LeftButton);
    QVERIFY(!Windows().chartValues->isVisible());
    QTest::mouseClick(Windows().values->closeButton, Qt::LeftButton);
    QVERIFY(!Windows().values->isVisible());
  }

  void chartValuesWindowLayout() {
    FakeServices fake;
    FormsFixture forms;
    QCOMPARE(Windows().chartValues->size(), QSize(425, 315));
    // Equal minimum and maximum sizes mean that the user cannot resize this window.
    QCOMPARE(Windows().chartValues->minimumSize(), Windows().chartValues->maximumSize());
    QCOMPARE(Windows().chartValues->angleList->geometry(), QRect(8, 24, 200, 249));
    QCOMPARE(Windows().chartValues->valueList->geometry(), QRect(216, 24, 200, 249));
    for (QLabel* l : {Windows().chartValues->angleCaption, Windows().chartValues->valueCaption}) {
      QVERIFY(l->font().bold());
      QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    QCOMPARE(Windows().chartValues->angleCaption->text(), QStringLiteral("Uhol [deg]"));
    QCOMPARE(Windows().chartValues->valueCaption->text(), QStringLiteral("F(Theta)"));
    // QRect::bottom() is the last row inside the rectangle, so the captions end at row 23 or
    // higher, just clear of the lists that start at 24.
    QVERIFY(Windows().chartValues->angleCaption->geometry().bottom() < 24);
    QVERIFY(Windows().chartValues->closeButton->geometry().top() > 24 + 249);
    QCOMPARE(Windows().chartValues->closeButton->text(), QStringLiteral("&Zavrieť"));
  }

  void listsSelectAndCopy() {
    FakeServices fake;
    FormsFixture forms;
    Windows().main->stepEdit->setText("36");
    Windows().main->computeButton->click();
    platform::MemoList* list = Windows().values->sampleList;
    QCOMPARE(list->LineCount(), 12);
    Windows().values->show();
    QVERIFY(QTest::qWaitForWindowExposed(Windows().values));

    // A click picks a line, Shift+Down extends, Ctrl+C copies the lines.
    const int lh = list->fontMetrics().height();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, lh + lh / 2));
    QCOMPARE(list->SelectionFirst(), 1);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(list->SelectionLast(), 3);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // Copied lines are joined by line breaks, with none after the last.
    QCOMPARE(QApplication::clipboard()->text(),
             list->Line(1) + '\n' + list->Line(2) + '\n' + list->Line(3));
    QVERIFY(QApplication::clipboard()->text().startsWith("-180;"));

    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // Text() has one character more at its end than the copy, so it is cut off before comparing.
    QCOMPARE(QApplication::clipboard()->text(), list->Text().chopped(1));

    // The angle list of the chart values window reads back as numbers.
    QCOMPARE(Windows().chartValues->angleList->Number(10), 180.0L);
    // This list has no header: index 10 is the eleventh and last angle, -180 + 10 * 36 = 180, and
    // index 11 is past the end, which gives no number.
    QCOMPARE(Windows().chartValues->angleList->Number(11), std::nullopt);
    // This line exists but holds an angle and a value split by a semicolon, so it does not read as
    // one number.
    QCOMPARE(Windows().values->sampleList->Number(1), std::nullopt);
  }

  void longListScrollsWithoutALineWidgetPerSample() {
    FakeServices fake;
    FormsFixture forms;
    // Written through QLocale so that the decimal separator is that of the default locale.
    Windows().main->stepEdit->setText(QLocale().toString(0.001));
    Windows().main->computeButton->click();
    platform::MemoList* list = Windows().chartValues->valueList;
    // 360 / 0.001 = 360000 intervals, so 360001 values, again without a header.
    QCOMPARE(list->LineCount(), 360001);
    // The bar counts in lines: its maximum is the top line at which the last page is exactly full.
    QCOMPARE(list->verticalScrollBar()->maximum() + list->verticalScrollBar()->pageStep(), 360001);
    Windows().chartValues->show();
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->SelectionFirst(), 360000);
    // End must also scroll until the last line sits at the bottom of the page, not merely select
    // it.
    QCOMPARE(list->TopLine() + list->verticalScrollBar()->pageStep(), 360001);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->TopLine(), 0);
  }
};

QTEST_MAIN(ValuesWindows)
#include "test_values.moc"

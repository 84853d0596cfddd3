// SPDX-License-Identifier: GPL-3.0-or-later
// The list's scroll bar skips repaints only when a change of range leaves its picture as it
// is: a list growing while its top is shown repaints the bar only while the handle moves.
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "platform/widgets/SteadyScrollBar.h"

namespace {

// A plain scroll bar's picture for a state.
QImage Picture(Qt::Orientation o, QSize size, int maximum, int value, int page) {
  QScrollBar bar(o);
  bar.resize(size);
  bar.setRange(0, maximum);
  bar.setPageStep(page);
  bar.setValue(value);
  return bar.grab().toImage();
}

}  // namespace

class SteadyScrollBarTest : public QObject {
  Q_OBJECT
 private slots:
  // The cached picture is painted without the bar painting itself from within its paint.
  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive repaint"))); }
  void repaintsOnlyWhenThePictureChanges_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("vertical") << int(Qt::Vertical);
    QTest::newRow("horizontal") << int(Qt::Horizontal);
  }
  void repaintsOnlyWhenThePictureChanges() {
    QFETCH(int, orientation);
    const auto o = static_cast<Qt::Orientation>(orientation);
    const QSize size = o == Qt::Vertical ? QSize(14, 300) : QSize(300, 14);
    platform::SteadyScrollBar bar(o);
    bar.resize(size);
    bar.setPageStep(20);
    bar.setRange(0, 0);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();

    int shownMaximum = bar.maximum(), shownValue = bar.value();
    int skipped = 0, painted = 0;
    auto change = [&](int maximum, int value) {
      const long long before = bar.PaintCount();
      bar.setRange(0, maximum);
      bar.setValue(value);
      QCoreApplication::processEvents();
      if (bar.PaintCount() == before) {
        ++skipped;
        // Not repainted: what is on screen is still right.
        QCOMPARE(Picture(o, size, maximum, value, 20),
                 Picture(o, size, shownMaximum, shownValue, 20));
      } else {
        ++painted;
        shownMaximum = maximum;
        shownValue = value;
      }
    };
    // A list growing from a few lines to many while its top is shown.
    for (int lines = 1; lines < 20000; lines = lines * 5 / 4 + 1) change(lines, 0);
    QVERIFY(skipped > 10);  // the handle stopped moving long before the end
    QVERIFY(painted > 3);   // while it shrank, it was repainted
    // Scrolled to the end: the handle moves, and then it stays at the end as the list grows.
    const long long before = bar.PaintCount();
    change(20000, 20000);
    QVERIFY(bar.PaintCount() > before);
    for (int lines = 20001; lines < 20100; lines += 7) change(lines, lines);
  }

  // The bar paints a look it showed before from its cache: whatever the state, its picture
  // is a plain scroll bar's.
  void paintsWhatAPlainBarPaints() {
    platform::SteadyScrollBar steady(Qt::Vertical);
    QScrollBar plain(Qt::Vertical);
    int step = 0;
    auto same = [&](const char* what) {
      ++step;
      const QImage a = steady.grab().toImage(), b = plain.grab().toImage();
      QVERIFY2(a == b, qPrintable(QStringLiteral("%1 (step %2)").arg(what).arg(step)));
    };
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) {
      bar->resize(14, 300);
      bar->setPageStep(20);
    }
    for (int round = 0; round < 3; ++round) {  // the looks come back: from the cache
      for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) bar->setRange(0, 0);
      same("no range");
      for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) bar->setRange(0, 30);
      same("a short list");
      for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) bar->setRange(0, 36000);
      same("a long list");
      for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) bar->setValue(36000);
      same("at its end");
      for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) bar->setValue(0);
    }
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) bar->setEnabled(false);
    same("disabled");
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) {
      bar->setEnabled(true);
      QPalette p = bar->palette();
      p.setColor(QPalette::Button, QColor(200, 30, 30));
      p.setColor(QPalette::Window, QColor(30, 200, 30));
      bar->setPalette(p);
    }
    same("other colours");
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&steady), &plain}) bar->resize(14, 180);
    same("shorter");
  }
};

QTEST_MAIN(SteadyScrollBarTest)
#include "test_steady_scroll_bar.moc"

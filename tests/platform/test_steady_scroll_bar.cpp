// The list's scroll bar skips repaints only when a change of range leaves its picture as it
// is: a list growing while its top is shown repaints the bar only while the handle moves.
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "platform/SteadyScrollBar.h"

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
};

QTEST_MAIN(SteadyScrollBarTest)
#include "test_steady_scroll_bar.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The sample store: exact numbers back, texts with the separator of the run, chunk borders,
// and appends announced in batches rather than one by one.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/MemoList.h"
#include "platform/session/SampleStore.h"

// Checks the store directly and through a MemoList bound to it by pointer. A test builds its own
// store and calls Clear with a decimal separator before it appends, since Clear both empties the
// store and sets the separator for later texts. Samples are then read back by index, as numbers or
// as text, while the growth signal waits for the event loop or for AnnounceNow.
class SampleStoreTest : public QObject {
  Q_OBJECT
 private slots:
  void keepsExactValuesAndTexts() {
    platform::SampleStore store;
    store.Clear(",");
    const long double third = 1.0L / 3;
    store.Append(-179.9L, third);
    store.Append(0, 1.5e-6L);
    QCOMPARE(store.Count(), 2);
    // Compared with ==, not with a tolerance: rounding through double would lose digits where long
    // double is wider.
    QVERIFY(store.Angle(0) == -179.9L);
    QVERIFY(store.Value(0) == third);
    QCOMPARE(store.AngleText(0), QStringLiteral("-179,9"));
    QCOMPARE(store.ValueText(0), QStringLiteral("0,333333333333333"));
    QCOMPARE(store.ValueText(1), QStringLiteral("1,5E-6"));
    store.Clear(".");
    QCOMPARE(store.Count(), 0);
    store.Append(-179.9L, 0.5L);
    QCOMPARE(store.AngleText(0), QStringLiteral("-179.9"));
  }

  void crossesChunkBorders() {
    platform::SampleStore store;
    store.Clear(",");
    // 196615 samples: 65535 and 65536 lie on two sides of a border, and the last index, 196614, in
    // a part-filled tail.
    const int n = 3 * 65536 + 7;
    for (int i = 0; i < n; ++i) store.Append(i, -i);
    QCOMPARE(store.Count(), n);
    for (int i : {0, 65535, 65536, 131072, n - 1}) {
      QVERIFY(store.Angle(i) == i);
      QVERIFY(store.Value(i) == -i);
    }
  }

  void announcesAppendsInBatches() {
    platform::SampleStore store;
    platform::MemoList list(&store, platform::MemoList::TColumn::Value);
    QSignalSpy grew(&store, &platform::SampleStore::Grew);
    store.Clear(",");
    for (int i = 0; i < 10000; ++i) store.Append(i, i);
    // The event loop has not run since the appends; QTRY_COMPARE below runs it.
    QCOMPARE(grew.count(), 0);
    QCOMPARE(list.LineCount(), 10000);  // the data is there at once
    QTRY_COMPARE(grew.count(), 1);      // the view hears of it once
    // In a scroll bar counted in lines, the last top line plus one page is the whole length.
    QCOMPARE(list.verticalScrollBar()->maximum() + list.verticalScrollBar()->pageStep(), 10000);
    store.Append(1, 1);
    store.AnnounceNow();
    QCOMPARE(grew.count(), 2);
  }

  void headerLineLeadsTheSamples() {
    platform::SampleStore store;
    platform::MemoList list(&store, platform::MemoList::TColumn::Sample);
    QCOMPARE(list.LineCount(), 0);
    store.Clear(",");
    list.SetHeader(QStringLiteral("Uhol;F(Theta)"));
    store.Append(-180, -12.5L);
    QCOMPARE(list.LineCount(), 2);
    QCOMPARE(list.Line(0), QStringLiteral("Uhol;F(Theta)"));
    QCOMPARE(list.Line(1), QStringLiteral("-180;-12,5"));
    QCOMPARE(list.Line(2), QString());
    // The line break also follows the last line.
    QCOMPARE(list.Text(QStringLiteral("\r\n")), QStringLiteral("Uhol;F(Theta)\r\n-180;-12,5\r\n"));
  }
};

QTEST_MAIN(SampleStoreTest)
#include "test_sample_store.moc"

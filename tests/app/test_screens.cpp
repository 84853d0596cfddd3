// SPDX-License-Identifier: GPL-3.0-or-later
// Small screens and dark desktops: every window with its frame fits a 1366 × 768 screen (the
// analysis window by scrolling its figures), and every heading and caption reads against what
// shows behind it (WCAG's 4,5:1) on Qt's light palette and on a dark one.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "app/AboutBox.h"
#include "app/AnalysisWindow.h"
#include "app/ChartValuesWindow.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "platform/widgets/Contrast.h"
#include "platform/widgets/Controls.h"
#include "specfun/IntegralsWindow.h"
#include "support/DarkPalette.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "sweep/SweepWindow.h"

namespace {

QList<QWidget*> AllWindows() {
  const TAppWindows& w = Windows();
  return {w.main,      w.rectChart,  w.settings, w.help,   w.about,       w.values,
          w.integrals, w.polarChart, w.sweep,    w.splash, w.chartValues, w.analysis};
}

// A title bar and borders as the common desktops draw them.
constexpr QSize Frame(16, 40);

}  // namespace

class Screens : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { QApplication::setPalette(QPalette()); }

  void everyWindowFitsASmallScreen() {
    FakeServices fake;
    FormsFixture forms;
    const QSize screen(1366, 768);
    QVERIFY2(QGuiApplication::primaryScreen()->size() == screen,
             "run by ctest, on the offscreen platform's 1366 × 768 screen (small_screen.json)");
    for (QWidget* w : AllWindows()) {
      const QSize outer =
          w->size() + (w->windowFlags() & Qt::FramelessWindowHint ? QSize() : Frame);
      QVERIFY2(outer.width() <= screen.width() && outer.height() <= screen.height(),
               qPrintable(QStringLiteral("%1 is %2 × %3")
                              .arg(w->objectName())
                              .arg(outer.width())
                              .arg(outer.height())));
      // Where the window may shrink, it may shrink to the screen.
      QVERIFY2(w->minimumSize().width() <= screen.width() - Frame.width() &&
                   w->minimumSize().height() <= screen.height() - Frame.height(),
               qPrintable(w->objectName()));
    }
  }

  // The analysis window opens within the screen it is on, whatever its size, and scrolls to
  // whatever it cannot show.
  void analysisWindowScrollsWhatItCannotShow() {
    FakeServices fake;
    FormsFixture forms;
    AnalysisWindow* a = Windows().analysis;
    const QRect free = a->screen()->availableGeometry();
    QVERIFY(a->width() + Frame.width() <= free.width());
    QVERIFY(a->height() + Frame.height() <= free.height());
    auto* scroll = a->findChild<QScrollArea*>(QStringLiteral("AnalysisScroll"));
    QVERIFY(scroll != nullptr);
    QVERIFY(scroll->widget()->isAncestorOf(a->saveButton));
    QVERIFY(scroll->widget()->isAncestorOf(a->necCheckButton));
    // Every figure shows whole once scrolled to.
    a->show();
    QVERIFY(QTest::qWaitForWindowExposed(a));
    scroll->ensureWidgetVisible(a->saveButton);
    const QRect button(a->saveButton->mapTo(scroll->viewport(), QPoint(0, 0)),
                       a->saveButton->size());
    QVERIFY(scroll->viewport()->rect().contains(button));
    a->hide();
  }

  void captionsRead_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void captionsRead() {
    QFETCH(bool, dark);
    if (dark) QApplication::setPalette(DarkPalette());
    FakeServices fake;
    FormsFixture forms;
    Windows().main->computeButton->click();
    QStringList faults;
    for (QWidget* window : AllWindows()) {
      for (QWidget* w : window->findChildren<QWidget*>()) {
        // A disabled control's text need not stand out (WCAG leaves inactive ones out).
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        QColor text, behind;
        QString caption;
        if (auto* g = dynamic_cast<platform::TTitledGroupBox*>(w)) {
          text = g->CaptionColour();
          behind = g->BackgroundColour();
          caption = g->title();
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().trimmed().isEmpty()) {
          text = l->palette().color(QPalette::WindowText);
          behind = platform::BackgroundBehind(l);
          caption = l->text();
        } else {
          continue;
        }
        const double ratio = platform::ContrastRatio(text, behind);
        if (ratio < platform::ReadableContrast)
          faults << QStringLiteral("%1/%2 \"%3\" %4:1")
                        .arg(window->objectName(), w->objectName(), caption.left(30))
                        .arg(ratio, 0, 'f', 2);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(Screens)
#include "test_screens.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's record of its drawing: lines joined into polylines, a pen going back and forth
// kept once, shapes let go when covered, copies, and the shapes drawn again clipped to the
// shown part.
#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTest>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ColourKey.h"
#include "support/DesktopLocale.h"

using platform::Canvas;

namespace {

// The canvas's shapes written as SVG.
QString Svg(const Canvas& c) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(c.size());
  QPainter p(&svg);
  c.PaintVectors(p);
  p.end();
  return QString::fromUtf8(bytes);
}

// Every point of every polyline in `svg`.
QList<QPointF> PolylinePoints(const QString& svg) {
  QList<QPointF> out;
  QRegularExpression polyline(QStringLiteral("<polyline[^>]*points=\"([^\"]*)\""));
  for (const auto& m : polyline.globalMatch(svg)) {
    for (const QString& pair : m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QStringList xy = pair.split(QLatin1Char(','));
      out.append(QPointF(xy[0].toDouble(), xy[1].toDouble()));
    }
  }
  return out;
}

}  // namespace

class CanvasRecordTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const std::string problem = UseDesktopLocale();
    QVERIFY2(problem.empty(), problem.c_str());
  }

  void linesJoinWhileThePenStays() {
    Canvas c(QSize(100, 100));
    c.SetSize(100, 100);
    const std::size_t start = c.RecordedSteps();  // the white picture it starts with
    c.MoveTo(0, 0);
    for (int i = 1; i <= 50; ++i) c.LineTo(i, i % 7);
    QCOMPARE(c.RecordedSteps(), start + 1);
    QCOMPARE(c.RecordedPoints(), 51);
    c.SetPenColour(Qt::red);
    c.LineTo(60, 60);
    QCOMPARE(c.RecordedSteps(), start + 2);
    c.MoveTo(10, 90);
    c.LineTo(20, 90);
    QCOMPARE(c.RecordedSteps(), start + 3);
    const QPoint more[] = {{30, 90}, {40, 80}};
    c.PolylineTo(more, 2);
    QCOMPARE(c.RecordedSteps(), start + 3);
    QCOMPARE(c.RecordedPoints(), 51 + 2 + 4);
  }

  // A fine angle step moves the pen back and forth between two pixels millions of times.
  void backAndForthIsKeptOnce() {
    Canvas c(QSize(100, 100));
    c.SetSize(100, 100);
    c.MoveTo(10, 10);
    for (int i = 0; i < 100000; ++i) {
      c.LineTo(11, 10);
      c.LineTo(10, 10);
    }
    c.LineTo(10, 11);
    c.LineTo(10, 10);
    c.LineTo(10, 11);
    c.LineTo(12, 12);
    QCOMPARE(c.RecordedPoints(), 5);  // 10,10 11,10 10,10 10,11 12,12
  }

  void coveredShapesAreLetGo() {
    Canvas c(QSize(200, 200));
    c.SetSize(200, 200);
    c.MoveTo(0, 0);
    c.LineTo(199, 199);
    c.Rectangle(0, 0, 200, 200);
    QCOMPARE(c.RecordedSteps(), std::size_t{1});
    QCOMPARE(c.RecordedPoints(), 0);
    c.Ellipse(50, 50, 150, 150);
    c.MoveTo(80, 100);
    c.LineTo(120, 100);  // inside the next ellipse
    const QPoint across[] = {{50, 100}, {150, 100}, {199, 0}};
    c.MoveTo(0, 0);
    c.PolylineTo(across, 3);  // in and out of it
    c.Ellipse(0, 0, 200, 200);
    // The rectangle still shows in the corners and the polyline's ends outside the ellipse; the
    // smaller ellipse, the inner line and the polyline's middle do not.
    QCOMPARE(c.RecordedSteps(), std::size_t{4});
    QCOMPARE(c.RecordedPoints(), 4);
    c.Rectangle(10, 10, 190, 190);
    QCOMPARE(c.RecordedSteps(), std::size_t{5});
    // What lies under a dotted outline shows in its gaps: of the last five steps only the
    // rectangle inside it goes.
    c.SetPenStyle(platform::TPenStyle::psDot);
    c.Rectangle(0, 0, 200, 200);
    QCOMPARE(c.RecordedSteps(), std::size_t{5});
    c.SetPenStyle(platform::TPenStyle::psSolid);
    c.Rectangle(0, 0, 200, 200);
    QCOMPARE(c.RecordedSteps(), std::size_t{1});
  }

  void copiesKeepTheLastOnly() {
    Canvas frame(QSize(100, 100));
    frame.SetSize(100, 100);
    frame.SetBrushColour(Qt::black);
    frame.Rectangle(0, 0, 100, 100);
    frame.SetPenColour(Qt::white);
    frame.SetBrushColour(Qt::white);
    frame.Ellipse(0, 0, 100, 100);
    // The disc the sweep copies its frame by: the ellipse's pixels, outline included.
    const QRegion disc = platform::ColourRegion(frame.Image(), Qt::white);
    QCOMPARE(disc.boundingRect(), QRect(0, 0, 100, 100));
    QVERIFY(disc.contains(QPoint(50, 0)) && disc.contains(QPoint(50, 50)));
    QVERIFY(!disc.contains(QPoint(0, 0)) && !disc.contains(QPoint(99, 99)));
    frame.SetPenColour(Qt::black);
    frame.MoveTo(0, 50);
    frame.LineTo(99, 50);
    Canvas c(QSize(100, 100));
    c.SetSize(100, 100);
    c.Rectangle(0, 0, 100, 100);
    for (int step = 0; step < 20; ++step) {
      c.CopyFrom(frame, disc);
      c.SetPenColour(Qt::red);
      c.MoveTo(50, 50);
      c.LineTo(50 + step % 3, 40);
      c.LineTo(50, 30);
    }
    QCOMPARE(c.RecordedSteps(), std::size_t{3});  // the background, the copy, the last trace
    // The black square the frame was drawn on lies under its disc: the copy leaves it out.
    QCOMPARE(c.RecordedPoints(), 2 + 3);
    QVERIFY(!Svg(c).contains(QStringLiteral("#000000\" fill-opacity")));
  }

  void drawnAgainWithinTheShownPart() {
    Canvas c(QSize(200, 200));
    c.SetSize(100, 100);
    c.SetPenColour(Qt::red);
    c.MoveTo(-50, 10);
    c.LineTo(150, 10);
    c.LineTo(50, 150);
    c.MoveTo(20, 20);
    c.LineTo(30, 40);
    const QString svg = Svg(c);
    const QList<QPointF> points = PolylinePoints(svg);
    QVERIFY(points.size() >= 6);
    for (const QPointF& p : points) {
      QVERIFY(p.x() >= 0 && p.x() <= 99);
      QVERIFY(p.y() >= 0 && p.y() <= 99);
    }
    QVERIFY(points.contains(QPointF(20, 20)) && points.contains(QPointF(30, 40)));
    // A line through a pixel's centre covers the pixel, as on the canvas.
    QVERIFY(svg.contains(QStringLiteral("matrix(1,0,0,1,0.5,0.5)")));
  }
};

QTEST_MAIN(CanvasRecordTest)
#include "test_canvas_record.moc"

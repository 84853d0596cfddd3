// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's plot drawn when it is seen: whichever steps are seen and whichever are replaced
// unseen, the canvas reads at every moment as drawing every step in full would leave it,
// traces reaching past the disc included.
#include <QTest>
#include <random>

#include "model/Sweep.h"
#include "platform/widgets/Canvas.h"
#include "sweep/StepPicture.h"

using platform::Canvas;

namespace {

constexpr int Size = model::SweepPlotSize;
constexpr int Centre = 202;

// A closed-ish trace around the centre whose radius wanders from the centre to past the
// outer circle, as a lobed pattern does.
model::TSweepTrace RandomTrace(std::mt19937& rng) {
  std::uniform_real_distribution<double> jump(-25, 25);
  std::uniform_real_distribution<double> start(0, 215);
  model::TSweepTrace t;
  double r = start(rng);
  auto at = [](double angle, double radius) {
    return model::TPixel{static_cast<int>(Centre + radius * std::sin(angle)),
                         static_cast<int>(Centre - radius * std::cos(angle))};
  };
  t.Start = at(-M_PI, r);
  for (int j = 0; j < 360; ++j) {
    r = std::clamp(r + jump(rng), 0.0, 216.0);
    t.Points.push_back(at(-M_PI + j * M_PI / 180, r));
  }
  return t;
}

bool Same(const QImage& a, const QImage& b) { return a == b; }

}  // namespace

class StepPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void readsAsEveryStepDrawnInFull() {
    Canvas scratch(QSize(Size, Size));
    const QRegion disc = SweepDiscArea(scratch);
    Canvas frame(QSize(Size, Size));
    frame.SetPenColour(Qt::black);
    frame.SetBrushColour(QColor(255, 255, 200));
    frame.Ellipse(0, 0, Size, Size);

    Canvas lazy(QSize(Size, Size)), full(QSize(Size, Size));
    TSweepStepPicture picture(lazy, frame, disc, QPoint(Centre, Centre));
    const QColor colours[] = {QColor(0, 160, 0), QColor(200, 0, 0), QColor(0, 0, 220)};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> look(0, 9);
    model::TSweepTrace trace;
    int reads = 0;
    for (int step = 0; step < 120; ++step) {
      const QColor colour = colours[step % 3];
      picture.Retire();
      trace = RandomTrace(rng);
      picture.Show(trace, QColor(255, 255, 200), colour);

      full.CopyFrom(frame, disc);
      full.SetBrushColour(QColor(255, 255, 200));
      full.SetPenStyle(platform::TPenStyle::psSolid);
      full.SetPenColour(colour);
      full.MoveTo(trace.Start.x, trace.Start.y);
      std::vector<QPoint> points;
      for (const model::TPixel& p : trace.Points) points.emplace_back(p.x, p.y);
      full.PolylineTo(points.data(), points.size());

      if (look(rng) == 0) {  // somebody looks: the picture is the full drawing's
        ++reads;
        QVERIFY2(Same(lazy.Image(), full.Image()), qPrintable(QString::number(step)));
      }
    }
    QVERIFY(reads > 5);
    QVERIFY(Same(lazy.Image(), full.Image()));
    QCOMPARE(lazy.PenPos(), full.PenPos());
    QCOMPARE(lazy.PenColour(), full.PenColour());
    QCOMPARE(lazy.BrushColour(), full.BrushColour());

    // The traces did reach past the disc, so what replaced steps left there was tested.
    int outside = 0;
    for (int y = 0; y < Size; ++y)
      for (int x = 0; x < Size; ++x)
        if (!disc.contains(QPoint(x, y)) && full.Pixel(x, y) != QColor(Qt::white)) ++outside;
    QVERIFY(outside > 100);
  }

  void drawingOnTheCanvasDrawsTheWaitingStepFirst() {
    Canvas scratch(QSize(Size, Size));
    const QRegion disc = SweepDiscArea(scratch);
    Canvas frame(QSize(Size, Size));
    frame.Ellipse(0, 0, Size, Size);
    Canvas lazy(QSize(Size, Size));
    TSweepStepPicture picture(lazy, frame, disc, QPoint(Centre, Centre));
    model::TSweepTrace trace{{Centre, Centre}, {{Centre, 10}}};
    picture.Show(trace, Qt::white, QColor(0, 160, 0));
    // A line drawn over the plot now lands on top of the step's trace, not under it.
    lazy.SetPenColour(Qt::red);
    lazy.MoveTo(Centre - 5, 100);
    lazy.LineTo(Centre + 5, 100);
    QCOMPARE(lazy.Pixel(Centre, 100), QColor(Qt::red));
    QCOMPARE(lazy.Pixel(Centre, 50), QColor(0, 160, 0));
  }
};

QTEST_MAIN(StepPictureTest)
#include "test_step_picture.moc"

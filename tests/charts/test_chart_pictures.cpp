// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' and the sweep plot's pictures: the context menu, PNG as shown, SVG drawn as
// vectors with the labels as text, the clipboard, and a failed save that leaves the old file.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/ValuesWindow.h"
#include "charts/ChartSettingsDialog.h"
#include "charts/PolarChartWindow.h"
#include "charts/RectChartWindow.h"
#include "model/Sweep.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ChartPicture.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/MemoList.h"
#include "support/DesktopLocale.h"
#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTest.h"
#include "support/PerTestWindows.h"
#include "sweep/SweepWindow.h"

namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the tests look at in an SVG file.
struct SvgSummary {
  QString error;
  QString viewBox;
  double widthMm = 0;
  QStringList elements;
  QStringList texts;
  QStringList polylineStrokes;  // the stroke in force at each polyline
  QStringList points;           // every polyline's points
};

SvgSummary ReadSvg(const QByteArray& svg) {
  SvgSummary s;
  QXmlStreamReader xml(svg);
  QStringList strokes{QStringLiteral("none")};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) strokes.removeLast();
    if (!xml.isStartElement()) continue;
    const QString name = xml.name().toString();
    const QXmlStreamAttributes a = xml.attributes();
    s.elements.append(name);
    if (name == QLatin1String("svg")) {
      s.viewBox = a.value(QLatin1String("viewBox")).toString();
      s.widthMm = a.value(QLatin1String("width")).toString().chopped(2).toDouble();
    } else if (name == QLatin1String("g")) {
      strokes.append(a.hasAttribute(QLatin1String("stroke"))
                         ? a.value(QLatin1String("stroke")).toString()
                         : strokes.last());
    } else if (name == QLatin1String("polyline")) {
      s.polylineStrokes.append(strokes.last());
      s.points.append(a.value(QLatin1String("points")).toString());
    } else if (name == QLatin1String("text")) {
      s.texts.append(xml.readElementText());
    }
  }
  if (xml.hasError()) s.error = xml.errorString();
  return s;
}

// An SVG picture of `size`: it parses, holds polylines and no pixels, its numbers are written
// with points whatever the locale, and every one of `texts` is in it.
void CheckSvg(const QByteArray& svg, QSize size, const QStringList& texts) {
  const SvgSummary s = ReadSvg(svg);
  QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
  QVERIFY(QSvgRenderer(svg).isValid());
  QCOMPARE(QSvgRenderer(svg).viewBox(), QRect(QPoint(0, 0), size));
  QCOMPARE(s.viewBox, QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
  // The size on paper is that on screen.
  QVERIFY(qAbs(s.widthMm / 25.4 * QGuiApplication::primaryScreen()->logicalDotsPerInchY() -
               size.width()) < 0.01);
  QVERIFY(s.elements.contains(QStringLiteral("polyline")));
  QVERIFY(!s.elements.contains(QStringLiteral("image")));
  for (const QString& pts : s.points)
    for (const QString& pair : pts.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QStringList xy = pair.split(QLatin1Char(','));
      QCOMPARE(xy.size(), 2);
      bool okX = false, okY = false;
      QLocale::c().toDouble(xy[0], &okX);
      QLocale::c().toDouble(xy[1], &okY);
      QVERIFY2(okX && okY, qPrintable(pair));
    }
  for (const QString& t : texts) QVERIFY2(s.texts.contains(t), qPrintable(t));
}

// Whether a pixel is mostly red, as a red line is once smoothed over its neighbours.
bool Reddish(QRgb c) {
  return qRed(c) > 128 && qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}

// Share of the red pixels of `a` within `area` with a reddish pixel of `b` at most one away:
// 1 when `b` draws every line of `a` where `a` has it.
double RedFoundIn(const QImage& a, const QImage& b, const QRect& area) {
  int red = 0, found = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (a.pixel(x, y) != qRgb(255, 0, 0)) continue;
      ++red;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx)
          near = b.rect().contains(x + dx, y + dy) && Reddish(b.pixel(x + dx, y + dy));
      if (near) ++found;
    }
  return red == 0 ? 0 : static_cast<double>(found) / red;
}

QImage Rendered(const QByteArray& svg, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::black);
  QPainter p(&out);
  QSvgRenderer(svg).render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return out;
}

// The sweep plot as shown (`shown`) and as its SVG draws it (`drawn`), `canvas` the plot's
// place in both.
void CheckSweepDrawing(const QImage& shown, const QImage& drawn, const QRect& canvas) {
  QVERIFY(RedFoundIn(shown, drawn, canvas) > 0.98);
  QVERIFY(RedFoundIn(drawn, shown, canvas) > 0.98);
  // Outside the disc the plot shows the window's face, as on screen.
  for (const QPoint& corner :
       {canvas.topLeft() + QPoint(3, 3), canvas.topRight() + QPoint(-3, 3),
        canvas.bottomLeft() + QPoint(3, -3), canvas.bottomRight() + QPoint(-3, -3)})
    QCOMPARE(drawn.pixelColor(corner), shown.pixelColor(corner));
  // Earlier traces leave the odd pixel just outside the disc the frame is copied by; drawn as
  // a circle, the frame's outline covers some of them. Everything else red shows.
  const double centre = (model::SweepPlotSize - 1) / 2.0;
  for (int y = canvas.top(); y <= canvas.bottom(); ++y)
    for (int x = canvas.left(); x <= canvas.right(); ++x) {
      if (shown.pixel(x, y) != qRgb(255, 0, 0) || RedFoundIn(shown, drawn, QRect(x, y, 1, 1)) > 0)
        continue;
      const double r = std::hypot(x - canvas.left() - centre, y - canvas.top() - centre);
      QVERIFY2(r > centre - 2 && r < centre + 2, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void RightClick(QWidget* w, QPoint at) {
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
}

const QStringList PolarAngles{"0°",   "30°",   "60°",   "90°",  "120°", "150°",
                              "180°", "-150°", "-120°", "-90°", "-60°", "-30°"};

}  // namespace

class ChartPictures : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const std::string problem = UseDesktopLocale();
    QVERIFY2(problem.empty(), problem.c_str());
  }
  void init() {
    windows.Make();
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
  }
  void cleanup() {
    delete dir;
    windows.Drop();
  }

  void menusOfThePictures();
  void polarChartAsPng();
  void polarChartAsSvg();
  void rectChartAsSvg();
  void namesAndTheDialog();
  void copyToTheClipboard();
  void fineStepKeepsThePictureSmall();
  void failedSaveKeepsTheOldFile_data();
  void failedSaveKeepsTheOldFile();
  void sweepPlot();

 private:
  // A run of the default design with both charts shown.
  bool DefaultRun() {
    Windows().settings->autoShowBox->setChecked(true);  // the charts come up after the run
    Windows().settings->rectangularBox->setChecked(true);
    Windows().settings->polarBox->setChecked(true);
    Windows().main->show();
    Windows().main->computeButton->click();
    return Windows().rectChart->isVisible() && Windows().polarChart->isVisible() &&
           windows.fake->messages.isEmpty();
  }
  QString Path(const char* name) const { return dir->filePath(QString::fromUtf8(name)); }
  // Saves through the menu as the user would, answering the dialog with `path`.
  void SaveByMenu(QWidget* window, const QString& path) {
    windows.fake->saveAnswer = path;
    QMenu* menu = platform::PictureMenu(window);
    QVERIFY(menu);
    menu->findChild<QAction*>(QStringLiteral("SavePicture"))->trigger();
  }

  PerTestWindows windows;
  QTemporaryDir* dir = nullptr;
};

void ChartPictures::menusOfThePictures() {
  for (QWidget* window :
       {static_cast<QWidget*>(Windows().rectChart), static_cast<QWidget*>(Windows().polarChart),
        static_cast<QWidget*>(Windows().sweep)}) {
    window->show();
    QMenu* menu = platform::PictureMenu(window);
    QVERIFY(menu);
    QCOMPARE(window->contextMenuPolicy(), Qt::CustomContextMenu);
    QStringList texts;
    for (QAction* a : menu->actions()) texts.append(a->text());
    QCOMPARE(texts, (QStringList{QString::fromUtf8("Uložiť obrázok…"),
                                 QString::fromUtf8("Kopírovať obrázok")}));
  }
  // A right click on the picture opens the menu without waiting for it; one beside the sweep's
  // plot does not.
  for (QWidget* target : {static_cast<QWidget*>(Windows().polarChart->canvas),
                          static_cast<QWidget*>(Windows().polarChart),
                          static_cast<QWidget*>(Windows().polarChart->Label(9)),
                          static_cast<QWidget*>(Windows().rectChart->canvas),
                          static_cast<QWidget*>(Windows().sweep->plot),
                          static_cast<QWidget*>(Windows().sweep->angle180Label)}) {
    QMenu* menu = platform::PictureMenu(target->window());
    RightClick(target, QPoint(3, 3));
    QVERIFY2(menu->isVisible(), qPrintable(target->objectName()));
    menu->hide();
  }
  RightClick(Named(Windows().sweep, "GroupBox1"), QPoint(10, 10));
  QVERIFY(!platform::PictureMenu(Windows().sweep)->isVisible());
}

void ChartPictures::polarChartAsPng() {
  QVERIFY(DefaultRun());
  SaveByMenu(Windows().polarChart, Path("polar.png"));
  QVERIFY(windows.fake->messages.isEmpty());
  const QImage png(Path("polar.png"));
  QCOMPARE(png.size(), Windows().polarChart->size());
  QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
           Windows().polarChart->grab().toImage().convertToFormat(QImage::Format_RGB32));
  int red = 0;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x)
      if (png.pixel(x, y) == qRgb(255, 0, 0)) ++red;
  QVERIFY(red > 500);
}

void ChartPictures::polarChartAsSvg() {
  QVERIFY(DefaultRun());
  SaveByMenu(Windows().polarChart, Path("polar.svg"));
  QVERIFY(windows.fake->messages.isEmpty());
  const QByteArray svg = Read(Path("polar.svg"));
  CheckSvg(svg, Windows().polarChart->size(), PolarAngles);
  // The trace is a red polyline; the record of a run stays small.
  QVERIFY(ReadSvg(svg).polylineStrokes.contains(QStringLiteral("#ff0000")));
  QVERIFY(Windows().polarChart->canvas->RecordedSteps() < 30);
  QVERIFY(Windows().polarChart->canvas->RecordedPoints() < 10000);
  // Drawn, it shows the trace where the window shows it, and the labels at their places.
  const QImage shown = Windows().polarChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage drawn = Rendered(svg, Windows().polarChart->size());
  const QRect canvas = Windows().polarChart->canvas->geometry();
  QVERIFY(RedFoundIn(shown, drawn, canvas) > 0.999);
  QVERIFY(RedFoundIn(drawn, shown, canvas) > 0.98);
  for (int n : {5, 9, 11, 16}) {
    const QRect r = Windows().polarChart->Label(n)->geometry();
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(drawn.pixel(x, y)) < 80) ++dark;
    QVERIFY2(dark > 5, qPrintable(Windows().polarChart->Label(n)->text()));
  }
}

void ChartPictures::rectChartAsSvg() {
  QVERIFY(DefaultRun());
  SaveByMenu(Windows().rectChart, Path("rect.svg"));
  QVERIFY(windows.fake->messages.isEmpty());
  const QByteArray svg = Read(Path("rect.svg"));
  CheckSvg(
      svg, Windows().rectChart->size(),
      {"-180", "0", "180", "Uhol [°]", "F(Theta) [dB]", Windows().rectChart->Label(8)->text()});
  const QImage shown = Windows().rectChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage drawn = Rendered(svg, Windows().rectChart->size());
  QVERIFY(RedFoundIn(shown, drawn, Windows().rectChart->canvas->geometry()) > 0.999);
  QVERIFY(RedFoundIn(drawn, shown, Windows().rectChart->canvas->geometry()) > 0.98);
}

void ChartPictures::namesAndTheDialog() {
  QVERIFY(DefaultRun());
  SaveByMenu(Windows().polarChart, Path("bez"));
  QCOMPARE(windows.fake->saveRequests.size(), 1);
  const platform::TSaveRequest& r = windows.fake->saveRequests.constFirst();
  QCOMPARE(r.initialName, QStringLiteral("Graf.png"));
  QCOMPARE(r.filter, QStringLiteral("PNG (*.png);;SVG (*.svg)"));
  QVERIFY(!QFile::exists(Path("bez")));
  QCOMPARE(QImage(Path("bez.png")).size(), Windows().polarChart->size());
  SaveByMenu(Windows().polarChart, Path("VEĽKÉ.SVG"));
  QVERIFY(Read(Path("VEĽKÉ.SVG")).contains("<svg"));
  SaveByMenu(Windows().polarChart, Path("iny.jpg"));
  QCOMPARE(QImage(Path("iny.jpg.png")).size(), Windows().polarChart->size());
  // Cancelled: nothing is written and nothing said.
  const int files = QDir(dir->path()).entryList(QDir::Files).size();
  windows.fake->saveAnswer.reset();
  platform::PictureMenu(Windows().polarChart)
      ->findChild<QAction*>(QStringLiteral("SavePicture"))
      ->trigger();
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), files);
  QVERIFY(windows.fake->messages.isEmpty());
}

void ChartPictures::copyToTheClipboard() {
  QVERIFY(DefaultRun());
  QGuiApplication::clipboard()->clear();
  platform::PictureMenu(Windows().polarChart)
      ->findChild<QAction*>(QStringLiteral("CopyPicture"))
      ->trigger();
  const QImage copied = QGuiApplication::clipboard()->image();
  QCOMPARE(copied.size(), Windows().polarChart->size());
  QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
           Windows().polarChart->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A fine angle step draws a line per sample, mostly back and forth between neighbouring
// pixels: the record, and the SVG file, keep each line once.
void ChartPictures::fineStepKeepsThePictureSmall() {
  Windows().main->stepEdit->setText(QLocale().toString(0.001));
  QVERIFY(DefaultRun());
  QCOMPARE(Windows().values->sampleList->LineCount(), 1 + 2 * 360001);
  for (ChartWindow* chart : {static_cast<ChartWindow*>(Windows().rectChart),
                             static_cast<ChartWindow*>(Windows().polarChart)}) {
    QVERIFY(chart->canvas->RecordedPoints() < 20000);
    QVERIFY(platform::PictureSvg(chart->Picture()).size() < 1000000);
  }
}

void ChartPictures::failedSaveKeepsTheOldFile_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("PNG") << QStringLiteral("old.png");
  QTest::newRow("SVG") << QStringLiteral("old.svg");
}

void ChartPictures::failedSaveKeepsTheOldFile() {
  QFETCH(QString, name);
  QVERIFY(DefaultRun());
  const QString path = dir->filePath(name);
  const QByteArray old(700, 'x');
  {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(old), old.size());
  }
  {
    const FileSizeLimit limit(1000);
    QVERIFY(limit.InForce());
    SaveByMenu(Windows().polarChart, path);
  }
  QCOMPARE(windows.fake->messages.size(), 1);
  QCOMPARE(windows.fake->messages[0].text,
           QString::fromUtf8("Obrázok sa nepodarilo uložiť.\nDôvod: ") +
               QString::fromLocal8Bit(std::strerror(EFBIG)) +
               QString::fromUtf8(".\nPôvodný súbor ostal nezmenený."));
  QCOMPARE(windows.fake->messages[0].kind, RecordedMessage::Kind::Warning);
  QCOMPARE(Read(path), old);
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{name});
  // A folder that is not there fails alike.
  windows.fake->messages.clear();
  SaveByMenu(Windows().polarChart, dir->filePath(QStringLiteral("missing/") + name));
  QCOMPARE(windows.fake->messages.size(), 1);
}

void ChartPictures::sweepPlot() {
  Windows().sweep->show();
  Windows().sweep->circumferenceButton->setChecked(true);
  Windows().sweep->stepCountEdit->setText(QStringLiteral("40"));
  Windows().sweep->anglePrecisionEdit->setText(QStringLiteral("360"));
  QTest::mouseClick(Windows().sweep->startButton, Qt::LeftButton);
  QVERIFY(!Windows().sweep->Running());
  QCOMPARE(static_cast<int>(Windows().sweep->gauge->Progress()), 41);
  QVERIFY(windows.fake->messages.isEmpty());
  // Step after step the same frame is copied over the last trace: the record keeps what shows,
  // the last trace and the bits of earlier ones left just outside the disc, not 41 traces.
  QVERIFY2(Windows().sweep->plot->RecordedSteps() < 60,
           qPrintable(QString::number(Windows().sweep->plot->RecordedSteps())));
  QVERIFY2(Windows().sweep->plot->RecordedPoints() < 3 * 361,
           qPrintable(QString::number(Windows().sweep->plot->RecordedPoints())));

  const QRect area = platform::PictureArea(Windows().sweep->PlotPicture());
  QVERIFY(area.contains(Windows().sweep->plot->geometry()));
  QVERIFY(area.contains(Windows().sweep->maximumLabel->geometry()));
  QVERIFY(!area.intersects(Windows().sweep->delayEdit->geometry()));
  SaveByMenu(Windows().sweep, Path("sweep.svg"));
  SaveByMenu(Windows().sweep, Path("sweep.png"));
  QVERIFY(windows.fake->messages.isEmpty());
  const QByteArray svg = Read(Path("sweep.svg"));
  CheckSvg(svg, area.size(), PolarAngles + QStringList{Windows().sweep->maximumLabel->text()});
  QVERIFY(
      !ReadSvg(svg).texts.contains(Windows().sweep->sweptValueLabel->text()));  // outside the plot
  const QImage png(Path("sweep.png"));
  QCOMPARE(png.size(), area.size());
  CheckSweepDrawing(png.convertToFormat(QImage::Format_RGB32), Rendered(svg, area.size()),
                    Windows().sweep->plot->geometry().translated(-area.topLeft()));
}

QTEST_MAIN(ChartPictures)
#include "test_chart_pictures.moc"

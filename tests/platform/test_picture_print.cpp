// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's picture printed into a PDF file: vectors with the labels and the title as text that
// pdftotext finds, not one picture of pixels.
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "platform/desktop/PrintFile.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/PicturePrint.h"

namespace {

const QString Title = QString::fromUtf8("Vyžarovacia charakteristika – f = 433,92 MHz");

// A small chart: an axis cross, a trace, grid circles, and labels as the chart windows set
// them (one sized in points, one in pixels).
struct Chart {
  QWidget window;
  platform::Canvas* canvas;
  Chart() {
    window.resize(420, 320);
    window.setAutoFillBackground(true);
    canvas = new platform::Canvas(QSize(300, 240), &window);
    canvas->move(60, 40);
    canvas->SetSize(300, 240);
    canvas->SetPenColour(Qt::black);
    canvas->MoveTo(0, 120);
    canvas->LineTo(300, 120);
    canvas->MoveTo(150, 0);
    canvas->LineTo(150, 240);
    canvas->SetPenColour(Qt::red);
    canvas->MoveTo(10, 200);
    for (int x = 20; x <= 290; x += 10) canvas->LineTo(x, 120 - (x - 150) * (x - 150) / 200 + 60);
    canvas->SetPenColour(Qt::gray);
    canvas->SetPenStyle(platform::TPenStyle::psDot);
    canvas->SetBrushColour(Qt::white);
    canvas->Ellipse(90, 60, 210, 180);
    canvas->Ellipse(120, 90, 180, 150);
    auto* zero = new QLabel(QStringLiteral("0dB"), &window);
    zero->move(20, 150);
    QFont points = zero->font();
    points.setPointSize(8);
    zero->setFont(points);
    auto* angle = new QLabel(QString::fromUtf8("90°"), &window);
    angle->move(370, 150);
    QFont pixels = angle->font();
    pixels.setPixelSize(11);
    angle->setFont(pixels);
    new QLabel(QStringLiteral("-10dB"), &window);
  }
  platform::TPictureSource Source() { return {&window, canvas, QRect()}; }
};

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every stream of `pdf`, inflated where it is compressed.
QByteArray Streams(const QByteArray& pdf) {
  QByteArray all;
  qsizetype at = 0;
  while ((at = pdf.indexOf("stream\n", at)) >= 0) {
    const qsizetype object = pdf.lastIndexOf(" obj", at);
    const qsizetype end = pdf.indexOf("endstream", at);
    if (object < 0 || end < 0) break;
    const QByteArray body = pdf.mid(at + 7, end - at - 7);
    if (pdf.mid(object, at - object).contains("/FlateDecode")) {
      // qUncompress wants zlib's data after the inflated size, big-endian; a guess will do.
      all += qUncompress(QByteArray("\x00\x10\x00\x00", 4) + body);
    } else {
      all += body;
    }
    all += '\n';
    at = end + 9;
  }
  return all;
}

}  // namespace

class PicturePrint : public QObject {
  Q_OBJECT
 private slots:
  void pdfHoldsVectorsAndTexts() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: install Debian's poppler-utils");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("graf.pdf"));
    Chart chart;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(platform::PrintSafely(printer, [&chart](QPrinter& p) {
      return platform::PrintPicture(chart.Source(), p, Title);
    }));
    const QByteArray pdf = Read(path);
    QVERIFY(platform::PdfWrittenWhole(pdf));

    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    QCOMPARE(text.exitCode(), 0);
    const QString found = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& t :
         {Title, QStringLiteral("0dB"), QString::fromUtf8("90°"), QStringLiteral("-10dB")})
      QVERIFY2(found.contains(t), qPrintable(t + " not in: " + found));
    // The title stands above every label.
    QVERIFY(found.indexOf(Title) < found.indexOf(QStringLiteral("-10dB")));

    // Vectors, not a picture: no image in the file, and the page draws lines and curves.
    QVERIFY(!pdf.contains("/Subtype /Image"));
    const QByteArray content = Streams(pdf);
    const qsizetype lines = content.count(" l\n"), curves = content.count(" c\n");
    QVERIFY2(lines >= 20, qPrintable(QString::number(lines)));
    QVERIFY2(curves >= 8, qPrintable(QString::number(curves)));  // two circles, four arcs each
    // Lines of one pixel are one of the window's pixels wide, not the printer's thinnest.
    QVERIFY(!content.contains("\n0 w "));
    QVERIFY(content.contains("\n1 w "));
  }

  // A picture wider than the page is made smaller to fit it whole; an unusable printer fails.
  void fitsThePage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("siroky.pdf"));
    Chart chart;
    chart.window.resize(4000, 320);
    (new QLabel(QStringLiteral("koniec"), &chart.window))->move(3940, 300);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(platform::PrintPicture(chart.Source(), printer, Title));
    QProcess bbox;
    bbox.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
               {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QVERIFY(bbox.waitForFinished(60000));
    const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\""));
    const double width = page.match(html).captured(1).toDouble();
    QVERIFY(width > 0);
    int words = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      QVERIFY(m.captured(1).toDouble() >= 0);
      QVERIFY(m.captured(2).toDouble() <= width);
      ++words;
    }
    QVERIFY(words >= 6);
    QVERIFY(html.contains(QStringLiteral(">koniec<")));  // the window's far end is on the page

    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/x.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!platform::PrintPicture(chart.Source(), nowhere, Title));
  }
};

QTEST_MAIN(PicturePrint)
#include "test_picture_print.moc"

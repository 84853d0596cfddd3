// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped design's build sheet printed into a PDF file: pdftotext finds every dimension as
// the model gives it to 0,1 mm, and on every template page the 100 mm bar measures 283,46 pt
// in the page's own drawing commands; the page is A4 and nothing but the PDF is left behind.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "app/BuildSheetPrint.h"
#include "model/Analysis.h"
#include "model/BuildSheet.h"
#include "model/NecDeck.h"
#include "support/FakeServices.h"

namespace {

constexpr double PointsPerMm = 72 / 25.4;

model::TBuildSheet ShippedSheet() {
  const model::TDesignInput in = model::ShippedDesignInput();
  const model::TBuildSheetResult r =
      model::BuildSheet(in, model::ComputeHelixDesign(in), model::NecDefaultOptions(in),
                        model::DefaultBuildSheetOptions(in));
  return r.sheet.value();
}

// The model's figure rounded to 0,1, written with the locale's separator: worked out here
// on its own rather than through the sheet's formatting.
QString Rounded(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", std::round(static_cast<double>(value) * 10) / 10);
  return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

app::TBuildSheetTexts Texts() {
  const QLocale l;
  return {{QStringLiteral("f"), QStringLiteral("2400 MHz")},
          {QStringLiteral("O"), l.toString(1.1, 'f', 1) + QStringLiteral(" λ")},
          {QStringLiteral("Alfa"), l.toString(13.5, 'f', 1) + QStringLiteral("°")},
          {QStringLiteral("n"), QStringLiteral("10")},
          {QStringLiteral("GainKingWong"), l.toString(14.2, 'f', 2) + QStringLiteral(" dBi")},
          {QStringLiteral("AxialRatio"), l.toString(0.41, 'f', 2) + QStringLiteral(" dB")},
          {QStringLiteral("Beamwidth"), l.toString(30.1, 'f', 1) + QStringLiteral("°")},
          {QStringLiteral("Band"), QStringLiteral("1650 … 2909 MHz")},
          {QStringLiteral("Poznámka"), QStringLiteral("skúšobný výtlačok")}};
}

QByteArray Read(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The PDF's Flate streams, inflated (zlib's data behind Qt's four-byte size header, which
// only needs to be a first guess).
QList<QByteArray> Streams(const QByteArray& pdf) {
  QList<QByteArray> streams;
  qsizetype at = 0;
  for (;;) {
    const qsizetype keyword = pdf.indexOf("stream", at);
    if (keyword < 0) break;
    qsizetype start = keyword + 6;
    if (pdf.mid(start, 2) == "\r\n")
      start += 2;
    else if (pdf.at(start) == '\n')
      start += 1;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    const QByteArray dictionary = pdf.mid(pdf.lastIndexOf("<<", keyword), keyword);
    if (dictionary.contains("/FlateDecode")) {
      QByteArray raw = QByteArray::fromHex("00100000") + pdf.mid(start, end - start);
      const QByteArray inflated = qUncompress(raw);
      if (!inflated.isEmpty()) streams.push_back(inflated);
    }
    at = end + 9;
  }
  return streams;
}

struct TLine {
  double x1, y1, x2, y2;
};

// The straight lines a content stream strokes ("x y m x y l"), in points on the page: the
// operators cm, q and Q move them as the page does.
QList<TLine> StrokedLines(const QByteArray& content) {
  struct TMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    QPointF Map(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
    TMatrix Then(const TMatrix& m) const {  // this, then m
      return {a * m.a + b * m.c, a * m.b + b * m.d,       c * m.a + d * m.c,
              c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
    }
  };
  QList<TLine> lines;
  QList<TMatrix> stack;
  TMatrix ctm;
  QList<double> operands;
  std::optional<QPointF> from;
  for (const QByteArray& token : content.simplified().split(' ')) {
    bool number = false;
    const double value = token.toDouble(&number);
    if (number) {
      operands.push_back(value);
      continue;
    }
    if (token == "q") stack.push_back(ctm);
    if (token == "Q" && !stack.isEmpty()) ctm = stack.takeLast();
    if (token == "cm" && operands.size() >= 6) {
      const auto o = operands.mid(operands.size() - 6);
      ctm = TMatrix{o[0], o[1], o[2], o[3], o[4], o[5]}.Then(ctm);
    }
    if (token == "m" && operands.size() >= 2)
      from = ctm.Map(operands[operands.size() - 2], operands.last());
    if (token == "l" && operands.size() >= 2 && from) {
      const QPointF to = ctm.Map(operands[operands.size() - 2], operands.last());
      lines.push_back({from->x(), from->y(), to.x(), to.y()});
      from = to;
    }
    operands.clear();
  }
  return lines;
}

}  // namespace

class BuildSheetPrint : public QObject {
  Q_OBJECT
 private slots:
  void dimensionsAreTheModelsToATenth() {
    const model::TBuildSheet sheet = ShippedSheet();
    const auto lines = app::BuildSheetLines(sheet, Texts());
    for (const model::TSheetDimension& d : model::BuildSheetDimensions(sheet)) {
      const QString expected = Rounded(d.value);
      bool found = false;
      for (const app::TBuildSheetLine& line : lines)
        if (line.value.startsWith(expected + QLatin1Char(' ')) ||
            line.value.contains(QLatin1Char(' ') + expected + QLatin1Char(' ')))
          found = true;
      QVERIFY2(found, qPrintable(expected));
    }
    // The inputs and figures under their captions, the unknown one by its name.
    QStringList captions;
    for (const app::TBuildSheetLine& line : lines) captions << line.caption;
    for (const char* caption : {"Kmitočet f", "Obvod O", "Uhol stúpania Alfa", "Počet závitov n",
                                "Zisk podľa Kinga a Wonga", "Osový pomer", "Pásmo", "Poznámka",
                                "Priemer kostry (os vodiča)", "Zmysel vinutia", "Reflektor"})
      QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    // No NEC-2 gain was given: no line for it.
    QVERIFY(!captions.contains(QStringLiteral("Zisk podľa NEC-2 (opravený)")));
  }

  void printsIntoPdf() {
    FakeServices fake;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext is missing: install Debian's poppler-utils");
    const model::TBuildSheet sheet = ShippedSheet();
    QCOMPARE(sheet.pages.size(), std::size_t{2});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    QVERIFY(app::PrintBuildSheetPdf(path, sheet, Texts()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("list.pdf")});
    const QByteArray pdf = Read(path);

    // Every dimension as text, as pdftotext reads it back.
    QProcess text;
    text.start(pdftotext,
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    QCOMPARE(text.exitCode(), 0);
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const model::TSheetDimension& d : model::BuildSheetDimensions(sheet)) {
      const QString unit =
          d.item == model::TSheetItem::TransformerZ ? QStringLiteral(" Ω") : QStringLiteral(" mm");
      QVERIFY2(words.contains(Rounded(d.value) + unit), qPrintable(Rounded(d.value) + unit));
    }
    for (const char* caption :
         {"Stavebný list", "Priemer kostry (os vodiča)", "Rozostup závitov", "Osová dĺžka",
          "Dĺžka vodiča s prívodom", "Výška prvého závitu nad reflektorom", "Prispôsobenie k Z0",
          "Šablóna vinutia – strana 1 z 2", "Šablóna vinutia – strana 2 z 2", "Mierka 100 mm",
          "Kmitočet f", "2400 MHz"})
      QVERIFY2(words.contains(QString::fromUtf8(caption)), caption);
    // Three pages: the dimensions, then the template's two.
    QCOMPARE(words.count(QLatin1Char('\f')), 3);

    // A4 as Qt writes it, in whole points.
    const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))"));
    const auto media = box.match(QString::fromLatin1(pdf));
    QVERIFY(media.hasMatch());
    QVERIFY(std::abs(media.captured(1).toDouble() - 210 * PointsPerMm) < 0.5);
    QVERIFY(std::abs(media.captured(2).toDouble() - 297 * PointsPerMm) < 0.5);
    const double height = media.captured(2).toDouble();

    // The bar: a level line of 100 mm, 10 mm from the page's left edge, once on each template
    // page and nowhere else.
    int bars = 0, pagesWithBar = 0;
    for (const QByteArray& content : Streams(pdf)) {
      int here = 0;
      for (const TLine& l : StrokedLines(content)) {
        const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (std::abs(length - 100 * PointsPerMm) > 0.01 || std::abs(l.y1 - l.y2) > 0.001) continue;
        QVERIFY(std::abs(std::min(l.x1, l.x2) - 10 * PointsPerMm) < 0.01);
        // 280 mm down from the page's top (PDF's y runs up from its foot).
        QVERIFY(std::abs(height - l.y1 - 280 * PointsPerMm) < 0.01);
        ++here;
      }
      bars += here;
      if (here > 0) ++pagesWithBar;
    }
    QCOMPARE(bars, 2);
    QCOMPARE(pagesWithBar, 2);
  }
};

QTEST_MAIN(BuildSheetPrint)
#include "test_build_sheet.moc"

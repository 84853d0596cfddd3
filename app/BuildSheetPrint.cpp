// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BuildSheetPrint.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cmath>

#include "platform/desktop/LocaleText.h"
#include "platform/desktop/PrintFile.h"
#include "platform/desktop/Translations.h"

namespace app {
namespace {

// Turns a build sheet into rows of caption and value and paints them, followed by the winding
// template, on a paged Qt device. BuildSheetLines composes the rows without touching a device.
// PaintBuildSheet sets up the page, lets PaintDimensions spread the rows over as many pages as
// they need, then gives each template page a page of its own. Both painting steps draw through one
// TPage and one QPainter, so a font or pen stays in force until the next call changes it. The PDF
// route only sets up a QPrinter and then joins the ordinary print route.
struct TName {
  const char* name;
  const char* caption;
};
// The table's order is the print order, and the name is the key looked up in the caller's texts.
// QT_TRANSLATE_NOOP only marks a caption for the translation tools. BuildSheetLines translates it
// when the rows are made, so the context named there must be the same as here.
const TName InputNames[] = {
    {"f", QT_TRANSLATE_NOOP("BuildSheetPrint", "Kmitočet f")},
    {"O", QT_TRANSLATE_NOOP("BuildSheetPrint", "Obvod O")},
    {"Alfa", QT_TRANSLATE_NOOP("BuildSheetPrint", "Uhol stúpania Alfa")},
    {"n", QT_TRANSLATE_NOOP("BuildSheetPrint", "Počet závitov n")},
};
const TName FigureNames[] = {
    {"GainNec", QT_TRANSLATE_NOOP("BuildSheetPrint", "Zisk podľa NEC-2 (opravený)")},
    {"GainKingWong", QT_TRANSLATE_NOOP("BuildSheetPrint", "Zisk podľa Kinga a Wonga")},
    {"AxialRatio", QT_TRANSLATE_NOOP("BuildSheetPrint", "Osový pomer")},
    {"Beamwidth", QT_TRANSLATE_NOOP("BuildSheetPrint", "Šírka zväzku (−3 dB)")},
    {"Band", QT_TRANSLATE_NOOP("BuildSheetPrint", "Pásmo")},
};

QString Mm(long double value) { return BuildSheetNumber(value) + QStringLiteral(" mm"); }
QString Ohm(long double value) { return BuildSheetNumber(value) + QStringLiteral(" Ω"); }

// Only ReflectorSide needs the sheet itself: with a cup, the same length is the side of the cup's
// bottom.
QString ItemCaption(model::TSheetItem item, const model::TBuildSheet& s) {
  using I = model::TSheetItem;
  switch (item) {
    case I::FormerDiameter:
      return QCoreApplication::translate("BuildSheetPrint", "Priemer kostry (os vodiča)");
    case I::FormerInsideDiameter:
      return QCoreApplication::translate("BuildSheetPrint", "Vnútorný priemer kostry (pod vodičom)");
    case I::TurnSpacing:
      return QCoreApplication::translate("BuildSheetPrint", "Rozostup závitov");
    case I::AxialLength:
      return QCoreApplication::translate("BuildSheetPrint", "Osová dĺžka");
    case I::TurnLength:
      return QCoreApplication::translate("BuildSheetPrint", "Dĺžka jedného závitu");
    case I::WireLength:
      return QCoreApplication::translate("BuildSheetPrint", "Dĺžka vodiča s prívodom");
    case I::FeedHeight:
      return QCoreApplication::translate("BuildSheetPrint", "Výška prvého závitu nad reflektorom");
    case I::WireDiameter:
      return QCoreApplication::translate("BuildSheetPrint", "Priemer vodiča");
    case I::ReflectorSide:
      return s.nec.reflector == model::TNecReflector::Cup ? QCoreApplication::translate("BuildSheetPrint", "Strana dna misky")
                                                          : QCoreApplication::translate("BuildSheetPrint", "Strana reflektora");
    case I::CupHeight:
      return QCoreApplication::translate("BuildSheetPrint", "Výška steny misky");
    case I::TransformerZ:
      return QCoreApplication::translate("BuildSheetPrint", "Impedancia transformátora λ/4, √(R·Z0)");
    case I::StripHeight:
      return QCoreApplication::translate("BuildSheetPrint", "Výška pásika nad reflektorom");
    case I::StripWidth:
      return QCoreApplication::translate("BuildSheetPrint", "Šírka pásika");
    case I::StripLength:
      return QCoreApplication::translate("BuildSheetPrint", "Dĺžka pásika (λ/4 · k)");
  }
  // The switch has no default, so a compiler that checks enumerations can point out an item
  // without a caption. A value outside the list gets an empty one.
  return {};
}

QString ReflectorText(model::TNecReflector r) {
  switch (r) {
    case model::TNecReflector::Grid:
      return QCoreApplication::translate("BuildSheetPrint", "štvorcová drôtená mriežka");
    case model::TNecReflector::Cup:
      return QCoreApplication::translate("BuildSheetPrint", "štvorcová miska z drôtenej mriežky");
    case model::TNecReflector::Ground:
      return QCoreApplication::translate("BuildSheetPrint", "vodivá rovina, čo najväčšia");
  }
  return {};
}

// Splits the model's single list of dimensions between two headings: BuildSheetLines skips these
// items under the dimensions and prints them under the match to Z0. A new match item has to be
// added here, or it would land among the mechanical dimensions.
bool IsMatchItem(model::TSheetItem item) {
  using I = model::TSheetItem;
  return item == I::TransformerZ || item == I::StripHeight || item == I::StripWidth ||
         item == I::StripLength;
}

// Millimetres from the page's corner in the device's units.
class TPage {
 public:
  // Each axis has its own factor, as a device may resolve differently across and down. At 1200 dpi
  // it is 1200 / 25.4, about 47.24 units per millimetre, so 100 mm become about 4724 units. The
  // painter is held by reference and must outlive the TPage.
  TPage(QPainter& painter, const QPagedPaintDevice& device)
      : painter_(painter), x_(device.logicalDpiX() / 25.4), y_(device.logicalDpiY() / 25.4) {}
  QPointF At(double x, double y) const { return {x * x_, y * y_}; }
  QRectF Rect(double x, double y, double w, double h) const { return {At(x, y), At(x + w, y + h)}; }
  void Line(const model::TSheetSegment& s) const {
    painter_.drawLine(QLineF(At(s.x1, s.y1), At(s.x2, s.y2)));
  }
  void Pen(double widthMm, Qt::PenStyle style = Qt::SolidLine, QColor colour = Qt::black) const {
    // The flat cap ends a stroke exactly at its coordinates. Qt's default square cap would add
    // half the pen's width at each end, making the scale bar 0.3 mm too long with its 0.3 mm pen.
    QPen pen(colour, widthMm * x_, style, Qt::FlatCap);
    painter_.setPen(pen);
  }
  void Font(double points, bool bold = false) const {
    QFont font(QStringLiteral("Liberation Sans"));
    // Points are already a physical size, which Qt scales by the device's resolution, so no
    // millimetre factor is applied.
    font.setPointSizeF(points);
    font.setBold(bold);
    painter_.setFont(font);
  }
  // A text in a box of millimetres; returns the height it took, mm.
  double Text(double x, double y, double w, const QString& text, int flags = Qt::AlignLeft) const {
    // The 200 mm are only room to wrap in; boundingRect finds the part the text really fills.
    // Measuring and drawing must use the same flags, or the returned height would not fit the text
    // on the page.
    const QRectF box = Rect(x, y, w, 200);
    const QRectF used = painter_.boundingRect(box, flags | Qt::AlignTop | Qt::TextWordWrap, text);
    painter_.drawText(box, flags | Qt::AlignTop | Qt::TextWordWrap, text);
    return used.height() / y_;
  }

 private:
  QPainter& painter_;
  double x_, y_;
};

constexpr double Left = model::SheetMarginMm;
constexpr double Width = model::SheetPageWidthMm - 2 * model::SheetMarginMm;
constexpr double Bottom = model::SheetPageHeightMm - model::SheetMarginMm;
// Counted in millimetres from the page's edge, as Left is, and not from the margin.
constexpr double ValueColumn = 118;

// Keeps y as the running position in millimetres and moves it by the height each text really took,
// so a wrapped text pushes the next row down. Returns false only when the device refuses a new
// page.
bool PaintDimensions(QPagedPaintDevice& device, const TPage& page,
                     const std::vector<TBuildSheetLine>& lines) {
  double y = model::SheetMarginMm;
  page.Font(16, true);
  y += page.Text(Left, y, Width, QCoreApplication::translate("BuildSheetPrint", "Stavebný list")) + 3;
  for (const TBuildSheetLine& line : lines) {
    // A heading takes about 8 mm with its spacing, and 6 more are asked for so that a row still
    // fits below it and the heading does not end a page alone.
    const double room = line.heading ? 14 : 6;
    if (y + room > Bottom) {
      if (!device.newPage()) return false;
      y = model::SheetMarginMm;
    }
    if (line.heading) {
      y += 2;
      page.Font(12, true);
      y += page.Text(Left, y, Width, line.caption) + 1;
    } else if (line.value.isEmpty()) {
      page.Font(9);
      y += page.Text(Left, y, Width, line.caption) + 1;
    } else {
      page.Font(10);
      // Caption and value wrap separately, with a gap of 2 mm between their boxes, and the taller
      // one decides where the next row starts: 8 mm against 4 mm moves y by 8.8.
      const double a = page.Text(Left, y, ValueColumn - Left - 2, line.caption);
      const double b = page.Text(ValueColumn, y, Left + Width - ValueColumn, line.value);
      y += std::max(a, b) + 0.8;
    }
  }
  return true;
}

// The segments and marks are already in page millimetres, so nothing is shifted here. Rows and
// columns count from zero and are printed from one: row 0, column 2 in a layout of 2 rows and 3
// columns reads "rad 1 z 2, stĺpec 3 z 3".
void PaintTemplatePage(const TPage& page, const model::TTemplatePage& t, int number, int pages) {
  page.Font(10, true);
  page.Text(Left, model::SheetMarginMm, Width,
            QCoreApplication::translate("BuildSheetPrint", "Šablóna vinutia – strana %1 z %2 (rad %3 z %4, stĺpec %5 z %6)")
                .arg(number)
                .arg(pages)
                .arg(t.row + 1)
                .arg(t.rows)
                .arg(t.column + 1)
                .arg(t.columns));
  page.Font(7);
  // The lower end of the strip's area, above the foot. Row 0 is the end that goes against the
  // reflector, so only its pages carry the label.
  const double stripBottom = model::SheetPageHeightMm - model::SheetMarginMm - model::SheetFootMm;
  if (t.row == 0)
    page.Text(Left + 1, stripBottom - 4, Width, QCoreApplication::translate("BuildSheetPrint", "okraj pri reflektore"));
  // Grey dashes set the outline apart from the lines the wire follows. The next Pen call also
  // brings back black, which the turn numbers need because Qt draws text in the pen's colour.
  page.Pen(0.2, Qt::DashLine, QColor(110, 110, 110));
  for (const model::TSheetSegment& s : t.outline) page.Line(s);
  page.Pen(0.35);
  for (const model::TSheetSegment& s : t.turns) page.Line(s);
  // A tick along the axis at every quarter turn, longer and numbered at whole turns.
  page.Pen(0.25);
  for (const model::TSheetMark& m : t.marks) {
    // With 8 quarters the tick reaches 3 mm each way and is numbered 2; with 6 it reaches 1.5 mm
    // and has no number.
    const bool whole = m.quarters % 4 == 0;
    const double h = whole ? 3 : 1.5;
    page.Line({m.x, m.y - h, m.x, m.y + h});
    if (whole) {
      // The number's box is 8 mm wide and normally starts 1 mm right of the tick. For a tick 5 mm
      // before the right margin it would pass the margin by 4 mm, so there it goes to the left and
      // ends 1 mm before the tick.
      const double x = m.x > Left + Width - 8 ? m.x - 9 : m.x + 1;
      page.Text(x, m.y - h - 3, 8, QString::number(m.quarters / 4));
    }
  }
  // The scale bar, with its ends marked.
  const model::TSheetSegment& bar = t.scaleBar;
  page.Pen(0.3);
  page.Line(bar);
  // The cross strokes give a ruler two definite points to measure between.
  page.Line({bar.x1, bar.y1 - 1.5, bar.x1, bar.y1 + 1.5});
  page.Line({bar.x2, bar.y2 - 1.5, bar.x2, bar.y2 + 1.5});
  page.Font(9);
  page.Text(bar.x2 + 4, bar.y2 - 2, 80, QCoreApplication::translate("BuildSheetPrint", "Mierka 100 mm"));
}

}  // namespace

// Mm and Ohm both format through here, so a change of precision reaches lengths and impedances
// together. The velocity factor is formatted apart, with two decimals.
QString BuildSheetNumber(long double value) {
  return platform::FixedText(static_cast<double>(value), 1);
}

std::vector<TBuildSheetLine> BuildSheetLines(const model::TBuildSheet& s,
                                             const TBuildSheetTexts& texts) {
  std::vector<TBuildSheetLine> lines;
  auto heading = [&](const QString& caption) { lines.push_back({caption, {}, true}); };
  // Keeps the last loop over the texts from printing a name of the two tables a second time.
  auto known = [](const QString& name) {
    for (const TName& n : InputNames)
      if (name == QLatin1String(n.name)) return true;
    for (const TName& n : FigureNames)
      if (name == QLatin1String(n.name)) return true;
    return false;
  };
  auto named = [&](const TName* begin, const TName* end) {
    for (const TName* n = begin; n != end; ++n) {
      const QString text = texts.value(QLatin1String(n->name));
      if (!text.isEmpty()) lines.push_back({QCoreApplication::translate("BuildSheetPrint", n->caption), text});
    }
  };
  heading(QCoreApplication::translate("BuildSheetPrint", "Návrh"));
  named(std::begin(InputNames), std::end(InputNames));
  // Taken before the heading is added, so that an empty section can be recognised. With 5 rows so
  // far the heading makes 6; if there are still 6 after both loops, no figure was given and the
  // heading is removed again.
  const std::size_t before = lines.size();
  heading(QCoreApplication::translate("BuildSheetPrint", "Čo anténa dá"));
  named(std::begin(FigureNames), std::end(FigureNames));
  // QMap runs in key order, so the extra texts come out sorted by name and not in the order they
  // were added.
  for (auto it = texts.cbegin(); it != texts.cend(); ++it)
    if (!known(it.key()) && !it.value().isEmpty()) lines.push_back({it.key(), it.value()});
  if (lines.size() == before + 1) lines.pop_back();  // nothing under it

  const std::vector<model::TSheetDimension> dimensions = model::BuildSheetDimensions(s);
  heading(QCoreApplication::translate("BuildSheetPrint", "Rozmery"));
  for (const model::TSheetDimension& d : dimensions) {
    if (IsMatchItem(d.item)) continue;
    if (d.item == model::TSheetItem::ReflectorSide ||
        (d.item == model::TSheetItem::CupHeight && s.nec.reflector != model::TNecReflector::Cup))
      continue;
    lines.push_back({ItemCaption(d.item, s), Mm(d.value)});
  }
  lines.push_back({QCoreApplication::translate("BuildSheetPrint", "Reflektor"), ReflectorText(s.nec.reflector)});
  for (const model::TSheetDimension& d : dimensions)
    if (d.item == model::TSheetItem::ReflectorSide || d.item == model::TSheetItem::CupHeight)
      lines.push_back({ItemCaption(d.item, s), Mm(d.value)});
  lines.push_back({QCoreApplication::translate("BuildSheetPrint", "Zmysel vinutia"),
                   s.nec.winding == model::TNecWinding::Right
                       ? QCoreApplication::translate("BuildSheetPrint", "pravotočivý (pravotočivá kruhová polarizácia)")
                       : QCoreApplication::translate("BuildSheetPrint", "ľavotočivý (ľavotočivá kruhová polarizácia)")});

  heading(QCoreApplication::translate("BuildSheetPrint", "Prispôsobenie k Z0"));
  lines.push_back({QCoreApplication::translate("BuildSheetPrint", "Impedancia vedenia Z0"), Ohm(s.Z0)});
  lines.push_back({QCoreApplication::translate("BuildSheetPrint", "Vstupný odpor skrutkovice R"),
                   Ohm(s.resistance) + (s.resistanceFromNec ? QStringLiteral(" (NEC-2)")
                                                            : QStringLiteral(" (140·Cλ)"))});
  for (const model::TSheetDimension& d : dimensions) {
    if (!IsMatchItem(d.item)) continue;
    // The transformer's impedance is the one match item in ohms; the strip's items are lengths.
    lines.push_back({ItemCaption(d.item, s),
                     d.item == model::TSheetItem::TransformerZ ? Ohm(d.value) : Mm(d.value)});
    // Without a width the row is still printed, right after the height, and says that no sensible
    // width exists, so the reader does not take it for forgotten.
    if (d.item == model::TSheetItem::StripHeight && !s.stripWidthMm)
      lines.push_back({ItemCaption(model::TSheetItem::StripWidth, s),
                       QCoreApplication::translate("BuildSheetPrint", "— (pásik s touto impedanciou nemá rozumnú šírku)")});
  }
  lines.push_back(
      {QCoreApplication::translate("BuildSheetPrint", "Činiteľ skrátenia vedenia k"), platform::FixedText(s.velocityFactor, 2)});
  // The empty value makes PaintDimensions set this as a note in smaller type across the full
  // width.
  lines.push_back({QCoreApplication::translate("BuildSheetPrint", "Pásik ležiaci na izolácii nad reflektorom, vedený od "
                                  "konektora k začiatku skrutkovice; šírka podľa: ") +
                       platform::ModelText(model::AirStripFormulaSource()) + QStringLiteral("."),
                   {}});

  heading(QCoreApplication::translate("BuildSheetPrint", "Šablóna vinutia"));
  // The layout is read from the first page. Without pages there is none to ask, and 1 by 1 stands
  // in. Six pages in 2 rows of 3 print as "6 (3 v rade, 2 radov)".
  int rows = 1, columns = 1;
  if (!s.pages.empty()) {
    rows = s.pages.front().rows;
    columns = s.pages.front().columns;
  }
  // Only the second number goes through Mm, so the unit stands once, after both.
  lines.push_back(
      {QCoreApplication::translate("BuildSheetPrint", "Pásik (obvod kostry × výška)"),
       BuildSheetNumber(s.templateWidthMm) + QStringLiteral(" × ") + Mm(s.templateLengthMm)});
  lines.push_back(
      {QCoreApplication::translate("BuildSheetPrint", "Strán šablóny"),
       QCoreApplication::translate("BuildSheetPrint", "%1 (%2 v rade, %3 radov)").arg(s.pages.size()).arg(columns).arg(rows)});
  lines.push_back(
      {QCoreApplication::translate("BuildSheetPrint", "Vytlačte v mierke 1 : 1, bez prispôsobenia strane: úsečka „Mierka 100 mm“ "
                      "musí merať 100 mm. Strany zlepte podľa rámikov, pásik oviňte okolo kostry "
                      "okrajom k reflektoru tak, aby sa šev zhodoval so začiatkom čiar; vodič "
                      "kladte po šikmých čiarach, značky sú po štvrtine závitu, čísla po celých "
                      "závitoch."),
       {}});
  return lines;
}

bool PaintBuildSheet(QPagedPaintDevice& device, const model::TBuildSheet& sheet,
                     const TBuildSheetTexts& texts) {
  // Otherwise QPrinter puts its origin at the corner of the printable area and the millimetre
  // positions would be offset. QPdfWriter has no such switch, hence the cast.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
  // Has to come before begin, because a page already started keeps the layout it was started with.
  if (!device.setPageLayout(a4)) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  const TPage page(painter, device);
  // On an early return the painter is still active; its destructor ends the painting while the
  // caller's device still exists.
  if (!PaintDimensions(device, page, BuildSheetLines(sheet, texts))) return false;
  const int pages = static_cast<int>(sheet.pages.size());
  for (int i = 0; i < pages; ++i) {
    // The current page still holds the last rows of dimensions, so the first template page needs a
    // new page too.
    if (!device.newPage()) return false;
    PaintTemplatePage(page, sheet.pages[static_cast<std::size_t>(i)], i + 1, pages);
  }
  return painter.end();
}

bool PrintBuildSheet(QPrinter& printer, const model::TBuildSheet& sheet,
                     const TBuildSheetTexts& texts) {
  printer.setDocName(QCoreApplication::translate("BuildSheetPrint", "Stavebný list"));
  printer.setCreator(QStringLiteral("Velmorat"));
  // The painting goes to p, the printer PrintSafely hands over, and its result is passed back, so
  // a refused page counts as a failed print.
  return platform::PrintSafely(printer,
                               [&](QPrinter& p) { return PaintBuildSheet(p, sheet, texts); });
}

bool PrintBuildSheetPdf(const QString& path, const model::TBuildSheet& sheet,
                        const TBuildSheetTexts& texts) {
  QPrinter printer(QPrinter::HighResolution);
  // Set explicitly, so that a PDF is written whatever ending the path has.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return PrintBuildSheet(printer, sheet, texts);
}

}  // namespace app

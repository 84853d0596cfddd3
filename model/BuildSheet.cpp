// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BuildSheet.h"

#include <algorithm>
#include <cmath>

#include "model/Constants.h"
#include "model/NecDeck.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

// Turns a computed helix design into workshop dimensions in millimetres, a quarter-wave strip
// match and a printable winding template. BuildSheet refuses unusable figures first, fills the
// sheet, then draws the turns and marks in strip coordinates (x round the former, y up from the
// reflector) and hands them to Tile, which cuts them into pages and turns y over for paper. The
// strip's width comes from AirStripWidthOverHeight, which inverts AirStripImpedance numerically.
// BuildSheetDimensions works on a finished sheet and lists only the figures that apply to it.
bool Positive(long double x) { return std::isfinite(x) && x > 0; }

// The template's printable part of a page.
constexpr double ContentLeft = SheetMarginMm;
constexpr double ContentWidth = SheetPageWidthMm - 2 * SheetMarginMm;
constexpr double ContentTop = SheetMarginMm + SheetTitleMm;
constexpr double ContentBottom = SheetPageHeightMm - SheetMarginMm - SheetFootMm;
// With the page constants in the header the content is 190 mm wide and runs from y = 18 to y =
// 273, so a page carries 190 × 255 mm of the strip. Tile's page count and page ranges both follow
// from these two sizes.
constexpr double ContentHeight = ContentBottom - ContentTop;
constexpr double ScaleBarY = SheetPageHeightMm - SheetMarginMm - SheetFootMm / 2;

// Needs x0 ≤ x1 and y0 ≤ y1: Clip tells inside from outside by that order.
struct TRect {
  double x0, y0, x1, y1;
};

// Liang and Barsky's clipping of a segment to a rectangle; false when none of it is inside.
bool Clip(TSheetSegment& s, const TRect& r) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t0 = 0, t1 = 1;
  // One entry for each side: low x, high x, low y, high y. A negative p means the segment enters
  // across that side, so the crossing can only raise t0; a positive p means it leaves there, so
  // the crossing can only lower t1.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - r.x0, r.x1 - s.x1, s.y1 - r.y0, r.y1 - s.y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this side never crosses it, and dividing by p would be a division by
    // zero. It is outside when q is negative; lying exactly on the edge counts as inside.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    // The comparison is strict, so a segment that only touches a corner is kept with zero length.
    // On false s is left as it was.
    if (t0 > t1) return false;
  }
  // Both new ends are measured from the old start. A segment from x = 0 to 380 on a tile from 190
  // to 380 gets t0 = 0.5 and t1 = 1, so x1 becomes 190 and x2 stays 380.
  const TSheetSegment whole = s;
  s = {whole.x1 + t0 * dx, whole.y1 + t0 * dy, whole.x1 + t1 * dx, whole.y1 + t1 * dy};
  return true;
}

// Lays the strip's lines and marks (in strip coordinates) out on its pages.
std::vector<TTemplatePage> Tile(double width, double length,
                                const std::vector<TSheetSegment>& turns,
                                const std::vector<TSheetMark>& marks) {
  // The small allowance keeps a width that rounding has put a hair above a whole number of pages
  // from adding an empty column. A 400 mm width gives 400 / 190 ≈ 2.1, hence 3 columns.
  const int columns = std::max(1, static_cast<int>(std::ceil(width / ContentWidth - 1e-9)));
  const int rows = std::max(1, static_cast<int>(std::ceil(length / ContentHeight - 1e-9)));
  std::vector<TTemplatePage> pages;
  // The product is taken in 64 bits so that it cannot overflow an int. Since there is at least one
  // row and one column, an empty result can only mean too many pages, and BuildSheet reads it that
  // way.
  if (static_cast<long long>(columns) * rows > SheetMostTemplatePages) return pages;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      TTemplatePage page;
      page.row = row;
      page.rows = rows;
      page.column = column;
      page.columns = columns;
      page.fromX = column * ContentWidth;
      page.toX = page.fromX + ContentWidth;
      page.fromY = row * ContentHeight;
      page.toY = page.fromY + ContentHeight;
      const TRect tile{page.fromX, page.fromY, page.toX, page.toY};
      // Strip y grows upwards and page y downwards, so the page's fromY lands on ContentBottom and
      // larger values move up. On row 1, which starts at 255, a point at y = 300 is printed at 273
      // − 45 = 228.
      auto place = [&](TSheetSegment s) {
        return TSheetSegment{ContentLeft + (s.x1 - page.fromX), ContentBottom - (s.y1 - page.fromY),
                             ContentLeft + (s.x2 - page.fromX),
                             ContentBottom - (s.y2 - page.fromY)};
      };
      // Each segment is copied because Clip shortens it in place, and the next page needs the
      // whole turn again.
      for (TSheetSegment s : turns)
        if (Clip(s, tile)) page.turns.push_back(place(s));
      // The strip's own piece of the page: its edges are where it is cut out.
      const double x0 = std::max(0.0, page.fromX), x1 = std::min(width, page.toX);
      const double y0 = std::max(0.0, page.fromY), y1 = std::min(length, page.toY);
      // An inner page gets all four sides of its tile as cutting lines; the last column and row
      // stop at the strip's own width and length.
      for (const TSheetSegment& s : {TSheetSegment{x0, y0, x1, y0}, TSheetSegment{x1, y0, x1, y1},
                                     TSheetSegment{x1, y1, x0, y1}, TSheetSegment{x0, y1, x0, y0}})
        page.outline.push_back(place(s));
      // Both ends of the range are included, so a mark exactly on a join is drawn on both
      // neighbouring pages.
      for (const TSheetMark& m : marks)
        if (m.x >= page.fromX && m.x <= page.toX && m.y >= page.fromY && m.y <= page.toY)
          page.marks.push_back(
              {ContentLeft + (m.x - page.fromX), ContentBottom - (m.y - page.fromY), m.quarters});
      // Already in page coordinates, so it does not go through place and sits at the same spot on
      // every page.
      page.scaleBar = {ContentLeft, ScaleBarY, ContentLeft + SheetScaleBarMm, ScaleBarY};
      pages.push_back(std::move(page));
    }
  return pages;
}

}  // namespace

TBuildSheetOptions DefaultBuildSheetOptions(const TDesignInput& in) {
  TBuildSheetOptions o;
  // At 2400 MHz the wavelength is 125 mm, 1 % of it is 1.25 mm, and rounding to tenths gives 1.3
  // mm. The floor of 0.1 mm keeps a very short wavelength from rounding to 0, which BuildSheet
  // would refuse.
  const long double lambdaMm = SpeedOfLight / in.f * 1000;
  o.stripHeightMm = std::max(0.1L, std::round(lambdaMm / 100 * 10) / 10);
  return o;
}

// E. O. Hammerstad, "Equations for microstrip circuit design", Proc. 5th European Microwave
// Conference, 1975, pp. 268–272: a strip of zero thickness, here in air, so that the effective
// permittivity is 1 and only the width-to-height ratio counts; good to about 1 % for every
// ratio.
long double AirStripImpedance(long double u) {
  constexpr long double Eta0 = 376.730313668L;  // the impedance of free space, Ω
  // The branches do not quite meet: at u = 1 this one gives about 126.5 Ω, and the next gives
  // about 126.0 Ω just above it. That is still a fall, so the impedance drops over the whole range
  // the bisection searches. u must be above 0.
  if (u <= 1) return Eta0 / (2 * Pi) * std::log(8 / u + u / 4);
  return Eta0 / (u + 1.393L + 0.667L * std::log(u + 1.444L));
}

const char* AirStripFormulaSource() {
  return VELMORAT_TRANSLATE_NOOP("model", "Hammerstad (1975), mikropásik bez dielektrika (εr = 1), pásik nulovej hrúbky");
}

std::optional<long double> AirStripWidthOverHeight(long double z) {
  // The impedance falls as the strip widens: bisection in log u.
  long double lo = std::log(0.001L), hi = std::log(1000.0L);
  // The ends of the search give about 539 Ω and 0.37 Ω. Anything outside, and NaN, returns empty
  // instead of settling on an end of the range.
  if (!std::isfinite(z) || z > AirStripImpedance(std::exp(lo)) ||
      z < AirStripImpedance(std::exp(hi)))
    return std::nullopt;
  // Keeps the impedance at lo no lower than z and at hi no higher. The interval starts about 13.8
  // wide and needs some 54 halvings; the cap of 200 ends the loop where long double is too coarse
  // to reach the tolerance.
  for (int i = 0; i < 200 && hi - lo > 1e-15L; ++i) {
    const long double mid = (lo + hi) / 2;
    if (AirStripImpedance(std::exp(mid)) > z)
      lo = mid;
    else
      hi = mid;
  }
  return std::exp((lo + hi) / 2);
}

TBuildSheetResult BuildSheet(const TDesignInput& in, const THelixDesign& d,
                             const TNecModelOptions& nec, const TBuildSheetOptions& options) {
  // Checks run in a fixed order and the first failure returns its message without a sheet.
  // Positive also refuses NaN and infinity, so the arithmetic below starts from finite lengths.
  if (!Positive(d.Lambda) || !Positive(d.D) || !Positive(d.RZ) || !Positive(d.L) ||
      !Positive(d.LZ) || in.n <= 0)
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Návrh nemá rozmery, z ktorých sa dá stavať.")};
  const long double wire = nec.wireDiameterMm;
  if (!Positive(wire)) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Priemer vodiča musí byť väčší ako 0.")};
  // The design is in metres and the wire in millimetres, hence the factor 1000. A wire this thick
  // would leave a former of zero or negative diameter.
  if (wire >= d.D * 1000) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Vodič musí byť tenší ako priemer závitu.")};
  // At this thickness neighbouring turns would touch.
  if (wire >= d.RZ * 1000) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Vodič musí byť tenší ako rozostup závitov.")};
  if (!Positive(options.Z0)) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Impedancia Z0 musí byť väčšia ako 0.")};
  if (!Positive(options.stripHeightMm))
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Výška pásika nad reflektorom musí byť väčšia ako 0.")};
  if (!Positive(options.velocityFactor) || options.velocityFactor > 1)
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Činiteľ skrátenia vedenia musí byť väčší ako 0 a najviac 1.")};
  // Checked only when given; without it d.R is used below.
  if (options.resistance && !Positive(*options.resistance))
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Vstupný odpor musí byť väčší ako 0.")};

  TBuildSheet s;
  s.input = in;
  s.nec = nec;
  s.lambdaMm = d.Lambda * 1000;
  s.formerDiameterMm = d.D * 1000;
  // D runs between wire centres, so half a wire comes off each side: a 44 mm helix of 2 mm wire
  // needs a 42 mm former.
  s.formerInsideDiameterMm = s.formerDiameterMm - wire;
  s.turnSpacingMm = d.RZ * 1000;
  s.axialLengthMm = d.L * 1000;
  s.turnLengthMm = d.LZ * 1000;
  s.feedHeightMm = nec.feedHeightLambda * s.lambdaMm;
  // Uses the turn length and feed height set just above, so it must come after both.
  s.wireLengthMm = s.turnLengthMm * in.n + s.feedHeightMm;
  s.wireDiameterMm = wire;
  if (nec.reflector != TNecReflector::Ground) {
    // The grid NEC-2 computed: its side is a whole number of cells, near the asked one.
    const TNecGeometryResult g = NecGeometry(in, nec);
    // gridHalfSide is half the side in metres, so 2000 both doubles it and converts it to
    // millimetres. Without a geometry the asked side is used.
    s.reflectorSideMm =
        g.geometry ? 2000.0L * g.geometry->gridHalfSide : nec.sideLambda * s.lambdaMm;
  }
  if (nec.reflector == TNecReflector::Cup) s.cupHeightMm = nec.cupHeightLambda * s.lambdaMm;

  s.resistanceFromNec = options.resistance.has_value();
  s.resistance = options.resistance ? *options.resistance : d.R;
  s.Z0 = options.Z0;
  // A quarter-wave line of impedance Z turns R into Z² / R, which equals Z0 when Z = √(R·Z0). With
  // R = 154 Ω and Z0 = 50 Ω this is about 87.7 Ω.
  s.transformerZ = std::sqrt(s.resistance * s.Z0);
  s.stripHeightMm = options.stripHeightMm;
  // Needs transformerZ and stripHeightMm set first. An impedance out of range leaves the width
  // empty but does not stop the sheet.
  if (const auto u = AirStripWidthOverHeight(s.transformerZ)) s.stripWidthMm = *u * s.stripHeightMm;
  s.velocityFactor = options.velocityFactor;
  s.stripLengthMm = s.lambdaMm / 4 * options.velocityFactor;

  // The template: the wire's line on the former's surface, where the wire touches it. A turn
  // goes once round (the former's circumference) while it rises one spacing.
  const double width = static_cast<double>(Pi * s.formerInsideDiameterMm);
  const double spacing = static_cast<double>(s.turnSpacingMm);
  const double start = static_cast<double>(s.feedHeightMm);
  // The strip begins at the reflector, not at the first turn, so the wire's path starts
  // feedHeightMm above the template's lower edge.
  const double length = start + static_cast<double>(s.axialLengthMm);
  s.templateWidthMm = width;
  s.templateLengthMm = length;
  // Seen from outside, a right-hand helix's near side rises to the right.
  const bool right = nec.winding == TNecWinding::Right;
  // A left-hand winding is mirrored: a quarter of the way round falls at 0.75 of the width.
  auto around = [&](double fraction) { return right ? fraction * width : (1 - fraction) * width; };
  std::vector<TSheetSegment> turns;
  std::vector<TSheetMark> marks;
  for (int k = 0; k < in.n; ++k) {
    // Each turn runs from seam to seam. Its end and the next turn's start have the same height and
    // meet once the paper is wrapped.
    turns.push_back({around(0), start + k * spacing, around(1), start + (k + 1) * spacing});
    for (int q = 0; q < 4; ++q)
      marks.push_back({around(q / 4.0), start + (k + q / 4.0) * spacing, 4 * k + q});
  }
  // The loop leaves out each turn's end because the next turn's start marks it, so the last end is
  // added here. Ten turns give 41 marks, numbered 0 to 40.
  marks.push_back({around(1), length, 4 * in.n});
  s.pages = Tile(width, length, turns, marks);
  if (s.pages.empty())
    return {std::nullopt, "Šablóna vinutia by mala viac ako " +
                              std::to_string(SheetMostTemplatePages) + " strán."};
  return {std::move(s), {}};
}

std::vector<TSheetDimension> BuildSheetDimensions(const TBuildSheet& s) {
  std::vector<TSheetDimension> rows = {
      {TSheetItem::FormerDiameter, s.formerDiameterMm},
      {TSheetItem::FormerInsideDiameter, s.formerInsideDiameterMm},
      {TSheetItem::TurnSpacing, s.turnSpacingMm},
      {TSheetItem::AxialLength, s.axialLengthMm},
      {TSheetItem::TurnLength, s.turnLengthMm},
      {TSheetItem::WireLength, s.wireLengthMm},
      {TSheetItem::FeedHeight, s.feedHeightMm},
      {TSheetItem::WireDiameter, s.wireDiameterMm},
  };
  // BuildSheet leaves the side at 0 over a ground plane, so the row is dropped instead of showing
  // a zero.
  if (s.nec.reflector != TNecReflector::Ground)
    rows.push_back({TSheetItem::ReflectorSide, s.reflectorSideMm});
  if (s.nec.reflector == TNecReflector::Cup) rows.push_back({TSheetItem::CupHeight, s.cupHeightMm});
  rows.push_back({TSheetItem::TransformerZ, s.transformerZ});
  rows.push_back({TSheetItem::StripHeight, s.stripHeightMm});
  if (s.stripWidthMm) rows.push_back({TSheetItem::StripWidth, *s.stripWidthMm});
  rows.push_back({TSheetItem::StripLength, s.stripLengthMm});
  return rows;
}

}  // namespace model

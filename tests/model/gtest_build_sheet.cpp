// SPDX-License-Identifier: GPL-3.0-or-later
// The build sheet: the shipped design's dimensions, the air strip's impedance against Wheeler's
// independent formula and its inversion, the winding template's lines, marks and pages, the
// winding sense, and the sheets it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "model/BuildSheet.h"
#include "model/NecDeck.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// A wire diameter that is not above zero counts as "no options given" and brings in the design's
// defaults, so a zero diameter never reaches BuildSheet through this helper. A refused sheet is
// recorded as a failure with its message, and the test then goes on with an empty sheet.
model::TBuildSheet Sheet(const model::TDesignInput& in, const model::TNecModelOptions& nec = {},
                         std::optional<model::TBuildSheetOptions> options = std::nullopt) {
  const model::TNecModelOptions o = nec.wireDiameterMm > 0 ? nec : model::NecDefaultOptions(in);
  const model::TBuildSheetResult r =
      model::BuildSheet(in, model::ComputeHelixDesign(in), o,
                        options ? *options : model::DefaultBuildSheetOptions(in));
  EXPECT_TRUE(r.sheet) << r.message;
  return r.sheet ? *r.sheet : model::TBuildSheet{};
}

// A second design at a lower frequency, with λ about 691 mm. Its circumference of 0,95 λ is about
// 657 mm, so its template has to be split across the page as well as along it.
model::TDesignInput Design433() {
  model::TDesignInput in = model::ShippedDesignInput();
  in.f = 433.92e6L;
  in.O = 0.95L;
  in.Alfa = 12.5L;
  in.n = 7;
  return in;
}

TEST(BuildSheet, ShippedDesignDimensions) {
  const model::TBuildSheet s = Sheet(model::ShippedDesignInput());
  // λ = 125 mm, C = 137,5 mm, S = C·tan 13,5°, the default wire 2 mm fed 5 mm up.
  const double D = 137.5 / Pi, S = 137.5 * std::tan(13.5 * Pi / 180);
  // One turn unrolled is the hypotenuse of the circumference and the rise: 137,5 and 33,01 mm give
  // 141,41 mm. Ten of them and the 5 mm feed make a wire of about 1419 mm.
  const double turn = std::hypot(137.5, S);
  struct TCase {
    model::TSheetItem item;
    double value;
  };
  // The cases stand in the order the sheet lists its rows, because the search below only moves
  // forward. The transformer is √(154·50) = 87,75 Ω, and the strip is a quarter of 125 mm.
  const TCase cases[] = {
      {model::TSheetItem::FormerDiameter, D},
      {model::TSheetItem::FormerInsideDiameter, D - 2},
      {model::TSheetItem::TurnSpacing, S},
      {model::TSheetItem::AxialLength, 10 * S},
      {model::TSheetItem::TurnLength, turn},
      {model::TSheetItem::WireLength, 10 * turn + 5},
      {model::TSheetItem::FeedHeight, 5},
      {model::TSheetItem::WireDiameter, 2},
      // NEC-2's grid: 16 cells of D/6 (the fixture default_2400.out says 0,11671362 m).
      {model::TSheetItem::ReflectorSide, 16 * D / 6},
      {model::TSheetItem::TransformerZ, std::sqrt(154.0 * 50)},
      {model::TSheetItem::StripHeight, 1.3},
      {model::TSheetItem::StripLength, 31.25},
  };
  const auto rows = model::BuildSheetDimensions(s);
  std::size_t next = 0;
  // Rows that no case names are skipped. A missing or misplaced item runs the index to the end,
  // where the ASSERT stops the test before the row is read.
  for (const TCase& c : cases) {
    while (next < rows.size() && rows[next].item != c.item) ++next;
    ASSERT_LT(next, rows.size()) << static_cast<int>(c.item) << " missing or out of order";
    EXPECT_NEAR(static_cast<double>(rows[next].value), c.value, 1e-9) << static_cast<int>(c.item);
  }
  EXPECT_NEAR(static_cast<double>(s.reflectorSideMm), 116.71362, 1e-4);
  // The default options give no resistance of their own, so the sheet uses the design's 154 Ω;
  // ReflectorsAndMatch covers the other case.
  EXPECT_FALSE(s.resistanceFromNec);
  ASSERT_TRUE(s.stripWidthMm);
  // The strip formula takes width over height, so the width is divided by the 1,3 mm height.
  // Getting the transformer's impedance back shows that the width was solved for and not just
  // estimated.
  EXPECT_NEAR(static_cast<double>(model::AirStripImpedance(*s.stripWidthMm / 1.3L)),
              std::sqrt(154.0 * 50), 1e-9);
  EXPECT_EQ(s.nec.winding, model::TNecWinding::Right);
  EXPECT_EQ(s.nec.reflector, model::TNecReflector::Grid);
}

// Wheeler's closed form for a thin strip ("Transmission-line properties of a strip on a
// dielectric sheet on a plane", 1977) with εr = 1: an independent check of Hammerstad's.
double Wheeler(double u) {
  const double eta0 = 376.730313668;
  // u is the strip's width over its height. For u = 1, a is 4, the logarithm is of about 67,4 and
  // the result about 126,2 Ω.
  const double a = 4 / u;
  return eta0 / (4 * Pi) * std::log(1 + a * (2 * a + std::sqrt(4 * a * a + Pi * Pi)));
}

TEST(BuildSheet, AirStripAgreesWithWheeler) {
  for (const double u : {0.01, 0.1, 0.3, 0.5, 1.0, 1.5, 2.0, 5.0, 10.0, 100.0}) {
    const double z = static_cast<double>(model::AirStripImpedance(u));
    // The ratio is compared, not the difference, because the impedance runs from about 401 Ω at u
    // = 0,01 to under 4 Ω at u = 100.
    EXPECT_NEAR(z / Wheeler(u), 1, 0.015) << u;  // each holds to about 1 %
  }
  // The impedance falls as the strip widens, and the width is found back from it.
  for (const double z : {30.0, 50.0, 87.75, 100.0, 150.0, 300.0}) {
    const auto u = model::AirStripWidthOverHeight(z);
    ASSERT_TRUE(u) << z;
    EXPECT_NEAR(static_cast<double>(model::AirStripImpedance(*u)), z, 1e-9) << z;
  }
  EXPECT_GT(*model::AirStripWidthOverHeight(50), *model::AirStripWidthOverHeight(100));
  // Impedances too low or too high for the solver, negative ones and NaN must give an empty
  // result, not a width at the end of the search.
  for (const double z : {0.1, 1000.0, -5.0, std::nan("")})
    EXPECT_FALSE(model::AirStripWidthOverHeight(z));
  EXPECT_NE(std::string(model::AirStripFormulaSource()).find("Hammerstad"), std::string::npos);
}

double Length(const model::TSheetSegment& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

// Checks each page by itself, then what the pages add up to. The ASSERT on the page count leaves
// only this helper, so a caller's next check still runs.
void CheckPages(const model::TBuildSheet& s, int columns, int rows) {
  ASSERT_EQ(s.pages.size(), static_cast<std::size_t>(columns * rows));
  double wound = 0;
  std::set<int> quarters;
  // Page coordinates are in millimetres with y growing downwards, so the drawing area's top is the
  // smaller number.
  const double top = model::SheetMarginMm + model::SheetTitleMm;
  const double bottom = model::SheetPageHeightMm - model::SheetMarginMm - model::SheetFootMm;
  const double right = model::SheetPageWidthMm - model::SheetMarginMm;
  // The slack lets a line cut exactly at the edge of the drawing area pass despite rounding.
  auto inside = [&](double x, double y) {
    return x >= model::SheetMarginMm - 1e-9 && x <= right + 1e-9 && y >= top - 1e-9 &&
           y <= bottom + 1e-9;
  };
  for (std::size_t i = 0; i < s.pages.size(); ++i) {
    const model::TTemplatePage& p = s.pages[i];
    // Row by row from the reflector's end, columns left to right.
    EXPECT_EQ(p.row, static_cast<int>(i) / columns);
    EXPECT_EQ(p.column, static_cast<int>(i) % columns);
    EXPECT_EQ(p.rows, rows);
    EXPECT_EQ(p.columns, columns);
    for (const auto& t : p.turns) {
      EXPECT_TRUE(inside(t.x1, t.y1) && inside(t.x2, t.y2)) << i;
      // A turn that crosses pages is drawn in pieces. Their summed length shows a piece that is
      // lost or drawn twice.
      wound += Length(t);
    }
    for (const auto& o : p.outline) EXPECT_TRUE(inside(o.x1, o.y1) && inside(o.x2, o.y2)) << i;
    for (const auto& m : p.marks) {
      EXPECT_TRUE(inside(m.x, m.y)) << i;
      // A set, so a quarter mark that appears on more than one page counts once.
      quarters.insert(m.quarters);
    }
    EXPECT_DOUBLE_EQ(Length(p.scaleBar), 100);
    EXPECT_EQ(p.scaleBar.y1, p.scaleBar.y2);
    // The scale bar belongs in the foot, below the drawing area but still inside the margin.
    EXPECT_GT(p.scaleBar.y1, bottom);
    EXPECT_LT(p.scaleBar.y1, model::SheetPageHeightMm - model::SheetMarginMm);
    EXPECT_GE(p.scaleBar.x1, model::SheetMarginMm);
  }
  // Every turn once, whole, over all pages: n lines across the circumference, each rising a
  // spacing; a mark at every quarter turn and at the end.
  const double width = Pi * static_cast<double>(s.formerInsideDiameterMm);
  EXPECT_NEAR(s.templateWidthMm, width, 1e-9);
  // For the shipped design this is 10 · hypot(131,2, 33,0), about 1353 mm.
  EXPECT_NEAR(wound, s.input.n * std::hypot(width, static_cast<double>(s.turnSpacingMm)), 1e-6);
  // Ten turns have 41 marks, numbered 0 to 40, since both ends are counted.
  EXPECT_EQ(quarters.size(), static_cast<std::size_t>(4 * s.input.n + 1));
  EXPECT_EQ(*quarters.rbegin(), 4 * s.input.n);
}

TEST(BuildSheet, TemplatePages) {
  // 131 mm round, 335 mm long: two pages. 622 mm round, 1047 mm long: four by five.
  CheckPages(Sheet(model::ShippedDesignInput()), 1, 2);
  CheckPages(Sheet(Design433()), 4, 5);
}

TEST(BuildSheet, WindingSense) {
  model::TNecModelOptions nec = model::NecDefaultOptions(model::ShippedDesignInput());
  const model::TBuildSheet right = Sheet(model::ShippedDesignInput(), nec);
  nec.winding = model::TNecWinding::Left;
  const model::TBuildSheet left = Sheet(model::ShippedDesignInput(), nec);
  // Page 0 is at the reflector's end, so its first segment is the start of the winding.
  const model::TSheetSegment& r = right.pages[0].turns[0];
  const model::TSheetSegment& l = left.pages[0].turns[0];
  const double bottom = model::SheetPageHeightMm - model::SheetMarginMm - model::SheetFootMm;
  // The first turn starts at the feed height above the reflector's edge; seen from outside
  // a right-hand helix rises to the right, a left-hand one to the left.
  EXPECT_NEAR(r.y1, bottom - 5, 1e-9);
  EXPECT_NEAR(r.x1, model::SheetMarginMm, 1e-9);
  EXPECT_GT(r.x2, r.x1);
  EXPECT_LT(r.y2, r.y1);
  EXPECT_NEAR(l.x1, model::SheetMarginMm + right.templateWidthMm, 1e-9);
  EXPECT_LT(l.x2, l.x1);
  EXPECT_NEAR(l.y1, r.y1, 1e-9);
  // In a mirror image the two x values add up to the same sum at both ends of the line.
  EXPECT_NEAR(l.x1 + r.x1, l.x2 + r.x2, 1e-9);  // mirrored
  EXPECT_EQ(left.pages[0].marks[1].quarters, 1);
  // The left-hand winding starts at the right edge, so its first quarter mark lies at three
  // quarters of the width. The template is one column wide, so no page offset enters.
  EXPECT_NEAR(left.pages[0].marks[1].x, model::SheetMarginMm + right.templateWidthMm * 0.75, 1e-9);
}

TEST(BuildSheet, ReflectorsAndMatch) {
  const model::TDesignInput in = model::ShippedDesignInput();
  model::TNecModelOptions nec = model::NecDefaultOptions(in);
  nec.reflector = model::TNecReflector::Cup;
  model::TBuildSheetOptions options = model::DefaultBuildSheetOptions(in);
  options.resistance = 120;
  options.Z0 = 75;
  options.velocityFactor = 0.8L;
  options.stripHeightMm = 2;
  const model::TBuildSheet cup = Sheet(in, nec, options);
  EXPECT_TRUE(cup.resistanceFromNec);
  EXPECT_NEAR(static_cast<double>(cup.transformerZ), std::sqrt(120.0 * 75), 1e-9);
  // A quarter of 125 mm is 31,25 mm, shortened by the velocity factor 0,8 to 25 mm. The cup's
  // height below is a quarter wave too, but without that factor.
  EXPECT_NEAR(static_cast<double>(cup.stripLengthMm), 25, 1e-9);
  EXPECT_NEAR(static_cast<double>(cup.cupHeightMm), 31.25, 1e-9);
  EXPECT_NEAR(static_cast<double>(model::AirStripImpedance(*cup.stripWidthMm / 2)),
              std::sqrt(120.0 * 75), 1e-9);
  std::vector<model::TSheetItem> items;
  for (const auto& d : model::BuildSheetDimensions(cup)) items.push_back(d.item);
  EXPECT_NE(std::find(items.begin(), items.end(), model::TSheetItem::CupHeight), items.end());

  nec.reflector = model::TNecReflector::Ground;
  items.clear();
  for (const auto& d : model::BuildSheetDimensions(Sheet(in, nec))) items.push_back(d.item);
  EXPECT_EQ(std::find(items.begin(), items.end(), model::TSheetItem::ReflectorSide), items.end());
  EXPECT_EQ(std::find(items.begin(), items.end(), model::TSheetItem::CupHeight), items.end());
  // The total also catches a row added or dropped that the two searches above do not look for.
  EXPECT_EQ(items.size(), 12u);
}

TEST(BuildSheet, Refusals) {
  const model::TDesignInput in = model::ShippedDesignInput();
  struct TCase {
    const char* what;
    // Each change gets both option sets, so one table can spoil either of them.
    void (*change)(model::TNecModelOptions&, model::TBuildSheetOptions&);
  };
  const TCase cases[] = {
      {"no wire",
       [](model::TNecModelOptions& n, model::TBuildSheetOptions&) { n.wireDiameterMm = 0; }},
      {"wire as thick as the spacing",
       [](model::TNecModelOptions& n, model::TBuildSheetOptions&) { n.wireDiameterMm = 34; }},
      {"Z0 0", [](model::TNecModelOptions&, model::TBuildSheetOptions& o) { o.Z0 = 0; }},
      {"strip on the plane",
       [](model::TNecModelOptions&, model::TBuildSheetOptions& o) { o.stripHeightMm = 0; }},
      {"velocity factor 0",
       [](model::TNecModelOptions&, model::TBuildSheetOptions& o) { o.velocityFactor = 0; }},
      {"velocity factor above 1",
       [](model::TNecModelOptions&, model::TBuildSheetOptions& o) { o.velocityFactor = 1.5L; }},
      {"negative resistance",
       [](model::TNecModelOptions&, model::TBuildSheetOptions& o) { o.resistance = -1; }},
  };
  for (const TCase& c : cases) {
    // Fresh defaults for every case leave one bad value at a time, so the refusal can only come
    // from that value.
    model::TNecModelOptions nec = model::NecDefaultOptions(in);
    model::TBuildSheetOptions options = model::DefaultBuildSheetOptions(in);
    c.change(nec, options);
    // BuildSheet is called directly because Sheet() would replace the zero wire diameter with the
    // defaults.
    const auto r = model::BuildSheet(in, model::ComputeHelixDesign(in), nec, options);
    EXPECT_FALSE(r.sheet) << c.what;
    EXPECT_NE(r.message, "") << c.what;
  }
  // A helix for 10 MHz would take hundreds of pages of template.
  model::TDesignInput huge = in;
  // At 10 MHz λ is 30 m: the circumference is 33 m and the ten turns rise about 79 m.
  huge.f = 10e6L;
  const auto r =
      model::BuildSheet(huge, model::ComputeHelixDesign(huge), model::NecDefaultOptions(huge),
                        model::DefaultBuildSheetOptions(huge));
  EXPECT_FALSE(r.sheet);
  // The message must mention pages, which tells this refusal from one for a bad option.
  EXPECT_NE(r.message.find("strán"), std::string::npos);
}

}  // namespace

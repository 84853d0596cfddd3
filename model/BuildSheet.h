// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a builder cuts and winds the helix from, in millimetres: the former, the turns,
// the wire, the reflector, the match to the line, and a winding template: the helix unrolled
// onto the former's circumference, a straight slanted line a turn with a mark every quarter
// turn, tiled onto A4 pages to be printed at 1 : 1 and wrapped round the former.

#include <optional>
#include <string>
#include <vector>

#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/NecModelOptions.h"

namespace model {

// The page the template is printed on: A4 portrait, with a margin all round.
inline constexpr double SheetPageWidthMm = 210;
inline constexpr double SheetPageHeightMm = 297;
inline constexpr double SheetMarginMm = 10;
// Above the template a line for the page's title; below it the scale bar and its caption.
inline constexpr double SheetTitleMm = 8;
inline constexpr double SheetFootMm = 14;
inline constexpr double SheetScaleBarMm = 100;
// More pages than this would be a helix nobody winds from paper.
inline constexpr int SheetMostTemplatePages = 200;

struct TBuildSheetOptions {
  long double Z0 = 50;  // the line the helix is matched to, Ω
  // The helix's input resistance, Ω: NEC-2's when it has run; else 140·Cλ.
  std::optional<long double> resistance;
  long double stripHeightMm = 0;   // the transformer strip's height above the reflector
  long double velocityFactor = 1;  // of the transformer's line: 1 for a strip in air
};

// The options a window starts from: 50 Ω, the strip 1 % of the wavelength above the
// reflector (to 0,1 mm), in air.
TBuildSheetOptions DefaultBuildSheetOptions(const TDesignInput& in);

// A line on a page: millimetres from the page's top left corner, y downwards.
struct TSheetSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A mark on the wire's path, `quarters` quarter turns from its start (a whole turn where
// quarters is a multiple of 4).
struct TSheetMark {
  double x = 0, y = 0;  // on the page, as TSheetSegment
  int quarters = 0;
};

// One page of the template. The strip runs x round the former (0 … its circumference, the
// seam at both ends) and y up the axis from the reflector (0) to the helix's end.
struct TTemplatePage {
  int row = 0, rows = 1;  // row 0 holds the reflector's end
  int column = 0, columns = 1;
  double fromX = 0, toX = 0, fromY = 0, toY = 0;  // the part of the strip this page shows
  std::vector<TSheetSegment> turns;               // the wire's path
  std::vector<TSheetSegment> outline;             // the strip's edges within the page
  std::vector<TSheetMark> marks;
  TSheetSegment scaleBar;  // SheetScaleBarMm long, across the foot
};

struct TBuildSheet {
  TDesignInput input;
  TNecModelOptions nec;
  long double lambdaMm = 0;
  long double formerDiameterMm = 0;        // to the wire's centre: the helix's diameter
  long double formerInsideDiameterMm = 0;  // the former the wire lies on: less one wire
  long double turnSpacingMm = 0;
  long double axialLengthMm = 0;
  long double turnLengthMm = 0;
  long double wireLengthMm = 0;  // every turn and the feed lead up from the reflector
  long double feedHeightMm = 0;  // the first turn above the reflector
  long double wireDiameterMm = 0;
  long double reflectorSideMm = 0;  // the square grid's or cup's side as NEC-2 modelled it
  long double cupHeightMm = 0;      // Cup only
  // The match: a quarter-wave transformer of √(R·Z0), an air strip over the reflector.
  long double resistance = 0;
  bool resistanceFromNec = false;
  long double Z0 = 0;
  long double transformerZ = 0;
  long double stripHeightMm = 0;
  std::optional<long double> stripWidthMm;  // empty when no strip of sane width gives it
  long double stripLengthMm = 0;
  long double velocityFactor = 1;
  // The template.
  long double templateWidthMm = 0;   // the former's circumference, π·(D − d)
  long double templateLengthMm = 0;  // from the reflector to the helix's end
  std::vector<TTemplatePage> pages;
};

struct TBuildSheetResult {
  std::optional<TBuildSheet> sheet;
  std::string message;  // why there is none, in Slovak
};

TBuildSheetResult BuildSheet(const TDesignInput& in, const THelixDesign& d,
                             const TNecModelOptions& nec, const TBuildSheetOptions& options);

// The figures a builder reads off the first page, in its order.
enum class TSheetItem {
  FormerDiameter,
  FormerInsideDiameter,
  TurnSpacing,
  AxialLength,
  TurnLength,
  WireLength,
  FeedHeight,
  WireDiameter,
  ReflectorSide,  // not over a ground plane
  CupHeight,      // a cup only
  TransformerZ,   // Ω
  StripHeight,
  StripWidth,  // when there is one
  StripLength,
};
struct TSheetDimension {
  TSheetItem item;
  long double value = 0;  // mm, Ω for TransformerZ
};
std::vector<TSheetDimension> BuildSheetDimensions(const TBuildSheet& sheet);

// The characteristic impedance of a strip of width w at height h over a plane, in air
// (εr = 1), thin, Ω; u = w/h.
long double AirStripImpedance(long double u);
// The u that gives z, or empty outside what u from 0,001 to 1000 gives.
std::optional<long double> AirStripWidthOverHeight(long double z);
// Where the strip's formula comes from, for the window's hint.
const char* AirStripFormulaSource();

}  // namespace model

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the NEC-2 model's wires lie and how they are cut into segments, checked against what
// nec2c can take before a card is written.
#include <algorithm>
#include <cmath>

#include "model/Constants.h"
#include "model/HelixDesign.h"
#include "model/NecDeck.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

constexpr long double GridWireRadiusLambda = 0.0008L;
// Grid pitches per helix radius: a whole number stands the feed wire on a node, where lines
// in x and y meet; three keep the cells small, C/(6π) or λ/17 for the shipped design.
constexpr int PitchesPerRadius = 3;
// Half the grid is at least this many pitches, so the feed node lies inside the grid.
constexpr int LeastHalfCells = PitchesPerRadius + 1;
// The walls' mesh: rings at most λ/10 apart up the walls, each cut at every rim node; posts on
// every second rim node while they stand at most λ/8 apart, else on every one. No wall segment
// is longer than λ/10; posts on every node would add a third more wall segments, and nec2c's
// time grows with the cube of the count.
constexpr long double WallLevelLambda = 0.1L;
constexpr long double WallOpeningLambda = 0.125L;

bool Positive(long double x) { return std::isfinite(x) && x > 0; }

std::string CheckInputs(const TDesignInput& in, const TNecModelOptions& o) {
  if (!Positive(in.f)) return VELMORAT_TRANSLATE_NOOP("model", "Kmitočet musí byť konečné číslo väčšie ako 0.");
  if (!Positive(in.O)) return VELMORAT_TRANSLATE_NOOP("model", "Obvod O musí byť konečné číslo väčšie ako 0.");
  if (!Positive(in.Alfa) || in.Alfa >= 90)
    return VELMORAT_TRANSLATE_NOOP("model", "Uhol stúpania Alfa musí ležať medzi 0 a 90 stupňami.");
  if (in.n <= 0) return VELMORAT_TRANSLATE_NOOP("model", "Počet závitov musí byť väčší ako 0.");
  if (!Positive(o.wireDiameterMm)) return VELMORAT_TRANSLATE_NOOP("model", "Priemer vodiča musí byť konečné číslo väčšie ako 0.");
  if (!Positive(o.feedHeightLambda) || o.feedHeightLambda > NecHighestFeedLambda)
    return VELMORAT_TRANSLATE_NOOP("model", "Výška napájania musí byť väčšia ako 0 a najviac 0,5 λ.");
  if (o.reflector != TNecReflector::Ground && !Positive(o.sideLambda))
    return VELMORAT_TRANSLATE_NOOP("model", "Strana reflektora musí byť konečné číslo väčšie ako 0.");
  if (o.reflector == TNecReflector::Cup && !Positive(o.cupHeightLambda))
    return VELMORAT_TRANSLATE_NOOP("model", "Výška steny misky musí byť konečné číslo väčšie ako 0.");
  if (o.segmentsPerTurn < NecLeastSegmentsPerTurn || o.segmentsPerTurn > NecMostSegmentsPerTurn)
    return "Počet segmentov na závit musí byť " + std::to_string(NecLeastSegmentsPerTurn) + " až " +
           std::to_string(NecMostSegmentsPerTurn) + ".";
  return {};
}

std::string TooManySegments(std::int64_t count) {
  return "Model by potreboval " + (count > 0 ? std::to_string(count) : "viac") +
         " segmentov; NEC-2 dostane najviac " + std::to_string(NecSegmentLimit) +
         ". Zmenšite počet závitov alebo zväčšite obvod.";
}

// A count from a length ratio, or nothing when it would pass the segment limit.
std::optional<std::int64_t> Count(long double ratio) {
  if (!std::isfinite(ratio) || ratio > NecSegmentLimit) return {};
  return static_cast<std::int64_t>(ratio);
}

// Every segment counted in whole numbers before anything is built, so that no count
// overflows: the reflector's parts are filled into `g`.
std::optional<std::int64_t> CountReflector(TNecGeometry& g, const TNecModelOptions& o,
                                           double pitch) {
  if (o.reflector == TNecReflector::Ground) return 0;
  const auto half = Count(std::round(o.sideLambda / 2 * g.lambda / pitch));
  if (!half) return {};
  g.gridCells = 2 * static_cast<int>(std::max<std::int64_t>(*half, LeastHalfCells));
  g.gridPitch = pitch;
  g.gridHalfSide = g.gridCells / 2 * g.gridPitch;
  g.gridLines = g.gridCells + 1;
  const std::int64_t gridSegments = 2 * std::int64_t{g.gridLines} * g.gridCells;
  if (gridSegments > NecSegmentLimit) return {};
  g.gridSegments = static_cast<int>(gridSegments);
  g.firstWallTag = g.firstGridTag + 2 * g.gridLines;
  if (o.reflector != TNecReflector::Cup) return gridSegments;
  g.cupHeight = static_cast<double>(o.cupHeightLambda * g.lambda);
  g.wallStep = 2 * pitch <= WallOpeningLambda * g.lambda ? 2 : 1;
  const auto levels = Count(std::ceil(g.cupHeight / (WallLevelLambda * g.lambda)));
  if (!levels) return {};
  g.wallLevels = static_cast<int>(std::max<std::int64_t>(*levels, 1));
  g.wallPosts = 4 * (g.gridCells / g.wallStep);
  const std::int64_t wallSegments =
      std::int64_t{g.wallLevels} * (g.wallPosts + 4 * std::int64_t{g.gridCells});
  if (wallSegments > NecSegmentLimit) return {};
  g.wallSegments = static_cast<int>(wallSegments);
  return gridSegments + wallSegments;
}

// Every length still a number nec2c can take once narrowed to double precision.
bool Usable(const TNecGeometry& g) {
  for (const double x : {g.lambda, g.frequencyMHz, g.spacing, g.helixRadius, g.axialLength,
                         g.wireRadius, g.feedGap, g.helixSegmentLength})
    if (!Positive(x)) return false;
  if (g.reflector == TNecReflector::Ground) return true;
  for (const double x : {g.gridPitch, g.gridHalfSide, g.gridWireRadius})
    if (!Positive(x)) return false;
  return g.reflector != TNecReflector::Cup || Positive(g.cupHeight);
}

}  // namespace

long double NecDefaultWireDiameterMm(const TDesignInput& in) {
  return 0.016L * ComputeHelixDesign(in).Lambda * 1000;
}

TNecModelOptions NecDefaultOptions(const TDesignInput& in) {
  TNecModelOptions o;
  o.wireDiameterMm = NecDefaultWireDiameterMm(in);
  return o;
}

TNecGeometryResult NecGeometry(const TDesignInput& in, const TNecModelOptions& o) {
  if (std::string problem = CheckInputs(in, o); !problem.empty()) return {std::nullopt, problem};
  const THelixDesign d = ComputeHelixDesign(in);
  if (!Positive(d.Lambda) || !Positive(d.RZ) || !Positive(d.D) || !Positive(d.L))
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Rozmery návrhu sú mimo rozsahu modelu NEC-2.")};
  if (o.wireDiameterMm / 1000 >= d.RZ)
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Vodič musí byť tenší ako rozostup závitov.")};
  const std::int64_t helixSegments = std::int64_t{o.segmentsPerTurn} * in.n;
  if (helixSegments > NecSegmentLimit) return {std::nullopt, TooManySegments(helixSegments)};
  TNecGeometry g;
  g.lambda = static_cast<double>(d.Lambda);
  g.frequencyMHz = static_cast<double>(in.f / 1000000);
  g.spacing = static_cast<double>(d.RZ);
  // Written as a grid node, so that the helix, the feed wire and the grid meet in one point
  // to the last digit.
  const double pitch = static_cast<double>(d.D / 2 / PitchesPerRadius);
  g.helixRadius = PitchesPerRadius * pitch;
  g.axialLength = static_cast<double>(d.L);
  g.wireRadius = static_cast<double>(o.wireDiameterMm / 2000);
  g.feedGap = static_cast<double>(o.feedHeightLambda * d.Lambda);
  g.gridWireRadius = static_cast<double>(GridWireRadiusLambda * d.Lambda);
  g.turns = in.n;
  g.reflector = o.reflector;
  g.winding = o.winding;
  g.segmentsPerTurn = o.segmentsPerTurn;
  g.helixSegments = static_cast<int>(helixSegments);
  g.helixSegmentLength = static_cast<double>(
      std::hypot(2 * Pi * g.helixRadius, static_cast<long double>(g.spacing)) / o.segmentsPerTurn);
  // The feed's segments as long as the helix's at least: never the model's shortest.
  const auto feed = Count(std::floor(g.feedGap / g.helixSegmentLength));
  if (!feed) return {std::nullopt, TooManySegments(0)};
  g.feedSegments = static_cast<int>(std::max<std::int64_t>(*feed, 1));
  const auto reflector = CountReflector(g, o, pitch);
  if (!reflector) return {std::nullopt, TooManySegments(0)};
  const std::int64_t total = helixSegments + g.feedSegments + *reflector;
  if (total > NecSegmentLimit) return {std::nullopt, TooManySegments(total)};
  g.totalSegments = static_cast<int>(total);
  g.helixStart = {g.helixRadius, 0, g.feedGap};
  g.feedBase = {g.helixRadius, 0, 0};
  if (!Usable(g)) return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Rozmery návrhu sú mimo rozsahu modelu NEC-2.")};
  return {g, {}};
}

TNecGeometryResult NecGeometry(const TDesignInput& in, long double wireDiameterMm) {
  TNecModelOptions o;
  o.wireDiameterMm = wireDiameterMm;
  return NecGeometry(in, o);
}

std::vector<double> NecGridNodes(const TNecGeometry& g) {
  std::vector<double> nodes;
  if (g.gridCells <= 0) return nodes;
  nodes.reserve(static_cast<std::size_t>(g.gridCells) + 1);
  const int half = g.gridCells / 2;
  for (int i = -half; i <= half; ++i) nodes.push_back(i * g.gridPitch);
  return nodes;
}

TNecSegmentExtremes NecSegmentExtremes(const TNecGeometry& g) {
  // Each wire's segment with its radius: helix, feed, grid, the walls' posts and rings.
  std::vector<std::pair<double, double>> segments = {{g.helixSegmentLength, g.wireRadius},
                                                     {g.feedGap / g.feedSegments, g.wireRadius}};
  if (g.gridCells > 0) segments.emplace_back(g.gridPitch, g.gridWireRadius);
  if (g.wallLevels > 0) {
    segments.emplace_back(g.cupHeight / g.wallLevels, g.gridWireRadius);
  }
  TNecSegmentExtremes e;
  e.shortestPerRadius = segments.front().first / segments.front().second;
  for (const auto& [length, radius] : segments) {
    e.shortestPerRadius = std::min(e.shortestPerRadius, length / radius);
    e.longest = std::max(e.longest, length);
  }
  return e;
}

}  // namespace model

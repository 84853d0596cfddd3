// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NecDeck.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "model/HelixDesign.h"

namespace model {
namespace {

// The feed gap and the reflector, in wavelengths.
constexpr long double FeedGapLambda = 0.04L;
constexpr long double GridSideLambda = 0.9L;
constexpr long double GridWireRadiusLambda = 0.0008L;
// Grid pitches per helix radius: a whole number stands the feed wire on a node, where lines
// in x and y meet; three keep the cells small, C/(6π) or λ/17 for the shipped design.
constexpr int PitchesPerRadius = 3;
// Half the grid is at least this many pitches, so the feed node lies inside the grid.
constexpr int LeastHalfCells = PitchesPerRadius + 1;

bool Positive(long double x) { return std::isfinite(x) && x > 0; }

// Appends one card: its mnemonic, the integer fields, then the floating-point fields.
void Card(std::string& deck, std::string_view name, std::initializer_list<std::int64_t> ints,
          std::initializer_list<double> floats = {}) {
  deck += name;
  char buffer[24];
  for (const std::int64_t i : ints) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, i).ptr;
    deck += ' ';
    deck.append(buffer, end);
  }
  for (const double x : floats) {
    deck += ' ';
    deck += NecNumber(x);
  }
  deck += "\r\n";
}

void Comment(std::string& deck, std::string_view text) {
  deck += "CM ";
  deck += text;
  deck += "\r\n";
}

// The value nec2c reads back from the written text.
double AsWritten(double x) {
  const std::string text = NecNumber(x);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string CheckInputs(const TDesignInput& in, long double wireDiameterMm) {
  if (!Positive(in.f)) return "Kmitočet musí byť konečné číslo väčšie ako 0.";
  if (!Positive(in.O)) return "Obvod O musí byť konečné číslo väčšie ako 0.";
  if (!Positive(in.Alfa) || in.Alfa >= 90)
    return "Uhol stúpania Alfa musí ležať medzi 0 a 90 stupňami.";
  if (in.n <= 0) return "Počet závitov musí byť väčší ako 0.";
  if (!Positive(wireDiameterMm)) return "Priemer vodiča musí byť konečné číslo väčšie ako 0.";
  return {};
}

// Half the grid's cells along one side, checked against the segment limit before anything
// is counted in whole numbers.
std::optional<int> HalfCells(long double halfSideInPitches) {
  if (!std::isfinite(halfSideInPitches) || halfSideInPitches > NecSegmentLimit) return {};
  const int half = static_cast<int>(std::lround(halfSideInPitches));
  return half < LeastHalfCells ? LeastHalfCells : half;
}

std::string TooManySegments(std::int64_t count) {
  return "Model by potreboval " + (count > 0 ? std::to_string(count) : "viac") +
         " segmentov; NEC-2 dostane najviac " + std::to_string(NecSegmentLimit) +
         ". Zmenšite počet závitov alebo zväčšite obvod.";
}

// Every length of the geometry, from the design's own dimensions.
TNecGeometry Dimensions(const TDesignInput& in, const THelixDesign& d, long double wireMm) {
  TNecGeometry g;
  g.lambda = static_cast<double>(d.Lambda);
  g.frequencyMHz = static_cast<double>(in.f / 1000000);
  g.spacing = static_cast<double>(d.RZ);
  g.gridPitch = static_cast<double>(d.D / 2 / PitchesPerRadius);
  // Written as the grid's node, so that the helix, the feed wire and the grid meet in one
  // point to the last digit.
  g.helixRadius = PitchesPerRadius * g.gridPitch;
  g.axialLength = static_cast<double>(d.L);
  g.wireRadius = static_cast<double>(wireMm / 2000);
  g.feedGap = static_cast<double>(FeedGapLambda * d.Lambda);
  g.gridWireRadius = static_cast<double>(GridWireRadiusLambda * d.Lambda);
  g.turns = in.n;
  return g;
}

void CountSegments(TNecGeometry& g, int halfCells) {
  g.gridCells = 2 * halfCells;
  g.gridHalfSide = halfCells * g.gridPitch;
  g.helixSegments = NecSegmentsPerTurn * g.turns;
  g.gridLines = g.gridCells + 1;
  g.gridSegments = 2 * g.gridLines * g.gridCells;
  g.totalSegments = g.helixSegments + 1 + g.gridSegments;
  g.helixStart = {g.helixRadius, 0, g.feedGap};
  g.feedBase = {g.helixRadius, 0, 0};
}

// Every length still a number nec2c can take once narrowed to double precision.
bool Usable(const TNecGeometry& g) {
  for (const double x : {g.lambda, g.frequencyMHz, g.spacing, g.helixRadius, g.axialLength,
                         g.wireRadius, g.feedGap, g.gridPitch, g.gridHalfSide, g.gridWireRadius})
    if (!Positive(x)) return false;
  return true;
}

void WriteComments(std::string& deck, const TDesignInput& in, const TNecGeometry& g) {
  const double f = g.frequencyMHz;
  const double o = static_cast<double>(in.O), alfa = static_cast<double>(in.Alfa);
  Comment(deck, "Velmorat: axial-mode helix over a square wire-grid reflector");
  Comment(deck, "f = " + NecNumber(f) + " MHz, O = " + NecNumber(o) +
                    ", Alfa = " + NecNumber(alfa) + " deg");
  Comment(deck, "n = " + std::to_string(in.n) + ", lambda = " + NecNumber(g.lambda) +
                    " m, S = " + NecNumber(g.spacing) + " m");
  Comment(deck,
          "D = " + NecNumber(2 * g.helixRadius) + " m, L = " + NecNumber(g.axialLength) + " m");
  Comment(deck, "wire diameter = " + NecNumber(2000 * g.wireRadius) +
                    " mm, feed gap = " + NecNumber(g.feedGap) + " m");
  Comment(deck, "grid side = " + NecNumber(2 * g.gridHalfSide) +
                    " m, pitch = " + NecNumber(g.gridPitch) + " m");
  deck += "CE\r\n";
}

void WriteStructure(std::string& deck, const TNecGeometry& g) {
  const double r = g.helixRadius;
  // A positive length winds the helix right-handed, starting at (r, 0, 0).
  Card(deck, "GH", {g.helixTag, g.helixSegments},
       {g.spacing, g.axialLength, r, r, r, r, g.wireRadius});
  // Lift the helix (the only structure so far) by the feed gap.
  Card(deck, "GM", {0, 0}, {0, 0, 0, 0, 0, g.feedGap, static_cast<double>(g.helixTag)});
  Card(deck, "GW", {g.feedTag, 1}, {r, 0, 0, r, 0, g.feedGap, g.wireRadius});
  // One segment per cell: segment ends fall on every node, where NEC joins the crossing lines.
  const std::vector<double> nodes = NecGridNodes(g);
  const double lo = nodes.front(), hi = nodes.back();
  int tag = g.firstGridTag;
  for (const double y : nodes)
    Card(deck, "GW", {tag++, g.gridCells}, {lo, y, 0, hi, y, 0, g.gridWireRadius});
  for (const double x : nodes)
    Card(deck, "GW", {tag++, g.gridCells}, {x, lo, 0, x, hi, 0, g.gridWireRadius});
  // Free space: the reflector is the grid alone.
  Card(deck, "GE", {0});
  // The currents of every segment would fill megabytes nobody reads.
  Card(deck, "PT", {-1, 0, 0, 0});
  Card(deck, "EX", {0, g.feedTag, g.feedSegment, 0}, {1, 0});
}

bool CardsFit(const std::string& deck) {
  std::size_t start = 0;
  while (start < deck.size()) {
    const std::size_t end = deck.find("\r\n", start);
    if (end == std::string::npos || end - start > NecLongestCard) return false;
    start = end + 2;
  }
  return true;
}

// The deck from its cards after the excitation, or why there is none.
template <typename Controls>
TNecDeckResult Deck(const TDesignInput& in, long double wireDiameterMm, Controls controls) {
  TNecGeometryResult geometry = NecGeometry(in, wireDiameterMm);
  if (!geometry.geometry) return {std::nullopt, geometry.message};
  TNecDeck deck;
  deck.geometry = *geometry.geometry;
  WriteComments(deck.text, in, deck.geometry);
  WriteStructure(deck.text, deck.geometry);
  controls(deck);
  deck.text += "EN\r\n";
  if (!CardsFit(deck.text)) return {std::nullopt, "A card would be too long for nec2c."};
  return {std::move(deck), {}};
}

}  // namespace

std::string NecNumber(double x) {
  if (x == 0) return "0";  // never "-0"
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 8);
  return std::string(buffer, end.ptr);
}

long double NecDefaultWireDiameterMm(const TDesignInput& in) {
  return 0.016L * ComputeHelixDesign(in).Lambda * 1000;
}

TNecGeometryResult NecGeometry(const TDesignInput& in, long double wireDiameterMm) {
  if (std::string problem = CheckInputs(in, wireDiameterMm); !problem.empty())
    return {std::nullopt, problem};
  const THelixDesign d = ComputeHelixDesign(in);
  if (!Positive(d.Lambda) || !Positive(d.RZ) || !Positive(d.D) || !Positive(d.L))
    return {std::nullopt, "Rozmery návrhu sú mimo rozsahu modelu NEC-2."};
  if (wireDiameterMm / 1000 >= d.RZ)
    return {std::nullopt, "Vodič musí byť tenší ako rozostup závitov."};
  const std::int64_t helixSegments = std::int64_t{NecSegmentsPerTurn} * in.n;
  if (helixSegments > NecSegmentLimit) return {std::nullopt, TooManySegments(helixSegments)};
  const auto half = HalfCells(GridSideLambda / 2 * d.Lambda / (d.D / 2 / PitchesPerRadius));
  if (!half) return {std::nullopt, TooManySegments(0)};
  const std::int64_t cells = 2 * std::int64_t{*half};
  const std::int64_t total = helixSegments + 1 + 2 * (cells + 1) * cells;
  if (total > NecSegmentLimit) return {std::nullopt, TooManySegments(total)};
  TNecGeometry g = Dimensions(in, d, wireDiameterMm);
  CountSegments(g, *half);
  if (!Usable(g)) return {std::nullopt, "Rozmery návrhu sú mimo rozsahu modelu NEC-2."};
  return {g, {}};
}

std::vector<double> NecGridNodes(const TNecGeometry& g) {
  std::vector<double> nodes;
  nodes.reserve(static_cast<std::size_t>(g.gridCells) + 1);
  const int half = g.gridCells / 2;
  for (int i = -half; i <= half; ++i) nodes.push_back(i * g.gridPitch);
  return nodes;
}

TNecDeckResult NecPatternDeck(const TDesignInput& in, long double wireDiameterMm) {
  return Deck(in, wireDiameterMm, [](TNecDeck& deck) {
    const double f = deck.geometry.frequencyMHz;
    Card(deck.text, "FR", {0, 1, 0, 0}, {f, 0});
    // θ from -180° (the φ = 180° side) through the axis to 180°, in φ = 0° and φ = 90°;
    // 1000 asks for vertical, horizontal and total power gains.
    Card(deck.text, "RP", {0, 721, 2, 1000}, {-180, 0, 0.5, 90});
    deck.frequenciesMHz = {AsWritten(f)};
  });
}

TNecDeckResult NecBandDeck(const TDesignInput& in, long double wireDiameterMm, int frequencies) {
  if (frequencies < 2 || frequencies > 1000)
    return {std::nullopt, "Pásmo potrebuje 2 až 1000 kmitočtov."};
  TNecDeckResult result = Deck(in, wireDiameterMm, [&](TNecDeck& deck) {
    const long double f = in.f / 1000000;
    const double low = static_cast<double>(f * 0.75L / in.O);
    const double high = static_cast<double>(f * 4 / 3 / in.O);
    const double step = (high - low) / (frequencies - 1);
    Card(deck.text, "FR", {0, frequencies, 0, 0}, {low, step});
    // The φ = 0° cut is enough for the axis, the beam and the highest gain of an axial helix.
    Card(deck.text, "RP", {0, 181, 1, 1000}, {-180, 0, 2, 0});
    for (int i = 0; i < frequencies; ++i)
      deck.frequenciesMHz.push_back(AsWritten(low) + i * AsWritten(step));
  });
  if (result.deck && !(std::isfinite(result.deck->frequenciesMHz.back()) &&
                       result.deck->frequenciesMHz.front() > 0))
    return {std::nullopt, "Kmitočty pásma sú mimo rozsahu."};
  return result;
}

}  // namespace model

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NecDeck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "model/HelixDesign.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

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

std::string Reflector(const TNecGeometry& g) {
  switch (g.reflector) {
    case TNecReflector::Grid:
      return "a square wire-grid reflector";
    case TNecReflector::Cup:
      return "a square wire-grid cup";
    case TNecReflector::Ground:
      return "a perfect ground plane";
  }
  return {};
}

void WriteComments(std::string& deck, const TDesignInput& in, const TNecGeometry& g) {
  const double f = g.frequencyMHz;
  const double o = static_cast<double>(in.O), alfa = static_cast<double>(in.Alfa);
  const char* hand = g.winding == TNecWinding::Left ? "left" : "right";
  Comment(deck, std::string("Velmorat: axial-mode helix, ") + hand + "-hand, over " + Reflector(g));
  Comment(deck, "f = " + NecNumber(f) + " MHz, O = " + NecNumber(o) +
                    ", Alfa = " + NecNumber(alfa) + " deg");
  Comment(deck, "n = " + std::to_string(in.n) + ", lambda = " + NecNumber(g.lambda) +
                    " m, S = " + NecNumber(g.spacing) + " m");
  Comment(deck,
          "D = " + NecNumber(2 * g.helixRadius) + " m, L = " + NecNumber(g.axialLength) + " m");
  Comment(deck, "wire diameter = " + NecNumber(2000 * g.wireRadius) +
                    " mm, feed gap = " + NecNumber(g.feedGap) + " m");
  Comment(deck, std::to_string(g.segmentsPerTurn) + " segments a turn, " +
                    std::to_string(g.totalSegments) + " in all");
  if (g.gridCells > 0)
    Comment(deck, "grid side = " + NecNumber(2 * g.gridHalfSide) +
                      " m, pitch = " + NecNumber(g.gridPitch) + " m");
  if (g.wallLevels > 0) Comment(deck, "cup walls = " + NecNumber(g.cupHeight) + " m high");
  deck += "CE\r\n";
}

void WriteHelixAndFeed(std::string& deck, const TNecGeometry& g) {
  const double r = g.helixRadius;
  if (g.winding == TNecWinding::Right) {
    // A positive length winds the helix right-handed, starting at (r, 0, 0); lift it (the only
    // structure so far) by the feed gap.
    Card(deck, "GH", {g.helixTag, g.helixSegments},
         {g.spacing, g.axialLength, r, r, r, r, g.wireRadius});
    Card(deck, "GM", {0, 0}, {0, 0, 0, 0, 0, g.feedGap, static_cast<double>(g.helixTag)});
  } else {
    // A negative length winds it left-handed by swapping x and y, so it would start at
    // (0, r, 0), away from the feed; a quarter turn back about z starts it at (r, 0, 0) again.
    // The whole model is then the right-handed one mirrored in y, feed and reflector alike.
    Card(deck, "GH", {g.helixTag, g.helixSegments},
         {g.spacing, -g.axialLength, r, r, r, r, g.wireRadius});
    Card(deck, "GM", {0, 0}, {0, 0, -90, 0, 0, g.feedGap, static_cast<double>(g.helixTag)});
  }
  Card(deck, "GW", {g.feedTag, g.feedSegments}, {r, 0, 0, r, 0, g.feedGap, g.wireRadius});
}

// One segment per cell: segment ends fall on every node, where NEC joins the crossing lines.
void WriteGrid(std::string& deck, const TNecGeometry& g) {
  const std::vector<double> nodes = NecGridNodes(g);
  if (nodes.empty()) return;
  const double lo = nodes.front(), hi = nodes.back();
  int tag = g.firstGridTag;
  for (const double y : nodes)
    Card(deck, "GW", {tag++, g.gridCells}, {lo, y, 0, hi, y, 0, g.gridWireRadius});
  for (const double x : nodes)
    Card(deck, "GW", {tag++, g.gridCells}, {x, lo, 0, x, hi, 0, g.gridWireRadius});
}

// Posts on the rim's nodes, every wallStep-th, then square rings at each level through the
// posts' segment ends, cut at every rim node; the rings' ends meet at the corners, where posts
// stand too.
void WriteWalls(std::string& deck, const TNecGeometry& g) {
  if (g.wallLevels <= 0) return;
  const std::vector<double> nodes = NecGridNodes(g);
  const double lo = nodes.front(), hi = nodes.back(), h = g.cupHeight;
  int tag = g.firstWallTag;
  auto post = [&](double x, double y) {
    Card(deck, "GW", {tag++, g.wallLevels}, {x, y, 0, x, y, h, g.gridWireRadius});
  };
  const int last = static_cast<int>(nodes.size()) - 1;
  for (int i = 0; i <= last; i += g.wallStep) post(nodes[i], lo);
  for (int i = g.wallStep; i < last; i += g.wallStep) post(hi, nodes[i]);
  for (int i = last; i >= 0; i -= g.wallStep) post(nodes[i], hi);
  for (int i = last - g.wallStep; i > 0; i -= g.wallStep) post(lo, nodes[i]);
  const int side = g.gridCells;
  for (int level = 1; level <= g.wallLevels; ++level) {
    const double z = level == g.wallLevels ? h : h * level / g.wallLevels;
    Card(deck, "GW", {tag++, side}, {lo, lo, z, hi, lo, z, g.gridWireRadius});
    Card(deck, "GW", {tag++, side}, {hi, lo, z, hi, hi, z, g.gridWireRadius});
    Card(deck, "GW", {tag++, side}, {hi, hi, z, lo, hi, z, g.gridWireRadius});
    Card(deck, "GW", {tag++, side}, {lo, hi, z, lo, lo, z, g.gridWireRadius});
  }
}

void WriteStructure(std::string& deck, const TNecGeometry& g, TNecDeckUse use) {
  WriteHelixAndFeed(deck, g);
  WriteGrid(deck, g);
  WriteWalls(deck, g);
  if (g.reflector == TNecReflector::Ground) {
    // The feed wire stands on the ground plane: GE 1 joins its foot to its image, and GN 1
    // makes the ground perfect.
    Card(deck, "GE", {1});
    Card(deck, "GN", {1});
  } else {
    // Free space: the reflector is the wires alone.
    Card(deck, "GE", {0});
  }
  // The currents of every segment would fill megabytes nobody reads; other NEC-2 programs
  // print what they like and some refuse the card.
  if (use == TNecDeckUse::Run) Card(deck, "PT", {-1, 0, 0, 0});
  Card(deck, "EX", {0, g.feedTag, g.feedSegment, 0}, {1, 0});
}

// The power gain averaged over the whole sphere (XNDA = 1002: A = 2 averages without printing
// every direction); nec2c prints it as "AVERAGE POWER GAIN". Over a ground plane it counts
// the lower half as empty, so a sound model gives 1 there as well.
void AverageCard(std::string& deck) {
  const int thetas = static_cast<int>(180 / NecAverageStepDeg) + 1;
  const int phis = static_cast<int>(360 / NecAverageStepDeg) + 1;
  Card(deck, "RP", {0, thetas, phis, 1002}, {0, 0, NecAverageStepDeg, NecAverageStepDeg});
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
TNecDeckResult Deck(const TDesignInput& in, const TNecModelOptions& options, TNecDeckUse use,
                    Controls controls) {
  TNecGeometryResult geometry = NecGeometry(in, options);
  if (!geometry.geometry) return {std::nullopt, geometry.message};
  TNecDeck deck;
  deck.geometry = *geometry.geometry;
  WriteComments(deck.text, in, deck.geometry);
  WriteStructure(deck.text, deck.geometry, use);
  controls(deck);
  deck.text += "EN\r\n";
  if (!CardsFit(deck.text)) return {std::nullopt, "A card would be too long for nec2c."};
  return {std::move(deck), {}};
}

bool OverGround(const TNecGeometry& g) { return g.reflector == TNecReflector::Ground; }

// The band's frequencies, evenly spaced from f·0,75/O to f·(4/3)/O.
std::vector<double> BandFrequencies(const TDesignInput& in, int frequencies) {
  const long double f = in.f / 1000000;
  const long double low = f * 0.75L / in.O;
  const long double high = f * 4 / 3 / in.O;
  std::vector<double> band;
  for (int i = 0; i < frequencies; ++i)
    band.push_back(static_cast<double>(low + (high - low) * i / (frequencies - 1)));
  return band;
}

// One frequency of the band: its own FR card, then the θ cut in φ = 0° (enough for the axis,
// the beam and the highest gain of an axial helix) and the average.
void BandFrequency(TNecDeck& deck, double mhz) {
  Card(deck.text, "FR", {0, 1, 0, 0}, {mhz, 0});
  if (OverGround(deck.geometry))
    Card(deck.text, "RP", {0, 91, 1, 1000}, {-90, 0, 2, 0});
  else
    Card(deck.text, "RP", {0, 181, 1, 1000}, {-180, 0, 2, 0});
  AverageCard(deck.text);
  deck.frequenciesMHz.push_back(AsWritten(mhz));
}

}  // namespace

std::string NecNumber(double x) {
  if (x == 0) return "0";  // never "-0"
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 8);
  return std::string(buffer, end.ptr);
}

TNecDeckResult NecPatternDeck(const TDesignInput& in, const TNecModelOptions& options,
                              TNecDeckUse use) {
  return Deck(in, options, use, [](TNecDeck& deck) {
    const double f = deck.geometry.frequencyMHz;
    Card(deck.text, "FR", {0, 1, 0, 0}, {f, 0});
    // θ from -180° (the φ = 180° side) through the axis to 180°, in φ = 0° and φ = 90°;
    // 1000 asks for vertical, horizontal and total power gains. Over a ground plane the cut
    // keeps to the half space above it.
    if (OverGround(deck.geometry))
      Card(deck.text, "RP", {0, 361, 2, 1000}, {-90, 0, 0.5, 90});
    else
      Card(deck.text, "RP", {0, 721, 2, 1000}, {-180, 0, 0.5, 90});
    AverageCard(deck.text);
    deck.frequenciesMHz = {AsWritten(f)};
  });
}

TNecDeckResult NecBandDeck(const TDesignInput& in, const TNecModelOptions& options, int frequencies,
                           TNecDeckUse use) {
  if (frequencies < 2 || frequencies > 1000)
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Pásmo potrebuje 2 až 1000 kmitočtov.")};
  TNecDeckResult result = Deck(in, options, use, [&](TNecDeck& deck) {
    for (const double mhz : BandFrequencies(in, frequencies)) BandFrequency(deck, mhz);
  });
  if (result.deck && !(std::isfinite(result.deck->frequenciesMHz.back()) &&
                       result.deck->frequenciesMHz.front() > 0))
    return {std::nullopt, VELMORAT_TRANSLATE_NOOP("model", "Kmitočty pásma sú mimo rozsahu.")};
  return result;
}

std::vector<TNecDeck> NecBandDecks(const TDesignInput& in, const TNecModelOptions& options,
                                   int frequencies, int parts) {
  if (!NecBandDeck(in, options, frequencies).deck) return {};
  const std::vector<double> band = BandFrequencies(in, frequencies);
  parts = std::clamp(parts, 1, frequencies);
  std::vector<TNecDeck> decks;
  for (int part = 0; part < parts; ++part) {
    // Parts differ by at most one frequency.
    const int first = frequencies * part / parts, end = frequencies * (part + 1) / parts;
    TNecDeckResult deck = Deck(in, options, TNecDeckUse::Run, [&](TNecDeck& d) {
      for (int i = first; i < end; ++i) BandFrequency(d, band[static_cast<std::size_t>(i)]);
    });
    if (!deck.deck) return {};
    decks.push_back(std::move(*deck.deck));
  }
  return decks;
}

TNecDeckResult NecPatternDeck(const TDesignInput& in, long double wireDiameterMm) {
  TNecModelOptions options;
  options.wireDiameterMm = wireDiameterMm;
  return NecPatternDeck(in, options);
}

TNecDeckResult NecBandDeck(const TDesignInput& in, long double wireDiameterMm, int frequencies) {
  TNecModelOptions options;
  options.wireDiameterMm = wireDiameterMm;
  return NecBandDeck(in, options, frequencies);
}

}  // namespace model

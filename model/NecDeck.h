// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designed helix as a NEC-2 card deck for nec2c: the helix wound right-handed along +z over
// a square wire-grid reflector in z = 0, fed by one short wire from the grid up to the helix.
// Lengths in metres, frequencies in MHz; every number is written with a point whatever the C
// library's locale, and every line ends in CR LF (nec2c reads both line ends).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/DesignInput.h"

namespace model {

// Segments per turn of the helix. A turn is C/cos(Alfa) long, so a segment spans
// O/(20·cos Alfa) wavelengths: 0,057 λ for the shipped design, and under λ/10 up to the top of
// the band (O = 4/3) for every pitch angle below 48°.
inline constexpr int NecSegmentsPerTurn = 20;

// The most segments a deck may hold. nec2c's matrix grows with the square of the count (16
// bytes an entry: 256 MB at 4000) and its solution with the cube: 745 segments (the shipped
// design) take 0,3 s a frequency, 2545 take 10 s, so 4000 take about 40 s a frequency.
inline constexpr int NecSegmentLimit = 4000;

// Frequencies of the band deck, from 0,75 to 4/3 of the design circumference in wavelengths.
inline constexpr int NecBandFrequencies = 20;

// nec2c cuts a card longer than about 130 characters without a word; no card may come near.
inline constexpr std::size_t NecLongestCard = 120;

struct TNecPoint {
  double x = 0, y = 0, z = 0;
};

// Where everything lies, for the readers of the deck and for its tests.
struct TNecGeometry {
  double lambda = 0;          // the design's wavelength [m]
  double frequencyMHz = 0;    // the design frequency
  double spacing = 0;         // S, between turns [m]
  double helixRadius = 0;     // D/2 [m]
  double axialLength = 0;     // L = n·S [m]
  double wireRadius = 0;      // helix and feed wire [m]
  double feedGap = 0;         // h: the helix's lift above the reflector [m]
  double gridPitch = 0;       // (D/2)/3 [m]
  double gridHalfSide = 0;    // the grid spans ±gridHalfSide in x and y [m]
  double gridWireRadius = 0;  // [m]
  int gridCells = 0;          // cells along one side: even, at least 8 (the feed inside)
  int turns = 0;
  int helixTag = 1;
  int helixSegments = 0;
  int feedTag = 2;
  int feedSegment = 1;  // within the feed tag: the source
  int firstGridTag = 3;
  int gridLines = 0;     // lines parallel to x, then as many parallel to y
  int gridSegments = 0;  // one per cell of every line
  int totalSegments = 0;
  TNecPoint helixStart;  // the first point of the lifted helix: the feed wire's top
  TNecPoint feedBase;    // the feed wire's foot: a grid node
};

struct TNecDeck {
  std::string text;
  TNecGeometry geometry;
  std::vector<double> frequenciesMHz;  // as the FR card steps them
};

// A deck, or why there is none.
struct TNecDeckResult {
  std::optional<TNecDeck> deck;
  std::string message;
};

struct TNecGeometryResult {
  std::optional<TNecGeometry> geometry;
  std::string message;
};

// The wire the program proposes: 0,016 λ, in millimetres.
long double NecDefaultWireDiameterMm(const TDesignInput& in);

// The geometry alone: refused when an input is not a finite positive number, the pitch angle
// is not below 90°, the wire is not thinner than the turn spacing, or the segments would
// exceed NecSegmentLimit.
TNecGeometryResult NecGeometry(const TDesignInput& in, long double wireDiameterMm);

// The grid's node coordinates along x (the same along y), ascending, from -gridHalfSide.
std::vector<double> NecGridNodes(const TNecGeometry& g);

// The pattern deck: the design frequency, the input impedance and the θ cuts in φ = 0° and
// φ = 90° from -180° to 180° in 0,5° steps.
TNecDeckResult NecPatternDeck(const TDesignInput& in, long double wireDiameterMm);

// The band deck: `frequencies` (at least 2) evenly spaced from f·0,75/O to f·(4/3)/O, each with
// the input impedance and the θ cut in φ = 0° in 2° steps.
TNecDeckResult NecBandDeck(const TDesignInput& in, long double wireDiameterMm,
                           int frequencies = NecBandFrequencies);

// A number as a NEC card field: up to 8 significant digits, a point, never a comma.
std::string NecNumber(double x);

}  // namespace model

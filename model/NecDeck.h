// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designed helix as a NEC-2 card deck for nec2c: the helix wound along +z over its
// reflector (a square wire grid in z = 0, the grid with walls, or a perfect ground plane), fed
// by a short wire from the reflector up to the helix. Every deck also averages the power gain
// over the whole sphere, so that the gains can be checked and corrected. Lengths in metres,
// frequencies in MHz; every number is written with a point whatever the C library's locale,
// and every line ends in CR LF (nec2c reads both line ends).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/DesignInput.h"
#include "model/NecModelOptions.h"

namespace model {

// The most segments a deck may hold. nec2c's matrix grows with the square of the count (16
// bytes an entry: 256 MB at 4000) and its solution with the cube: 745 segments (the shipped
// design) take 0,3 s a frequency, 2545 take 10 s, so 4000 take about 40 s a frequency.
inline constexpr int NecSegmentLimit = 4000;

// Frequencies of the band deck, from 0,75 to 4/3 of the design circumference in wavelengths.
inline constexpr int NecBandFrequencies = 20;

// nec2c cuts a card longer than about 130 characters without a word; no card may come near.
inline constexpr std::size_t NecLongestCard = 120;

// The averaging pattern every deck carries: θ 0° … 180° and φ 0° … 360° in 5° steps. Finer
// steps change the shipped design's average by under 0,01 dB and cost more time.
inline constexpr double NecAverageStepDeg = 5;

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
  double gridPitch = 0;       // (D/2)/3 [m]; 0 over a ground plane
  double gridHalfSide = 0;    // the grid spans ±gridHalfSide in x and y [m]
  double gridWireRadius = 0;  // also the walls' [m]
  int gridCells = 0;          // cells along one side: even, at least 8 (the feed inside)
  int turns = 0;
  TNecReflector reflector = TNecReflector::Grid;
  TNecWinding winding = TNecWinding::Right;
  int segmentsPerTurn = NecSegmentsPerTurn;
  double helixSegmentLength = 0;  // [m]
  int helixTag = 1;
  int helixSegments = 0;
  int feedTag = 2;
  int feedSegments = 1;  // no shorter than the helix's, at least one
  int feedSegment = 1;   // within the feed tag: the source, at the reflector
  int firstGridTag = 3;
  int gridLines = 0;     // lines parallel to x, then as many parallel to y
  int gridSegments = 0;  // one per cell of every line
  // The cup's walls: posts standing on every wallStep-th node of the grid's rim, cut into
  // wallLevels segments each, and as many square rings around them, the last one the top,
  // cut at every rim node.
  double cupHeight = 0;  // [m]; 0 without walls
  int wallStep = 0;      // grid cells from post to post
  int wallLevels = 0;
  int wallPosts = 0;
  int firstWallTag = 0;  // the posts' tags, then four a ring
  int wallSegments = 0;
  int totalSegments = 0;
  TNecPoint helixStart;  // the first point of the lifted helix: the feed wire's top
  TNecPoint feedBase;    // the feed wire's foot: a grid node, or on the ground plane
};

// Which cards a deck carries: the one nec2c runs for the program keeps the print control (PT)
// that spares it megabytes of currents; the exported one, for other NEC-2 programs, has none.
enum class TNecDeckUse { Run, Export };

struct TNecDeck {
  std::string text;
  TNecGeometry geometry;
  std::vector<double> frequenciesMHz;  // as the FR cards write them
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

// The geometry alone: refused when an input or option is not a finite positive number, the
// pitch angle is not below 90°, the wire is not thinner than the turn spacing, the feed is
// higher than NecHighestFeedLambda, the segments per turn lie outside NecLeastSegmentsPerTurn
// … NecMostSegmentsPerTurn, or the segments would exceed NecSegmentLimit.
TNecGeometryResult NecGeometry(const TDesignInput& in, const TNecModelOptions& options);

// The grid's node coordinates along x (the same along y), ascending, from -gridHalfSide; none
// over a ground plane.
std::vector<double> NecGridNodes(const TNecGeometry& g);

// The lengths of the segments, for the model check: the shortest against its own wire's
// radius, and the longest [m].
struct TNecSegmentExtremes {
  double shortestPerRadius = 0;
  double longest = 0;
};
TNecSegmentExtremes NecSegmentExtremes(const TNecGeometry& g);

// The pattern deck: the design frequency, the input impedance, the θ cuts in φ = 0° and
// φ = 90° from -180° to 180° in 0,5° steps (-90° to 90° over a ground plane, below which
// nec2c prints the image's field), and the average gain.
TNecDeckResult NecPatternDeck(const TDesignInput& in, const TNecModelOptions& options,
                              TNecDeckUse use = TNecDeckUse::Run);

// The band deck: `frequencies` (2 to 1000) evenly spaced from f·0,75/O to f·(4/3)/O, each with
// its own FR card, the input impedance, the θ cut in φ = 0° in 2° steps (±90° over a ground
// plane) and the average gain. NEC-2 steps a frequency loop through the first pattern card
// only, so each frequency has its own.
TNecDeckResult NecBandDeck(const TDesignInput& in, const TNecModelOptions& options,
                           int frequencies = NecBandFrequencies,
                           TNecDeckUse use = TNecDeckUse::Run);

// The band deck cut into `parts` decks of neighbouring frequencies (one nec2c a core), in
// order: their outputs one after another are the band's. `parts` is taken as 1 … frequencies.
// Empty when NecBandDeck refuses the band (it says why).
std::vector<TNecDeck> NecBandDecks(const TDesignInput& in, const TNecModelOptions& options,
                                   int frequencies, int parts);

// The default options with this wire: for callers that choose nothing but the wire.
TNecGeometryResult NecGeometry(const TDesignInput& in, long double wireDiameterMm);
TNecDeckResult NecPatternDeck(const TDesignInput& in, long double wireDiameterMm);
TNecDeckResult NecBandDeck(const TDesignInput& in, long double wireDiameterMm,
                           int frequencies = NecBandFrequencies);

// A number as a NEC card field: up to 8 significant digits, a point, never a comma.
std::string NecNumber(double x);

}  // namespace model

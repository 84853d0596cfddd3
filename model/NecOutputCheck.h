// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a deck asks of nec2c, how much output and time that may take, and whether an output
// answers it. nec2c can print anything for an extreme deck (a "-nan" row, a negative input
// resistance, 1e308 dB); such a run counts as failed, with the reason, never as figures.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/MessageTemplate.h"
#include "model/NecDeck.h"
#include "model/NecOutput.h"

namespace model {

// What nec2c is to print, frequency by frequency.
struct TNecRequest {
  std::vector<double> mhz;        // the frequencies asked, in order
  std::vector<std::size_t> rows;  // the pattern rows printed at each
  std::vector<bool> average;      // whether each carries the whole sphere's average gain
  int segments = 0;
};

// Read off the deck's FR and RP cards; `segments` sizes the output's structure listing.
TNecRequest NecRequestOf(std::string_view deckText, int segments);
// The deck's own frequencies (as written) and segments.
TNecRequest NecRequestOf(const TNecDeck& deck);

// No helix the program can model comes near this gain; above it nec2c's figures are noise.
inline constexpr double NecMostGainDbi = 40;
// nec2c writes a line or two on its standard error; anything past this is not a complaint.
inline constexpr std::size_t NecErrorStreamLimit = 64 * 1024;

// The most output the request can make nec2c print: twice the structure listing, the tables
// and the pattern rows, plus a megabyte.
std::size_t NecOutputLimit(const TNecRequest& request);

// How long nec2c may run before it counts as hung: a minute plus ten times what the matrix
// (the cube of the segments, 0,3 s a frequency at 745 segments) should take.
double NecTimeoutSeconds(const TNecRequest& request);

// Why `output` is not an answer to `request`, or nothing when it is: the frequencies asked,
// finite figures, a non-negative and non-zero input impedance, gains below NecMostGainDbi,
// every pattern row asked for, the average gain where asked.
std::optional<TMessageTemplate> NecImplausible(const TNecOutput& output,
                                               const TNecRequest& request);

// Whether `text` can be shown as it is: UTF-8 without control characters other than tabs.
bool NecIsText(std::string_view text);

}  // namespace model

// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an output answers its deck: what a deck asks (frequencies, printed rows, averages),
// the bounds it sets, and a table of outputs nec2c may print for extreme decks, each refused
// with its reason; complaints that are not text are not quoted.
#include <gtest/gtest.h>

#include <string>

#include "model/NecDeck.h"
#include "model/NecOutput.h"
#include "model/NecOutputCheck.h"

namespace {

// One frequency as nec2c prints it: the input parameters, `rows` pattern rows (the first one
// on the axis), the whole sphere's average.
struct TPrinted {
  // Held as text, not as numbers, so that a case can put in exactly what nec2c might print, such
  // as "-nan" or "1.0E+308"; it goes into the output unchanged.
  std::string mhz = "2.4000E+03";
  std::string r = "1.6840E+02", x = "-2.1000E+01";
  // Three rows match the default of Asked(); a test that changes one of the two without the other
  // gets a refusal for the row count.
  int rows = 3;
  std::string gain = "13.22";
  // Takes the place of row index 1, so it needs `rows` to be at least 2 to appear at all.
  std::string badRow;  // replaces the second row when set
  std::string average = "1.0010E+00";
};

// Joins the sections in the order frequency, impedance, pattern, average. Nothing is checked or
// rounded here: a wrong value in `p` has to reach the parser as it stands.
std::string Frequency(const TPrinted& p) {
  std::string s = "                                FREQUENCY : " + p.mhz + " MHz\n";
  s += "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
       "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)\n"
       "    2     1  1.0000E+00  0.0000E+00  5.0E-03 1.0E-03  " +
       p.r + "  " + p.x + "  5.0E-03 1.0E-03  2.5E-03\n\n";
  s += "                             ---------- RADIATION PATTERNS -----------\n\n";
  s += "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   MAGNITUDE\n";
  for (int i = 0; i < p.rows; ++i) {
    if (i == 1 && !p.badRow.empty()) {
      s += p.badRow + "\n";
      continue;
    }
    // The row index serves as theta (0.00, 1.00, 2.00) with phi at 0, and `gain` fills the TOTAL
    // column of each row, so an absurd gain shows in the whole table.
    s += "  " + std::to_string(i) + ".00  0.00  10.00  10.00  " + p.gain +
         "  0.9000  45.00 RIGHT  1.0000E+00  0.00  1.0000E+00  90.00\n";
  }
  s += "\n  AVERAGE POWER GAIN:  " + p.average +
       " - SOLID ANGLE USED IN AVERAGING: (+4.0000)*PI STERADIANS\n\n";
  return s;
}

// Wraps the blocks in a banner and the run-time line that closes a complete run.
std::string Output(const std::vector<TPrinted>& frequencies) {
  std::string s = "  NUMERICAL ELECTROMAGNETICS CODE (nec2c)\n";
  for (const TPrinted& p : frequencies) s += Frequency(p);
  return s + "\n  TOTAL RUN TIME: 10 msec\n";
}

// The request holds one entry per frequency in each of its three vectors, so rows and average are
// sized from `mhz`. An average is asked for at each frequency, which is what makes a missing one
// refusable.
model::TNecRequest Asked(std::vector<double> mhz, std::size_t rows = 3) {
  model::TNecRequest r;
  r.mhz = mhz;
  r.rows.assign(mhz.size(), rows);
  r.average.assign(mhz.size(), true);
  r.segments = 745;
  return r;
}

// Empty means the output was accepted. Parser failures get the prefix "unparsed: ", so a case that
// expects a plausibility reason cannot pass because the parser gave up first.
std::string Check(const std::string& text, const model::TNecRequest& request) {
  const model::TNecParseResult parsed = model::ParseNecOutput(text);
  if (!parsed.output) return "unparsed: " + model::FillMessage(parsed.message);
  const auto problem = model::NecImplausible(*parsed.output, request);
  return problem ? model::FillMessage(*problem) : std::string();
}

TEST(NecOutputCheck, DeckAsks) {
  const model::TDesignInput in = model::ShippedDesignInput();
  const model::TNecDeckResult pattern =
      model::NecPatternDeck(in, model::NecDefaultWireDiameterMm(in));
  ASSERT_TRUE(pattern.deck);
  const model::TNecRequest p = model::NecRequestOf(*pattern.deck);
  ASSERT_EQ(p.mhz.size(), 1u);
  EXPECT_EQ(p.mhz[0], 2400);
  // 1442 rows per frequency, the same number the bounds test below uses for its small request.
  EXPECT_EQ(p.rows[0], 721u * 2);  // the averaging pattern prints no rows
  EXPECT_TRUE(p.average[0]);
  EXPECT_EQ(p.segments, pattern.deck->geometry.totalSegments);
  const model::TNecDeckResult band = model::NecBandDeck(in, model::NecDefaultWireDiameterMm(in));
  ASSERT_TRUE(band.deck);
  const model::TNecRequest b = model::NecRequestOf(*band.deck);
  EXPECT_EQ(b.mhz, band.deck->frequenciesMHz);
  EXPECT_EQ(b.rows, std::vector<std::size_t>(20, 181));
  // Frequency loops of other decks: stepped by adding and by multiplying.
  const model::TNecRequest loop = model::NecRequestOf(
      "FR 0 3 0 0 100 10\r\nRP 0 2 3 1000 0 0 1 1\r\nFR 1 2 0 0 100 2\r\nRP 0 1 1 1001\r\nEN\r\n",
      10);
  // The first loop adds 10 twice to 100; the second multiplies 100 by 2 once. Its rows come from
  // the pattern card that follows each loop: 2 × 3 = 6 and 1 × 1 = 1. The last digit of 1000 and
  // 1001 tells whether the average is asked.
  EXPECT_EQ(loop.mhz, (std::vector<double>{100, 110, 120, 100, 200}));
  EXPECT_EQ(loop.rows, (std::vector<std::size_t>{6, 6, 6, 1, 1}));
  EXPECT_EQ(loop.average, (std::vector<bool>{false, false, false, true, true}));
}

TEST(NecOutputCheck, BoundsGrowWithTheDeck) {
  model::TNecRequest small = Asked({2400}, 1442);
  // The large end of the range: a thousand frequencies at the segment limit.
  model::TNecRequest band = Asked(std::vector<double>(1000, 2400), 181);
  band.segments = model::NecSegmentLimit;
  EXPECT_GT(model::NecOutputLimit(small), 1024u * 1024);
  EXPECT_LT(model::NecOutputLimit(small), 4u * 1024 * 1024);
  // Room for 130 bytes a row: 1000 × 181 × 130 is about 23.5 million bytes, where the small
  // request must stay under 4 MiB.
  EXPECT_GT(model::NecOutputLimit(band), 1000u * 181 * 130);
  EXPECT_GE(model::NecTimeoutSeconds(small), 60);
  EXPECT_LT(model::NecTimeoutSeconds(small), 120);
  // With at least 60 s for the small deck, the large one gets more than 6000 s.
  EXPECT_GT(model::NecTimeoutSeconds(band), model::NecTimeoutSeconds(small) * 100);
}

TEST(NecOutputCheck, SoundOutputPasses) {
  // The inner braces are one TPrinted with its defaults.
  EXPECT_EQ(Check(Output({{}}), Asked({2400})), "");
  TPrinted second;
  second.mhz = "2.5000E+03";
  EXPECT_EQ(Check(Output({{}, second}), Asked({2400, 2500})), "");
  // Five printed digits of a frequency written with eight.
  second.mhz = "2.4567E+03";
  // 2456.7123 is printed as 2456.7; the difference of 0.0123 MHz is rounding and must pass, while
  // 2410 for 2400 is refused below.
  EXPECT_EQ(Check(Output({second}), Asked({2456.7123})), "");
}

TEST(NecOutputCheck, ImplausibleOutputsAreRefused) {
  struct Case {
    const char* what;
    TPrinted printed;
    std::string reason;
  };
  std::vector<Case> cases;
  // Each case starts from a sound TPrinted and changes one thing, so the reason given can only
  // come from that change. `change` is `auto` because each lambda has its own type.
  auto add = [&](const char* what, auto change, std::string reason) {
    TPrinted p;
    change(p);
    cases.push_back({what, p, std::move(reason)});
  };
  add(
      "another frequency", [](TPrinted& p) { p.mhz = "2.4100E+03"; },
      "Výstup nec2c je pre 2410 MHz, výpočet žiadal 2400 MHz.");
  add(
      "negative resistance", [](TPrinted& p) { p.r = "-3.2000E+01"; },
      "Vstupný odpor z nec2c pri 2400 MHz je záporný (-32 Ω).");
  add(
      "zero impedance", [](TPrinted& p) { p.r = p.x = "0.0000E+00"; },
      "Vstupná impedancia z nec2c pri 2400 MHz je nulová.");
  add(
      "nan resistance", [](TPrinted& p) { p.r = "-nan"; },
      "Vstupná impedancia z nec2c pri 2400 MHz nie je konečné číslo.");
  add(
      "infinite reactance", [](TPrinted& p) { p.x = "inf"; },
      "Vstupná impedancia z nec2c pri 2400 MHz nie je konečné číslo.");
  // 1e308 is still a finite double, so a test for finiteness alone would let it through.
  add(
      "absurd gain", [](TPrinted& p) { p.gain = "1.0E+308"; },
      "Zisk z nec2c pri 2400 MHz je nemožný (1e+308 dBi).");
  // The bad row keeps the count at three and leaves the axis row sound, so the refusal has to come
  // from reading the numbers beyond the first row.
  add(
      "a -nan row",
      [](TPrinted& p) {
        p.badRow = "  1.00  0.00  -nan  -nan  -nan  -nan  -nan RIGHT  -nan  -nan  -nan  -nan";
      },
      "Vyžarovací diagram z nec2c pri 2400 MHz obsahuje neplatné číslo.");
  add(
      "a short table", [](TPrinted& p) { p.rows = 2; },
      "Vyžarovací diagram z nec2c pri 2400 MHz má 2 riadkov, výpočet žiadal 3.");
  add(
      "no average", [](TPrinted& p) { p.average = "-nan"; },
      "Výstupu nec2c chýba platný priemerný zisk pri 2400 MHz.");
  for (const Case& c : cases)
    EXPECT_EQ(Check(Output({c.printed}), Asked({2400})), c.reason) << c.what;
  // Fewer frequencies than asked.
  EXPECT_EQ(Check(Output({{}}), Asked({2400, 2500})),
            "Výstup nec2c má 1 kmitočtov, výpočet žiadal 2.");
}

TEST(NecOutputCheck, OnlyTextIsQuoted) {
  EXPECT_TRUE(model::NecIsText("NO SEGMENT HAS AN ITAG OF 99\tč ž"));
  EXPECT_FALSE(model::NecIsText(std::string("ELF\x01\x02", 5)));
  EXPECT_FALSE(model::NecIsText("\xff\xfe"));
  EXPECT_FALSE(model::NecIsText("\xc3"));          // cut in a character
  EXPECT_FALSE(model::NecIsText("\xc0\xaf"));      // overlong
  EXPECT_FALSE(model::NecIsText("\xed\xa0\x80"));  // surrogate
  // The literal is split after \x7f because the E of ELF would otherwise be read as another hex
  // digit. The length of 9 keeps the two closing zero bytes.
  EXPECT_EQ(model::NecErrorLine(std::string("\x7f"
                                            "ELF\x02\x01\x01\x00\x00",
                                            9)),
            "");
  EXPECT_EQ(model::NecErrorLine("", std::string("bad\x1b[31m", 8)), "");
  // The size counts bytes, and the closing ellipsis alone takes three of them in UTF-8.
  const std::string complaint = model::NecErrorLine("", std::string(5000, 'x'));
  EXPECT_LT(complaint.size(), 400u);
  EXPECT_TRUE(complaint.ends_with("…"));
}

}  // namespace

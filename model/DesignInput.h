// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six inputs of a calculation, read from their texts and checked in a fixed order.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace model {

enum class TInputField { Fmin, f, O, Alfa, n, k };

// How a failure is shown: information when the text is not a number, warning when the number
// is out of range.
enum class TMessageKind { mtInformation, mtWarning };

struct TDesignInput {
  long double Fmin = 0;  // dB
  long double f = 0;     // Hz
  long double O = 0;     // circumference in wavelengths
  long double Alfa = 0;  // degrees
  std::int32_t n = 0;    // turns
  long double k = 0;     // angle step, degrees
};

struct TInputFailure {
  TInputField field;
  std::string message;
  TMessageKind kind;
};

struct TDesignTexts {
  std::string Fmin, f, O, Alfa, n, k;
};

// The smallest angle step a run accepts: more samples than 3 600 001 per pass cannot be held.
inline constexpr long double SmallestAngleStep = 0.0001L;

// The design the program starts with: 2400 MHz, O 1,1, Alfa 13,5°, 10 turns, floor -50 dB,
// step k.
inline TDesignInput ShippedDesignInput(long double k = 0.1L) {
  TDesignInput in;
  in.Fmin = -50;
  in.f = 2400.0L * 1000000;
  in.O = 1.1L;
  in.Alfa = 13.5L;
  in.n = 10;
  in.k = k;
  return in;
}

// The same helix: frequency, circumference, pitch and turns (the step and the floor only
// change how its pattern is sampled).
inline bool SameDesign(const TDesignInput& a, const TDesignInput& b) {
  return a.f == b.f && a.O == b.O && a.Alfa == b.Alfa && a.n == b.n;
}

using TValidationResult = std::variant<TDesignInput, TInputFailure>;

// Pure: the first failing check, or all six values. `sep` is the locale's decimal separator.
TValidationResult ValidateDesignInput(const TDesignTexts& texts, std::string_view sep);

}  // namespace model

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweep window's checks, pure: the texts of its fields in, the values or the first failing
// check out, in the order Start makes them.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/DesignInput.h"
#include "model/Sweep.h"

namespace model {

// The sweep's fields, by their roles.
enum class TSweepField {
  DelayMs,            // delay [ms]
  Floor,              // Fmin
  StepCount,          // step count PK
  AnglePrecision,     // angle precision PU
  CircumferenceFrom,  // O: start of its range, or fixed
  CircumferenceTo,    // O: end of its range
  PitchFrom,          // Alfa: start of its range, or fixed
  PitchTo,            // Alfa: end of its range
  TurnsFrom,          // N: start of its range, or fixed
  TurnsTo,            // N: end of its range
  None,               // the choice of the parameter: no field
};

struct TSweepInputFailure {
  TSweepField field;
  std::string message;
  TMessageKind kind;
};

// The options read once per Start.
struct TSweepOptions {
  bool Delay = false;
  std::int32_t DelayMs = 0;
  bool Decibel = false;
  long double Fmin = -50;
  std::int32_t PK = 0;
  std::int32_t PU = 0;
};

struct TSweepOptionTexts {
  bool Delay = false;  // "Oneskorenie" checked: the delay field counts
  std::string DelayMs;
  bool Decibel = false;  // "Graf dB" checked: the floor counts
  std::string Fmin;
  std::string PK, PU;
  bool ParameterChosen = false;
};

// The texts of the range fields; which of them count depends on the swept parameter.
struct TSweepRangeTexts {
  std::string CircumferenceFrom, CircumferenceTo;  // O start (or fixed) and end
  std::string PitchFrom, PitchTo;                  // Alfa start (or fixed) and end
  std::string TurnsFrom, TurnsTo;                  // N start (or fixed) and end
  bool WholeN = false;                             // "N-celé číslo"
};

std::variant<TSweepOptions, TSweepInputFailure> ValidateSweepOptions(const TSweepOptionTexts& t,
                                                                     std::string_view sep);
std::variant<TSweepRange, TSweepInputFailure> ValidateSweepRange(TSweepParameter p,
                                                                 const TSweepRangeTexts& t,
                                                                 std::string_view sep);

// The step plan of a block, or, when its steps cannot be counted, the failure on the end field
// of the swept parameter's range.
std::variant<TSweepPlan, TSweepInputFailure> PlanSweep(TSweepParameter p, const TSweepRange& r,
                                                       std::int32_t PK);

}  // namespace model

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

// The sweep's fields, by the names of their controls.
enum class TSweepField {
  Edit10,  // delay [ms]
  Edit9,   // Fmin
  Edit8,   // step count PK
  Edit7,   // angle precision PU
  Edit5,   // O: start of its range, or fixed
  Edit6,   // O: end of its range
  Edit3,   // Alfa: start of its range, or fixed
  Edit4,   // Alfa: end of its range
  Edit1,   // N: start of its range, or fixed
  Edit2,   // N: end of its range
  None,    // the choice of the parameter: no field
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
  std::string Edit5, Edit6;  // O start (or fixed) and end
  std::string Edit3, Edit4;  // Alfa start (or fixed) and end
  std::string Edit1, Edit2;  // N start (or fixed) and end
  bool WholeN = false;       // "N-celé číslo"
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

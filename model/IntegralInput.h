// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integral window's checks, pure: one tab's texts in, its values or the first failing check
// out, in the order its compute button makes them: x, the precision, the order (Bessel), and
// last whether the sum's terms stay finite.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/DesignInput.h"

namespace model {

enum class TIntegral { SiCi, Fresnel, Bessel };
enum class TIntegralField { X, Precision, Order };

struct TIntegralTexts {
  std::string x;
  std::string precision;
  std::string order;  // Bessel only
};

struct TIntegralInput {
  long double x = 0;
  std::int32_t N = 0;  // steps
  std::int32_t n = 0;  // order, Bessel only
};

struct TIntegralFailure {
  TIntegralField field;
  std::string message;
  TMessageKind kind;
};

std::variant<TIntegralInput, TIntegralFailure> ValidateIntegralInput(TIntegral which,
                                                                     const TIntegralTexts& t,
                                                                     std::string_view sep);

}  // namespace model

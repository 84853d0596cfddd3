// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Pattern.h"

#include "platform/text/NumberText.h"

namespace model {

TPatternParams PatternParams(const THelixDesign& d, std::int32_t n) {
  TPatternParams p;
  p.n = static_cast<long double>(n);
  p.RZoverLambda = d.RZ / d.Lambda;
  p.LZoverLambda = d.LZ / d.Lambda;
  p.P = d.P;
  p.SinN = d.SinN;
  return p;
}

std::int64_t GridLastIndex(long double k) {
  const long double q = 360 / k;
  // A step that divides 360 but has no exact binary form (0,36, 0,09) gives a quotient a few
  // units in the last place below the whole number: it is that whole number, so that the last
  // sample lies at +180°. Every other step keeps its truncated quotient.
  const long double whole = std::nearbyint(q);
  const long double unit = std::nextafter(whole, HUGE_VALL) - whole;
  if (std::fabs(q - whole) <= 4 * unit) return static_cast<std::int64_t>(whole);
  return static_cast<std::int64_t>(numtext::Trunc(q));
}

long double PatternMaximum(const TPatternParams& p, long double k) {
  return PatternMaximum(p, k, [](std::int64_t) {});
}

void AppendSampleText(std::string& out, const TPatternSample& s, std::string_view sep) {
  numtext::AppendFloatText(out, s.Theta, sep);
  out += ';';
  numtext::AppendFloatText(out, s.Value, sep);
}

std::string SampleText(const TPatternSample& s, std::string_view sep) {
  std::string out;
  AppendSampleText(out, s, sep);
  return out;
}

}  // namespace model

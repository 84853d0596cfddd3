#include "model/Pattern.h"

#include "platform/NumberText.h"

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
  return static_cast<std::int64_t>(numtext::Trunc(360 / k));
}

long double PatternMaximum(const TPatternParams& p, long double k) {
  const std::int64_t N = GridLastIndex(k);
  long double m = 1;
  long double i = -1;
  for (std::int64_t j = 0; j <= N; ++j) {
    i += 1;
    const long double F = PatternFactor(p, GridAngle(k, i));
    if (!(m >= F)) m = F;
  }
  return m;
}

std::string SampleText(const TPatternSample& s, std::string_view sep) {
  return numtext::FloatToStr(s.Theta, sep) + ";" + numtext::FloatToStr(s.Value, sep);
}

}  // namespace model

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OptimizeStandIn.h"

#include <algorithm>
#include <cmath>

#include "model/Constants.h"
#include "model/NecOutput.h"

namespace model {

TOptimizeFigures StandInFigures(const TOptimizeCandidate& candidate) {
  const TDesignInput& in = candidate.input;
  const double n = in.n, O = static_cast<double>(in.O), alfa = static_cast<double>(in.Alfa);
  // Axial length n·S in wavelengths, with S = O·tan(Alfa).
  const double lengthLambda = n * O * std::tan(alfa * static_cast<double>(Pi) / 180);
  const double peakO = static_cast<double>(PeakGainCircumference(in.n));
  // Fitted through nec2c's 11,0 dBi (433,92 MHz, 7 turns, O 0,95, 12,5°) and 13,5 dBi
  // (2400 MHz, 10 turns, O 1,125, 13,2°), with a peak at the measured circumference.
  TOptimizeFigures f;
  // Doubling the length adds about 2.95 dB; O 0.1 off the peak costs 0.25 dB, and Alfa 4° off 14°
  // costs 0.8 dB.
  f.gainDbi = 9.36 + 9.8 * std::log10(lengthLambda) - 25 * (O - peakO) * (O - peakO) -
              0.05 * (alfa - 14) * (alfa - 14);
  f.axisGainDbic = f.gainDbi - 0.05;
  // n is a double, so the quotient is not truncated. Seven turns give 20·log10(15/14), about 0.6
  // dB; O = 1.35 adds another 0.6 dB.
  f.axialRatioDb = 20 * std::log10((2 * n + 1) / (2 * n)) + 12 * std::max(0.0, O - 1.3) +
                   12 * std::max(0.0, 0.8 - O);
  f.impedance = {140 * O, -20};
  f.vswr = NecVswr(f.impedance, candidate.Z0);
  f.averageGain = 1;
  return f;
}

std::vector<TOptimizeEvaluation> TStandInEvaluator::Evaluate(
    const std::vector<TOptimizeCandidate>& batch) {
  std::vector<TOptimizeEvaluation> results;
  for (const TOptimizeCandidate& c : batch) {
    // Recorded before the failure test, so history also holds candidates that fail.
    history_.push_back(c);
    ++asked_;
    // The first condition also keeps a zero failEvery_ out of the modulo.
    if (failEvery_ > 0 && asked_ % failEvery_ == 0) {
      ++failed_;
      results.push_back({std::nullopt, "stand-in failure"});
    } else {
      results.push_back({StandInFigures(c), {}});
    }
  }
  return results;
}

}  // namespace model

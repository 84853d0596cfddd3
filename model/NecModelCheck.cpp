// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NecModelCheck.h"

#include <cmath>

#include "model/HelixDesign.h"
#include "model/NecDeck.h"
#include "model/NecGainCorrection.h"
#include "platform/text/NumberText.h"
#include "platform/text/Translatable.h"

namespace model {
namespace {

// Judges whether a helix model suits NEC-2 and words the verdict. The check builds the geometry
// from the options, holds its extreme segments and, when given, the average gain against fixed
// limits, and returns plain numbers. Those numbers turn into a message pattern with its arguments,
// and last into one finished sentence, so callers can use the figures without any text.
std::string Text(double x, int precision, std::string_view sep) {
  return numtext::FloatToStrF(x, precision, 0, sep);
}

}  // namespace

std::vector<TNecFinding> NecModelCheck(const TDesignInput& in, const TNecModelOptions& options,
                                       std::optional<double> averageGain, double atMHz) {
  std::vector<TNecFinding> findings;
  const TNecGeometryResult built = NecGeometry(in, options);
  if (!built.geometry) {
    // The one refusal that is the wire's: it is as thick as the turns are apart.
    const THelixDesign d = ComputeHelixDesign(in);
    // NecGeometry explains a refusal only in words, so its wire test is repeated here with the
    // same comparison. The diameter is in millimetres and the spacing in metres, hence the factor
    // of 1000. Both are tested for being finite because the refused input may itself be the bad
    // number.
    if (std::isfinite(options.wireDiameterMm) && std::isfinite(d.RZ) && d.RZ > 0 &&
        options.wireDiameterMm / 1000 >= d.RZ)
      findings.push_back({TNecFindingKind::WireThick, static_cast<double>(options.wireDiameterMm),
                          static_cast<double>(d.RZ * 1000)});
    return findings;
  }
  const TNecGeometry& g = *built.geometry;
  const TNecSegmentExtremes segments = NecSegmentExtremes(g);
  // With a wire of 0.016 λ the radius is 0.008 λ, so a feed of 0.04 λ in one segment measures 5
  // radii and passes, while 0.03 λ gives 3.75 and is reported. Exactly 4 passes.
  if (segments.shortestPerRadius < NecShortestSegmentRadii)
    findings.push_back(
        {TNecFindingKind::SegmentShort, segments.shortestPerRadius, NecShortestSegmentRadii});
  // Wavelength times frequency is constant, so the design wavelength is rescaled to the asked
  // frequency. At 2400 MHz and 0.125 m, a segment of 0.0123 m is 0.098 λ; at 2500 MHz the
  // wavelength is 0.12 m and the same segment, now 0.1025 λ, is too long.
  const double lambda = atMHz > 0 ? g.lambda * g.frequencyMHz / atMHz : g.lambda;
  if (segments.longest / lambda > NecLongestSegmentLambda)
    findings.push_back(
        {TNecFindingKind::SegmentLong, segments.longest / lambda, NecLongestSegmentLambda});
  if (averageGain && *averageGain < NecAverageGainLow)
    findings.push_back({TNecFindingKind::AverageGain, *averageGain, NecAverageGainLow});
  else if (averageGain && *averageGain > NecAverageGainHigh)
    findings.push_back({TNecFindingKind::AverageGain, *averageGain, NecAverageGainHigh});
  return findings;
}

TMessageTemplate NecFindingMessage(const TNecFinding& f, std::string_view sep) {
  switch (f.kind) {
    case TNecFindingKind::SegmentShort:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Najkratší segment má iba %1 polomeru svojho vodiča, menej ako %2: vodič je na "
                  "model NEC-2 príliš hrubý a zisk aj impedancia sú menej spoľahlivé."),
              {Text(f.value, 3, sep), Text(f.limit, 3, sep)}};
    case TNecFindingKind::SegmentLong:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Najdlhší segment meria %1 λ, viac ako %2 λ: model je rozdelený príliš nahrubo a "
                  "jeho výsledky sú menej spoľahlivé."),
              {Text(f.value, 3, sep), Text(f.limit, 3, sep)}};
    case TNecFindingKind::AverageGain: {
      // The sign picks the sentence and the size goes into it: 1.12 gives +0.49 dB, printed gains
      // too high; 0.9 gives -0.46 dB, too low.
      const double db = 10 * std::log10(f.value);
      const std::vector<std::string> args = {Text(f.value, 3, sep), Text(NecAverageGainLow, 3, sep),
                                             Text(NecAverageGainHigh, 3, sep),
                                             Text(std::fabs(db), 2, sep)};
      if (db > 0)
        return {VELMORAT_TRANSLATE_NOOP(
                    "model",
                    "Priemerný zisk cez celú guľu je %1 namiesto 1 (dobrý model %2 až %3): nec2c "
                    "udáva zisky o %4 dB vyššie; opravené zisky to odčítajú, impedancia však nie "
                    "je spoľahlivá."),
                args};
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Priemerný zisk cez celú guľu je %1 namiesto 1 (dobrý model %2 až %3): nec2c "
                  "udáva zisky o %4 dB nižšie; opravené zisky to odčítajú, impedancia však nie je "
                  "spoľahlivá."),
              args};
    }
    case TNecFindingKind::WireThick:
      return {VELMORAT_TRANSLATE_NOOP(
                  "model",
                  "Vodič s priemerom %1 mm nie je tenší ako rozostup závitov %2 mm: závity by sa "
                  "dotýkali a NEC-2 ich nevie modelovať."),
              {Text(f.value, 4, sep), Text(f.limit, 4, sep)}};
  }
  // Reached only when the kind holds none of the listed values, since every case returns.
  return {};
}

std::string NecFindingText(const TNecFinding& f, std::string_view sep) {
  return FillMessage(NecFindingMessage(f, sep));
}

}  // namespace model

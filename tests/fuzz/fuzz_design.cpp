// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for design files as bytes. It stops the program (so that the fuzzer keeps the
// input) when:
// - a file that was taken holds a text its window's field would not hold (too long, or a key
//   its filter refuses);
// - a taken file, written and read again, does not settle: the second writing differs from the
//   first (colours and whole numbers are written in one spelling, so the first reading may
//   change them, the second may not);
// - a refused file comes back without a message.
// The sanitizers catch everything else.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/DesignFile.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "fuzz_design: %s: %s\n", what, detail.toUtf8().constData());
  std::abort();
}

// Every text of the content with its section and key, as the file names them.
void CheckFieldsHold(app::TDesignContent& c) {
  const struct {
    const char* section;
    const char* key;
    QString* text;
  } texts[] = {{"design", "f", &c.inputs.f},
               {"design", "O", &c.inputs.O},
               {"design", "Alfa", &c.inputs.Alfa},
               {"design", "n", &c.inputs.n},
               {"design", "k", &c.inputs.k},
               {"chart", "fmin", &c.chart.FminText},
               {"sweep", "turnsFrom", &c.sweep.turnsFrom},
               {"sweep", "turnsTo", &c.sweep.turnsTo},
               {"sweep", "pitchFrom", &c.sweep.pitchFrom},
               {"sweep", "pitchTo", &c.sweep.pitchTo},
               {"sweep", "circumferenceFrom", &c.sweep.circumferenceFrom},
               {"sweep", "circumferenceTo", &c.sweep.circumferenceTo},
               {"sweep", "anglePrecision", &c.sweep.anglePrecision},
               {"sweep", "stepCount", &c.sweep.stepCount},
               {"sweep", "floor", &c.sweep.floor},
               {"sweep", "delayMs", &c.sweep.delayMs},
               {"integrals", "siCiX", &c.integrals.siCiX},
               {"integrals", "siCiPrecision", &c.integrals.siCiPrecision},
               {"integrals", "fresnelX", &c.integrals.fresnelX},
               {"integrals", "fresnelPrecision", &c.integrals.fresnelPrecision},
               {"integrals", "besselX", &c.integrals.besselX},
               {"integrals", "besselPrecision", &c.integrals.besselPrecision},
               {"integrals", "besselOrder", &c.integrals.besselOrder},
               {"analysis", "lineImpedance", &c.analysis.lineImpedance},
               {"analysis", "wireDiameter", &c.analysis.wireDiameter},
               {"analysis", "feedHeight", &c.analysis.feedHeight},
               {"analysis", "reflectorSide", &c.analysis.reflectorSide},
               {"analysis", "cupHeight", &c.analysis.cupHeight}};
  for (const auto& t : texts) {
    const app::TFieldRule* rule = app::FieldRule(t.section, t.key);
    if (!rule) Fail("a text without its field's rule", QString::fromLatin1(t.key));
    if (const auto refusal = app::FieldRefusal(*t.text, *rule))
      Fail("a taken text its field would not hold", QString::fromLatin1(t.key) + ": " + *refusal);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(app::DesignFileLimit)) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // What the windows start with fills what a version 1 file leaves out: the empty content is as
  // good a start as any.
  const app::TDesignContent defaults;
  const app::TDesignReadResult read = app::ParseDesignJson(bytes, defaults);
  if (!read.content) {
    if (read.message.isEmpty()) Fail("a refusal without a message", QString());
    return 0;
  }
  app::TDesignContent taken = *read.content;
  CheckFieldsHold(taken);
  const QByteArray once = app::DesignJson(taken);
  const app::TDesignReadResult again = app::ParseDesignJson(once, defaults);
  if (!again.content) Fail("a written file is refused", again.message);
  const QByteArray twice = app::DesignJson(*again.content);
  if (twice != once) Fail("a written file changes when read back", QString::fromUtf8(twice));
  return 0;
}

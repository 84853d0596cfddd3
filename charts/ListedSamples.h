// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the listed samples back, as the charts redraw.

#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/PolarGeometry.h"
#include "platform/session/SampleStore.h"

namespace charts {

// Calls f(angle, value) for samples 0 … count − 1 of the listed samples, in order, read from
// the store in batches.
template <class F>
void ForEachListed(const platform::SampleStore& store, std::int64_t count, F&& f) {
  const std::int64_t n = std::min(count, store.Count());
  constexpr std::int64_t Batch = 4096;
  std::vector<long double> a(static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, Batch)));
  std::vector<long double> v(a.size());
  for (std::int64_t from = 0; from < n; from += Batch) {
    const std::int64_t take = std::min(Batch, n - from);
    store.Read(from, take, a.data(), v.data());
    for (std::int64_t j = 0; j < take; ++j)
      f(a[static_cast<std::size_t>(j)], v[static_cast<std::size_t>(j)]);
  }
}

// The pixels a redraw's trace moves through from `start`, the listed samples placed by `map`
// (a rectangular or polar mapper): a sample that stays on the last pixel adds nothing.
template <class Mapper>
std::vector<QPoint> ListedTracePoints(Mapper& map, model::TPixel start,
                                      const platform::SampleStore& listed, std::int64_t count) {
  std::vector<QPoint> points;
  model::TPixel last = start;
  ForEachListed(listed, count, [&](long double a, long double v) {
    if (map.SurelyOn(a, v, last)) return;
    const model::TPixel p = map.Map(a, v, last);
    if (p == last) return;
    points.emplace_back(p.x, p.y);
    last = p;
  });
  return points;
}

}  // namespace charts

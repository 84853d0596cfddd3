// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the chart values window's two lists back, line by line, as the charts redraw.

#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/PolarGeometry.h"
#include "platform/widgets/MemoList.h"
#include "platform/session/SampleStore.h"

namespace charts {

// Calls f(angle, value) for lines 0 … count − 1 of the angle list and the value list where
// both lines read as numbers, in order. Lists over one store without header lines are read
// in batches straight from the store, which is the same thing only quicker.
template <class F>
void ForEachListed(const platform::MemoList& angles, const platform::MemoList& values,
                   std::int64_t count, F&& f) {
  const platform::SampleStore* store = angles.Store();
  if (store && store == values.Store() && !angles.HasHeader() && !values.HasHeader()) {
    const std::int64_t n = std::min(count, store->Count());
    constexpr std::int64_t Batch = 4096;
    std::vector<long double> a(static_cast<std::size_t>(std::min(n, Batch)));
    std::vector<long double> v(a.size());
    for (std::int64_t from = 0; from < n; from += Batch) {
      const std::int64_t take = std::min(Batch, n - from);
      store->Read(from, take, a.data(), v.data());
      for (std::int64_t j = 0; j < take; ++j)
        f(a[static_cast<std::size_t>(j)], v[static_cast<std::size_t>(j)]);
    }
    return;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    const auto a = angles.Number(i);
    if (!a) continue;
    const auto v = values.Number(i);
    if (!v) continue;
    f(*a, *v);
  }
}

// The pixels a redraw's trace moves through from `start`, the listed samples placed by `map`
// (a rectangular or polar mapper): a sample that stays on the last pixel adds nothing.
template <class Mapper>
std::vector<QPoint> ListedTracePoints(Mapper& map, model::TPixel start,
                                      const platform::MemoList& angles,
                                      const platform::MemoList& values, std::int64_t count) {
  std::vector<QPoint> points;
  model::TPixel last = start;
  ForEachListed(angles, values, count, [&](long double a, long double v) {
    if (map.SurelyOn(a, v, last)) return;
    const model::TPixel p = map.Map(a, v, last);
    if (p == last) return;
    points.emplace_back(p.x, p.y);
    last = p;
  });
  return points;
}

}  // namespace charts

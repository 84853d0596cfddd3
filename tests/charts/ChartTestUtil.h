// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chart tests share: a default design run through the charts' run interface, and
// ways to look at the drawn picture.

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <cstdint>
#include <functional>

#include "app/ChartValuesWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"
#include "platform/desktop/LocaleText.h"
#include "platform/session/SampleStore.h"
#include "platform/widgets/MemoList.h"

namespace charttest {

inline const QColor Gray(128, 128, 128);
inline const QColor Red(255, 0, 0);

// The program's default design (2400 MHz, O 1,1, Alfa 13,5°, 10 turns) with angle step k.
struct DefaultRun {
  explicit DefaultRun(long double k_ = 1) : k(k_) {
    const model::TDesignInput in = model::ShippedDesignInput(k);
    params = model::PatternParams(model::ComputeHelixDesign(in), in.n);
    maximum = model::PatternMaximum(params, k);
    N = model::GridLastIndex(k);
  }
  // Calls `sample(i, thetaDeg, F)` for every grid angle in order.
  void ForEach(const std::function<void(std::int64_t, long double)>& sample) const {
    long double i = -1;
    for (std::int64_t j = 0; j <= N; ++j) {
      i += 1;
      sample(j, model::GridAngle(k, i));
    }
  }
  long double Value(long double F, model::TScale scale, long double Fmin) const {
    return model::SampleValue(F, maximum, scale, Fmin);
  }
  // Lists every sample as the run would, for the redraw from the lists.
  void List(model::TScale scale, long double Fmin) const {
    platform::SampleStore* store = Windows().chartValues->angleList->Store();
    store->Clear(platform::DecimalSeparator());
    ForEach([&](std::int64_t, long double theta) {
      store->Append(theta, Value(model::PatternFactor(params, theta), scale, Fmin));
    });
  }

  long double k;
  model::TPatternParams params;
  long double maximum = 1;
  std::int64_t N = 0;
};

// Pixels of exactly colour `c` within `area` of the image.
inline int CountColour(const QImage& image, const QColor& c, QRect area) {
  area = area.intersected(image.rect());
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == c) ++n;
  return n;
}

// The columns (or rows) that hold some pixel of colour `c` within the band `area`.
inline QList<int> ColumnsWith(const QImage& image, const QColor& c, QRect area) {
  QList<int> out;
  for (int x = area.left(); x <= area.right(); ++x)
    if (CountColour(image, c, QRect(x, area.top(), 1, area.height())) > 0) out.append(x);
  return out;
}
inline QList<int> RowsWith(const QImage& image, const QColor& c, QRect area) {
  QList<int> out;
  for (int y = area.top(); y <= area.bottom(); ++y)
    if (CountColour(image, c, QRect(area.left(), y, area.width(), 1)) > 0) out.append(y);
  return out;
}

inline void SetStep(const QString& text) { Windows().main->stepEdit->setText(text); }

}  // namespace charttest

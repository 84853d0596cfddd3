// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Contrast.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour of hue `h`, saturation `s` and lightness `l` as the 8-bit RGB it is drawn in.
QColor Drawn(float h, float s, float l) { return QColor(QColor::fromHslF(h, s, l).rgb()); }

// The lightness between `from` (too little contrast) and `to` (enough) nearest to `from` whose
// colour has enough contrast; none when `to` has not enough either.
std::optional<float> NearestPassing(float h, float s, float from, float to, const QColor& bg,
                                    double minimum) {
  if (ContrastRatio(Drawn(h, s, to), bg) < minimum) return std::nullopt;
  // Going from `from` to `to` the contrast may first fall (crossing the background's
  // luminance) but, once it passes, keeps passing: halve the interval.
  float fails = from, passes = to;
  for (int i = 0; i < 40; ++i) {
    const float mid = (fails + passes) / 2;
    (ContrastRatio(Drawn(h, s, mid), bg) >= minimum ? passes : fails) = mid;
  }
  return passes;
}

}  // namespace

double RelativeLuminance(const QColor& c) {
  const QColor rgb = c.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour(const QColor& designed, const QColor& background, double minimum) {
  if (ContrastRatio(designed, background) >= minimum) return designed;
  float h = 0, s = 0, l = 0;
  designed.toHsl().getHslF(&h, &s, &l);
  if (h < 0) h = 0;  // a grey has no hue to keep
  const std::optional<float> lighter = NearestPassing(h, s, l, 1.0f, background, minimum);
  const std::optional<float> darker = NearestPassing(h, s, l, 0.0f, background, minimum);
  if (lighter && (!darker || *lighter - l <= l - *darker)) return Drawn(h, s, *lighter);
  if (darker) return Drawn(h, s, *darker);
  const QColor white(Qt::white), black(Qt::black);
  return ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
}

namespace {

// Keeps its label's text colour readable: the label's palette changes with its parent's and
// the desktop's.
class THeadingColour : public QObject {
 public:
  THeadingColour(QLabel* label, const QColor& designed) : QObject(label), designed_(designed) {
    setObjectName(QStringLiteral("qt_heading_colour"));
    label->installEventFilter(this);
    Apply(label);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ParentChange ||
        e->type() == QEvent::Show)
      Apply(static_cast<QLabel*>(watched));
    return false;
  }

 private:
  void Apply(QLabel* label) {
    const QColor wanted = ReadableColour(designed_, BackgroundBehind(label));
    if (label->palette().color(QPalette::WindowText) == wanted) return;  // ends the echo
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, wanted);
    label->setPalette(p);
  }
  QColor designed_;
};

}  // namespace

QColor BackgroundBehind(const QWidget* w) {
  while (!w->isWindow() && !w->autoFillBackground() && w->parentWidget()) w = w->parentWidget();
  return w->palette().color(w->backgroundRole());
}

void SetHeadingColour(QLabel* label, const QColor& designed) {
  if (auto* old = label->findChild<QObject*>(QStringLiteral("qt_heading_colour"),
                                             Qt::FindDirectChildrenOnly))
    delete old;
  new THeadingColour(label, designed);
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well a text colour stands out from its background, by WCAG 2's relative luminance, and a
// colour of the same hue that stands out enough where the designed one does not (a dark
// desktop palette under captions designed for a light one).

#include <QColor>

class QLabel;
class QWidget;

namespace platform {

// The least contrast for normal text that WCAG 2 asks for (level AA).
inline constexpr double ReadableContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour: 0 for black … 1 for white.
double RelativeLuminance(const QColor& c);
// WCAG 2's contrast ratio of two colours: 1 (the same) … 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `designed` itself where its contrast against `background` reaches `minimum`. Otherwise the
// colour of the same hue and saturation whose lightness is changed the least, up or down, for
// the contrast to reach `minimum`; where no lightness reaches it, black or white, whichever
// stands out more.
QColor ReadableColour(const QColor& designed, const QColor& background,
                      double minimum = ReadableContrast);

// What shows behind `w`: the background of the nearest widget that paints its own (the window
// at last).
QColor BackgroundBehind(const QWidget* w);

// Draws `label`'s text in `designed` where it reads against what shows behind it, else in
// ReadableColour of it, chosen again whenever the palette changes (a heading's colour).
void SetHeadingColour(QLabel* label, const QColor& designed);

}  // namespace platform

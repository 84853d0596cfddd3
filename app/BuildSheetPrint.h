// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build sheet on paper: first the dimensions (the design, what it will give, every
// dimension to 0,1 mm, the reflector, the winding, the match), then the winding template's
// pages at 1 : 1. Drawn in millimetres from the page's corner through the device's own
// resolution on an A4 page without margins, so that 100 mm on the page are 100 mm on paper
// (and 283,46 pt in a PDF); every text is drawn as text.

#include <QMap>
#include <QString>
#include <vector>

#include "model/BuildSheet.h"

class QPagedPaintDevice;
class QPrinter;

namespace app {

// The window's texts, already in the locale's format with their units, by name. The sheet
// knows these names and prints them in this order under its own captions; a name it does not
// know is printed after them with the name as its caption; an empty text is left out.
//   the design:  "f", "O", "Alfa", "n"
//   its figures: "GainNec" (the corrected NEC-2 gain, when a check has run), "GainKingWong",
//                "AxialRatio", "Beamwidth", "Band"
using TBuildSheetTexts = QMap<QString, QString>;

// A line of the dimensions pages: a heading (caption only, value empty) or a caption and its
// value with the unit.
struct TBuildSheetLine {
  QString caption;
  QString value;
  bool heading = false;
};

// The dimensions pages' lines, in order.
std::vector<TBuildSheetLine> BuildSheetLines(const model::TBuildSheet& sheet,
                                             const TBuildSheetTexts& texts);

// A dimension as the sheet prints it: 0,1 mm (or Ω) in the locale's format.
QString BuildSheetNumber(long double value);

// Paints the whole sheet on `device` (a QPrinter, a QPdfWriter), A4 portrait without
// margins; false when the device cannot be painted on or refuses the page.
bool PaintBuildSheet(QPagedPaintDevice& device, const model::TBuildSheet& sheet,
                     const TBuildSheetTexts& texts);

// The same on a printer the caller has set up; a PDF file goes through the safe print path
// (the old file stays when the new one could not be written whole).
bool PrintBuildSheet(QPrinter& printer, const model::TBuildSheet& sheet,
                     const TBuildSheetTexts& texts);

// Into the PDF file `path`, safely.
bool PrintBuildSheetPdf(const QString& path, const model::TBuildSheet& sheet,
                        const TBuildSheetTexts& texts);

}  // namespace app

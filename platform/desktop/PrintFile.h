// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing into a PDF file without ever leaving a broken one. Qt's PDF engine reports success
// even when its writes failed (a full disk), so the file is written beside the target under a
// temporary name, checked, and only then put in the target's place.

#include <QByteArray>
#include <functional>

class QPrinter;

namespace platform {

// Runs `print` on `printer`. A printer that writes a PDF file writes it through a temporary
// file; false when `print` fails or the file was not written whole, and then an existing file
// of that name stays as it was. Other printers are printed on directly.
bool PrintSafely(QPrinter& printer, const std::function<bool(QPrinter&)>& print);

// Whether `printer` writes a file (a PDF) rather than printing on paper: its failures are
// save failures (LastSaveFailure), not a missing printer.
bool PrintsToFile(const QPrinter& printer);

// True when `pdf` ends with its trailer and the cross-reference table stands where the
// trailer says: a file that lost any of its bytes fails one or the other.
bool PdfWrittenWhole(const QByteArray& pdf);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart's picture as a file or on the clipboard: the part of a window a chart fills, with its
// labels, as PNG (the pixels shown) or as SVG (the canvas's shapes and the labels' texts drawn as
// vectors), and the context menu that offers it.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QMenu;
class QPainter;
class QWidget;

namespace platform {

class Canvas;

// What a picture shows: `area` of `window` (its coordinates; empty for the whole client
// area), with `canvas` in it.
struct TPictureSource {
  QWidget* window = nullptr;
  Canvas* canvas = nullptr;
  QRect area;
};

// The area pictured, within the window.
QRect PictureArea(const TPictureSource& source);
// The picture as shown on screen.
QImage PictureImage(const TPictureSource& source);
// The picture as an SVG document of the area's size: the window's background, the canvas's
// shapes and every visible label within the area as text.
QByteArray PictureSvg(const TPictureSource& source);
// Paints the picture as vectors, as PictureSvg draws it, with the area's top-left corner at the
// painter's origin and one unit for one of the window's pixels: labels keep their size in
// pixels and lines of one pixel their width on a device of any resolution, for a printer's
// page scaled as it needs.
void PaintPictureVectors(QPainter& painter, const TPictureSource& source);

// Writes the picture to `path`, as SVG when the name ends in ".svg", else as PNG; the old
// file stays whole when the new one cannot be written. False on a failure.
bool SavePicture(const TPictureSource& source, const QString& path);
// Asks for a name ("Graf.png" at first) and saves; a name without an extension gets ".png".
// A failure is told in a message.
void SavePictureAs(const TPictureSource& source);
// Puts the picture as shown on the clipboard.
void CopyPicture(const TPictureSource& source);

// Gives `window` the context menu "Uložiť obrázok…" / "Kopírovať obrázok" for right clicks
// within the picture's area; `source` says what the picture is at the time.
QMenu* AttachPictureMenu(QWidget* window, std::function<TPictureSource()> source);
// The menu AttachPictureMenu gave `window`; null when it has none.
QMenu* PictureMenu(const QWidget* window);

}  // namespace platform

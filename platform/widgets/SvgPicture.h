// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's SVG pictures (embedded as ":/<name>.svg") rendered for the windows.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <initializer_list>

// The picture at `size` logical pixels, sharp at the given device pixel ratio; a null pixmap
// when the resource is missing or broken.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);
// An icon with the usual small and large sizes of the picture.
QIcon SvgIcon(const QString& resource);
// An icon with just the given square sizes, e.g. a button glyph at 16 and 32 pixels.
QIcon SvgIcon(const QString& resource, std::initializer_list<int> sides);

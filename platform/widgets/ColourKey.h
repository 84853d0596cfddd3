// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// See-through by colour key: every pixel of the window in exactly the key colour is cut out
// of the window with a mask; the rest stays visible.

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QRegion>

class QTimer;
class QWidget;

namespace platform {

class Canvas;

// The window's key-coloured pixels read from the picture itself: the key colour is only ever drawn
// on `canvas`, so only its shown part is read, and the window is rendered only where another child
// covers it (a label whose text lies over the key colour).
QRegion KeyRegion(QWidget* window, const Canvas& canvas, const QColor& key);

// The pixels of `image` in exactly `colour` (alpha aside), a rectangle a run of a row.
QRegion ColourRegion(const QImage& image, const QColor& colour);

// Masks out the key-coloured pixels of the window, rendering it whole.
void ApplyColourKey(QWidget* window, const QColor& key);
// Masks out the key-coloured pixels of the window, read from `canvas` as KeyRegion does; the
// shape is given to the shown window's native window, and only when it changed.
void ApplyColourKey(QWidget* window, const Canvas& canvas, const QColor& key);
// No mask, neither the widget's nor its native window's.
void ClearColourKey(QWidget* window);
// The mask in force: the native window's shape, else the widget's mask.
QRegion ColourKeyMask(const QWidget* window);

// Keeps a window's key mask up with its drawing: the mask follows at a pause of the drawing,
// and at least every `longestWaitMs` while drawing goes on. A child of the window.
class ColourKeyPacer : public QObject {
 public:
  ColourKeyPacer(QWidget* window, const Canvas& canvas, QColor key, int longestWaitMs);
  // The drawing changed.
  void Changed();
  // The mask from the picture as it is now.
  void Now();
  // No mask, and none pending.
  void Clear();

 private:
  void PauseEnded();

  QWidget* window_;
  const Canvas* canvas_;
  QColor key_;
  int longestWaitMs_;
  QTimer* pause_ = nullptr;
  QElapsedTimer pending_;
  unsigned changes_ = 0, seen_ = 0;
};

}  // namespace platform

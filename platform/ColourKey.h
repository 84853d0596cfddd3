#pragma once
// See-through by colour key: every pixel of the window in exactly the key colour is cut out
// of the window with a mask; the rest stays visible.

#include <QColor>

class QWidget;

namespace platform {

// Renders the window and masks out the pixels of the key colour.
void ApplyColourKey(QWidget* window, const QColor& key);
void ClearColourKey(QWidget* window);

}  // namespace platform

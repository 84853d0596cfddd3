// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FieldColour.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace platform {
namespace {
// Marks a field as wrong through the Base colour of its palette and keeps no flag beside it, so
// FieldMarked reads the colour back. Editor picks the widget to colour.
QWidget* Editor(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
    return combo->lineEdit();
  return field;
}
}  // namespace

void MarkFieldError(QWidget* field) {
  QWidget* w = Editor(field);
  QPalette p = w->palette();
  p.setColor(QPalette::Base, ErrorFieldColour());
  w->setPalette(p);
}

void ResetFieldColour(QWidget* field) {
  QWidget* w = Editor(field);
  QPalette p = w->palette();
  // Taken from the application's palette, since the field's own may still hold the error colour.
  p.setColor(QPalette::Base, QApplication::palette(w).color(QPalette::Base));
  w->setPalette(p);
}

bool FieldMarked(const QWidget* field) {
  const QWidget* w = Editor(const_cast<QWidget*>(field));
  return w->palette().color(QPalette::Base) == ErrorFieldColour();
}

}  // namespace platform

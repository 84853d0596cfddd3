// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FieldText.h"

#include <QLineEdit>

namespace platform {

// Sets the text first, as setText itself moves the cursor to the end.
void ShowFieldText(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Fonts.h"

#include <QFont>

namespace platform {

void InstallFontSubstitutions() {
  // insertSubstitution ignores a pair it already holds.
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

}  // namespace platform

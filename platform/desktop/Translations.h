// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own translations: the standard dialogs (colours, files, printing) and the buttons of
// message boxes speak the desktop's language, from Debian's qt6-translations-l10n.

class QLocale;

namespace platform {

// Loads Qt's catalogue for `locale` and installs it on the application (replacing the one an
// earlier call installed); false when there is none for that language.
bool InstallQtTranslations(const QLocale& locale);

}  // namespace platform

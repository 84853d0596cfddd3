// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks: Slovak (the texts as written) or English (Velmorat's own
// catalogue, translations/velmorat_en.ts, built into the program), chosen at start from
// VELMORAT_LANG or the desktop; and Qt's own translations, so that the standard dialogs
// (colours, files, printing) and the buttons of message boxes speak it too, from Debian's
// qt6-translations-l10n.

#include <QString>
#include <QStringList>
#include <string>

#include "model/MessageTemplate.h"

class QLocale;

namespace platform {

enum class TLanguage { Slovak, English };

// The language for `chosen` (VELMORAT_LANG: "sk" or "en", any case, a region after it allowed;
// anything else leaves the choice to the desktop) and the desktop's UI languages in order of
// preference (QLocale::uiLanguages(), "sk-SK", "en_US"…): Slovak where Slovak comes first,
// English otherwise.
TLanguage ChooseLanguage(const QString& chosen, const QStringList& uiLanguages);

// Chooses the language from VELMORAT_LANG and QLocale::system().uiLanguages(), installs
// Velmorat's catalogue for it (none for Slovak) and Qt's own, and returns it. Called once at
// start, after the application exists and before any window does; calling it again replaces
// what the last call installed.
TLanguage InstallLanguage();
// The language in force: Slovak until InstallLanguage chose another.
TLanguage Language();
// Its code, "sk" or "en", for choosing texts kept per language (":/help_en.txt").
QString LanguageCode();

// The locale of the language in force, for the names in texts the program writes (the
// report's month): Slovak (Slovakia) or English (United States).
QLocale LanguageLocale();

// The resource kept per language for `path` (":/help.txt"): its English sibling
// (":/help_en.txt") when English is in force and the program holds one, else `path` itself.
QString LanguageResource(const QString& path);

// A text of the Qt-free layers marked VELMORAT_TRANSLATE_NOOP("model", …)
// (platform/text/Translatable.h), in the language in force.
QString ModelText(const char* text);
QString ModelText(const std::string& text);
// A message the model built from a pattern and its parts, in the language in force.
QString ModelText(const model::TMessageTemplate& message);

// Loads Qt's catalogue for `locale` and installs it on the application (replacing the one an
// earlier call installed); false when there is none for that language.
bool InstallQtTranslations(const QLocale& locale);

}  // namespace platform

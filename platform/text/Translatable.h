// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a text of the Qt-free layers for the translators without bringing Qt below the
// platform: the text stays the plain Slovak string it was. lupdate collects it under `context`
// as it collects QT_TRANSLATE_NOOP (the build's velmorat_update_translations tells it so), and
// the platform shows it in the language in force with platform::ModelText. Model texts use the
// context "model":
//   const char* const Missing = VELMORAT_TRANSLATE_NOOP("model", "Chýba číslo.");
#define VELMORAT_TRANSLATE_NOOP(context, text) text

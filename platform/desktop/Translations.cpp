// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <cstring>

namespace platform {
namespace {

// Returned by reference so that InstallLanguage can assign the choice through it.
TLanguage& LanguageInForce() {
  static TLanguage language = TLanguage::Slovak;
  return language;
}

// "sk" of "sk", "SK_sk", "sk-SK", "sk_SK.UTF-8".
QString LanguagePart(const QString& tag) {
  QString language = tag.trimmed().toLower();
  // Cuts at the first separator: "sk_SK.UTF-8" is lowered to "sk_sk.utf-8" and cut at index 2,
  // leaving "sk". An empty tag stays empty and so matches no language.
  const qsizetype end = language.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
  return end < 0 ? language : language.left(end);
}

// Installs Velmorat's catalogue for `language` (replacing the one an earlier call installed);
// Slovak needs none.
bool InstallOwnCatalogue(TLanguage language) {
  static QTranslator* installed = nullptr;
  // The old catalogue goes before the new one is tried. If loading then fails, none of Velmorat's
  // own is installed and its texts appear as written, in Slovak.
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (language == TLanguage::Slovak) return true;
  auto* catalogue = new QTranslator(QCoreApplication::instance());
  if (!catalogue->load(QStringLiteral(":/i18n/velmorat_en.qm"))) {
    delete catalogue;
    return false;
  }
  QCoreApplication::installTranslator(catalogue);
  installed = catalogue;
  return true;
}

// Qt 6 looks the texts of standard buttons ("Cancel", "&Yes") up under QPlatformTheme; some
// of Debian's catalogues (Slovak among them) still hold them under QDialogButtonBox, where
// Qt 5 looked. This asks the catalogue there when it has nothing under the new name.
class ButtonTextsTranslator final : public QTranslator {
 public:
  // Keeps a bare pointer to `catalogue`, which must therefore outlive this translator; `parent`
  // owns only the translator itself.
  ButtonTextsTranslator(const QTranslator* catalogue, QObject* parent)
      : QTranslator(parent), catalogue_(catalogue) {}
  // No file is ever loaded into this translator, so the base class would call it empty.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    // A null string tells Qt to ask the next installed translator, so texts of other contexts pass
    // through untouched.
    if (!context || std::strcmp(context, "QPlatformTheme") != 0) return {};
    const QString own = catalogue_->translate(context, source, disambiguation, n);
    if (!own.isEmpty()) return own;
    return catalogue_->translate("QDialogButtonBox", source, disambiguation, n);
  }

 private:
  const QTranslator* catalogue_;
};

}  // namespace

bool InstallQtTranslations(const QLocale& locale) {
  static QTranslator* catalogue = nullptr;
  static QTranslator* buttons = nullptr;
  // `buttons` goes first because it reads from `catalogue`. Both pointers are null afterwards, so
  // a failed load below leaves nothing stale for the next call.
  for (QTranslator** t : {&buttons, &catalogue}) {
    if (*t) {
      QCoreApplication::removeTranslator(*t);
      delete *t;
      *t = nullptr;
    }
  }
  auto* loaded = new QTranslator(QCoreApplication::instance());
  // Qt tries names built from the locale, such as "qtbase_sk.qm" for Slovak, in its own
  // translations folder.
  if (!loaded->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete loaded;
    return false;
  }
  QCoreApplication::installTranslator(loaded);
  catalogue = loaded;
  // Installed last, asked first: it answers for the standard buttons only.
  buttons = new ButtonTextsTranslator(loaded, QCoreApplication::instance());
  QCoreApplication::installTranslator(buttons);
  return true;
}

TLanguage ChooseLanguage(const QString& chosen, const QStringList& uiLanguages) {
  const QString asked = LanguagePart(chosen);
  if (asked == QLatin1String("sk")) return TLanguage::Slovak;
  if (asked == QLatin1String("en")) return TLanguage::English;
  // Only the first UI language counts: with `chosen` "de" and the list "cs-CZ", "sk-SK" the answer
  // is English. An empty list gives English too.
  return !uiLanguages.isEmpty() && LanguagePart(uiLanguages.constFirst()) == QLatin1String("sk")
             ? TLanguage::Slovak
             : TLanguage::English;
}

TLanguage InstallLanguage() {
  const TLanguage language =
      ChooseLanguage(qEnvironmentVariable("VELMORAT_LANG"), QLocale::system().uiLanguages());
  // A catalogue that cannot be loaded does not change the choice: the language still counts as in
  // force, and texts without a translation appear as written.
  InstallOwnCatalogue(language);
  InstallQtTranslations(language == TLanguage::Slovak ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                                                      : QLocale(QLocale::English));
  LanguageInForce() = language;
  return language;
}

TLanguage Language() { return LanguageInForce(); }

QString LanguageCode() {
  return Language() == TLanguage::Slovak ? QStringLiteral("sk") : QStringLiteral("en");
}

QLocale LanguageLocale() {
  return Language() == TLanguage::Slovak ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                                         : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString LanguageResource(const QString& path) {
  if (Language() == TLanguage::Slovak) return path;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // The code goes before the last dot: ":/help.txt" splits into ":/help" and ".txt" and becomes
  // ":/help_en.txt". `path` is expected to have an extension.
  const QString own = path.left(dot) + QLatin1Char('_') + LanguageCode() + path.mid(dot);
  return QFile::exists(own) ? own : path;
}

// The text itself is the key, under the context "model" with which it was marked; one without a
// translation comes back unchanged.
QString ModelText(const char* text) { return QCoreApplication::translate("model", text); }

QString ModelText(const std::string& text) { return ModelText(text.c_str()); }

QString ModelText(const model::TMessageTemplate& message) {
  // The pattern is translated before its parts are filled in, because the catalogue knows the
  // pattern and not the finished sentence.
  const QByteArray pattern = ModelText(message.pattern).toUtf8();
  return QString::fromStdString(model::FillMessage(pattern.toStdString(), message.args));
}

}  // namespace platform

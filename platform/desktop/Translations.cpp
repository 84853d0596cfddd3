// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace platform {
namespace {

// Qt 6 looks the texts of standard buttons ("Cancel", "&Yes") up under QPlatformTheme; some
// of Debian's catalogues (Slovak among them) still hold them under QDialogButtonBox, where
// Qt 5 looked. This asks the catalogue there when it has nothing under the new name.
class ButtonTextsTranslator final : public QTranslator {
 public:
  ButtonTextsTranslator(const QTranslator* catalogue, QObject* parent)
      : QTranslator(parent), catalogue_(catalogue) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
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
  for (QTranslator** t : {&buttons, &catalogue}) {
    if (*t) {
      QCoreApplication::removeTranslator(*t);
      delete *t;
      *t = nullptr;
    }
  }
  auto* loaded = new QTranslator(QCoreApplication::instance());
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

}  // namespace platform

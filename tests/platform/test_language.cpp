// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen at start (VELMORAT_LANG, else the desktop's UI languages), Velmorat's own
// catalogue built into the program, Qt's for the same language, and the model's marked texts.
#include <QColorDialog>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include "platform/desktop/Translations.h"
#include "platform/text/Translatable.h"
#include "platform/widgets/ChartPicture.h"

using platform::TLanguage;

Q_DECLARE_METATYPE(TLanguage)

namespace {

// A text the model would keep, marked as the model marks it.
const char* const ModelSample = VELMORAT_TRANSLATE_NOOP("model", "Počet závitov \"n\" chýba.");

// Answers for the model's context only, as a catalogue with that text would.
class ModelCatalogue final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArray(context) == "model" &&
        QString::fromUtf8(source) == QString::fromUtf8(ModelSample))
      return QStringLiteral("The number of turns \"n\" is missing.");
    return {};
  }
};

QStringList MenuTexts(QWidget& window) {
  platform::AttachPictureMenu(&window, [&window] { return platform::TPictureSource{&window}; });
  QStringList texts;
  for (const QAction* a : platform::PictureMenu(&window)->actions()) texts << a->text();
  return texts;
}

}  // namespace

class Language : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { qunsetenv("VELMORAT_LANG"); }

  void choice_data() {
    QTest::addColumn<QString>("asked");  // VELMORAT_LANG
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<TLanguage>("language");
    const TLanguage sk = TLanguage::Slovak, en = TLanguage::English;
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("Slovak desktop") << "" << QStringList{"sk-SK", "sk"} << sk;
    row("Slovak, underscore") << "" << QStringList{"sk_SK"} << sk;
    row("Slovak alone") << "" << QStringList{"sk"} << sk;
    row("English desktop") << "" << QStringList{"en-US", "en"} << en;
    row("German desktop") << "" << QStringList{"de-DE", "de"} << en;
    row("Czech desktop") << "" << QStringList{"cs-CZ", "cs"} << en;
    row("Slovak second") << "" << QStringList{"en-GB", "sk-SK"} << en;
    row("Slovak after German") << "" << QStringList{"de-DE", "sk"} << en;
    row("no languages") << "" << QStringList{} << en;
    row("C locale") << "" << QStringList{"C"} << en;
    row("asked English, Slovak desktop") << "en" << QStringList{"sk-SK"} << en;
    row("asked Slovak, English desktop") << "sk" << QStringList{"en-US"} << sk;
    row("asked in capitals") << "EN" << QStringList{"sk"} << en;
    row("asked with a region") << "sk_SK.UTF-8" << QStringList{"en-US"} << sk;
    row("asked English with a region") << "en-GB" << QStringList{"sk"} << en;
    row("unknown asked, Slovak desktop") << "de" << QStringList{"sk-SK"} << sk;
    row("unknown asked, English desktop") << "xx" << QStringList{"en-US"} << en;
    row("blank asked") << "  " << QStringList{"sk-SK"} << sk;
  }
  void choice() {
    QFETCH(QString, asked);
    QFETCH(QStringList, desktop);
    QFETCH(TLanguage, language);
    QCOMPARE(platform::ChooseLanguage(asked, desktop), language);
  }

  // VELMORAT_LANG=en: our catalogue speaks English, and so do Qt's dialogs.
  void english() {
    qputenv("VELMORAT_LANG", "en");
    QCOMPARE(platform::InstallLanguage(), TLanguage::English);
    QCOMPARE(platform::Language(), TLanguage::English);
    QCOMPARE(platform::LanguageCode(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("platform", "Obrázok sa nepodarilo uložiť."),
             QStringLiteral("The picture could not be saved."));
    QWidget window;
    QCOMPARE(MenuTexts(window), QStringList({QString::fromUtf8("Save Picture…"), "Copy Picture"}));
    QCOMPARE(QColorDialog().windowTitle(), QStringLiteral("Select Color"));
    // A text the catalogue lacks shows as written.
    QCOMPARE(QCoreApplication::translate("platform", "Nič také"), QStringLiteral("Nič také"));
  }

  // VELMORAT_LANG=sk, after English: the texts as written, Qt's dialogs in Slovak.
  void slovakAfterEnglish() {
    qputenv("VELMORAT_LANG", "en");
    platform::InstallLanguage();
    qputenv("VELMORAT_LANG", "sk");
    QCOMPARE(platform::InstallLanguage(), TLanguage::Slovak);
    QCOMPARE(platform::Language(), TLanguage::Slovak);
    QCOMPARE(platform::LanguageCode(), QStringLiteral("sk"));
    QCOMPARE(QCoreApplication::translate("platform", "Obrázok sa nepodarilo uložiť."),
             QString::fromUtf8("Obrázok sa nepodarilo uložiť."));
    QWidget window;
    QCOMPARE(MenuTexts(window), QStringList({QString::fromUtf8("Uložiť obrázok…"),
                                             QString::fromUtf8("Kopírovať obrázok")}));
    QCOMPARE(QColorDialog().windowTitle(), QString::fromUtf8("Vybrať farbu"));
  }

  // Without VELMORAT_LANG the desktop decides: the runner's sk_SK run is Slovak, en_US English.
  void desktopDecides() {
    qunsetenv("VELMORAT_LANG");
    const TLanguage language = platform::InstallLanguage();
    QCOMPARE(language, platform::ChooseLanguage(QString(), QLocale::system().uiLanguages()));
    const QString desktop = qEnvironmentVariable("LC_ALL");
    if (desktop.startsWith(QLatin1String("sk_SK"))) QCOMPARE(language, TLanguage::Slovak);
    if (desktop.startsWith(QLatin1String("en_US"))) QCOMPARE(language, TLanguage::English);
  }

  // The model keeps its Slovak text; ModelText asks the catalogues under "model".
  void modelTexts() {
    QCOMPARE(QString::fromUtf8(ModelSample), QString::fromUtf8("Počet závitov \"n\" chýba."));
    QCOMPARE(platform::ModelText(ModelSample), QString::fromUtf8(ModelSample));
    ModelCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    QCOMPARE(platform::ModelText(ModelSample),
             QStringLiteral("The number of turns \"n\" is missing."));
    QCOMPARE(platform::ModelText(std::string(ModelSample)),
             QStringLiteral("The number of turns \"n\" is missing."));
    QCoreApplication::removeTranslator(&catalogue);
  }
};

QTEST_MAIN(Language)
#include "test_language.moc"

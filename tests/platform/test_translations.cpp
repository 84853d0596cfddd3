// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs speak the desktop's language: Qt's own catalogues, with the button texts
// found where the Slovak catalogue keeps them.
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/desktop/Translations.h"

namespace {
QStringList ButtonTexts(const QWidget& w) {
  QStringList out;
  for (const QPushButton* b : w.findChildren<QPushButton*>()) out << b->text();
  return out;
}
}  // namespace

class Translations : public QObject {
  Q_OBJECT
 private slots:
  void colourDialogAndMessageBoxInSlovak() {
    QVERIFY(platform::InstallQtTranslations(QLocale(QLocale::Slovak, QLocale::Slovakia)));
    QColorDialog colours;
    QCOMPARE(colours.windowTitle(), QStringLiteral("Vybrať farbu"));
    const QStringList buttons = ButtonTexts(colours);
    QVERIFY2(buttons.contains(QStringLiteral("Zrušiť")), qPrintable(buttons.join('|')));
    QVERIFY2(buttons.contains(QStringLiteral("Prid&ať k vlastným farbám")),
             qPrintable(buttons.join('|')));
    QMessageBox question(QMessageBox::Question, QStringLiteral("Velmorat"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(ButtonTexts(question).contains(QStringLiteral("Án&o")),
             qPrintable(ButtonTexts(question).join('|')));
  }

  void germanAndBackToEnglish() {
    QVERIFY(platform::InstallQtTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QVERIFY(ButtonTexts(QColorDialog()).contains(QStringLiteral("Abbrechen")));
    // A language without a catalogue leaves Qt's own English texts.
    QVERIFY(!platform::InstallQtTranslations(QLocale(QLocale::Zulu)));
    QColorDialog english;
    QCOMPARE(english.windowTitle(), QStringLiteral("Select Color"));
    QVERIFY(ButtonTexts(english).contains(QStringLiteral("Cancel")));
  }
};

QTEST_MAIN(Translations)
#include "test_translations.moc"

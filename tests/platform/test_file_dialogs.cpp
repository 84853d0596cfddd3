// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs start in the folder of the last file chosen, in this run and the next (the
// settings, here in a scratch folder); the tests' stand-in dialogs are not touched by it.
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktop/FileDialogs.h"
#include "support/FakeServices.h"

namespace {

platform::TSaveRequest PictureRequest() {
  return {.caption = QStringLiteral("Uložiť obrázok"),
          .initialName = QStringLiteral("Graf.png"),
          .filter = QStringLiteral("PNG (*.png);;SVG (*.svg)"),
          .defaultSuffix = QStringLiteral("png")};
}

QString SettingsValue() {
  return QSettings(QStringLiteral("Velmorat"), QStringLiteral("Velmorat"))
      .value(QStringLiteral("FileDialogs/LastFolder"))
      .toString();
}

}  // namespace

class FileDialogs : public QObject {
  Q_OBJECT
  QTemporaryDir settings_, files_;

 private slots:
  void initTestCase() {
    QVERIFY(settings_.isValid() && files_.isValid());
    // Never the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QVERIFY(QDir(files_.path()).mkpath(QStringLiteral("projekty/helix")));
    QVERIFY(QDir(files_.path()).mkpath(QStringLiteral("obrazky")));
  }

  void startsWhereQtStartsAtFirst() {
    QCOMPARE(platform::LastFolder(), QString());
    QFileDialog dialog;
    platform::SetUpSaveDialog(dialog, PictureRequest());
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Uložiť obrázok"));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.nameFilters(), QStringList({"PNG (*.png)", "SVG (*.svg)"}));
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("png"));
    QCOMPARE(dialog.directory().absolutePath(), QDir::currentPath());
  }

  void startsInTheLastFolder() {
    const QString helix = files_.filePath(QStringLiteral("projekty/helix"));
    platform::RememberFolderOf(helix + QStringLiteral("/Projekt helix.txt"));
    QCOMPARE(platform::LastFolder(), helix);
    QCOMPARE(SettingsValue(), helix);  // for the next run

    QFileDialog save;
    platform::SetUpSaveDialog(save, PictureRequest());
    QCOMPARE(save.directory().absolutePath(), helix);
    QCOMPARE(save.selectedFiles().value(0), helix + QStringLiteral("/Graf.png"));
    // A name with a folder of its own starts there.
    platform::TSaveRequest elsewhere = PictureRequest();
    elsewhere.initialName = files_.filePath(QStringLiteral("obrazky/Graf.png"));
    QFileDialog named;
    platform::SetUpSaveDialog(named, elsewhere);
    QCOMPARE(named.directory().absolutePath(), files_.filePath(QStringLiteral("obrazky")));

    QFileDialog open;
    platform::SetUpOpenDialog(open, {.caption = QStringLiteral("Otvoriť návrh"),
                                     .filter = QStringLiteral("Návrh (*.velmorat)")});
    QCOMPARE(open.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(open.directory().absolutePath(), helix);
  }

  // What an earlier run left in the settings is where this one starts.
  void folderOfAnEarlierRun() {
    const QString pictures = files_.filePath(QStringLiteral("obrazky"));
    QSettings(QStringLiteral("Velmorat"), QStringLiteral("Velmorat"))
        .setValue(QStringLiteral("FileDialogs/LastFolder"), pictures);
    QCOMPARE(platform::LastFolder(), pictures);
  }

  // A remembered folder that is gone is forgotten: the dialog starts where Qt starts it (the
  // folder a dialog of this run showed last).
  void goneFolder() {
    const QString gone = files_.filePath(QStringLiteral("zmazany"));
    QVERIFY(QDir().mkpath(gone));
    platform::RememberFolderOf(gone + QStringLiteral("/a.txt"));
    QCOMPARE(platform::LastFolder(), gone);
    QVERIFY(QDir(gone).removeRecursively());
    QCOMPARE(platform::LastFolder(), QString());
    QFileDialog dialog;
    platform::SetUpOpenDialog(dialog, PictureRequest());
    QVERIFY(dialog.directory().absolutePath() != gone);
  }

  // The tests' stand-in dialogs see the request as the window made it and remember nothing.
  void standInDialogsUnchanged() {
    const QString helix = files_.filePath(QStringLiteral("projekty/helix"));
    platform::RememberFolderOf(helix + QStringLiteral("/x.txt"));
    FakeServices fake;
    fake.saveAnswer = files_.filePath(QStringLiteral("obrazky/Graf"));
    QCOMPARE(platform::AskSaveName(nullptr, PictureRequest()),
             std::optional<QString>(files_.filePath(QStringLiteral("obrazky/Graf.png"))));
    QCOMPARE(fake.saveRequests.size(), 1);
    QCOMPARE(fake.saveRequests[0].initialName, QStringLiteral("Graf.png"));
    QCOMPARE(platform::LastFolder(), helix);
  }
};

QTEST_MAIN(FileDialogs)
#include "test_file_dialogs.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace platform {

namespace {

const char* const LastFolderKey = "FileDialogs/LastFolder";

// The program's settings, where the recent designs are kept too.
QSettings Store() { return QSettings(QStringLiteral("Velmorat"), QStringLiteral("Velmorat")); }

// The run's own memory, for a desktop whose settings cannot be written.
QString& RunsFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString LastFolder() {
  // The settings are asked first; the run's own memory answers only when they hold no folder.
  QString folder = Store().value(QString::fromLatin1(LastFolderKey)).toString();
  if (folder.isEmpty()) folder = RunsFolder();
  // A folder deleted or unmounted since it was remembered counts as none.
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void RememberFolderOf(const QString& file) {
  if (file.isEmpty()) return;
  const QString folder = QFileInfo(file).absolutePath();
  RunsFolder() = folder;
  Store().setValue(QString::fromLatin1(LastFolderKey), folder);
}

void SetUpSaveDialog(QFileDialog& dialog, const TSaveRequest& r) {
  dialog.setWindowTitle(r.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // One string carries all the filters: "A (*.a);;B (*.b)" becomes two entries in the dialog's
  // list.
  dialog.setNameFilters(r.filter.split(QStringLiteral(";;")));
  if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
  // The dialog accepts the name of an existing file without asking about it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  const QString folder = LastFolder();
  // "plan.txt" equals its own file name, so the last folder applies; "/tmp/plan.txt" does not, and
  // keeps its folder.
  if (!folder.isEmpty() && QFileInfo(r.initialName).fileName() == r.initialName)
    dialog.setDirectory(folder);
  // Comes after setDirectory, so that a bare name is taken in the folder just set.
  dialog.selectFile(r.initialName);
}

// Only the caption and the filters of the request are used here; its initial name and suffix
// matter for saving alone.
void SetUpOpenDialog(QFileDialog& dialog, const TSaveRequest& r) {
  dialog.setWindowTitle(r.caption);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(r.filter.split(QStringLiteral(";;")));
  const QString folder = LastFolder();
  if (!folder.isEmpty()) dialog.setDirectory(folder);
}

}  // namespace platform

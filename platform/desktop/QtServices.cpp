// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/QtServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>

#include "platform/desktop/FileDialogs.h"

namespace platform {

void QtServices::MessageDlg(const QString& text, TMsgDlgType kind) {
  // Only two looks exist: whatever is not information gets the warning icon and title.
  const bool info = kind == TMsgDlgType::mtInformation;
  QMessageBox box(info ? QMessageBox::Information : QMessageBox::Warning,
                  info ? QCoreApplication::translate("platform", "Informácia")
                       : QCoreApplication::translate("platform", "Upozornenie"),
                  text, QMessageBox::Ok, QApplication::activeWindow());
  // Blocks the caller until the box is closed, but runs an event loop meanwhile, so timers and
  // other handlers can still fire.
  box.exec();
}

void QtServices::MessageBox(const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Velmorat"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void QtServices::Beep() { QApplication::beep(); }

bool QtServices::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

// Holds up the calling thread; on the window thread nothing is repainted until it returns.
void QtServices::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// Handles what is pending and returns without waiting for more. Handlers run inside this call, so
// the caller's state may have changed afterwards.
void QtServices::ProcessMessages() { QCoreApplication::processEvents(); }

void QtServices::ProcessMessagesExceptInput() {
  // Clicks and keys are not dropped: they stay queued until a later round that takes input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::optional<QString> QtServices::SaveFileName(QWidget* parent, const TSaveRequest& r) {
  QFileDialog dialog(parent);
  SetUpSaveDialog(dialog, r);
  // The second test guards constFirst below, which must not be called on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Reached only after an accepted choice, so a cancelled dialog leaves the last folder as it was.
  RememberFolderOf(dialog.selectedFiles().constFirst());
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtServices::OpenFileName(QWidget* parent, const TSaveRequest& r) {
  QFileDialog dialog(parent);
  SetUpOpenDialog(dialog, r);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  RememberFolderOf(dialog.selectedFiles().constFirst());
  return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtServices::ChooseColour(QWidget* parent, const QColor& initial) {
  const QColor c = QColorDialog::getColor(initial, parent);
  // Cancelling the colour dialog gives an invalid colour, which becomes an empty result here.
  if (!c.isValid()) return std::nullopt;
  return c;
}

bool QtServices::SetupPrinter(QWidget* parent, QPrinter& printer) {
  // The dialog works on the caller's printer itself, so the accepted settings are already in it on
  // return.
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform

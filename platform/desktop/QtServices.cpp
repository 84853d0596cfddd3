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

namespace platform {

void QtServices::MessageDlg(const QString& text, TMsgDlgType kind) {
  const bool info = kind == TMsgDlgType::mtInformation;
  QMessageBox box(info ? QMessageBox::Information : QMessageBox::Warning,
                  info ? QStringLiteral("Informácia") : QStringLiteral("Upozornenie"), text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void QtServices::MessageBox(const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Velmorat"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void QtServices::Beep() { QApplication::beep(); }

bool QtServices::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtServices::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void QtServices::ProcessMessages() { QCoreApplication::processEvents(); }

void QtServices::ProcessMessagesExceptInput() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::optional<QString> QtServices::SaveFileName(QWidget* parent, const TSaveRequest& r) {
  QFileDialog dialog(parent, r.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(r.filter);
  dialog.setNameFilters(r.filter.split(QStringLiteral(";;")));
  if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.selectFile(r.initialName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtServices::OpenFileName(QWidget* parent, const TSaveRequest& r) {
  QFileDialog dialog(parent, r.caption);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(r.filter.split(QStringLiteral(";;")));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtServices::ChooseColour(QWidget* parent, const QColor& initial) {
  const QColor c = QColorDialog::getColor(initial, parent);
  if (!c.isValid()) return std::nullopt;
  return c;
}

bool QtServices::SetupPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform

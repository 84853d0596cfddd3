// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real services, made with Qt.

#include "platform/desktop/Services.h"

namespace platform {

// Holds no state of its own: each call goes straight to Qt. The message and choice dialogs are
// modal, so those calls return only once the user has answered.
class QtServices final : public Services {
 public:
  void MessageDlg(const QString& text, TMsgDlgType kind) override;
  void MessageBox(const QString& text) override;
  void Beep() override;
  bool OpenUrl(const QUrl& url) override;
  void Sleep(int ms) override;
  void ProcessMessages() override;
  void ProcessMessagesExceptInput() override;
  // Empty when cancelled; an accepted file also sets the folder where both file dialogs start
  // next.
  std::optional<QString> SaveFileName(QWidget* parent, const TSaveRequest& request) override;
  std::optional<QString> OpenFileName(QWidget* parent, const TSaveRequest& request) override;
  std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) override;
  bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace platform

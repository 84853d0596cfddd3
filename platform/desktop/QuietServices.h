// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's services where nobody sits at it (a batch run, a benchmark): events are
// processed, no dialog is shown, every file and colour dialog answers "cancelled", and the
// windows' messages go to `tell` (or nowhere). Installs itself for its lifetime.

#include <QCoreApplication>
#include <functional>

#include "platform/desktop/Services.h"

namespace platform {

class QuietServices final : public Services {
 public:
  explicit QuietServices(std::function<void(const QString&)> tell = {}) : tell_(std::move(tell)) {
    SetServices(this);
  }
  ~QuietServices() override { SetServices(nullptr); }
  QuietServices(const QuietServices&) = delete;
  QuietServices& operator=(const QuietServices&) = delete;

  void MessageDlg(const QString& text, TMsgDlgType) override { Tell(text); }
  void MessageBox(const QString& text) override { Tell(text); }
  void Beep() override {}
  bool OpenUrl(const QUrl&) override { return false; }
  void Sleep(int) override {}
  void ProcessMessages() override { QCoreApplication::processEvents(); }
  void ProcessMessagesExceptInput() override {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  std::optional<QString> SaveFileName(QWidget*, const TSaveRequest&) override { return {}; }
  std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return {}; }
  bool SetupPrinter(QWidget*, QPrinter&) override { return false; }

 private:
  void Tell(const QString& text) {
    if (tell_) tell_(text);
  }
  std::function<void(const QString&)> tell_;
};

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stands in for the desktop in GUI tests: records every message, beep and link, answers the
// file, colour and printer dialogs from a script, and never blocks.

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/desktop/Services.h"

struct RecordedMessage {
  QString text;
  enum class Kind { Information, Warning, Box } kind;
};

class FakeServices final : public platform::Services {
 public:
  FakeServices();            // installs itself
  ~FakeServices() override;  // restores the real services

  void MessageDlg(const QString& text, platform::TMsgDlgType kind) override;
  void MessageBox(const QString& text) override;
  void Beep() override { ++beeps; }
  bool OpenUrl(const QUrl& url) override;
  void Sleep(int ms) override;
  void ProcessMessages() override;
  void ProcessMessagesExceptInput() override;
  std::optional<QString> SaveFileName(QWidget* parent, const platform::TSaveRequest& r) override;
  std::optional<QString> OpenFileName(QWidget* parent, const platform::TSaveRequest& r) override;
  std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) override;
  bool SetupPrinter(QWidget* parent, QPrinter& printer) override;

  void Reset();

  QList<RecordedMessage> messages;
  int beeps = 0;
  QList<QUrl> urls;
  bool openUrlResult = true;
  int sleptMs = 0;
  bool realSleep = false;  // sleep for real (timing of Stop with a delay)
  long long processed = 0;
  long long processedWithoutInput = 0;

  // Dialog answers: none means the user cancelled.
  std::optional<QString> saveAnswer;
  QList<platform::TSaveRequest> saveRequests;
  std::optional<QString> openAnswer;
  QList<platform::TSaveRequest> openRequests;
  std::optional<QColor> colourAnswer;
  QList<QColor> colourInitials;
  // Prepares the printer as the dialog would; returning false means cancelled.
  std::function<bool(QPrinter&)> printerSetup;

  // Called from ProcessMessages after the events were processed, for tests that act in the
  // middle of a run (press Stop, resize a window).
  std::function<void()> onProcessMessages;
};

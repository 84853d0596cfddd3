// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeServices.h"

#include <QCoreApplication>
#include <QThread>

// Writes down each request the windows make of the desktop and answers it from fields the test
// sets, so no dialog opens. Building the object makes it the current services and destroying it
// hands back nullptr, so it must outlive the code that reports to it. Requests are appended in
// call order, and answers stay the same until the test changes them or calls Reset().
FakeServices::FakeServices() { platform::SetServices(this); }
FakeServices::~FakeServices() { platform::SetServices(nullptr); }

void FakeServices::MessageDlg(const QString& text, platform::TMsgDlgType kind) {
  // A kind other than mtInformation is kept as Warning.
  messages.append({text, kind == platform::TMsgDlgType::mtInformation
                             ? RecordedMessage::Kind::Information
                             : RecordedMessage::Kind::Warning});
}

void FakeServices::MessageBox(const QString& text) {
  messages.append({text, RecordedMessage::Kind::Box});
}

bool FakeServices::OpenUrl(const QUrl& url) {
  urls.append(url);
  return openUrlResult;
}

void FakeServices::Sleep(int ms) {
  sleptMs += ms;
  if (realSleep) QThread::msleep(static_cast<unsigned long>(ms));
}

void FakeServices::ProcessMessages() {
  // Counted before the hook runs, so a hook that tests processed == 2 acts within the second call.
  ++processed;
  QCoreApplication::processEvents();
  if (onProcessMessages) onProcessMessages();
}

void FakeServices::ProcessMessagesExceptInput() {
  ++processedWithoutInput;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (onProcessMessages) onProcessMessages();
}

std::optional<QString> FakeServices::SaveFileName(QWidget*, const platform::TSaveRequest& r) {
  saveRequests.append(r);
  return saveAnswer;
}

std::optional<QString> FakeServices::OpenFileName(QWidget*, const platform::TSaveRequest& r) {
  openRequests.append(r);
  return openAnswer;
}

std::optional<QColor> FakeServices::ChooseColour(QWidget*, const QColor& initial) {
  colourInitials.append(initial);
  return colourAnswer;
}

bool FakeServices::SetupPrinter(QWidget*, QPrinter& printer) {
  return printerSetup ? printerSetup(printer) : false;
}

// Puts back the start values the header gives, the hooks included; the object stays installed.
void FakeServices::Reset() {
  messages.clear();
  beeps = 0;
  urls.clear();
  openUrlResult = true;
  sleptMs = 0;
  realSleep = false;
  processed = 0;
  processedWithoutInput = 0;
  saveAnswer.reset();
  saveRequests.clear();
  openAnswer.reset();
  openRequests.clear();
  colourAnswer.reset();
  colourInitials.clear();
  printerSetup = nullptr;
  onProcessMessages = nullptr;
}

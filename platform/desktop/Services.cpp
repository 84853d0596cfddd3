// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Services.h"

#include <QFileInfo>

#include "platform/desktop/QtServices.h"
#include "platform/desktop/SafeSave.h"

namespace platform {
namespace {
// Not owned: SetServices only stores the pointer, so a substitute must stay alive until another
// call replaces it.
Services* installed = nullptr;
bool closing = false;
}  // namespace

bool ApplicationClosing() { return closing; }
void SetApplicationClosing(bool c) { closing = c; }

Services& services() {
  // Built on the first call, even when a substitute is installed by then.
  static QtServices real;
  return installed ? *installed : real;
}

void SetServices(Services* s) { installed = s; }

std::optional<QString> AskSaveName(QWidget* parent, const TSaveRequest& request) {
  std::optional<QString> name = services().SaveFileName(parent, request);
  // Only what follows the last dot counts as a suffix: with the default "txt", "plot" becomes
  // "plot.txt" but "plot.v2" stays as it is.
  if (name && !request.defaultSuffix.isEmpty() && QFileInfo(*name).suffix().isEmpty())
    *name += QLatin1Char('.') + request.defaultSuffix;
  return name;
}

std::optional<QString> SaveAsAsked(QWidget* parent, const TSaveRequest& request,
                                   const std::function<bool(const QString&)>& write,
                                   const QString& failure) {
  const std::optional<QString> name = AskSaveName(parent, request);
  if (!name) return std::nullopt;
  // SaveFailureText reads this thread's last failure, so `write` has to do its saving on this
  // thread.
  if (write(*name)) return name;
  // Why, and that the old file is still there: the user decides what to do next.
  MessageDlg(SaveFailureText(failure), TMsgDlgType::mtWarning);
  return std::nullopt;
}

}  // namespace platform

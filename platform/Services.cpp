/*
 * Gives access to the current Services, the Qt ones unless others are installed, and holds the
 * closing flag.
 */
#include "platform/Services.h"

#include <QFileInfo>

#include "platform/QtServices.h"

namespace platform {
namespace {
// Not owned: it must stay alive while installed, and null brings back the Qt services.
Services* installed = nullptr;
bool closing = false;
}  // namespace

bool ApplicationClosing() { return closing; }
void SetApplicationClosing(bool c) { closing = c; }

Services& services() {
  static QtServices real;
  return installed ? *installed : real;
}

void SetServices(Services* s) { installed = s; }

std::optional<QString> AskSaveName(QWidget* parent, const TSaveRequest& request) {
  std::optional<QString> name = services().SaveFileName(parent, request);
  // "plot" with suffix "txt" becomes "plot.txt"; "plot.dat" stays.
  if (name && !request.defaultSuffix.isEmpty() && QFileInfo(*name).suffix().isEmpty())
    *name += QLatin1Char('.') + request.defaultSuffix;
  return name;
}

}  // namespace platform

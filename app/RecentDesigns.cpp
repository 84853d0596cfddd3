// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentDesigns.h"

#include <QFileInfo>
#include <QSettings>

namespace app {

namespace {
const QString Key = QStringLiteral("recentDesigns");

// Built afresh per call: the temporary writes its changes when it is destroyed at the end of the
// statement.
QSettings Store() { return QSettings(QStringLiteral("Velmorat"), QStringLiteral("Velmorat")); }
}  // namespace

QStringList RecentDesigns() { return Store().value(Key).toStringList(); }

void AddRecentDesign(const QString& path) {
  // Made absolute so that one file reached by different relative paths is listed once.
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList list = RecentDesigns();
  list.removeAll(full);
  list.prepend(full);
  while (list.size() > RecentDesignCount) list.removeLast();
  Store().setValue(Key, list);
}

// Compares exact text, so pass an entry as RecentDesigns returned it.
void RemoveRecentDesign(const QString& path) {
  QStringList list = RecentDesigns();
  list.removeAll(path);
  Store().setValue(Key, list);
}

}  // namespace app

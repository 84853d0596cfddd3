// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designs opened or saved last, newest first, kept in the user's settings.

#include <QString>
#include <QStringList>

namespace app {

inline constexpr int RecentDesignCount = 6;

QStringList RecentDesigns();
// Puts `path` first (once).
void AddRecentDesign(const QString& path);
void RemoveRecentDesign(const QString& path);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design files: open, save and the recent ones.
#include <QFileInfo>
#include <QMenu>

#include "app/DesignFile.h"
#include "app/DesignOpen.h"
#include "app/MainWindow.h"
#include "app/RecentDesigns.h"
#include "platform/desktop/Services.h"

namespace {
// Moves the window's document to and from design files and keeps the menu of recent ones. Open and
// save share one filter, and a dialog that gives back no name leaves the document as it was.
QString DesignFilter() { return MainWindow::tr("Návrh Velmorat (*.velmorat)"); }
}

void MainWindow::OpenDesign() {
  platform::TSaveRequest request;
  request.filter = DesignFilter();
  if (const std::optional<QString> name = platform::services().OpenFileName(this, request))
    app::OpenDesignFile(*name, doc_);
}

void MainWindow::SaveDesign() {
  const std::optional<QString> name = platform::SaveAsAsked(
      this,
      {.initialName = tr("Návrh helix.velmorat"),
       .filter = DesignFilter(),
       .defaultSuffix = QStringLiteral("velmorat")},
      [this](const QString& path) { return app::WriteDesignFile(path, app::ContentOf(doc_)); },
      tr("Návrh sa nepodarilo uložiť."));
  // Only a save that gave back its name enters the recent list.
  if (name) app::AddRecentDesign(*name);
}

void MainWindow::FillRecentDesigns() {
  // Clearing first also drops the old actions with their connections, so a refill does not double
  // the entries.
  recentDesignsMenu->clear();
  const QStringList recent = app::RecentDesigns();
  for (const QString& path : recent) {
    QAction* a = recentDesignsMenu->addAction(QFileInfo(path).fileName());
    a->setToolTip(path);
    // The handler holds its own copy of path, because recent ends with this call.
    connect(a, &QAction::triggered, this, [this, path] {
      // A file that is gone leaves the list once it has said so.
      if (!app::OpenDesignFile(path, doc_) && !QFileInfo::exists(path))
        app::RemoveRecentDesign(path);
    });
  }
  // A disabled entry stands in for an empty list.
  if (recent.isEmpty()) recentDesignsMenu->addAction(tr("(žiadne)"))->setEnabled(false);
}

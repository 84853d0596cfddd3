// SPDX-License-Identifier: GPL-3.0-or-later
// The Compute command and the two save commands of the main window.
#include <QLineEdit>

#include "app/ChartRunView.h"
#include "app/Compute.h"
#include "app/MainWindow.h"
#include "app/TextExport.h"
#include "platform/desktop/ModelMessage.h"
#include "platform/desktop/SafeSave.h"
#include "platform/desktop/Services.h"
#include "platform/session/DesignDocument.h"
#include "platform/widgets/Gauge.h"

void MainWindow::Compute() {
  // A Compute pressed while a run processes events would pour a second run into the same
  // lists and charts: it is ignored.
  if (command_.Running()) return;
  const platform::LongCommand::Hold running = command_.Start();
  app::ChartRunView view(*this, {shell_.rectChart, shell_.polarChart}, *gauge, command_);
  const app::TComputeResult result = app::Compute(doc_, &view);
  if (result.refused) platform::ShowModelMessage(result.refused->message, result.refused->kind);
}

void MainWindow::Stop() { command_.RequestStop(); }

void MainWindow::SaveReport() {
  platform::SaveAsAsked(
      this,
      {.initialName = tr("Projekt helix"),
       .filter = tr("Textový súbor (*.TXT)")},
      [this](const QString& name) {
        // The extension is added whatever the name already ends with.
        return app::SaveReportCp1250(name + QStringLiteral(".txt"), doc_);
      },
      tr("Projekt sa nepodarilo uložiť."));
}

void MainWindow::SaveChartValues() {
  platform::TSaveRequest request;
  request.initialName = tr("Vyžarovacia charakteristika");
  request.filter = tr("Súbory Excel (*.csv);;Textové súbory (*.txt)");
  const std::optional<QString> name = platform::services().SaveFileName(this, request);
  if (!name) return;
  // Millions of lines take a while: the gauge shows how far the save is, and the window keeps
  // repainting; the user's input waits, so that no run clears the lists meanwhile.
  const platform::LongCommand::Hold saving(command_);
  const std::int64_t oldMax = gauge->MaxValue(), oldProgress = gauge->Progress();
  const bool saved = app::SaveSampleListCp1250(*name, doc_.Samples(),
                                               [this](std::int64_t done, std::int64_t total) {
                                                 gauge->SetMaxValue(total);
                                                 gauge->SetProgress(done);
                                                 platform::ProcessMessagesExceptInput();
                                               });
  gauge->SetMaxValue(oldMax);
  gauge->SetProgress(oldProgress);
  if (!saved)
    platform::MessageDlg(
        platform::SaveFailureText(tr("Hodnoty grafu sa nepodarilo uložiť.")),
        platform::TMsgDlgType::mtWarning);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's NEC-2 export: the design in its fields as a card deck for nec2c.

#include "app/AnalysisInputs.h"
#include "app/Compute.h"
#include "app/MainWindow.h"
#include "model/NecDeck.h"
#include "platform/desktop/ModelMessage.h"
#include "platform/desktop/SafeSave.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/Translations.h"
#include "platform/session/DesignDocument.h"

void MainWindow::ExportNecDeck() {
  const model::TValidationResult checked = app::CheckedInput(doc_);
  if (const auto* failure = std::get_if<model::TInputFailure>(&checked)) {
    doc_.RejectInput(failure->field);
    platform::ShowModelMessage(failure->message, failure->kind);
    return;
  }
  const model::TDesignInput& input = std::get<model::TDesignInput>(checked);
  // The model as the analysis window's settings build it.
  const app::TNecOptionsResult options = app::NecOptions(doc_.Analysis(), input);
  if (!options.options) {
    platform::MessageDlg(options.message, platform::TMsgDlgType::mtWarning);
    return;
  }
  const model::TNecDeckResult deck = model::NecPatternDeck(input, *options.options);
  if (!deck.deck) {
    platform::MessageDlg(platform::ModelText(deck.message), platform::TMsgDlgType::mtWarning);
    return;
  }
  platform::SaveAsAsked(
      this,
      {.initialName = tr("Helix.nec"),
       .filter = tr("Model NEC-2 (*.nec)"),
       .defaultSuffix = QStringLiteral("nec")},
      [&deck](const QString& name) {
        // The deck is plain ASCII with points for decimals whatever the locale: nec2c reads a
        // comma as a field separator.
        const QByteArray bytes = QByteArray::fromStdString(deck.deck->text);
        return platform::SaveWhole(
            name, [&](const platform::TChunkWriter& write) { return write(bytes); });
      },
      tr("Model NEC-2 sa nepodarilo uložiť."));
}

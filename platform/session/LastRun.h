// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last completed Compute: what it ran with and what it produced, kept by the design
// document for every window and command that reads a run's result.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/DesignInput.h"
#include "model/HelixDesign.h"
#include "model/Pattern.h"

namespace platform {

struct TRunRecord {
  model::TDesignInput Input;
  model::THelixDesign Design;
  // The five inputs as they were typed, for texts that quote them.
  QString fText, OText, AlfaText, nText, kText;
  model::TScale Scale = model::TScale::Decibel;
  bool ShowRectangular = true;
  bool ShowPolar = true;
  // The project report's lines, as the values window shows them and Uložiť projekt saves them.
  QStringList Report;
};

class TLastRun : public QObject {
  Q_OBJECT
 public:
  // Empty until a Compute has run to its end.
  const std::optional<TRunRecord>& Record() const { return record_; }
  void Publish(const TRunRecord& record);
  // Forgets the run.
  void Clear();

 signals:
  void Changed();

 private:
  std::optional<TRunRecord> record_;
};

}  // namespace platform

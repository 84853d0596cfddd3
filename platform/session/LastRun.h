// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last completed Compute: what it ran with and what it produced, in one place that every
// window reading a run's result watches, instead of reading another window's fields.

#include <QObject>
#include <QString>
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
};

class TLastRun : public QObject {
  Q_OBJECT
 public:
  // Empty until a Compute has run to its end.
  const std::optional<TRunRecord>& Record() const { return record_; }
  void Publish(const TRunRecord& record);
  // Forgets the run (the windows are created afresh).
  void Clear();

 signals:
  void Changed();

 private:
  std::optional<TRunRecord> record_;
};

TLastRun& LastRun();

}  // namespace platform

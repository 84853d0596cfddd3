// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design search's inputs as typed, in the window's fields or on the command line, and the
// request they make; and the chosen design put into the document. One reading for both.

#include <QString>
#include <optional>

#include "model/Optimize.h"
#include "platform/session/DesignDocument.h"

namespace app {

struct TOptimizeTexts {
  QString f;          // MHz
  QString maxLength;  // m; empty: no limit
  QString turnsFrom, turnsTo, OFrom, OTo, AlfaFrom, AlfaTo;
  QString targetGain;  // dBi; empty: the most gain
  QString vswr;        // empty: no condition
  // The NEC-2 model and the line, as the analysis window has them.
  platform::TAnalysisSettings model;
};

// The texts a search starts from: the document's frequency and analysis settings, 5 … 12 turns,
// O 0,8 … 1,35, Alfa 8° … 20°, the most gain, in the locale's format.
TOptimizeTexts DefaultOptimizeTexts(const platform::DesignDocument& doc);

// The request, or why there is none (a Slovak sentence).
struct TOptimizeRequestResult {
  std::optional<model::TOptimizeRequest> request;
  QString message;
};
TOptimizeRequestResult OptimizeRequestFromTexts(const TOptimizeTexts& t);

// The row's design into the document's inputs (k kept), and the model it was searched with
// into the analysis settings, ready for Compute.
void ApplyOptimizeRow(const model::TOptimizeRow& row, const model::TOptimizeRequest& request,
                      platform::DesignDocument& doc);

}  // namespace app

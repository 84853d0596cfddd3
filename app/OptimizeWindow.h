// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design search window: a builder's limits (frequency, longest axial length, the ranges of
// turns, circumference and pitch, the NEC-2 model as in the analysis window, Z0) and a goal
// (the most corrected gain, or the shortest helix reaching a gain), searched with nec2c on every
// core; the best designs in a sortable table, and "Použiť" puts the chosen one into the
// document ready for Compute.

#include <QWidget>
#include <optional>

#include "app/OptimizeInputs.h"
#include "model/Optimize.h"

class OptimizeSearch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
namespace platform {
class DesignDocument;
}  // namespace platform

class OptimizeWindow : public QWidget {
  Q_OBJECT
 public:
  explicit OptimizeWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);
  ~OptimizeWindow() override;

  // The limits: f [MHz], the longest axial length [m] (empty: none), the ranges.
  QLineEdit *frequencyEdit = nullptr, *maxLengthEdit = nullptr, *turnsFromEdit = nullptr,
            *turnsToEdit = nullptr, *circumferenceFromEdit = nullptr,
            *circumferenceToEdit = nullptr, *pitchFromEdit = nullptr, *pitchToEdit = nullptr;
  // The NEC-2 model as in the analysis window, and the line.
  QLineEdit *wireDiameterEdit = nullptr, *feedHeightEdit = nullptr, *reflectorSideEdit = nullptr,
            *cupHeightEdit = nullptr, *lineImpedanceEdit = nullptr;
  QComboBox *reflectorBox = nullptr, *windingBox = nullptr;
  // The goal.
  QRadioButton *mostGainRadio = nullptr, *shortestRadio = nullptr;
  QLineEdit* targetGainEdit = nullptr;  // [dBi]
  QCheckBox* vswrCheck = nullptr;
  QLineEdit* vswrEdit = nullptr;
  // The search.
  QPushButton *searchButton = nullptr, *stopButton = nullptr, *useButton = nullptr;
  QProgressBar* progress = nullptr;
  QLabel* statusLabel = nullptr;  // the best design so far, the nec2c runs and failures
  QTableWidget* table = nullptr;

  // The search as the window runs it (tests point it at stand-ins).
  OptimizeSearch* Search() const { return search_; }
  // The fields as typed (the goal's and the VSWR's only when chosen).
  app::TOptimizeTexts Texts() const;
  // The request the fields make, or why there is none (a Slovak sentence).
  std::optional<model::TOptimizeRequest> Request(QString* problem = nullptr) const;
  // The rows the table shows, in the search's order (best first).
  const std::vector<model::TOptimizeRow>& Rows() const { return rows_; }

  void StartSearch();
  void StopSearch();
  // The selected row's design (the first row without a selection) into the document.
  bool UseSelected();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreateControls();
  void FillFromDocument();
  void ShowProgress();
  void ShowTable();
  void Ended();
  void UpdateButtons();

  platform::DesignDocument& doc_;
  OptimizeSearch* search_ = nullptr;
  std::vector<model::TOptimizeRow> rows_;
  std::optional<model::TOptimizeRequest> searched_;  // what the rows were searched with
  bool filled_ = false;
};

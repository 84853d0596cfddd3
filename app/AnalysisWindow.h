// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis window: the figures of the last completed Compute beside each other — read off
// the pattern, by the closed forms, and for the feed and the band — with the line impedance
// to match, a full-wave check of the design by NEC-2 (nec2c) in a column of its own and over
// the band, and a button that saves the figures as text.

#include <QMap>
#include <QWidget>
#include <optional>

#include "model/Analysis.h"
#include "model/NecModelOptions.h"
#include "model/NecOutput.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class TBandChart;
namespace platform {
class DesignDocument;
struct TAnalysisSettings;
class NecPool;
struct TNecPoolResult;
}  // namespace platform

class AnalysisWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AnalysisWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);
  ~AnalysisWindow() override;

  QLabel* statusLabel = nullptr;  // which design the figures belong to, or that none ran yet
  QLineEdit* lineImpedanceEdit = nullptr;  // line impedance [Ω]
  QPushButton* saveButton = nullptr;
  // The NEC-2 check.
  QLineEdit* wireDiameterEdit = nullptr;  // [mm]
  // How the model is built: the feed's height [λ], the reflector (flat grid, cup, ideal
  // ground) with its side and the cup's height [λ], and the winding.
  QLineEdit* feedHeightEdit = nullptr;
  QComboBox* reflectorBox = nullptr;
  QLineEdit *reflectorSideEdit = nullptr, *cupHeightEdit = nullptr;
  QComboBox* windingBox = nullptr;
  QLineEdit* necTimeoutEdit = nullptr;  // [s]; empty: scaled to the deck
  QPushButton* necCheckButton = nullptr;  // "Overiť v NEC-2"
  QPushButton* necBandButton = nullptr;   // "Pásmo"
  QPushButton* necStopButton = nullptr;   // "Stop"
  QProgressBar* necProgress = nullptr;
  QLabel* necStatusLabel = nullptr;
  TBandChart* bandChart = nullptr;
  QPushButton* saveBandButton = nullptr;  // the band's figures as CSV
  // What makes the NEC-2 figures less trustworthy, and where the closed forms stop holding.
  QListWidget* necModelCheckList = nullptr;
  QListWidget* designWarningsList = nullptr;

  // The read-only field of a figure by its name ("HpbwPattern", "Vswr", "NecGain", ...).
  QLineEdit* Figure(const QString& name) const { return figures_.value(name); }

  // nec2c as the window runs it, one a core (tests point it at stand-ins; its timeout is
  // the window's setting).
  platform::NecPool* NecProcess() const { return pool_; }
  // The NEC-2 buttons follow whether there is a run, nec2c, and a check going.
  void UpdateNecButtons();

  void SaveAnalysis();
  // The saved text of the last run's analysis (empty before any run), and that text written
  // to `path` as the button writes it; false when nothing was written.
  QStringList AnalysisLines();
  bool SaveAnalysisTo(const QString& path);
  // The band check's table (NecBandCsvLines); false when there is none or it was not written.
  void SaveBandCsv();
  bool SaveBandCsvTo(const QString& path);
  void RunNecCheck();
  void RunNecBand();
  void StopNec();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Construction (FormAnalysisControls.cpp).
  void CreateControls();
  QWidget* CreateGroup(int group);
  QWidget* CreateNecGroup();
  void CreateNecModelRows(QWidget* group, QGridLayout* grid, int* row);
  // The model's settings as the fields and lists show them.
  platform::TAnalysisSettings NecModelSettings() const;
  void CreateLineImpedance(QWidget* group, QGridLayout* grid, int row);

  // The run changed: analysed at once when shown, else when next shown.
  void RunChanged();
  void Analyse();
  void Z0Changed();
  std::optional<long double> LineImpedance() const;
  void ShowFigures();

  // The NEC-2 check (AnalysisWindowNec.cpp).
  enum class TNecMode { Pattern, Band };
  void CreateNecRun();
  bool StartNec(TNecMode mode);
  void NecFinished(const platform::TNecPoolResult& result);
  void ClearNecFigures();
  void ShowNecFigures();
  void NecInputsChanged();
  // The NEC-2 column, the band's chart and the model check, from the document's checks.
  void ShowNecChecks();
  void ShowModelCheck();
  void ShowDesignWarnings();
  void DesignChangedUnderNec();

  QMap<QString, QLineEdit*> figures_;
  std::optional<model::TAnalysis> analysis_;
  bool stale_ = true;

  platform::NecPool* pool_ = nullptr;
  TNecMode necMode_ = TNecMode::Pattern;
  model::TDesignInput necDesign_;       // the design of the check going
  model::TNecModelOptions necOptions_;  // and its model
  std::vector<double> necBand_;         // the band check's frequencies [MHz]
  // The line impedance and the wire are the document's as typed; the wire field shows the
  // design's own proposal while none is typed.
  void ConnectDocument();
  void ShowSettings();

  platform::DesignDocument& doc_;
  bool showingSettings_ = false;
  bool typingWire_ = false;
};

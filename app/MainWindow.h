// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: inputs, the Compute and Stop buttons, the gauge, the helix picture, the
// computed values and the menu. It shows and edits the design document's five inputs, shows
// the figures of the design last computed, and runs Compute on the document.

#include <QMainWindow>
#include <optional>

#include "model/DesignInput.h"
#include "platform/desktop/LongCommand.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QFrame;
class QWidget;
class AboutBox;
class AnalysisWindow;
class ChartSettingsDialog;
class ChartValuesWindow;
class HelpWindow;
class OptimizeWindow;
class IntegralsWindow;
class PolarChartWindow;
class RectChartWindow;
class Splash;
class SweepWindow;
class ValuesWindow;
namespace platform {
class DesignDocument;
class Gauge;
}  // namespace platform

// The windows the main window's menu shows and a Compute draws on; start-up hands them over.
struct TShellWindows {
  RectChartWindow* rectChart = nullptr;
  ChartSettingsDialog* settings = nullptr;
  HelpWindow* help = nullptr;
  AboutBox* about = nullptr;
  ValuesWindow* values = nullptr;
  IntegralsWindow* integrals = nullptr;
  PolarChartWindow* polarChart = nullptr;
  SweepWindow* sweep = nullptr;
  Splash* splash = nullptr;
  ChartValuesWindow* chartValues = nullptr;
  AnalysisWindow* analysis = nullptr;
  OptimizeWindow* optimize = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The windows the menu shows and the charts a Compute draws on.
  void SetShellWindows(const TShellWindows& windows) { shell_ = windows; }

  // Inputs: f [MHz], O, Alfa, n, k, and Lambda (read-only).
  QLineEdit *frequencyEdit = nullptr, *circumferenceEdit = nullptr, *pitchEdit = nullptr,
            *turnsEdit = nullptr, *stepEdit = nullptr, *wavelengthEdit = nullptr;
  // Outputs: G, R, L, RZ, D, LZ, then LV and DR (both editable).
  QLineEdit *gainEdit = nullptr, *resistanceEdit = nullptr, *axialLengthEdit = nullptr,
            *spacingEdit = nullptr, *diameterEdit = nullptr, *turnLengthEdit = nullptr,
            *wireLengthEdit = nullptr, *reflectorDiameterEdit = nullptr;

  // "Vypočítaj", "Stop" and "Zobraziť graf".
  QPushButton *computeButton = nullptr, *stopButton = nullptr, *showChartsButton = nullptr;
  platform::Gauge* gauge = nullptr;

  // Menus and their commands: " Súbor ", "Vytlačiť graf", " Nastavenia ", "Nástroje",
  // " Pomoc " and "Posledné návrhy".
  QMenu *fileMenu = nullptr, *printChartMenu = nullptr, *settingsMenu = nullptr,
        *toolsMenu = nullptr, *helpMenu = nullptr, *recentDesignsMenu = nullptr;
  // Súbor: the design files ("Otvoriť návrh…", "Uložiť návrh…"), the values, the report, the
  // chart values, "Exportovať model NEC-2 *.NEC*" and Koniec; Vytlačiť graf: its two charts.
  QAction *openDesignAction = nullptr, *saveDesignAction = nullptr, *showValuesAction = nullptr,
          *saveReportAction = nullptr, *saveChartValuesAction = nullptr, *exportNecAction = nullptr,
          *quitAction = nullptr, *printRectChartAction = nullptr, *printPolarChartAction = nullptr;
  // Nastavenia, Nástroje ("Analýza antény" last) and Pomoc.
  QAction *settingsAction = nullptr, *sweepAction = nullptr, *integralsAction = nullptr,
          *analysisAction = nullptr, *helpAction = nullptr, *aboutAction = nullptr;
  // Nástroje: "Optimalizácia návrhu"; Súbor: "Stavebný list…".
  QAction *optimizeAction = nullptr, *buildSheetAction = nullptr;

  // Commands.
  void Compute();
  void Stop();
  void ShowCharts();        // the chosen charts
  void FrequencyChanged();  // wavelength preview
  void SaveReport();
  void SaveChartValues();
  void PrintRectChart();
  void PrintPolarChart();
  void ExportNecDeck();      // the design as a NEC-2 deck
  void PrintBuildSheet();    // the last computed design's build sheet
  void OpenDesign();         // a design file into the document
  void SaveDesign();         // the document as a design file
  void FillRecentDesigns();  // the recent designs' menu, newest first

  // True while a Compute (or a long save) is in progress.
  bool Running() const { return command_.Running(); }
  // Stop was asked (its button, Esc, or the window closing) since the last Compute began.
  bool StopRequested() const { return command_.StopRequested(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Enter presses "Vypočítaj", Esc presses "Stop" (keys the focused control leaves alone).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Construction (MainWindowControls.cpp).
  void CreateControls();
  void CreateInputs(QWidget* client, int* labels);
  void CreateRunGroup(QWidget* client, int* labels);
  void CreatePicture(QWidget* client);
  void CreateOutputs(QWidget* client, int* labels);
  void SetUpFields();
  void CreateActions();
  void CreateMenu();
  // The document and the fields: the inputs both ways, the figures into their fields, a
  // refused input marked.
  void ConnectDocument();
  void ShowInputs();
  void ShowGainHint();
  void ShowOutputs();
  void MarkRejected(model::TInputField field);
  void RunStartUpSequence();  // on the first showing

  platform::DesignDocument& doc_;
  TShellWindows shell_;
  platform::LongCommand command_;
  bool shownOnce_ = false;
  bool showingInputs_ = false;
};

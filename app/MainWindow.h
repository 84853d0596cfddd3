// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: inputs, the Compute and Stop buttons, the gauge, the helix picture, the
// computed values and the menu.

#include <QMainWindow>
#include <optional>

#include "model/DesignInput.h"
#include "model/HelixDesign.h"

class QAction;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QFrame;
class QWidget;
namespace platform {
class Gauge;
}

// Set by Stop (button or Esc), cleared when Compute starts, polled once per chart sample.
extern bool StopRequested;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Inputs: f [MHz], O, Alfa, n, k, and Lambda (read-only).
  QLineEdit *frequencyEdit = nullptr, *circumferenceEdit = nullptr, *pitchEdit = nullptr, *turnsEdit = nullptr,
            *stepEdit = nullptr, *wavelengthEdit = nullptr;
  // Outputs: G, R, L, RZ, D, LZ, then LV and DR (both editable).
  QLineEdit *gainEdit = nullptr, *resistanceEdit = nullptr, *axialLengthEdit = nullptr, *spacingEdit = nullptr,
            *diameterEdit = nullptr, *turnLengthEdit = nullptr, *wireLengthEdit = nullptr, *reflectorDiameterEdit = nullptr;

  // "Vypočítaj", "Stop" and "Zobraziť graf".
  QPushButton *computeButton = nullptr, *stopButton = nullptr, *showChartsButton = nullptr;
  platform::Gauge* gauge = nullptr;
  QFrame* pictureFrame = nullptr;
  QWidget* helixPicture = nullptr;
  // " Vstupné parametre ", " Výpočet " and " Vypočítané hodnoty ".
  QGroupBox *inputGroup = nullptr, *runGroup = nullptr, *outputGroup = nullptr;

  // Menus and their commands, named by their captions: " Súbor ", "Vytlačiť graf",
  // " Nastavenia ", "Nástroje", " Pomoc " and "Posledné návrhy".
  QMenu *fileMenu = nullptr, *printChartMenu = nullptr, *settingsMenu = nullptr, *toolsMenu = nullptr,
        *helpMenu = nullptr, *recentDesignsMenu = nullptr;
  // Súbor: the design files ("Otvoriť návrh…", "Uložiť návrh…"), the values, the report, the
  // chart values, "Exportovať model NEC-2 *.NEC*" and Koniec; Vytlačiť graf: its two charts.
  QAction *openDesignAction = nullptr, *saveDesignAction = nullptr, *showValuesAction = nullptr,
          *saveReportAction = nullptr, *saveChartValuesAction = nullptr, *exportNecAction = nullptr,
          *quitAction = nullptr, *printRectChartAction = nullptr, *printPolarChartAction = nullptr;
  // Nastavenia, Nástroje ("Analýza antény" last) and Pomoc.
  QAction *settingsAction = nullptr, *sweepAction = nullptr,
          *integralsAction = nullptr, *analysisAction = nullptr, *helpAction = nullptr,
          *aboutAction = nullptr;

  // Commands.
  void Compute();              // Compute
  void Stop();              // Stop
  void ShowCharts();              // show the chosen charts
  void FrequencyChanged();               // wavelength preview
  void SaveReport();                // save the report
  void SaveChartValues();    // save the chart values
  void PrintRectChart();        // print the rectangular chart
  void PrintPolarChart();          // print the polar chart
  void ExportNecDeck();  // write the design as a NEC-2 deck
  void OpenDesign();           // a design file into every window
  void SaveDesign();           // every window's inputs as a design file
  void FillRecentDesigns();         // the recent designs' menu, newest first

  // True while a Compute run is in progress.
  bool Running() const { return running_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Enter presses "Vypočítaj", Esc presses "Stop" (keys the focused control leaves alone).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Construction (Unit1Controls.cpp).
  void CreateControls();
  void CreateInputs(QWidget* client, int* labels);
  void CreateRunGroup(QWidget* client, int* labels);
  void CreatePicture(QWidget* client);
  void CreateOutputs(QWidget* client, int* labels);
  void SetUpFields();
  void CreateActions();
  void CreateMenu();
  void RunStartUpSequence();  // the start-up sequence, on the first showing
  // The inputs as Compute checks them; a failed check marks the field and says why.
  std::optional<model::TDesignInput> CheckedInput();

  bool running_ = false;
  bool shownOnce_ = false;
};

extern MainWindow* Form1;

// The nine output fields in the order a run fills them and the command line prints them: the
// name printed, the field, and the figure of the design's outputs it shows.
struct TOutputField {
  const char* name;
  QLineEdit* MainWindow::*field;
  long double model::TDesignOutputs::*value;
};
extern const TOutputField OutputFields[9];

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
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
            *Edit7 = nullptr, *Edit12 = nullptr;
  // Outputs: G, R, L, RZ, D, LZ, then LV and DR (both editable).
  QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit8 = nullptr, *Edit13 = nullptr,
            *Edit11 = nullptr, *Edit10 = nullptr, *Edit9 = nullptr, *Edit14 = nullptr;

  // "Vypočítaj", "Stop" and "Zobraziť graf".
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button1 = nullptr;
  platform::Gauge* Gauge1 = nullptr;
  QFrame* Panel2 = nullptr;
  QWidget* Image1 = nullptr;
  // " Vstupné parametre ", " Výpočet " and " Vypočítané hodnoty ".
  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;

  // Menus and their commands, named by their captions: " Súbor ", "Vytlačiť graf",
  // " Nastavenia ", "Nástroje", " Pomoc " and "Posledné návrhy".
  QMenu *Sbor1 = nullptr, *Vytlaigraf1 = nullptr, *Nastavenia1 = nullptr, *Nstroje1 = nullptr,
        *Pomoc1 = nullptr, *RecentDesigns = nullptr;
  // Súbor: the design files ("Otvoriť návrh…", "Uložiť návrh…"), the values, the report, the
  // chart values, "Exportovať model NEC-2 *.NEC*" and Koniec; Vytlačiť graf: its two charts.
  QAction *OpenDesign = nullptr, *SaveDesign = nullptr, *Zobrazihodnoty1 = nullptr,
          *Uloi1 = nullptr, *Uloihodnotygrafu1 = nullptr, *ExportovamodelNEC21 = nullptr,
          *Koniec1 = nullptr, *Pravouhlgraf1 = nullptr, *Polrnygraf1 = nullptr;
  // Nastavenia, Nástroje ("Analýza antény" last) and Pomoc.
  QAction *Nstaveniaprogramu1 = nullptr, *Simulciapirlovejantny1 = nullptr,
          *Vpoetintegrlnychfunkci1 = nullptr, *Analzaantny1 = nullptr, *Opirlovchantnach1 = nullptr,
          *Oprograme1 = nullptr;

  // Commands.
  void BitBtn1Click();              // Compute
  void BitBtn2Click();              // Stop
  void Button1Click();              // show the chosen charts
  void Edit1Change();               // wavelength preview
  void Uloi1Click();                // save the report
  void Uloihodnotygrafu1Click();    // save the chart values
  void Pravouhlgraf1Click();        // print the rectangular chart
  void Polrnygraf1Click();          // print the polar chart
  void ExportovamodelNEC21Click();  // write the design as a NEC-2 deck
  void OpenDesignClick();           // a design file into every window
  void SaveDesignClick();           // every window's inputs as a design file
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
  void FormShow();  // the start-up sequence, on the first showing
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

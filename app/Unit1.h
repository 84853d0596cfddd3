#pragma once
// The main window: inputs, the Compute and Stop buttons, the gauge, the helix picture, the
// computed values and the menu.

#include <QMainWindow>
#include <optional>

#include "model/DesignInput.h"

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

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Inputs.
  QLineEdit* Edit1 = nullptr;   // f [MHz]
  QLineEdit* Edit2 = nullptr;   // O
  QLineEdit* Edit3 = nullptr;   // Alfa
  QLineEdit* Edit4 = nullptr;   // n
  QLineEdit* Edit7 = nullptr;   // k
  QLineEdit* Edit12 = nullptr;  // Lambda (read-only)
  // Outputs.
  QLineEdit* Edit5 = nullptr;   // G
  QLineEdit* Edit6 = nullptr;   // R
  QLineEdit* Edit8 = nullptr;   // L
  QLineEdit* Edit13 = nullptr;  // RZ
  QLineEdit* Edit11 = nullptr;  // D
  QLineEdit* Edit10 = nullptr;  // LZ
  QLineEdit* Edit9 = nullptr;   // LV (editable)
  QLineEdit* Edit14 = nullptr;  // DR (editable)

  QPushButton* BitBtn1 = nullptr;  // "Vypočítaj"
  QPushButton* BitBtn2 = nullptr;  // "Stop"
  QPushButton* Button1 = nullptr;  // "Zobraziť graf"
  platform::Gauge* Gauge1 = nullptr;
  QFrame* Panel2 = nullptr;
  QWidget* Image1 = nullptr;

  QGroupBox* GroupBox1 = nullptr;  // " Vstupné parametre "
  QGroupBox* GroupBox2 = nullptr;  // " Výpočet "
  QGroupBox* GroupBox3 = nullptr;  // " Vypočítané hodnoty "

  // Menus and their commands, named by their captions.
  QMenu* Sbor1 = nullptr;        // " Súbor "
  QMenu* Vytlaigraf1 = nullptr;  // "Vytlačiť graf"
  QMenu* Nastavenia1 = nullptr;  // " Nastavenia "
  QMenu* Nstroje1 = nullptr;     // "Nástroje"
  QMenu* Pomoc1 = nullptr;       // " Pomoc "
  QAction* Zobrazihodnoty1 = nullptr;
  QAction* Uloi1 = nullptr;
  QAction* Uloihodnotygrafu1 = nullptr;
  QAction* Pravouhlgraf1 = nullptr;
  QAction* Polrnygraf1 = nullptr;
  QAction* ExportovamodelNEC21 = nullptr;  // "Exportovať model NEC-2 *.NEC*"
  QAction* OpenDesign = nullptr;           // "Otvoriť návrh…"
  QAction* SaveDesign = nullptr;           // "Uložiť návrh…"
  QMenu* RecentDesigns = nullptr;          // "Posledné návrhy"
  QAction* Koniec1 = nullptr;
  QAction* Nstaveniaprogramu1 = nullptr;
  QAction* Simulciapirlovejantny1 = nullptr;
  QAction* Vpoetintegrlnychfunkci1 = nullptr;
  QAction* Analzaantny1 = nullptr;  // "Analýza antény"
  QAction* Opirlovchantnach1 = nullptr;
  QAction* Oprograme1 = nullptr;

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

extern TForm1* Form1;

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: chart kinds, scale and floor, colours, grid, transparency and the
// display options.

#include <QColor>
#include <QWidget>

#include "charts/ChartSettings.h"

class QCheckBox;
class QRadioButton;
class QLineEdit;
class QLabel;
class QFrame;
class QPushButton;
class QGroupBox;

class ChartSettingsDialog : public QWidget {
  Q_OBJECT
 public:
  explicit ChartSettingsDialog(QWidget* parent = nullptr);

  // "Po výpočte automaticky zobraziť graf", "Vykreslovať charakteristiku pri zmene", "Zobraziť
  // mriežku", "Priehľadný graf", "Hlavné okno na popredí", "Pravouhlý graf", "Polárny graf",
  // "Zobrazovať nápovedu" and "Priebeh NEC-2".
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
            *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
            *CheckBoxNec = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;  // dB, absolute
  QLineEdit* Edit9 = nullptr;                                     // Fmin
  // "veľkosti okna grafu" (the second line of CheckBox2), "Farba okolia grafu :", "Farba výplne
  // grafu :", "Farba priebehu :", then "Minimálna hodnota F(Theta) =" and "dB" around Fmin.
  QLabel *Label1 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
         *Label12 = nullptr, *Label13 = nullptr;
  // The colour swatches: background, fill, trace and NEC-2 trace.
  QFrame *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *PanelNec = nullptr;
  QLabel* Panel4 = nullptr;  // status line
  // "Default" beside the background, fill and trace swatches.
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // "&OK"
  // " Nastavenia grafu ", " Typ grafu " and " Hodnoty grafu ".
  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;

  // Swatch colours; an invalid colour stands for the button face.
  QColor BackgroundColour() const { return background_; }
  QColor FillColour() const { return fill_; }
  QColor TraceColour() const { return trace_; }
  void SetBackgroundColour(const QColor& c);
  void SetFillColour(const QColor& c);
  void SetTraceColour(const QColor& c);
  QColor NecTraceColour() const { return necTrace_; }
  void SetNecTraceColour(const QColor& c);
  // Puts every setting into the controls (a design file opened), publishing as it goes.
  void ApplySettings(const TChartSettings& s);

  void RadioButton1Click();
  void RadioButton2Click();
  void CheckBox4Click();
  void Panel1Click();
  void Panel2Click();
  void Panel3Click();
  void PanelNecClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Construction (Unit3Controls.cpp).
  // The controls' state as settings, and its publication to the store on every change.
  TChartSettings Settings() const;
  void Publish();
  void CreateControls();
  void CreateOptionColumn();
  void CreateScaleRows();
  void CreateColourRows();
  void PlaceFloorRow();
  void AddHints();
  void ConnectHandlers();
  void ShowSwatch(QFrame* panel, const QColor& c);

  QColor background_;
  QColor fill_;
  QColor trace_ = QColor(255, 0, 0);
  QColor necTrace_ = QColor(0, 0, 255);
  // The colour each of the colour dialogs last returned; they open with it.
  QColor chosen_[4] = {Qt::black, Qt::black, Qt::black, QColor(0, 0, 255)};
  bool placed_ = false;
  bool published_ = false;  // set once every control exists
};

extern ChartSettingsDialog* Form3;

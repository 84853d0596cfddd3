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

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);

  QCheckBox* CheckBox1 = nullptr;        // "Po výpočte automaticky zobraziť graf"
  QCheckBox* CheckBox2 = nullptr;        // "Vykreslovať charakteristiku pri zmene"
  QCheckBox* CheckBox3 = nullptr;        // "Zobraziť mriežku"
  QCheckBox* CheckBox4 = nullptr;        // "Priehľadný graf"
  QCheckBox* CheckBox5 = nullptr;        // "Hlavné okno na popredí"
  QCheckBox* CheckBox6 = nullptr;        // "Pravouhlý graf"
  QCheckBox* CheckBox7 = nullptr;        // "Polárny graf"
  QCheckBox* CheckBox8 = nullptr;        // "Zobrazovať nápovedu"
  QCheckBox* CheckBoxNec = nullptr;      // "Priebeh NEC-2"
  QRadioButton* RadioButton1 = nullptr;  // dB
  QRadioButton* RadioButton2 = nullptr;  // absolute
  QLineEdit* Edit9 = nullptr;            // Fmin
  QLabel* Label1 = nullptr;              // "veľkosti okna grafu", the second line of CheckBox2
  QLabel* Label9 = nullptr;              // "Farba okolia grafu :"
  QLabel* Label10 = nullptr;             // "Farba výplne grafu :"
  QLabel* Label11 = nullptr;             // "Farba priebehu :"
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QFrame* Panel1 = nullptr;    // background colour swatch
  QFrame* Panel2 = nullptr;    // fill colour swatch
  QFrame* Panel3 = nullptr;    // trace colour swatch
  QFrame* PanelNec = nullptr;  // NEC-2 trace colour swatch
  QLabel* Panel4 = nullptr;    // status line
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // "&OK"
  QGroupBox* GroupBox1 = nullptr;  // " Nastavenia grafu "
  QGroupBox* GroupBox2 = nullptr;  // " Typ grafu "
  QGroupBox* GroupBox3 = nullptr;  // " Hodnoty grafu "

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

extern TForm3* Form3;

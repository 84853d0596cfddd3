// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: chart kinds, scale and floor, colours, grid, transparency and the
// display options.

#include <QColor>
#include <QWidget>

#include "platform/session/ChartSettings.h"

class QCheckBox;
class QRadioButton;
class QLineEdit;
class QLabel;
class QFrame;
class QPushButton;
class QGroupBox;
namespace platform {
class DesignDocument;
}  // namespace platform

class ChartSettingsDialog : public QWidget {
  Q_OBJECT
 public:
  explicit ChartSettingsDialog(platform::DesignDocument& doc, QWidget* parent = nullptr);

  // "Po výpočte automaticky zobraziť graf", "Vykreslovať charakteristiku pri zmene", "Zobraziť
  // mriežku", "Priehľadný graf", "Hlavné okno na popredí", "Pravouhlý graf", "Polárny graf",
  // "Zobrazovať nápovedu" and "Priebeh NEC-2".
  QCheckBox *autoShowBox = nullptr, *redrawOnResizeBox = nullptr, *gridBox = nullptr,
            *transparentBox = nullptr, *mainOnTopBox = nullptr, *rectangularBox = nullptr,
            *polarBox = nullptr, *hintsBox = nullptr, *necTraceBox = nullptr;
  QRadioButton *decibelButton = nullptr, *absoluteButton = nullptr;  // dB, absolute
  QLineEdit* floorEdit = nullptr;                                    // Fmin
  // "Minimálna hodnota F(Theta) =" and "dB" around Fmin.
  QLabel *floorCaption = nullptr, *floorUnit = nullptr;
  // The colour swatches: background, fill, trace and NEC-2 trace.
  QFrame *backgroundSwatch = nullptr, *fillSwatch = nullptr, *traceSwatch = nullptr,
         *necTraceSwatch = nullptr;
  // "Default" beside the background, fill and trace swatches.
  QPushButton *backgroundDefaultButton = nullptr, *fillDefaultButton = nullptr,
              *traceDefaultButton = nullptr;
  QPushButton* okButton = nullptr;  // "&OK"

  // Swatch colours; an invalid colour stands for the button face.
  QColor BackgroundColour() const { return background_; }
  QColor FillColour() const { return fill_; }
  QColor TraceColour() const { return trace_; }
  void SetBackgroundColour(const QColor& c);
  void SetFillColour(const QColor& c);
  void SetTraceColour(const QColor& c);
  QColor NecTraceColour() const { return necTrace_; }
  void SetNecTraceColour(const QColor& c);
  // Puts every setting into the controls (the document changed), publishing as it goes.
  void ApplySettings(const TChartSettings& s);

  void DecibelChosen();
  void AbsoluteChosen();
  void TransparencyToggled();
  void ChooseBackgroundColour();
  void ChooseFillColour();
  void ChooseTraceColour();
  void ChooseNecTraceColour();
  void DefaultBackground();
  void DefaultFill();
  void DefaultTrace();
  void Accept();

 signals:
  // OK was pressed with the main window asked to stay on top of the others, or not.
  void MainOnTopChosen(bool onTop);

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
  // " Nastavenia grafu ", " Typ grafu " and " Hodnoty grafu ".
  QGroupBox *chartGroup = nullptr, *kindGroup = nullptr, *valuesGroup = nullptr;
  platform::DesignDocument& doc_;
  bool placed_ = false;
  bool published_ = false;  // set once every control exists
};

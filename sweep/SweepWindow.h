// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweep window: varies the circumference, the pitch angle or the number of turns in equal
// steps and animates the polar pattern of each step.

#include <QColor>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "model/Sweep.h"
#include "model/SweepInput.h"
#include "platform/desktop/LongCommand.h"
#include "platform/desktop/Services.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class Canvas;
class DesignDocument;
struct TSweepSettings;
class ColourKeyPacer;
class Gauge;
struct TPictureSource;
}  // namespace platform
class TSweepStepPicture;

// A failed check: the field to mark (none for a missing parameter choice), the message and
// its kind.
struct TSweepFailure {
  QWidget* field = nullptr;
  QString message;
  platform::TMsgDlgType kind = platform::TMsgDlgType::mtInformation;
};

// The options read once per Start.
using TSweepOptions = model::TSweepOptions;

class SweepWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SweepWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);
  ~SweepWindow() override;

  // The swept parameter: N, Alfa, O.
  QRadioButton *turnsButton = nullptr, *pitchButton = nullptr, *circumferenceButton = nullptr;
  // "N-celé číslo", "Graf dB" and "Oneskorenie =".
  QCheckBox *wholeTurnsBox = nullptr, *decibelBox = nullptr, *delayBox = nullptr;
  // The ranges, from and to: N, Alfa, O/Lambda.
  QLineEdit *turnsFromEdit = nullptr, *turnsToEdit = nullptr, *pitchFromEdit = nullptr,
            *pitchToEdit = nullptr, *circumferenceFromEdit = nullptr,
            *circumferenceToEdit = nullptr;
  // PU, PK, Fmin and the delay.
  QLineEdit *anglePrecisionEdit = nullptr, *stepCountEdit = nullptr, *floorEdit = nullptr,
            *delayEdit = nullptr;
  QPushButton *startButton = nullptr, *stopButton = nullptr;  // "Štart", "Stop"
  platform::Gauge* gauge = nullptr;
  platform::Canvas* plot = nullptr;

  // The ranges' captions: "N =", "do", "Alfa =", "do", "O/Lamda =", "do"; then "Presnosť uhla =",
  // "Počet krokov=", "záv" and "deg".
  QLabel *turnsToCaption = nullptr, *pitchToCaption = nullptr, *circumferenceToCaption = nullptr,
         *turnsUnit = nullptr, *pitchUnit = nullptr;
  QLabel *sweptValueLabel = nullptr, *maximumLabel = nullptr;  // the swept value, the maximum
  // The plot's radius labels, innermost first, then its angle labels.
  QLabel *radiusLabel1 = nullptr, *radiusLabel2 = nullptr, *radiusLabel3 = nullptr,
         *radiusLabel4 = nullptr;
  QLabel *angle90Label = nullptr, *angleMinus60Label = nullptr, *angleMinus30Label = nullptr,
         *angle0Label = nullptr, *angle30Label = nullptr, *angle60Label = nullptr,
         *angleMinus90Label = nullptr, *angleMinus120Label = nullptr, *angleMinus150Label = nullptr,
         *angle180Label = nullptr, *angle150Label = nullptr, *angle120Label = nullptr;
  QLabel *floorCaption = nullptr, *floorUnit = nullptr,
         *delayUnit = nullptr;  // "Fmin =", "dB", "ms"

  // Commands and option handlers.
  void Start();  // Start
  void Stop();   // Stop
  void TurnsChosen();
  void PitchChosen();
  void CircumferenceChosen();
  void WholeTurnsToggled();
  void DecibelToggled();
  void DelayToggled();

  // The checks of Start: the common options, then those of one block.
  std::variant<TSweepOptions, TSweepFailure> ValidateSweepOptions();
  std::variant<model::TSweepRange, TSweepFailure> ValidateSweepRange(model::TSweepParameter p);
  // The empty plot in the current chart settings.
  void DrawSweepFrame();

  // True while a sweep runs (Stop shown).
  bool Running() const { return command_.Running(); }
  // Stop was asked (a Stop button, Esc, the program closing) since the last run began.
  bool StopRequested() const { return command_.StopRequested(); }

  // The plot's picture for saving and copying (its context menu): the plot with its angle and
  // radius labels and the maximum above it.
  platform::TPictureSource PlotPicture();

 signals:
  // The main window's caption while a block runs, and back to "Velmorat".
  void MainCaptionAsked(const QString& caption);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Construction (Unit9Controls.cpp), one part of the window each.
  void CreateControls();
  void CreateParameterRows();
  void CreateRunRow();
  void CreateOptionsRow();
  void CreatePlot();
  void AttachFilters();
  void ConnectHandlers();
  void DrawFirstFrame();
  void DrawFrame(bool hideRadiusLabelsAfterDisc);
  QColor PrepareFrame(bool hideRadiusLabelsAfterDisc);
  void ShowRangeOf(model::TSweepParameter p);
  void ComposeFrame(const QColor& brush, bool grid);
  QRegion DiscArea();
  void RefreshColourKey();
  // The fields and choices are the document's sweep settings, both ways.
  void ConnectDocument();
  platform::TSweepSettings Settings() const;
  void ShowSettings();
  void EnterRunning();
  void EnterIdle();
  void Fail(const TSweepFailure& f);
  // The field a failure of the checks names (none for the parameter's choice), and the failure
  // as the window shows it.
  QLineEdit* Field(model::TSweepField f) const;
  TSweepFailure Failure(const model::TSweepInputFailure& f) const;
  // Runs one block; false when the command ends (Stop, closing).
  bool RunBlock(model::TSweepParameter p, const model::TSweepRange& range,
                const model::TSweepPlan& plan, const TSweepOptions& options, const QString& caption,
                const QString& prefix);
  bool EndRequested() const;

  // " Parametre simulácie " and " Vplyv zmeny parametra antény na vyžarovaciu charakteristiku ".
  QGroupBox *parameterGroup = nullptr, *plotGroup = nullptr;
  platform::DesignDocument& doc_;
  platform::LongCommand command_;
  bool showingSettings_ = false;
  bool colourKey_ = false;
  platform::Canvas* frame_ = nullptr;  // the frame composed off screen, never shown
  QRegion disc_;
  bool frameValid_ = false;
  QColor frameBrush_;
  bool frameGrid_ = false;
  model::TSweepAngles angles_;  // the trace's angles, the same at every step
  model::TSweepTrace trace_;
  model::TSweepStepValues values_;
  std::unique_ptr<model::TBlockPool> pool_;  // made at the first run
  std::unique_ptr<TSweepStepPicture> picture_;
  platform::ColourKeyPacer* colourKeyPacer_ = nullptr;  // a child of the window
};

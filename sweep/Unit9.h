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
#include "platform/Services.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class Canvas;
class Gauge;
struct TPictureSource;
}  // namespace platform
class TSweepStepPicture;

// Set by Stop (button or Esc), cleared when Start begins, polled once per step and per
// millisecond of the delay.
extern bool SweepStopRequested;

// A failed check: the field to mark (none for a missing parameter choice), the message and
// its kind.
struct TSweepFailure {
  QWidget* field = nullptr;
  QString message;
  platform::TMsgDlgType kind = platform::TMsgDlgType::mtInformation;
};

// The options read once per Start.
using TSweepOptions = model::TSweepOptions;

class TForm9 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm9(QWidget* parent = nullptr);
  ~TForm9() override;

  QGroupBox* GroupBox1 = nullptr;  // " Parametre simulácie "
  QGroupBox* GroupBox2 =
      nullptr;  // " Vplyv zmeny parametra antény na vyžarovaciu charakteristiku "
  QRadioButton* RadioButton1 = nullptr;  // N
  QRadioButton* RadioButton2 = nullptr;  // Alfa
  QRadioButton* RadioButton3 = nullptr;  // O
  QCheckBox* CheckBox1 = nullptr;        // "N-celé číslo"
  QCheckBox* CheckBox2 = nullptr;        // "Graf dB"
  QCheckBox* CheckBox3 = nullptr;        // "Oneskorenie ="
  QLineEdit* Edit1 = nullptr;            // N from
  QLineEdit* Edit2 = nullptr;            // N to
  QLineEdit* Edit3 = nullptr;            // Alfa from
  QLineEdit* Edit4 = nullptr;            // Alfa to
  QLineEdit* Edit5 = nullptr;            // O/Lambda from
  QLineEdit* Edit6 = nullptr;            // O/Lambda to
  QLineEdit* Edit7 = nullptr;            // PU
  QLineEdit* Edit8 = nullptr;            // PK
  QLineEdit* Edit9 = nullptr;            // Fmin
  QLineEdit* Edit10 = nullptr;           // delay
  QPushButton* BitBtn1 = nullptr;        // "Štart"
  QPushButton* BitBtn2 = nullptr;        // "Stop"
  platform::Gauge* Gauge1 = nullptr;
  platform::Canvas* Image1 = nullptr;

  QLabel* Label1 = nullptr;   // "N ="
  QLabel* Label2 = nullptr;   // "do" (N)
  QLabel* Label3 = nullptr;   // "Alfa ="
  QLabel* Label4 = nullptr;   // "do" (Alfa)
  QLabel* Label5 = nullptr;   // "O/Lamda ="
  QLabel* Label6 = nullptr;   // "do" (O)
  QLabel* Label7 = nullptr;   // "Presnosť uhla ="
  QLabel* Label8 = nullptr;   // "Počet krokov="
  QLabel* Label9 = nullptr;   // "záv"
  QLabel* Label10 = nullptr;  // "deg"
  QLabel* Label11 = nullptr;  // the swept value
  QLabel* Label12 = nullptr;  // the maximum
  QLabel* Label13 = nullptr;  // radius labels, innermost first
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label17 = nullptr;  // angle labels
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  QLabel* Label20 = nullptr;
  QLabel* Label21 = nullptr;
  QLabel* Label22 = nullptr;
  QLabel* Label23 = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* Label25 = nullptr;
  QLabel* Label26 = nullptr;
  QLabel* Label27 = nullptr;
  QLabel* Label28 = nullptr;
  QLabel* Label29 = nullptr;  // "Fmin ="
  QLabel* Label30 = nullptr;  // "dB"
  QLabel* Label31 = nullptr;  // "ms"

  // Commands and option handlers.
  void BitBtn1Click();  // Start
  void BitBtn2Click();  // Stop
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();

  // The checks of Start: the common options, then those of one block.
  std::variant<TSweepOptions, TSweepFailure> ValidateSweepOptions();
  std::variant<model::TSweepRange, TSweepFailure> ValidateSweepRange(model::TSweepParameter p);
  // The empty plot in the current chart settings.
  void DrawSweepFrame();

  // True while a sweep runs (Stop shown).
  bool Running() const { return running_; }

  // The plot's picture for saving and copying (its context menu): the plot with its angle and
  // radius labels and the maximum above it.
  platform::TPictureSource PlotPicture();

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
  void FormShow();
  void DrawFrame(bool hideRadiusLabelsAfterDisc);
  QColor PrepareFrame(bool hideRadiusLabelsAfterDisc);
  void ComposeFrame(const QColor& brush, bool grid);
  QRegion DiscArea();
  void RefreshColourKey();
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

  bool running_ = false;
  bool colourKey_ = false;
  platform::Canvas* frame_ = nullptr;  // the frame composed off screen, never shown
  QRegion disc_;
  bool frameValid_ = false;
  QColor frameBrush_;
  bool frameGrid_ = false;
  model::TSweepAngles angles_;  // the trace's angles, the same at every step
  model::TSweepTrace trace_;
  std::unique_ptr<TSweepStepPicture> picture_;
};

extern TForm9* Form9;

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The special functions window: three tabs that integrate Si(x) and Ci(x), the Fresnel
// integrals C(x) and S(x), and the Bessel functions Jn(x), each with its precision, progress
// gauge and Stop.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "model/IntegralInput.h"
#include "platform/desktop/LongCommand.h"
#include "platform/desktop/Services.h"
#include "platform/widgets/ControlPlace.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace platform {
class DesignDocument;
class Gauge;
struct TIntegralSettings;
}  // namespace platform

class IntegralsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit IntegralsWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);
  ~IntegralsWindow() override;

  static constexpr int ClientWidth = 434;
  static constexpr int ClientHeight = 282;

  QTabWidget* tabs = nullptr;
  QWidget* siCiPage = nullptr;     // "Sin(x) a Cos(x) integrál"
  QWidget* fresnelPage = nullptr;  // "Fresnelov integrál"
  QWidget* besselPage = nullptr;   // "Besselove funkcie"

  // The tabs' controls by kind, each list in the order Sin/Cos, Fresnel, Bessel: the frames
  // with their separators, the formulas, "x=" and its field, compute, Stop, the gauges,
  // "Presnosť =" and the precisions.
  QFrame *siCiFrame = nullptr, *siCiSeparator = nullptr, *fresnelFrame = nullptr,
         *fresnelSeparator = nullptr, *besselFrame = nullptr, *besselSeparator = nullptr;
  QLabel *siCiFormula = nullptr, *fresnelFormula = nullptr, *besselFormula = nullptr;
  QLabel *siCiXCaption = nullptr, *fresnelXCaption = nullptr, *besselXCaption = nullptr;
  QLineEdit *siCiXEdit = nullptr, *fresnelXEdit = nullptr, *besselXEdit = nullptr;
  QPushButton *siCiComputeButton = nullptr, *fresnelComputeButton = nullptr,
              *besselComputeButton = nullptr;
  QPushButton *siCiStopButton = nullptr, *fresnelStopButton = nullptr, *besselStopButton = nullptr;
  platform::Gauge *siCiGauge = nullptr, *fresnelGauge = nullptr, *besselGauge = nullptr;
  QLabel *siCiPrecisionCaption = nullptr, *fresnelPrecisionCaption = nullptr,
         *besselPrecisionCaption = nullptr;
  QComboBox *siCiPrecisionBox = nullptr, *fresnelPrecisionBox = nullptr,
            *besselPrecisionBox = nullptr;
  // The results: "Si(x)=", "Ci(x)=", "C(x)=", "S(x)=" and "Jn(x)=".
  QLabel *siResult = nullptr, *ciResult = nullptr, *fresnelCResult = nullptr,
         *fresnelSResult = nullptr, *besselResult = nullptr;
  // Bessel's order: "n=" and its list.
  QLabel* orderCaption = nullptr;
  QComboBox* orderBox = nullptr;

  // The compute buttons.
  void ComputeSiCi();
  void ComputeFresnel();
  void ComputeBessel();
  // The Stop buttons.
  void StopSiCi();
  void StopFresnel();
  void StopBessel();

  // Stop was asked (a Stop button, Esc, the program closing) since the last run began.
  bool StopRequested() const { return command_.StopRequested(); }

  // Events are taken in after every slice of this many steps once 25 ms have passed.
  static constexpr std::int64_t SliceSteps = 1024;

 signals:
  // The main window's caption while a sum is added up, and back to "Velmorat".
  void MainCaptionAsked(const QString& caption);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // One tab's controls and messages, so the three tabs share one run.
  struct TTab {
    QPushButton* compute = nullptr;
    QPushButton* stop = nullptr;
    platform::Gauge* gauge = nullptr;
    QLineEdit* x = nullptr;
    QComboBox* precision = nullptr;
    QComboBox* order = nullptr;  // Bessel only
    model::TIntegral kind = model::TIntegral::SiCi;
    QString runningCaption;
    // The results' labels and captions ("Si(x)=" …); the Bessel tab has only the first.
    QLabel* results[2] = {};
    QString resultCaptions[2];
  };
  // The tabs in their order: Sin/Cos, Fresnel, Bessel.
  enum TTabIndex { SiCiTab, FresnelTab, BesselTab, TabCount };

  // Construction (Unit7Controls.cpp).
  void CreateControls();
  struct TTabRoles;
  void CreateTabs();
  TTab CreateTab(const TTabRoles& roles, int i);
  QWidget* AddSheet(const char* name, const char* caption);
  void AddFormulaAndX(QWidget* page, const TTabRoles& roles, int i);
  void AddOrder(QWidget* page);
  void AddRunControls(QWidget* page, const TTabRoles& roles, int i);
  void ConnectHandlers();
  void Begin(const TTab& tab);
  void Idle(const TTab& tab);
  void Fail(const TTab& tab, QWidget* field, const QString& message, platform::TMsgDlgType kind);
  // The checks of a run, in order; nothing when a field failed (already reported).
  std::optional<model::TIntegralInput> Check(const TTab& tab);
  // Adds up the whole sum between event points; false when Stop or closing ended it.
  template <typename Sum>
  bool Integrate(Sum& sum, const TTab& tab);
  // A compute button's run: the tab's checks, then the sum `start` makes of the checked values
  // is added up and its results are shown under their captions.
  template <typename Sum>
  void Run(const TTab& tab, Sum (*start)(const model::TIntegralInput&));
  void StopClick(const TTab& tab);
  const TTab* CurrentTab() const;

  // The fields are the document's integrals settings as typed, both ways.
  void ConnectDocument();
  platform::TIntegralSettings Settings() const;
  void ShowSettings();

  TTab tabs_[TabCount];
  platform::DesignDocument& doc_;
  platform::LongCommand command_;
  bool showingSettings_ = false;
};

#pragma once
// The special functions window: three tabs that integrate Si(x) and Ci(x), the Fresnel
// integrals C(x) and S(x), and the Bessel functions Jn(x), each with its precision, progress
// gauge and Stop.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "model/IntegralInput.h"
#include "platform/Services.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace platform {
class Gauge;
}  // namespace platform

// Set by any of the three Stop buttons, cleared when a computation starts; one flag for the
// whole window.
extern bool IntegrationStopRequested;

class TForm7 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);
  ~TForm7() override;

  static constexpr int ClientWidth = 434;
  static constexpr int ClientHeight = 282;

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Sin(x) a Cos(x) integrál"
  QWidget* TabSheet2 = nullptr;  // "Fresnelov integrál"
  QWidget* TabSheet3 = nullptr;  // "Besselove funkcie"

  // Sine and cosine integrals.
  QFrame* Bevel1 = nullptr;  // frame
  QFrame* Bevel2 = nullptr;  // separator
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;  // "x="
  QLineEdit* Edit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // compute
  QPushButton* BitBtn2 = nullptr;  // Stop
  platform::Gauge* Gauge1 = nullptr;
  QLabel* Label4 = nullptr;  // "Presnosť ="
  QComboBox* ComboBox4 = nullptr;
  QLabel* Label2 = nullptr;  // "Si(x)="
  QLabel* Label3 = nullptr;  // "Ci(x)="

  // Fresnel integrals.
  QFrame* Bevel3 = nullptr;
  QFrame* Bevel4 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label7 = nullptr;  // "x="
  QLineEdit* Edit3 = nullptr;
  QPushButton* BitBtn5 = nullptr;  // compute
  QPushButton* BitBtn3 = nullptr;  // Stop
  platform::Gauge* Gauge2 = nullptr;
  QLabel* Label8 = nullptr;  // "Presnosť ="
  QComboBox* ComboBox3 = nullptr;
  QLabel* Label6 = nullptr;  // "C(x)="
  QLabel* Label5 = nullptr;  // "S(x)="

  // Bessel functions.
  QFrame* Bevel5 = nullptr;
  QFrame* Bevel6 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Label9 = nullptr;  // "x="
  QLineEdit* Edit7 = nullptr;
  QLabel* Label11 = nullptr;       // "n="
  QComboBox* ComboBox1 = nullptr;  // order
  QPushButton* BitBtn6 = nullptr;  // compute
  QPushButton* BitBtn4 = nullptr;  // Stop
  platform::Gauge* Gauge3 = nullptr;
  QLabel* Label12 = nullptr;  // "Presnosť ="
  QComboBox* ComboBox2 = nullptr;
  QLabel* Label10 = nullptr;  // "Jn(x)="

  // The compute buttons.
  void BitBtn1Click();
  void BitBtn5Click();
  void BitBtn6Click();
  // The Stop buttons.
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();

  // Events are taken in after every slice of this many steps once 10 ms have passed.
  static constexpr std::int64_t SliceSteps = 1024;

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
  };

  // The object names of one tab's controls and where the window keeps them.
  struct TTabNames {
    QFrame** frame;
    const char* frameName;
    QLabel** image;
    const char* imageName;
    QLabel** xLabel;
    const char* xLabelName;
    const char* xName;
    QPushButton** compute;
    const char* computeName;
    QPushButton** stop;
    const char* stopName;
    platform::Gauge** gauge;
    const char* gaugeName;
    QLabel** precisionLabel;
    const char* precisionLabelName;
    QComboBox** precision;
    const char* precisionName;
  };

  // Construction (Unit7Controls.cpp).
  void CreateControls();
  QWidget* AddSheet(const char* name, const char* caption);
  QLineEdit* AddFormulaAndX(QWidget* page, const TTabNames& n, const char* formula,
                            const char* xHint);
  void AddRunControls(QWidget* page, const TTabNames& n);
  void CreateSiCiTab();
  void CreateFresnelTab();
  void CreateBesselTab();
  void DescribeTabs();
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
  // is added up and handed to `show`.
  template <typename Start, typename Show>
  void Run(const TTab& tab, Start start, Show show);
  void StopClick(const TTab& tab);
  const TTab* CurrentTab() const;

  TTab siCi_;
  TTab fresnel_;
  TTab bessel_;
};

extern TForm7* Form7;

#pragma once
// The analysis window: the figures of the last completed Compute beside each other — read off
// the pattern, by the closed forms, and for the feed and the band — with the line impedance
// to match, and a button that saves them as text.

#include <QMap>
#include <QWidget>
#include <optional>

#include "model/Analysis.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormAnalysis : public QWidget {
  Q_OBJECT
 public:
  explicit TFormAnalysis(QWidget* parent = nullptr);

  QLabel* Status = nullptr;  // which design the figures belong to, or that none ran yet
  QLineEdit* Z0 = nullptr;   // line impedance [Ω]
  QPushButton* SaveAnalysis = nullptr;

  // The read-only field of a figure by its name ("HpbwPattern", "Vswr", ...).
  QLineEdit* Figure(const QString& name) const { return figures_.value(name); }

  void SaveAnalysisClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Construction (FormAnalysisControls.cpp).
  void CreateControls();
  QWidget* CreateGroup(int group);
  void CreateLineImpedance(QWidget* group, class QGridLayout* grid, int row);

  // The run changed: analysed at once when shown, else when next shown.
  void RunChanged();
  void Analyse();
  void Z0Changed();
  std::optional<long double> LineImpedance() const;
  void ShowFigures();

  QMap<QString, QLineEdit*> figures_;
  std::optional<model::TAnalysis> analysis_;
  bool stale_ = true;
};

extern TFormAnalysis* FormAnalysis;

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values window: the sample list ("angle;value" lines) and the project report.

#include <QWidget>

class QPushButton;
class QPlainTextEdit;
class QFrame;
namespace platform {
class DesignDocument;
class MemoList;
}  // namespace platform

class ValuesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ValuesWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);

  platform::MemoList* sampleList = nullptr;  // header and sample lines
  QPlainTextEdit* report = nullptr;          // the report
  QFrame* bottomStrip = nullptr;             // the bottom strip
  QPushButton* chartValuesButton = nullptr;  // "Hodnoty samostatne"
  QPushButton* closeButton = nullptr;        // "&Close"

  void ShowChartValues();  // asks for the chart values window

 signals:
  void ChartValuesAsked();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void PlaceControls();
  bool centred_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart values window: the angles and the values of the listed samples, side by side.
// Its two lists are the store the chart windows redraw from.

#include <QWidget>

class QLabel;
class QPushButton;
namespace platform {
class DesignDocument;
class MemoList;
}  // namespace platform

class ChartValuesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ChartValuesWindow(platform::DesignDocument& doc, QWidget* parent = nullptr);

  QLabel* angleCaption = nullptr;           // "Uhol [deg]"
  QLabel* valueCaption = nullptr;           // "F(Theta)"
  platform::MemoList* angleList = nullptr;  // angles
  platform::MemoList* valueList = nullptr;  // values
  QPushButton* closeButton = nullptr;       // "&Close"

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool centred_ = false;
};

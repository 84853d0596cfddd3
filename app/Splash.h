// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up splash: a small aqua panel that tells what the start-up is doing.

#include <QWidget>

class QFrame;
class QLabel;

class Splash : public QWidget {
  Q_OBJECT
 public:
  explicit Splash(QWidget* parent = nullptr);

  QFrame* frame = nullptr;
  QLabel* stepLabel = nullptr;

  // What the start-up is doing now.
  void ShowStep(const QString& text);
};

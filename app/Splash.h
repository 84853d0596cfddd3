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

  QFrame* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
};

extern Splash* Form10;

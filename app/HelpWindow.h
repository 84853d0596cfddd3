// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help: a page about helical antennas and the steps of a design.

#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // The text lines top to bottom (the sixth line's continuation included).
  QList<QLabel*> Lines;
  QGroupBox* frame = nullptr;
  QPushButton* closeButton = nullptr;  // "&Close"
};

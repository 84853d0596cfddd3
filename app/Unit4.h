/*
 * Declares a bare QWidget subclass and the global pointer through which other code reaches it.
 */
#pragma once

#include <QWidget>

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);
};

extern TForm4* Form4;

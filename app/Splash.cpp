// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/widgets/Controls.h"
#include "platform/desktop/WindowPlacement.h"

Splash* Form10 = nullptr;

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form10"), QStringLiteral("Nastavenie"), 204, 30);
  platform::SetWindowColours(this, QColor(0, 255, 255), Qt::black);  // aqua

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Bevel1->setLineWidth(1);
  Bevel1->setGeometry(rect());

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont f = platform::PixelFont(QStringLiteral("Arial"), 12);
  f.setBold(true);
  Label1->setFont(f);
  Label1->setTextFormat(Qt::PlainText);  // keeps the leading blanks that place each text
  // Room to the right edge: the texts are drawn from (16, 8) and cut there if ever too long.
  Label1->setGeometry(16, 8, width() - 16, 16);

  platform::CentreOnScreen(this);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/desktop/WindowPlacement.h"
#include "platform/widgets/Controls.h"

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form10"), tr("Nastavenie"), 204, 30);
  platform::SetWindowColours(this, QColor(0, 255, 255), Qt::black);  // aqua

  frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Bevel1"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
  frame->setGeometry(rect());

  stepLabel = new QLabel(this);
  stepLabel->setObjectName(QStringLiteral("Label1"));
  QFont f = platform::PixelFont(QStringLiteral("Arial"), 12);
  f.setBold(true);
  stepLabel->setFont(f);
  stepLabel->setTextFormat(Qt::PlainText);  // keeps the leading blanks that place each text
  // Room to the right edge: the texts are drawn from (16, 8) and cut there if ever too long.
  stepLabel->setGeometry(16, 8, width() - 16, 16);

  platform::CentreOnScreen(this);
}

void Splash::ShowStep(const QString& text) { stepLabel->setText(text); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace platform {
namespace {

bool enabled = true;

// Only the wake-up delay differs from the style in force.
class HintStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return HintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Sees every tooltip request of the application: swallows them while hints are off, and
// otherwise shows the widget's hint for the fixed time instead of Qt's length-based one.
class HintFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    if (!enabled) return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->toolTip().isEmpty() || widget->toolTipDuration() > 0) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), HintHidePauseMs);
    return true;
  }
};

QPointer<HintFilter> installed;

}  // namespace

void InstallHints() {
  if (installed || !qApp) return;
  installed = new HintFilter(qApp);
  qApp->installEventFilter(installed);
  QApplication::setStyle(new HintStyle(QApplication::style()->name()));
  QPalette tips = QToolTip::palette();
  for (const auto role : {QPalette::ToolTipBase, QPalette::Window, QPalette::Base})
    tips.setColor(role, HintColour());
  for (const auto role : {QPalette::ToolTipText, QPalette::WindowText, QPalette::Text})
    tips.setColor(role, Qt::black);
  QToolTip::setPalette(tips);
}

void SetHintsEnabled(bool on) {
  enabled = on;
  if (!on) QToolTip::hideText();
}

bool HintsEnabled() { return enabled; }

}  // namespace platform

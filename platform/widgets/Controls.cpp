// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/widgets/Contrast.h"
#include "platform/widgets/SvgPicture.h"

namespace platform {

// Builds named child controls at given places and draws a group box whose bold caption stays
// readable. Some makers rest on others: the right-aligned label on the plain one, the close button
// on the glyph button, and the check box with a rectangle on the one with a point. The group box
// keeps its designed colour apart from the caption colour worked out from it; a palette, parent or
// style change empties the latter, and the next paint fills it again through ReadableColour.
TTitledGroupBox::TTitledGroupBox(const QString& title, const QColor& colour, QWidget* parent)
    : QGroupBox(title, parent), colour_(colour) {}

QColor TTitledGroupBox::BackgroundColour() const {
  // The walk starts at the group itself and ends at a widget that fills its background, a window
  // or a widget without a parent, so `w` is never null.
  const QWidget* w = this;
  while (!w->isWindow() && !w->autoFillBackground() && w->parentWidget()) w = w->parentWidget();
  return w->palette().color(w->backgroundRole());
}

QColor TTitledGroupBox::CaptionColour() const {
  // An invalid colour means "not worked out yet". The result is kept because ReadableColour may
  // search in many steps, too much work for each paint.
  if (!caption_.isValid()) caption_ = ReadableColour(colour_, BackgroundColour());
  return caption_;
}

void TTitledGroupBox::changeEvent(QEvent* e) {
  // A parent's new palette reaches the group as its own change; so does the desktop's.
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ParentChange ||
      e->type() == QEvent::StyleChange) {
    // Emptied before the repaint is asked for, so that the paint works the colour out against the
    // new background.
    caption_ = QColor();
    update();
  }
  QGroupBox::changeEvent(e);
}

void TTitledGroupBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  // A copy is made bold and the widget's own font stays as it is, since child widgets would
  // inherit a bold one.
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // initStyleOption filled in the metrics of the normal font; the style measures the caption with
  // these, and the wider bold text would not fit its space.
  option.fontMetrics = QFontMetrics(bold);
  const QColor caption = CaptionColour();
  option.textColor = caption;
  option.palette.setColor(QPalette::WindowText, caption);  // what Fusion draws the caption with
  p.drawComplexControl(QStyle::CC_GroupBox, option);
}

QFont ArialFont(int pointSize, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(pointSize);
  f.setBold(bold);
  return f;
}

QFont TahomaPixels(int pixelSize) { return PixelFont(QStringLiteral("Tahoma"), pixelSize); }

QFont PixelFont(const QString& family, int pixelSize) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  return f;
}

void SetWindowColours(QWidget* window, const QColor& background, const QColor& text) {
  QPalette p = window->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  window->setPalette(p);
  // A child widget does not paint its Window colour unless told to. This also makes
  // BackgroundColour's walk stop here for groups inside.
  window->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->move(x, y);
  // The size must follow the text, as MakeRightLabel reads the width next.
  l->adjustSize();
  return l;
}

QLabel* MakeRightLabel(QWidget* parent, const QString& name, const QString& text, int right,
                       int y) {
  QLabel* l = MakeLabel(parent, name, text, 0, y);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // With `right` 200 and a width of 60 the label starts at 140. It is placed once: a text set
  // later does not move it.
  l->move(right - l->width(), y);
  return l;
}

QLineEdit* MakeField(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                     int maxLength, const QString& hint) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  // This also cuts a starting text that is longer than the limit.
  e->setMaxLength(maxLength);
  e->setCursorPosition(0);
  if (!hint.isEmpty()) e->setToolTip(hint);
  return e;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, QPoint at,
                        bool checked) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setChecked(checked);
  c->move(at);
  c->adjustSize();
  return c;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                        bool checked) {
  QCheckBox* c = MakeCheckBox(parent, name, text, geometry.topLeft(), checked);
  // Replaces the size that the other form fitted to the text.
  c->setGeometry(geometry);
  return c;
}

QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              QRect geometry) {
  auto* r = new QRadioButton(text, parent);
  r->setObjectName(name);
  // Radio buttons with the same parent exclude each other by default, so the parent decides which
  // ones form a set.
  r->setGeometry(geometry);
  return r;
}

QPushButton* MakeCloseButton(QWidget* window, QWidget* parent, QRect geometry) {
  QPushButton* b = MakeButton(parent, QStringLiteral("BitBtn1"),
                              QCoreApplication::translate("platform", "&Zavrieť"), geometry,
                              QStringLiteral(":/glyph_close.svg"));
  // `window` is closed, which need not be the button's `parent`.
  QObject::connect(b, &QPushButton::clicked, window, &QWidget::close);
  return b;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                        const QString& glyph) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  if (!glyph.isEmpty()) {
    b->setIcon(SvgIcon(glyph));
    b->setIconSize(QSize(16, 16));
  }
  // Qt turns this on by itself just for buttons inside a QDialog.
  b->setAutoDefault(true);
  return b;
}

TTitledGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& title,
                           const QColor& colour, QRect geometry) {
  auto* g = new TTitledGroupBox(title, colour, parent);
  g->setObjectName(name);
  g->setGeometry(geometry);
  return g;
}

}  // namespace platform

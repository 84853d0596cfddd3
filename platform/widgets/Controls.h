// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one maker of the controls the windows are built from: labels, fields, check boxes, radio
// buttons, glyph buttons and groups with a coloured bold caption, each with its objectName at
// its fixed place. Every control takes its parent's face; only a group's caption is bold and
// coloured, so what a group holds keeps the window's own look without further ado.

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {

// A group box whose caption is drawn bold in a colour of its own: the designed colour where it
// reads against the background behind the group, else one of its hue made lighter or darker
// until it does (a dark desktop palette), chosen again whenever the palette changes.
class TTitledGroupBox : public QGroupBox {
 public:
  TTitledGroupBox(const QString& title, const QColor& colour, QWidget* parent);

  // The colour the caption is drawn in.
  QColor CaptionColour() const;
  // What shows behind the group: the background of the nearest widget that paints its own
  // (the window at last).
  QColor BackgroundColour() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QColor colour_;
  mutable QColor caption_;  // invalid until asked since the palette last changed
};

// The classic faces by their classic names (drawn with their free counterparts).
QFont ArialFont(int pointSize, bool bold = false);
QFont TahomaPixels(int pixelSize);
// A face at a size in pixels, as the windows of fixed pixel layout set theirs.
QFont PixelFont(const QString& family, int pixelSize);
// A window's own background and text colour, whatever the desktop's palette.
void SetWindowColours(QWidget* window, const QColor& background, const QColor& text);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);
// A label whose right edge stands at `right`.
QLabel* MakeRightLabel(QWidget* parent, const QString& name, const QString& text, int right, int y);
QLineEdit* MakeField(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                     int maxLength = 32767, const QString& hint = QString());
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, QPoint at,
                        bool checked = false);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                        bool checked = false);
QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              QRect geometry);
// A push button, with the SVG glyph `glyph` (":/…svg") when given; Enter presses it when it
// has the focus.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                        const QString& glyph = QString());
// A window's "&Close" button (BitBtn1) with the closing glyph: it closes `window`.
QPushButton* MakeCloseButton(QWidget* window, QWidget* parent, QRect geometry);
TTitledGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& title,
                           const QColor& colour, QRect geometry);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that drive the real windows.

#include <QLocale>
#include <QObject>
#include <QString>
#include <Qt>

class QWidget;
class QLineEdit;

// Creates all windows afresh with the given locale in force (the fields' start texts follow
// it), and destroys them when it goes out of scope.
class FormsFixture {
 public:
  explicit FormsFixture(const QLocale& locale = QLocale(QLocale::Slovak, QLocale::Slovakia));
  ~FormsFixture();
  FormsFixture(const FormsFixture&) = delete;
  FormsFixture& operator=(const FormsFixture&) = delete;
};

// A window's control by its objectName (null when it has none), for controls the code keeps
// no name of its own for.
template <typename T = QWidget>
T* Named(const QObject* window, const char* objectName) {
  return window->findChild<T*>(QString::fromLatin1(objectName));
}

// Replaces the text of a field by typing it key by key (clears it first).
void TypeInto(QLineEdit* edit, const QString& text);

// The comma and point locales the main paths run under.
inline QLocale CommaLocale() { return QLocale(QLocale::Slovak, QLocale::Slovakia); }
inline QLocale PointLocale() { return QLocale::c(); }

// Data rows of a test run under the comma and the point locale (column "locale"), and of one
// run on the dB and the absolute scale (column "decibel").
void AddLocaleRows();
void AddScaleRows();

// Presses and releases `key` on `w` with the text an X11 desktop attaches to it: Delete
// carries U+007F, Ctrl+letter the control character, navigation keys no text.
void PressLikeX11(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a control: its name, made of the captions the window shows
// around it ("Zisk antény G [dBi]"), and for the controls that show a value of their own (the
// gauges, the value lists, the charts) that value as text.

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// The captions around a control joined into one name: each without the mnemonic marks and the
// colons, equals signs and spaces that end it, the unit (the last part, when `unit` is given)
// in brackets. Empty parts are left out.
QString SpokenName(const QStringList& captions, const QString& unit = QString());

// Names `control` by `captions` and `unit` (SpokenName) for assistive technology.
void NameControl(QWidget* control, const QStringList& captions, const QString& unit = QString());

// Names every control of `window` that has no name of its own (no accessible name, no text,
// no buddy): by the label before it on its row and the one above it, and its unit after it;
// a label so found becomes the control's buddy. Controls of the same text are told apart by
// their row's caption.
void NameControlsByCaptions(QWidget* window);

// Lets `control` speak `value()` as its value, in the `role` it plays (a progress bar, a list,
// a chart).
void SetSpokenValue(QWidget* control, QAccessible::Role role, std::function<QString()> value);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/EntryFilterQt.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QObject>

#include "platform/desktop/Services.h"
#include "platform/widgets/FieldColour.h"

namespace {

class EntryFilter final : public QObject {
 public:
  EntryFilter(QWidget* field, QLineEdit* edit, TEntryFilterKind kind,
              std::function<bool()> wholeNumber)
      : QObject(edit),
        field_(field),
        edit_(edit),
        kind_(kind),
        wholeNumber_(std::move(wholeNumber)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((watched != edit_ && watched != field_) || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        return false;
      default:
        break;
    }
    platform::ResetFieldColour(field_);
    const QChar sep =
        QLocale().decimalPoint().isEmpty() ? QChar(u'.') : QLocale().decimalPoint().at(0);
    // The keypad's decimal key means the decimal mark, whatever its layout makes it type (a
    // point, a comma or nothing).
    const bool keypadMark = (key->modifiers() & Qt::KeypadModifier) &&
                            (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma);
    const QString text = keypadMark ? QString(sep) : key->text();
    if (text.isEmpty()) return false;  // navigation and modifier keys type nothing
    // Editing keys and shortcuts carry control characters on X11 (Delete U+007F, Ctrl+A U+0001,
    // Ctrl+Z U+001A) but type nothing: they go to the field, as on any desktop.
    if (key->key() == Qt::Key_Delete ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      return false;
    const TEntryFilterKind kind = KindInForce(kind_, wholeNumber_ && wholeNumber_());
    const QString current = edit_->text();
    QString entered;
    for (const QChar ch : text) {
      const char16_t c = key->key() == Qt::Key_Backspace
                             ? Backspace
                             : EnteredCharacter(kind, ch.unicode(), sep.unicode());
      const TFilterResult r =
          FilterKey(kind,
                    std::u16string_view(reinterpret_cast<const char16_t*>(current.utf16()),
                                        static_cast<std::size_t>(current.size())),
                    c, sep.unicode());
      if (!r.pass) {
        if (r.beep) platform::Beep();
        return true;
      }
      entered += QChar(c);
    }
    if (entered == key->text()) return false;
    // The other convention's mark goes in as the locale's, where the key would have typed it.
    if (!edit_->isReadOnly()) edit_->insert(entered);
    return true;
  }

 private:
  QWidget* field_;
  QLineEdit* edit_;
  TEntryFilterKind kind_;
  std::function<bool()> wholeNumber_;
};

}  // namespace

void AttachEntryFilter(QWidget* field, TEntryFilterKind kind, std::function<bool()> wholeNumber) {
  QLineEdit* edit = qobject_cast<QLineEdit*>(field);
  if (auto* combo = qobject_cast<QComboBox*>(field)) edit = combo->lineEdit();
  if (!edit) return;
  auto* filter = new EntryFilter(field, edit, kind, std::move(wholeNumber));
  edit->installEventFilter(filter);
  // An editable combo box takes the focus for its line edit and hands typed keys to it
  // directly, past the line edit's event filters: watch the combo box's keys as well.
  if (field != edit) field->installEventFilter(filter);
}

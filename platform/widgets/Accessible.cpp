// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Accessible.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

QString Trimmed(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.simplified();
  while (!text.isEmpty() && (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('=')) ||
                             text.endsWith(QLatin1Char(' '))))
    text.chop(1);
  return text;
}

// The holder of a control's spoken value, a child the accessibility factory looks for.
class TSpokenValue : public QObject {
 public:
  TSpokenValue(QWidget* control, QAccessible::Role role, std::function<QString()> value)
      : QObject(control), role(role), value(std::move(value)) {
    setObjectName(QStringLiteral("qt_spoken_value"));
  }
  QAccessible::Role role;
  std::function<QString()> value;
};

class TSpokenAccessible : public QAccessibleWidget {
 public:
  TSpokenAccessible(QWidget* w, const TSpokenValue* v) : QAccessibleWidget(w, v->role), v_(v) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return v_ ? v_->value() : QString();
    return QAccessibleWidget::text(t);
  }

 private:
  QPointer<const TSpokenValue> v_;
};

QAccessibleInterface* SpokenFactory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  const auto* v = w->findChild<TSpokenValue*>(QStringLiteral("qt_spoken_value"),
                                              Qt::FindDirectChildrenOnly);
  return v ? new TSpokenAccessible(w, v) : nullptr;
}

// The rectangle of `w` in `window`'s coordinates.
QRect InWindow(const QWidget* w, const QWidget* window) {
  return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

bool OnRow(const QRect& label, const QRect& field) {
  const int y = label.center().y();
  return y >= field.top() - 3 && y <= field.bottom() + 3;
}

struct TCaptions {
  QLabel *before = nullptr, *above = nullptr, *after = nullptr;
};

// The labels sharing `field`'s parent: before it on its row, above it (or above the label
// before it), and after it on its row, nearest first.
TCaptions CaptionsOf(const QWidget* field) {
  TCaptions c;
  const QWidget* parent = field->parentWidget();
  if (!parent) return c;
  const QRect f = field->geometry();
  int bestBefore = 1 << 20, bestAfter = 60, bestAbove = 26;
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (l->isHidden() || Trimmed(l->text()).isEmpty()) continue;
    const QRect r = l->geometry();
    if (OnRow(r, f) && r.right() <= f.left() + 2 && f.left() - r.right() < bestBefore &&
        f.left() - r.right() < 30) {
      bestBefore = f.left() - r.right();
      c.before = l;
    }
    if (OnRow(r, f) && r.left() >= f.right() - 2 && r.left() - f.right() < bestAfter) {
      bestAfter = r.left() - f.right();
      c.after = l;
    }
  }
  // The caption above a row, over the field or the symbol before it.
  const int left = c.before ? std::min(c.before->geometry().left(), f.left()) : f.left();
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (l->isHidden() || l == c.before || l == c.after || Trimmed(l->text()).isEmpty()) continue;
    const QRect r = l->geometry();
    const int gap = f.top() - r.bottom();
    if (gap >= -2 && gap < bestAbove && r.left() <= f.right() && r.right() >= left &&
        r.left() >= left - 40) {
      bestAbove = gap;
      c.above = l;
    }
  }
  return c;
}

// A unit is short and has a letter ("cm", "Ohm", "λ"); a longer text after a field is the
// caption of the next column, a "*" a mere sign.
bool IsUnit(const QString& text) {
  const QString t = Trimmed(text);
  return t.size() <= 6 && std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

// A caption that names on its own: more than a symbol such as "f =".
bool Names(const QLabel* l) { return l && Trimmed(l->text()).size() > 6; }

bool IsNamedByText(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return !Trimmed(b->text()).isEmpty();
  return false;
}

bool WantsName(const QWidget* w) {
  if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
      return false;
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         w->findChild<TSpokenValue*>(QStringLiteral("qt_spoken_value"),
                                     Qt::FindDirectChildrenOnly) ||
         (w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QLabel*>(w));
}

}  // namespace

QString SpokenName(const QStringList& captions, const QString& unit) {
  QStringList parts;
  for (const QString& c : captions) {
    const QString t = Trimmed(c);
    if (!t.isEmpty() && !parts.contains(t)) parts << t;
  }
  const QString u = Trimmed(unit);
  if (!u.isEmpty()) parts << QLatin1Char('[') + u + QLatin1Char(']');
  return parts.join(QLatin1Char(' '));
}

void NameControl(QWidget* control, const QStringList& captions, const QString& unit) {
  control->setAccessibleName(SpokenName(captions, unit));
}

void NameControlsByCaptions(QWidget* window) {
  const QList<QWidget*> all = window->findChildren<QWidget*>();
  // Texts more than one control carries: each is told apart by its row's caption.
  QMap<QString, int> texts;
  for (const QWidget* w : all)
    if (w->window() == window && IsNamedByText(w))
      ++texts[Trimmed(static_cast<const QAbstractButton*>(w)->text())];
  for (QWidget* w : all) {
    if (w->window() != window || !WantsName(w) || !w->accessibleName().isEmpty()) continue;
    const TCaptions c = CaptionsOf(w);
    if (IsNamedByText(w)) {
      const QString text = Trimmed(static_cast<QAbstractButton*>(w)->text());
      if (texts.value(text) > 1 && (c.before || c.above))
        NameControl(w, {text, (c.before ? c.before : c.above)->text()});
      continue;
    }
    QStringList captions;
    if (c.above && !Names(c.before)) captions << c.above->text();
    if (c.before) captions << c.before->text();
    if (captions.isEmpty()) continue;
    // A unit is short; a longer text after the field is a caption of the next column.
    const QString unit = c.after && IsUnit(c.after->text()) ? c.after->text() : QString();
    NameControl(w, captions, unit);
    if (QLabel* buddy = c.before ? c.before : c.above; buddy && !buddy->buddy()) buddy->setBuddy(w);
  }
}

void SetSpokenValue(QWidget* control, QAccessible::Role role, std::function<QString()> value) {
  static const bool installed = [] {
    QAccessible::installFactory(SpokenFactory);
    return true;
  }();
  (void)installed;
  new TSpokenValue(control, role, std::move(value));
}

}  // namespace platform

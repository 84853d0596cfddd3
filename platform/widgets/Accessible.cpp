// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Accessible.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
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
  const auto* v =
      w->findChild<TSpokenValue*>(QStringLiteral("qt_spoken_value"), Qt::FindDirectChildrenOnly);
  return v ? new TSpokenAccessible(w, v) : nullptr;
}

bool OnRow(const QRect& label, const QRect& field) {
  const int y = label.center().y();
  return y >= field.top() - 3 && y <= field.bottom() + 3;
}

bool IsInput(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}

// The text a caption shows: a label's, or a check box's standing before a field.
QString CaptionText(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QCheckBox*>(w)) return b->text();
  return {};
}

struct TCaptions {
  QWidget *before = nullptr, *further = nullptr, *above = nullptr, *after = nullptr;
};

// The captions sharing `field`'s parent: before it on its row (a label or a check box) and the
// label before that, above it (a label on no field's row), and after it on its row.
TCaptions CaptionsOf(const QWidget* field) {
  TCaptions c;
  const QWidget* parent = field->parentWidget();
  if (!parent) return c;
  const QRect f = field->geometry();
  QList<QWidget*> captions, inputs;
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isHidden()) continue;
    if (IsInput(w) ||
        w->findChild<TSpokenValue*>(QStringLiteral("qt_spoken_value"), Qt::FindDirectChildrenOnly))
      inputs << w;
    if (!Trimmed(CaptionText(w)).isEmpty()) captions << w;
  }
  int bestBefore = 30, bestAfter = 60, bestAbove = 26;
  for (QWidget* l : captions) {
    const QRect r = l->geometry();
    if (!OnRow(r, f)) continue;
    // Before: starting left of the field and mostly there (a label's box may reach under it).
    if (r.left() < f.left() && r.center().x() < f.left() && f.left() - r.right() < bestBefore) {
      bestBefore = f.left() - r.right();
      c.before = l;
    }
    if (qobject_cast<QLabel*>(l) && r.left() >= f.right() - 2 && r.left() - f.right() < bestAfter) {
      bestAfter = r.left() - f.right();
      c.after = l;
    }
  }
  if (c.before) {
    int bestFurther = 1 << 20;
    const QRect b = c.before->geometry();
    for (QWidget* l : captions) {
      const QRect r = l->geometry();
      if (qobject_cast<QLabel*>(l) && l != c.before && OnRow(r, f) && r.right() <= b.left() + 2 &&
          b.left() - r.right() < bestFurther) {
        bestFurther = b.left() - r.right();
        c.further = l;
      }
    }
  }
  // The caption above a row: a label over the field or the symbol before it that is no other
  // field's row caption.
  const int left = c.before ? std::min(c.before->geometry().left(), f.left()) : f.left();
  for (QWidget* l : captions) {
    if (!qobject_cast<QLabel*>(l) || l == c.before || l == c.after) continue;
    const QRect r = l->geometry();
    const bool rowCaption = std::any_of(inputs.begin(), inputs.end(),
                                        [&r](const QWidget* i) { return OnRow(r, i->geometry()); });
    const int gap = f.top() - r.bottom();
    if (!rowCaption && gap >= -2 && gap < bestAbove && r.left() <= f.right() && r.right() >= left &&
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

// A caption that names on its own: more than a symbol such as "f =" or "do".
bool Names(const QWidget* l) { return l && Trimmed(CaptionText(l)).size() > 6; }

bool IsNamedByText(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return !Trimmed(b->text()).isEmpty();
  return false;
}

bool WantsName(const QWidget* w) {
  if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return false;
  return IsInput(w) || qobject_cast<const QAbstractButton*>(w) ||
         w->findChild<TSpokenValue*>(QStringLiteral("qt_spoken_value"),
                                     Qt::FindDirectChildrenOnly) ||
         (w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QLabel*>(w));
}

// Where a control stands: the title of the nearest group or tab page around it.
QString Context(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (const auto* g = qobject_cast<const QGroupBox*>(p); g && !Trimmed(g->title()).isEmpty())
      return g->title();
    if (const QWidget* stack = p->parentWidget())
      if (auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget())) {
        const int i = tabs->indexOf(const_cast<QWidget*>(p));
        if (i >= 0) return tabs->tabText(i);
      }
  }
  return {};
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
  struct TNamed {
    QWidget* control;
    QString name;
    TCaptions captions;
  };
  QList<TNamed> named;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !WantsName(w) || !w->accessibleName().isEmpty()) continue;
    const TCaptions c = CaptionsOf(w);
    if (IsNamedByText(w)) {
      named.append({w, QString(), c});
      continue;
    }
    QStringList captions;
    // A symbol alone ("f =", "do") takes the caption over its row, else the one before it.
    if (c.above && !Names(c.before))
      captions << CaptionText(c.above);
    else if (c.further && !Names(c.before))
      captions << CaptionText(c.further);
    if (c.before) captions << CaptionText(c.before);
    // Without a caption of its own (a tab's gauge) a control is named by where it stands.
    if (captions.isEmpty()) captions << Context(w);
    if (Trimmed(captions.join(QString())).isEmpty()) continue;
    const QString unit = c.after && IsUnit(CaptionText(c.after)) ? CaptionText(c.after) : QString();
    named.append({w, SpokenName(captions, unit), c});
    auto* buddy = qobject_cast<QLabel*>(c.before ? c.before : c.above);
    if (buddy && !buddy->buddy()) buddy->setBuddy(w);
  }
  // Controls that would sound alike: buttons add their row's caption, then any the caption of
  // their group or tab page.
  auto spoken = [](const TNamed& n) {
    return n.name.isEmpty() ? Trimmed(static_cast<QAbstractButton*>(n.control)->text()) : n.name;
  };
  for (int pass = 0; pass < 2; ++pass) {
    QMap<QString, int> count;
    for (const TNamed& n : named) ++count[spoken(n)];
    for (TNamed& n : named) {
      if (count.value(spoken(n)) < 2) continue;
      QWidget* row = n.captions.before ? n.captions.before : n.captions.above;
      if (pass == 0 && n.name.isEmpty() && row)
        n.name = SpokenName({spoken(n), CaptionText(row)});
      else if (pass == 1 && !Context(n.control).isEmpty())
        n.name = SpokenName({Context(n.control), spoken(n)});
    }
  }
  for (const TNamed& n : named)
    if (!n.name.isEmpty()) n.control->setAccessibleName(n.name);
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

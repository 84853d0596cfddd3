// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and every named control keeps its objectName: outside scripts, the tests'
// look-ups and users' reports name them. The table beside this file was taken from the windows
// before their classes and members got names of their own; a window walked now must give it
// line for line.
#include <QAction>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "app/Startup.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

namespace {

// The nearest class of Qt's own: our widget classes may be renamed, what they are may not.
QString QtClass(const QObject* o) {
  for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
    const QString name = QString::fromLatin1(m->className());
    if (name.startsWith(QLatin1Char('Q'))) return name;
  }
  return {};
}

// The named objects of a window, each as the name of the window it sits in, its own name and
// its Qt class (where in the window it sits may change with the window's layout). Qt's own
// inner parts ("qt_…") are left out; a window inside a window starts a group of its own.
void Walk(const QObject* o, const QString& window, QStringList& lines) {
  for (const QObject* child : o->children()) {
    QString name = child->objectName();
    if (name.startsWith(QLatin1String("qt_"))) name.clear();  // but its children count
    if (!name.isEmpty())
      lines << window + QLatin1Char('/') + name + QLatin1Char(' ') + QtClass(child);
    const auto* widget = qobject_cast<const QWidget*>(child);
    Walk(child, widget && widget->isWindow() && !name.isEmpty() ? name : window, lines);
  }
}

QStringList Table() {
  QStringList lines;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Windows of their own; the windows they own are walked with them.
    if (w->parent() || w->objectName().isEmpty() ||
        w->objectName().startsWith(QLatin1String("qt_")))
      continue;
    lines << w->objectName() + QLatin1Char(' ') + QtClass(w);
    Walk(w, w->objectName(), lines);
  }
  lines.sort();
  return lines;
}

}  // namespace

class ObjectNames : public QObject {
  Q_OBJECT
 private slots:
  void everyWindowAndControlKeepsItsName() {
    FakeServices fake;
    FormsFixture forms;
    const QStringList now = Table();
    if (qEnvironmentVariableIsSet("VELMORAT_WRITE_NAMES")) {
      QFile out(qEnvironmentVariable("VELMORAT_WRITE_NAMES"));
      QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write((now.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile file(QStringLiteral(VELMORAT_NAMES_TABLE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList before = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    before.removeAll(QString());
    // Every name of the table is still there, as often as before, with the same kind of
    // control; new controls may join.
    QStringList missing, left = now;
    for (const QString& line : before)
      if (!left.removeOne(line)) missing << line;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("gone or changed: ") +
                                           missing.mid(0, 20).join(QStringLiteral(", "))));
    QVERIFY(!before.isEmpty());
  }
};

QTEST_MAIN(ObjectNames)
#include "test_object_names.moc"

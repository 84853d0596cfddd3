// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWindow.h"

#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/HelpColumns.h"
#include "platform/desktop/Translations.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/widgets/Contrast.h"
#include "platform/widgets/Controls.h"

namespace {

enum class Look { Text, Blue, Red, Kind, More };

struct Line {
  QString text;
  Look look;
};

// The page's lines from the help text (see its head for the looks), texts exactly as the page
// has always shown them.
QList<Line> PageLines() {
  QFile file(platform::LanguageResource(QStringLiteral(":/help.txt")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QHash<QString, Look> looks = {{QStringLiteral("blue"), Look::Blue},
                                      {QStringLiteral("red"), Look::Red},
                                      {QStringLiteral("kind"), Look::Kind},
                                      {QStringLiteral("more"), Look::More}};
  QList<Line> lines;
  for (QString row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (row.endsWith(QLatin1Char('\r'))) row.chop(1);  // a checkout with CR LF line ends
    if (row.isEmpty() || row.startsWith(QLatin1Char('#'))) continue;
    const qsizetype blank = row.indexOf(QLatin1Char(' '));
    lines.append({row.mid(blank + 1), looks.value(row.left(blank), Look::Text)});
  }
  return lines;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, platform::FixedWindowFlags) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form4"), tr("Pomoc"), 481, 481);
  const QFont face = platform::TahomaPixels(10);
  setFont(face);

  frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("GroupBox1"));
  frame->setGeometry(5, 4, 471, 432);

  int y = 12;
  QList<TColumnLine*> kinds;  // the kinds of radiation, their dashes in one column
  QLabel* more = nullptr;     // the rest of the last kind
  for (const Line& line : PageLines()) {
    const bool kind = line.look == Look::Kind;
    QLabel* label = kind ? new TColumnLine(line.text, frame) : new QLabel(line.text, frame);
    label->setObjectName(QStringLiteral("Label%1").arg(Lines.size() + 1));
    label->setTextFormat(Qt::PlainText);
    const bool heading = line.look == Look::Blue || line.look == Look::Red;
    QFont f = face;
    f.setBold(heading);
    label->setFont(f);
    if (heading) {
      platform::SetHeadingColour(label,
                                 line.look == Look::Blue ? QColor(0, 0, 255) : QColor(255, 0, 0));
      // Headings stand a little apart from the text above them.
      if (!Lines.isEmpty()) y += 7;
    }
    if (kind) kinds.append(static_cast<TColumnLine*>(label));
    if (line.look == Look::More) more = label;
    label->move(6, y);
    y += 18;
    Lines.append(label);
  }
  // The dashes one under another, a blank's width after the longest name of a kind.
  int column = 0;
  for (const TColumnLine* l : kinds) column = std::max(column, l->LeadWidth());
  column += QFontMetrics(face).horizontalAdvance(QStringLiteral("  "));
  for (TColumnLine* l : kinds) l->SetColumn(column);
  // The rest of the last kind starts under its explanation, after the dash of the line above.
  const int indent = column + QFontMetrics(face).horizontalAdvance(QStringLiteral("- "));
  if (more) more->move(6 + indent, more->y());
  for (QLabel* l : Lines) l->adjustSize();

  closeButton = platform::MakeCloseButton(this, this, QRect(396, 446, 80, 27));

  platform::CentreOnScreen(this);
}

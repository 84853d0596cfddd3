/*
 * Builds the help page from a static table: the constructor turns each row into a label, stacks
 * the labels downward and styles the headings. Rows that describe a kind of radiation are gathered
 * on the way, because their shared column is known only once the widest of them has been measured.
 * A second pass then sets that column, moves the continuation line to match and sizes the labels.
 * Two index constants tie this alignment to row positions in the table.
 */
#include "app/Unit4.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/HelpColumns.h"
#include "platform/Controls.h"
#include "platform/SvgPicture.h"
#include "platform/WindowPlacement.h"

TForm4* Form4 = nullptr;

namespace {

// Blue and Red mark headings: bold, coloured and set apart by extra space. Plain keeps the page's
// font and palette.
enum class Style { Plain, Blue, Red };

struct Line {
  const char* text;
  Style style;
};

// Texts exactly as the page has always shown them.
const Line lines[] = {
    {"Špirálové antény (Helix Antennas)", Style::Blue},
    {"Śpirálové antény sa používajú v pásme decimetrovývh a centimetrových vĺn.", Style::Plain},
    {"Vyžarovanie špirálovej antény závisí najmä od rozmerov špirály a môže mať tri spôsoby:",
     Style::Plain},
    {"1. Normálové (ak LZ<<Ls)  - Anténa vyžaruje maximálne v smere kolmom na jej os.",
     Style::Plain},
    {"2. Osové (ak LZ~Ls)          - Anténa vyžaruje maximálne v smere svojej osi.", Style::Plain},
    {"3. Kužeľové (ak LZ>>Ls)   - Anténa vyžaruje maximálne v smere kužeľa, ktorý ", Style::Plain},
    {"zviera z osou špirály určitý uhol.", Style::Plain},
    {"Kde LZ je dĺžka závitu a Ls je dĺžka vlny na šprirálovom vodiči.", Style::Plain},
    {"Najväčší význam má osové vyžarovanie, čím sa najviac prejavia jej smerové vlastnosti.",
     Style::Plain},
    {"Program pri výpočte parametrov špirálovej antény uvažuje práve osové vyžarovanie.",
     Style::Plain},
    {"Tento osový spôsob vyžarovania vznikne iba vtedy, ak sú splnené konštrukčné požiadavky",
     Style::Plain},
    {"na to, aby na špirálovom vodiči vznikla postupná prúdová vlna.", Style::Plain},
    {"Konštrukčné požiadavky pre vznik osového módu:", Style::Blue},
    {"- Obvod špirály O=(3/4 až 3/4)*Lambda ", Style::Plain},
    {"- Uhol stúpania závitu  Alfa = 12° až 15°", Style::Plain},
    {"- Počet závitov n>3 ", Style::Plain},
    {"Postup návrhu optimálnej špirálovej antény:", Style::Red},
    {"1. Zvoliť pracovnú frekvenciu.", Style::Plain},
    {"2. Zvoliť Obvod špirály a uhol stúpania v rozsahu optimálnych hodnôt.", Style::Plain},
    {"3. Zvoliť počet závitov  n>3. (pre maximálnu smerovosť v smere osi z musí byť N-celé číslo)",
     Style::Plain},
    {"4. Zvoliť krok výpočtu.", Style::Plain},
    {"5. Výpočet -> Zobraziť graf", Style::Plain},
};
// Counted from 0, so rows 3, 4 and 5 are the kinds and row 6 is the continuation. A row added or
// removed above them shifts both constants.
constexpr int FirstKindIndex = 3;     // "1. Normálové …", the first kind of radiation
constexpr int ContinuationIndex = 6;  // the second half of the third kind of radiation

}  // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent, platform::FixedWindowFlags) {
  platform::SetUpFixedWindow(this, QStringLiteral("Form4"), QStringLiteral("Pomoc"), 481, 481);
  const QFont face = platform::TahomaPixels(10);
  setFont(face);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(5, 4, 471, 432);

  // Each row takes 18 pixels and a heading after the first adds 7. Row 12, a heading, lands at 12
  // + 12 * 18 + 7 = 235; the last, row 21, at 404, inside the 432-pixel box.
  int y = 12;
  QList<TColumnLine*> kinds;  // the three kinds of radiation, their dashes in one column
  for (int i = 0; i < int(std::size(lines)); ++i) {
    const QString text = QString::fromUtf8(lines[i].text);
    const bool kind = i >= FirstKindIndex && i < ContinuationIndex;
    QLabel* label = kind ? new TColumnLine(text, GroupBox1) : new QLabel(text, GroupBox1);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    // The texts contain "<<" and ">>", which must appear literally and not be taken for markup.
    label->setTextFormat(Qt::PlainText);
    QFont f = face;
    QPalette p = label->palette();
    switch (lines[i].style) {
      case Style::Blue:
        f.setBold(true);
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        break;
      case Style::Red:
        f.setBold(true);
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        break;
      case Style::Plain:
        break;
    }
    label->setFont(f);
    label->setPalette(p);
    // The cast holds because the same flag chose TColumnLine when the label was created.
    if (kind) kinds.append(static_cast<TColumnLine*>(label));
    // Headings stand a little apart from the text above them.
    if (i > 0 && lines[i].style != Style::Plain) y += 7;
    label->move(6, y);
    y += 18;
    Lines.append(label);
  }
  // The dashes one under another, a blank's width after the longest name of a kind.
  int column = 0;
  for (const TColumnLine* l : kinds) column = std::max(column, l->LeadWidth());
  // Measured in the regular face, which fits because the kinds are Plain rows and so never bold.
  column += QFontMetrics(face).horizontalAdvance(QStringLiteral("  "));
  for (TColumnLine* l : kinds) l->SetColumn(column);
  // The continuation starts under the explanation, after the dash of the line above it.
  const int indent = column + QFontMetrics(face).horizontalAdvance(QStringLiteral("- "));
  // Only x changes: 6 is the left margin shared by the rows, and y stays as stacked. With a column
  // of 60 and a dash of 8, the line starts at 74.
  Lines[ContinuationIndex]->move(6 + indent, Lines[ContinuationIndex]->y());
  // Comes after the columns are set, so that the sizes reflect the final alignment.
  for (QLabel* l : Lines) l->adjustSize();

  BitBtn1 = new QPushButton(QStringLiteral("&Close"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setIcon(SvgIcon(QStringLiteral(":/glyph_close.svg")));
  BitBtn1->setIconSize(QSize(16, 16));
  BitBtn1->setAutoDefault(true);
  // The right edge, 396 + 80 = 476, lines up with the group box's, 5 + 471. The top is 10 below
  // the box's bottom at 436.
  BitBtn1->setGeometry(396, 446, 80, 27);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

  platform::CentreOnScreen(this);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: the inputs, the run's group, the helix picture and the results,
// at their fixed places in a 695 × 351 client area.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "platform/desktop/LocaleText.h"
#include "platform/desktop/Translations.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EntryFilterQt.h"
#include "platform/widgets/Gauge.h"
#include "platform/widgets/SvgPicture.h"

using namespace platform;

namespace {

// The groups are placed by hand against these two numbers. The results group ends at 7 + 681 = 688
// across and 232 + 113 = 345 down, leaving margins of 7 and 6 pixels, so changing either number
// means moving the groups too.
constexpr int ClientWidth = 695;
constexpr int ClientHeight = 351;

// Labels of a group numbered in the order they are made, as the window has always named them.
class TLabels {
 public:
  // Only the pointer is kept, so the counter must outlive this object. Sharing one counter lets
  // the numbering run on from group to group.
  explicit TLabels(int* counter) : counter_(counter) {}
  QLabel* At(QWidget* group, const QString& text, int x, int y) const {
    return MakeLabel(group, Next(), text, x, y);
  }
  // Here x is the right edge of the text, which lets symbols of different width, such as "f =" and
  // "Alfa =", end at the same distance from their fields.
  QLabel* RightAt(QWidget* group, const QString& text, int right, int y) const {
    return MakeRightLabel(group, Next(), text, right, y);
  }

 private:
  // The counter is raised before use, so a counter starting at 0 gives Label1 first. Inserting a
  // label anywhere renames all those made after it.
  QString Next() const { return QStringLiteral("Label%1").arg(++*counter_); }
  int* counter_;
};

QLineEdit* Field(QWidget* group, const char* name, const QString& text, int x, int y, int w) {
  return MakeField(group, QString::fromLatin1(name), text, QRect(x, y, w, 21));
}

}  // namespace

// The creators come first because SetUpFields and the connections below use the controls they
// make. Calling SetUpFields earlier would dereference null field pointers.
void MainWindow::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  client->setFixedSize(ClientWidth, ClientHeight);
  // Tahoma 8 pt of the classic dialogs, at the size that lets the longest caption fit its
  // 217-pixel group.
  client->setFont(TahomaPixels(10));
  setCentralWidget(client);
  // One counter serves the three groups with captions, so the order of these calls decides the
  // label names. CreatePicture makes no numbered label and does not take the counter.
  int labels = 0;
  CreateInputs(client, &labels);
  CreateRunGroup(client, &labels);
  CreatePicture(client);
  CreateOutputs(client, &labels);
  SetUpFields();
  // Connected only after the fields have their starting texts, so filling them does not trigger
  // FrequencyChanged. The wavelength's starting text therefore has to agree with the frequency's
  // by itself.
  connect(frequencyEdit, &QLineEdit::textChanged, this, [this] { FrequencyChanged(); });
  connect(computeButton, &QPushButton::clicked, this, [this] { Compute(); });
  connect(stopButton, &QPushButton::clicked, this, [this] { Stop(); });
  connect(showChartsButton, &QPushButton::clicked, this, [this] { ShowCharts(); });
}

void MainWindow::CreateInputs(QWidget* client, int* labels) {
  QGroupBox* inputGroup =
      MakeGroup(client, QStringLiteral("GroupBox1"), tr(" Vstupné parametre "),
                QColor(0, 0, 255), QRect(7, 8, 217, 217));
  const TLabels l(labels);
  QWidget* g = inputGroup;
  // Units start 5 pixels after the field: 42 + 56 + 5 = 103. Symbols end 4 pixels before it, at
  // 38, and labels sit 4 pixels lower than the 21-pixel fields to line up with their text.
  const int editX = 42, editW = 56, unitX = editX + editW + 5;
  l.At(g, tr("Pracovná rekvencia :"), 6, 20);
  const QLabel* wavelengthCaption = l.At(g, tr("Lambda [m]:"), 132, 20);
  l.RightAt(g, QStringLiteral("f ="), editX - 4, 39);
  frequencyEdit = Field(g, "Edit1", QStringLiteral("2400"), editX, 35, editW);
  l.At(g, tr("MHz"), unitX, 39);
  // The starting value matches the starting frequency: 300 / 2400 = 0.125. Change one and the
  // other must follow.
  wavelengthEdit = Field(g, "Edit12", FloatText(0.125L), 132, 35, 77);
  // Named by its caption above; the frequency's unit before it is not its own.
  NameControl(wavelengthEdit, {wavelengthCaption->text()});
  l.At(g, tr("Obvod špirály O=(3/4 až 4/3)*Lambda :"), 6, 66);
  l.RightAt(g, QStringLiteral("O ="), editX - 4, 85);
  // The circumference is entered as a multiple of the wavelength, not as a length: 1.1 at a
  // wavelength of 0.125 m means 0.1375 m.
  circumferenceEdit = Field(g, "Edit2", FloatText(1.1L), editX, 81, editW);
  l.At(g, QStringLiteral("*"), unitX, 85);
  l.At(g, tr("Lambda"), unitX + 10, 85);
  l.At(g, tr("Uhol stúpania závitu  Alfa = 12° až 15° :"), 6, 112);
  l.RightAt(g, QStringLiteral("Alfa ="), editX - 4, 131);
  pitchEdit = Field(g, "Edit3", FloatText(13.5L), editX, 127, editW);
  l.At(g, tr("Deg"), unitX, 131);
  l.At(g, tr("Počet závitov n>3 :"), 6, 158);
  l.RightAt(g, QStringLiteral("n ="), editX - 4, 177);
  turnsEdit = Field(g, "Edit4", QStringLiteral("10"), editX, 173, editW);
  l.At(g, tr("záv."), unitX, 177);
}

// Compute, Stop, progress and the charts.
void MainWindow::CreateRunGroup(QWidget* client, int* labels) {
  QGroupBox* runGroup = MakeGroup(client, QStringLiteral("GroupBox2"), tr(" Výpočet "),
                                  QColor(0, 128, 0), QRect(243, 8, 129, 217));
  const TLabels l(labels);
  QWidget* g = runGroup;
  l.At(g, tr("Najmenší krok uhla :"), 8, 20);
  l.RightAt(g, QStringLiteral("k ="), 30, 39);
  // Laid out with the same gaps as the inputs: the symbol ends at 30, 4 pixels before the field,
  // and the unit starts at 34 + 58 + 5 = 97.
  stepEdit = Field(g, "Edit7", FloatText(0.1L), 34, 35, 58);
  l.At(g, tr("Deg"), 97, 39);
  computeButton = MakeButton(g, QStringLiteral("BitBtn1"), tr("Vypočítaj"),
                             QRect(8, 66, 113, 27), QStringLiteral(":/glyph_compute.svg"));
  // Qt presses a default button on Enter from other controls only in a QDialog. In this main
  // window such an Enter reaches Compute through keyPressEvent instead.
  computeButton->setDefault(true);
  stopButton = MakeButton(g, QStringLiteral("BitBtn2"), tr("Stop"),
                          QRect(8, 98, 113, 27), QStringLiteral(":/glyph_stop.svg"));
  l.At(g, tr("Postup výpočtu :"), 8, 134);
  gauge = new Gauge(g);
  gauge->setObjectName(QStringLiteral("Gauge1"));
  gauge->setGeometry(8, 150, 113, 19);
  gauge->SetForeColor(QColor(0, 0, 255));
  gauge->SetBackColor(QColor());  // the button face
  gauge->SetProgress(0);
  showChartsButton = MakeButton(g, QStringLiteral("Button1"), tr("Zobraziť graf"),
                                QRect(8, 180, 113, 25));
}

// The helix picture in its sunken panel.
void MainWindow::CreatePicture(QWidget* client) {
  auto* pictureFrame = new QFrame(client);
  pictureFrame->setObjectName(QStringLiteral("Panel2"));
  pictureFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pictureFrame->setLineWidth(1);
  pictureFrame->setGeometry(391, 14, 297, 209);
  auto* picture = new QLabel(pictureFrame);
  picture->setObjectName(QStringLiteral("Image1"));
  // Inset by 2 pixels on each side of the 297 × 209 panel, which leaves 293 × 205 and keeps the
  // picture off the sunken edge. The size must be set before the next line reads it.
  picture->setGeometry(2, 2, 293, 205);
  picture->setPixmap(SvgPixmap(LanguageResource(QStringLiteral(":/helix.svg")), picture->size(),
                             devicePixelRatio()));
}

// The results: four columns of caption, symbol, field and unit, in two rows.
void MainWindow::CreateOutputs(QWidget* client, int* labels) {
  QGroupBox* outputGroup =
      MakeGroup(client, QStringLiteral("GroupBox3"), tr(" Vypočítané hodnoty "),
                QColor(255, 0, 0), QRect(7, 232, 681, 113));
  const TLabels l(labels);
  // The field is a pointer to the window's member pointer, so the loop can store each new control
  // in its member. Captions are only marked for translation in the table and are translated when
  // the label is made.
  struct Output {
    const char* name;
    const char* caption;
    const char* symbol;
    const char* unit;
    QLineEdit** field;
  };
  // The position in this table decides the place on screen: the first four entries fill the upper
  // row from left to right, the last four the lower one.
  const Output outputs[] = {
      {"Edit5", QT_TRANSLATE_NOOP("MainWindow", "Zisk antény :"), "G =", "dBi", &gainEdit},
      {"Edit6", QT_TRANSLATE_NOOP("MainWindow", "Rezistancia antény:"), "R =", "Ohm", &resistanceEdit},
      {"Edit8", QT_TRANSLATE_NOOP("MainWindow", "Dĺžka špirály :"), "L =", "cm", &axialLengthEdit},
      {"Edit13", QT_TRANSLATE_NOOP("MainWindow", "Rozostup závitov :"), "RZ =", "cm", &spacingEdit},
      {"Edit11", QT_TRANSLATE_NOOP("MainWindow", "Priemer špirály :"), "D =", "cm", &diameterEdit},
      {"Edit10", QT_TRANSLATE_NOOP("MainWindow", "Dĺžka jedného závitu :"), "LZ =", "cm", &turnLengthEdit},
      {"Edit9", QT_TRANSLATE_NOOP("MainWindow", "Dĺžka vodiča špirály"), "LV =", "cm", &wireLengthEdit},
      {"Edit14", QT_TRANSLATE_NOOP("MainWindow", "Priemer reflektora min :"), "DR =", "cm", &reflectorDiameterEdit},
  };
  // The count is written out, so it has to change together with the table, and the layout below
  // has room for two rows of four.
  for (int i = 0; i < 8; ++i) {
    const Output& o = outputs[i];
    // For i = 5, the turn length, the column starts at 8 + 167 * 1 = 175 and the row at 62. Its
    // symbol ends at 203, its field covers 206 to 314, and its unit starts at 318, before the next
    // column at 342.
    const int col = 8 + 167 * (i % 4);
    const int top = i < 4 ? 18 : 62;
    l.At(outputGroup, tr(o.caption), col, top);
    l.RightAt(outputGroup, QString::fromUtf8(o.symbol), col + 28, top + 19);
    *o.field = Field(outputGroup, o.name, QString(), col + 31, top + 15, 108);
    l.At(outputGroup, QString::fromUtf8(o.unit), col + 143, top + 19);
  }
}

// Read-only outputs, the grey wavelength, and the inputs' lengths, hints and key filters.
void MainWindow::SetUpFields() {
  // The wire length and the reflector diameter are left out on purpose, as these two results stay
  // editable.
  for (QLineEdit* e :
       {gainEdit, resistanceEdit, axialLengthEdit, spacingEdit, diameterEdit, turnLengthEdit})
    e->setReadOnly(true);
  // The wavelength shows the frequency's result at once; grey as it cannot be typed into.
  wavelengthEdit->setReadOnly(true);
  // The palette is copied, changed in one role and set back, so the text and selection colours
  // stay as they were. The grey is the application's button colour and follows the desktop's
  // theme.
  QPalette p = wavelengthEdit->palette();
  p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
  wavelengthEdit->setPalette(p);
  wavelengthEdit->setToolTip(tr("Aktuálna vlnová dĺžka pracovnej frekvencie."));

  struct Input {
    QLineEdit* field;
    TEntryFilterKind kind;
    const char* hint;
  };
  // Only the number of turns is limited to whole numbers; the other four inputs take decimals. The
  // wavelength is absent because it is never typed.
  const Input inputs[] = {
      {frequencyEdit, TEntryFilterKind::UnsignedDecimal, QT_TRANSLATE_NOOP("MainWindow", "f: Kladné reálne číslo, napríklad: 2400")},
      {circumferenceEdit, TEntryFilterKind::UnsignedDecimal,
       QT_TRANSLATE_NOOP("MainWindow", "O: Kladné reálne číslo, napríklad: 1")},
      {pitchEdit, TEntryFilterKind::UnsignedDecimal,
       QT_TRANSLATE_NOOP("MainWindow", "Alfa: Kladné reálne číslo v rozsahu 1° až 89°, napríklad: 13,5°")},
      {turnsEdit, TEntryFilterKind::UnsignedInteger, QT_TRANSLATE_NOOP("MainWindow", "n: Kladné celé číslo, napríklad: 10")},
      {stepEdit, TEntryFilterKind::UnsignedDecimal,
       QT_TRANSLATE_NOOP("MainWindow", "k: Kladné reálne číslo maximum=37, napríklad: 0,1")},
  };
  for (const Input& in : inputs) {
    // The limit also cuts longer text put in by setText, not just typing, so a value written here
    // by the program must fit 8 characters to be shown whole.
    in.field->setMaxLength(8);
    in.field->setToolTip(tr(in.hint));
    AttachEntryFilter(in.field, in.kind);
  }
}

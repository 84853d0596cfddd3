#include "charts/ChartWindow.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "charts/ChartSettings.h"
#include "model/FloorRule.h"
#include "platform/Canvas.h"
#include "platform/ColourKey.h"
#include "platform/LocaleText.h"
#include "platform/MainWindowLink.h"
#include "platform/MemoList.h"
#include "platform/Services.h"
#include "platform/WindowPrint.h"

namespace {

const QString FminNotNumber = QStringLiteral(
    "V políčku: \"Mimimálna hodnota F(theta)\" sa nachádza neplatný znak. F(theta) zmeníte v "
    "nastaveniach.");
const QString FminOutOfRange = QStringLiteral(
    "Mimimálna hodnota F(theta) musí byť reálne záporné číslo v rozsahu (-1000 až -3)dB. "
    "F(theta) zmeníte v nastaveniach.");
const QString KNotNumber =
    QStringLiteral("V políčku: \"Najmenší krok uhla\" sa nachádza neplatný znak.");
const QString KOutOfRange = QStringLiteral(
    "Najmenší krok uhla \"k\" musí byť kladné reálne číslo väčšie ako 0 a mešie ako 37.");

QFont BoldLabelFont() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  return f;
}

}  // namespace

TChartWindow::TChartWindow(QWidget* parent, const QString& name, QSize minimum, QSize maximum,
                           QPoint imageAt, QSize imageSize, int labelCount)
    : QWidget(parent), labels_(static_cast<std::size_t>(labelCount), nullptr) {
  setObjectName(name);
  setWindowTitle(QStringLiteral("Vyžarovacia charakteristika"));
  setMinimumSize(minimum);
  setMaximumSize(maximum);
  resize(maximum);
  setAutoFillBackground(true);
  Image1 = new platform::Canvas(imageSize, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->move(imageAt);
  Image1->SetSize(imageSize.width(), imageSize.height());
  Image1->SetRepaintInterval(20);  // fewer than 60 repaints a second
  // The mask follows the drawing at a pause, not at every line.
  colourKeyTimer_ = new QTimer(this);
  colourKeyTimer_->setSingleShot(true);
  colourKeyTimer_->setInterval(50);
  connect(colourKeyTimer_, &QTimer::timeout, this, [this] { UpdateColourKey(); });
}

QLabel* TChartWindow::MakeLabel(int number, const QString& caption, const QFont& font) {
  auto* l = new QLabel(caption, this);
  l->setObjectName(QStringLiteral("Label%1").arg(number));
  l->setFont(font);
  l->adjustSize();
  labels_[static_cast<std::size_t>(number)] = l;
  return l;
}

QFont TChartWindow::LabelFontPixels(int pixels) {
  QFont f = BoldLabelFont();
  f.setPixelSize(pixels);
  return f;
}

QFont TChartWindow::LabelFontPoints(int points) {
  QFont f = BoldLabelFont();
  f.setPointSize(points);
  return f;
}

QLabel* TChartWindow::Label(int number) const {
  if (number < 0 || number >= static_cast<int>(labels_.size())) return nullptr;
  return labels_[static_cast<std::size_t>(number)];
}

void TChartWindow::ColourKeyAfterFrame() {
  if (colourKey_)
    ColourKeyChanged();
  else {
    colourKeyTimer_->stop();
    platform::ClearColourKey(this);
  }
}

void TChartWindow::ColourKeyChanged() {
  if (colourKey_ && !colourKeyTimer_->isActive()) colourKeyTimer_->start();
}

void TChartWindow::UpdateColourKey() {
  colourKeyTimer_->stop();
  if (colourKey_)
    platform::ApplyColourKey(this, KeyColour());
  else
    platform::ClearColourKey(this);
}

platform::Canvas& TChartWindow::TracePen() {
  platform::Canvas& c = *Image1;
  c.SetPenStyle(platform::TPenStyle::psSolid);
  c.SetPenColour(CurrentChartSettings().TraceColour);
  return c;
}

std::optional<long double> TChartWindow::RedrawFloor(model::TScale scale, const QString& fminText) {
  if (scale != model::TScale::Decibel) return -50;
  const auto f = platform::ReadFloat(fminText);
  if (!f) {
    platform::MessageDlg(FminNotNumber, platform::TMsgDlgType::mtInformation);
    return std::nullopt;
  }
  if (!model::FloorInRange(*f, model::ChartFloor)) {
    platform::MessageDlg(FminOutOfRange, platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return *f;
}

std::optional<long double> TChartWindow::RedrawStep() {
  const auto& stepText = platform::MainWindowLink().StepText;
  if (!stepText) return std::nullopt;
  const auto k = platform::ReadFloat(stepText());
  if (!k) {
    platform::MessageDlg(KNotNumber, platform::TMsgDlgType::mtInformation);
    return std::nullopt;
  }
  if (*k <= 0 || *k > 36) {
    platform::MessageDlg(KOutOfRange, platform::TMsgDlgType::mtWarning);
    return std::nullopt;
  }
  return *k;
}

std::int64_t TChartWindow::RedrawCount(const platform::MemoList& angles,
                                       const platform::MemoList& values, long double k) {
  // Lines past the end of the lists read as nothing and draw nothing.
  const long double wanted = static_cast<long double>(model::GridLastIndex(k)) + 1;
  const std::int64_t listed = std::min(angles.LineCount(), values.LineCount());
  return wanted < static_cast<long double>(listed) ? static_cast<std::int64_t>(wanted) : listed;
}

bool TChartWindow::PrintWindow(QPrinter& printer) { return platform::PrintWindow(this, printer); }

void TChartWindow::TraceTo(int x, int y) {
  if (QPoint(x, y) == Image1->PenPos()) return;
  Image1->LineTo(x, y);
  ColourKeyChanged();
}

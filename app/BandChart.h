// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A design's band as NEC-2 computed it, at a glance: gain, axial ratio and VSWR over frequency
// in three plots stacked over one frequency axis, with the frequency of the highest gain marked
// across all three.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/NecBand.h"

class QPainter;

// One frequency of the sweep; a figure NEC-2 did not give is empty.
struct TBandPoint {
  double mhz = 0;
  std::optional<double> gainDbi;
  std::optional<double> axialRatioDb;
  std::optional<double> vswr;
};

class TBandChart : public QWidget {
  Q_OBJECT
 public:
  // The plots, top to bottom.
  enum TPlot { kGain = 0, kAxialRatio = 1, kVswr = 2 };
  static constexpr int kPlotCount = 3;
  // A higher VSWR is drawn on the top edge of its plot, so that a badly matched band edge does
  // not squash the usable part of the band.
  static constexpr double kVswrCeiling = 10;

  static const QColor kGainColour;
  static const QColor kAxialRatioColour;
  static const QColor kVswrColour;
  static const QColor kMarkerColour;  // the line at the highest gain
  static const QColor kBandColour;    // the shade of a plot's band

  explicit TBandChart(QWidget* parent = nullptr);

  // Sorted by frequency (points of one frequency keep their order); points whose frequency is
  // not finite or beyond ±1e9 MHz have no place on the axis and are left out. Empty: the chart
  // shows HintText() instead.
  void SetPoints(std::vector<TBandPoint> points);
  const std::vector<TBandPoint>& Points() const { return points_; }
  // The bands to mark: each plot shades its own (the −3 dB gain band, the axial ratio's and
  // the VSWR's) across the plot's height; an edge the run does not reach shades to the plot's
  // end. Empty: no shading.
  void SetBands(std::optional<model::TNecBandFigures> bands);
  // The span plot 0..2 shades at the present size (empty without its band or points).
  std::optional<std::pair<double, double>> BandSpan(int plot) const;

  // The frequency of the highest gain (the first of equal ones), empty without any gain.
  std::optional<double> HighestGainMHz() const;
  // "max 13,2 dBi @ 2400 MHz" in QLocale()'s spelling, empty without any gain.
  QString HighestGainText() const;
  static QString HintText();
  static QString PlotTitle(int plot);

  // Where things are drawn at the widget's present size: the frame of plot 0..2 (empty without
  // points), and the pixel of point i in a plot (empty for a missing value; a clipped VSWR sits
  // on the top edge).
  QRectF PlotArea(int plot) const;
  std::optional<QPointF> PointAt(int plot, std::size_t i) const;
  // The texts the last paint drew, in drawing order.
  const QStringList& DrawnTexts() const { return drawnTexts_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A value axis: its bounds, the gridline step and the decimals of its labels.
  struct TAxis {
    double lo = 0;
    double hi = 1;
    double step = 1;
    int decimals = 0;
  };
  struct TLayout {
    QRectF plots[kPlotCount];
    TAxis values[kPlotCount];
    double fLo = 0;
    double fHi = 1;
  };
  // A labelled frequency and where its label goes.
  struct TTick {
    double mhz = 0;
    QString text;
    QRectF box;
  };

  // The value as drawn: empty when missing or absurd, a VSWR clipped to the ceiling.
  std::optional<double> Value(int plot, std::size_t i) const;
  std::optional<std::size_t> HighestGainIndex() const;
  TLayout Layout() const;
  // Nice bounds around the plot's values, divided into about `intervals` steps.
  TAxis ValueAxis(int plot, int intervals) const;
  QPointF Map(const TLayout& layout, int plot, double mhz, double value) const;

  void DrawText(QPainter& p, const QRectF& box, int flags, const QString& text) const;
  void DrawPlotFrame(QPainter& p, const TLayout& layout, int plot) const;
  std::vector<TTick> FrequencyTicks(const TLayout& layout) const;
  void DrawFrequencyAxis(QPainter& p, const TLayout& layout) const;
  void DrawTrace(QPainter& p, const TLayout& layout, int plot) const;
  void DrawHighestGain(QPainter& p, const TLayout& layout) const;
  void DrawBands(QPainter& p, const TLayout& layout) const;
  std::optional<std::pair<double, double>> BandSpan(const TLayout& layout, int plot) const;

  std::vector<TBandPoint> points_;
  std::optional<model::TNecBandFigures> bands_;
  mutable QStringList drawnTexts_;
};

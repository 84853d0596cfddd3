// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/desktop/SafeSave.h"

namespace app {

namespace {

const QString FormatName = QStringLiteral("velmorat-design");

// The chart settings' keys, each with its place in the settings.
struct TFlag {
  const char* key;
  bool TChartSettings::*field;
};
const TFlag ChartFlags[] = {
    {"polar", &TChartSettings::ShowPolar},      {"rectangular", &TChartSettings::ShowRectangular},
    {"decibel", &TChartSettings::DecibelScale}, {"grid", &TChartSettings::ShowGrid},
    {"autoShow", &TChartSettings::AutoShow},    {"transparent", &TChartSettings::TransparentChart},
    {"mainOnTop", &TChartSettings::MainOnTop},  {"redrawOnResize", &TChartSettings::RedrawOnResize},
    {"hints", &TChartSettings::ShowHints},      {"necTrace", &TChartSettings::ShowNecTrace},
};
struct TColourKey {
  const char* key;
  QColor TChartSettings::*field;
};
const TColourKey ChartColours[] = {
    {"background", &TChartSettings::BackgroundColour},
    {"fill", &TChartSettings::FillColour},
    {"trace", &TChartSettings::TraceColour},
    {"necTraceColour", &TChartSettings::NecTraceColour},
};
const char* const DesignKeys[] = {"f", "O", "Alfa", "n", "k"};

QString* DesignText(TDesignDocument& d, int i) {
  QString* texts[] = {&d.f, &d.O, &d.Alfa, &d.n, &d.k};
  return texts[i];
}

// An invalid colour is the button face: written as "".
QString ColourText(const QColor& c) { return c.isValid() ? c.name(QColor::HexRgb) : QString(); }

QJsonObject ChartJson(const TChartSettings& s) {
  QJsonObject o;
  for (const TFlag& f : ChartFlags) o.insert(QLatin1String(f.key), s.*f.field);
  for (const TColourKey& c : ChartColours) o.insert(QLatin1String(c.key), ColourText(s.*c.field));
  o.insert(QStringLiteral("fmin"), s.FminText);
  return o;
}

QJsonObject InputsJson(const QMap<QString, QVariant>& inputs) {
  QJsonObject o;
  for (auto it = inputs.begin(); it != inputs.end(); ++it)
    o.insert(it.key(), it.value().toJsonValue());
  return o;
}

// Reads the fields of a parsed file, noting the first that is missing or of the wrong type.
class TReader {
 public:
  QString problem;

  QJsonObject Object(const QJsonObject& o, const char* key) {
    return Check(o, key, o.value(QLatin1String(key)).isObject())
               ? o.value(QLatin1String(key)).toObject()
               : QJsonObject();
  }
  QString Text(const QJsonObject& o, const char* key) {
    return Check(o, key, o.value(QLatin1String(key)).isString())
               ? o.value(QLatin1String(key)).toString()
               : QString();
  }
  bool Flag(const QJsonObject& o, const char* key) {
    return Check(o, key, o.value(QLatin1String(key)).isBool()) &&
           o.value(QLatin1String(key)).toBool();
  }
  QColor Colour(const QJsonObject& o, const char* key) {
    const QString text = Text(o, key);
    if (text.isEmpty()) return {};
    const QColor c = QColor::fromString(text);
    Check(o, key, c.isValid());
    return c;
  }
  // A window's inputs: texts and states only.
  QMap<QString, QVariant> Inputs(const QJsonObject& o, const char* key) {
    QMap<QString, QVariant> inputs;
    const QJsonObject section = Object(o, key);
    for (auto it = section.begin(); it != section.end(); ++it) {
      if (!it->isString() && !it->isBool()) {
        if (problem.isEmpty()) problem = QLatin1String(key) + QLatin1Char('.') + it.key();
        continue;
      }
      inputs.insert(it.key(), it->toVariant());
    }
    return inputs;
  }

 private:
  bool Check(const QJsonObject&, const char* key, bool ok) {
    if (!ok && problem.isEmpty()) problem = QString::fromLatin1(key);
    return ok;
  }
};

TDesignReadResult Refused(const QString& message) { return {std::nullopt, message}; }

}  // namespace

QByteArray DesignJson(const TDesignDocument& d) {
  QJsonObject design;
  TDesignDocument copy = d;
  for (int i = 0; i < 5; ++i) design.insert(QLatin1String(DesignKeys[i]), *DesignText(copy, i));
  QJsonObject analysis;
  analysis.insert(QStringLiteral("Z0"), d.z0);
  analysis.insert(QStringLiteral("wireDiameter"), d.wireDiameter);
  QJsonObject root;
  root.insert(QStringLiteral("format"), FormatName);
  root.insert(QStringLiteral("version"), DesignFormatVersion);
  root.insert(QStringLiteral("design"), design);
  root.insert(QStringLiteral("chart"), ChartJson(d.chart));
  root.insert(QStringLiteral("sweep"), InputsJson(d.sweep));
  root.insert(QStringLiteral("integrals"), InputsJson(d.integrals));
  root.insert(QStringLiteral("analysis"), analysis);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TDesignReadResult ParseDesignJson(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject())
    return Refused(QStringLiteral("nie je súbor návrhu Velmorat alebo je neúplný"));
  const QJsonObject root = doc.object();
  if (root.value(QStringLiteral("format")).toString() != FormatName)
    return Refused(QStringLiteral("nie je súbor návrhu Velmorat"));
  const QJsonValue version = root.value(QStringLiteral("version"));
  if (!version.isDouble() || version.toDouble() < 1)
    return Refused(QStringLiteral("nemá platnú verziu formátu"));
  if (version.toDouble() > DesignFormatVersion)
    return Refused(QStringLiteral("je z novšej verzie programu (formát %1, tento program číta %2)")
                       .arg(version.toDouble())
                       .arg(DesignFormatVersion));
  TReader r;
  TDesignDocument d;
  const QJsonObject design = r.Object(root, "design");
  for (int i = 0; i < 5; ++i) *DesignText(d, i) = r.Text(design, DesignKeys[i]);
  const QJsonObject chart = r.Object(root, "chart");
  for (const TFlag& f : ChartFlags) d.chart.*f.field = r.Flag(chart, f.key);
  for (const TColourKey& c : ChartColours) d.chart.*c.field = r.Colour(chart, c.key);
  d.chart.FminText = r.Text(chart, "fmin");
  d.sweep = r.Inputs(root, "sweep");
  d.integrals = r.Inputs(root, "integrals");
  const QJsonObject analysis = r.Object(root, "analysis");
  d.z0 = r.Text(analysis, "Z0");
  d.wireDiameter = r.Text(analysis, "wireDiameter");
  if (!r.problem.isEmpty())
    return Refused(QStringLiteral("má chybnú alebo chýbajúcu hodnotu „%1“").arg(r.problem));
  return {d, {}};
}

TDesignReadResult ReadDesignFile(const QString& path) {
  QFile file(path);
  const QString name = QFileInfo(path).fileName();
  if (!file.open(QIODevice::ReadOnly))
    return Refused(QStringLiteral("Súbor %1 sa nepodarilo otvoriť.").arg(name));
  // A design is a few kilobytes: anything far larger is not one.
  if (file.size() > 4 * 1024 * 1024)
    return Refused(QStringLiteral("Súbor %1 nie je súbor návrhu Velmorat.").arg(name));
  TDesignReadResult r = ParseDesignJson(file.readAll());
  if (!r.document) r.message = QStringLiteral("Súbor %1 %2.").arg(name, r.message);
  return r;
}

bool WriteDesignFile(const QString& path, const TDesignDocument& d) {
  const QByteArray bytes = DesignJson(d);
  return platform::SaveWhole(path,
                             [&](const platform::TChunkWriter& write) { return write(bytes); });
}

}  // namespace app

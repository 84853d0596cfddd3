// SPDX-License-Identifier: GPL-3.0-or-later
// Design files as bytes: the JSON written and read, each value held to its field. No file is
// touched here (the design fuzzer runs this part alone).
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <functional>

#include "app/DesignFile.h"
#include "platform/desktop/LocaleText.h"

namespace app {

namespace {

// Turns a design's content into JSON bytes and back, driven by one table of fields that both
// directions walk. Each entry names a value's section, key and kind and knows how to reach it
// inside a TDesignContent. Writing stores the values with a point as decimal mark; reading starts
// from a copy of the defaults, overwrites it field by field in the desktop's mark, and holds
// number texts to the length and key filter of their input field. The first problem found decides
// the message, and a refused file yields no content at all.
const QString FormatName = QStringLiteral("velmorat-design");

// ---- Numbers in the file and in the fields ----------------------------------------------------

QString DesktopMark() { return QString::fromStdString(platform::DecimalSeparator()); }

// A field's text with a point for the desktop's mark.
QString PointText(QString text) { return text.replace(DesktopMark(), QStringLiteral(".")); }

// A number text of a file in the desktop's mark: either mark is taken (a version 1 file kept
// the mark of the desktop that saved it).
QString DesktopText(QString text) {
  const QString mark = DesktopMark();
  // Both marks end up as the desktop's. With a comma desktop "1.5" becomes "1,5" here and the next
  // line changes nothing; with a point desktop this line changes nothing and the next turns "1,5"
  // into "1.5".
  text.replace(QLatin1Char('.'), mark);
  text.replace(QLatin1Char(','), mark);
  return text;
}

// A whole number as its canonical digits: those go into the file as a JSON number.
std::optional<qint64> WholeNumber(const QString& text) {
  // At most 15 digits, so the value fits a qint64 and is exact as the double that JSON carries.
  // Texts such as "007" or "1e5" do not match; they go into the file as text and come back as
  // typed.
  static const QRegularExpression whole(QStringLiteral("^-?(0|[1-9][0-9]{0,14})$"));
  if (!whole.match(text).hasMatch()) return std::nullopt;
  return text.toLongLong();
}

// An invalid colour is the button face: written as "".
QString ColourText(const QColor& c) { return c.isValid() ? c.name(QColor::HexRgb) : QString(); }

// ---- The fields of a file ---------------------------------------------------------------------

enum class TKind { Decimal, Whole, Flag, Colour };

// One value of the file: its section and key (and its control's name in version 1 files, where
// the sweep and the integrals were saved by their controls), its kind, and where it lives in
// the content. Problems name the key, qualified by the section where version 1 did so.
struct TField {
  const char* section;
  const char* key;
  // Null for a value that version 1 files never had; TReader::Read then leaves the default in
  // place.
  const char* keyV1;
  TKind kind;
  // Of the three accessors only the one for the entry's kind is set: text for Decimal and Whole,
  // flag for Flag, colour for Colour. Calling an empty one throws, so look at the kind first. The
  // pointer returned points into the content passed in and lives no longer than it.
  std::function<QString*(TDesignContent&)> text;
  std::function<bool*(TDesignContent&)> flag;
  std::function<QColor*(TDesignContent&)> colour;
};

// Joins two member pointers into one accessor: Text(&C::inputs, &D::f) called on c gives
// &c.inputs.f. The member pointers are captured by value, so the accessor can stay in the static
// table after this call.
template <typename Part>
std::function<QString*(TDesignContent&)> Text(Part TDesignContent::*part, QString Part::*field) {
  return [=](TDesignContent& c) { return &(c.*part.*field); };
}
template <typename Part>
std::function<bool*(TDesignContent&)> Flag(Part TDesignContent::*part, bool Part::*field) {
  return [=](TDesignContent& c) { return &(c.*part.*field); };
}
// Takes one member pointer instead of two, as the colours in the table all belong to the chart
// settings.
std::function<QColor*(TDesignContent&)> Colour(QColor TChartSettings::*field) {
  return [=](TDesignContent& c) { return &(c.chart.*field); };
}

using C = TDesignContent;
using D = platform::TDesignTexts;
using S = platform::TSweepSettings;
using I = platform::TIntegralSettings;
using A = platform::TAnalysisSettings;
using H = TChartSettings;

// Serves Decimal and Whole alike: both live in the content as the text typed, and the kind only
// changes how the file holds them.
TField TextField(const char* section, const char* key, const char* keyV1, TKind kind,
                 std::function<QString*(TDesignContent&)> text) {
  return {section, key, keyV1, kind, std::move(text), {}, {}};
}
TField FlagField(const char* section, const char* key, const char* keyV1,
                 std::function<bool*(TDesignContent&)> flag) {
  return {section, key, keyV1, TKind::Flag, {}, std::move(flag), {}};
}

// The table's order is the order of reading, so it settles which of several bad values gets
// reported. A new text field also needs an entry in Rules, or its length and characters go
// unchecked, and its section must be one of the five DesignJson lists, because the position there
// picks the object written to.
const std::vector<TField>& Fields() {
  // The version 1 names repeat, as "Edit1" does for the sweep and the integrals. That is no clash,
  // because a key is looked up inside its own section.
  static const std::vector<TField> fields = {
      TextField("design", "f", "f", TKind::Decimal, Text(&C::inputs, &D::f)),
      TextField("design", "O", "O", TKind::Decimal, Text(&C::inputs, &D::O)),
      TextField("design", "Alfa", "Alfa", TKind::Decimal, Text(&C::inputs, &D::Alfa)),
      TextField("design", "n", "n", TKind::Whole, Text(&C::inputs, &D::n)),
      TextField("design", "k", "k", TKind::Decimal, Text(&C::inputs, &D::k)),
      FlagField("chart", "polar", "polar", Flag(&C::chart, &H::ShowPolar)),
      FlagField("chart", "rectangular", "rectangular", Flag(&C::chart, &H::ShowRectangular)),
      FlagField("chart", "decibel", "decibel", Flag(&C::chart, &H::DecibelScale)),
      FlagField("chart", "grid", "grid", Flag(&C::chart, &H::ShowGrid)),
      FlagField("chart", "autoShow", "autoShow", Flag(&C::chart, &H::AutoShow)),
      FlagField("chart", "transparent", "transparent", Flag(&C::chart, &H::TransparentChart)),
      FlagField("chart", "mainOnTop", "mainOnTop", Flag(&C::chart, &H::MainOnTop)),
      FlagField("chart", "redrawOnResize", "redrawOnResize", Flag(&C::chart, &H::RedrawOnResize)),
      FlagField("chart", "hints", "hints", Flag(&C::chart, &H::ShowHints)),
      FlagField("chart", "necTrace", "necTrace", Flag(&C::chart, &H::ShowNecTrace)),
      {"chart", "background", "background", TKind::Colour, {}, {}, Colour(&H::BackgroundColour)},
      {"chart", "fill", "fill", TKind::Colour, {}, {}, Colour(&H::FillColour)},
      {"chart", "trace", "trace", TKind::Colour, {}, {}, Colour(&H::TraceColour)},
      {"chart",
       "necTraceColour",
       "necTraceColour",
       TKind::Colour,
       {},
       {},
       Colour(&H::NecTraceColour)},
      TextField("chart", "fmin", "fmin", TKind::Decimal, Text(&C::chart, &H::FminText)),
      FlagField("sweep", "wholeTurns", "CheckBox1", Flag(&C::sweep, &S::wholeTurns)),
      FlagField("sweep", "decibel", "CheckBox2", Flag(&C::sweep, &S::decibel)),
      FlagField("sweep", "delay", "CheckBox3", Flag(&C::sweep, &S::delay)),
      TextField("sweep", "turnsFrom", "Edit1", TKind::Decimal, Text(&C::sweep, &S::turnsFrom)),
      TextField("sweep", "turnsTo", "Edit2", TKind::Decimal, Text(&C::sweep, &S::turnsTo)),
      TextField("sweep", "pitchFrom", "Edit3", TKind::Decimal, Text(&C::sweep, &S::pitchFrom)),
      TextField("sweep", "pitchTo", "Edit4", TKind::Decimal, Text(&C::sweep, &S::pitchTo)),
      TextField("sweep", "circumferenceFrom", "Edit5", TKind::Decimal,
                Text(&C::sweep, &S::circumferenceFrom)),
      TextField("sweep", "circumferenceTo", "Edit6", TKind::Decimal,
                Text(&C::sweep, &S::circumferenceTo)),
      TextField("sweep", "anglePrecision", "Edit7", TKind::Whole,
                Text(&C::sweep, &S::anglePrecision)),
      TextField("sweep", "stepCount", "Edit8", TKind::Whole, Text(&C::sweep, &S::stepCount)),
      TextField("sweep", "floor", "Edit9", TKind::Decimal, Text(&C::sweep, &S::floor)),
      TextField("sweep", "delayMs", "Edit10", TKind::Whole, Text(&C::sweep, &S::delayMs)),
      TextField("integrals", "siCiX", "Edit1", TKind::Decimal, Text(&C::integrals, &I::siCiX)),
      TextField("integrals", "siCiPrecision", "ComboBox4", TKind::Whole,
                Text(&C::integrals, &I::siCiPrecision)),
      TextField("integrals", "fresnelX", "Edit3", TKind::Decimal,
                Text(&C::integrals, &I::fresnelX)),
      TextField("integrals", "fresnelPrecision", "ComboBox3", TKind::Whole,
                Text(&C::integrals, &I::fresnelPrecision)),
      TextField("integrals", "besselX", "Edit7", TKind::Decimal, Text(&C::integrals, &I::besselX)),
      TextField("integrals", "besselPrecision", "ComboBox2", TKind::Whole,
                Text(&C::integrals, &I::besselPrecision)),
      TextField("integrals", "besselOrder", "ComboBox1", TKind::Whole,
                Text(&C::integrals, &I::besselOrder)),
      TextField("analysis", "lineImpedance", "Z0", TKind::Decimal,
                Text(&C::analysis, &A::lineImpedance)),
      TextField("analysis", "wireDiameter", "wireDiameter", TKind::Decimal,
                Text(&C::analysis, &A::wireDiameter)),
      TextField("analysis", "feedHeight", nullptr, TKind::Decimal,
                Text(&C::analysis, &A::feedHeight)),
      TextField("analysis", "reflectorSide", nullptr, TKind::Decimal,
                Text(&C::analysis, &A::reflectorSide)),
      TextField("analysis", "cupHeight", nullptr, TKind::Decimal,
                Text(&C::analysis, &A::cupHeight)),
  };
  return fields;
}

// The sweep's parameter: one key in version 2, three radio buttons in version 1.
const struct {
  model::TSweepParameter p;
  const char* name;
  const char* radioV1;
} Parameters[] = {{model::TSweepParameter::N, "N", "RadioButton1"},
                  {model::TSweepParameter::Alfa, "Alfa", "RadioButton2"},
                  {model::TSweepParameter::O, "O", "RadioButton3"}};

// The NEC-2 model's reflector and winding, by name (version 2 on).
struct TReflectorName {
  model::TNecReflector kind;
  const char* name;
};
// Writing searches this table by kind and reading by name. A new reflector needs an entry: without
// one DesignJson would write no "reflector" key, and ReadNecChoices refuses a version 2 file that
// lacks it. The windings below work the same way.
const TReflectorName Reflectors[] = {{model::TNecReflector::Grid, "grid"},
                                     {model::TNecReflector::Cup, "cup"},
                                     {model::TNecReflector::Ground, "ground"}};
struct TWindingName {
  model::TNecWinding sense;
  const char* name;
};
const TWindingName Windings[] = {{model::TNecWinding::Right, "right"},
                                 {model::TNecWinding::Left, "left"}};

// Version 1 kept the sweep's and the integrals' values loose (absent ones stayed as the windows
// were) and named their problems with the section.
bool LooseV1(const char* section) {
  return QLatin1String(section) == QLatin1String("sweep") ||
         QLatin1String(section) == QLatin1String("integrals");
}

// A bad turnsFrom is reported as "sweep.Edit1" for a version 1 file and as "sweep.turnsFrom" for
// version 2, while a bad design value is just "f". The section is added in either version.
QString ProblemName(const TField& f, const char* key) {
  return LooseV1(f.section) ? QString::fromLatin1(f.section) + QLatin1Char('.') + QLatin1String(key)
                            : QString::fromLatin1(key);
}

// What each text's field takes: its length and its key filter, as the windows build them. A
// value is taken whole or refused, never cut as the field would cut it. The sweep's turns take
// a fraction whatever "N-celé číslo" says (the box may be checked after the value was typed).
const std::vector<TFieldRule>& Rules() {
  using K = TEntryFilterKind;
  // The keys are those of version 2, and version 1 values are looked up by them too. The table is
  // built once and not changed afterwards, so the pointers FieldRule hands out stay valid.
  static const std::vector<TFieldRule> rules = {
      {"design", "f", 8, K::UnsignedDecimal},
      {"design", "O", 8, K::UnsignedDecimal},
      {"design", "Alfa", 8, K::UnsignedDecimal},
      {"design", "n", 8, K::UnsignedInteger},
      {"design", "k", 8, K::UnsignedDecimal},
      {"chart", "fmin", 5, K::SignedDecimal},
      {"sweep", "turnsFrom", 7, K::UnsignedDecimal},
      {"sweep", "turnsTo", 7, K::UnsignedDecimal},
      {"sweep", "pitchFrom", 7, K::UnsignedDecimal},
      {"sweep", "pitchTo", 7, K::UnsignedDecimal},
      {"sweep", "circumferenceFrom", 7, K::UnsignedDecimal},
      {"sweep", "circumferenceTo", 7, K::UnsignedDecimal},
      {"sweep", "anglePrecision", 6, K::UnsignedInteger},
      {"sweep", "stepCount", 6, K::UnsignedInteger},
      {"sweep", "floor", 5, K::SignedDecimal},
      {"sweep", "delayMs", 5, K::UnsignedInteger},
      {"integrals", "siCiX", 7, K::SignedDecimal},
      {"integrals", "siCiPrecision", 10, K::IntegerWithExponent},
      {"integrals", "fresnelX", 7, K::SignedDecimal},
      {"integrals", "fresnelPrecision", 10, K::IntegerWithExponent},
      {"integrals", "besselX", 7, K::SignedDecimal},
      {"integrals", "besselPrecision", 10, K::IntegerWithExponent},
      {"integrals", "besselOrder", 3, K::SignedInteger},
      {"analysis", "lineImpedance", 10, K::UnsignedDecimal},
      {"analysis", "wireDiameter", 10, K::UnsignedDecimal},
      {"analysis", "feedHeight", 10, K::UnsignedDecimal},
      {"analysis", "reflectorSide", 10, K::UnsignedDecimal},
      {"analysis", "cupHeight", 10, K::UnsignedDecimal},
  };
  return rules;
}

// ---- Reading ------------------------------------------------------------------------------------

class TReader {
 public:
  // Keeps only a reference to the root, so the object must outlive the reader.
  TReader(const QJsonObject& root, int version) : root_(root), version_(version) {}
  // The name of the first value that failed; empty as long as all is well. ParseDesignJson decides
  // by it whether to go on.
  QString problem;

  QString detail;  // what is wrong with the value, when more than its being wrong

  // Reads one field into the content and notes a problem instead of stopping. The value may
  // already be stored when its rule refuses it, so the content is usable only if `problem` is
  // empty after the last call.
  void Read(const TField& f, TDesignContent& c) {
    const QJsonValue section = root_.value(QLatin1String(f.section));
    // A missing section fails here as well, since an absent key gives an undefined value, which is
    // no object. This holds for version 1 too: its leniency covers absent keys, not absent
    // sections.
    if (!section.isObject()) return Fail(QString::fromLatin1(f.section));
    const char* key = version_ == 1 ? f.keyV1 : f.key;
    if (!key) return;  // not in files of this version: stays as it was
    const QJsonValue v = section.toObject().value(QLatin1String(key));
    // Elsewhere an absent key is an error: ReadValue gets the undefined value, finds it to be
    // neither a bool, a text nor a number, and fails.
    if (v.isUndefined() && version_ == 1 && LooseV1(f.section)) return;  // stays as it was
    if (!ReadValue(f, v, c)) return Fail(ProblemName(f, key));
    if (f.kind != TKind::Decimal && f.kind != TKind::Whole) return;
    // Checked after storing, because the rule applies to the text in the desktop's mark as the
    // field would show it. Whole numbers read from JSON numbers pass through here too, so their
    // sign and length are held to the field as well.
    if (const TFieldRule* rule = FieldRule(f.section, f.key))
      if (const std::optional<QString> refusal = FieldRefusal(*f.text(c), *rule)) {
        // Must come before Fail, which fills `problem`. The detail is kept only for the first
        // problem; otherwise a later refusal would be attached to the name of an earlier value.
        if (problem.isEmpty()) detail = *refusal;
        Fail(ProblemName(f, key));
      }
  }

  void ReadParameter(TDesignContent& c) {
    // ParseDesignJson calls this only after all fields were read without a problem, so "sweep" is
    // known to be an object.
    const QJsonObject sweep = root_.value(QStringLiteral("sweep")).toObject();
    if (version_ == 1) {
      // A true button selects its parameter, and a false one clears the selection only if it is
      // that very parameter. Starting from Alfa, "RadioButton1" true and "RadioButton2" false give
      // N: by the second step the selection is no longer Alfa, so nothing is cleared. With all
      // three false none stays selected, absent buttons change nothing, and of several true ones
      // the last in the table wins.
      for (const auto& p : Parameters) {
        const QJsonValue v = sweep.value(QLatin1String(p.radioV1));
        if (v.isUndefined()) continue;
        if (!v.isBool()) return Fail(QStringLiteral("sweep.") + QLatin1String(p.radioV1));
        if (v.toBool())
          c.sweep.parameter = p.p;
        else if (c.sweep.parameter == p.p)
          c.sweep.parameter.reset();
      }
      return;
    }
    const QJsonValue v = sweep.value(QStringLiteral("parameter"));
    // Null is how DesignJson writes that no parameter is selected. An absent key is undefined, not
    // null, so it passes this line, matches no name and is refused below.
    if (v.isNull()) return c.sweep.parameter.reset();
    for (const auto& p : Parameters)
      if (v.isString() && v.toString() == QLatin1String(p.name)) {
        c.sweep.parameter = p.p;
        return;
      }
    Fail(QStringLiteral("sweep.parameter"));
  }

  void ReadNecChoices(TDesignContent& c) {
    // Version 1 files have neither choice, so the defaults stay.
    if (version_ == 1) return;
    const QJsonObject analysis = root_.value(QStringLiteral("analysis")).toObject();
    const QJsonValue reflector = analysis.value(QStringLiteral("reflector"));
    if (!Pick(reflector, Reflectors, c.analysis.reflector, &TReflectorName::kind))
      return Fail(QStringLiteral("reflector"));
    const QJsonValue winding = analysis.value(QStringLiteral("winding"));
    if (!Pick(winding, Windings, c.analysis.winding, &TWindingName::sense))
      return Fail(QStringLiteral("winding"));
  }

 private:
  // The entry of `table` named by the text `v`; false for anything else.
  template <typename Table, typename Value, typename Member>
  static bool Pick(const QJsonValue& v, const Table& table, Value& out, Member member) {
    // Also turns away an absent key. `out` is written only on a match, so a refused name leaves
    // the earlier choice as it was.
    if (!v.isString()) return false;
    for (const auto& entry : table)
      if (v.toString() == QLatin1String(entry.name)) {
        out = entry.*member;
        return true;
      }
    return false;
  }

  // Stores the value only when its JSON type suits the kind; on false the content keeps what it
  // had.
  bool ReadValue(const TField& f, const QJsonValue& v, TDesignContent& c) {
    switch (f.kind) {
      case TKind::Flag:
        if (!v.isBool()) return false;
        *f.flag(c) = v.toBool();
        return true;
      case TKind::Colour: {
        if (!v.isString()) return false;
        // An empty text means the button face and is stored as an invalid colour. An unreadable
        // colour name also gives an invalid QColor, so the next line looks at the text again to
        // tell the two apart.
        const QColor colour = v.toString().isEmpty() ? QColor() : QColor::fromString(v.toString());
        if (!v.toString().isEmpty() && !colour.isValid()) return false;
        *f.colour(c) = colour;
        return true;
      }
      case TKind::Whole:
        // Only version 2 on writes whole numbers as JSON numbers. A version 1 value, or a version
        // 2 text that was not in canonical digits, falls through and is read as text.
        if (version_ >= 2 && v.isDouble()) {
          const double x = v.toDouble();
          // 12 becomes the text "12", while 12.5 is refused. The limit of 1e15 keeps the cast to
          // qint64 in range and the value exact.
          if (x != std::trunc(x) || std::fabs(x) > 1e15) return false;
          *f.text(c) = QString::number(static_cast<qint64>(x));
          return true;
        }
        [[fallthrough]];
      case TKind::Decimal:
        // A decimal given as a JSON number is refused; DesignJson writes decimals as texts so that
        // their digits survive unchanged.
        if (!v.isString()) return false;
        *f.text(c) = DesktopText(v.toString());
        return true;
    }
    return false;
  }

  void Fail(const QString& name) {
    // Later failures leave the first name in place, so reading can run on through the remaining
    // fields.
    if (problem.isEmpty()) problem = name;
  }

  const QJsonObject& root_;
  int version_;
};

// The message is a phrase without a subject; ReadDesignFile puts the file's name before it.
TDesignReadResult Refused(const QString& message) { return {std::nullopt, message}; }

}  // namespace

QByteArray DesignJson(const TDesignContent& d) {
  // The accessors in the table take a content they may change, so a copy stands in for the const
  // argument.
  TDesignContent c = d;
  QJsonObject sections[5];
  // The positions matter: `sections` runs parallel to this list, and further down the sweep is
  // reached as 2 and the analysis as 4.
  const QStringList names = {QStringLiteral("design"), QStringLiteral("chart"),
                             QStringLiteral("sweep"), QStringLiteral("integrals"),
                             QStringLiteral("analysis")};
  for (const TField& f : Fields()) {
    QJsonObject& section = sections[names.indexOf(QLatin1String(f.section))];
    const QString key = QString::fromLatin1(f.key);
    switch (f.kind) {
      case TKind::Flag:
        section.insert(key, *f.flag(c));
        break;
      case TKind::Colour:
        section.insert(key, ColourText(*f.colour(c)));
        break;
      case TKind::Whole:
        // "12" goes out as the number 12. A text with no canonical whole number in it, an empty
        // one included, falls through and is written as text.
        if (const std::optional<qint64> n = WholeNumber(*f.text(c))) {
          section.insert(key, static_cast<double>(*n));
          break;
        }
        [[fallthrough]];
      case TKind::Decimal:
        section.insert(key, PointText(*f.text(c)));
        break;
    }
  }
  // Null is written when no parameter is selected, so the key is always there; the reader refuses
  // a version 2 file without it.
  QJsonValue parameter = QJsonValue::Null;
  for (const auto& p : Parameters)
    if (c.sweep.parameter == p.p) parameter = QLatin1String(p.name);
  sections[2].insert(QStringLiteral("parameter"), parameter);
  for (const auto& r : Reflectors)
    if (c.analysis.reflector == r.kind)
      sections[4].insert(QStringLiteral("reflector"), QLatin1String(r.name));
  for (const auto& w : Windings)
    if (c.analysis.winding == w.sense)
      sections[4].insert(QStringLiteral("winding"), QLatin1String(w.name));
  QJsonObject root;
  root.insert(QStringLiteral("format"), FormatName);
  root.insert(QStringLiteral("version"), DesignFormatVersion);
  for (int i = 0; i < 5; ++i) root.insert(names[i], sections[i]);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Checks the envelope first (JSON, format name, version), then the fields, each step relying on
// the one before. The caller's defaults are never changed.
TDesignReadResult ParseDesignJson(const QByteArray& json, const TDesignContent& defaults) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject())
    return Refused(QCoreApplication::translate("DesignFile", "nie je súbor návrhu Velmorat alebo je neúplný"));
  const QJsonObject root = doc.object();
  // An absent or non-text "format" converts to an empty text and is refused here like a wrong
  // name.
  if (root.value(QStringLiteral("format")).toString() != FormatName)
    return Refused(QCoreApplication::translate("DesignFile", "nie je súbor návrhu Velmorat"));
  const QJsonValue version = root.value(QStringLiteral("version"));
  // Runs before the test for a newer version: 0, 1.5 and 2.5 have no valid version, while 3 is
  // refused as newer than 2.
  if (!version.isDouble() || version.toDouble() < 1 ||
      version.toDouble() != std::trunc(version.toDouble()))
    return Refused(QCoreApplication::translate("DesignFile", "nemá platnú verziu formátu"));
  if (version.toDouble() > DesignFormatVersion)
    return Refused(QCoreApplication::translate("DesignFile", "je z novšej verzie programu (formát %1, tento program číta %2)")
                       .arg(version.toDouble())
                       .arg(DesignFormatVersion));
  // The checks above leave only the whole numbers 1 and 2, so the cast loses nothing.
  TReader r(root, static_cast<int>(version.toDouble()));
  TDesignContent c = defaults;
  // Every field is read even after a failure; the first name noted stands.
  for (const TField& f : Fields()) r.Read(f, c);
  if (r.problem.isEmpty()) r.ReadParameter(c);
  if (r.problem.isEmpty()) r.ReadNecChoices(c);
  if (!r.problem.isEmpty() && !r.detail.isEmpty())
    return Refused(QCoreApplication::translate("DesignFile", "má chybnú hodnotu „%1“: %2").arg(r.problem, r.detail));
  if (!r.problem.isEmpty())
    return Refused(QCoreApplication::translate("DesignFile", "má chybnú alebo chýbajúcu hodnotu „%1“").arg(r.problem));
  return {c, {}};
}

const TFieldRule* FieldRule(const char* section, const char* key) {
  // Compares the characters, not the pointers, so any equal text finds its rule. Flags and colours
  // have no entry and give null.
  for (const TFieldRule& r : Rules())
    if (std::strcmp(r.section, section) == 0 && std::strcmp(r.key, key) == 0) return &r;
  return nullptr;
}

std::optional<QString> FieldRefusal(const QString& text, const TFieldRule& rule) {
  // The length counts UTF-16 units. An empty text passes, as the loop below has nothing to refuse.
  if (text.size() > rule.maxLength)
    return QCoreApplication::translate("DesignFile", "viac ako %1 znakov, koľko pojme políčko").arg(rule.maxLength);
  // Typed key by key into the empty field, every key must get through its filter.
  const char16_t mark = DesktopMark().isEmpty() ? u',' : DesktopMark().at(0).unicode();
  // Holds what the field would contain so far. The filter gets it with each new character and can
  // therefore judge a character by what precedes it, not just by itself.
  std::u16string typed;
  for (const QChar c : text) {
    const char16_t ch = EnteredCharacter(rule.filter, c.unicode(), mark);
    if (!FilterKey(rule.filter, typed, ch, mark).pass)
      return QCoreApplication::translate("DesignFile", "znak „%1“, ktorý políčko neprijme").arg(c);
    // The character as entered is added, not the one from the text, so the next one is judged
    // against what the field would really hold. The caller's text is not altered.
    typed += ch;
  }
  return std::nullopt;
}

}  // namespace app

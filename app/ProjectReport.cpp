// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectReport.h"

#include "platform/text/DateText.h"

namespace app {

QString ReportDateText(const QDateTime& when, const QLocale& locale) {
  const QDate d = when.date();
  const QTime t = when.time();
  numtext::TDateTimeParts parts;
  parts.year = d.year();
  parts.month = d.month();
  parts.day = d.day();
  parts.hour = t.hour();
  parts.minute = t.minute();
  parts.second = t.second();
  const QString month = locale.standaloneMonthName(d.month(), QLocale::LongFormat);
  return QString::fromStdString(numtext::FormatReportDate(parts, month.toStdString(), ":"));
}

QStringList ProjectReportLines(const TReportTexts& t, const QString& dateText) {
  const QString stars = QStringLiteral("**********************************");
  return {
      stars,
      QStringLiteral("   Velmorat v1.0"),
      stars,
      QString(),
      QStringLiteral("Projekt vytvorený dňa:") + dateText,
      QString(),
      QStringLiteral("Vstupné parametre:"),
      QStringLiteral("=================="),
      QStringLiteral("  Frekvencia                = ") + t.f + QStringLiteral(" MHz   (Lam = ") +
          t.Lambda + QStringLiteral(" m)"),
      QStringLiteral("  Koeficient obvodu špirály = ") + t.O,
      QStringLiteral("  Uhol stúpania závitu      = ") + t.Alfa + QStringLiteral("°"),
      QStringLiteral("  Počet závitov             = ") + t.n + QStringLiteral(" záv."),
      QString(),
      QStringLiteral("Vypočítané hodnoty:"),
      QStringLiteral("==================="),
      QStringLiteral("  Zisk antény               = ") + t.G + QStringLiteral(" dB"),
      QStringLiteral("  Rezistancia antény        = ") + t.R + QStringLiteral(" Ohm"),
      QStringLiteral("  Dĺžka špirály             = ") + t.L + QStringLiteral(" cm"),
      QStringLiteral("  Priemer špirály           = ") + t.D + QStringLiteral(" cm"),
      QStringLiteral("  Rozostup závitov          = ") + t.RZ + QStringLiteral(" cm"),
      QStringLiteral("  Dĺžky jedného závitu      = ") + t.LZ + QStringLiteral(" cm"),
      QStringLiteral("  Dĺžka vodiča špirály      = ") + t.LV + QStringLiteral(" cm"),
      QStringLiteral("  Priemer reflektora        = min.") + t.DR + QStringLiteral(" cm"),
  };
}

}  // namespace app

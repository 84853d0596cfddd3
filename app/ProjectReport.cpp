// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectReport.h"

#include <QCoreApplication>

#include "platform/text/DateText.h"

namespace app {

// Expects a valid `when`: an invalid one yields 0 for the year, month and day and -1 for the hour,
// minute and second, and these go on unchecked. The numbers travel in `parts`, while the month
// name and the words before the time are passed as finished texts.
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
  // toStdString and fromStdString both work in UTF-8, so accented letters in month names and in "v
  // čase" survive the trip through std::string.
  return QString::fromStdString(numtext::FormatReportDate(
      parts, month.toStdString(), ":",
      QCoreApplication::translate("ProjectReport", " v čase: ").toStdString()));
}

QStringList ProjectReportLines(const TReportTexts& t, const QString& dateText) {
  const QString stars = QStringLiteral("**********************************");
  return {
      stars,
      QStringLiteral("   Velmorat v1.0"),
      stars,
      QString(),
      QCoreApplication::translate("ProjectReport", "Projekt vytvorený dňa:") + dateText,
      QString(),
      QCoreApplication::translate("ProjectReport", "Vstupné parametre:"),
      QStringLiteral("=================="),
      QCoreApplication::translate("ProjectReport", "  Frekvencia                = ") + t.f +
          QStringLiteral(" MHz   (Lam = ") + t.Lambda + QStringLiteral(" m)"),
      QCoreApplication::translate("ProjectReport", "  Koeficient obvodu špirály = ") + t.O,
      QCoreApplication::translate("ProjectReport", "  Uhol stúpania závitu      = ") + t.Alfa +
          QStringLiteral("°"),
      QCoreApplication::translate("ProjectReport", "  Počet závitov             = ") + t.n +
          QCoreApplication::translate("ProjectReport", " záv."),
      QString(),
      QCoreApplication::translate("ProjectReport", "Vypočítané hodnoty:"),
      QStringLiteral("==================="),
      QCoreApplication::translate("ProjectReport", "  Zisk antény               = ") + t.G +
          QStringLiteral(" dB"),
      QCoreApplication::translate("ProjectReport", "  Rezistancia antény        = ") + t.R +
          QStringLiteral(" Ohm"),
      QCoreApplication::translate("ProjectReport", "  Dĺžka špirály             = ") + t.L +
          QStringLiteral(" cm"),
      QCoreApplication::translate("ProjectReport", "  Priemer špirály           = ") + t.D +
          QStringLiteral(" cm"),
      QCoreApplication::translate("ProjectReport", "  Rozostup závitov          = ") + t.RZ +
          QStringLiteral(" cm"),
      QCoreApplication::translate("ProjectReport", "  Dĺžky jedného závitu      = ") + t.LZ +
          QStringLiteral(" cm"),
      QCoreApplication::translate("ProjectReport", "  Dĺžka vodiča špirály      = ") + t.LV +
          QStringLiteral(" cm"),
      QCoreApplication::translate("ProjectReport", "  Priemer reflektora        = min.") + t.DR +
          QStringLiteral(" cm"),
  };
}

}  // namespace app

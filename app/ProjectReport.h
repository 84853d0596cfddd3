// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project report: 23 lines that copy the main window's field texts under fixed labels.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace app {

// The field texts the report copies, as the fields hold them.
struct TReportTexts {
  QString f;       // Edit1
  QString Lambda;  // Edit12
  QString O;       // Edit2
  QString Alfa;    // Edit3
  QString n;       // Edit4
  QString G;       // Edit5
  QString R;       // Edit6
  QString L;       // Edit8
  QString D;       // Edit11
  QString RZ;      // Edit13
  QString LZ;      // Edit10
  QString LV;      // Edit9
  QString DR;      // Edit14
};

// " d. mmmm yyyy v čase: hh:mm:ss AM/PM" with the locale's stand-alone month name.
QString ReportDateText(const QDateTime& when, const QLocale& locale);

// The 23 lines; `dateText` follows "Projekt vytvorený dňa:" on line 5.
QStringList ProjectReportLines(const TReportTexts& t, const QString& dateText);

}  // namespace app

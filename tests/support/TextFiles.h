// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of the text files the program writes, made by hand for the checks, and plain
// file reading and writing for the tests.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTest>

// Windows-1250 by hand, for the characters the program writes, so that the check does not
// lean on the encoder it checks.
inline QByteArray Cp1250(const QString& text) {
  static const QHash<QChar, char> table = {
      {u'á', '\xE1'}, {u'ä', '\xE4'}, {u'č', '\xE8'}, {u'ď', '\xEF'}, {u'é', '\xE9'},
      {u'í', '\xED'}, {u'ĺ', '\xE5'}, {u'ľ', '\xBE'}, {u'ň', '\xF2'}, {u'ó', '\xF3'},
      {u'ô', '\xF4'}, {u'ŕ', '\xE0'}, {u'š', '\x9A'}, {u'ť', '\x9D'}, {u'ú', '\xFA'},
      {u'ý', '\xFD'}, {u'ž', '\x9E'}, {u'Ď', '\xCF'}, {u'Ĺ', '\xC5'}, {u'°', '\xB0'},
      {u'Š', '\x8A'}, {u'Ú', '\xDA'}, {u'—', '\x97'}};
  QByteArray out;
  for (QChar c : text) {
    if (c.unicode() < 0x80)
      out += char(c.unicode());
    else if (table.contains(c))
      out += table.value(c);
    else
      out += '?';  // a character this table lacks shows up as a mismatch
  }
  return out;
}

inline QByteArray ExpectedFile(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += Cp1250(l) + "\r\n";
  return out + "\r\n";
}

inline QByteArray Read(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

inline void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

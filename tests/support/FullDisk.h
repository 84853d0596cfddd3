// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save over an old file on a disk that fills after `room` bytes: the save must warn once with
// `message`, the system's reason and that the old file is unchanged, keep the old file byte for
// byte and leave no temporary file behind.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>

#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/TextFiles.h"

// The message of a failed save: the window's `failure`, the system's text for `error`, and
// whether an old file was kept.
inline QString SaveFailureMessage(const QString& failure, int error, bool oldFileKept) {
  QString text = failure + QStringLiteral("\nDôvod: ") +
                 QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
  if (oldFileKept) text += QStringLiteral("\nPôvodný súbor ostal nezmenený.");
  return text;
}

inline void ExpectFullDiskKeepsOldFile(FakeServices& fake, const QString& name, rlim_t room,
                                       const QString& message, const std::function<void()>& save) {
  QTemporaryDir dir;
  QByteArray old;
  for (int i = 0; i < 400; ++i) old += "old contents " + QByteArray::number(i) + "\r\n";
  Write(dir.filePath(name), old);
  fake.saveAnswer = dir.filePath(name);
  {
    FileSizeLimit limit(room);
    QVERIFY(limit.InForce());
    save();
  }
  QCOMPARE(fake.messages.size(), 1);
  QCOMPARE(fake.messages[0].text, SaveFailureMessage(message, EFBIG, true));
  QCOMPARE(fake.messages[0].kind, RecordedMessage::Kind::Warning);
  QCOMPARE(Read(dir.filePath(name)), old);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for an outside program (nec2c): a shell script with the given body.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QString Script(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write("#!/bin/sh\n" + body + "\n");
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: help, the version, a design file opened at start, and the batch run
// (`velmorat --batch`), which computes a design without any window on screen and writes the
// same texts and files the windows would.

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// Exit statuses of the command line besides 0.
inline constexpr int ExitInvalidInput = 2;  // a wrong option, design or design file
inline constexpr int ExitWriteFailed = 3;   // a file asked for could not be written

// True when the arguments ask for no window (a batch run, help, the version, or an option that
// only a batch run takes): the program then needs no display and uses Qt's offscreen platform.
// Looked at before the application exists, so that the platform can still be chosen.
bool RunsWithoutWindows(int argc, const char* const* argv);
// Before the application exists: the offscreen platform, and a private runtime folder when the
// desktop gives none (Qt would make one itself, but say so on the standard error scripts read).
void PrepareRunWithoutDesktop();

// What the program does after reading its command line: end at once with `exitStatus` (help,
// version, a wrong command line, a finished batch run), or start the windows and open `design`
// when one was named.
struct TStart {
  std::optional<int> exitStatus;
  QString design;
};

// Reads the application's arguments (Qt's own already taken out) and runs a batch run there
// and then; needs the QApplication.
TStart HandleCommandLine(const QStringList& args);

}  // namespace app

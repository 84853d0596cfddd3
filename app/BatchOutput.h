// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a batch run prints, and how it reads a number the user gave: one place for every part of
// the command line, so that a failed write to the standard output is noticed whichever part
// printed.

#include <QString>
#include <cstdio>

namespace app {

// Writes `text` in the desktop's encoding and flushes; the first failure on the standard output
// is kept for StandardOutputWritten().
void Print(std::FILE* stream, const QString& text);
// One line on the standard error output.
void PrintError(const QString& text);
// Whether everything printed reached the standard output (not so on a full disk, /dev/full);
// when not, the error output says so once.
bool StandardOutputWritten();

// Either decimal mark is taken on the command line, whatever the locale; the document holds the
// locale's, as a user would type it.
QString LocaleNumber(QString text);

}  // namespace app

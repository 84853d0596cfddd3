#pragma once
// Text files as the program writes them: Windows-1250, every line ended by CR LF, and one more
// CR LF at the end. The lines are streamed, so a list of millions of lines is never held as
// one text.

#include <QString>
#include <cstdint>
#include <functional>

namespace app {

// Writes `count` lines, line i being `line(i)`, to `path`. The file is replaced only when all
// of it was written; an existing file stays whole on any failure, which returns false.
bool SaveLinesCp1250(const QString& path, std::int64_t count,
                     const std::function<QString(std::int64_t)>& line);

}  // namespace app

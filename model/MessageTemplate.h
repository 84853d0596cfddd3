// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message the model builds from parts, kept as its pattern and its parts: the pattern is a
// fixed Slovak text marked for translation with %1 … %9 where the parts go, so that a window
// can show it in its own language and the model's own text stays as it always read.

#include <string>
#include <string_view>
#include <vector>

namespace model {

struct TMessageTemplate {
  const char* pattern = "";
  std::vector<std::string> args;  // %1, %2, …
};

// The pattern with each %N replaced by args[N-1] (a %N without a part stays as it is).
std::string FillMessage(std::string_view pattern, const std::vector<std::string>& args);
inline std::string FillMessage(const TMessageTemplate& m) { return FillMessage(m.pattern, m.args); }

}  // namespace model

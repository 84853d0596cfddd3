// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MessageTemplate.h"

namespace model {

// Copies the pattern in a single pass, so a %1 inside an inserted part is not expanded again. Only
// one digit is read: %12 is part 1 followed by "2".
std::string FillMessage(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < args.size()) {
        out += args[n];
        // Steps onto the digit; the loop's own increment then passes it.
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace model

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/VectorState.h"

namespace model {
namespace {
#if defined(__x86_64__) && defined(__GNUC__)
// The target attribute allows the AVX instruction in this function alone.
__attribute__((target("avx"), noinline)) void ZeroUpperHalves() { __builtin_ia32_vzeroupper(); }
#endif
}  // namespace

void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
  // Asked once; on a processor without AVX the instruction would be illegal.
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) ZeroUpperHalves();
#endif
}

}  // namespace model

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Velmorat's one entry point on a Debian 12 machine:
#   bash build.sh run    install what is missing, build, start the program
#   bash build.sh test   install what is missing, build with sanitizers, run every test
#   bash build.sh bench  install what is missing, build optimised, run the benchmarks
#   bash build.sh fuzz [RUNS]  fuzz the number texts and the design checks, then nec2c's output,
#                        with libFuzzer (default 10000000 inputs each), starting from
#                        tests/fuzz/corpus and tests/fuzz/nec_corpus
#   bash build.sh package  install what is missing, build optimised, make the Debian package
#                        build-package/velmorat_1.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ ninja-build qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core libgl-dev qt6-translations-l10n nec2c
          qt6-tools-dev qt6-l10n-tools)

# The package: PNG icons drawn from the SVG, the man page from --help, the dependencies read
# off the shared libraries.
PACKAGE_PACKAGES=(librsvg2-bin help2man dpkg-dev)
# The tests compile real locales with localedef, build the package and check it with the
# desktop's own tools; the printed PDF is read back with pdftotext (poppler-utils); the fuzzer
# needs clang and its runtime.
TEST_PACKAGES=(locales "${PACKAGE_PACKAGES[@]}" desktop-file-utils appstream shared-mime-info
               poppler-utils)
# The see-through benchmark times the charts on a real X server it starts itself.
BENCH_PACKAGES=(xvfb)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-run}" in
  run)
    install_missing
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORAT_TESTS=OFF -DVELMORAT_BENCH=OFF
    cmake --build build -j "$jobs" --target velmorat
    exec ./build/velmorat
    ;;
  test)
    install_missing "${TEST_PACKAGES[@]}"
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAT_SANITIZE=ON \
      -DVELMORAT_BENCH=OFF
    cmake --build build-test -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_odr_violation=0
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd build-test
    ctest --output-on-failure -j "$jobs" </dev/null
    ;;
  bench)
    install_missing "${BENCH_PACKAGES[@]}"
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORAT_TESTS=OFF
    cmake --build build-bench -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    # Every benchmark program, and nothing else of the folder (moc folders, CMake files).
    for b in build-bench/bench/bench_*; do
      if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi
    done
    ;;
  fuzz)
    install_missing "${FUZZ_PACKAGES[@]}"
    runs="${2:-10000000}"
    mkdir -p build-fuzz/corpus
    # The Qt-free model and number texts only, with clang's fuzzer and the same sanitizers as
    # the test build. New inputs the fuzzer keeps go to build-fuzz/corpus; copy the telling
    # ones to tests/fuzz/corpus so that every test run replays them.
    clang++ -std=c++20 -O1 -g -I. -fno-omit-frame-pointer \
      -fsanitize=fuzzer,address,undefined,float-cast-overflow \
      -fno-sanitize-recover=undefined,float-cast-overflow \
      platform/text/NumberText.cpp model/*.cpp tests/fuzz/fuzz_numbers.cpp -o build-fuzz/fuzz_numbers
    ./build-fuzz/fuzz_numbers -runs="$runs" -max_len=256 -print_final_stats=1 \
      build-fuzz/corpus tests/fuzz/corpus
    # nec2c's output: the parser and the plausibility check, from real outputs.
    mkdir -p build-fuzz/nec_corpus
    clang++ -std=c++20 -O1 -g -I. -fno-omit-frame-pointer \
      -fsanitize=fuzzer,address,undefined,float-cast-overflow \
      -fno-sanitize-recover=undefined,float-cast-overflow \
      platform/text/NumberText.cpp model/*.cpp tests/fuzz/fuzz_nec_output.cpp \
      -o build-fuzz/fuzz_nec_output
    ./build-fuzz/fuzz_nec_output -runs="$runs" -max_len=32768 -print_final_stats=1 \
      build-fuzz/nec_corpus tests/fuzz/nec_corpus
    ;;
  package)
    install_missing "${PACKAGE_PACKAGES[@]}"
    cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORAT_TESTS=OFF \
      -DVELMORAT_BENCH=OFF
    cmake --build build-package -j "$jobs"
    (cd build-package && cpack -G DEB)
    ls -l build-package/*.deb
    ;;
  *)
    echo "usage: bash build.sh run|test|bench|fuzz|package" >&2
    exit 2
    ;;
esac

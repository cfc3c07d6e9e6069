#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs the whole suite.
# Any report stops the test that caused it, which then fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-sanitize
# Leaks count as faults; offscreen Qt and fontconfig report none, so nothing is suppressed.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCURVELLA_BENCH=OFF \
  -DCURVELLA_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"

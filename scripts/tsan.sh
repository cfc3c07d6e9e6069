#!/usr/bin/env bash
# Builds the test programs outside the window and the program itself with
# ThreadSanitizer in build-tsan/, runs every one of those programs and
# the whole-program pictures (on 1, 2 and 8 threads). Any report stops the
# test that caused it, which then fails. Arguments go to each test program
# (--gtest_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-tsan
# Nothing is suppressed. The window's test programs are left out: Qt is not
# instrumented, so its own thread pool (which its painting starts) syncs
# where ThreadSanitizer cannot see, and the only suppression that would
# hide those reports, all of libQt6Core, would also hide a race in a Qt
# container shared between our threads.
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
export QT_QPA_PLATFORM=offscreen
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCURVELLA_BENCH=OFF \
  -DCURVELLA_TSAN=ON "${launcher[@]}" >/dev/null
programs=()
for layer in base platform picture language view plot tools document editor print app; do
  programs+=("curvella_${layer}_tests")
done
cmake --build "$build" --parallel "$(nproc)" --target "${programs[@]}" curvella same_pixels
failed=()
for program in "${programs[@]}"; do
  echo "== $program"
  "$build/tests/$program" --gtest_brief=1 "$@" || failed+=("$program")
done
ctest --test-dir "$build" --output-on-failure -R '^golden_renders$' || failed+=(golden_renders)
if ((${#failed[@]})); then
  echo "Failed under ThreadSanitizer: ${failed[*]}" >&2
  exit 1
fi

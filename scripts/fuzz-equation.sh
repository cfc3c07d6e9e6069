#!/usr/bin/env bash
# Fuzzes the equation compiler and evaluator with libFuzzer for the given
# number of seconds (default 60, 0 for no limit) in build-fuzz/. Further
# arguments go to libFuzzer (for example -runs=10000000).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift $(($# > 0 ? 1 : 0))
build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCURVELLA_FUZZ=ON -DBUILD_TESTING=OFF -DCURVELLA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target equation_fuzz
corpus="$build/corpus/equation"
mkdir -p "$corpus"
cp -n tests/fuzz/corpus/equation/* "$corpus"/
# 2048 bytes reach the token limit of a slot.
exec "$build/tests/fuzz/equation_fuzz" "$corpus" -dict=tests/fuzz/equation.dict \
  -max_total_time="$seconds" -max_len=2048 -timeout=5 -print_final_stats=1 -artifact_prefix="$build/" "$@"

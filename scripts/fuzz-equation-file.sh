#!/usr/bin/env bash
# Fuzzes the equation file reader with libFuzzer for the given number of
# seconds (default 60) in its own build folder, build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCURVELLA_FUZZ=ON -DBUILD_TESTING=OFF -DCURVELLA_BENCH=OFF >/dev/null
cmake --build "$build" --target equation_file_fuzz
corpus="$build/corpus/equation_file"
mkdir -p "$corpus"
cp -n tests/fuzz/corpus/equation_file/* "$corpus"/
exec "$build/tests/fuzz/equation_file_fuzz" "$corpus" -dict=tests/fuzz/equation_file.dict \
  -max_total_time="$seconds" -max_len=8192 -timeout=5 -print_final_stats=1 -artifact_prefix="$build/"

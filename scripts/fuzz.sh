#!/usr/bin/env bash
# Builds one libFuzzer target with clang and the sanitizers in build-fuzz/
# and runs it on its corpus for the given number of seconds (0: no limit).
# Usage: scripts/fuzz.sh NAME MAX_LEN [seconds (60)] [libFuzzer flags...]
# NAME is equation or equation_file: target NAME_fuzz, dictionary and seed
# corpus tests/fuzz/NAME.dict and tests/fuzz/corpus/NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."
name="$1"
max_len="$2"
seconds="${3:-60}"
shift $(($# > 2 ? 3 : $#))
build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCURVELLA_FUZZ=ON -DBUILD_TESTING=OFF -DCURVELLA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${name}_fuzz"
corpus="$build/corpus/$name"
mkdir -p "$corpus"
cp -n "tests/fuzz/corpus/$name"/* "$corpus"/
exec "$build/tests/fuzz/${name}_fuzz" "$corpus" -dict="tests/fuzz/$name.dict" \
  -max_total_time="$seconds" -max_len="$max_len" -timeout=5 -print_final_stats=1 -artifact_prefix="$build/" "$@"

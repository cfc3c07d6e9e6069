#!/usr/bin/env bash
# Whole-process comparison of `curvella render --threads 2` with
# `--threads 1` on two implicit pictures at 800x600, run interleaved so both
# see the same machine. Prints the median wall times, their ratio, and
# whether the pictures are byte-identical.
# Usage: bench/compare_threads.sh [runs] [threads]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
threads=${2:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
program=build/src/curvella

# name|quality|view|equation
cases=("circle|32000|2d|x^2+y^2=25" "sphere|400|3d|x^2+y^2+z^2=25")

elapsed_us() {  # command...
  local start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  echo $((($(date +%s%N) - start) / 1000))
}

median_ms() {
  sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

printf '%-8s %12s %12s %7s %s\n' case "1 thread ms" "$threads threads ms" ratio pictures
for c in "${cases[@]}"; do
  IFS='|' read -r name quality view equation <<<"$c"
  render() {  # threads output
    "$program" render --eq "$equation" --quality "$quality" --view "$view" --threads "$1" -o "$2"
  }
  one=() many=()
  for ((i = 0; i < runs; i++)); do
    one+=("$(elapsed_us render 1 "$work/$name-1.png")")
    many+=("$(elapsed_us render "$threads" "$work/$name-n.png")")
  done
  a=$(printf '%s\n' "${one[@]}" | median_ms)
  b=$(printf '%s\n' "${many[@]}" | median_ms)
  same=$(cmp -s "$work/$name-1.png" "$work/$name-n.png" && echo identical || echo DIFFER)
  printf '%-8s %12s %12s %7s %s\n' "$name" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", b/a}')" "$same"
done

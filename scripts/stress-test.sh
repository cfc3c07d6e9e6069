#!/usr/bin/env bash
# Runs the whole suite several times in a row while busy loops load the
# machine, to show the tests wait on conditions rather than on time.
# Usage: scripts/stress-test.sh [runs (5)] [busy loops (2)] [ctest options...]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
loops=${2:-2}
shift $(($# < 2 ? $# : 2))
if [[ ! -f build/CTestTestfile.cmake ]]; then
  echo "no build/ yet: run scripts/build.sh first" >&2
  exit 2
fi
export QT_QPA_PLATFORM=offscreen

busy=()
stop_busy() {
  ((${#busy[@]})) || return 0
  kill "${busy[@]}" 2>/dev/null
  wait "${busy[@]}" 2>/dev/null
  busy=()
}
trap stop_busy EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < loops; i++)); do
  (while :; do :; done) &
  busy+=($!)
done

failed=0
for ((r = 1; r <= runs; r++)); do
  start=$SECONDS
  # A hung test fails after five minutes instead of stalling the run.
  if ctest --test-dir build --parallel 2 --timeout 300 --output-on-failure "$@"; then
    echo "stress run $r/$runs passed in $((SECONDS - start)) s"
  else
    echo "stress run $r/$runs FAILED after $((SECONDS - start)) s"
    failed=1
    break
  fi
done
stop_busy
if ((failed)); then echo "stress test failed"; else echo "stress test: $runs runs passed under $loops busy loops"; fi
exit "$failed"

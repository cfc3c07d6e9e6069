#!/usr/bin/env bash
# Peak memory of whole `curvella render` processes drawing an implicit
# sphere in 3D at 800x600, at Quality 500, 2000 and 8000 on 1 and 2 threads:
# the maximum resident set that /usr/bin/time -v reports, each run a fresh
# process, so a case sees nothing an earlier one left. Given several
# programs (an older build beside this one), each case runs them in turn,
# interleaved. Prints the peak and wall time of every run and whether its
# picture is byte-identical to the first program's on 1 thread.
# Usage: bench/peak_memory.sh [program...]   (after scripts/build.sh;
# QUALITIES="500 2000" picks other qualities; 8000 on 1 thread takes a minute)
set -euo pipefail
cd "$(dirname "$0")/.."
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build/src/curvella)
qualities=${QUALITIES:-500 2000 8000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
equation='x^2+y^2+z^2=16'

printf '%-8s %-8s %-32s %10s %9s %s\n' quality threads program "peak MB" seconds picture
for quality in $qualities; do
  for threads in 1 2; do
    for ((p = 0; p < ${#programs[@]}; p++)); do
      picture="$work/q$quality-t$threads-p$p.png"
      /usr/bin/time -f '%M %e' -o "$work/usage" \
        "${programs[p]}" render --eq "$equation" --quality "$quality" --threads "$threads" -o "$picture" >/dev/null
      read -r kilobytes seconds <"$work/usage"
      reference="$work/q$quality-t1-p0.png"
      same=$(cmp -s "$reference" "$picture" && echo identical || echo DIFFER)
      printf '%-8s %-8s %-32s %10.1f %9s %s\n' "$quality" "$threads" "${programs[p]}" \
        "$(awk -v k="$kilobytes" 'BEGIN {print k / 1024}')" "$seconds" "$same"
    done
  done
done

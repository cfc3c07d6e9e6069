#!/usr/bin/env bash
# Whole-process comparison: `curvella render` against gnuplot (pngcairo) for
# the same three pictures at 800x600. Prints the median wall time of each.
# Usage: bench/compare_gnuplot.sh [runs]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
if ! command -v gnuplot >/dev/null; then
  sudo_cmd=""; [[ $(id -u) -ne 0 ]] && sudo_cmd="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends gnuplot-nox >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# An equation file with one box and its 2D and 3D styles.
style_file() {  # equation quality2d quality3d drawmode3d
  printf '%s\r\nDRAW_ATT {\r\n %s \r\n 1 \r\n 255 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n %s \r\n 3 \r\n 0 \r\n 0 \r\n 2 \r\n 1 \r\n %s \r\n 0 \r\n}\r\n' "$1" "$2" "$3" "$4"
}
style_file 'y=x/3+sin(x)' 1000 10 3 > "$work/curve.txt"
style_file 'z=x^2|+y^2|' 100 50 3 > "$work/surface.txt"
style_file 'x^2|+y^2|=25' 200 10 3 > "$work/circle.txt"

cat > "$work/curve.gp" <<GP
set terminal pngcairo size 800,600; set output "$work/g-curve.png"
set samples 1000; plot [-8:8][-5:5] x/3+sin(x)
GP
cat > "$work/surface.gp" <<GP
set terminal pngcairo size 800,600; set output "$work/g-surface.png"
set isosamples 51,51; set pm3d; splot [-5:5][-5:5] x**2+y**2 with pm3d
GP
cat > "$work/circle.gp" <<GP
set terminal pngcairo size 800,600; set output "$work/g-circle.png"
set isosamples 200,200; set contour base; set cntrparam levels discrete 25; unset surface; set view map
splot [-8:8][-5:5] x**2+y**2
GP

median_ms() {  # command...
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    times+=($((($(date +%s%N) - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

printf '%-8s %12s %12s\n' case curvella_ms gnuplot_ms
for c in curve surface circle; do
  ours=$(median_ms build/src/curvella render "$work/$c.txt" -o "$work/c-$c.png")
  theirs=$(median_ms gnuplot "$work/$c.gp")
  printf '%-8s %12s %12s\n' "$c" "$ours" "$theirs"
done

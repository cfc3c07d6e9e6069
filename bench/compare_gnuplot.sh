#!/usr/bin/env bash
# Whole-process comparison: `curvella render` against gnuplot (pngcairo) for
# the same pictures at 800x600, the two programs run in turn so that both
# see the same machine. Prints the median wall time of each. Then the cost of
# size: y=sin(x) at 800x600 and at 3840x2160, with the larger one's ratio
# to the smaller and its peak memory.
# Usage: bench/compare_gnuplot.sh [runs]   (after scripts/build.sh; CURVELLA=<program> to time another build)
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
printf '\r\n' > "$work/empty.txt"  # one empty box: the axes only
style_file 'y=sin(x)' 1000 10 3 > "$work/sine.txt"

cat > "$work/curve.gp" <<GP
set terminal pngcairo size 800,600; set output "$work/g-curve.png"
set samples 1000; plot [-8:8][-5:5] x/3+sin(x)
GP
cat > "$work/surface.gp" <<GP
set terminal pngcairo size 800,600; set output "$work/g-surface.png"
set isosamples 51,51; set pm3d; splot [-5:5][-5:5] x**2+y**2 with pm3d
GP
cat > "$work/empty.gp" <<GP
set terminal pngcairo size 800,600; set output "$work/g-empty.png"
set grid; plot [-6:6][-5:5] NaN notitle
GP
cat > "$work/circle.gp" <<GP
set terminal pngcairo size 800,600; set output "$work/g-circle.png"
set isosamples 200,200; set contour base; set cntrparam levels discrete 25; unset surface; set view map
splot [-8:8][-5:5] x**2+y**2
GP

now_us() { echo $(($(date +%s%N) / 1000)); }

median() {  # microseconds, one a line -> milliseconds
  sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

# Runs the two commands in turn, runs times each; prints both medians.
paired_ms() {  # "first command" "second command"
  local first=() second=()
  for ((i = 0; i < runs; i++)); do
    local start=$(now_us)
    eval "$1" >/dev/null 2>&1
    first+=($(($(now_us) - start)))
    start=$(now_us)
    eval "$2" >/dev/null 2>&1
    second+=($(($(now_us) - start)))
  done
  echo "$(printf '%s\n' "${first[@]}" | median) $(printf '%s\n' "${second[@]}" | median)"
}

ours="${CURVELLA:-build/src/curvella} render"
printf '%-8s %12s %12s %8s\n' case curvella_ms gnuplot_ms ratio
for c in empty curve surface circle; do
  read -r a b < <(paired_ms "$ours $work/$c.txt -o $work/c-$c.png" "gnuplot $work/$c.gp")
  printf '%-8s %12s %12s %8s\n' "$c" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", a / b}')"
done

read -r small large < <(paired_ms "$ours $work/sine.txt -o $work/small.png" \
  "$ours $work/sine.txt -o $work/large.png --size 3840x2160")
peak=$(/usr/bin/time -f %M $ours "$work/sine.txt" -o "$work/large.png" --size 3840x2160 2>&1 >/dev/null | tail -1)
printf '%-8s %12s\n' sine-800 "$small"
printf '%-8s %12s %8s  peak %s MB\n' sine-4k "$large" "$(awk -v a="$large" -v b="$small" 'BEGIN {printf "%.2f", a / b}')" \
  "$((peak / 1024))"

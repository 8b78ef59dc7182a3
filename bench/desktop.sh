#!/usr/bin/env bash
# Start-up time and peak resident memory on a real X server (a private Xvfb
# display with the openbox window manager), against the floor program.
#
# usage: bench/desktop.sh [build folder] [runs]   (a build with -DQELVARAN_BUILD_BENCH=ON)
#   The display is the first number no other server holds; Xvfb picks it.
#   QELVARAN_BENCH_SCALE=2 measures a high-density screen: 2560x2048 with the
#   toolkit's scale factor at 2, for the floor and the program alike.
set -euo pipefail

build=${1:-build}
runs=${2:-40}
floor="$build/bench/bench_floor"
startup="$build/bench/bench_startup"
path="$build/bench/bench_path"
for program in "$floor" "$startup" "$path"; do
  [ -x "$program" ] || { echo "no $program: configure with -DQELVARAN_BUILD_BENCH=ON and build" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
finish() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

scale=${QELVARAN_BENCH_SCALE:-1}
# With -displayfd the server binds the first free display number and, once it
# accepts connections, writes that number and a line break to the descriptor.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 $((1280 * scale))x$((1024 * scale))x24 -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
number=
for _ in $(seq 200); do
  read -r number <"$work/display" && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.05
done
[[ $number =~ ^[0-9]+$ ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$number"
DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work QT_SCALE_FACTOR=$scale
unset QT_QPA_PLATFORMTHEME || true

# Wall time of one run in microseconds.
run_time() {
  local start=${EPOCHREALTIME/./}
  "$1" >/dev/null 2>&1
  echo $((${EPOCHREALTIME/./} - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm the caches (fonts, shared libraries) before measuring.
for _ in 1 2 3; do run_time "$floor" >/dev/null; run_time "$startup" >/dev/null; done

# Alternately, the order swapped every round, so that drifts of the machine
# weigh on both alike.
: >"$work/floor" ; : >"$work/startup"
for round in $(seq "$runs"); do
  if ((round % 2)); then
    run_time "$floor" >>"$work/floor"; run_time "$startup" >>"$work/startup"
  else
    run_time "$startup" >>"$work/startup"; run_time "$floor" >>"$work/floor"
  fi
done
floor_median=$(median <"$work/floor")
startup_median=$(median <"$work/startup")
echo "start-up to the first paint, $runs runs each on $display at scale $scale with openbox:"
printf '  floor   median %8.1f ms\n' "$(echo "$floor_median / 1000" | bc -l)"
printf '  program median %8.1f ms\n' "$(echo "$startup_median / 1000" | bc -l)"
printf '  ratio %.3f (target at most 1.10)\n' "$(echo "$startup_median / $floor_median" | bc -l)"

# Peak resident memory, in KiB, of the floor and of the whole path.
peak() { /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1; }
: >"$work/floor_rss" ; : >"$work/path_rss"
for _ in 1 2 3 4 5; do
  peak "$floor" >>"$work/floor_rss"
  peak "$path" >>"$work/path_rss"
done
floor_rss=$(median <"$work/floor_rss")
path_rss=$(median <"$work/path_rss")
echo "peak resident memory, median of 5:"
echo "  floor            $floor_rss KiB"
echo "  the whole path   $path_rss KiB"
printf '  difference       %d KiB = %.2f MiB (target at most 12 MiB)\n' \
  "$((path_rss - floor_rss))" "$(echo "($path_rss - $floor_rss) / 1024" | bc -l)"

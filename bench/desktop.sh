#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Start-up and peak resident memory on a real X server (a private Xvfb display
# with the openbox window manager), against the floor program.
#
# usage: bench/desktop.sh [build folder] [pairs]   (a build with -DQELVARAN_BUILD_BENCH=ON)
#
# Start-up: the floor and the program are launched alternately, `pairs` times
# each (21 unless given) after 3 warm-up launches each. Each launch is timed
# from the shell's start of it to the moment the launch writes once its first
# window's first paint has been flushed (bench/first_paint.h), and to its exit,
# which follows at once; the ratio is that of the time to the first window,
# the exit's (a larger program takes longer to unmap) is shown beside it.
# Then one launch of each under
# callgrind on the same display counts its instructions. Both figures come
# from the same run, so that time the processor spends and time the launch
# waits (the window manager, the X server) are seen side by side.
#
# This is done at each screen scale of QELVARAN_BENCH_SCALES ("1 2" unless
# set: 2 is a 2560x2048 screen with the toolkit's scale factor at 2, for the
# floor and the program alike), each with the design face installed and
# hidden from fontconfig (tests/fontconfig/without-lateef.conf, where the
# program's built-in copy serves); QELVARAN_BENCH_FACES="installed" or
# "hidden" keeps one. QELVARAN_BENCH_INSTRUCTIONS=0 skips callgrind.
#
# Memory: the peak resident memory of the floor and of the whole path
# (bench_path), median of 5, at each scale with the face installed.
#
# Everything runs inside a session bus of its own, as on a desktop: without
# one, every Qt program forks at start-up to look for a bus launcher, and the
# fork's copy-on-write faults then weigh on a larger program more than on the
# floor, a cost no desktop session has.
#
# Needs Xvfb, openbox, xprop (x11-utils), dbus-run-session (dbus-daemon) and
# valgrind. The display is the first number no other server holds; Xvfb picks
# it.
set -euo pipefail

if [ -z "${QELVARAN_BENCH_SESSION_BUS:-}" ]; then
  export QELVARAN_BENCH_SESSION_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi

build=${1:-build}
pairs=${2:-21}
floor="$build/bench/bench_floor"
startup="$build/bench/bench_startup"
path="$build/bench/bench_path"
for program in "$floor" "$startup" "$path"; do
  [ -x "$program" ] || { echo "no $program: configure with -DQELVARAN_BUILD_BENCH=ON and build" >&2; exit 1; }
done
without_face="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/fontconfig/without-lateef.conf"
scales=${QELVARAN_BENCH_SCALES:-1 2}
faces=${QELVARAN_BENCH_FACES:-installed hidden}
instructions=${QELVARAN_BENCH_INSTRUCTIONS:-1}

work=$(mktemp -d)
: >"$work/memory"
server=
window_manager=
stop_display() {
  local pid
  for pid in $window_manager $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  server= window_manager=
}
trap 'stop_display; rm -rf "$work"' EXIT

# Polls until a condition holds, every 50 ms for at most 10 s.
poll() {
  local _
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# The number Xvfb writes to its descriptor once it accepts connections.
display_number_written() { read -r number <"$work/display" && [[ $number =~ ^[0-9]+$ ]]; }

# An EWMH window manager is there once the root names a check window that
# names itself in the same property (a stale property of one that has gone
# does not).
window_manager_running() {
  local check self
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
  [ -n "$check" ] || return 1
  self=$(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
  [ "$self" = "$check" ]
}

# Starts Xvfb with a screen for the scale, and openbox on it.
start_display() {
  local scale=$1 number=
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 $((1280 * scale))x$((1024 * scale))x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  server=$!
  poll display_number_written || {
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  }
  read -r number <"$work/display"
  export DISPLAY=":$number"
  openbox >"$work/openbox.log" 2>&1 &
  window_manager=$!
  poll window_manager_running || {
    echo "openbox did not start on $DISPLAY:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  }
}

# Wall times of one launch in microseconds, to its first window (the time
# the launch writes once its first paint has been flushed) and to its exit.
launch_time() {
  local start=${EPOCHREALTIME/./} painted
  painted=$("$1" 2>/dev/null | sed -n 's/^first paint //p')
  local end=${EPOCHREALTIME/./}
  [[ $painted =~ ^[0-9]+$ ]] || { echo "$1 did not say when it painted" >&2; exit 1; }
  echo $((painted - start)) $((end - start))
}

# Instructions of one launch, all threads, from start to exit.
launch_instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$1" >/dev/null 2>&1
  sed -n 's/^totals: *//p' "$work/callgrind.out"
}

# The median, the lowest and the highest of numbers, one a line.
summary() { sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'; }

load_average() { cut -d ' ' -f 1-3 /proc/loadavg; }

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORMTHEME FONTCONFIG_FILE || true

echo "start-up to the first window: $pairs launches each of the floor and the program, alternately"
echo "load average at the start: $(load_average)"
printf '%-5s %-9s | %-24s %-24s %-26s | %-20s | %-9s %-9s %s\n' scale face \
  "floor ms (range)" "program ms (range)" "ratio (pairs' range)" \
  "to exit: floor prog." "floor Ir" "prog. Ir" ratio

for scale in $scales; do
  start_display "$scale"
  export QT_SCALE_FACTOR=$scale
  for face in $faces; do
    case $face in
    installed) unset FONTCONFIG_FILE || true ;;
    hidden) export FONTCONFIG_FILE=$without_face ;;
    *) echo "unknown face setting: $face (installed or hidden)" >&2; exit 1 ;;
    esac
    # Warm the caches (fonts, shared libraries) before measuring.
    for _ in 1 2 3; do launch_time "$floor" >/dev/null; launch_time "$startup" >/dev/null; done
    # Alternately, the order swapped every pair, so that drifts of the
    # machine weigh on both alike.
    : >"$work/floor"; : >"$work/program"; : >"$work/ratios"
    : >"$work/floor_exit"; : >"$work/program_exit"
    for pair in $(seq "$pairs"); do
      if ((pair % 2)); then
        floor_time=$(launch_time "$floor"); program_time=$(launch_time "$startup")
      else
        program_time=$(launch_time "$startup"); floor_time=$(launch_time "$floor")
      fi
      read -r floor_window floor_end <<<"$floor_time"
      read -r program_window program_end <<<"$program_time"
      echo "$floor_window" >>"$work/floor"
      echo "$program_window" >>"$work/program"
      echo "$floor_end" >>"$work/floor_exit"
      echo "$program_end" >>"$work/program_exit"
      awk -v f="$floor_window" -v p="$program_window" 'BEGIN { print p / f }' >>"$work/ratios"
    done
    read -r floor_median floor_low floor_high < <(summary <"$work/floor")
    read -r program_median program_low program_high < <(summary <"$work/program")
    read -r _ ratio_low ratio_high < <(summary <"$work/ratios")
    read -r floor_exit _ _ < <(summary <"$work/floor_exit")
    read -r program_exit _ _ < <(summary <"$work/program_exit")
    if [ "$instructions" = 1 ]; then
      floor_instructions=$(launch_instructions "$floor")
      program_instructions=$(launch_instructions "$startup")
    else
      floor_instructions=0 program_instructions=0
    fi
    awk -v scale="$scale" -v face="$face" \
      -v fm="$floor_median" -v fl="$floor_low" -v fh="$floor_high" \
      -v pm="$program_median" -v pl="$program_low" -v ph="$program_high" \
      -v rl="$ratio_low" -v rh="$ratio_high" -v fe="$floor_exit" -v pe="$program_exit" \
      -v fi="$floor_instructions" -v pi="$program_instructions" 'BEGIN {
        printf "%-5s %-9s | %6.1f (%5.1f-%5.1f)     %6.1f (%5.1f-%5.1f)     %5.3f (%5.3f-%5.3f)        | %6.1f %6.1f %5.3f | ",
          scale, face, fm / 1000, fl / 1000, fh / 1000, pm / 1000, pl / 1000, ph / 1000, pm / fm, rl, rh,
          fe / 1000, pe / 1000, pe / fe
        if (fi > 0)
          printf "%7.2f M %7.2f M %5.3f\n", fi / 1e6, pi / 1e6, pi / fi
        else
          printf "(not counted)\n"
      }'
  done
  unset FONTCONFIG_FILE || true

  # Peak resident memory, in KiB, of the floor and of the whole path.
  peak() { /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1; }
  : >"$work/floor_rss"; : >"$work/path_rss"
  for _ in 1 2 3 4 5; do
    peak "$floor" >>"$work/floor_rss"
    peak "$path" >>"$work/path_rss"
  done
  read -r floor_rss _ _ < <(summary <"$work/floor_rss")
  read -r path_rss _ _ < <(summary <"$work/path_rss")
  awk -v scale="$scale" -v f="$floor_rss" -v p="$path_rss" 'BEGIN {
    printf "%-5s | %8d KiB   %8d KiB   %6.2f MiB\n", scale, f, p, (p - f) / 1024 }' >>"$work/memory"
  unset QT_SCALE_FACTOR
  stop_display
done
echo "load average at the end: $(load_average)"
echo "target: the program's start-up at most 1.05 times the floor's"
echo
echo "peak resident memory, median of 5 (target at scale 1: the whole path at most 12 MiB above the floor):"
printf '%-5s | %12s   %12s   %10s\n' scale floor "whole path" difference
cat "$work/memory"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Instruction counts under callgrind: creating, loading and unloading the main
# window against decoding its pictures alone, and one choice of a prophet with
# its repaint; then proof that a choice reads and decodes nothing.
#
# usage: bench/callgrind.sh [build folder]   (a build with -DQELVARAN_BUILD_BENCH=ON)
set -euo pipefail

build=${1:-build}
program="$build/bench/bench_windows"
[ -x "$program" ] || { echo "no $program: configure with -DQELVARAN_BUILD_BENCH=ON and build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# Only the measured repetitions are collected (the program toggles collection
# around each one), so a total divided by their number is the cost of one.
count() { # name repetitions arguments...
  local name=$1 repetitions=$2
  shift 2
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/$name.out" \
    "$program" "$@" >"$work/$name.log" 2>&1
  local total
  total=$(sed -n 's/^totals: *//p' "$work/$name.out")
  printf '%-34s %15s Ir in %4d  = %12s Ir each\n' "$name" "$total" "$repetitions" \
    "$((total / repetitions))"
}

count "main window creation (cold)" 10 create 10
count "decoding alone (cold)" 10 decode 10
count "main window creation (warm)" 10 create 10 --warm
count "decoding alone (warm)" 10 decode 10 --warm
count "choice with its repaint" 50 choose 2

# Any reading or decoding passes through these (the format plugins, the image
# reader, the file and resource layer, scaling).
readers='QImageReader::|QImageIOHandler::|QPixmap::load|QIcon::addFile|QFile::open|QIODevice::open|QResource|QImage::scaled|QPixmap::scaled|smoothScaled|libqgif|libqjpeg|libqico|libjpeg'
found=$(callgrind_annotate --threshold=100 "$work/choice with its repaint.out" | grep -E "$readers" || true)
if [ -n "$found" ]; then
  echo "a choice reads or decodes:"
  echo "$found"
  exit 1
fi
echo "a choice reads and decodes nothing (no reader, decoder, file or scaling function ran)"

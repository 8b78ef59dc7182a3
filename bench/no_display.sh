#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# How long the program takes to say that there is no display and end: started
# with no DISPLAY, no Wayland compositor and an empty runtime folder, as from
# a console or over ssh without forwarding. Each run is timed from the shell
# from start to exit; the status must be 1 every time.
#
# usage: bench/no_display.sh [build folder] [runs]
set -euo pipefail

build=${1:-build}
runs=${2:-40}
program="$build/bin/qelvaran"
[ -x "$program" ] || { echo "no $program: build the program first" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

times=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  status=0
  env -i PATH="$PATH" HOME="$HOME" LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
    "$program" 2>/dev/null || status=$?
  end=$(date +%s%N)
  [ "$status" -eq 1 ] || { echo "run $run ended with status $status, not 1" >&2; exit 1; }
  times+=($(( (end - start) / 1000 )))
done
printf '%s\n' "${times[@]}" | sort -n | awk '
  { t[NR] = $1 }
  END {
    median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "runs %d, status 1 each; median %.1f ms, slowest %.1f ms (target: within 1000 ms)\n",
      NR, median / 1000, t[NR] / 1000
  }'

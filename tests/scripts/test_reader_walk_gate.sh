#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The gate of the Windows reader's walk (tests/wine/reader_walk.sh), under
# stand-ins for Wine that say the versions of Debian's Wines: a Wine older
# than 10 skips the walk (77), saying why, with --check and without; Wine 10
# and later run it, with its arguments; a Wine that cannot say its version is
# a failure, never a skip.
#
#   test_reader_walk_gate.sh WORK_DIR
set -euo pipefail
work=$1
gate="$(cd "$(dirname "${BASH_SOURCE[0]}")/../wine" && pwd)/reader_walk.sh"
rm -rf "$work"
mkdir -p "$work"

failures=0 passes=0
check() {
  local what=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

# Each case: what Wine says to --version (empty: it fails), and the status
# the gate ends with, with --check and for the walk.
cases=(
  "wine-8.0 (Debian 8.0~repack-4)|77"
  "wine-9.22|77"
  "wine-10.0 (Debian 10.0~repack-6)|0"
  "wine-11.3|0"
  "|1"
)
number=0
for case in "${cases[@]}"; do
  IFS='|' read -r version expected <<<"$case"
  number=$((number + 1))
  wine="$work/wine$number"
  if [ -n "$version" ]; then
    printf '#!/bin/sh\necho "%s"\n' "$version" >"$wine"
  else
    printf '#!/bin/sh\nexit 1\n' >"$wine"
  fi
  chmod +x "$wine"
  for mode in --check walk; do
    status=0
    if [ "$mode" = --check ]; then
      said=$(QELVARAN_READER_WINE="$wine" bash "$gate" --check 2>&1) || status=$?
    else
      said=$(QELVARAN_READER_WINE="$wine" bash "$gate" echo walked with "$version" 2>&1) \
        || status=$?
    fi
    check "${version:-no version} $mode: status $status, $expected expected ($said)" \
      test "$status" -eq "$expected"
    case "$expected" in
      77) check "${version:-no version} $mode says why it skips ($said)" \
        grep -q "needs Wine 10 or newer.*${version%% *}" <<<"$said" ;;
      0) [ "$mode" = --check ] || check "$version: the walk runs ($said)" \
        test "$said" = "walked with $version" ;;
    esac
  done
done
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

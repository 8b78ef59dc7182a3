#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Qt's own static analyser, clazy, over every translation unit that the build
# compiles from this tree (the program, its tests, and the tools and
# benchmarks where the build has them), as the build's compile_commands.json
# gives them: the checks of clazy's levels 0 and 1 but one, qstring-ref, whose
# advice (midRef() and the like) is for Qt 5: Qt 6 has no QStringRef, and its
# QStringView already covers what the check is after. Any finding in the tree's
# own files fails, as does a unit clazy cannot read; the toolkit's headers
# and the files moc and rcc generate are not looked at. The tree is kept clean
# against Debian 12's clazy (1.11) and Debian 13's (1.14) alike. As many units at a
# time as the machine has cores, unless told.
#
#   run_clazy.sh CLAZY_STANDALONE SOURCE_DIR BUILD_DIR [JOBS]
set -euo pipefail

clazy=$1
source_dir=$(cd "$2" && pwd)
build_dir=$(cd "$3" && pwd)
jobs=${4:-$(nproc)}
checks=level0,level1,no-qstring-ref

database=$build_dir/compile_commands.json
if [ ! -f "$database" ]; then
  echo "No $database: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 1
fi

# The tree's own files, and the unity files of the build that include them;
# not the files moc and rcc generate.
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" \
  | grep -v -e '_autogen/' -e '/\.rcc/' \
  | grep -E -e "^$build_dir/.*/Unity/unity_[0-9]+_cxx\.cxx$" -e "^$source_dir/" \
  | grep -E -v "^$build_dir/.*[^x]$" | sort -u)
if [ ${#files[@]} -eq 0 ]; then
  echo "No source files in $database" >&2
  exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The build's own flags, warnings kept as warnings: a finding is counted
# below, wherever it comes from.
printf '%s\n' "${files[@]}" \
  | xargs -P "$jobs" -n 1 "$clazy" -p "$build_dir" --checks="$checks" \
    --header-filter="^$source_dir/" --ignore-dirs="^$build_dir/" \
    --extra-arg=-Wno-error --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 \
  || status=$?

# A header that many units include says its findings once.
findings=$(grep -E '(warning|error): ' "$log" | sort -u || true)
echo "clazy $("$clazy" --version | sed -n 's/.*clazy version //p') ($checks)" \
  "over ${#files[@]} translation units."
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
  cat "$log"
  echo
  echo "Findings:"
  printf '%s\n' "$findings"
  [ "$status" -eq 0 ] || echo "clazy ended with status $status."
  exit 1
fi
echo "No findings."

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Windows reader's walk (test_e2e_windows_reader) under the Wine named by
# QELVARAN_READER_WINE, where that Wine can serve it. This is the one place
# that decides which Wine can: Wine's UI Automation serves a program's whole
# tree from Wine 10 on, while Wine 8 stops at a window's first child, where
# the walk would read next to nothing. Under an older Wine it says so and
# exits 77, a skip to CTest (test_wine_reader) and to the Debian stage's walk
# (scripts/lib/debian/windows_reader.sh), which asks first with --check:
#
#   reader_walk.sh --check            # only whether the Wine can serve the walk
#   reader_walk.sh WALK [arguments]   # the walk: WALK is test_e2e_windows_reader
set -euo pipefail
minimum=10
wine=${QELVARAN_READER_WINE:?QELVARAN_READER_WINE names the Wine of the walk}
[ $# -gt 0 ] || { echo "usage: $0 --check | WALK [arguments]" >&2; exit 2; }
version=$("$wine" --version 2>/dev/null) || { echo "$wine --version failed" >&2; exit 1; }
major=$(printf '%s\n' "$version" | grep -oE '[0-9]+' | head -n 1)
if [ -z "$major" ] || [ "$major" -lt "$minimum" ]; then
  echo "Skipped: the Windows reader's walk needs Wine $minimum or newer, whose UI Automation" \
    "serves a program's whole tree; $wine is $version"
  exit 77
fi
[ "$1" != --check ] || exit 0
exec "$@"

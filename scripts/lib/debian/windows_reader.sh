# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Runs as root, in the Debian stage's session (scripts/lib/debian/session):
# what a Windows screen reader gets of the Windows program, checked through UI
# Automation under the Wine of the root, where tests/wine/reader_walk.sh finds
# that Wine able to serve it (Debian 13's is; it says why not, and the walk is
# skipped, otherwise). In a root where scripts/test has built the tests, the MSI that
# the Windows stage made in this run is installed silently into a fresh Wine
# prefix, and test_e2e_windows_reader walks the program by keys, reading
# every window with uia_tree.exe (tests/wine) at each step. When the Windows
# stage did not run in this run, the walk says so and is skipped: it never
# takes an installer of an earlier run.

# Wine's loader inside the root, its path there.
windows_reader_wine() {
  local root=$1 loader
  for loader in /usr/lib/wine/wine64 /usr/lib/wine/wine /usr/bin/wine; do
    if [ -x "$root$loader" ]; then
      echo "$loader"
      return 0
    fi
  done
  fail "No Wine in the root: its image lacks the packages of windows_reader_packages"
}

# The walk in ROOT, whose tests are built in FOLDER/build-test, of MSI, made
# by this run's Windows stage in its build folder (where the reader,
# tests/wine/uia_tree.exe, is built too); MSI is empty when that stage did
# not run: windows_reader_walk ROOT FOLDER MSI
windows_reader_walk() {
  local root=$1 project=$2 msi=$3 work=/tmp/windows-reader client wine product program start
  if [ -z "$msi" ]; then
    say "The Windows reader's walk is skipped: the Windows stage did not run in this run" \
      "(it runs when the Windows toolkit is at hand), and an installer of an earlier run" \
      "is not taken"
    return 0
  fi
  client="$(dirname "$(dirname "$msi")")/tests/wine/uia_tree.exe"
  [ -f "$msi" ] && [ -f "$client" ] \
    || fail "The Windows reader's walk has no $msi, or no reader $client beside it"
  wine=$(windows_reader_wine "$root")
  local said status=0
  said=$(debian_root_run "$root" "$project" env QELVARAN_READER_WINE="$wine" \
    bash tests/wine/reader_walk.sh --check 2>&1) || status=$?
  case "$status" in
    0) ;;
    77)
      say "The Windows reader's walk is skipped in the root: ${said#Skipped: }"
      return 0
      ;;
    *) fail "Cannot tell whether the root's Wine serves the Windows reader's walk: $said" ;;
  esac
  rm -rf "${root:?}$work"
  mkdir -p "$root$work"
  cp "$msi" "$client" "$root$work/" || fail "Cannot copy the Windows build into the root"

  local settings=(env WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
  start=$SECONDS
  debian_root_run "$root" "$work" "${settings[@]}" "$wine" wineboot --init >/dev/null 2>&1 \
    || fail "Wine cannot make a prefix in the root ($("$root$wine" --version 2>/dev/null))"
  debian_root_run "$root" "$work" "${settings[@]}" "$wine" msiexec /i "$(basename "$msi")" /qn \
    >/dev/null 2>&1 || fail "msiexec cannot install $(basename "$msi") under Wine in the root"
  # The prefix's desktop (explorer.exe /desktop), started by the installs
  # without a display, stays while its wineserver does, and would take the
  # program's windows where no X server shows them and no reader finds them:
  # the walk starts once that wineserver has ended, or has been ended.
  local wineserver
  wineserver="$(dirname "$wine")/wineserver"
  debian_root_run "$root" / "${settings[@]}" timeout 120 "$wineserver" -w \
    || debian_root_run "$root" / "${settings[@]}" "$wineserver" -k 2>/dev/null || true
  # The installer is named after the product, its folder under Program Files too.
  product=$(basename "$msi")
  product=${product%%-*}
  program=$(cd "$root$work/prefix/drive_c" && find "Program Files/$product" -maxdepth 1 \
    -iname '*.exe' | head -n 1)
  [ -n "$program" ] || fail "The installer put no program under Program Files"
  say "Installed $(basename "$msi") under $(debian_root_run "$root" / "$wine" --version)" \
    "in $((SECONDS - start)) s: C:/$program"

  start=$SECONDS
  # The walk reads every window at every step: longer than the test
  # library's five minutes for a test function.
  debian_root_run "$root" "$project" "${settings[@]}" LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=1800000 \
    QELVARAN_READER_WINE="$wine" QELVARAN_READER_CLIENT="$work/uia_tree.exe" \
    QELVARAN_READER_PROGRAM="C:/$program" \
    bash tests/wine/reader_walk.sh build-test/tests/e2e/test_e2e_windows_reader \
    || fail "The Windows reader's walk failed (the root is kept)"
  debian_root_run "$root" / "${settings[@]}" "$wineserver" -k 2>/dev/null || true
  say "The Windows reader's walk took $((SECONDS - start)) s"
}

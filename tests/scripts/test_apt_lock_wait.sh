#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The scripts' apt-get (apt_get_as_root, scripts/lib/common.sh) while another
# program holds one of the package manager's locks: it says that it waits and
# goes on once the lock is free; it gives up after its time limit, saying why.
# And ensure_packages, which installs through it, leaves standard output to
# its caller: what apt and dpkg say goes to standard error.
#
# apt works here on a private copy of this machine's package database, with
# no package sources and no dpkg to run (a dpkg that only fails), and takes
# its locks there: reading no sources ("update") and installing a package that
# is installed already take the same locks as for real, and nothing on the
# machine is installed, removed or locked. The copy belongs to the user who
# runs the test, so apt runs as that user.
#
#   test_apt_lock_wait.sh HOLD_LOCK_PROGRAM
set -euo pipefail
hold_lock=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
as_root() { "$@"; }

scratch=$(mktemp -d)
holder=
cleanup() {
  [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch"/{dpkg,lists/partial,cache/archives/partial,sources.list.d,log}
cp /var/lib/dpkg/status "$scratch/dpkg/status"
cat >"$scratch/apt.conf" <<CONFIG
Dir::State::status "$scratch/dpkg/status";
Dir::State::Lists "$scratch/lists/";
Dir::State::extended_states "$scratch/extended_states";
Dir::Cache "$scratch/cache/";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$scratch/sources.list.d/";
Dir::Log "$scratch/log/";
Dir::Bin::dpkg "/bin/false";
CONFIG
export APT_CONFIG=$scratch/apt.conf

failures=0
failed() {
  say "FAIL: $*"
  failures=$((failures + 1))
}

# Waits until a file says a text, while a process runs: waits_for FILE TEXT PID
# (a bound that only a stuck run reaches).
waits_for() {
  local file=$1 text=$2 process=$3 tries=1200
  until grep -qF -- "$text" "$file" 2>/dev/null; do
    kill -0 "$process" 2>/dev/null && [ $((tries -= 1)) -gt 0 ] || return 1
    sleep 0.1
  done
}

# Takes the lock FILE in another process, once it is held: hold FILE
hold() {
  "$hold_lock" "$1" >"$scratch/holder.out" &
  holder=$!
  waits_for "$scratch/holder.out" held "$holder" || fail "hold_lock could not take $1"
}

release() {
  kill "$holder"
  wait "$holder" 2>/dev/null || true
  holder=
}

# Each case: its name, the lock held, apt-get's arguments. Every package
# database has coreutils installed.
cases=(
  "update, the package lists' lock|$scratch/lists/lock|update -qq"
  "install, dpkg's frontend lock|$scratch/dpkg/lock-frontend|install -y -qq coreutils"
  "install, dpkg's own lock|$scratch/dpkg/lock|install -y -qq coreutils"
  "install, the downloaded packages' lock|$scratch/cache/archives/lock|install -y -qq coreutils"
)

for case in "${cases[@]}"; do
  IFS='|' read -r name lock arguments <<<"$case"
  say "-- $name: waits, then goes on"
  read -ra arguments <<<"$arguments"
  hold "$lock"
  QELVARAN_APT_LOCK_WAIT=600 apt_get_as_root "${arguments[@]}" >"$scratch/said" 2>&1 &
  apt=$!
  if waits_for "$scratch/said" "Waiting for the package manager's lock $lock" "$apt"; then
    release
    status=0
    wait "$apt" || status=$?
    [ "$status" -eq 0 ] || failed "$name: apt-get failed (status $status) once the lock was free"
  else
    release
    wait "$apt" || true
    failed "$name: it did not say that it waits for $lock"
  fi
  cat "$scratch/said" >&2

  say "-- $name: gives up after its time limit"
  hold "$lock"
  status=0
  QELVARAN_APT_LOCK_WAIT=3 apt_get_as_root "${arguments[@]}" >"$scratch/said" 2>&1 || status=$?
  release
  cat "$scratch/said" >&2
  [ "$status" -ne 0 ] || failed "$name: apt-get succeeded while the lock was held"
  grep -qF "Waiting for the package manager's lock $lock" "$scratch/said" \
    || failed "$name: it did not say that it waits"
  grep -qF "The package manager's lock $lock was still held after 3 s" "$scratch/said" \
    || failed "$name: it did not say why it gave up"
done

say "-- ensure_packages inside a command substitution"
# apt stood in for by one that says what dpkg says while it installs.
printed=$(
  package_installed() { return 1; }
  apt_get_as_root() { echo "Selecting previously unselected package (apt-get $*)."; }
  ensure_packages coreutils 2>"$scratch/said"
) || failed "ensure_packages failed with apt standing in"
cat "$scratch/said" >&2
[ -z "$printed" ] || failed "ensure_packages printed on standard output, into its caller's result: $printed"
grep -qF "Selecting previously unselected package (apt-get install" "$scratch/said" \
  || failed "what apt said while installing is not on standard error"

[ "$failures" -eq 0 ] || fail "$failures checks failed"
say "Every case passed"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Debian stage's sessions (scripts/lib/debian/session) in a tiny root made
# here from this machine's own shell and tools: whatever becomes of a session,
# it passes, fails or is killed midway, nothing of it stays mounted under the
# checkout or the cache, and nothing started in it keeps running. The mounts
# are there inside the session all the same: the root sees its /proc, /sys and
# /dev. The image cache serves two runs at once: neither removes the other's
# image nor what it is making, and what a killed run left while making an
# image is removed by the next.
#
#   test_debian_root_session.sh WORK_DIR
#
# Needs root (mount, chroot); exits 77, skipped, without it.
set -euo pipefail
work=$1
# The cache of the sessions' roots and images: the test's own.
export QELVARAN_DEBIAN_CACHE="$work/cache"
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
session="$repo_root/scripts/lib/debian/session"
if [ "$(id -u)" -ne 0 ]; then
  echo "Skipped: the sessions mount and change root, which needs root"
  exit 77
fi
# In a Debian stage's root the sessions would nest inside the stage's own
# namespaces, whose processes the checks below cannot all see: they are
# checked on the machine that runs the stage.
if [ -n "${QELVARAN_IN_DEBIAN_ROOT:-}" ]; then
  echo "Skipped inside a Debian stage's root: the sessions are checked on the machine itself"
  exit 77
fi
# Inside another chroot (a machine tried out in one) the sessions cannot have
# private mounts, and the stage refuses to run there.
source "$repo_root/scripts/lib/common.sh"
source "$repo_root/scripts/lib/debian/root.sh"
if ! debian_root_private_possible; then
  echo "Skipped: the sessions are checked where private mount namespaces can be made"
  exit 77
fi

passes=0 failures=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "PASS: $what"
    passes=$((passes + 1))
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

rm -rf "$work"
mkdir -p "$work"
mkdir -p "$QELVARAN_DEBIAN_CACHE"

# The tiny image: a shell, env, sleep, setsid and unshare with their
# libraries, and the folders a root is given.
image_root="$work/image"
mkdir -p "$image_root"/{etc,tmp,usr/sbin,bin,usr/bin}
for program in /bin/sh /usr/bin/env /bin/sleep /usr/bin/setsid /usr/bin/unshare; do
  for file in "$program" $(ldd "$program" | grep -o '/[^ ]*'); do
    cp --parents -L "$file" "$image_root"
  done
done
image="$work/tiny.tar"
tar -C "$image_root" -cf "$image" .

# Mounts of this machine's own namespace under the checkout or the cache.
mounts_outside() {
  findmnt -rn -o TARGET | awk -v checkout="$repo_root" -v cache="$QELVARAN_DEBIAN_CACHE" '
    $0 == checkout || index($0, checkout "/") == 1 || $0 == cache || index($0, cache "/") == 1'
}
no_mounts_outside() {
  local left
  left=$(mounts_outside)
  [ -z "$left" ] || { echo "mounted still: $left"; return 1; }
}

# The processes whose root directory is inside ROOT.
processes_in() {
  find /proc/[0-9]* -maxdepth 1 -name root \( -lname "$1" -o -lname "$1/*" \) 2>/dev/null \
    | cut -d/ -f3
}

nothing_runs_in() {
  [ -z "$(processes_in "$1")" ]
}

# Waits up to 20 s for a state: wait_for command...
wait_for() {
  local tries=200
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# A session that passes: inside, /proc is the session's own (its first process
# is 1), /sys and /dev are the machine's, and the root is a mount point in which
# a session of its own can start (as this test does in a Debian root); outside
# nothing shows, and the root is removed.
root=$(debian_root_folder passing)
check "a passing session succeeds with its mounts in place inside" \
  "$session" run "$image" passing sh -c \
  'test -e /proc/1/status && test -d /sys/kernel && test -c /dev/null && test -d /dev/pts \
    && unshare --mount --propagation private --pid --fork --mount-proc sh -c "test -e /proc/1"'
check "a passing session's root is removed" test ! -e "$root"
check "a passing session leaves no mount" no_mounts_outside

# A failing session: its status comes back, and its root is kept as plain
# files.
root=$(debian_root_folder failing)
status=0
"$session" run "$image" failing sh -c 'echo kept >/tmp/mark; exit 3' || status=$?
check "a failing session fails" test "$status" -ne 0
check "a failing session's root is kept" test -f "$root/tmp/mark"
check "a failing session leaves no mount" no_mounts_outside
check "nothing is mounted in a kept root" test -z "$(find "$root/proc" "$root/dev" -mindepth 1 -print -quit)"

# Killed midway: the session started as a process group of its own, its
# command inside having started a process in a session of its own (out of the
# group's reach). The session is killed, once as a whole group, once its first
# process alone; either way the process inside ends with it, and no mount is
# left.
for how in group first-process; do
  root=$(debian_root_folder "killed-$how")
  # With job control, the session is a process group of its own, led by $!.
  set -m
  "$session" run "$image" "killed-$how" sh -c \
    'setsid sleep 600 </dev/null >/dev/null 2>&1 & echo started >/tmp/started; exec sleep 600' &
  leader=$!
  set +m
  check "the session to be killed ($how) starts" wait_for test -f "$root/tmp/started"
  check "processes run in the session ($how)" test -n "$(processes_in "$root")"
  # The mounts are in the namespace of the session's first process (the child
  # of unshare, the session's child), and there alone.
  first=$(pgrep -P "$(pgrep -P "$leader")")
  check "the session's mounts are there inside it ($how)" \
    awk -v dev="$root/dev" '$5 == dev { found = 1 } END { exit !found }' "/proc/$first/mountinfo"
  check "the session's mounts do not show outside it ($how)" no_mounts_outside
  if [ "$how" = group ]; then target=-$leader; else target=$leader; fi
  check "the session is killed ($how)" kill -KILL -- "$target"
  wait "$leader" 2>/dev/null || true
  check "nothing started in the killed session ($how) runs on" \
    wait_for nothing_runs_in "$root"
  check "the killed session ($how) leaves no mount" no_mounts_outside
done

# The next session of a name removes what a killed one left.
check "the next session starts afresh where a killed one was" \
  "$session" run "$image" killed-group sh -c 'test ! -e /tmp/started'
check "and its root is removed" test ! -e "$(debian_root_folder killed-group)"

# The image cache shared by runs at once (two checkouts, or CI beside a desk).
# mmdebstrap is a stand-in that writes the tiny image as the image made, notes
# the temporary folder it was given and, when asked, waits for a word before
# it finishes. A run (use_image) takes an image of the sources it is given
# (other sources, another key) and holds it until told to let go.
mkdir -p "$work/bin"
cat >"$work/bin/mmdebstrap" <<'FAKE'
#!/bin/sh
cat >/dev/null
for argument; do output=$previous; previous=$argument; done
tmp=${TMPDIR:-/tmp}
echo "$tmp" >"$FAKE_NOTES.tmpdir"
head -c 1048576 /dev/zero >"$tmp/root-being-made"
cp "$FAKE_IMAGE" "$output"
if [ -n "${FAKE_HOLD:-}" ]; then
  tries=600
  while [ ! -e "$FAKE_HOLD" ] && [ "$tries" -gt 0 ]; do tries=$((tries - 1)); sleep 0.1; done
fi
FAKE
chmod +x "$work/bin/mmdebstrap"
cat >"$work/use_image" <<'RUN'
#!/usr/bin/env bash
# use_image REPO_ROOT SOURCES NOTES: takes the "tests" image of trixie from
# SOURCES (a word that stands for a mirror), writes its file to NOTES.image,
# and holds it until NOTES.done is there.
set -euo pipefail
repo_root=$1 fake_sources=$2 notes=$3
source "$repo_root/scripts/lib/common.sh"
source "$repo_root/scripts/lib/debian/root.sh"
release_deb_entries() { echo "deb http://mirror.invalid/debian $fake_sources main"; }
FAKE_NOTES=$notes debian_root_image trixie tests
echo "$debian_image" >"$notes.image"
tries=600
while [ ! -e "$notes.done" ] && [ "$tries" -gt 0 ]; do tries=$((tries - 1)); sleep 0.1; done
RUN
export FAKE_IMAGE="$image"
use_image() {
  PATH="$work/bin:$PATH" bash "$work/use_image" "$repo_root" "$@"
}
cache_images() { find "$QELVARAN_DEBIAN_CACHE" -maxdepth 1 -name 'debian-*.tar' | sort; }
notes="$work/runs"
mkdir -p "$notes"

# Two runs at once, of two keys of one release and kind: the second waits for
# the first's making, saying so, and removes nothing of it; it then keeps the
# first's image, which that run still uses, and a later run removes it once
# no run does.
FAKE_HOLD="$notes/first.go" use_image first "$notes/first" 2>"$notes/first.said" &
first=$!
check "the first run makes its image" wait_for test -s "$notes/first.tmpdir"
check "mmdebstrap works in the cache, not in /tmp" \
  grep -q "^$QELVARAN_DEBIAN_CACHE/" "$notes/first.tmpdir"
use_image second "$notes/second" 2>"$notes/second.said" &
second=$!
check "the second run waits for the cache's lock, saying what holds it" \
  wait_for grep -q "Waiting for the Debian image cache's lock.*taking or making debian-trixie-tests-" \
  "$notes/second.said"
check "the first run's unfinished image is still there" \
  test -n "$(find "$QELVARAN_DEBIAN_CACHE/making" -name '*.part')"
check "and its temporary files" test -f "$(cat "$notes/first.tmpdir")/root-being-made"
touch "$notes/first.go"
check "the first run gets its image" wait_for test -s "$notes/first.image"
check "the second run gets its image" wait_for test -s "$notes/second.image"
check "the first run's image, still in use, is kept" test -f "$(cat "$notes/first.image")"
check "the second run says it kept it" grep -q "Kept an image of another key" "$notes/second.said"
check "no temporary files are left once the images are made" \
  test ! -e "$QELVARAN_DEBIAN_CACHE/making"
touch "$notes/first.done"
wait "$first" || check "the first run succeeds" false
touch "$notes/third.done"
check "a third run of the second's key succeeds" use_image second "$notes/third" \
  2>"$notes/third.said"
check "and removes the first run's image, which no run uses now" \
  test "$(cache_images)" = "$(cat "$notes/second.image")"
touch "$notes/second.done"
wait "$second" || check "the second run succeeds" false

# A run killed while making an image leaves its temporary files in the cache,
# and the next run that takes the lock removes them.
set -m
FAKE_HOLD="$notes/never" use_image killed "$notes/killed" 2>/dev/null &
killed=$!
set +m
check "the run to be killed makes its image" wait_for test -s "$notes/killed.tmpdir"
kill -KILL -- "-$killed"
wait "$killed" 2>/dev/null || true
check "the killed run's temporary files are left in the cache" \
  test -f "$QELVARAN_DEBIAN_CACHE/making/tmp/root-being-made"
touch "$notes/after.done"
check "the next run succeeds" use_image killed "$notes/after" 2>"$notes/after.said"
check "and says it removed what the killed run left" \
  grep -q "Removing what a run killed while making an image left" "$notes/after.said"
check "nothing of the killed run is left" test ! -e "$QELVARAN_DEBIAN_CACHE/making" \
  -a ! -e "$(cat "$notes/killed.tmpdir")/root-being-made"

check "nothing at all is left mounted" no_mounts_outside
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

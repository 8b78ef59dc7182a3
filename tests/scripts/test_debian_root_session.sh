#!/usr/bin/env bash
# The Debian stage's sessions (scripts/lib/debian/session) in a tiny root made
# here from this machine's own shell and tools: whatever becomes of a session,
# it passes, fails or is killed midway, nothing of it stays mounted under the
# checkout or the cache, and nothing started in it keeps running. The mounts
# are there inside the session all the same: the root sees its /proc, /sys and
# /dev.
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

check "nothing at all is left mounted" no_mounts_outside
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

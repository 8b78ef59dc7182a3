# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Runs as root, sourced by scripts/lib/debian/session alone: fresh Debian
# roots of another release, to build and test in. They are made with Debian's
# mmdebstrap from the mirrors of this machine's own apt sources (the release's
# name put in for this machine's), kept as images in the cache
# (scripts/lib/debian/images.sh names them) and unpacked afresh for every use.
#
# Making an image, unpacking it with its owners, mounting into a root and
# changing into it need root. A root lives in the cache, never inside a
# checkout, and everything that mounts runs in a mount namespace and a process
# namespace of its own: when a session ends, however it ends (a hard kill
# included), the kernel ends whatever was started in it and drops its mounts
# with it. No mount of the machine's /proc, /sys or /dev ever shows outside the
# session, and a root left behind is plain files.
#
# The cache may serve several runs at once (two checkouts, or CI beside a
# desk): an image is made, and the cache pruned, only under the cache's lock
# (images.lock in the cache), and each run holds a shared lock on the image it
# uses for as long as it runs, so that no run removes an image another one
# uses. mmdebstrap works in a folder of the cache (making/), not in /tmp: what
# a killed run leaves there is removed by the next run that takes the lock.

source "$repo_root/scripts/lib/debian/images.sh"

# Runs a command in a private mount namespace and a process namespace of its
# own, with a /proc of that namespace. The command is the namespace's first
# process: when it ends, the kernel ends every process left in the namespace,
# and the mounts go with the last of them. The namespace is also ended when the
# caller dies, so a killed script leaves nothing running:
#   debian_root_private command...
debian_root_private() {
  setpriv --pdeathsig KILL \
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc "$@"
}

# Whether sessions can have namespaces of their own here. They cannot inside a
# chroot whose / is no mount point (a machine tried out in a chroot): unshare
# cannot make the mounts private there, and the sessions would mount where the
# machine's namespace sees it. Says why not when not:
#   debian_root_private_possible
debian_root_private_possible() {
  local said
  said=$(debian_root_private true 2>&1) && return 0
  say "Private mount namespaces cannot be made here (${said:-unshare failed}):" \
    "this / is no mount point, as inside a chroot."
  return 1
}

# Takes the image cache's lock for this shell, waiting for it while another
# run holds it and saying what that run does; the lock file names the holder
# while it holds it: debian_cache_lock WHAT
debian_cache_lock() {
  local lock="$debian_root_cache/images.lock"
  mkdir -p "$debian_root_cache"
  exec {debian_cache_lock_fd}>>"$lock" || fail "Cannot open the image cache's lock $lock"
  if ! flock -n "$debian_cache_lock_fd"; then
    say "Waiting for the Debian image cache's lock $lock, held by another run" \
      "($(cat "$lock" 2>/dev/null || echo unknown)); it is held while an image is made" \
      "(5-12 minutes) and while the cache is pruned"
    flock "$debian_cache_lock_fd" || fail "Cannot take the image cache's lock $lock"
  fi
  printf 'pid %s, checkout %s: %s\n' "$$" "$repo_root" "$1" >"$lock"
}

debian_cache_unlock() {
  : >"$debian_root_cache/images.lock"
  flock -u "$debian_cache_lock_fd"
  exec {debian_cache_lock_fd}>&-
}

# Removes what a run killed while making an image left (mmdebstrap's
# temporary files and the unfinished image): under the cache's lock, which
# every run holds while it makes one, anything there is left over.
debian_cache_clean_stale() {
  local work="$debian_root_cache/making"
  [ -e "$work" ] || return 0
  say "Removing what a run killed while making an image left: $work ($(du -sh "$work" 2>/dev/null | cut -f1))"
  rm -rf --one-file-system "$work"
  [ ! -e "$work" ] || fail "$work is left from a killed run and cannot be removed"
}

# Removes the images of RELEASE and KIND other than KEEP (images of earlier
# keys), with what was kept beside them, unless a run uses one: each run holds
# a shared lock on its image, and an image is removed only while this run
# holds it alone. Under the cache's lock: debian_cache_prune RELEASE KIND KEEP
debian_cache_prune() {
  local release=$1 kind=$2 keep=$3 other fd
  for other in "$debian_root_cache/debian-$release-$kind-"*.tar; do
    [ -f "$other" ] && [ "$other" != "$keep" ] || continue
    exec {fd}<"$other" || continue
    if flock -n -x "$fd"; then
      rm -rf --one-file-system "$other" "${other%.tar}.archives"
      say "Removed an image of an earlier key, which no run uses: $other"
    else
      say "Kept an image of another key, which another run uses: $other"
    fi
    exec {fd}<&-
  done
  # What was kept beside an image that is gone is used by no run.
  for other in "$debian_root_cache/debian-$release-$kind-"*.archives; do
    [ -d "$other" ] && [ ! -e "${other%.archives}.tar" ] || continue
    rm -rf --one-file-system "$other"
  done
}

# The image of a release's root of KIND ("tests", "minimal";
# scripts/lib/debian/images.sh), made when missing, its file in
# $debian_image. This shell holds a shared lock on it from then on, until it
# ends, so that no other run prunes it meanwhile; run it in the shell that
# uses the image, not in a subshell: debian_root_image RELEASE KIND
debian_root_image() {
  local release=$1 kind=$2 sources image work part options
  image=$(debian_root_image_file "$release" "$kind")
  debian_cache_lock "taking or making $(basename "$image")"
  debian_cache_clean_stale
  if [ -f "$image" ]; then
    say "The $release root ($kind) from the cache: $image"
  else
    command -v mmdebstrap >/dev/null 2>&1 \
      || fail "Making a Debian root needs mmdebstrap (Debian package mmdebstrap)"
    sources=$(release_deb_entries "$release")
    mapfile -t options < <(debian_image_options "$kind")
    work="$debian_root_cache/making"
    part="$work/$(basename "$image").part"
    mkdir -p "$work/tmp"
    say "Making the $release root ($kind) with mmdebstrap, once: $image"
    # mmdebstrap mounts into the root it makes: in a namespace of its own too.
    # Its temporary files (the whole root, about 2 GB) are in the cache's
    # folder, which sudo's /tmp is not.
    if ! printf '%s\n' "$sources" | TMPDIR="$work/tmp" debian_root_private mmdebstrap \
      "${options[@]}" "$release" "$part" - >&2; then
      rm -rf --one-file-system "$work"
      fail "mmdebstrap could not make the $release root (sources: $(echo $sources))"
    fi
    mv "$part" "$image"
    rm -rf --one-file-system "$work"
  fi
  exec {debian_image_fd}<"$image" || fail "Cannot open $image"
  flock -s "$debian_image_fd" || fail "Cannot take a shared lock on $image"
  debian_cache_prune "$release" "$kind" "$image"
  debian_cache_unlock
  debian_image=$image
}

# Unpacks IMAGE into a fresh root named NAME and runs FUNCTION ROOT args... in
# it, in the session's own namespaces (debian_root_private). The root is
# removed when the function succeeds, and kept when it fails, to be looked at,
# until the next session of that name:
#   debian_root_session IMAGE NAME FUNCTION args...
debian_root_session() {
  local image=$1 root status=0
  root=$(debian_root_folder "$2")
  shift 2
  # Whatever an earlier session left is plain files: nothing is mounted there.
  rm -rf --one-file-system "$root"
  [ ! -e "$root" ] || fail "$root is left from an earlier run and cannot be removed"
  mkdir -p "$root"
  debian_root_private "$debian_session" inside "$image" "$root" "$@" || status=$?
  if [ "$status" -eq 0 ]; then
    rm -rf --one-file-system "$root"
  else
    say "The root is kept to be looked at, with nothing mounted in it: $root"
  fi
  return "$status"
}

# Unpacks an image into a root and makes it ready to run in: a /proc of the
# session's own processes, the machine's /sys and /dev, its name service, its
# X sockets (an X server in the root then never takes a display number in use
# outside it, and a client never reaches a server of the other side), and no
# service started by a package. Only the first process of a session's own
# namespaces mounts (debian_root_private), never a process of the machine's:
#   debian_root_enter IMAGE ROOT
debian_root_enter() {
  local image=$1 root=$2 mount
  [ "$$" -eq 1 ] || fail "A root is entered only inside a session's own namespaces"
  tar --numeric-owner --xattrs --xattrs-include='*' -xpf "$image" -C "$root" \
    || fail "Cannot unpack $image into $root"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" || fail "Cannot give the root a resolv.conf"
  printf '#!/bin/sh\n# No service starts inside this root.\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  if [ ! -d /tmp/.X11-unix ]; then
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  fi
  mkdir -p "$root/tmp/.X11-unix" && chmod 1777 "$root/tmp" "$root/tmp/.X11-unix"
  # The root a mount point of its own, as a root file system is: a session
  # started inside it (the scripts' own tests) can then make its mounts
  # private in turn.
  mount --bind "$root" "$root" || fail "Cannot make $root a mount point"
  for mount in proc sys dev dev/pts dev/shm tmp/.X11-unix; do
    mkdir -p "$root/$mount"
    mount --bind "/$mount" "$root/$mount" \
      || fail "Cannot bind /$mount into $root: mounting was refused (the stage needs root" \
        "with the right to mount, as on a machine or a privileged container)"
  done
}

# Runs a command in the root as its root user, in a clean login environment:
# debian_root_run ROOT FOLDER command...
debian_root_run() {
  local root=$1 folder=$2
  shift 2
  chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
    TERM=dumb LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    QELVARAN_IN_DEBIAN_ROOT=1 /bin/sh -c 'cd "$1" && shift && exec "$@"' sh "$folder" "$@"
}

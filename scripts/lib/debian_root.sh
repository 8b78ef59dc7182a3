# Fresh Debian roots of another release, to build and test in: made with
# Debian's mmdebstrap from the mirrors of this machine's own apt sources (the
# release's name put in for this machine's), kept as images in the cache
# (${XDG_CACHE_HOME:-~/.cache}/qelvaran/debian-<release>-<kind>-<key>.tar) and
# unpacked afresh for every use. The key covers the release, the sources, the
# packages and this file, so a warm machine downloads nothing and an image is
# never taken for another. Used by scripts/test's Debian stage
# (scripts/lib/debian_stage.sh).
#
# Everything here needs root: making an image, unpacking it with its owners,
# mounting into the root and changing into it.

debian_root_cache="${XDG_CACHE_HOME:-$HOME/.cache}/qelvaran"

# The code name of a Debian release by its number: debian_release_name 13
debian_release_name() {
  case "$1" in
    12) echo bookworm ;;
    13) echo trixie ;;
    14) echo forky ;;
    *) fail "Debian $1 is not a release the stage knows (12, 13 or 14)" ;;
  esac
}

# This machine's own release: its code name, from os-release.
host_release_name() {
  local name
  name=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$name" ] || fail "This machine's release has no code name in /etc/os-release"
  echo "$name"
}

# The apt sources of a release, one-line style, from this machine's own: every
# Debian entry of its sources (deb822 or one-line) with this machine's
# release name put in for the other one, the updates and security suites
# included. Fails when there is no entry to take.
debian_root_sources() {
  local release=$1 host file
  host=$(host_release_name)
  {
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      # One stanza at a time: its types, URIs, suites, components and key.
      awk '
        function flush() {
          if (types ~ /(^| )deb( |$)/ && uris != "" && suites != "") {
            n = split(uris, u, " "); m = split(suites, s, " ")
            for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
              print "deb" (key != "" ? " [signed-by=" key "]" : "") " " u[i] " " s[j] " " components
          }
          types = uris = suites = components = key = ""
        }
        /^[[:space:]]*$/ { flush(); next }
        /^[[:space:]]*#/ { next }
        { field = $1; sub(/:$/, "", field); $1 = ""; sub(/^ /, "") }
        field == "Types" { types = $0 }
        field == "URIs" { uris = $0 }
        field == "Suites" { suites = $0 }
        field == "Components" { components = $0 }
        field == "Signed-By" { key = $0 }
        END { flush() }
      ' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$file" ] || continue
      awk '$1 == "deb" { print }' "$file"
    done
  } | awk -v host="$host" -v release="$release" '
    { for (i = 2; i <= NF; i++) if ($i == host || index($i, host "-") == 1) sub("^" host, release, $i) }
    $0 ~ (" " release "(-[a-z]+)? ") { print }
  ' | awk '!seen[$0]++' | grep . \
    || fail "No Debian entry for $host in this machine's apt sources to make a $release root from"
}

# The image of a release's root with these packages, made when missing; prints
# its file. debian_root_image RELEASE KIND PACKAGES... (KIND names the image:
# "tests", "minimal"). The minimal image keeps apt's package lists, so that
# apt installs into it from the cache of packages without asking the mirror.
debian_root_image() {
  local release=$1 kind=$2 sources key image part keep=()
  shift 2
  sources=$(debian_root_sources "$release")
  key=$(printf '%s\n' "$release" "$kind" "$sources" "$@" "$(cat "${BASH_SOURCE[0]}")" \
    | sha256sum | cut -c1-12)
  image="$debian_root_cache/debian-$release-$kind-$key.tar"
  if [ -f "$image" ]; then
    say "The $release root ($kind) from the cache: $image"
    echo "$image"
    return 0
  fi
  command -v mmdebstrap >/dev/null 2>&1 \
    || fail "Making a Debian root needs mmdebstrap (Debian package mmdebstrap)"
  mkdir -p "$debian_root_cache"
  [ "$kind" = minimal ] && keep=(--skip=cleanup/apt/lists)
  local list include=()
  list=$(printf '%s,' "$@")
  [ $# -eq 0 ] || include=(--include="${list%,}")
  rm -f "$debian_root_cache/debian-$release-$kind-"*.part
  part=$(mktemp --suffix=.part "$image.XXXXXX")
  say "Making the $release root ($kind) with mmdebstrap, once: $image"
  if ! printf '%s\n' "$sources" | mmdebstrap --quiet --variant=minbase --format=tar \
    "${include[@]}" "${keep[@]}" "$release" "$part" - >&2; then
    rm -f "$part"
    fail "mmdebstrap could not make the $release root (sources: $(echo $sources))"
  fi
  mv "$part" "$image"
  # An image of an earlier key, and what was kept beside it, is never used again.
  find "$debian_root_cache" -maxdepth 1 -name "debian-$release-$kind-*" \
    ! -name "$(basename "${image%.tar}")*" -exec rm -rf {} +
  echo "$image"
}

# The mounts under a root, deepest first.
debian_root_mounts() {
  awk -v root="$1" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

# The processes whose root directory is the root: everything started in it.
debian_root_processes() {
  local process link
  for process in /proc/[0-9]*; do
    link=$(readlink "$process/root" 2>/dev/null) || continue
    case $link in "$1" | "$1"/*) echo "${process#/proc/}" ;; esac
  done
}

# Ends what still runs in the root (by process id: asked first, then forced),
# unmounts what is mounted under it, and removes it unless told to keep it:
# debian_root_leave ROOT [keep]
debian_root_leave() {
  local root=$1 keep=${2:-} processes mount
  processes=$(debian_root_processes "$root")
  if [ -n "$processes" ]; then
    kill -TERM $processes 2>/dev/null || true
    sleep 2
    processes=$(debian_root_processes "$root")
    [ -z "$processes" ] || kill -KILL $processes 2>/dev/null || true
  fi
  for mount in $(debian_root_mounts "$root"); do
    umount "$mount" 2>/dev/null || umount --lazy "$mount" \
      || say "Cannot unmount $mount: unmount it by hand before the next run"
  done
  if [ -z "$keep" ] && [ -d "$root" ] && [ -z "$(debian_root_mounts "$root")" ]; then
    rm -rf --one-file-system "$root"
  fi
}

# Unpacks an image into a fresh root and makes it ready to run in: the
# machine's /proc, /sys and /dev, its name service, its X sockets (an X server
# in the root then never takes a display number in use outside it, and a
# client never reaches a server of the other side), and no service started by
# a package. Whatever an earlier, interrupted run left there goes first:
# debian_root_enter IMAGE ROOT
debian_root_enter() {
  local image=$1 root=$2 mount
  [ "$(id -u)" -eq 0 ] || fail "A Debian root is made and entered as root (mount, chroot)"
  debian_root_leave "$root"
  [ ! -e "$root" ] || fail "$root is left from an earlier run and cannot be removed"
  mkdir -p "$root"
  tar --numeric-owner --xattrs --xattrs-include='*' -xpf "$image" -C "$root" \
    || fail "Cannot unpack $image into $root"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" || fail "Cannot give the root a resolv.conf"
  printf '#!/bin/sh\n# No service starts inside this root.\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  if [ ! -d /tmp/.X11-unix ]; then
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  fi
  mkdir -p "$root/tmp/.X11-unix" && chmod 1777 "$root/tmp" "$root/tmp/.X11-unix"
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
    /bin/sh -c 'cd "$1" && shift && exec "$@"' sh "$folder" "$@"
}

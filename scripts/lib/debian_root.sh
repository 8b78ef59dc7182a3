# Fresh Debian roots of another release, to build and test in: made with
# Debian's mmdebstrap from the mirrors of this machine's own apt sources (the
# release's name put in for this machine's), kept as images in the cache
# (${XDG_CACHE_HOME:-~/.cache}/qelvaran/debian-<release>-<kind>-<key>.tar) and
# unpacked afresh for every use. The key covers the release, the sources, the
# packages and the way an image is made, so a warm machine downloads nothing
# and an image is never taken for another. Used by scripts/test's Debian stage
# (scripts/lib/debian_stage.sh).
#
# Making an image, unpacking it with its owners, mounting into a root and
# changing into it need root: they run in scripts/lib/debian_session, which
# the stage starts through as_root. A root lives in the cache, never inside a
# checkout, and everything that mounts runs in a mount namespace and a process
# namespace of its own: when a session ends, however it ends (a hard kill
# included), the kernel ends whatever was started in it and drops its mounts
# with it. No mount of the machine's /proc, /sys or /dev ever shows outside the
# session, and a root left behind is plain files.

source "$repo_root/scripts/lib/apt_sources.sh"

debian_root_cache=${QELVARAN_DEBIAN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qelvaran}
debian_session="$repo_root/scripts/lib/debian_session"

# The code name of a Debian release by its number: debian_release_name 13
debian_release_name() {
  case "$1" in
    12) echo bookworm ;;
    13) echo trixie ;;
    14) echo forky ;;
    *) fail "Debian $1 is not a release the stage knows (12, 13 or 14)" ;;
  esac
}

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

# The file of the image of a release's root with these packages, whether it is
# there or not: debian_root_image_file RELEASE KIND PACKAGES...
debian_root_image_file() {
  local release=$1 kind=$2 key
  shift 2
  key=$(printf '%s\n' "$release" "$kind" "$(release_deb_entries "$release")" "$@" \
    "$(declare -f debian_root_image)" | sha256sum | cut -c1-12)
  echo "$debian_root_cache/debian-$release-$kind-$key.tar"
}

# The image of a release's root with these packages, made when missing; prints
# its file. debian_root_image RELEASE KIND PACKAGES... (KIND names the image:
# "tests", "minimal"). The minimal image keeps apt's package lists, so that
# apt installs into it from the cache of packages without asking the mirror.
debian_root_image() {
  local release=$1 kind=$2 sources image part keep=()
  shift 2
  sources=$(release_deb_entries "$release")
  image=$(debian_root_image_file "$release" "$kind" "$@")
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
  # mmdebstrap mounts into the root it makes: in a namespace of its own too.
  if ! printf '%s\n' "$sources" | debian_root_private mmdebstrap --quiet --variant=minbase \
    --format=tar "${include[@]}" "${keep[@]}" "$release" "$part" - >&2; then
    rm -f "$part"
    fail "mmdebstrap could not make the $release root (sources: $(echo $sources))"
  fi
  mv "$part" "$image"
  # An image of an earlier key, and what was kept beside it, is never used again.
  find "$debian_root_cache" -maxdepth 1 -name "debian-$release-$kind-*" \
    ! -name "$(basename "${image%.tar}")*" -exec rm -rf {} +
  echo "$image"
}

# The folder of a root: in the cache, one for each checkout and NAME, so that
# two checkouts never share one: debian_root_folder NAME
debian_root_folder() {
  local checkout
  checkout=$(printf '%s' "$repo_root" | sha256sum | cut -c1-12)
  echo "$debian_root_cache/roots/$checkout-$1"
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

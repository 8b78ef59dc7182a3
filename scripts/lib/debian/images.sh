# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Names shared by both sides of the Debian stage: the user's side
# (scripts/lib/debian/stage.sh) and the root side (scripts/lib/debian/session
# and what it sources). Nothing here acts on the machine or needs root: the
# releases the stage knows, the cache, what goes into each image and the
# images' and roots' file names.
#
# The images of fresh Debian roots of another release are kept in the cache
# (${XDG_CACHE_HOME:-~/.cache}/qelvaran/debian-<release>-<kind>-<key>.tar).
# The key covers the release, the sources, the packages and the way an image
# is made, so a warm machine downloads nothing and an image is never taken for
# another.

source "$repo_root/scripts/lib/apt_sources.sh"

debian_root_cache=${QELVARAN_DEBIAN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qelvaran}
# The root side's entry point, the one thing the stage starts as root.
debian_session="$repo_root/scripts/lib/debian/session"

# The code name of a Debian release by its number: debian_release_name 13
debian_release_name() {
  case "$1" in
    12) echo bookworm ;;
    13) echo trixie ;;
    14) echo forky ;;
    *) fail "Debian $1 is not a release the stage knows (12, 13 or 14)" ;;
  esac
}

# The packages of an image of KIND, one a line: "tests", the root that
# scripts/test runs in (the packages it installs, and the Windows reader's
# walk's Wine); "minimal", the root the packages are installed into, which gets
# nothing beyond the release's minimal base. debian_image_packages KIND
debian_image_packages() {
  case "$1" in
    tests) printf '%s\n' "${run_packages[@]}" "${test_packages[@]}" "${windows_reader_packages[@]}" ;;
    minimal) ;;
    *) fail "No Debian image of the kind $1 (tests, minimal)" ;;
  esac
}

# The options mmdebstrap makes an image of KIND with, one a line, before the
# release, the output and the sources. The minimal image keeps apt's package
# lists, so that apt installs into it from the cache of packages without
# asking the mirror: debian_image_options KIND
debian_image_options() {
  local list
  printf '%s\n' --quiet --variant=minbase --format=tar
  list=$(debian_image_packages "$1" | paste -sd, -)
  [ -z "$list" ] || echo "--include=$list"
  [ "$1" != minimal ] || echo --skip=cleanup/apt/lists
}

# The file of the image of a release's root of KIND, whether it is there or
# not: debian_root_image_file RELEASE KIND
debian_root_image_file() {
  local release=$1 kind=$2 key
  key=$(printf '%s\n' "$release" "$kind" "$(release_deb_entries "$release")" \
    "$(debian_image_options "$kind")" | sha256sum | cut -c1-12)
  echo "$debian_root_cache/debian-$release-$kind-$key.tar"
}

# The folder of a root: in the cache, one for each checkout and NAME, so that
# two checkouts never share one: debian_root_folder NAME
debian_root_folder() {
  local checkout
  checkout=$(printf '%s' "$repo_root" | sha256sum | cut -c1-12)
  echo "$debian_root_cache/roots/$checkout-$1"
}

#!/usr/bin/env bash
# The toolkit for the Windows program: Qt's Core, Gui and Widgets with the
# Windows platform plugin, the Vista style and the image plugins, cross-built
# with MinGW-w64 from the Qt source that Debian serves for the Qt we build
# against on Linux. It lives in a cache outside the work tree, keyed by the Qt
# version, the options below and the toolchain file, and is built once; a
# later run prints its folder and does nothing else.
#
#   packaging/windows/build-toolkit.sh               # get it if missing, print its folder
#   packaging/windows/build-toolkit.sh --path        # print its folder; exit 1 if it is not there
#   packaging/windows/build-toolkit.sh --archive DIR # get it if missing, write it to
#                                                    # DIR/qt-<version>-mingw64-<key>.tar.xz
#
# Getting it means restoring an archive of the same key, when the folder named
# by QELVARAN_TOOLKIT_ARCHIVES holds one (--path restores one too), or else
# building it: about 45-70 minutes on two cores. An archive of another key is
# never used. The toolkit works from any folder and any checkout: it
# chainloads a copy of the toolchain file kept inside it, and a build that
# uses it names its own checkout's toolchain file anyway.
#
# Installs what it needs from Debian's packages (through sudo when not run as
# root). Qt's source comes through apt; where the machine has no deb-src entry
# for Debian main, one is made from its own deb entries for the time of the
# download and removed afterwards. Only the last line on standard output is
# the folder; progress goes to standard error.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/common.sh"
trap 'say "build-toolkit.sh: failed (line $LINENO, status $?)"' ERR

mode=build
archive_dir=
case "${1:-}" in
  "") ;;
  --path) mode=path ;;
  --archive)
    [ -n "${2:-}" ] || fail "usage: $0 --archive DIR"
    mode=archive
    mkdir -p "$2" || fail "Cannot make the folder $2"
    archive_dir=$(cd "$2" && pwd)
    ;;
  *) fail "usage: $0 [--path | --archive DIR]" ;;
esac

toolchain_file="$repo_root/cmake/mingw-w64-x86_64.cmake"
if [ "$mode" != path ]; then
  ensure_packages "${toolkit_packages[@]}"
fi

# The Qt version is the one the Linux program builds against.
qt_package_version=$(dpkg-query -W -f='${Version}' "qt6-base-dev:$native_architecture" 2>/dev/null) \
  || fail "qt6-base-dev is not installed: the toolkit's Qt version is the version of that package."
qt_version=${qt_package_version%%[+~-]*}

# Only what the program uses; everything else is off. Changing a line here
# gives a new cache key, so an old toolkit is never taken for a new one.
qt_options=(
  -DBUILD_SHARED_LIBS=ON
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_testlib=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_accessibility=ON
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
)
key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(cat "$toolchain_file")" \
  | sha256sum | cut -c1-12)
name="qt-$qt_version-mingw64-$key"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/qelvaran"
prefix="$cache_root/$name"

# Restores the toolkit from QELVARAN_TOOLKIT_ARCHIVES when an archive of this
# key is there; says why when the folder holds none.
restore_from_archive() {
  local folder=${QELVARAN_TOOLKIT_ARCHIVES:-} archive others
  [ -n "$folder" ] || return 1
  archive="$folder/$name.tar.xz"
  if [ ! -f "$archive" ]; then
    others=$(cd "$folder" 2>/dev/null && ls qt-*-mingw64-*.tar.xz 2>/dev/null | tr '\n' ' ' || true)
    if [ -n "$others" ]; then
      say "The toolkit archives in $folder are of other keys, not $name: $others(not used)"
    else
      say "No toolkit archive in $folder (looked for $name.tar.xz)"
    fi
    return 1
  fi
  say "Restoring the toolkit from $archive"
  mkdir -p "$cache_root"
  local unpack
  unpack=$(mktemp -d "$cache_root/restore.XXXXXX")
  if ! tar -xJf "$archive" -C "$unpack"; then
    rm -rf "$unpack"
    fail "Unpacking $archive failed"
  fi
  if [ "$(ls -A "$unpack")" != "$name" ] || [ ! -f "$unpack/$name/.complete" ]; then
    rm -rf "$unpack"
    fail "$archive does not hold the one folder $name/ with its .complete marker"
  fi
  rm -rf "$prefix"
  mv "$unpack/$name" "$prefix"
  rmdir "$unpack"
}

write_archive() {
  local archive="$archive_dir/$name.tar.xz"
  say "Writing $archive"
  tar -C "$cache_root" -cf - "$name" | xz -T0 -6 >"$archive.part"
  mv "$archive.part" "$archive"
  say "Wrote $archive ($(du -h "$archive" | cut -f1))"
}

if [ ! -f "$prefix/.complete" ]; then
  restore_from_archive || true
fi
if [ -f "$prefix/.complete" ]; then
  [ "$mode" = archive ] && write_archive
  echo "$prefix"
  exit 0
fi
if [ "$mode" = path ]; then
  say "The Windows toolkit $name is not built"
  echo "$prefix"
  exit 1
fi

# A deb-src entry for Debian main, made from the machine's own deb entries
# for its release (their URIs, suite and keyring), unless apt already knows
# the source package.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
source_entry=/etc/apt/sources.list.d/qelvaran-qt-source.sources
remove_source_entry() {
  [ -f "$source_entry" ] || return 0
  say "Removing the deb-src entry $source_entry again"
  as_root rm -f "$source_entry"
  apt_get_as_root update -qq || true
}

# The "URI suite" of every apt source of Debian main for this release, from
# what apt itself says of them.
debian_main_sources() {
  apt-cache policy | awk -v suite="$codename" '
    /^ *[0-9]+ [a-z+]+:\/\// { uri = $2; dist = $3; next }
    /release / && /o=Debian,/ && index($0, ",n=" suite ",") && /,c=main,/ {
      split(dist, parts, "/"); print uri, parts[1]
    }' | sort -u
}

# The keyring a deb entry for URI names, if it names one.
keyring_of() {
  local uri=$1 file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v uri="$uri" '
      /^$/ { if (found && key) { print key; exit } found = 0; key = "" }
      /^URIs:/ { for (i = 2; i <= NF; i++) if ($i == uri) found = 1 }
      /^Signed-By:/ { key = $2 }
      END { if (found && key) print key }' "$file" | head -n 1
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    grep -E "^deb .*signed-by=[^] ]+.* $uri " "$file" | sed -E 's/.*signed-by=([^] ]+).*/\1/' | head -n 1
  done | head -n 1
}

add_source_entry() {
  local sources uri suite keyring
  sources=$(debian_main_sources)
  if [ -z "$sources" ]; then
    apt_get_as_root update -qq || fail "apt-get update failed"
    sources=$(debian_main_sources)
  fi
  [ -n "$sources" ] || fail "This machine's apt sources have no entry for Debian main ($codename)," \
    "from which Qt's source package would come."
  say "Adding a deb-src entry for Debian main, for Qt's source package: $source_entry"
  trap remove_source_entry EXIT
  {
    while read -r uri suite; do
      keyring=$(keyring_of "$uri")
      printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$suite"
      [ -n "$keyring" ] && printf 'Signed-By: %s\n' "$keyring"
      printf '\n'
    done <<<"$sources"
  } | as_root tee "$source_entry" >/dev/null
  apt_get_as_root update -qq || fail "apt-get update with the deb-src entry failed"
}

if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
  add_source_entry
fi

work="$cache_root/work-$key"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
say "Fetching the source of qt6-base $qt_package_version into $work"
apt-get source --download-only -qq "qt6-base=$qt_package_version" \
  || apt-get source --download-only -qq qt6-base \
  || fail "apt-get source qt6-base failed"
remove_source_entry
trap - EXIT
tarball=$(ls qt6-base_*.orig.tar.* | head -n 1)
mkdir source
tar -xf "$tarball" -C source --strip-components=1

start=$(date +%s)
say "Configuring Qt $qt_version for Windows (MinGW-w64)"
cmake -S source -B build -G Ninja --log-level=NOTICE \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${qt_options[@]}" >&2
say "Building Qt $qt_version for Windows on $(nproc) cores (about 45-70 minutes on two)"
cmake --build build --parallel "$(nproc)" >&2
say "Installing into $prefix"
rm -rf "$prefix"
cmake --install build --strip >/dev/null

# Relocatable: the toolchain the toolkit chainloads is a copy inside it, and
# the build's own folders named in its text files are neutral paths.
cp "$toolchain_file" "$prefix/lib/cmake/Qt6/mingw-w64-x86_64.cmake"
sed -i "s|^set(__qt_initially_configured_toolchain_file .*|set(__qt_initially_configured_toolchain_file \"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake\")|" \
  "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
grep -rlIF -e "$work" -e "$prefix" "$prefix" | while IFS= read -r file; do
  sed -i -e "s|$work|/build/qt6-base|g" -e "s|$prefix|/opt/$name|g" "$file"
done
echo "$(($(date +%s) - start)) s to build on $(nproc) cores" >"$prefix/.complete"
cd /
rm -rf "$work"
[ "$mode" = archive ] && write_archive
echo "$prefix"

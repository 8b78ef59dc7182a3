#!/usr/bin/env bash
# Builds the toolkit for the Windows program once: Qt's Core, Gui and Widgets
# with the Windows platform plugin, the Vista style and the image plugins,
# cross-built with MinGW-w64 from the Qt source that Debian serves for the Qt
# we build against on Linux. The result lands in a cache outside the work tree,
# keyed by the Qt version and the options below, and is reused by every later
# run; printing its path is all a later run does.
#
#   packaging/windows/build-toolkit.sh          # build if missing, print the prefix
#   packaging/windows/build-toolkit.sh --path   # print the prefix, build nothing
#
# Needs: dpkg-dev (apt-get source), a deb-src entry for Debian main (added when
# missing), g++-mingw-w64-x86-64-posix, qt6-base-dev-tools, cmake, ninja-build.
# About 45 minutes on two cores.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_root=$(cd "$here/../.." && pwd)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/[+~-].*//')
qt_version=${qt_version:-6.4.2}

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
key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" \
  "$(cat "$repo_root/cmake/mingw-w64-x86_64.cmake")" | sha256sum | cut -c1-12)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/qelvaran"
prefix="$cache_root/qt-$qt_version-mingw64-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
if [ "${1:-}" = "--path" ]; then
  echo "$prefix"
  exit 1
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The source package, through apt like every other dependency.
if ! grep -rqsE '^(Types: .*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding a deb-src entry for Debian main (for Qt's source package)" >&2
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  as_root tee /etc/apt/sources.list.d/qelvaran-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  as_root apt-get update -qq
fi

work="$cache_root/work-$key"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
echo "Fetching the source of qt6-base $qt_version" >&2
apt-get source --download-only -qq qt6-base="$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
  || apt-get source --download-only -qq qt6-base
tarball=$(ls qt6-base_*.orig.tar.* | head -n 1)
mkdir source
tar -xf "$tarball" -C source --strip-components=1

start=$(date +%s)
cmake -S source -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo_root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${qt_options[@]}"
cmake --build build --parallel "$(nproc)"
cmake --install build --strip
echo "$(($(date +%s) - start)) s to build on $(nproc) cores" >"$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"

# Shared by scripts/run and scripts/test: installs what is missing from
# Debian's packages and builds the program into one build folder.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir="$repo_root/build"

# What building, running and testing need.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libxcb1-dev
  fonts-noto-core fonts-noto-ui-core
  # end-to-end tests on a real display
  xvfb openbox x11-utils xdotool imagemagick libx11-dev libxtst-dev
  # installing and packaging: the metadata validators and the Debian package
  desktop-file-utils appstream dpkg-dev file
  # the Windows resources and Win32 call, checked with MinGW's tools and headers
  binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev clang
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local generator=()
  [ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S "$repo_root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$build_dir" --parallel "$(nproc)"
}

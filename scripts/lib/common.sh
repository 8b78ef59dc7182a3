# Shared by scripts/run and scripts/test: installs what is missing from
# Debian's packages and builds the program into one build folder.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir="$repo_root/build"

# What building and running the program need.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libxcb1-dev
  fonts-sil-lateef fonts-noto-core fonts-noto-ui-core
)

# What the tests need besides.
test_packages=(
  clang-format
  # end-to-end tests on a real display
  xvfb openbox x11-utils xdotool imagemagick libx11-dev libxtst-dev
  # Wayland sessions (weston with XWayland) and the primary selection
  weston xwayland qt6-wayland xclip
  # the screen reader's walk: the accessibility bus on a private session bus
  libatspi2.0-dev at-spi2-core dbus
  # installing and packaging: the metadata validators and the Debian package
  desktop-file-utils appstream dpkg-dev file
  # the Windows resources and Win32 call, checked with MinGW's tools and headers
  binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev clang
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    return 127
  fi
}

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    cat >&2 <<MESSAGE
These Debian packages are needed and not installed:
  ${missing[*]}
Installing them needs root, and sudo is not available here. As root, run:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
(for example through 'su -c'), then run this script again.
MESSAGE
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures (showing notices and warnings, not the routine status lines) and
# builds; further arguments go to the configure step.
configure_and_build() {
  local generator=()
  [ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S "$repo_root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    --log-level=NOTICE "$@"
  cmake --build "$build_dir" --parallel "$(nproc)"
}

# Fails, listing the files, when a C++ file of the project is not in the
# format of .clang-format.
check_format() {
  local unformatted=() file
  cd "$repo_root"
  while IFS= read -r file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
  done < <(git ls-files '*.cpp' '*.h')
  cd - >/dev/null
  if [ ${#unformatted[@]} -gt 0 ]; then
    echo "These files are not in the project's format (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    return 1
  fi
}

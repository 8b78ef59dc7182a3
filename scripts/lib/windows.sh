# The Windows stage of scripts/test: the program cross-built with MinGW against
# the toolkit that packaging/windows/build-toolkit.sh keeps in its cache, its
# installer and zip built, and both tried under Wine.

windows_build_dir="$repo_root/build-windows"

windows_packages=(
  g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev
  wixl wine64 xvfb openbox fonts-sil-lateef
)

# Prints the toolkit's prefix when it is built; fails otherwise.
windows_toolkit() {
  "$repo_root/packaging/windows/build-toolkit.sh" --path 2>/dev/null
}

build_windows_program() {
  local toolkit=$1 generator=()
  [ -f "$windows_build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
  "$toolkit/bin/qt-cmake" -S "$repo_root" -B "$windows_build_dir" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DQELVARAN_BUILD_TESTING=OFF \
    -DQELVARAN_WARNINGS_AS_ERRORS=ON --log-level=NOTICE
  cmake --build "$windows_build_dir" --parallel "$(nproc)"
  cmake --build "$windows_build_dir" --target qelvaran_windows_packages
}

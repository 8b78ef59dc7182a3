# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Windows program: cross-built with MinGW against the toolkit that
# scripts/windows-toolkit keeps in its cache (restored from an
# archive in QELVARAN_TOOLKIT_ARCHIVES, or built), with its installer and zip.
# Used by scripts/windows and by scripts/test's Windows stage.

windows_build_dir="$repo_root/build-windows"
toolkit_script="$repo_root/scripts/windows-toolkit"
source "$repo_root/scripts/lib/bom_schema.sh"

# Prints the toolkit's folder when it is there (restoring it from an archive
# of its key when there is one); fails, saying why, otherwise.
windows_toolkit() {
  "$toolkit_script" --path | tail -n 1
  [ "${PIPESTATUS[0]}" -eq 0 ]
}

# Prints the toolkit's folder, building it first when it is missing.
windows_toolkit_or_build() {
  local prefix
  prefix=$("$toolkit_script" | tail -n 1)
  [ -f "$prefix/.complete" ] || fail "The Windows toolkit could not be made"
  echo "$prefix"
}

# Prints the folder of the attribution data of the toolkit's Qt source (the
# notices of the code Qt bundles), fetching it once into the cache.
windows_attributions() {
  "$toolkit_script" --attributions | tail -n 1
  [ "${PIPESTATUS[0]}" -eq 0 ]
}

# Builds the program and its packages into $windows_build_dir, with the
# packages of windows_packages installed (the callers install them):
# build_windows_program TOOLKIT [cmake options...]
build_windows_program() {
  local toolkit=$1 attributions schemas
  shift
  attributions=$(windows_attributions) || fail "The attribution data of Qt's source could not be had"
  schemas=$(bom_schemas) || fail "CycloneDX's schemas could not be had (scripts/lib/bom_schema.sh)"
  # The toolchain file of this checkout, whichever checkout built the toolkit.
  configure_with "$toolkit/bin/qt-cmake" "$windows_build_dir" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo_root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQELVARAN_BUILD_TESTING=OFF \
    -DQELVARAN_QT_ATTRIBUTIONS="$attributions" -DQELVARAN_BOM_SCHEMAS="$schemas" "$@"
  cmake --build "$windows_build_dir" --parallel "$(nproc)"
  cmake --build "$windows_build_dir" --target qelvaran_windows_packages
}

# Prints the installer of the last build_windows_program: the one MSI in the
# packages folder, which packaging empties first. Fails when there is not one.
windows_installer() {
  local msi=("$windows_build_dir"/packages/*.msi)
  [ ${#msi[@]} -eq 1 ] && [ -f "${msi[0]}" ] \
    || fail "Not one installer in $windows_build_dir/packages: ${msi[*]}"
  echo "${msi[0]}"
}

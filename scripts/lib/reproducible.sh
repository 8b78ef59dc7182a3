# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The same bytes from the same commit. Every script builds with one date,
# SOURCE_DATE_EPOCH: the environment's when it is set, else the time of the
# commit checked out (cmake/Reproducible.cmake takes the same). The check
# builds a stage's packages a second time, from a copy of the checkout in
# another folder, with another time zone, umask and locale and without the
# compiler cache, compares both sets byte for byte and, where they differ,
# shows what differs with diffoscope and fails. Everything of the check is in
# build-reproducible/<stage>/. Used by scripts/test, scripts/windows and
# scripts/arm64.
#
# Built through ccache with a base folder (CCACHE_BASEDIR), a stage's own
# build carries paths relative to its folder: the check then builds the first
# set of packages itself as well, without the cache, and compares those.

reproducible_dir="$repo_root/build-reproducible"

# Exports the build's date when it is not set yet.
reproducible_date() {
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$repo_root" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=
    [ -n "$SOURCE_DATE_EPOCH" ] || return 0
  fi
  export SOURCE_DATE_EPOCH
}

# Prints each package's SHA-256 checksum: reproducible_checksums PACKAGE...
reproducible_checksums() {
  say "Checksums (SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-unset}, commit" \
    "$(git -C "$repo_root" rev-parse --short HEAD 2>/dev/null || echo unknown)):"
  (cd "$(dirname "$1")" && sha256sum "${@##*/}") >&2
}

# The files of the checkout as they stand, changes and new ones included,
# copied into FOLDER, which the copy replaces: reproducible_copy_checkout FOLDER
reproducible_copy_checkout() {
  local folder=$1
  rm -rf "$folder"
  mkdir -p "$folder"
  checkout_archive | tar -C "$folder" -xf - \
    || fail "Cannot copy the checkout into $folder"
}

# Whether BUILD_DIR was compiled through ccache with a base folder: ccache then
# hands the compiler paths relative to the build folder, which end up in the
# debugging information in place of the mapped ones, so that build's packages
# differ from any build made without it. True when the launcher is ccache and
# a base folder is set: reproducible_cache_relative BUILD_DIR
reproducible_cache_relative() {
  grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=.*ccache' "$1/CMakeCache.txt" 2>/dev/null \
    || return 1
  [ -n "${CCACHE_BASEDIR:-}" ] || [ -n "$(ccache -k base_dir 2>/dev/null)" ]
}

# Runs a command as this builder does, with the compiler cache off:
#   reproducible_here COMMAND...
reproducible_here() {
  env CCACHE_DISABLE=1 "$@"
}

# Runs a command as another builder would: in another time zone, with another
# umask and locale, and with the compiler cache off, so that an object it kept
# from the first build cannot stand in for a fresh one:
#   reproducible_elsewhere COMMAND...
reproducible_elsewhere() {
  local zone=Pacific/Kiritimati mask=0002
  [ "${TZ:-}" != "$zone" ] || zone=America/Adak
  [ "$(umask)" != "$mask" ] || mask=0027
  (
    umask "$mask"
    exec env TZ="$zone" LC_ALL=C.UTF-8 LANG=C.UTF-8 CCACHE_DISABLE=1 "$@"
  )
}

# Configures a build of STAGE from a fresh copy of the checkout
# (build-reproducible/STAGE/source-SIDE into build-reproducible/STAGE/SIDE:
# the build folder's name must not begin the source folder's, since the
# compiler's path maps match by leading characters and the build folder's,
# given last, would win over the source folder's)
# with CMAKE (cmake, or the Windows toolkit's qt-cmake) and options, and builds
# TARGETS, each command run by RUN (reproducible_elsewhere, or reproducible_here):
#   reproducible_build STAGE SIDE RUN CMAKE "TARGETS" [cmake options...]
# The options may name the copy as @SOURCE@. Prints the build folder.
reproducible_build() {
  local stage=$1 side=$2 run=$3 cmake=$4 targets=$5 source build options=() option
  shift 5
  source="$reproducible_dir/$stage/source-$side"
  build="$reproducible_dir/$stage/$side"
  for option in "$@"; do options+=("${option//@SOURCE@/$source}"); done
  reproducible_copy_checkout "$source"
  rm -rf "$build"
  "$run" "$cmake" -S "$source" -B "$build" -G Ninja --log-level=WARNING "${options[@]}" >&2 \
    || fail "The $side build of the $stage packages cannot be configured"
  # shellcheck disable=SC2086
  "$run" cmake --build "$build" --parallel "$(nproc)" --target $targets >&2 \
    || fail "The $side build of the $stage packages failed"
  echo "$build"
}

# The Debian package in FOLDER, its bill of materials and SHA256SUMS, on one
# line: reproducible_deb_outputs FOLDER
reproducible_deb_outputs() {
  echo "$1"/*.deb "$1"/*.cdx.json "$1"/SHA256SUMS
}

# The Windows packages of BUILD_DIR, their bill of materials and SHA256SUMS,
# on one line: reproducible_windows_outputs BUILD_DIR
reproducible_windows_outputs() {
  echo "$1"/packages/*.msi "$1"/packages/*.zip "$1"/packages/*.cdx.json "$1"/packages/SHA256SUMS
}

# Makes the Debian package of a build of the check: reproducible_deb RUN BUILD_DIR
# Prints the package, its bill of materials and SHA256SUMS, on one line.
reproducible_deb() {
  local run=$1 build=$2
  rm -rf "$build/package"
  "$run" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >/dev/null \
    || fail "CPack made no package in $build"
  reproducible_deb_outputs "$build/package"
}

# Says why the check builds the first set itself: reproducible_first_rebuilt BUILD_DIR
reproducible_first_rebuilt() {
  say "$1 was compiled through ccache with a base folder, whose relative paths differ" \
    "from any other build's: the check builds the first set too, without the cache"
}

# Compares the packages of the first build with those of the second, pairing
# them by name; where two differ, diffoscope says how, and the check fails:
#   reproducible_compare STAGE FIRST... -- SECOND...
reproducible_compare() {
  local stage=$1 first=() second=() package other differ=0 report
  shift
  while [ "$1" != -- ]; do
    first+=("$1")
    shift
  done
  shift
  second=("$@")
  [ ${#first[@]} -eq ${#second[@]} ] && [ ${#first[@]} -gt 0 ] \
    || fail "The $stage packages: ${#first[@]} from the first build, ${#second[@]} from the second"
  for package in "${first[@]}"; do
    other=$(printf '%s\n' "${second[@]}" | grep -F "/${package##*/}" | head -n 1)
    [ -n "$other" ] || fail "The second build made no ${package##*/}"
    if cmp -s "$package" "$other"; then
      say "Same bytes: ${package##*/} ($(sha256sum <"$package" | cut -d' ' -f1))"
      continue
    fi
    differ=1
    report="$reproducible_dir/$stage/${package##*/}.diffoscope.txt"
    say "Not the same bytes: ${package##*/} from $package and from $other"
    # diffoscope is installed only when it has something to say.
    if (ensure_packages "${reproducible_packages[@]}"); then
      diffoscope --no-progress --text "$report" --max-report-size 2000000 \
        "$package" "$other" >/dev/null 2>&1 || true
      head -n 200 "$report" >&2
      say "(the whole report: $report)"
    else
      say "diffoscope (${reproducible_packages[*]}) would say what differs"
    fi
  done
  [ "$differ" -eq 0 ] || fail "The $stage packages are not reproducible: two builds of one" \
    "commit gave different bytes"
  say "The $stage packages are reproducible: a second build in another folder, time zone," \
    "umask and locale gave the same bytes"
}

# The plain stage's check: the Debian package of BUILD_DIR (made here), its
# bill of materials and SHA256SUMS against those of a second build of the
# program alone with the same options:
#   reproducible_check_debian BUILD_DIR [cmake options...]
reproducible_check_debian() {
  local build_dir=$1 first second start=$SECONDS stage=$native_architecture
  shift
  rm -rf "$build_dir/package"
  cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$build_dir/package" >/dev/null \
    || fail "CPack made no package in $build_dir"
  read -r -a first <<<"$(reproducible_deb_outputs "$build_dir/package")"
  reproducible_checksums "${first[@]}"
  set -- "$@" -DQELVARAN_BUILD_TESTING=OFF -DQELVARAN_BUILD_ARTWORK=OFF
  if reproducible_cache_relative "$build_dir"; then
    reproducible_first_rebuilt "$build_dir"
    second=$(reproducible_build "$stage" first reproducible_here cmake all "$@")
    read -r -a first <<<"$(reproducible_deb reproducible_here "$second")"
  fi
  second=$(reproducible_build "$stage" second reproducible_elsewhere cmake all "$@")
  read -r -a second <<<"$(reproducible_deb reproducible_elsewhere "$second")"
  reproducible_compare "$stage" "${first[@]}" -- "${second[@]}"
  say "The check took $((SECONDS - start)) s"
}

# The Windows stage's check: the installer and the zip of the Windows build
# against those of a second build with TOOLKIT:
#   reproducible_check_windows TOOLKIT [cmake options...]
reproducible_check_windows() {
  local toolkit=$1 first second start=$SECONDS
  shift
  read -r -a first <<<"$(reproducible_windows_outputs "$windows_build_dir")"
  reproducible_checksums "${first[@]}"
  set -- "$toolkit/bin/qt-cmake" qelvaran_windows_packages \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=@SOURCE@/cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DQELVARAN_BUILD_TESTING=OFF \
    -DQELVARAN_QT_ATTRIBUTIONS="$(windows_attributions)" "$@"
  if reproducible_cache_relative "$windows_build_dir"; then
    reproducible_first_rebuilt "$windows_build_dir"
    second=$(reproducible_build windows first reproducible_here "$@")
    read -r -a first <<<"$(reproducible_windows_outputs "$second")"
  fi
  second=$(reproducible_build windows second reproducible_elsewhere "$@")
  read -r -a second <<<"$(reproducible_windows_outputs "$second")"
  reproducible_compare windows "${first[@]}" -- "${second[@]}"
  say "The check took $((SECONDS - start)) s"
}

# The arm64 stage's check: the arm64 Debian package, its bill of materials and
# SHA256SUMS against those of a second build: reproducible_check_arm64 [cmake options...]
reproducible_check_arm64() {
  local first second start=$SECONDS
  read -r -a first <<<"$(reproducible_deb_outputs "$arm64_build_dir/package")"
  reproducible_checksums "${first[@]}"
  set -- cmake all --toolchain @SOURCE@/cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=Release -DQELVARAN_BUILD_TESTING=OFF "$@"
  if reproducible_cache_relative "$arm64_build_dir"; then
    reproducible_first_rebuilt "$arm64_build_dir"
    second=$(reproducible_build arm64 first reproducible_here "$@")
    read -r -a first <<<"$(reproducible_deb reproducible_here "$second")"
  fi
  second=$(reproducible_build arm64 second reproducible_elsewhere "$@")
  read -r -a second <<<"$(reproducible_deb reproducible_elsewhere "$second")"
  reproducible_compare arm64 "${first[@]}" -- "${second[@]}"
  say "The check took $((SECONDS - start)) s"
}

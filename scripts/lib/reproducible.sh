# The same bytes from the same commit. Every script builds with one date,
# SOURCE_DATE_EPOCH: the environment's when it is set, else the time of the
# commit checked out (cmake/Reproducible.cmake takes the same). The check
# builds a stage's packages a second time, from a copy of the checkout in
# another folder, with another time zone, umask and locale and without the
# compiler cache, compares both sets byte for byte and, where they differ,
# shows what differs with diffoscope and fails. Everything of the check is in
# build-reproducible/<stage>/. Used by scripts/test, scripts/windows and
# scripts/arm64.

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
  (cd "$repo_root" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do
      if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null -T - -cf -) | tar -C "$folder" -xf - \
    || fail "Cannot copy the checkout into $folder"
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

# Configures a second build of STAGE from a fresh copy of the checkout
# (build-reproducible/STAGE/source into build-reproducible/STAGE/build) with
# CMAKE (cmake, or the Windows toolkit's qt-cmake) and options, and builds
# TARGETS: reproducible_build STAGE CMAKE "TARGETS" [cmake options...]
# Prints the build folder.
reproducible_build() {
  local stage=$1 cmake=$2 targets=$3 source build
  shift 3
  source="$reproducible_dir/$stage/source"
  build="$reproducible_dir/$stage/build"
  reproducible_copy_checkout "$source"
  rm -rf "$build"
  # shellcheck disable=SC2086
  reproducible_elsewhere "$cmake" -S "$source" -B "$build" -G Ninja --log-level=WARNING \
    "$@" >&2 || fail "The second build of the $stage packages cannot be configured"
  # shellcheck disable=SC2086
  reproducible_elsewhere cmake --build "$build" --parallel "$(nproc)" --target $targets >&2 \
    || fail "The second build of the $stage packages failed"
  echo "$build"
}

# Makes the Debian package of a second build: reproducible_deb BUILD_DIR
# Prints the package.
reproducible_deb() {
  local build=$1
  rm -rf "$build/package"
  reproducible_elsewhere cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" \
    >/dev/null || fail "CPack made no package in the second build ($build)"
  ls "$build"/package/*.deb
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

# The plain stage's check: the Debian package of BUILD_DIR (made here) against
# that of a second build of the program alone with the same options:
#   reproducible_check_debian BUILD_DIR [cmake options...]
reproducible_check_debian() {
  local build_dir=$1 first second start=$SECONDS
  shift
  rm -rf "$build_dir/package"
  cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$build_dir/package" >/dev/null \
    || fail "CPack made no package in $build_dir"
  first=$(ls "$build_dir"/package/*.deb)
  reproducible_checksums "$first"
  second=$(reproducible_build "$native_architecture" cmake all "$@" \
    -DQELVARAN_BUILD_TESTING=OFF -DQELVARAN_BUILD_ARTWORK=OFF)
  reproducible_compare "$native_architecture" "$first" -- "$(reproducible_deb "$second")"
  say "The check took $((SECONDS - start)) s"
}

# The Windows stage's check: the installer and the zip of the Windows build
# against those of a second build with TOOLKIT:
#   reproducible_check_windows TOOLKIT [cmake options...]
reproducible_check_windows() {
  local toolkit=$1 first second start=$SECONDS
  shift
  first=("$windows_build_dir"/packages/*.msi "$windows_build_dir"/packages/*.zip)
  reproducible_checksums "${first[@]}"
  second=$(reproducible_build windows "$toolkit/bin/qt-cmake" qelvaran_windows_packages \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$reproducible_dir/windows/source/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQELVARAN_BUILD_TESTING=OFF "$@")
  reproducible_compare windows "${first[@]}" -- "$second"/packages/*.msi "$second"/packages/*.zip
  say "The check took $((SECONDS - start)) s"
}

# The arm64 stage's check: the arm64 Debian package against that of a second
# build: reproducible_check_arm64 [cmake options...]
reproducible_check_arm64() {
  local first second start=$SECONDS
  first=$(ls "$arm64_build_dir"/package/*_arm64.deb)
  reproducible_checksums "$first"
  second=$(reproducible_build arm64 cmake all \
    --toolchain "$reproducible_dir/arm64/source/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQELVARAN_BUILD_TESTING=OFF "$@")
  reproducible_compare arm64 "$first" -- "$(reproducible_deb "$second")"
  say "The check took $((SECONDS - start)) s"
}

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The arm64 program: cross-built with Debian's aarch64 compilers against the
# arm64 libraries of Debian's multiarch (cmake/aarch64-linux-gnu.cmake),
# packaged as qelvaran_<version>_arm64.deb, and tried here under qemu-user: its
# tests built for arm64, and the end-to-end walk of this machine's build of the
# test with the arm64 program on the test's own desktop. Used by scripts/arm64
# and by scripts/test's arm64 stage.

arm64_build_dir="$repo_root/build-arm64"
source "$repo_root/scripts/lib/bom_schema.sh"

# True when dpkg installs arm64 packages here: the machine was set up for the
# stage once.
arm64_set_up() {
  dpkg --print-foreign-architectures | grep -qx arm64
}

# Adds arm64 to the architectures dpkg installs packages for (needs root, as
# installing does), then installs what is missing of the stage's packages.
ensure_arm64_packages() {
  if ! arm64_set_up; then
    require_root "The arm64 build needs the arm64 architecture in dpkg, and its packages:
  ${arm64_packages[*]}" \
      "dpkg --add-architecture arm64 && apt-get update && apt-get install --no-install-recommends ${arm64_packages[*]}"
    say "Adding the arm64 architecture to dpkg"
    as_root dpkg --add-architecture arm64 || fail "dpkg --add-architecture arm64 failed"
  fi
  ensure_packages "${arm64_packages[@]}"
}

# Configures and builds the program and its tests for arm64, and its Debian
# package into $arm64_build_dir/package, with its bill of materials and
# SHA256SUMS beside it: build_arm64_program [cmake options...]
build_arm64_program() {
  configure "$arm64_build_dir" --toolchain "$repo_root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$arm64_build_dir" --parallel "$(nproc)"
  rm -rf "$arm64_build_dir/package"
  cpack --config "$arm64_build_dir/CPackConfig.cmake" -B "$arm64_build_dir/package" >/dev/null
  ls "$arm64_build_dir"/package/*_arm64.deb >/dev/null || fail "CPack made no arm64 package"
}

# Runs the arm64 build's tests, under emulation and side by side (the package
# checks among them): test_arm64_program [ctest options...]
test_arm64_program() {
  ctest --test-dir "$arm64_build_dir" --output-on-failure --parallel "$(nproc)" -LE e2e "$@"
}

# Walks the arm64 program with the end-to-end test of this machine's build,
# which the build was configured with: walk_arm64_program [ctest options...]
walk_arm64_program() {
  ctest --test-dir "$arm64_build_dir" --output-on-failure -L e2e "$@"
}

# Runs a part of the stage and notes its time: arm64_timed NAME command...
arm64_times=()
arm64_timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  arm64_times+=("$name $((SECONDS - start)) s")
}

# The whole stage, each part's time said at the end, the walk by the
# end-to-end test of this machine's build in HOST_BUILD_DIR (built already):
#   arm64_stage HOST_BUILD_DIR [ctest options...]
arm64_stage() {
  local host_build_dir=$1 summary schemas
  shift
  arm64_times=()
  arm64_timed packages ensure_arm64_packages
  # The schemas for the check of the package's bill of materials (test_debian_bom).
  schemas=$(bom_schemas) || fail "CycloneDX's schemas could not be had (scripts/lib/bom_schema.sh)"
  arm64_timed "build and package" build_arm64_program -DQELVARAN_WARNINGS_AS_ERRORS=ON \
    -DQELVARAN_HOST_TESTS_DIR="$host_build_dir/tests" -DQELVARAN_BOM_SCHEMAS="$schemas"
  arm64_timed tests test_arm64_program "$@"
  arm64_timed walk walk_arm64_program "$@"
  summary=$(printf '%s, ' "${arm64_times[@]}")
  say "arm64 stage: ${summary%, }"
  ls -l "$arm64_build_dir"/package/*_arm64.deb "$arm64_build_dir"/package/*_arm64.cdx.json \
    "$arm64_build_dir"/package/SHA256SUMS >&2
}

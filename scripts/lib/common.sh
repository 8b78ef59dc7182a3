# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Shared by the scripts: where things are, installing what is missing from
# Debian's packages, configuring and building.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo_root/scripts/lib/packages.sh"

say() { printf '%s\n' "$*" >&2; }
fail() {
  say "$*"
  exit 1
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    return 127
  fi
}

# Returns when as_root can act (as root, or through sudo). Else says what is
# needed and the command that does it as root, through su, and fails:
#   require_root WHAT COMMAND
require_root() {
  { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null 2>&1; } && return 0
  cat >&2 <<MESSAGE
$1
That needs root, and sudo is not available here. Run, with the root password:
  su -c '$2'
then run this script again.
MESSAGE
  exit 1
}

native_architecture=$(dpkg --print-architecture)

# Whether a package is installed: for the machine's own architecture unless
# the name gives another one (PACKAGE:ARCH), so that a package installed only
# for another architecture does not count.
package_installed() {
  local wanted=$1
  [[ $wanted == *:* ]] || wanted="$wanted $wanted:$native_architecture"
  dpkg-query -W -f='${binary:Package} ${Status}\n' "${1%%:*}" 2>/dev/null \
    | awk -v wanted=" $wanted " '$2 " " $3 " " $4 == "install ok installed" && index(wanted, " " $1 " ")' \
    | grep -q .
}

# Installs the packages that are not installed yet: as root, through sudo, or
# (with neither) names them and the command to run as root, and fails.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    package_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # One package once, in the order first named.
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
  require_root "These Debian packages are needed and not installed:
  ${missing[*]}" "apt-get update && apt-get install --no-install-recommends ${missing[*]}"
  say "Installing: ${missing[*]}"
  # What apt and dpkg say goes to standard error, with the scripts' own
  # messages: a caller inside a command substitution ($(bom_schemas), which
  # installs npm) reads only its own result from standard output.
  apt_get_as_root update -qq >&2 || fail "apt-get update failed"
  apt_get_as_root install -y -qq --no-install-recommends "${missing[@]}" >&2 \
    || fail "Installing ${missing[*]} failed"
}

# Runs apt-get as root, without questions (apt_get_as_root ARGUMENTS...), and
# while another program holds one of the package manager's locks (automatic
# updates after boot, a software centre, another apt) waits for it instead of
# failing: up to QELVARAN_APT_LOCK_WAIT seconds (300 by default), saying so at
# once and then every half minute. A try that failed for a lock is made again
# a moment later. (apt's own wait, DPkg::Lock::Timeout, is silent when apt is
# quiet, and covers dpkg's locks but not the package lists' that "update"
# takes, nor the downloaded packages'.) apt gives its reasons in English here
# (LANGUAGE changes the language of its messages only), to be read.
apt_get_as_root() {
  local limit=${QELVARAN_APT_LOCK_WAIT:-300} start=$SECONDS errors status waited said=-30 lock
  errors=$(mktemp) || fail "Cannot make a temporary file for apt-get's messages"
  while :; do
    status=0
    as_root env DEBIAN_FRONTEND=noninteractive LANGUAGE=en apt-get "$@" 2>"$errors" || status=$?
    waited=$((SECONDS - start))
    # "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by
    # process 1234 (unattended-upgr)"
    lock=$(sed -nE 's/^[A-Za-z]+: Could not get lock ([^ ]*[^ .]).*/\1/p' "$errors" | head -n 1)
    if [ "$status" -eq 0 ] || [ -z "$lock" ] || [ "$waited" -ge "$limit" ]; then
      break
    fi
    if [ $((waited - said)) -ge 30 ]; then
      say "Waiting for the package manager's lock $lock, held by" \
        "$(grep -m 1 -oE 'process [0-9]+ \([^)]*\)' "$errors" || echo another program):" \
        "$waited s so far, at most $limit s"
      said=$waited
    fi
    sleep 2
  done
  cat "$errors" >&2
  rm -f "$errors"
  if [ "$status" -ne 0 ] && [ -n "$lock" ]; then
    say "The package manager's lock $lock was still held after $limit s: try again once" \
      "the program that holds it (automatic updates, a software centre) has finished."
  fi
  return "$status"
}

# Configures a build folder afresh, with Ninja, whatever an earlier run left
# in its cache (showing notices and warnings, not the routine status lines);
# what was built stays and is rebuilt only where it changed:
#   configure BUILD_DIR [cmake options...]
# configure_with takes another cmake, such as the Windows toolkit's qt-cmake:
#   configure_with CMAKE BUILD_DIR [cmake options...]
configure() {
  configure_with cmake "$@"
}
configure_with() {
  local cmake=$1 dir=$2
  shift 2
  "$cmake" --fresh -S "$repo_root" -B "$dir" -G Ninja --log-level=NOTICE "$@"
}

# The files of the checkout as they stand, changes and new files included
# (those git knows, and the new ones it does not ignore), as a tar archive on
# standard output: checkout_archive
checkout_archive() {
  (cd "$repo_root" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do
      if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null -T - -cf -) \
    || fail "Cannot make an archive of the checkout"
}

# Fails, showing reuse's report, when a file of the checkout does not say its
# copyright and licence, or LICENSES/ does not hold exactly the licences the
# files name (the REUSE rule: docs/DEVELOPING.md, Copyright and licences).
check_reuse() {
  local report
  command -v reuse >/dev/null 2>&1 || fail "The licence check needs reuse (Debian package reuse)."
  report=$(reuse --root "$repo_root" lint 2>&1) && return 0
  printf '%s\n' "$report" >&2
  say "scripts/reuse-annotate gives new files their lines; files that cannot carry them go into .reuse/dep5."
  return 1
}

# Fails, listing the files, when a C++ file of the project is not in the
# format of .clang-format. The files are the ones git knows; when git cannot
# list them, that is a failure too, never an empty list that passes.
check_format() {
  local files unformatted=() file
  command -v git >/dev/null 2>&1 || fail "The format check needs git (Debian package git)."
  command -v clang-format >/dev/null 2>&1 \
    || fail "The format check needs clang-format (Debian package clang-format)."
  if ! files=$(git -C "$repo_root" ls-files -- '*.cpp' '*.h' 2>&1); then
    say "The format check cannot list the project's files: git ls-files failed in $repo_root:"
    say "$files"
    fail "(Run the tests from a git checkout owned by the user who runs them.)"
  fi
  [ -n "$files" ] || fail "The format check found no C++ files in $repo_root."
  while IFS= read -r file; do
    clang-format --dry-run --Werror "$repo_root/$file" >/dev/null 2>&1 || unformatted+=("$file")
  done <<<"$files"
  if [ ${#unformatted[@]} -gt 0 ]; then
    say "These files are not in the project's format (run clang-format -i on them):"
    printf '  %s\n' "${unformatted[@]}" >&2
    say "($(clang-format --version))"
    return 1
  fi
}

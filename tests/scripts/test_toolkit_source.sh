#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Windows toolkit's source comes through a private apt configuration:
# scripts/windows-toolkit --source-uris reads Debian's source package lists of
# this release into a temporary folder of its own and names the files of Qt's
# source package, while nothing under /etc/apt changes and the temporary folder
# is gone afterwards. Needs the mirrors of the machine's apt sources.
#
#   test_toolkit_source.sh WORK_DIR
set -euo pipefail
work=$1
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work/tmp"

# Every file under /etc/apt with its contents, mode and owner.
etc_apt() {
  find /etc/apt -printf '%p %m %u:%g %l\n' | sort
  find /etc/apt -type f -exec sha256sum {} + | sort
}
before=$(etc_apt)
status=0
TMPDIR="$work/tmp" "$repo_root/scripts/windows-toolkit" --source-uris >"$work/uris" 2>"$work/said" \
  || status=$?
after=$(etc_apt)

failures=0
fail_with() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
version=$(dpkg-query -W -f='${Version}' "qt6-base-dev:$(dpkg --print-architecture)")
upstream=${version%-*}
upstream=${upstream#*:}
[ "$status" -eq 0 ] || fail_with "windows-toolkit --source-uris failed (status $status): $(cat "$work/said")"
# The source package of the Qt we build against: its description and its
# upstream tarball, each from a mirror, with its size and checksum.
listed() {
  pattern=$1 awk '$1 ~ /^.[a-z]+:\/\// && $2 ~ ENVIRON["pattern"] && $3 ~ /^[0-9]+$/ && $4 ~ /^SHA256:[0-9a-f]+$/ \
    { found = 1 } END { exit !found }' "$work/uris"
}
literally() {
  printf '%s' "$1" | sed 's/[.+~]/\\&/g'
}
listed "^qt6-base_$(literally "${version#*:}")\\.dsc$" \
  || fail_with "no description of qt6-base $version among: $(cat "$work/uris")"
listed "^qt6-base_$(literally "$upstream")\\.orig\\.tar\\.[a-z0-9]+$" \
  || fail_with "no upstream tarball of qt6-base $upstream among: $(cat "$work/uris")"
grep -q '^  deb-src ' "$work/said" || fail_with "no deb-src entry said: $(cat "$work/said")"
[ "$before" = "$after" ] || fail_with "/etc/apt changed: $(diff <(echo "$before") <(echo "$after"))"
[ -z "$(ls -A "$work/tmp")" ] || fail_with "the private apt folder is left: $(ls -A "$work/tmp")"
echo "$((5 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The signing checks of a Windows build signed with the throwaway authority
# of throwaway_pki.sh: the program and the installer verify against that
# authority (and not against another), the zip carries the signed program, a
# byte changed after signing fails verification, each signed file with its
# signature removed is byte for byte the unsigned file, and a signature
# timestamped by a time-stamping service (the throwaway one, served on this
# machine) verifies with the time-stamping authority:
#   tests/signing/check_signing.sh PKI_FOLDER WINDOWS_BUILD_FOLDER
# Fails, saying which check, at the first that does not hold.
set -euo pipefail
[ $# -eq 2 ] || { echo "Usage: $0 PKI_FOLDER WINDOWS_BUILD_FOLDER" >&2; exit 2; }
pki=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
authenticode=$here/../../packaging/windows/Authenticode.cmake
scratch=$build/signing-checks

say() { printf '%s\n' "$*" >&2; }
fail() {
  say "Signing check failed: $*"
  exit 1
}

# The files of the build: the unsigned ones kept by packaging, the signed ones
# it shipped (the installer) and packed (the program, in the stage).
unsigned_dir=$build/windows-package/authenticode/unsigned
# one_file PATTERN_MATCHES...: the one file matched, or a failure
one_file() {
  if [ $# -ne 1 ] || [ ! -f "$1" ]; then fail "not one file but: $*"; fi
  echo "$1"
}
msi=$(one_file "$build"/packages/*.msi)
zip=$(one_file "$build"/packages/*.zip)
base=$(basename "$msi" .msi)
[ -d "$unsigned_dir" ] || fail "no unsigned files kept in $unsigned_dir: was the build signed?"
unsigned_program=$(one_file "$unsigned_dir"/*.exe)
name=$(basename "$unsigned_program")
program=$(one_file "$build/windows-package/$base/$name")
unsigned_msi=$(one_file "$unsigned_dir/$base.msi")
rm -rf "$scratch"
mkdir -p "$scratch"

# verify FILE [osslsigncode verify options...]: osslsigncode's verdict, its
# report kept beside the scratch files and shown.
verify() {
  local file=$1 report
  shift
  report=$scratch/verify-$(basename "$file").txt
  osslsigncode verify "$@" -in "$file" >"$report" 2>&1
}

# The signatures against the throwaway authority.
for file in "$program" "$msi"; do
  say "== osslsigncode verify -CAfile ca.pem $(basename "$file")"
  report=$scratch/verify-$(basename "$file").txt
  verify "$file" -CAfile "$pki/ca.pem" || { cat "$report" >&2; fail "$file does not verify"; }
  cat "$report"
  ! verify "$file" -CAfile "$pki/tsa-ca.pem" \
    || fail "$file verifies against an authority that did not issue its certificate"
done
mkdir "$scratch/zip"
cmake -E chdir "$scratch/zip" cmake -E tar xf "$zip"
cmp "$scratch/zip/$base/$name" "$program" || fail "the zip's $name is not the signed program"
say "The zip carries the signed $name"

# A byte changed after signing, in the middle of the file (the program's code,
# the installer's cabinet), breaks the signature.
for file in "$program" "$msi"; do
  tampered=$scratch/tampered-$(basename "$file")
  cp "$file" "$tampered"
  middle=$(($(stat -c %s "$file") / 2))
  byte=$(od -An -tu1 -j "$middle" -N 1 "$file" | tr -d ' ')
  printf '%b' "\\$(printf '%03o' $((byte ^ 1)))" \
    | dd of="$tampered" bs=1 seek="$middle" conv=notrunc status=none
  ! cmp -s "$file" "$tampered" || fail "the tampered copy of $file was not changed"
  ! verify "$tampered" -CAfile "$pki/ca.pem" \
    || fail "$(basename "$file") with byte $middle changed still verifies"
  say "$(basename "$file") with byte $middle changed fails verification, as it must"
done

# The signature removed gives back the unsigned file, byte for byte.
for pair in "$program:$unsigned_program" "$msi:$unsigned_msi"; do
  signed=${pair%%:*} unsigned=${pair#*:}
  removed=$scratch/removed-$(basename "$signed")
  osslsigncode remove-signature -in "$signed" -out "$removed" >/dev/null
  cmp "$removed" "$unsigned" \
    || fail "$(basename "$signed") with its signature removed is not the unsigned file"
  say "$(basename "$signed") with its signature removed is the unsigned file, byte for byte"
done

# A timestamp from the throwaway time-stamping service, on this machine alone,
# through the packaging's own signing: the service's time, verified with the
# time-stamping authority's certificate.
port_file=$scratch/tsa-port
python3 "$here/tsa_responder.py" "$pki/tsa.cnf" "$port_file" 2>"$scratch/tsa.log" &
responder=$!
trap 'kill "$responder" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  if [ -f "$port_file" ] || ! kill -0 "$responder" 2>/dev/null; then break; fi
  sleep 0.1
done
[ -f "$port_file" ] || { cat "$scratch/tsa.log" >&2; fail "the time-stamping service did not start"; }
for unsigned in "$unsigned_program" "$unsigned_msi"; do
  stamped=$scratch/stamped/$(basename "$unsigned")
  mkdir -p "$scratch/stamped"
  cp "$unsigned" "$stamped"
  QELVARAN_SIGN_PKCS12=$pki/signer.p12 QELVARAN_SIGN_PASSWORD_FILE=$pki/password.txt \
    QELVARAN_SIGN_TIMESTAMP_URL=http://127.0.0.1:$(cat "$port_file")/ \
    cmake -DSIGN_FILE="$stamped" -DKEEP_DIR="$scratch/stamped/unsigned" -DDESCRIPTION=Qelvaran \
    -DURL=https://example.invalid/ -DSOURCE_DATE_EPOCH=0 -P "$authenticode" >&2 \
    || { cat "$scratch/tsa.log" >&2; fail "$(basename "$unsigned") could not be timestamped"; }
  say "== osslsigncode verify -CAfile ca.pem -TSA-CAfile tsa-ca.pem $(basename "$stamped"), timestamped"
  report=$scratch/verify-$(basename "$stamped").txt
  verify "$stamped" -CAfile "$pki/ca.pem" -TSA-CAfile "$pki/tsa-ca.pem" \
    || { cat "$report" >&2; fail "timestamped $(basename "$stamped") does not verify"; }
  grep -E 'Timestamp|Signature verification|Succeeded' "$report"
  # osslsigncode's status says nothing of the timestamp: a timestamp that
  # fails verification is set aside and the signature verified without it.
  # Its verdict on the timestamp is the line read here.
  grep -q '^Timestamp Server Signature verification: ok' "$report" \
    || fail "the timestamp of $(basename "$stamped") was not verified"
  verify "$stamped" -CAfile "$pki/ca.pem" -TSA-CAfile "$pki/ca.pem" || true
  ! grep -q '^Timestamp Server Signature verification: ok' "$report" \
    || fail "the timestamp of $(basename "$stamped") verifies with an authority that did not issue it"
done
say "Signing checks passed: both signatures hold, tampering and the wrong authority fail," \
  "removing a signature gives back the unsigned bytes, and the timestamp verifies"

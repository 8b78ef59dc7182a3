#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Makes a throwaway public key infrastructure in FOLDER (emptied first) for
# the signing checks: a certificate authority and a code-signing certificate
# it issued (signer.p12, its password in password.txt), and a time-stamping
# authority with a certificate authority of its own and the configuration of
# `openssl ts -reply` (tsa.cnf). Nothing of it is ever used for a release:
#   tests/signing/throwaway_pki.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "Usage: $0 FOLDER" >&2; exit 2; }
folder=$1
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
folder=$PWD
umask 077

# A self-signed authority: authority NAME SUBJECT
authority() {
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 3650 \
    -subj "/CN=$2" -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
# A certificate issued by an authority for one extended key usage:
#   issue NAME SUBJECT AUTHORITY USAGE
issue() {
  openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "/CN=$2" 2>/dev/null
  printf '%s\n' basicConstraints=critical,CA:FALSE keyUsage=critical,digitalSignature \
    "extendedKeyUsage=$4" >"$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -set_serial "0x$(openssl rand -hex 8)" \
    -days 3650 -extfile "$1.ext" -out "$1.pem" 2>/dev/null
}

authority ca "Qelvaran throwaway signing authority"
issue signer "Qelvaran throwaway signer" ca codeSigning
openssl rand -hex 16 >password.txt
openssl pkcs12 -export -in signer.pem -inkey signer.key -certfile ca.pem -name signer \
  -passout file:password.txt -out signer.p12

authority tsa-ca "Qelvaran throwaway time-stamping authority"
issue tsa "Qelvaran throwaway time stamps" tsa-ca critical,timeStamping
echo 01 >tsa-serial
cat >tsa.cnf <<CONFIG
[ tsa ]
default_tsa = throwaway
[ throwaway ]
serial = $folder/tsa-serial
signer_cert = $folder/tsa.pem
signer_key = $folder/tsa.key
certs = $folder/tsa-ca.pem
signer_digest = sha256
default_policy = 1.3.6.1.4.1.0.1
digests = sha1, sha256, sha384, sha512
accuracy = secs:1
ordering = yes
tsa_name = yes
ess_cert_id_chain = no
ess_cert_id_alg = sha256
CONFIG
echo "A throwaway signing authority and time-stamping authority in $folder"

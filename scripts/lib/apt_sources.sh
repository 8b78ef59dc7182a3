# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# This machine's apt sources as one-line entries, read from its own files
# (deb822 and one-line alike) and never written: the Debian roots of another
# release (scripts/lib/debian/images.sh) take their mirrors from them, and the
# Windows toolkit (scripts/windows-toolkit) the entries from which Qt's source
# package comes, through a private apt configuration.

# This machine's own release: its code name, from os-release.
host_release_name() {
  local name
  name=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$name" ] || fail "This machine's release has no code name in /etc/os-release"
  echo "$name"
}

# Every deb entry of the machine's sources, one-line style with its keyring:
#   deb [signed-by=KEYRING] URI SUITE COMPONENTS...
machine_deb_entries() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # One stanza at a time: its types, URIs, suites, components and key.
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && uris != "" && suites != "") {
          n = split(uris, u, " "); m = split(suites, s, " ")
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
            print "deb" (key != "" ? " [signed-by=" key "]" : "") " " u[i] " " s[j] " " components
        }
        types = uris = suites = components = key = ""
      }
      /^[[:space:]]*$/ { flush(); next }
      /^[[:space:]]*#/ { next }
      { field = $1; sub(/:$/, "", field); $1 = ""; sub(/^ /, "") }
      field == "Types" { types = $0 }
      field == "URIs" { uris = $0 }
      field == "Suites" { suites = $0 }
      field == "Components" { components = $0 }
      field == "Signed-By" { key = $0 }
      END { flush() }
    ' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '$1 == "deb" { print }' "$file"
  done
}

# The machine's deb entries for its own release (its updates and security
# suites included), with RELEASE's name put in for the machine's: the sources
# of RELEASE from the same mirrors. Fails when there is no entry to take:
#   release_deb_entries RELEASE
release_deb_entries() {
  local release=$1 host
  host=$(host_release_name)
  machine_deb_entries | awk -v host="$host" -v release="$release" '
    { for (i = 2; i <= NF; i++) if ($i == host || index($i, host "-") == 1) sub("^" host, release, $i) }
    $0 ~ (" " release "(-[a-z]+)? ") { print }
  ' | awk '!seen[$0]++' | grep . \
    || fail "No Debian entry for $host in this machine's apt sources to take $release's from"
}

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The published CycloneDX schemas the bills of materials are validated
# against: those in CycloneDX's own library package on npm (res/schema/:
# bom-1.6 with the SPDX and JSF schemas it refers to), fetched with npm from
# npm's own configured registry, once, into the cache, and checked against the
# integrity pinned here before use. Sourced by scripts/test and scripts/windows.

bom_schema_package=@cyclonedx/cyclonedx-library
bom_schema_version=10.3.0
bom_schema_integrity=sha512-RIT28sp1U0PCHaaeF3yNRwk6Jig/XJ8UsYAVOMYaHQ+0VVOvsjcp0PTWQFLUqJFF8XMud+Kdq6G+wtDAh+QJFA==

# Prints the folder of the schemas, fetching them first when the cache has
# none; installs Debian's npm when there is no npm at all. Called as
# $(bom_schemas), where a failing command does not end the function by
# itself: each step says when it failed, and nothing half-made is kept.
bom_schemas() {
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/qelvaran/cyclonedx-library-$bom_schema_version"
  local work tarball integrity
  if [ -f "$cache/.complete" ]; then
    echo "$cache/res/schema"
    return 0
  fi
  command -v npm >/dev/null || ensure_packages npm || fail "npm could not be installed"
  mkdir -p "${cache%/*}" && work=$(mktemp -d "${cache%/*}/schemas.XXXXXX") \
    || fail "Cannot make a folder for the CycloneDX schemas in ${cache%/*}"
  say "Fetching the CycloneDX schemas: $bom_schema_package@$bom_schema_version (npm pack)"
  (cd "$work" && npm pack --silent "$bom_schema_package@$bom_schema_version" >/dev/null) \
    || { rm -rf "$work"; fail "npm pack $bom_schema_package@$bom_schema_version failed: npm could" \
      "not fetch it from its registry ($(npm config get registry 2>/dev/null)); behind a proxy or" \
      "a certificate authority of its own, npm needs them in its configuration (npm config)"; }
  tarball=$(ls "$work"/*.tgz)
  integrity="sha512-$(/usr/bin/python3 -c 'import base64, hashlib, sys
print(base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$tarball")"
  if [ "$integrity" != "$bom_schema_integrity" ]; then
    rm -rf "$work"
    fail "$bom_schema_package@$bom_schema_version is not the package pinned" \
      "(integrity $integrity, pinned $bom_schema_integrity)"
  fi
  tar -xzf "$tarball" -C "$work" --strip-components=1 package/res/schema \
    && [ -f "$work/res/schema/bom-1.6.SNAPSHOT.schema.json" ] \
    || { rm -rf "$work"; fail "$tarball holds no res/schema/bom-1.6.SNAPSHOT.schema.json"; }
  rm -f "$tarball"
  echo "$bom_schema_package@$bom_schema_version $bom_schema_integrity" >"$work/.complete" \
    && rm -rf "$cache" && mv "$work" "$cache" \
    || { rm -rf "$work"; fail "Cannot keep the CycloneDX schemas in $cache"; }
  echo "$cache/res/schema"
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Debian package's copyright says what the source's own copyright and
# licence lines say (checked by reuse lint): each licence of LICENSES/ has its
# paragraph under Debian's name for it, the source's files are the holders'
# named there, and a file of another licence than the program's has a
# paragraph of its own. A licence paragraph for a file that is not in the
# source (the face built in from Debian's package) is the copyright's alone.
#
#   check_copyright_agrees.sh SOURCE_DIR COPYRIGHT
set -euo pipefail
source_dir=$1
copyright=$2
problems=()

# Debian's names for SPDX licences, where the two differ.
declare -A debian_names=([MIT]=Expat)
debian_name() { echo "${debian_names[$1]:-$1}"; }

# One line per file pattern of a machine-readable copyright file's Files
# paragraphs: "PATTERN<tab>LICENCE<tab>COPYRIGHT" (the copyright's first line).
file_paragraphs() {
  awk '
    function flush() {
      for (i = 1; i <= n; i++) print patterns[i] "\t" licence "\t" holder
      n = 0; licence = holder = ""; field = ""
    }
    /^[ \t]*$/ { flush(); next }
    /^[^ \t]/ { field = $1; sub(/:$/, "", field); sub(/^[^:]*:[ \t]*/, "") }
    field == "Files" { for (i = 1; i <= NF; i++) patterns[++n] = $i; next }
    field == "License" && licence == "" { licence = $1; next }
    field == "Copyright" && holder == "" { holder = $0; next }
    END { flush() }
  ' "$1"
}

cmp -s "$source_dir/LICENSE" "$source_dir/LICENSES/MIT.txt" \
  || problems+=("LICENSES/MIT.txt is not the text of LICENSE")

debian=$(file_paragraphs "$copyright")
reuse=$(file_paragraphs "$source_dir/.reuse/dep5")
[ -n "$debian" ] || problems+=("$copyright has no Files paragraph")
[ -n "$reuse" ] || problems+=(".reuse/dep5 has no Files paragraph")

# The source as a whole: the program's licence and holders.
IFS=$'\t' read -r _ whole_licence whole_holder < <(awk -F '\t' '$1 == "*"' <<<"$debian") \
  || problems+=("$copyright has no paragraph for the whole source (Files: *)")
while IFS=$'\t' read -r pattern licence holder; do
  [ "$(debian_name "$licence")" = "$whole_licence" ] \
    || problems+=(".reuse/dep5 gives $pattern $licence, the copyright the source $whole_licence")
  [ "$holder" = "$whole_holder" ] \
    || problems+=(".reuse/dep5 gives $pattern to $holder, the copyright the source to $whole_holder")
done <<<"$reuse"

# Every licence text of the source has a paragraph.
for text in "$source_dir"/LICENSES/*.txt; do
  id=$(basename "$text" .txt)
  cut -f 2 <<<"$debian" | grep -qx -- "$(debian_name "$id")" \
    || problems+=("LICENSES/$id.txt: no paragraph of $copyright is under $(debian_name "$id")")
done

# The files whose own lines name another licence than the whole source's have
# a paragraph of their own under it, and a paragraph naming a file of the
# source gives the licence the file names.
# REUSE-IgnoreStart
if ! tagged=$(git -C "$source_dir" grep -I -n -E '^.{0,6}SPDX-License-Identifier: ' 2>&1); then
  problems+=("git cannot list the source's licence lines in $source_dir: $tagged")
  tagged=
fi
while IFS=: read -r file line rest; do
  if [ -z "$file" ] || [ "$line" -gt 30 ]; then continue; fi
  id=${rest#*SPDX-License-Identifier: }
  id=${id%% *}
  if [ "$(debian_name "$id")" = "$whole_licence" ]; then continue; fi
  own=$(awk -F '\t' -v file="$file" '$1 == file { print $2 }' <<<"$debian")
  [ "$own" = "$(debian_name "$id")" ] \
    || problems+=("$file is under $id, and $copyright gives it no paragraph of its own under $(debian_name "$id")")
done <<<"$tagged"
while IFS=$'\t' read -r pattern licence holder; do
  if [ "$pattern" = "*" ] || [ ! -f "$source_dir/$pattern" ]; then continue; fi
  named=$(head -n 30 -- "$source_dir/$pattern" \
    | sed -n 's/.*SPDX-License-Identifier: \([^ ]*\).*/\1/p' | head -n 1)
  [ "$(debian_name "$named")" = "$licence" ] \
    || problems+=("$copyright gives $pattern $licence, the file itself ${named:-nothing}")
done <<<"$debian"

# REUSE-IgnoreEnd

if [ ${#problems[@]} -gt 0 ]; then
  printf 'The copyright and the source disagree:\n' >&2
  printf '  %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "The copyright agrees with the source's REUSE data."

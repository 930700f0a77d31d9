#!/bin/bash
# Packs the files klb-external built into the repository: one xz archive per
# family (data/catalogo/<family>.tar.xz, names sorted, no owner, no dates, so
# the same files give the same archive) and the list (data/catalogo/manifest.txt).
#   tools/catalogue/external/pack.sh <folder of klb-external build --out> [families...]
# Without families, every family the list names.
set -euo pipefail
src=$1
shift
repo=$(cd "$(dirname "$0")/../../.." && pwd)
dest=$repo/data/catalogo
mkdir -p "$dest"
if [ $# -eq 0 ]; then
  set -- $(grep -v '^#' "$src/manifest.txt" | cut -c1-2,8-10 | sort -u)
fi
for fam in "$@"; do
  l=${fam:0:2}; g=${fam:2:3}
  files=$(cd "$src" && ls ${l}N??F0${g}V01.cna 2>/dev/null | sort || true)
  [ -n "$files" ] || { echo "no files of $fam in $src" >&2; continue; }
  (cd "$src" && tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -cf - $files) |
    xz -9e -T1 > "$dest/$fam.tar.xz.tmp"
  mv "$dest/$fam.tar.xz.tmp" "$dest/$fam.tar.xz"
  echo "$fam: $(echo $files | wc -w) files, $(stat -c %s "$dest/$fam.tar.xz") bytes"
done
# The list keeps only the families packed, so it never names a file the build lacks.
packed=$(ls "$dest"/*.tar.xz | xargs -n1 basename | sed 's/.tar.xz//')
{ grep '^#' "$src/manifest.txt"
  for fam in $packed; do
    grep -v '^#' "$src/manifest.txt" | awk -v l="${fam:0:2}" -v g="${fam:2:3}" 'substr($0,1,2)==l && substr($0,8,3)==g'
  done | sort; } > "$dest/manifest.txt"

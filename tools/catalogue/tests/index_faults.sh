#!/usr/bin/env bash
# index.sh on a copy of the files it reads, once as they are and once with
# each fault it must refuse: a "# made by:" line naming a search that is gone,
# or a script that is gone, a manifest line with an unknown method, and a
# klb-rename older than the catalogue's data. Each faulty run fails, says why,
# and leaves the index it was to write as it was, on a file and on standard
# output alike.
# Usage: index_faults.sh KLB-RENAME
set -euo pipefail
rename=$(realpath "$1")
root="$(cd "$(dirname "$0")/../../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh copy, times kept: a copy newer than klb-rename would read as stale.
copy() {
    rm -rf "$work/repo"
    mkdir -p "$work/repo/data/catalogo" "$work/repo/src/core" "$work/repo/tools"
    cp -pr "$root/tools/catalogue" "$work/repo/tools/"
    cp -pr "$root/data/embed" "$work/repo/data/"
    cp -p "$root/data/catalogo/manifest.txt" "$work/repo/data/catalogo/"
    cp -pr "$root/src/core/reduced" "$work/repo/src/core/"
    cp -p "$root/README.md" "$work/repo/"
}

status=0
# expect_fault NAME MESSAGE: the run on the copy fails, naming MESSAGE, and
# leaves the index as it was.
expect_fault() {
    local name=$1 message=$2 index="$work/repo/tools/catalogue/INDEX.md"
    cp "$index" "$work/before.md"
    if KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" 2>"$work/err"; then
        echo "$name: index.sh passed"; status=1
    elif ! grep -qF "$message" "$work/err"; then
        echo "$name: index.sh failed without \"$message\":"; cat "$work/err"; status=1
    elif ! cmp -s "$index" "$work/before.md"; then
        echo "$name: the failed run changed INDEX.md"; status=1
    elif KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" - >/dev/null 2>&1; then
        echo "$name: index.sh - passed"; status=1
    else
        echo "$name: fails"
    fi
}

copy
if KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" "$work/index.md"; then
    echo "as it is: passes"
else
    echo "as it is: index.sh failed"; status=1
fi

copy
sed -i '/{"pairs", annealPairs,/d' "$work/repo/tools/catalogue/anneal/main.cpp"
expect_fault "a search gone" "no search klb-anneal pairs"

copy
rm "$work/repo/tools/catalogue/sat/pairs_t9_pb.py"
expect_fault "a script gone" "no script tools/catalogue/sat/pairs_t9_pb.py"

copy
echo "O6N99F0G33V01;1;1;1.000;1;0;1;by hand" >>"$work/repo/data/catalogo/manifest.txt"
expect_fault "an unknown method" 'unknown method "by hand"'

copy
touch "$work/repo/data/embed/catalogue/o6_g33.txt"
expect_fault "a stale klb-rename" "is older than data/embed/catalogue/o6_g33.txt"

exit $status

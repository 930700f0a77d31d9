#!/usr/bin/env bash
# The files the catalogue's searches write and read: a search that cannot
# write its table (its folder a plain file) fails, saying so, and reports no
# table it did not keep; a search told to start from a file it cannot read
# (gone, or a folder) stops, saying so, and never searches from nothing.
# Usage: tool_files.sh TOOLS-DIR SOURCE-ROOT (the folder of the klb- tools)
set -euo pipefail
bin=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/file"
mkdir "$work/folder"
# A whole table to start from: the search has found it before its first move.
"$bin/klb-rename" columns O6N14F0G45V01 >"$work/o6n14g45.txt"
status=0
run() { (cd "$work" && PATH="$bin:$PATH" eval "$1") >"$work/out" 2>"$work/err"; }

# Each: a search that finds its table (or state) at once, @OUT@ where it writes.
unwritable=(
    "klb-lotto layers O6N14F0G45V01 1 5 --start $work/o6n14g45.txt --out @OUT@"
    "klb-lotto design v=7 k=3 need=2:2 b=7 target=7 seed=1 out=@OUT@/fano.txt"
    "KLB_SEARCH_FIXED=1 klb-anneal pairs 48 1 90 @OUT@"
    "klb-anneal pairs-free 41 41 300 --start $root/tools/catalogue/starts/2if2_n40.txt --out @OUT@"
)
for cmd in "${unwritable[@]}"; do
    rc=0
    run "${cmd//@OUT@/$work/file/out}" || rc=$?
    if [ $rc != 1 ]; then
        echo "$cmd: rc $rc with no folder to write in"; status=1
    elif ! grep -q "^cannot write $work/file/out/" "$work/err"; then
        echo "$cmd: does not say it cannot write:"; cat "$work/err"; status=1
    elif grep -qE "^(found|table written)" "$work/err" "$work/out"; then
        echo "$cmd: reports a table it did not write:"; cat "$work/err"; status=1
    else
        echo "$cmd: fails, saying so"
    fi
done

# Each: a search given @START@ to begin from.
unreadable=(
    "W_START=@START@ klb-lotto 3if4-weights $root/tools/catalogue/lotto/tests/n10-excuse.job 1 5"
    "klb-lotto layers O6N17F0G45V01 1 1 --start @START@"
    "klb-lotto design v=7 k=3 need=2:2 b=7 seed=1 secs=5 start=@START@"
    "klb-lotto tif6-cover 12 6 4 3 5 --start @START@"
    "klb-lotto complete 13 6 1 20 --need 2:2 --in @START@"
    "klb-anneal pairs-free 41 41 5 --start @START@"
    "klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 5 t37.txt --init @START@"
    "klb-anneal lambda-cover v=7 k=3 t=2 count=7 start=@START@ seed=3 secs=5"
    "klb-anneal cover-tabu v=7 k=3 t=2 count=7 start=@START@ seed=3 secs=5"
    "KLB_START=@START@ klb-orbits pairs-tabu 4101 1 5"
)
for cmd in "${unreadable[@]}"; do
    for start in "$work/gone" "$work/folder"; do
        rc=0
        run "${cmd//@START@/$start}" || rc=$?
        if [ $rc != 2 ] || ! grep -qx "cannot read the start file $start" "$work/err"; then
            echo "$cmd, from ${start#"$work/"}: rc $rc:"; cat "$work/err"; status=1
        else
            echo "$cmd, from ${start#"$work/"}: refused"
        fi
    done
done
exit $status

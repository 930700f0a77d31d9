#!/usr/bin/env bash
# Runs the searches of design_runs.txt (all, or those named), SLOTS at a time,
# each for SECONDS on THREADS threads, from the repository's root. Each search
# keeps its state in tools/catalogue/states/design/<name>.txt and goes on from
# it when run again; its smallest whole table is <name>.out, its progress
# <name>.log (never committed).
#   tools/catalogue/lotto/design_runs.sh [-P slots] [-s seconds] [-t threads] [name...]
set -euo pipefail
cd "$(dirname "$0")/../../.."
slots=2 secs=3600 threads=1
while getopts "P:s:t:" o; do
  case $o in P) slots=$OPTARG ;; s) secs=$OPTARG ;; t) threads=$OPTARG ;; *) exit 2 ;; esac
done
shift $((OPTIND - 1))
dir=tools/catalogue/states/design
mkdir -p "$dir"
list=tools/catalogue/lotto/design_runs.txt
grep -v '^#' "$list" | while read -r name args; do
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  # A new seed each run, so that a resumed search does not walk the same path: one
  # past the seed its state's first line records.
  last=$(sed -n '1s/.* seed=\([0-9][0-9]*\) .*/\1/p' "$dir/$name.txt" 2>/dev/null || true)
  echo "$name temp=0.4:0.1:3000000 stall=120 $args seed=$((${last:-0} + 1)) secs=$secs threads=$threads state=$dir/$name.txt out=$dir/$name.out"
done | xargs -P "$slots" -L 1 sh -c 'name=$0; build/tools/klb-lotto design "$@" >> "tools/catalogue/states/design/$name.log" 2>&1 || true'

#!/usr/bin/env bash
# Kills a loop of saves at random moments and checks after each kill, as the
# next start-up would, that the saved system is one save's pair and that no
# temporary is left. Not part of CI (it takes a few minutes).
# Usage: fault_saves.sh [runs=300] [build-dir=build]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs="${1:-300}"
build="${2:-$here/../../build}"
tool="$build/tests/klb_save_loop"
[ -x "$tool" ] || { echo "build $tool first (cmake --build build)"; exit 1; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mixed=0; leftovers=0; empty=0
for i in $(seq "$runs"); do
  "$tool" salva "$dir" & pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400 + 5)))"
  kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  "$tool" controlla "$dir"
  case $? in
    0) ;;
    1) mixed=$((mixed + 1)) ;;
    2) leftovers=$((leftovers + 1)) ;;
    *) empty=$((empty + 1)) ;;
  esac
done
echo "runs=$runs mixed=$mixed leftovers=$leftovers other=$empty"
[ "$mixed" -eq 0 ] && [ "$leftovers" -eq 0 ]

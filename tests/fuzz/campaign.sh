#!/usr/bin/env bash
# A longer fuzz campaign: every target (or those named) runs for a while on a
# copy of its seeds, optimised build; new inputs stay in the work folder and
# crashes are kept there with their reproducers. Not part of CI.
# Usage: campaign.sh [seconds-per-target=300] [target...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
secs="${1:-300}"; shift || true
build="$here/../../build/fuzz-campaign"
work="$here/../../build/fuzz-work"
command -v clang++ >/dev/null || { echo "clang++ not installed"; exit 1; }
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKLB_FUZZ_OPT=-O1
fi
cmake --build "$build" -j "$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for c in "$here"/corpus/*/; do targets+=("$(basename "$c")"); done
fi
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/crashes"
  cp -n "$here/corpus/$t"/* "$work/$t/corpus/" 2>/dev/null || true
  echo "== fuzz_$t for ${secs}s"
  (cd "$work/$t" && "$build/fuzz_$t" -max_total_time="$secs" -max_len=65536 \
     -artifact_prefix=crashes/ corpus) 2>&1 | tail -3
done
echo "Work folders (new inputs, crashes): $work"

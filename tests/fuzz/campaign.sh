#!/usr/bin/env bash
# A longer fuzz campaign: every target (or those named) runs for a while on a
# copy of its committed inputs plus the inputs the program's own writers make
# (klb_fuzz_semi), optimised build; new inputs stay in the work folder and
# crashes are kept there with their reproducers. Not part of CI.
# With -m, each target's work corpus and committed inputs are then minimised
# (-merge=1) into tests/fuzz/corpus/<target>, replacing what was there; the
# inputs listed in tests/fuzz/keep.txt (<target>/<file>, one a line) are kept
# whatever the merge says. The count of inputs and the coverage they reach
# are printed.
# Usage: campaign.sh [-m] [seconds-per-target=300] [target...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
merge=0
if [ "${1:-}" = "-m" ]; then merge=1; shift; fi
secs="${1:-300}"; shift || true
build="$here/../../build/fuzz-campaign"
work="$here/../../build/fuzz-work"
command -v clang++ >/dev/null || { echo "clang++ not installed"; exit 1; }
export CCACHE_BASEDIR="$(cd "$here/../.." && pwd)" CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKLB_FUZZ_OPT=-O1
fi
cmake --build "$build" -j "${KLB_FUZZ_JOBS:-$(nproc)}"
# A smaller quarantine: fewer fresh pages, quicker runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:max_malloc_fill_size=0}"
semi="$work/semi.$$"
trap 'rm -rf "$semi"' EXIT
"$build/klb_fuzz_semi" "$semi"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for c in "$here"/corpus/*/; do targets+=("$(basename "$c")"); done
fi
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/crashes"
  cp -n "$here/corpus/$t"/* "$work/$t/corpus/" 2>/dev/null || true
  cp -n "$semi/$t"/* "$work/$t/corpus/" 2>/dev/null || true
  if [ "$secs" -gt 0 ]; then
    echo "== fuzz_$t for ${secs}s"
    # Forked, so that a crash is kept and the search goes on.
    (cd "$work/$t" && "$build/fuzz_$t" -max_total_time="$secs" -max_len=65536 \
       -fork="${KLB_FUZZ_FORK:-1}" -ignore_crashes=1 -artifact_prefix=crashes/ corpus) \
      >"$work/$t/campaign.log" 2>&1 || true
    grep -E "^#[0-9]+: cov" "$work/$t/campaign.log" | tail -1
    ls "$work/$t/crashes" | sed 's/^/  crash: /'
  fi
  if [ "$merge" = 1 ]; then
    out="$work/$t/merged"
    rm -rf "$out"; mkdir -p "$out"
    (cd "$work/$t" && "$build/fuzz_$t" -merge=1 -max_len=65536 merged corpus) >"$work/$t/merge.log" 2>&1 || true
    while read -r f; do
      case "$f" in "$t"/*) cp "$here/corpus/$f" "$out/" ;; esac
    done < <(grep -v '^#' "$here/keep.txt" 2>/dev/null || true)
    rm -rf "$here/corpus/$t"; cp -r "$out" "$here/corpus/$t"
    n="$(ls "$here/corpus/$t" | wc -l)"
    cov="$("$build/fuzz_$t" -runs=0 "$here/corpus/$t" 2>&1 | grep -m1 -oE 'INITED cov: [0-9]+ ft: [0-9]+' || true)"
    echo "fuzz_$t: $n inputs, ${cov#INITED }"
  fi
done
echo "Work folders (new inputs, crashes): $work"

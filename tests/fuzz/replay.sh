#!/usr/bin/env bash
# Replays the committed seeds of every fuzz target once, under the address and
# undefined-behaviour checks: a reader that reads out of bounds or overflows
# on one of them fails; then runs the money edge table under the same checks.
# Builds the targets on their own with clang first.
# Usage: replay.sh [build-dir]   (exit 77: skipped, clang or libFuzzer missing)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build/fuzz}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not installed: fuzz replay skipped (scripts/setup installs it)"
  exit 77
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "clang++ cannot build libFuzzer targets here: fuzz replay skipped"
  exit 77
fi
export CCACHE_BASEDIR="$(cd "$here/../.." && pwd)" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
SECONDS=0
cmake --build "$build" -j "${KLB_FUZZ_JOBS:-$(nproc)}" >/dev/null
echo "fuzz targets built in ${SECONDS}s"
SECONDS=0
status=0
# The targets' data folders go under the probe's folder: one that aborts on a
# seed cannot leave its folder behind either.
export TMPDIR="$probe"
# One target per job, side by side: each replays its seeds alone, and the
# largest corpus no longer waits for all the others.
replay_one() {
  local corpus=$1 build=$2 name target
  name="$(basename "$corpus")"
  target="$build/fuzz_$name"
  if [ ! -x "$target" ]; then
    echo "no target for seeds $name"; return 1
  fi
  if "$target" -runs=0 -artifact_prefix="$build/" "$corpus" >"$build/$name.log" 2>&1; then
    echo "fuzz_$name: $(ls "$corpus" | wc -l) inputs replayed"
  else
    echo "fuzz_$name FAILED:"; tail -40 "$build/$name.log"; return 1
  fi
}
export -f replay_one
# The largest corpora first, so that the jobs end together.
ls -d "$here"/corpus/*/ | while read -r c; do echo "$(du -s "$c" | cut -f1) $c"; done | sort -rn | cut -d' ' -f2- |
  xargs -d '\n' -P "${KLB_FUZZ_JOBS:-$(nproc)}" -I{} bash -c 'replay_one "$1" "$2"' _ {} "$build" || status=1
for target in "$build"/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name="$(basename "$target")"; name="${name#fuzz_}"
  [ -d "$here/corpus/$name" ] || { echo "fuzz_$name has no seeds"; status=1; }
done
echo "inputs replayed in ${SECONDS}s"
# The money type's edges over every money road, under the same checks.
if "$build/test_money_edges" --gtest_brief=1 >"$build/test_money_edges.log" 2>&1; then
  echo "test_money_edges: passed"
else
  echo "test_money_edges FAILED:"; tail -40 "$build/test_money_edges.log"; status=1
fi
exit $status

#!/usr/bin/env bash
# Replays the committed seeds of every fuzz target once, under the address and
# undefined-behaviour checks: a reader that reads out of bounds or overflows
# on one of them fails. Builds the targets on their own with clang first.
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
for corpus in "$here"/corpus/*/; do
  name="$(basename "$corpus")"
  target="$build/fuzz_$name"
  if [ ! -x "$target" ]; then
    echo "no target for seeds $name"; status=1; continue
  fi
  if "$target" -runs=0 -artifact_prefix="$build/" "$corpus" >"$build/$name.log" 2>&1; then
    echo "fuzz_$name: $(ls "$corpus" | wc -l) inputs replayed"
  else
    echo "fuzz_$name FAILED:"; tail -40 "$build/$name.log"; status=1
  fi
done
for target in "$build"/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name="$(basename "$target")"; name="${name#fuzz_}"
  [ -d "$here/corpus/$name" ] || { echo "fuzz_$name has no seeds"; status=1; }
done
echo "inputs replayed in ${SECONDS}s"
exit $status

#!/usr/bin/env bash
# Checks the include layers of the core: base depends on nothing else of the
# program, and no core file reaches for Qt. Usage: check_layers.sh <src dir>.
# With --self-test it plants a wrong include in a copy and expects a failure.
set -u
check() {
  local src=$1 bad=0
  # base may include only base (and the standard library).
  while IFS= read -r line; do
    echo "layering: base reaches outside itself: $line"
    bad=1
  done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src"/core/base/* \
             | grep -v '"core/base/')
  # The core has no Qt.
  while IFS= read -r line; do
    echo "layering: core includes Qt: $line"
    bad=1
  done < <(grep -rHn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]Q[A-Za-z]*[/>]' "$src"/core)
  return $bad
}

if [ "${1:-}" = "--self-test" ]; then
  src=$2
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$src"/core "$tmp"/
  check "$tmp" >/dev/null || { echo "layering self-test: clean tree fails"; exit 1; }
  f=$(ls "$tmp"/core/base/*.h | head -1)
  printf '#include "core/session/session.h"\n' >> "$f"
  if check "$tmp" >/dev/null; then echo "layering self-test: planted include not found"; exit 1; fi
  cp -r "$src"/core/base/. "$tmp"/core/base/
  printf '#include <QString>\n' >> "$tmp"/core/archive/$(ls "$tmp"/core/archive | head -1)
  if check "$tmp" >/dev/null; then echo "layering self-test: planted Qt include not found"; exit 1; fi
  echo "layering self-test passed"
  exit 0
fi

check "${1:?usage: check_layers.sh <src dir>}" && echo "layering: ok"

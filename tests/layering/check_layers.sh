#!/usr/bin/env bash
# Checks the layers of the core: base depends on nothing else of the program,
# no core file reaches for Qt, the session sits on top (no other core area
# includes a core/session header or names `Sessione`), and every condition
# value is defined once, in core/conditions (no other file of src/ defines a
# function named like one of the evaluator's). Usage: check_layers.sh <src dir>.
# With --self-test it plants each kind of fault in a copy and expects a failure.
set -u

# Function names declared at namespace level by the evaluator's headers
# (core/conditions/values*.h but the context's table helpers), as one
# alternation.
evaluator_names() {
  local src=$1
  ls "$src"/core/conditions/values*.h | grep -v '/values_context\.h$' \
    | xargs sed -n -E 's/^[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&]([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\(.*/\1/p' \
    | grep -Ev '^(operator|if|for|while|switch|return|sizeof|static_cast)$' | sort -u | paste -sd'|'
}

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
  # Only the session includes the session: the other areas take the parts of
  # the state they use.
  while IFS= read -r line; do
    echo "layering: a core area below the session includes it: $line"
    bad=1
  done < <(grep -rHn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"core/session/' "$src"/core \
             | grep -v "^$src/core/session/")
  while IFS= read -r line; do
    echo "layering: a core area below the session names it: $line"
    bad=1
  done < <(find "$src"/core -path "$src/core/session" -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
             -print0 | xargs -0 awk '
    { line = $0; sub(/\/\/.*/, "", line) }
    line ~ /(^|[^A-Za-z0-9_])Sessione([^A-Za-z0-9_]|$)/ { print FILENAME ":" FNR ": " $0 }')
  # One definition of every condition value: a function defined or declared
  # outside core/conditions under an evaluator's name (any case, also as a
  # member) is a second copy.
  local names
  names=$(evaluator_names "$src")
  if [ -z "$names" ]; then
    echo "layering: no evaluator function found in $src/core/conditions/values*.h"
    bad=1
  else
    while IFS= read -r line; do
      echo "layering: a condition value defined outside core/conditions: $line"
      bad=1
    done < <(grep -rHniE --include='*.h' --include='*.cpp' \
               "^[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&:](${names})[[:space:]]*\(" "$src" \
               | grep -v "^$src/core/conditions/")
  fi
  return $bad
}

if [ "${1:-}" = "--self-test" ]; then
  src=$2
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$src"/core "$tmp"/
  check "$tmp" >/dev/null || { echo "layering self-test: clean tree fails"; check "$tmp"; exit 1; }
  # plant <what> <file> <text>: the check must fail with <text> added to
  # <file>; the file is put back afterwards.
  plant() {
    cp "$2" "$tmp/saved"
    printf '%b' "$3" >> "$2"
    if check "$tmp" >/dev/null; then echo "layering self-test: $1 not found"; exit 1; fi
    cp "$tmp/saved" "$2"
  }
  first() { ls "$tmp"/core/$1 | head -1; }
  plant "planted include in base" "$(first 'base/*.h')" '#include "core/session/session.h"\n'
  plant "planted Qt include" "$(first 'archive/*.cpp')" '#include <QString>\n'
  plant "session include in develop" "$(first 'develop/*.cpp')" '#include "core/session/session.h"\n'
  plant "session named in system" "$(first 'system/*.h')" \
    'namespace klb {\nstruct Sessione;\nvoid f(Sessione& s);\n}\n'
  plant "a run count defined in develop" "$(first 'develop/*.cpp')" \
    'namespace klb {\nint contaSequenze(const Colonna& c) { return c[0]; }\n}\n'
  plant "a filter score defined as a member in check" "$(first 'check/*.cpp')" \
    'void Piano::PunteggioFiltro(const unsigned char* c) {}\n'
  # A comment may name the session.
  printf '// Owned by `Sessione`.\n' >> "$(first 'system/*.h')"
  check "$tmp" >/dev/null || { echo "layering self-test: a comment naming the session fails"; exit 1; }
  echo "layering self-test passed"
  exit 0
fi

check "${1:?usage: check_layers.sh <src dir>}" && echo "layering: ok"

#!/usr/bin/env bash
# Checks the layers of the program: every area of src/core and src/gui has a
# floor (the lists below, from the ground up) and a file includes only its own
# area and the areas below it; the core never includes the GUI; base depends
# on nothing else of the program, no core file reaches for Qt, the session
# sits on top (no other core area includes a core/session header or names
# `Sessione`), and every condition value is defined once, in core/conditions
# (no other file of src/ defines a function named like one of the
# evaluator's). Usage: check_layers.sh <src dir>.
# With --self-test it plants each kind of fault in a copy and expects a failure.
set -u

# The floors, from the ground up. A new area gets its place here.
CORE_FLOORS=(base preview reduced filters conditions system archive
             develop analysis stats
             condition_windows filter_windows check combine backtest crossword print retail
             session)
GUI_FLOORS=(common preview archive system reduced develop conditions check filters
            analysis stats print retail crossword backtest
            shell)

# floors <tree> <src dir> <areas...>: every include of "<tree>/<area>/" from a
# file of <tree> must name its own area or one below; the core must not name
# the GUI; every folder must have a floor and every floor a folder.
floors() {
  local tree=$1 src=$2
  shift 2
  local a
  for a in "$@"; do
    [ -d "$src/$tree/$a" ] || echo "layering: the floor $tree/$a has no folder"
  done
  find "$src/$tree" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z \
    | xargs -0 awk -v tree="$tree" -v src="$src" -v order="$*" '
    BEGIN { n = split(order, a, " "); for (i = 1; i <= n; i++) rank[a[i]] = i }
    FNR == 1 {
      rel = substr(FILENAME, length(src) + 2); split(rel, p, "/"); area = p[2]
      if (!(area in rank) && !(area in told)) {
        print "layering: " tree "/" area " has no floor (" rel ")"; told[area] = 1
      }
    }
    /^[[:space:]]*#[[:space:]]*include[[:space:]]*"(core|gui)\/[A-Za-z0-9_]+\// {
      match($0, /"(core|gui)\/[A-Za-z0-9_]+\//)
      split(substr($0, RSTART + 1, RLENGTH - 2), q, "/")
      if (tree == "core" && q[1] == "gui") {
        print "layering: the core includes the GUI: " rel ":" FNR ": " $0
      } else if (q[1] == tree && q[2] != area && (area in rank)) {
        if (!(q[2] in rank))
          print "layering: an include of an area without a floor: " rel ":" FNR ": " $0
        else if (rank[q[2]] > rank[area])
          print "layering: " tree "/" area " includes " tree "/" q[2] ", a floor above it: " rel ":" FNR ": " $0
      }
    }'
}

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
  # The order of the floors, in both trees.
  while IFS= read -r line; do
    echo "$line"
    bad=1
  done < <(floors core "$src" "${CORE_FLOORS[@]}"
           if [ -d "$src/gui" ]; then floors gui "$src" "${GUI_FLOORS[@]}"; fi)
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
  # One definition of every type: two headers that define a struct or class
  # of one name in one namespace break the one-definition rule, and the
  # linker then mixes their inline members (a silent fault at low
  # optimisation).
  while IFS= read -r line; do
    echo "layering: a type defined in two headers: $line"
    bad=1
  done < <(find "$src" -name '*.h' -print0 | xargs -0 awk '
    FNR == 1 { depth = 0 }
    /^namespace [A-Za-z_:]* *\{/ { ns[++depth] = $2; next }
    /^namespace *\{/ { ns[++depth] = "(" FILENAME ")"; next }
    /^\}  *\/\/ *namespace/ { if (depth > 0) depth--; next }
    /^(struct|class) [A-Za-z_0-9]+ *(final)? *[:{]/ {
      p = ""; for (i = 1; i <= depth; i++) p = p ns[i] "::"
      print p $2 " " FILENAME }' | sort | awk '$1 == prev { print $1 ": " prevfile " and " $2 } { prev = $1; prevfile = $2 }')
  return $bad
}

if [ "${1:-}" = "--self-test" ]; then
  src=$2
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$src"/core "$tmp"/
  [ -d "$src"/gui ] && cp -r "$src"/gui "$tmp"/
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
  gfirst() { ls "$tmp"/gui/$1 | head -1; }
  plant "an engine includes a feature above it" "$(first 'develop/*.cpp')" \
    '#include "core/retail/automatic.h"\n'
  plant "the model includes an engine" "$(first 'conditions/*.h')" '#include "core/develop/engine.h"\n'
  plant "the core includes the GUI" "$(first 'archive/*.cpp')" '#include "gui/common/AvvisoDialog.h"\n'
  mkdir "$tmp/core/nuova"
  printf '#include "core/base/currency.h"\n' > "$tmp/core/nuova/nuova.h"
  if check "$tmp" >/dev/null; then echo "layering self-test: a core area without a floor not found"; exit 1; fi
  rm -r "$tmp/core/nuova"
  if [ -d "$tmp"/gui ]; then
    plant "a window includes the shell" "$(gfirst 'conditions/*.cpp')" '#include "gui/shell/MainWindow.h"\n'
    plant "a window area includes one above it" "$(gfirst 'archive/*.cpp')" \
      '#include "gui/retail/PiramideWindow.h"\n'
    plant "the GUI's ground includes a window" "$(gfirst 'common/*.h')" '#include "gui/system/ForecastWindow.h"\n'
  fi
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
  plant "one type defined in two headers" "$(first 'archive/*.h')" \
    'namespace klb {\nstruct EsitoVerifica {\n    int x;\n};\n}  // namespace klb\n'
  echo "layering self-test passed"
  exit 0
fi

check "${1:?usage: check_layers.sh <src dir>}" && echo "layering: ok"

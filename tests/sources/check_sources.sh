#!/usr/bin/env bash
# Calls and includes the program's sources never make, each a fault that no
# test of one window would see:
# - QTableWidget::scrollToItem: no virtual, it calls QTableView's own scroll
#   past GridWidget's, and a data cell it brings up lies under the fixed
#   rows; a cell is scrolled to by its model index (`scrollTo`);
# - the tests' seam for the print system (gui/common/SystemPrinterSeam.h):
#   only the file that defines it includes it, so no window ever replaces the
#   system's printers.
# A folder without sources is a failure too: a check that read nothing has
# found nothing. Comments are not read.
# Usage: check_sources.sh <src dir>
#        check_sources.sh --self-test <src dir>   (plants each fault in a copy)
set -u

check() {
  local src=$1
  if [ -z "$(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print -quit 2>/dev/null)" ]; then
    echo "sources: no source in $src"
    return 2
  fi
  find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 awk -v src="$src" '
    FNR == 1 { rel = substr(FILENAME, length(src) + 2) }
    { line = $0; sub(/\/\/.*/, "", line) }
    line ~ /(^|[^A-Za-z0-9_])scrollToItem[[:space:]]*\(/ {
      print "sources: scrollToItem scrolls past the grid'"'"'s own scroll: " rel ":" FNR ": " $0; bad = 1
    }
    line ~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*"gui\/common\/SystemPrinterSeam\.h"/ &&
        rel != "gui/common/FileDialogs.cpp" {
      print "sources: the program includes the tests'"'"' printer seam: " rel ":" FNR ": " $0; bad = 1
    }
    END { exit bad }'
}

if [ "${1:-}" = "--self-test" ]; then
  src=${2:?usage: check_sources.sh --self-test <src dir>}
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$src"/. "$tmp"/
  check "$tmp" >/dev/null || { echo "sources self-test: the tree as it is fails"; check "$tmp"; exit 1; }
  # plant <what> <file> <text>: the check fails with <text> added to <file>,
  # put back afterwards.
  plant() {
    cp "$2" "$tmp/saved"
    printf '%b' "$3" >>"$2"
    if check "$tmp" >/dev/null; then echo "sources self-test: $1 not found"; exit 1; fi
    cp "$tmp/saved" "$2"
  }
  window=$(ls "$tmp"/gui/retail/*.cpp | head -1)
  plant "a call of scrollToItem" "$window" 'void f(QTableWidget* t) { t->scrollToItem(t->item(3, 0)); }\n'
  plant "the printer seam in a window" "$window" '#include "gui/common/SystemPrinterSeam.h"\n'
  # A comment may name either.
  printf '// Not scrollToItem(): it passes the fixed rows.\n' >>"$window"
  check "$tmp" >/dev/null || { echo "sources self-test: a comment fails"; exit 1; }
  mkdir "$tmp/empty"
  if check "$tmp/empty" >/dev/null; then echo "sources self-test: an empty folder passes"; exit 1; fi
  echo "sources self-test passed"
  exit 0
fi

check "${1:?usage: check_sources.sh <src dir>}" && echo "sources: ok"

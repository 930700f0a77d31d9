#!/usr/bin/env bash
# Calls and includes the program's sources never make, each a fault that no
# test of one window would see:
# - QTableWidget::scrollToItem: no virtual, it calls QTableView's own scroll
#   past GridWidget's, and a data cell it brings up lies under the fixed
#   rows; a cell is scrolled to by its model index (`scrollTo`). The name is
#   refused in any form: a call, a pointer to the member, the slot's name in
#   a string;
# - the tests' seam for the print system (gui/common/SystemPrinterSeam.h):
#   only the file that defines it (gui/common/FileDialogs.cpp) names the
#   header or the seam's `nomiStampantiSistema`, so no window ever replaces
#   the system's printers: neither by an include of the header, however its
#   path is written, nor by a declaration of its own.
# A folder without sources is a failure too: a check that read nothing has
# found nothing. Comments are not read; strings are (an include's path is
# one).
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
    function word(s, w) { return s ~ ("(^|[^A-Za-z0-9_])" w "([^A-Za-z0-9_]|$)") }
    # The line without its comments, strings and characters kept; a block
    # comment left open goes on to the next line. Only lines that may hold a
    # comment or a name looked for are walked.
    function code(line,    out, i, n, c, q) {
      if (!open && index(line, "/*") == 0 && index(line, "//") == 0) return line
      out = ""
      n = length(line)
      for (i = 1; i <= n; ++i) {
        c = substr(line, i, 1)
        if (open) {
          if (c == "*" && substr(line, i + 1, 1) == "/") { open = 0; ++i; out = out " " }
          continue
        }
        if (c == "/" && substr(line, i + 1, 1) == "/") break
        if (c == "/" && substr(line, i + 1, 1) == "*") { open = 1; ++i; continue }
        # A quote after a digit or letter separates digits (1'"'"'000) or ends
        # a prefix; else a string or a character runs to its closing quote.
        if ((c == "\"" || c == "'"'"'") && !(c == "'"'"'" && substr(out, length(out), 1) ~ /[A-Za-z0-9_]/)) {
          q = c
          out = out c
          for (++i; i <= n; ++i) {
            c = substr(line, i, 1)
            out = out c
            if (c == "\\") { out = out substr(line, i + 1, 1); ++i }
            else if (c == q) break
          }
          continue
        }
        out = out c
      }
      return out
    }
    FNR == 1 { rel = substr(FILENAME, length(src) + 2); open = 0 }
    {
      if (!open && $0 !~ /scrollToItem|SystemPrinterSeam|nomiStampantiSistema|\/[*\/]/) next
      line = code($0)
    }
    word(line, "scrollToItem") {
      print "sources: scrollToItem scrolls past the grid'"'"'s own scroll: " rel ":" FNR ": " $0; bad = 1
    }
    rel != "gui/common/FileDialogs.cpp" && rel != "gui/common/SystemPrinterSeam.h" &&
        (word(line, "SystemPrinterSeam") || word(line, "nomiStampantiSistema")) {
      print "sources: the program reaches the tests'"'"' printer seam: " rel ":" FNR ": " $0; bad = 1
    }
    END { exit bad }'
}

if [ "${1:-}" = "--self-test" ]; then
  src=${2:?usage: check_sources.sh --self-test <src dir>}
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$src"/. "$tmp"/
  check "$tmp" >/dev/null || { echo "sources self-test: the tree as it is fails"; check "$tmp"; exit 1; }
  status=0
  window=$(find "$tmp"/gui/retail -name '*.cpp' | sort | head -1)
  common="$tmp/gui/common/GridWidget.cpp"
  # plant <what> <file> <text> <message>: with <text> added to <file> the
  # check fails, saying <message> of that file; put back afterwards.
  plant() {
    cp "$2" "$tmp/saved"
    printf '%b' "$3" >>"$2"
    if check "$tmp" >"$tmp/out"; then
      echo "sources self-test: $1 not found"; status=1
    elif ! grep -qF "sources: $4" "$tmp/out" || ! grep -qF "${2#"$tmp"/}:" "$tmp/out"; then
      echo "sources self-test: $1 found otherwise:"; cat "$tmp/out"; status=1
    fi
    cp "$tmp/saved" "$2"
  }
  scroll="scrollToItem scrolls past"
  seam="the program reaches the tests' printer seam"
  plant "a call of scrollToItem" "$window" 'void f(QTableWidget* t) { t->scrollToItem(t->item(3, 0)); }\n' "$scroll"
  plant "a call of scrollToItem over two lines" "$window" 'void f(QTableWidget* t) { t->scrollToItem\n    (t->item(3, 0)); }\n' "$scroll"
  plant "a pointer to scrollToItem" "$window" 'auto s = &QTableWidget::scrollToItem;\n' "$scroll"
  plant "the slot scrollToItem by name" "$window" 'void f(QTableWidget* t) { QMetaObject::invokeMethod(t, "scrollToItem"); }\n' "$scroll"
  plant "scrollToItem after a block comment" "$window" '/* a\n  note */ void f(QTableWidget* t) { t->scrollToItem(nullptr); }\n' "$scroll"
  plant "scrollToItem after a string opening no comment" "$window" 'const char* k = "*/*"; void f(QTableWidget* t) { t->scrollToItem(nullptr); }\n' "$scroll"
  plant "scrollToItem after a separated number" "$window" 'int n = 1'"'"'000; void f(QTableWidget* t) { t->scrollToItem(nullptr); }\n' "$scroll"
  plant "the printer seam in a window" "$window" '#include "gui/common/SystemPrinterSeam.h"\n' "$seam"
  plant "the printer seam in angle brackets" "$window" '#include <gui/common/SystemPrinterSeam.h>\n' "$seam"
  plant "the printer seam by a relative path" "$window" '#include "../common/SystemPrinterSeam.h"\n' "$seam"
  plant "the printer seam beside it" "$common" '#include "SystemPrinterSeam.h"\n' "$seam"
  plant "the printer seam spaced, its path with //" "$window" '#  include\t"gui//common/SystemPrinterSeam.h"\n' "$seam"
  plant "the printer seam declared again" "$window" \
    'namespace klb::gui { extern std::function<QStringList()> nomiStampantiSistema; }\n' "$seam"
  plant "the printer seam set by a window" "$window" 'void f() { klb::gui::nomiStampantiSistema = nullptr; }\n' "$seam"
  # A comment may name any of them, on its line or in a block.
  printf '%s\n' '// Not scrollToItem(): it passes the fixed rows; nor SystemPrinterSeam.h.' \
    '/* nomiStampantiSistema,' '   scrollToItem */ int n = 1;' >>"$window"
  check "$tmp" >/dev/null || { echo "sources self-test: a comment fails"; status=1; }
  mkdir "$tmp/empty"
  if check "$tmp/empty" >/dev/null; then echo "sources self-test: an empty folder passes"; status=1; fi
  [ $status = 0 ] && echo "sources self-test passed"
  exit $status
fi

check "${1:?usage: check_sources.sh <src dir>}" && echo "sources: ok"

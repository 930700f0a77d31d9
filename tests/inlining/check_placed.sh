#!/usr/bin/env bash
# The development's hot functions are placed as the build means them to be:
# each in an object of its own file (not a unity batch, whose other files
# would move it), starting on a 64-byte boundary, compiled with its loops on
# 64-byte boundaries too. Fails naming each function placed otherwise, and
# when the library lacks one (the check would see nothing).
#   check_placed.sh LIBRARY COMPILE_COMMANDS FUNCTION...
set -euo pipefail
lib=$1
commands=$2
shift 2
simboli=$("${NM:-nm}" -A -C --defined-only "$lib" 2>/dev/null)
errori=0
for f in "$@"; do
  riga=$(grep -F -- "klb::$f(" <<<"$simboli" | grep -E ' [Tt] ' | head -n 1 || true)
  if [ -z "$riga" ]; then
    echo "klb::$f is not in $lib: the check sees nothing"
    exit 1
  fi
  membro=${riga#*:}
  membro=${membro%%:*}
  indirizzo=$(awk '{ split($1, a, ":"); print a[3] }' <<<"$riga")
  case $membro in
    unity_*) echo "klb::$f is compiled in a batch ($membro)"; errori=1; continue ;;
  esac
  if [ $((16#$indirizzo % 64)) -ne 0 ]; then
    echo "klb::$f starts at $indirizzo in $membro, not on a 64-byte boundary"
    errori=1
  fi
  comando=$(grep -F -- "/$membro -c" "$commands" | head -n 1 || true)
  if ! grep -q -- "-falign-loops=64" <<<"$comando"; then
    echo "klb::$f: $membro is not compiled with its loops on 64-byte boundaries"
    errori=1
  fi
done
[ "$errori" -eq 0 ] || exit 1
echo "$# hot functions placed on their own"

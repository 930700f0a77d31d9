#!/usr/bin/env bash
# The small helpers that the hot loops call from other files are inlined in
# every caller, whichever files the build compiles together: the core library
# holds no out-of-line copy of them. One is there when a helper is defined in
# a source file again (its callers in other units then call it, and whether
# they inline it hangs on the unity batches) or when a caller stops inlining
# it. Fails naming each copy, and when the library lacks the callers (the
# check would see nothing).
#   check_inlined.sh LIBRARY CALLER[,CALLER...] HELPER...
set -euo pipefail
lib=$1
callers=$2
shift 2
simboli=$("${NM:-nm}" -C --defined-only "$lib" 2>/dev/null | awk '$2 ~ /^[TtWw]$/ { $1 = ""; $2 = ""; print substr($0, 3) }')
IFS=, read -ra chiamanti <<<"$callers"
for c in "${chiamanti[@]}"; do
  if ! grep -qF -- "klb::$c(" <<<"$simboli"; then
    echo "klb::$c is not in $lib: the check sees nothing"
    exit 1
  fi
done
copie=0
for h in "$@"; do
  if grep -F -- "klb::$h(" <<<"$simboli"; then copie=1; fi
done
if [ "$copie" -ne 0 ]; then
  echo "out-of-line copies of helpers that the hot loops must inline (above)"
  exit 1
fi
echo "$# helpers inlined in every caller"

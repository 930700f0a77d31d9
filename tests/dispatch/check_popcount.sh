#!/usr/bin/env bash
# The program runs on every amd64 processor: its machine code has no popcount
# instruction outside the kernels that choose it at run time (their build for
# the instruction, popcount_detail::withInstruction). Fails naming each other
# function that holds one, as a -mpopcnt or -march=native for a whole target
# would leave them.
set -euo pipefail
exe=$1
case "$(uname -m)" in x86_64 | amd64) ;; *) echo "not x86-64: nothing to check"; exit 0 ;; esac
funzioni=$("${OBJDUMP:-objdump}" -d --no-show-raw-insn -C "$exe" | awk '
  /^[0-9a-f]+ <.*>:$/ { f = $0; next }
  /\tpopcnt/ { print (f ~ /popcount_detail::withInstruction</ ? "kernel " : "other ") f }' | sort -u)
fuori=$(grep '^other ' <<<"$funzioni" || true)
dentro=$(grep -c '^kernel ' <<<"$funzioni" || true)
if [ -n "$fuori" ]; then
  echo "popcount instruction outside the dispatched kernels:"
  echo "${fuori//other /}"
  exit 1
fi
if [ "$dentro" -eq 0 ]; then
  echo "no dispatched kernel holds the popcount instruction: the check sees nothing"
  exit 1
fi
echo "popcount only in the $dentro dispatched kernels"

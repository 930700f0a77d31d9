#!/bin/sh
# Gathers the search results into the embedded data file of the family.
# Run from the repository root after klb-cover-search has written tools/catalogue/out/.
set -e
out=data/embed/catalogue/o6_g22_search.txt
printf '# Six-number 2-if-2 tables found by tools/catalogue/cover_search.cpp (command and seed above each).\r\n' > "$out"
for f in tools/catalogue/out/O6N*F0G22V01.txt; do cat "$f" >> "$out"; done

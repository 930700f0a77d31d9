#!/usr/bin/env bash
# The program's own texts write "è" and "può" with their accents: none of the
# phrases below, once written without them, comes back in the sources or in
# the help pages. Usage: check_accents.sh <src dir> <help dir>.
set -u
src=$1
help=$2

# Each a phrase as it read without its accent.
PHRASES=('\bsi puo\b' '\bnon puo\b' '\bnome puo\b' '\bPuo darsi\b' '\be uscito\b'
         '\be incompleto\b' '\be pieno\b' '\be di sola lettura\b' '\be riservato\b')
# The texts the program keeps word for word as it has always shown them, and
# an "e" that is "and".
KEPT=('si puo caricare,' 'Puo darsi che il 5+' 'Puo darsi che la data'
      'quante volte e uscito il singolo numero dopo il numero Spia'
      'presente in 100 colonne e uscito 400 volte')

found=0
for p in "${PHRASES[@]}"; do
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    kept=0
    for k in "${KEPT[@]}"; do
      case $hit in *"$k"*) kept=1 ;; esac
    done
    if [ $kept -eq 0 ]; then
      echo "accents: $hit"
      found=1
    fi
  done < <(grep -rnP --include='*.cpp' --include='*.h' --include='*.html' "$p" "$src" "$help")
done
[ $found -eq 0 ] && echo "accents: no phrase without its accent"
exit $found

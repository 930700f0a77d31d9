#!/usr/bin/env bash
# The program's own texts write "è", "può", "già" and "più" with their
# accents: none of the phrases below, once written without them (or with an
# apostrophe for the accent), comes back in the sources or in the help pages.
# A folder that is not there, a folder without a file to read, or a grep that
# fails is a failure too: a check that read nothing has found nothing.
# Usage: check_accents.sh <src dir> <help dir>
#        check_accents.sh --self-test   (plants each fault in a folder of its own)
set -u

# Each a phrase as it read without its accent.
PHRASES=('\bsi puo\b' '\bnon puo\b' '\bnome puo\b' '\bPuo darsi\b' '\be uscito\b'
         '\be incompleto\b' '\be pieno\b' '\be di sola lettura\b' '\be riservato\b'
         '\be inserito due volte\b'
         # "già" and "più" before a word; a variable named so is followed by
         # an operator or a comma, never by a word.
         '(?i)\bgia\s+\p{L}' '(?i)\bpiu\s+\p{L}'
         # An apostrophe for the accent.
         "(?i)\\b(gia|piu|puo|perche|cioe|cosi|pero|poiche)'")
# The texts the program keeps word for word as it has always shown them, and
# an "e" that is "and".
KEPT=('si puo caricare,' 'Puo darsi che il 5+' 'Puo darsi che la data'
      'quante volte e uscito il singolo numero dopo il numero Spia'
      'presente in 100 colonne e uscito 400 volte'
      'File gia esistente' 'stato gia inserito questo partecipante,')

# check <dir>...: prints each phrase found without its accent; 0 when none,
# 1 when some, 2 when a folder could not be read.
check() {
  local d
  if [ $# -eq 0 ]; then
    echo "accents: no folder to read" >&2
    return 2
  fi
  for d in "$@"; do
    if [ ! -d "$d" ]; then
      echo "accents: no folder $d" >&2
      return 2
    fi
    if [ -z "$(find "$d" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.html' \) -print -quit)" ]; then
      echo "accents: no source or help page in $d" >&2
      return 2
    fi
  done
  local found=0 p hits rc hit kept k
  for p in "${PHRASES[@]}"; do
    hits=$(grep -rnP --include='*.cpp' --include='*.h' --include='*.html' "$p" "$@")
    rc=$?
    if [ $rc -gt 1 ]; then
      echo "accents: grep failed (status $rc) on \"$p\"" >&2
      return 2
    fi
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
    done <<<"$hits"
  done
  return $found
}

if [ "${1:-}" = "--self-test" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  status=0
  # expect <want> <what> <dir>...: the check on <dir>... ends with status <want>.
  expect() {
    local want=$1 what=$2
    shift 2
    check "$@" >"$tmp/out" 2>&1
    local got=$?
    if [ $got -ne "$want" ]; then
      echo "accents self-test: $what: status $got, not $want"
      cat "$tmp/out"
      status=1
    fi
  }
  mkdir -p "$tmp/src" "$tmp/help" "$tmp/empty"
  cat >"$tmp/src/clean.cpp" <<'EOF'
// A variable named as the word is not a text.
bool sceltaAmmessa(int piu, int media) { return piu + media < 91; }
void f(bool gia) { if (gia) g("Il file di lavoro è più corto delle colonne", "Esiste già "); }
const char* kTesti[] = {"File gia esistente  = ", "Puo darsi che la data"};
EOF
  printf '<p>Non si può scrivere: è già aperto.</p>\n' >"$tmp/help/page.html"
  expect 0 "clean texts" "$tmp/src" "$tmp/help"
  expect 2 "a folder that is not there" "$tmp/src" "$tmp/no-such-folder"
  expect 2 "a folder without a file to read" "$tmp/src" "$tmp/empty"
  expect 2 "no folder named"
  # Each fault planted alone in a file of its own.
  n=0
  for text in "Esiste gia' \" + cosa + \" nella destinazione." "dichiara piu di 50 colonne filtro." \
              "il file di lavoro è piu corto delle colonne" "PIU' di così" "non si puo scrivere" \
              "Gia fatto" "Il numero 7 e inserito due volte."; do
    n=$((n + 1))
    mkdir "$tmp/fault$n"
    printf 'f("%s");\n' "$text" >"$tmp/fault$n/fault.cpp"
    expect 1 "\"$text\"" "$tmp/src" "$tmp/fault$n"
  done
  printf '<p>Il file è piu corto.</p>\n' >"$tmp/help/fault.html"
  expect 1 "a help page" "$tmp/src" "$tmp/help"
  [ $status -eq 0 ] && echo "accents self-test passed"
  exit $status
fi

check "$@"
status=$?
[ $status -eq 0 ] && echo "accents: no phrase without its accent"
exit $status

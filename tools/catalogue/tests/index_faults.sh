#!/usr/bin/env bash
# index.sh on a copy of the files it reads, once as they are and once with
# each fault it must refuse: a "# made by:" line naming a search that is gone,
# a script that is gone, a path of the machine that ran it or out of the
# checkout (an option's value too, at any letter of its cluster), a word in
# none of the plain forms the index reads whole (in each form tried), a
# command that is no tool of the catalogue (a shell word, a note where it
# would be a subshell, another program, a setting no tool reads), a note not
# closed or followed by more of its step, a command in the plain forms that
# bash cannot parse, a file it reads that is not in the checkout or its
# owner may not read, a script that is a link, a file it writes out of place
# or through a link in its place (below tools/catalogue/out too), a name in
# none of the forms the checkout's files have, a word its tool opens a file
# by that files.txt does not list, a manifest
# line with an unknown method, a klb-rename built from other contents of the
# catalogue's data (the file's old time put back), a table below its stated
# count that is no mend of a repeated column, and a README whose numbers of
# tables above or below their count are not the index's. Each faulty run
# fails, says why, and leaves the index it was to write as it was, on a file
# and on standard output alike. A data file only touched is no fault, and
# every command of the index written as it is parses in bash alone.
# Usage: index_faults.sh KLB-RENAME
set -euo pipefail
rename=$(realpath "$1")
root="$(cd "$(dirname "$0")/../../.." && pwd)"
# Its real path: the messages name where links lead.
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
# The copies stand inside a work tree of another repository (as a checkout's
# temporary folder may): index.sh must ask git about the copy itself, never
# take that repository's answers for it.
git init -q "$work"
# index.sh keeps its temporaries in a folder whose name holds a quote and a
# command: a name like any other, which runs nothing (each run below, the
# one that hands bash a command at a time too).
export TMPDIR="$work/q'; touch $work/ran; '"
mkdir -p "$TMPDIR"

# A fresh copy of the files index.sh reads.
copy() {
    rm -rf "$work/repo"
    mkdir -p "$work/repo/data/catalogo" "$work/repo/src/core" "$work/repo/tools"
    cp -pr "$root/tools/catalogue" "$work/repo/tools/"
    cp -pr "$root/data/embed" "$work/repo/data/"
    cp -p "$root/data/catalogo/manifest.txt" "$work/repo/data/catalogo/"
    cp -pr "$root/src/core/reduced" "$work/repo/src/core/"
    cp -p "$root/README.md" "$work/repo/"
}

status=0
# expect_fault NAME MESSAGE [file]: the run on the copy fails, naming MESSAGE,
# and leaves the index as it was; so does the run to standard output ("-"),
# but with "file" for a fault only a run to the file sees (or one of a kind
# the run to standard output was already seen to refuse).
expect_fault() {
    local name=$1 message=$2 only=${3:-} index="$work/repo/tools/catalogue/INDEX.md"
    cp "$index" "$work/before.md"
    if KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" 2>"$work/err"; then
        echo "$name: index.sh passed"; status=1
    elif ! grep -qF "$message" "$work/err"; then
        echo "$name: index.sh failed without \"$message\":"; cat "$work/err"; status=1
    elif ! cmp -s "$index" "$work/before.md"; then
        echo "$name: the failed run changed INDEX.md"; status=1
    elif [ "$only" != file ] && KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" - >/dev/null 2>&1; then
        echo "$name: index.sh - passed"; status=1
    else
        echo "$name: fails"
    fi
}

copy
if KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" "$work/index.md"; then
    echo "as it is: passes"
else
    echo "as it is: index.sh failed"; status=1
fi
# ... and each command it writes is one bash parses as it stands, pasted
# alone: the notes beside it, not in it.
cells=0
while IFS= read -r cell; do
    cells=$((cells + 1))
    bash -n -c "$cell" 2>/dev/null || { echo "a command bash cannot parse: $cell"; status=1; }
done < <(awk -F' [|] ' '/^[|] `/ && $3 ~ /^`.*`$/ { print substr($3, 2, length($3) - 2) }' "$work/index.md")
if [ "$cells" -eq 0 ]; then
    echo "as it is: no command read from the index"; status=1
fi

copy
sed -i '/{"pairs", annealPairs,/d' "$work/repo/tools/catalogue/anneal/main.cpp"
expect_fault "a search gone" "no search klb-anneal pairs"

copy
rm "$work/repo/tools/catalogue/sat/pairs_t9_pb.py"
expect_fault "a script gone" "no script tools/catalogue/sat/pairs_t9_pb.py"

copy
sed -i 's/^int annealPairs(int/int annealPairsGone(int/' "$work/repo/tools/catalogue/anneal/pairs.cpp"
expect_fault "a search defined nowhere" "klb-anneal pairs: no definition of annealPairs"

copy
echo "O6N99F0G22V01;10;" >>"$work/repo/tools/catalogue/stated.txt"
expect_fault "a stated table not shipped" "stated.txt: no table O6N99F0G22V01"

copy
echo "O6N99F0G33V01;1;1;1.000;1;0;1;by hand" >>"$work/repo/data/catalogo/manifest.txt"
expect_fault "an unknown method" 'unknown method "by hand"'

# A word a search opens a file by that files.txt does not list for it: the
# records would name that file unjudged.
copy
sed -i 's/^\(klb-anneal pairs-five\treads:\) --fixed /\1 /' "$work/repo/tools/catalogue/files.txt"
expect_fault "a file word not listed" "pairs_five.cpp reads a file by --fixed, which tools/catalogue/files.txt does not list"

# A program a search starts that files.txt does not list for it.
copy
sed -i 's/^\(klb-sat unital [a-z0-9]*\t.*\)\tspawns: cadical$/\1/' "$work/repo/tools/catalogue/files.txt"
expect_fault "a program run not listed" "unital.cpp runs cadical, which tools/catalogue/files.txt does not list"

copy
data="$work/repo/data/embed/catalogue/o6_g33.txt"
cp -p "$data" "$work/old"
sed -i '1s/$/ /' "$data"
touch -r "$work/old" "$data"
expect_fault "a stale klb-rename" "built from another data/embed/catalogue/o6_g33.txt"

copy
touch "$work/repo/data/embed/catalogue/o6_g33.txt"
if KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" "$work/index.md"; then
    echo "a data file touched: passes"
else
    echo "a data file touched: index.sh failed"; status=1
fi

# A changed "# made by:" line is a changed data file: the klb-rename of this
# case says it was built from the copy as it stands, and counts as the real one.
copy
sed -i 's|^\(# made by: klb-anneal pairs-free 39 [^(]*\)(|\1--out /tmp/h62 (|' \
    "$work/repo/data/embed/catalogue/o6_g22_search.txt"
cat >"$work/rename-here" <<EOF
#!/usr/bin/env bash
if [ "\$1" = built-from ]; then
    cd "$work/repo" && find data/embed/catalogue src/core/reduced -type f | LC_ALL=C sort | xargs -d '\\n' sha256sum
else
    exec "$rename" "\$@"
fi
EOF
chmod +x "$work/rename-here"
rename_real=$rename
rename="$work/rename-here"
expect_fault "a folder of the machine" "O6N39F0G22V01: the command names /tmp/h62"
# ... and every word that is not in one of the plain forms the index reads
# whole, wherever it stands: quoted or not, after any blank, an "=", a ":", a
# redirection or in the note. Each case: the words planted, the word the
# message names, and what it says of it.
machine="a path of the machine"
out="a path out of the checkout"
form="none of the plain forms"
folder="a change of folder"
tool="no tool of the catalogue"
script="no script of the catalogue for python3 to run"
absent="a file the command reads that is not in the checkout"
setting="a setting no tool of the catalogue reads"
linked="out of the checkout"
joined="a step joined to the one before"
after="a word after a note"
tab=$'\t'
# The words are planted as they stand: nothing in them is for this shell.
# shellcheck disable=SC2016,SC2088
cases=(
    '--out "/tmp/h62"' '"/tmp/h62"' "$machine"
    "--out '/tmp/h62'" "'/tmp/h62'" "$form"
    "--out$tab/tmp/h62" '/tmp/h62' "$machine"
    '--out ~/h62' '~/h62' "$form"
    '--out "~/h62"' '"~/h62"' "$form"
    '--out $HOME/h62' '$HOME/h62' "$form"
    '--out "$HOME/h62"' '"$HOME/h62"' "$form"
    '--out ${HOME}/h62' '${HOME}/h62' "$form"
    "--out '\${HOME}/h62'" "'\${HOME}/h62'" "$form"
    '--out ${HOME:-x}/h62' '${HOME:-x}/h62' "$form"
    '--out $PWD/h62' '$PWD/h62' "$form"
    '--out `pwd`/h62' '`pwd`/h62' "$form"
    '--out $(pwd)/h62' '$(pwd)/h62' "$form"
    '--out "$(mktemp -d)"' '"$(mktemp' "$form"
    '--start "$(paste -sd, /tmp/h62)"' '"$(paste' "$form"
    '--start "$(paste -sd, tools/catalogue/stated.txt)"' '"$(paste' "$form"
    '--out=/tmp/h62' '--out=/tmp/h62' "$machine"
    '--out="$HOME/h62"' '--out="$HOME/h62"' "$form"
    '--out=~/h62' '--out=~/h62' "$form"
    '--dirs tools:/tmp/h62' 'tools:/tmp/h62' "$machine"
    '-o/tmp/h62' '-o/tmp/h62' "$machine"
    '--out h62 2>/tmp/h62.log' '/tmp/h62.log' "$machine"
    '--out h62 >/tmp/h62' '/tmp/h62' "$machine"
    '--out h62 >>h62.log' '>>h62.log' "a redirection to no plain path"
    '--out h62; cd; cat h62' 'cd' "$folder"
    '--out h62; pushd tools; cat h62' 'pushd' "$folder"
    '--out h62; eval "cd "; cat h62' 'eval' "$tool"
    '--out "cd "' '"cd "' "$folder"
    '(a note) --out /tmp/h62' '--out' "$after"
    '--out h62 (kept in /tmp/h62)' '/tmp/h62)' "$machine"
    '--out h62 (kept in ../h62)' '../h62)' "$out"
    '--out h62 (kept in $HOME)' '$HOME)' "$form"
    '--out ../../h62' '../../h62' "$out"
    '--out tools/../../h62' 'tools/../../h62' "$out"
    '--out tools/catalogue/../h62' 'tools/catalogue/../h62' "a path that steps back through .."
    '--out ..' '..' "$out"
    '--out h62 && cd tools && cat ../../h62' '&&' "$form"
    '--out h62; (cd tools/catalogue); cat ../h62' '(cd' "$form"
    '--out {/x,}' '{/x,}' "$form"
    '--out {..,a}/{..,b}/x' '{..,a}/{..,b}/x' "$form"
    '--out \/x' '\/x' "$form"
    '--out \.\./\.\./x' '\.\./\.\./x' "$form"
    '--out h62; cd -P ..; cat h62' 'cd' "$folder"
    '--out h62; cd -L ..; cat h62' 'cd' "$folder"
    '--out h62; cd -- ..; cat h62' 'cd' "$folder"
    '--out h62; cd -; cat h62' 'cd' "$folder"
    '--start "$(paste f; pwd)"' '"$(paste' "$form"
    '--start $(paste f && hostname)' '$(paste' "$form"
    '--start $(paste <(pwd))' '$(paste' "$form"
    '--out h62 | cat "$(paste -)"' '|' "$form"
    '--start tools/catalogue/starts/*.txt' 'tools/catalogue/starts/*.txt' "$form"
    '--start tools/catalogue/stated.tx?' 'tools/catalogue/stated.tx?' "$form"
    '--start tools/catalogue/[s]tated.txt' 'tools/catalogue/[s]tated.txt' "$form"
    '--start ~root' '~root' "$form"
    '--out "h62' '"h62' "a quote not closed"
    # A note after a shell word, a setting or a command name is a subshell
    # (or a syntax error); after an argument it is prose, but no cd in it.
    '--out h62; time (cd; cat .profile)' 'time' "$tool"
    '--out h62; if (cd; cat .profile) then true; fi' 'if' "$tool"
    '--out h62; while (cd; cat .profile) do break; done' 'while' "$tool"
    '--out h62; until (cd; cat .profile) do break; done' 'until' "$tool"
    '--out h62; coproc (cd; cat .profile)' 'coproc' "$tool"
    '--out h62; function f (cd; cat .profile); f' 'function' "$tool"
    '--out h62; case x in (x) cat .profile;; esac' 'case' "$tool"
    '--out h62; then (cd; cat .profile)' 'then' "$tool"
    '--out h62; ! (cd; cat .profile)' '!' "$form"
    '--out h62; { (cd; cat .profile); }' '{' "$form"
    '--out h62; (cd; cat .profile)' '(cd;' "$form"
    '--out h62; KLB_SEARCH_TEMP=1 (cd; cat .profile)' '(cd;' "$form"
    '--out h62; klb-anneal (cd; cat .profile)' '(cd;' "$form"
    '--out h62; python3 (cd; cat .profile)' '(cd;' "$form"
    '--out h62 (then cd; cat .profile)' 'cd;' "$folder"
    '--out h62 (see pushd)' 'pushd)' "$folder"
    '--out h62 ()' '()' "an empty note"
    # A note ends its step, closed: cut out of the command, it leaves the
    # words around it to the shell.
    '--out h62 (a note' '(a' "a note not closed"
    '--out h62 (a note) --seed 2' '--seed' "$after"
    '--out h62 (a note) > h62.txt' '>' "$after"
    '--out h62 (a note) "1 2"' '"1 2"' "$after"
    # Only the tools of the catalogue run, python3 only on one of its scripts.
    '--out h62; env -C/ cat etc/hostname' 'env' "$tool"
    '--out h62; tar -C/ -cf h.tar etc/hostname' 'tar' "$tool"
    '--out h62; sh tools/catalogue/lotto/design_runs.sh' 'sh' "$tool"
    '--out h62; tools/catalogue/stated.txt' 'tools/catalogue/stated.txt' "$tool"
    '--out h62; python3 -c print' '-c' "$script"
    '--out h62; python3 -m http.server' '-m' "$script"
    '--out h62; LD_PRELOAD=tools/catalogue/x.so klb-anneal pairs 26 1 90' 'LD_PRELOAD=tools/catalogue/x.so' "$setting"
    '--out h62; PATH=tools/catalogue klb-anneal pairs 26 1 90' 'PATH=tools/catalogue' "$setting"
    # A value joined to any letter of an option: "/" alone only for -d.
    '--out h62 -C/' '-C/' "$machine"
    '--out h62 -C/etc' '-C/etc' "$machine"
    '--out h62 -xC/etc' '-xC/etc' "$machine"
    '--out h62 -sd/' '-sd/' "$machine"
    '--out h62 -C..' '-C..' "$out"
    '--out h62 -xC../h62' '-xC../h62' "$out"
    # Steps joined by a comma are one command: the later ones arguments of
    # the first tool.
    '--out h62, then klb-anneal pairs 26 1 90' 'then' "$joined"
    '--out h62 (a note), then python3 tools/catalogue/rename/relabel_lex.py FOUND 14 1' ',' "$after"
    '--out h62, klb-anneal pairs 26 1 90' 'klb-anneal' "$joined"
    '--out h62, python3 tools/catalogue/rename/relabel_lex.py FOUND 14 1' 'python3' "$joined"
    # ... whatever joins them: a setting or a tool among the words of a step.
    '--out h62, W_START=tools/catalogue/stated.txt klb-anneal pairs 26 1 90' 'W_START=tools/catalogue/stated.txt' "$joined"
    '--out h62, and then klb-anneal pairs 26 1 90' 'klb-anneal' "$joined"
    '--out h62,then klb-anneal pairs 26 1 90' 'klb-anneal' "$joined"
    '--out h62, then build/tools/klb-anneal pairs 26 1 90' 'then' "$joined"
)
# Whole steps naming a file, read or written, by the words their tool takes
# for one (tools/catalogue/files.txt): a file read is a file of the checkout,
# through no link out of it; a file written is below tools/catalogue/out (or
# a new one at the root, or one a later step reads), through no link out of
# the checkout and over no file of it. Each is planted alone and after a
# script and a ";".
away=tools/catalogue/starts/away
over="a file of the checkout the command writes over"
nowhere="neither below tools/catalogue/out nor read by a later step"
through="a file the command writes through a link to"
unknown="a tool whose files the index does not know"
notown="not the catalogue's own"
noname="a character no file name of the checkout needs"
notool="no tool of the catalogue for the script to run"
gitdir="in git's own folder"
kinds=tools/catalogue/anneal/triples_19_kinds.py
# shellcheck disable=SC2016
files=(
    'klb-anneal pairs-free 39 11 60 < tools/catalogue/gone.txt' 'tools/catalogue/gone.txt' "$absent"
    'klb-anneal pairs-free 39 11 60 <tools/catalogue/starts' 'tools/catalogue/starts' "$absent"
    'klb-anneal pairs-free 39 11 60 --keep <the 32 columns' 'the' "$absent"
    'klb-anneal lambda-cover v=7 k=3 fixed-file=tools/catalogue/gone.txt' 'fixed-file=tools/catalogue/gone.txt' "$absent"
    'klb-anneal lambda-cover v=7 k=3 fixed-file="gone file.txt"' 'fixed-file="gone file.txt"' "$absent"
    'klb-anneal cover-tabu v=7 k=3 pool-file=tools/catalogue/gone.txt' 'pool-file=tools/catalogue/gone.txt' "$absent"
    'klb-anneal cover-tabu v=7 k=3 pool=tools/catalogue/gone.txt:12' 'pool=tools/catalogue/gone.txt:12' "$absent"
    'klb-lotto design key=O6N29F0G33V01 start=out/g44n13e.txt' 'start=out/g44n13e.txt' "$absent"
    'klb-lotto design key=O6N29F0G33V01 job=tools/catalogue/gone.job' 'job=tools/catalogue/gone.job' "$absent"
    'klb-lotto design key=O6N29F0G33V01 resume=tools/catalogue/gone.txt' 'resume=tools/catalogue/gone.txt' "$absent"
    'klb-anneal pairs-free 39 11 60 --start n18.txt' 'n18.txt' "$absent"
    'klb-anneal pairs-free 39 11 60 --start=tools/catalogue/gone.txt' '--start=tools/catalogue/gone.txt' "$absent"
    'klb-anneal pairs-five 72 2 300 --fixed tools/catalogue/gone.txt' 'tools/catalogue/gone.txt' "$absent"
    'klb-anneal pairs-five 72 2 300 --forbid t60.forbid' 't60.forbid' "$absent"
    'klb-lotto tif6-cover 13 61 5 2 300 --keep tools/catalogue/gone.txt' 'tools/catalogue/gone.txt' "$absent"
    'klb-lotto tif6-cover 13 61 5 2 300 --keep=tools/catalogue/gone.txt' '--keep=tools/catalogue/gone.txt' "$absent"
    'klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 90 t37.txt --init tools/catalogue/starts' 'tools/catalogue/starts' "$absent"
    'klb-lotto complete 58 6 1 3000 --need 2:2 --in tools/catalogue/gone.txt' 'tools/catalogue/gone.txt' "$absent"
    'klb-anneal exact-cover-file instance=c23.txt secs=1' 'instance=c23.txt' "$absent"
    'python3 tools/catalogue/lotto/rename_design.py o6g34n18o 1 1 --free --from tools/catalogue/gone.out' 'tools/catalogue/gone.out' "$absent"
    'klb-lotto 3if4-weights n37.job 32 300' 'n37.job' "$absent"
    'LD_MODE=tabu klb-lotto jobs n33-steiner.job 2 300' 'n33-steiner.job' "$absent"
    'W_START=t39.txt klb-lotto 3if4-weights tools/catalogue/starts/3if4/n38.job 32 300' 'W_START=t39.txt' "$absent"
    'KLB_START=tools/catalogue/gone.txt klb-orbits pairs-tabu 1' 'KLB_START=tools/catalogue/gone.txt' "$absent"
    'python3 tools/catalogue/rename/gone.py 1' 'tools/catalogue/rename/gone.py' "$absent"
    # ... and a link committed in the checkout to a file out of it is read
    # out of it, whatever its name: a file read, or the script run.
    'klb-anneal pairs-free 39 11 60 < tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal lambda-cover v=7 fixed-file=tools/catalogue/starts/out.txt' 'fixed-file=tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal cover-tabu v=7 pool-file=tools/catalogue/starts/out.txt' 'pool-file=tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal cover-tabu v=7 pool=tools/catalogue/starts/out.txt:12' 'pool=tools/catalogue/starts/out.txt:12' "$linked"
    'klb-lotto design key=O6N29F0G33V01 start=tools/catalogue/starts/out.txt' 'start=tools/catalogue/starts/out.txt' "$linked"
    'klb-lotto design key=O6N29F0G33V01 job=tools/catalogue/starts/out.txt' 'job=tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal pairs-free 39 11 60 --start tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal pairs-free 39 11 60 --start=tools/catalogue/starts/out.txt' '--start=tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal pairs-free 39 11 60 --fixed tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal pairs-five 72 2 300 --fixed tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-lotto tif6-cover 13 61 5 2 300 --keep tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal pairs-five 72 2 300 --forbid tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 90 t37.txt --init tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-lotto complete 58 6 1 3000 --need 2:2 --in tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'python3 tools/catalogue/lotto/rename_design.py o6g34n18o 1 1 --free --from tools/catalogue/starts/out.txt' 'tools/catalogue/starts/out.txt' "$linked"
    'klb-lotto 3if4-weights tools/catalogue/starts/out.txt 32 300' 'tools/catalogue/starts/out.txt' "$linked"
    'W_START=tools/catalogue/starts/out.txt klb-lotto 3if4-weights tools/catalogue/starts/3if4/n38.job 32 300' 'W_START=tools/catalogue/starts/out.txt' "$linked"
    'KLB_START=tools/catalogue/starts/out.txt klb-orbits pairs-tabu 1' 'KLB_START=tools/catalogue/starts/out.txt' "$linked"
    'python3 tools/catalogue/rename/out.py 1' 'tools/catalogue/rename/out.py' "$linked"
    'tools/catalogue/rename/out.py 1' 'tools/catalogue/rename/out.py' "$linked"
    # Written through a committed link out of the checkout (the folder
    # tools/catalogue/out itself such a link in its own case).
    "klb-lotto design key=O6N29F0G33V01 state=$away/s.txt" "state=$away/s.txt" "$through"
    "klb-lotto design key=O6N29F0G33V01 out=$away/o.txt" "out=$away/o.txt" "$through"
    "klb-anneal pairs-free 39 11 60 --out $away" "$away" "$through"
    "klb-anneal pairs-free 39 11 60 > $away/t.txt" "$away/t.txt" "$through"
    "W_BEST=$away/b.txt klb-lotto 3if4-weights tools/catalogue/starts/3if4/n38.job 1 1" "W_BEST=$away/b.txt" "$through"
    # ... over a file of the checkout, or where nothing reads it.
    'klb-anneal pairs-free 39 11 60 > tools/catalogue/stated.txt' 'tools/catalogue/stated.txt' "$over"
    'klb-lotto design key=O6N29F0G33V01 state=tools/catalogue/states/design/o6g33n29.txt' 'state=tools/catalogue/states/design/o6g33n29.txt' "$over"
    'klb-anneal pairs-free 39 11 60 --out tools/catalogue/h62' 'tools/catalogue/h62' "$nowhere"
    'python3 tools/catalogue/lotto/job_files.py columns O6N39F0G34V01 > tools/catalogue/t39.txt' 'tools/catalogue/t39.txt' "$nowhere"
    # ... into git's own folder, or beside the file it names through a link
    # out of the checkout (the shared writer's PATH.tmp) or over a file there.
    'klb-anneal pairs-free 39 11 60 --out .git' '.git' "$gitdir"
    'klb-sat unital n84 1 ./.git' './.git' "$gitdir"
    'klb-anneal pairs-free 39 11 60 > .git/h62' '.git/h62' "$gitdir"
    'klb-lotto design key=O6N29F0G33V01 out=h15o.txt' 'out=h15o.txt' "whose h15o.txt.tmp the tool writes through a link to"
    'klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 90 t37b.txt' 't37b.txt' "whose t37b.txt.best the tool writes is there already"
    'klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 90 t37c.txt' 't37c.txt' "whose t37c.txt.best.tmp the tool writes through a link to"
    'klb-anneal pairs-36to38 array36 41 7 9 1 300 a36h.txt' 'a36h.txt' "whose a36h.txt.rows.tmp the tool writes is there already"
    # A link in the place of a file written, wherever it leads (into the
    # checkout too, dangling too), below tools/catalogue/out as elsewhere:
    # the shell or the tool would write through it. A folder written is
    # judged where its links lead, there by what it is.
    'klb-anneal pairs-free 39 11 1 > tools/catalogue/out/h16lnk' 'tools/catalogue/out/h16lnk' "$through $work/repo/README.md"
    'klb-anneal pairs-free 39 11 1 --out tools/catalogue/out/h16dir' 'tools/catalogue/out/h16dir' "$through $work/repo/tools/catalogue/starts"
    'klb-anneal pairs-free 39 11 1 > h16dangle.txt' 'h16dangle.txt' "$through $work/repo/h16gone.txt"
    'klb-anneal pairs-free 39 11 1 > tools/catalogue/out/h16up/catalogue/stated.txt' 'tools/catalogue/out/h16up/catalogue/stated.txt' "$over"
    'klb-anneal pairs-free 39 11 1 > tools/catalogue/out/h16g/h62' 'tools/catalogue/out/h16g/h62' "$gitdir"
    'klb-anneal pairs-free 39 11 1 > tools/catalogue/out/.git/h62' 'tools/catalogue/out/.git/h62' "$gitdir"
    # A word naming a file that holds a character no name needs, wherever
    # it stands (none is ever read by a shell, but no record needs one).
    'klb-sat unital n83 1 "h15;touch h15pw09;x"' '"h15;touch h15pw09;x"' "$noname"
    'klb-anneal lambda-cover v=7 k=3 fixed-file="tools/catalogue/stated.txt;x"' 'fixed-file="tools/catalogue/stated.txt;x"' "$noname"
    'W_START="t39;x" klb-lotto 3if4-weights tools/catalogue/starts/3if4/n38.job 32 300' 'W_START="t39;x"' "$noname"
    "klb-sat unital n83 1 \"h16${tab}x\"" "\"h16${tab}x\"" "holds a tab, $noname"
    # ... or that is in none of the forms of a name: blanks alone, a part
    # a tool takes for an option, a key after a file that names no section.
    'klb-sat unital n83 1 "  "' '"  "' "a name with a blank at the start or end of a part"
    'klb-sat unital n83 1 -h16dir' '-h16dir' "a name starting with -"
    'klb-anneal pairs-free 39 11 60 --start=tools/catalogue/-h16.txt' '--start=tools/catalogue/-h16.txt' "a name starting with -"
    'klb-lotto design key=O6N29F0G33V01 forbid="tools/catalogue/stated.txt:a;b"' 'forbid="tools/catalogue/stated.txt:a;b"' "whose key a;b is no key"
    'klb-anneal pairs-free 39 11 60 --out=' '--out=' "an empty name"
    # A file read or a script run that its owner may not read, by its
    # permission bits (as root, access() lets anything be read); a link
    # named like a script, wherever it leads.
    'klb-anneal pairs-free 39 11 60 --start tools/catalogue/starts/h16noread.txt' 'tools/catalogue/starts/h16noread.txt' "its owner may not read (mode 200)"
    'python3 tools/catalogue/rename/h16noread.py 1' 'tools/catalogue/rename/h16noread.py' "its owner may not read (mode 311)"
    'python3 tools/catalogue/rename/h16link.py 1' 'tools/catalogue/rename/h16link.py' "a link to $work/repo/tools/catalogue/rename/relabel_lex.py, $notown script"
    'tools/catalogue/lotto/h16link.sh -s 1 o5g22n56' 'tools/catalogue/lotto/h16link.sh' "$notown script"
    "python3 $kinds free 4 900 OUT tools/catalogue/rename/h16link.py" 'tools/catalogue/rename/h16link.py' "$notown script"
    # A tool a script is handed to run is one of the catalogue.
    "python3 $kinds free 4 900 OUT env" 'env' "$notool"
    "python3 $kinds free 4 900 OUT sh" 'sh' "$notool"
    "python3 $kinds free 4 900 OUT tools/catalogue/stated.txt" 'tools/catalogue/stated.txt' "$notool"
    "python3 $kinds free 4 900 OUT tools/catalogue/anneal/gone.py" 'tools/catalogue/anneal/gone.py' "$absent"
    # A tool whose files are not listed; a tool of the build that is a link.
    'klb-anneal pairs-gone 39 11 60' 'klb-anneal' "$unknown"
    'build/tools/klb-sat unital n84 1' 'build/tools/klb-sat' "$notown"
)
# Whole commands, planted as they stand: python3 with no script to run, a
# redirection with no file at the end.
whole=(
    'python3' 'python3' "$script"
    'klb-anneal pairs 26 1 90; python3' 'python3' "$script"
    'python3; klb-anneal pairs 26 1 90' 'python3' "$script"
    'klb-anneal pairs 26 1 90 >' '>' "a redirection to no path"
)
# Whole commands in the plain forms that bash cannot parse, and what it says.
# shellcheck disable=SC2016
unparsed=(
    'klb-anneal pairs 26 1 90;; klb-anneal pairs 26 1 90' 'syntax error near unexpected token `;;'"'"
    '; klb-anneal pairs 26 1 90' 'syntax error near unexpected token `;'"'"
)
# Each case is a section of its own in one more data file, once after the
# words of a search and once in another record, after a script and a ";", so
# that one run judges them all; each is named, and nothing else.
# The links: a file and a script of the copy that stand for files out of it.
links() {
    echo "1 2 3 4 5 6" >"$work/out.txt"
    echo "print(1)" >"$work/out.py"
    ln -s "$work/out.txt" "$work/repo/tools/catalogue/starts/out.txt"
    ln -s ../../../../out.py "$work/repo/tools/catalogue/rename/out.py"
    mkdir -p "$work/away" "$work/repo/build/tools" "$work/repo/tools/catalogue/out"
    ln -s "$work/away" "$work/repo/$away"
    ln -s "$(command -v cat)" "$work/repo/build/tools/klb-sat"
    ln -s "$work/away/o.txt" "$work/repo/h15o.txt.tmp"
    touch "$work/repo/t37b.txt.best"
    ln -s "$work/away/b.txt" "$work/repo/t37c.txt.best.tmp"
    touch "$work/repo/a36h.txt.rows.tmp"
    ln -s ../../../README.md "$work/repo/tools/catalogue/out/h16lnk"
    ln -s ../starts "$work/repo/tools/catalogue/out/h16dir"
    ln -s h16gone.txt "$work/repo/h16dangle.txt"
    ln -s ../.. "$work/repo/tools/catalogue/out/h16up"
    ln -s ../../../.git "$work/repo/tools/catalogue/out/h16g"
    ln -s .. "$work/repo/tools/catalogue/out/.git"
    echo "1 2 3 4 5 6" >"$work/repo/tools/catalogue/starts/h16noread.txt"
    chmod 200 "$work/repo/tools/catalogue/starts/h16noread.txt"
    echo "print(1)" >"$work/repo/tools/catalogue/rename/h16noread.py"
    chmod 311 "$work/repo/tools/catalogue/rename/h16noread.py"
    ln -s relabel_lex.py "$work/repo/tools/catalogue/rename/h16link.py"
    ln -s design_runs.sh "$work/repo/tools/catalogue/lotto/h16link.sh"
}
copy
links
{
    for ((i = 0; i < ${#cases[@]}; i += 3)); do
        printf '# made by: klb-anneal pairs-free 39 11 60 %s (a note)\n[PATH%02d]\n' "${cases[i]}" $((i / 3))
        printf '# made by: python3 tools/catalogue/rename/relabel_lex.py tools/catalogue/stated.txt 14 1; klb-lotto layers O6N14F0G45V01 1 60 %s\n[MORE%02d]\n' "${cases[i]}" $((i / 3))
    done
    for ((i = 0; i < ${#whole[@]}; i += 3)); do
        printf '# made by: %s\n[WHOLE%02d]\n' "${whole[i]}" $((i / 3))
    done
    for ((i = 0; i < ${#files[@]}; i += 3)); do
        printf '# made by: %s\n[FILE%02d]\n' "${files[i]}" $((i / 3))
        printf '# made by: python3 tools/catalogue/rename/relabel_lex.py tools/catalogue/stated.txt 14 1; %s\n[FILM%02d]\n' "${files[i]}" $((i / 3))
    done
    for ((i = 0; i < ${#unparsed[@]}; i += 2)); do
        printf '# made by: %s\n[PARSE%02d]\n' "${unparsed[i]}" $((i / 2))
    done
} >"$work/repo/data/embed/catalogue/paths.txt"
expect_fault "a word in each form" "PATH00: the command names ${cases[1]}, " file
# named KEY CASE WORD WHY: the run refused record KEY naming WORD, saying WHY.
named() {
    grep -F -- "$1: the command names $3, " "$work/err" | grep -qF -- "$4" ||
        { echo "$1 $2: not \"$3, $4\""; status=1; }
}
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    for record in PATH MORE; do
        named "$(printf '%s%02d' $record $((i / 3)))" "${cases[@]:i:3}"
    done
done
for ((i = 0; i < ${#whole[@]}; i += 3)); do
    named "$(printf 'WHOLE%02d' $((i / 3)))" "${whole[@]:i:3}"
done
for ((i = 0; i < ${#files[@]}; i += 3)); do
    for record in FILE FILM; do
        named "$(printf '%s%02d' $record $((i / 3)))" "${files[@]:i:3}"
    done
done
for ((i = 0; i < ${#unparsed[@]}; i += 2)); do
    key=$(printf 'PARSE%02d' $((i / 2)))
    grep -qxF -- "index.sh: $key: bash cannot parse the command: ${unparsed[i + 1]}" "$work/err" ||
        { echo "$key ${unparsed[i]}: not \"${unparsed[i + 1]}\""; status=1; }
done
if [ "$(grep -c 'the command names\|bash cannot parse' "$work/err")" != $((${#cases[@]} * 2 / 3 + ${#whole[@]} / 3 + ${#files[@]} * 2 / 3 + ${#unparsed[@]} / 2)) ]; then
    echo "a word in each form: other commands refused:"; cat "$work/err"; status=1
fi
# The plain forms pass, wherever they stand: a path of the checkout, a word
# in double quotes, redirections (from a file that is there), ";", the tools
# by name or path, settings, an option with "/" as its value, files read that
# are there (through a link that stays in the checkout too) or that an
# earlier step writes, files written below tools/catalogue/out, new at the
# root or read by a later step, and prose in a note after an argument. A
# name that would end a quote in a shell command is only a name: judging it
# runs nothing.
copy
ln -s ../stated.txt "$work/repo/tools/catalogue/starts/in.txt"
hostile="c14a';touch c14pwned;'b.txt"
echo "1 2 3 4 5 6" >"$work/repo/tools/catalogue/starts/$hostile"
ln -s "$hostile" "$work/repo/tools/catalogue/starts/c14q.txt"
i=0
# shellcheck disable=SC2016
for fine in '--out tools/catalogue/out/h62 --start tools/catalogue/stated.txt' '--out ./h62 > tools/catalogue/out/h62.txt -d/ <tools/catalogue/stated.txt' \
    'x=tools/a:b,c "1 2 3;4 5" --fixed tools/catalogue/stated.txt --start="tools/catalogue/stated.txt"' \
    '1; KLB_MAX="12 16 19 21" klb-anneal pairs 26 1 90 (the tool'"'"'s renaming: 3>9 4>3, PG(3,2) and (1 2)(3 4)) (more)' \
    '1; KLB_CHECK=1 W_START=tools/catalogue/stated.txt build/tools/klb-sat unital n84 1 < tools/catalogue/stated.txt (then time, if)' \
    '1; tools/catalogue/lotto/design_runs.sh -s 1 o5g22n56 (a note); python3 tools/catalogue/rename/relabel_lex.py (a note)' \
    '--start=tools/catalogue/starts/in.txt --fixed tools/catalogue/starts/in.txt; W_BEST=b38.txt klb-lotto 3if4-weights tools/catalogue/starts/3if4/n38.job 1 1' \
    '1 (a note, then more); python3 tools/catalogue/lotto/job_files.py columns O6N39F0G34V01 > t39.txt' \
    '--out h62dir; klb-anneal pairs-five 72 1 1 --start h62dir/O5N72F0G22V01.txt > FOUND; python3 tools/catalogue/rename/relabel_lex.py FOUND 14 1' \
    '1; klb-lotto design key=O6N29F0G33V01 resume=tools/catalogue/states/design/o6g33n29.txt state=tools/catalogue/out/design/o6g33n29.txt' \
    '--start tools/catalogue/starts/c14q.txt' \
    "1; python3 $kinds free 4 900 OUT build/tools/klb-anneal tools/catalogue/stated.txt" ; do
    printf '# made by: klb-anneal pairs-free 39 11 60 %s\n[FINE%02d]\n' "$fine" $((i++))
done >"$work/repo/data/embed/catalogue/paths.txt"
if KLB_RENAME="$rename" "$work/repo/tools/catalogue/index.sh" - >/dev/null 2>"$work/err"; then
    echo "the plain forms: pass"
else
    echo "the plain forms: refused:"; cat "$work/err"; status=1
fi
if [ -n "$(find "$work" -name c14pwned)" ]; then
    echo "a file name ran as a command: c14pwned made"; status=1
fi
# In a checkout of its own git answers for it: a file at its root that
# nobody committed is someone's all the same, and a step writing over it is
# refused as one writing over a committed file is.
# Git is asked about where a written path leads, not about the path as
# written, and a file committed below tools/catalogue/out is committed all
# the same; a link there to a committed file is refused, the file kept.
copy
mkdir -p "$work/repo/tools/catalogue/out"
echo kept >"$work/repo/tools/catalogue/out/h16kept.txt"
git -C "$work/repo" init -q
git -C "$work/repo" add -A
git -C "$work/repo" add -f tools/catalogue/out/h16kept.txt
git -C "$work/repo" -c user.name=index -c user.email=index@localhost commit -qm copy
echo mine >"$work/repo/h15user.txt"
ln -s ../../../README.md "$work/repo/tools/catalogue/out/h16lnk"
ln -s ../.. "$work/repo/tools/catalogue/out/h16up"
cp "$work/repo/README.md" "$work/readme"
{
    echo '# made by: klb-anneal pairs-free 39 11 60 > h15user.txt'
    echo '[USER00]'
    echo '# made by: klb-anneal pairs-free 39 11 60 > tools/catalogue/stated.txt'
    echo '[USER01]'
    echo '# made by: klb-anneal pairs-free 39 11 1 > tools/catalogue/out/h16lnk'
    echo '[USER02]'
    echo '# made by: klb-anneal pairs-free 39 11 1 > tools/catalogue/out/h16kept.txt'
    echo '[USER03]'
    echo '# made by: klb-anneal pairs-free 39 11 1 > tools/catalogue/out/h16up/catalogue/stated.txt'
    echo '[USER04]'
} >"$work/repo/data/embed/catalogue/paths.txt"
expect_fault "a file of its own work tree" "USER00: the command names h15user.txt, a file that is there already"
named USER01 "> tools/catalogue/stated.txt" tools/catalogue/stated.txt "$over"
named USER02 "> tools/catalogue/out/h16lnk" tools/catalogue/out/h16lnk "$through $work/repo/README.md"
named USER03 "> tools/catalogue/out/h16kept.txt" tools/catalogue/out/h16kept.txt "$over"
named USER04 "> tools/catalogue/out/h16up/catalogue/stated.txt" tools/catalogue/out/h16up/catalogue/stated.txt "$over"
if ! cmp -s "$work/repo/README.md" "$work/readme"; then
    echo "a link to README.md: README.md changed"; status=1
fi
rename=$rename_real

# A table below its count: stated above what it ships without a mend, or as
# a mend of more repeats than it had.
copy
echo "O6N31F0G35V01;69;" >>"$work/repo/tools/catalogue/stated.txt"
expect_fault "below its count" "O6N31F0G35V01: 68 columns, below its stated 69"

copy
sed -i 's/^O6N32F0G35V01;74;\(.*\);1$/O6N32F0G35V01;75;\1;1/' "$work/repo/tools/catalogue/stated.txt"
expect_fault "a mend miscounted" "O6N32F0G35V01: 73 columns, not its stated 75 less the 1 repeated"

# A stated count below the count its search asks, no note saying why.
copy
sed -i 's/^O5N56F0G22V01;164;$/O5N56F0G22V01;160;/' "$work/repo/tools/catalogue/stated.txt"
expect_fault "stated below its search" "O5N56F0G22V01: stated 160, below the 164 its search asks"

# The README is read when the index is written to a file (not for "-").
copy
sed -i 's/2 tables ship below/3 tables ship below/' "$work/repo/README.md"
expect_fault "the README's count below" 'README.md does not say "2 tables ship below the count"' file

if [ -e "$work/ran" ]; then
    echo "a temporary folder's name ran as a command"; status=1
fi
exit $status

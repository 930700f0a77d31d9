#!/usr/bin/env bash
# The files the catalogue's searches write and read: a search that cannot
# write its table (its folder a plain file) fails, saying so, and reports no
# table it did not keep; a search given a file it cannot read (gone, a
# folder, or an empty start) stops at once, naming the word and the file.
# Usage: tool_files.sh TOOLS-DIR SOURCE-ROOT (the folder of the klb- tools)
set -euo pipefail
bin=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/file"
mkdir "$work/folder"
# A whole table to start from: the search has found it before its first move.
"$bin/klb-rename" columns O6N14F0G45V01 >"$work/o6n14g45.txt"
status=0
run() { (cd "$work" && PATH="$bin:$PATH" eval "$1") >"$work/out" 2>"$work/err"; }

# Each: a search that finds its table (or state) at once, @OUT@ where it writes.
unwritable=(
    "klb-lotto layers O6N14F0G45V01 1 5 --start $work/o6n14g45.txt --out @OUT@"
    "klb-lotto design v=7 k=3 need=2:2 b=7 target=7 seed=1 out=@OUT@/fano.txt"
    "KLB_SEARCH_FIXED=1 klb-anneal pairs 48 1 90 @OUT@"
    "klb-anneal pairs-free 41 41 300 --start $root/tools/catalogue/starts/2if2_n40.txt --out @OUT@"
    "klb-sat unital n83 1 @OUT@"
)
for cmd in "${unwritable[@]}"; do
    rc=0
    run "${cmd//@OUT@/$work/file/out}" || rc=$?
    if [ $rc != 1 ]; then
        echo "$cmd: rc $rc with no folder to write in"; status=1
    elif ! grep -q "^cannot write $work/file/out/" "$work/err"; then
        echo "$cmd: does not say it cannot write:"; cat "$work/err"; status=1
    elif grep -qE "^(found|table written)" "$work/err" "$work/out"; then
        echo "$cmd: reports a table it did not write:"; cat "$work/err"; status=1
    else
        echo "$cmd: fails, saying so"
    fi
done

# The shared writer writes PATH.tmp anew and renames it over PATH: a link
# standing at PATH.tmp, or at PATH itself, refuses the write, and the file
# it names stays as it was.
mkdir "$work/w"
echo kept >"$work/outside"
ln -s "$work/outside" "$work/w/fano.txt.tmp"
ln -s "$work/outside" "$work/w/link.txt"
for target in fano.txt link.txt; do
    rc=0
    run "klb-lotto design v=7 k=3 need=2:2 b=7 target=7 seed=1 out=$work/w/$target" || rc=$?
    if [ $rc != 1 ] || [ "$(cat "$work/outside")" != kept ] ||
        ! grep -qE "^cannot write $work/w/$target: ($work/w/fano.txt.tmp is there already|a link)" "$work/err"; then
        echo "out=$target through a link: rc $rc, outside: $(cat "$work/outside")"; cat "$work/err"; status=1
    else
        echo "out=$target through a link: refused"
    fi
done

# The SAT solver is started with its words as arguments, no shell between:
# a folder word holding a shell's ";" is one argument to it and runs
# nothing, one starting with "-" reaches it as a file, never an option; a
# solver that is not in an absolute entry of the PATH (a relative or empty
# entry is the current folder) stops the tool, naming it.
mkdir "$work/fake" "$work/sat" "$work/sat/rel"
printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a"; done >"%s"\necho "s UNSATISFIABLE"\nexit 20\n' \
    "$work/args" >"$work/fake/cadical"
chmod +x "$work/fake/cadical"
for dir in "c15;touch c15pwned;x" "-dir"; do
    rc=0
    (cd "$work/sat" && PATH="$work/fake:$bin" klb-sat unital n83 1 "$dir") >"$work/out" 2>"$work/err" || rc=$?
    if [ $rc != 1 ] || [ -n "$(find "$work" -name c15pwned)" ] || ! grep -qxF "./$dir/n83.cnf" "$work/args" ||
        ! grep -qx unsatisfiable "$work/out"; then
        echo "unital n83 in the folder $dir: rc $rc, a shell ran it or the solver was not given it as a file:"
        cat "$work/err" "$work/args"; status=1
    else
        echo "unital n83 in the folder $dir: one file argument, nothing run"
    fi
done
printf '#!/bin/sh\n: >"%s"\necho "s UNSATISFIABLE"\nexit 20\n' "$work/ran-relative" >"$work/sat/rel/cadical"
cp "$work/sat/rel/cadical" "$work/sat/cadical"
chmod +x "$work/sat/rel/cadical" "$work/sat/cadical"
for path in "rel:$bin" ":$bin" "$bin:" "$bin::."; do
    rc=0
    (cd "$work/sat" && PATH="$path" klb-sat unital n83 1 plain) >"$work/out" 2>"$work/err" || rc=$?
    if [ $rc != 1 ] || ! grep -qx "cannot run cadical: not found on the PATH" "$work/err" || [ -e "$work/ran-relative" ]; then
        echo "unital n83 with PATH=${path//$bin/BIN}: rc $rc:"; cat "$work/err"; status=1
    else
        echo "unital n83 with PATH=${path//$bin/BIN}: no solver, named"
    fi
    rm -f "$work/ran-relative"
done

# The solver's answer is read whole before any of it is used: a cut-off or
# foreign answer stops the tool with exit 2 and one line naming the answer
# and what is wrong, never a signal. Each: what the fake solver prints (its
# exit status first), and what is said. "ALL" prints every variable of the
# instance true, an answer to no instance of these.
printf '#!/bin/sh\nPATH=/usr/bin:/bin\nfor a in "$@"; do f="$a"; done\nread -r rc <"%s"\nif [ "$(sed -n 2p "%s")" = ALL ]; then\n  echo "s SATISFIABLE"\n  echo "v $(seq -s " " 1 "$(sed -n "s/^p cnf \\([0-9]*\\) .*/\\1/p" "$f")") 0"\nelse\n  sed 1d "%s"\nfi\nexit "$rc"\n' \
    "$work/answer" "$work/answer" "$work/answer" >"$work/fake/cadical"
answers=(
    '10\ns SATISFIABLE\nv 1 -2 3 0' "3 of 3328 variables assigned (cut off, or the answer to another instance)"
    '10\ns SATISFIABLE\nv 1 -2 3' "the v lines are not closed by 0 (cut off?)"
    '10\ns SATISFIABLE\nv 1 0\nv 2 0' "line 3: a literal after the closing 0"
    '10\ns SATISFIABLE\nv 1 99999 0' "line 2: 99999 is no literal of 1..3328"
    '10\ns SATISFIABLE\nv 1 2x 0' "line 2: 2x is no literal of 1..3328"
    '10\ns SATISFIABLE\nv 1 -1 0' "line 2: variable 1 twice"
    '10\nv 1 2 0' "no status line (cut off?)"
    '10\ns SATISFIABLE\ns SATISFIABLE' "line 2: a second status line"
    '10\ns MAYBE' "line 1: no status a solver gives"
    '10\n<html>' "line 1: no line of a solver's answer"
    '0\ns UNSATISFIABLE' "its status belies the solver's exit status 0"
    '20\ns UNSATISFIABLE\nv 1 0' "values with no satisfiable status"
    '10\nALL' "clause 2 is left false (the answer to another instance?)"
)
for ((i = 0; i < ${#answers[@]}; i += 2)); do
    printf "${answers[i]}\n" >"$work/answer"
    rm -rf "$work/sat/ans"
    rc=0
    (cd "$work/sat" && PATH="$work/fake:$bin" klb-sat unital core sat 1 ans) >"$work/out" 2>"$work/err" || rc=$?
    shown=$(printf "${answers[i]}" | sed -n 2p)
    if [ $rc != 2 ] || [ "$(cat "$work/err")" != "cannot read cadical's answer ans/core-seed1.sol: ${answers[i + 1]}" ]; then
        echo "unital core sat, answer $shown...: rc $rc:"; cat "$work/err"; status=1
    else
        echo "unital core sat, answer $shown...: refused"
    fi
done
# An answer left by a run is found by that run's seed alone, and read whole
# again: another seed runs its own solver (none here), the same seed refuses
# the cut-off answer again.
printf '10\ns SATISFIABLE\nv 1 -2 3 0\n' >"$work/answer"
rm -rf "$work/sat/ans"
(cd "$work/sat" && PATH="$work/fake:$bin" klb-sat unital core sat 1 ans) >/dev/null 2>&1 || true
for run in "2 cannot run cadical: not found on the PATH" \
    "1 cannot read cadical's answer ans/core-seed1.sol: 3 of 3328 variables assigned (cut off, or the answer to another instance)"; do
    rc=0
    (cd "$work/sat" && PATH="$bin" klb-sat unital core sat "${run%% *}" ans) >"$work/out" 2>"$work/err" || rc=$?
    if [ $rc -gt 2 ] || [ "$(cat "$work/err")" != "${run#* }" ]; then
        echo "unital core sat ${run%% *} after a cut-off answer of seed 1: rc $rc:"; cat "$work/err"; status=1
    else
        echo "unital core sat ${run%% *} after a cut-off answer of seed 1: ${run#* }"
    fi
done

# The solver's output is made anew: a FIFO, a link or a hard link standing in
# its place is refused, naming it, without waiting on it, and what it names
# is left as it was; the tool's own answer of an earlier run is replaced.
printf '20\ns UNSATISFIABLE\n' >"$work/answer"
mkdir -p "$work/sat/o/fifo" "$work/sat/o/soft" "$work/sat/o/hard" "$work/sat/o/stale"
mkfifo "$work/sat/o/fifo/n83.sol"
ln -s "$work/outside" "$work/sat/o/soft/n83.sol"
ln "$work/outside" "$work/sat/o/hard/n83.sol"
echo "s SATISFIABLE" >"$work/sat/o/stale/n83.sol"
for place in "fifo not a plain file (a FIFO?) stands there" "soft a link stands there" \
    "hard a file with another name (a hard link) stands there" "stale"; do
    dir=${place%% *} why=${place#"$dir"}
    rc=0
    (cd "$work/sat" && timeout 10 env PATH="$work/fake:$bin" klb-sat unital n83 1 "o/$dir") >"$work/out" 2>"$work/err" || rc=$?
    if [ -n "$why" ]; then
        if [ $rc != 1 ] || [ "$(cat "$work/err")" != "cannot write o/$dir/n83.sol:$why" ] ||
            [ "$(cat "$work/outside")" != kept ] || [ ! -p "$work/sat/o/fifo/n83.sol" ] ||
            [ "$(stat -c %h "$work/outside")" != 2 ]; then
            echo "unital n83, its answer's place a $dir link or FIFO: rc $rc, outside: $(cat "$work/outside")"
            cat "$work/err"; status=1
        else
            echo "unital n83, its answer's place a $dir link or FIFO: refused"
        fi
    elif [ $rc != 1 ] || ! grep -qx unsatisfiable "$work/out" ||
        [ "$(cat "$work/sat/o/stale/n83.sol")" != "s UNSATISFIABLE" ]; then
        echo "unital n83 over its own earlier answer: rc $rc:"; cat "$work/err"; status=1
    else
        echo "unital n83 over its own earlier answer: made anew"
    fi
done

# A script's temporaries go below the checkout it runs from, never in the
# system's temporary folder: triples_19_kinds.py, in a copy of its part of
# the checkout, hands its search the files it made (the fake search says
# where they are; finding nothing, the script ends with rc 1).
if command -v python3 >/dev/null; then
    mkdir -p "$work/tree/tools/catalogue/anneal" "$work/tree/tools/catalogue/common" "$work/systmp"
    cp "$root/tools/catalogue/anneal/triples_19_kinds.py" "$work/tree/tools/catalogue/anneal/"
    cp "$root/tools/catalogue/common/scratch.py" "$root/tools/catalogue/common/programs.py" \
        "$work/tree/tools/catalogue/common/"
    printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a"; done >"%s"\necho "# open 0"\n' \
        "$work/searched" >"$work/fake/annealer"
    chmod +x "$work/fake/annealer"
    rc=0
    (cd "$work/tree" && TMPDIR="$work/systmp" python3 tools/catalogue/anneal/triples_19_kinds.py free 1 1 OUT \
        "$work/fake/annealer") >"$work/out" 2>"$work/err" || rc=$?
    given=$(grep -A1 -x -- -f "$work/searched" | tail -1 || true)
    if [ $rc -gt 1 ] || [[ $given != "$work/tree/tools/catalogue/out/tmp/"* ]] || [ -n "$(ls -A "$work/systmp")" ]; then
        echo "triples_19_kinds.py free: rc $rc, its fixed columns in ${given:-nothing}:"; cat "$work/err"; status=1
    else
        echo "triples_19_kinds.py free: temporaries below the checkout"
    fi
    # ... in a folder made there, never through a link in its place (nor a
    # file there): the script stops with exit 2 naming it before it writes,
    # and nothing lands where the link leads. So does a script's own folder.
    mkdir -p "$work/tree/tools/catalogue/sat" "$work/tree/tools/catalogue/rename" "$work/elsewhere"
    cp "$root/tools/catalogue/sat/w16_z2x4.py" "$root/tools/catalogue/sat/orbit_sat.py" "$work/tree/tools/catalogue/sat/"
    cp "$root/tools/catalogue/rename/relabel_lex.py" "$work/tree/tools/catalogue/rename/"
    kinds="python3 tools/catalogue/anneal/triples_19_kinds.py free 1 1 OUT $work/fake/annealer"
    scratches=(
        "tools/catalogue/out" "a link" "$kinds"
        "tools/catalogue/out/tmp" "a link" "$kinds"
        "tools/catalogue/out/tmp" "not a folder" "$kinds"
        "tools/catalogue/out/w16" "a link" "python3 tools/catalogue/sat/w16_z2x4.py 1 tools/catalogue/out/w16"
    )
    for ((i = 0; i < ${#scratches[@]}; i += 3)); do
        place=${scratches[i]} what=${scratches[i + 1]} cmd=${scratches[i + 2]}
        rm -rf "$work/tree/tools/catalogue/out"
        mkdir -p "$(dirname "$work/tree/$place")"
        if [ "$what" = "a link" ]; then ln -s "$work/elsewhere" "$work/tree/$place"; else touch "$work/tree/$place"; fi
        rc=0
        (cd "$work/tree" && TMPDIR="$work/systmp" eval "$cmd") >"$work/out" 2>"$work/err" || rc=$?
        if [ $rc != 2 ] || ! grep -qE "^cannot write in ($work/tree/)?$place: $what" "$work/err" ||
            [ -n "$(ls -A "$work/elsewhere")$(ls -A "$work/systmp")" ]; then
            echo "${cmd%% [0-9]*}, $what at $place: rc $rc:"; cat "$work/err"; ls -A "$work/elsewhere"; status=1
        else
            echo "${cmd%% [0-9]*}, $what at $place: refused"
        fi
    done
    # A script starts its solver as the tools do: from an absolute entry of
    # the PATH only, a relative or empty one (the folder it runs from) skipped.
    mkdir -p "$work/tree/tools/catalogue/starts/w16" "$work/tree/rel" "$work/fake-abs"
    cp "$root/tools/catalogue/starts/w16/z2x4.json" "$work/tree/tools/catalogue/starts/w16/"
    cp "$work/sat/rel/cadical" "$work/tree/rel/cadical"
    cp "$work/sat/rel/cadical" "$work/tree/cadical"
    printf '#!/bin/sh\n: >"%s"\necho "s UNSATISFIABLE"\nexit 20\n' "$work/ran-absolute" >"$work/fake-abs/cadical"
    chmod +x "$work/fake-abs/cadical"
    py=$(python3 -c 'import sys; print(sys.executable)')
    # (python3 is run by its path: no entry holds a solver but the fake's.)
    mkdir -p "$work/none"
    for path in "rel:$work/none" ":$work/none" "$work/none:" "$work/none::." "$work/fake-abs:$work/none"; do
        rm -rf "$work/tree/tools/catalogue/out" "$work/ran-relative" "$work/ran-absolute"
        rc=0
        (cd "$work/tree" && PATH="$path" "$py" tools/catalogue/sat/w16_z2x4.py 1 tools/catalogue/out/w16) \
            >"$work/out" 2>"$work/err" || rc=$?
        shown=${path//$work/WORK}
        if [ -e "$work/ran-relative" ]; then
            echo "w16_z2x4.py with PATH=$shown: the solver of the current folder ran"; status=1
        elif [[ $path == "$work/fake-abs"* ]] && { [ $rc != 1 ] || [ ! -e "$work/ran-absolute" ] ||
            ! grep -qx "cadical found no model (status 20)" "$work/err"; }; then
            echo "w16_z2x4.py with PATH=$shown: rc $rc, the solver not run:"; cat "$work/err"; status=1
        elif [[ $path != "$work/fake-abs"* ]] && { [ $rc != 1 ] || ! grep -qx "cannot run cadical: not found on the PATH" "$work/err"; }; then
            echo "w16_z2x4.py with PATH=$shown: rc $rc:"; cat "$work/err"; status=1
        else
            echo "w16_z2x4.py with PATH=$shown: $(tail -1 "$work/err")"
        fi
    done
else
    echo "triples_19_kinds.py free: no python3, not run"
fi

# klb-external reads a folder's manifest through the same opener: a FIFO
# there, a folder not there, a manifest of comments alone, or a line that is
# no manifest line (named by its number and what is wrong: however long it
# is, a NUL in it, a count that is none) stops verify and bounds with exit 2,
# and bounds writes nothing.
mkdir "$work/ext-fifo" "$work/ext-bad" "$work/ext-none" "$work/ext-long" "$work/ext-semis" \
    "$work/ext-nul" "$work/ext-count"
mkfifo "$work/ext-fifo/manifest.txt"
echo x >"$work/ext-bad/manifest.txt"
printf '# key;columns;bound;ratio;seed;fingerprint;seconds;method\n#\n' >"$work/ext-none/manifest.txt"
key=O6N33F0G33V01
{ printf '%s;1;1;1;1;1;1;1;' $key; head -c 40000 /dev/zero | tr '\0' x; echo; } >"$work/ext-long/manifest.txt"
{ printf '%s' $key; head -c 100000 /dev/zero | tr '\0' ';'; echo; } >"$work/ext-semis/manifest.txt"
printf '%s;401;286;1.402;1;d9126717\0e55f53e4;0.1;cover\n' $key >"$work/ext-nul/manifest.txt"
printf '%s;40l;286;1.402;1;d9126717555f53e4;0.1;cover\n' $key >"$work/ext-count/manifest.txt"
mkdir "$work/ext-short"
printf '%s;401;286\n' $key >"$work/ext-short/manifest.txt"
for d in "$work"/ext-*; do [ -f "$d/manifest.txt" ] && cp "$d/manifest.txt" "$d/was"; done
line="line 1: no manifest line (key;columns;bound;ratio;seed;fingerprint;seconds;method)"
manifests=(
    "$work/ext-fifo" "cannot read argument 1 $work/ext-fifo/manifest.txt: not a plain file"
    "$work/ext-gone" "cannot read argument 1 $work/ext-gone: no such folder"
    "$work/ext-bad" "$work/ext-bad/manifest.txt $line: no key: x"
    "$work/ext-none" "cannot read argument 1 $work/ext-none/manifest.txt: no manifest line"
    "$work/ext-long" "$work/ext-long/manifest.txt $line: a line of 40028 characters, longer than a manifest line holds (511): $key;1;1;1;1;1;1;1;xxx"
    "$work/ext-semis" "$work/ext-semis/manifest.txt $line: a line of 100013 characters"
    "$work/ext-nul" "$work/ext-nul/manifest.txt $line: a NUL in its fingerprint field: $key;401;286;1.402;1;d9126717?e55f53e4;0.1;cover"
    "$work/ext-count" "$work/ext-count/manifest.txt $line: its columns are neither \"-\" nor a count"
    "$work/ext-short" "$work/ext-short/manifest.txt $line: fields missing (2 of 7 after the key): $key;401;286"
)
for sub in verify bounds; do
    for ((i = 0; i < ${#manifests[@]}; i += 2)); do
        rc=0
        d=${manifests[i]}
        run "timeout 10 klb-external $sub $d" || rc=$?
        if [ $rc != 2 ] || [ "$(wc -l <"$work/err")" != 1 ] || ! grep -qF "${manifests[i + 1]}" "$work/err" ||
            [ -e "$work/ext-gone" ] || [ ! -p "$work/ext-fifo/manifest.txt" ] ||
            { [ -f "$d/was" ] && ! cmp -s "$d/was" "$d/manifest.txt"; }; then
            echo "klb-external $sub ${d#"$work/"}: rc $rc:"; head -c 300 "$work/err"; echo; status=1
        else
            echo "klb-external $sub ${d#"$work/"}: refused"
        fi
    done
done
# Under the longest line it writes, a line is judged by its fields, not by
# a recursion as deep as the line; verify finds a file's fingerprint in its
# own field, not among the words of its method.
rc=0
run "klb-external build R4N27F0G34V01 --method greedy --pool 0 --starts 4 --seed 3 --threads 1 --out ext-ok" || rc=$?
ok=$(grep '^R4N27' "$work/ext-ok/manifest.txt" || true)
fp=$(echo "$ok" | cut -d';' -f6)
# The right fingerprint moved into the method, the line as long as it goes.
moved="$(echo "$ok" | cut -d';' -f1-5);0000000000000000;0.0;$fp"
moved="$moved$(head -c $((511 - ${#moved})) /dev/zero | tr '\0' ';')"
for form in "ok 0" "FAILED 1"; do
    [ "${form% *}" = ok ] && echo "$ok" >"$work/ext-ok/manifest.txt" || echo "$moved" >"$work/ext-ok/manifest.txt"
    got=0
    run "klb-external verify $work/ext-ok" || got=$?
    if [ $rc != 0 ] || [ -z "$fp" ] || [ $got != "${form#* }" ] || [ "$(cat "$work/out")" != "R4N27F0G34V01 ${form% *}" ]; then
        echo "klb-external verify, its line ${form% *}: rc $got:"; cat "$work/out" "$work/err"; status=1
    else
        echo "klb-external verify, its line ${form% *}: ${form% *}"
    fi
done

# Each: the word naming a file a search reads, and a search given @F@ by
# it. A file not there, a folder or an empty file stops the search at once,
# before any search (exit 2, naming the word and the file); so does a file
# holding no column where it names columns ("cols" after the word: a start,
# fixed, forbidden, kept or pooled columns), in every form its reader takes
# (words, quoted fields of no position, a quoted nothing, blanks, a header
# alone): a search never starts from nothing, nor holds, keeps or forbids
# nothing for all its time.
job=$root/tools/catalogue/lotto/tests/n10-excuse.job
one13=$root/tools/catalogue/lotto/tests/one13.txt
read=(
    "W_START= cols" "W_START=@F@ klb-lotto 3if4-weights $job 1 5"
    "argument 1" "klb-lotto 3if4-weights @F@ 1 5"
    "argument 1" "klb-lotto jobs @F@ 1 5"
    "--start cols" "klb-lotto layers O6N17F0G45V01 1 1 --start @F@"
    "start= cols" "klb-lotto design v=7 k=3 need=2:2 b=7 seed=1 secs=5 start=@F@"
    "forbid= cols" "klb-lotto design v=7 k=3 need=2:2 b=7 seed=1 secs=5 forbid=@F@"
    "resume= cols" "klb-lotto design v=7 k=3 need=2:2 b=7 seed=1 secs=5 resume=@F@"
    "job=" "klb-lotto design key=O6N18F0G34V01 job=@F@ b=27 seed=1 secs=5"
    "--start cols" "klb-lotto tif6-cover 12 6 4 3 5 --start @F@"
    "--keep cols" "klb-lotto tif6-cover 12 6 4 3 5 --keep @F@"
    "--in cols" "klb-lotto complete 13 6 1 20 --need 2:2 --in @F@"
    "--forbid cols" "klb-lotto complete 13 6 1 20 --need 2:2 --in $one13 --forbid @F@"
    "--keep cols" "klb-lotto complete 13 6 1 20 --need 2:2 --in $one13 --keep @F@"
    "--start cols" "klb-anneal pairs-free 41 41 5 --start @F@"
    "--fixed cols" "klb-anneal pairs-free 41 41 5 --fixed @F@"
    "--init cols" "klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 5 t37.txt --init @F@"
    "--keep cols" "klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 5 t37.txt --keep @F@"
    "--forbid cols" "klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 5 t37.txt --forbid @F@"
    "--pool cols" "klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 5 t37.txt --pool @F@ 5"
    "--start cols" "klb-anneal pairs-five 72 1 5 --start @F@"
    "--fixed cols" "klb-anneal pairs-five 72 1 5 --fixed @F@"
    "--forbid cols" "klb-anneal pairs-five 72 1 5 --forbid @F@"
    "forbid= cols" "klb-anneal pairs-pattern-4 13 13 1 5 forbid=@F@"
    "start= cols" "klb-anneal lambda-cover v=7 k=3 t=2 count=7 start=@F@ seed=3 secs=5"
    "fixed-file= cols" "klb-anneal lambda-cover v=7 k=3 t=2 count=7 fixed-file=@F@ seed=3 secs=5"
    "fixed-file= cols" "klb-anneal cover-tabu v=7 k=3 t=2 count=7 fixed-file=@F@ seed=3 secs=5"
    "start= cols" "klb-anneal cover-tabu v=7 k=3 t=2 count=7 start=@F@ seed=3 secs=5"
    "pool= cols" "klb-anneal cover-tabu v=7 k=3 t=2 count=7 pool=@F@:3 seed=3 secs=5"
    "-s cols" "klb-anneal triples-tabu 7 7 1 5 -k 3 -s @F@"
    "-f cols" "klb-anneal triples-tabu 7 7 1 5 -k 3 -f @F@"
    "-s cols" "klb-anneal triples 13 26 1 5 -s @F@"
    "-f cols" "klb-anneal triples 13 26 1 5 -f @F@"
    "-p cols" "klb-anneal triples 13 26 1 5 -p @F@"
    "-s cols" "klb-anneal triples-open 13 19 1 5 -s @F@"
    "instance=" "klb-anneal cover-tabu-file instance=@F@ secs=5"
    "instance=" "klb-anneal exact-cover-file instance=@F@ secs=5"
    "KLB_START= cols" "KLB_START=@F@ klb-orbits pairs-tabu 4101 1 5"
)
: >"$work/empty"
echo "xx yy" >"$work/words"
echo '"xx yy"' >"$work/quoted"
echo '""' >"$work/quoted-nothing"
printf '   \n\n' >"$work/blanks"
printf '# made by: klb-lotto layers O6N17F0G45V01 1 1\r\n[O6N17F0G45V01]\r\n' >"$work/header"
for ((i = 0; i < ${#read[@]}; i += 2)); do
    word=${read[i]% cols} cmd=${read[i + 1]}
    files=("$work/gone" "$work/folder" "$work/empty")
    [ "$word" != "${read[i]}" ] && files+=("$work/words" "$work/quoted" "$work/quoted-nothing" "$work/blanks" "$work/header")
    [ "${word: -1}" = = ] && sep="" || sep=" "
    for f in "${files[@]}"; do
        rc=0
        run "timeout 30 env ${cmd//@F@/$f}" || rc=$?
        if [ $rc != 2 ] || ! grep -qE "^cannot read $word$sep$f: (no such file|a folder|empty|no column)\$" "$work/err"; then
            echo "$cmd, ${f#"$work/"}: rc $rc:"; cat "$work/err"; status=1
        else
            echo "$cmd, ${f#"$work/"}: refused"
        fi
    done
done
# A file of words given where a search needs a job or an instance is no job
# (it would report a table or "open 0" of nothing); a start of one column is
# a start all the same.
useless=(
    "klb-anneal cover-tabu-file instance=@F@ secs=5" "instance=$work/words: no elements and candidates"
    "klb-anneal exact-cover-file instance=@F@ secs=5" "instance=$work/words: no elements and candidates"
    "klb-lotto jobs @F@ 1 5" "argument 1 $work/words: no job"
)
for ((i = 0; i < ${#useless[@]}; i += 2)); do
    rc=0
    run "timeout 30 ${useless[i]//@F@/$work/words}" || rc=$?
    if [ $rc != 2 ] || ! grep -qF "cannot read ${useless[i + 1]}" "$work/err"; then
        echo "${useless[i]}, words: rc $rc:"; cat "$work/err"; status=1
    else
        echo "${useless[i]}, words: refused"
    fi
done
# A start's column of more positions than a column holds, or of positions
# past the table's, is refused, not copied past the column's end.
printf '"1 2 3 4 5 6 7 "\n' >"$work/seven"
printf '"1 2 3 4 5 99"\n' >"$work/past"
for f in seven past; do
    rc=0
    run "timeout 30 env KLB_START=$work/$f klb-orbits pairs-tabu 4101 1 5" || rc=$?
    if [ $rc != 2 ] || ! grep -qxF "cannot read KLB_START=$work/$f: a column of no six positions of 1..41: $(cat "$work/$f")" "$work/err"; then
        echo "KLB_START= klb-orbits pairs-tabu, $f: rc $rc:"; cat "$work/err"; status=1
    else
        echo "KLB_START= klb-orbits pairs-tabu, $f: refused"
    fi
done
echo "1 2 3 4 5 6" >"$work/one"
for cmd in "klb-anneal pairs-free 41 41 1 --start @F@ --out $work/out1" \
    "W_START=@F@ klb-lotto 3if4-weights $job 1 1"; do
    rc=0
    run "timeout 30 env ${cmd//@F@/$work/one}" || rc=$?
    if [ $rc = 2 ] || grep -q "^cannot read" "$work/err"; then
        echo "$cmd, one column: rc $rc:"; cat "$work/err"; status=1
    else
        echo "$cmd, one column: taken"
    fi
done

# --lock takes positions, not a file: one outside the table stops the search.
rc=0
run "timeout 30 klb-anneal pairs-36to38 anneal 37 50 8 9 0 1 5 t37.txt --lock 3,$work/gone" || rc=$?
if [ $rc != 2 ] || ! grep -qx -- "--lock: a position outside 1..37" "$work/err"; then
    echo "--lock $work/gone: rc $rc:"; cat "$work/err"; status=1
else
    echo "--lock $work/gone: refused"
fi
exit $status

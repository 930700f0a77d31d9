#!/usr/bin/env bash
# Writes the index of the shipped catalogue tables (tools/catalogue/INDEX.md,
# or the file named as the argument; "-" for standard output): one row per
# table, its key, the command that made it and the source files of the tools
# that command runs. The commands come from the "# made by:" line above each
# section of data/embed/catalogue/ and from the seed and method of each file
# in data/catalogo/manifest.txt; a search is found through the list in its
# executable's main.cpp. A command naming a search or a script that is not
# here fails the run, so a renamed tool cannot leave the data behind. Last come
# the tables of stated.txt, off their stated count or shape, with the count
# each ships as klb-rename columns builds it (KLB_RENAME, else
# build/tools/klb-rename): the tests take those counts from here. A
# klb-rename built from other contents of the catalogue's data or code fails
# the run too: it would count the tables of an earlier catalogue. So does a
# command not written whole in the plain forms the index reads, or naming a
# path from the root or out of the checkout, or a file its tool reads that is
# not there or one it writes out of place (the words that name them listed
# in files.txt; see portable and judge below): it must
# run from the repository's root anywhere, and bash must parse it as the
# index writes it, its notes in a column of their own.
# Plain bash and awk: CI runs it without Python.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-tools/catalogue/INDEX.md}
# The counts shipped come from the tables as the program builds them.
rename=${KLB_RENAME:-build/tools/klb-rename}
if [ ! -x "$rename" ]; then
    echo "index.sh: no $rename (build klb-rename, or name it in KLB_RENAME)" >&2
    exit 1
fi
# Some tables are built by rule from others, so only the program counts them;
# it must be built from the data and the rules as they stand: the files it was
# built from are these, by their contents (a file's time can be put back).
if ! built=$("$rename" built-from 2>/dev/null); then
    echo "index.sh: $rename does not say what it was built from: build klb-rename again" >&2
    exit 1
fi
here=$(find data/embed/catalogue src/core/reduced -type f | LC_ALL=C sort | xargs -d '\n' sha256sum)
if [ "$built" != "$here" ]; then
    changed=$({ diff <(echo "$built") <(echo "$here") || true; } | awk '/^[<>] / { sub(/^[<>] [0-9a-f]*  /, ""); print; exit }')
    echo "index.sh: $rename was built from another $changed: build klb-rename again" >&2
    exit 1
fi
methods="anneal orbits sat rename lotto external"

# "klb-<method> <search>" and the file that defines the search's function.
searches=$(mktemp)
parsed=$(mktemp)
names=$(mktemp)
verdicts=$(mktemp)
trap 'rm -f "$searches" "$parsed" "$parsed".one "$parsed".keys "$names" "$verdicts"' EXIT
for m in $methods; do
    sed -nE 's/^[[:space:]]*\{"([^"]+)",[[:space:]]*([A-Za-z0-9_]+),.*/\1 \2/p' \
        "tools/catalogue/$m/main.cpp" |
        while read -r search fn; do
            file=$(grep -lE "^(static )?int $fn\(int[^;]*\{" "tools/catalogue/$m/"*.cpp | head -1 || true)
            if [ -z "$file" ]; then
                echo "index.sh: klb-$m $search: no definition of $fn" >&2
                exit 1
            fi
            printf 'klb-%s %s\t%s\n' "$m" "$search" "$file"
        done
done >"$searches"

# The settings a command may give (NAME=value before its tool): the names the
# catalogue's tools and scripts read, as their sources spell them.
settings=$(grep -rohE "[\"'][A-Z][A-Z0-9]*_[A-Z0-9_]*[\"']" tools/catalogue \
    --include='*.cpp' --include='*.h' --include='*.py' --include='*.sh' | tr -d "\"'" | sort -u | tr '\n' ' ')

# What the files the commands name are, each name one argument of the
# shell's own tests (never a part of a command a shell reads): for each line
# "KIND<tab>PATH" of the list, the line again and its verdict, "" when sound.
# r: a file of the checkout, every link followed, that its owner may read by
# its permission bits (the index may run as root, whom access() lets read
# anything); "absent" or "unread" else. s: a script the record runs, the same
# and no link anywhere in its path: the file named is the one committed.
# t: a tool of the build, no link. w: a place judged by where it leads (the
# links of its folder followed, its last part as it stands): no link itself
# ("link REAL"), out of any git folder ("git"), else "committed REL" (git
# knows it: the path where it leads is asked, not the path as written),
# "there REL" (a file nobody committed is still someone's; out of git, in a
# copy, every file there stands for a committed one: "kept REL") or
# "new REL", REL the path it leads to from the root. Else "out REAL" (where
# the links lead).
judge_files() {
    local root line kind path real verdict git=no top dir base rel mode
    root=$(pwd -P)
    # Git is asked about the checkout itself: a repository around a copy of
    # it (a checkout's temporary folder inside another work tree) is not its
    # own, and its answers would stand for files the copy does not have. Out
    # of git (a copy) every file there stands for a committed one.
    if top=$(env -u GIT_DIR -u GIT_WORK_TREE git -C "$root" rev-parse --show-toplevel 2>/dev/null) &&
        [[ $(cd "$top" 2>/dev/null && pwd -P) == "$root" ]]; then
        git=yes
    fi
    while IFS= read -r line; do
        kind=${line%%$'\t'*}
        path=${line#*$'\t'}
        verdict=
        case $kind in
        r | s)
            if real=$(realpath -e -- "$path" 2>/dev/null) && [[ -f $real && -r $real ]]; then
                mode=$(stat -c %a -- "$real" 2>/dev/null) || mode=0
                if [[ $real != "$root"/* ]]; then
                    verdict="out $real"
                elif [[ $kind == s && $real != "$root/$path" ]]; then
                    verdict="link $real"
                elif ((!(8#$mode & 8#400))); then
                    verdict="unread $mode"
                fi
            elif [[ $kind == s && -L $path ]]; then
                real=$(realpath -m -- "$path" 2>/dev/null) || real='?'
                [[ $real == "$root"/* ]] && verdict="link $real" || verdict="out $real"
            else
                verdict=absent
            fi
            ;;
        w)
            # A folder named with a slash after it is the folder.
            while [[ $path == */ && $path != / ]]; do path=${path%/}; done
            base=${path##*/}
            [[ $path == */* ]] && dir=${path%/*} || dir=.
            if [[ $base == . || $base == .. ]]; then
                real=$(realpath -m -- "$path" 2>/dev/null) || real='?'
            else
                real=$(realpath -m -- "${dir:-/}" 2>/dev/null) && real=${real%/}/$base || real='?'
            fi
            rel=${real#"$root"/}
            if [[ $real != "$root"/* ]]; then
                verdict="out $real"
            elif [[ /$rel/ == */.git/* || /$path/ == */.git/* ]]; then
                verdict=git
            elif [[ -L $real ]]; then
                real=$(realpath -m -- "$real" 2>/dev/null) || real='?'
                [[ $real == "$root"/* ]] && verdict="link $real" || verdict="out $real"
            elif [[ $git == yes ]] && [[ -n $(env -u GIT_DIR -u GIT_WORK_TREE git -C "$root" --literal-pathspecs ls-files -- "$rel" 2>/dev/null | head -1) ]]; then
                verdict="committed $rel"
            elif [[ -e $real ]]; then
                [[ $git == yes ]] && verdict="there $rel" || verdict="kept $rel"
            else
                verdict="new $rel"
            fi
            ;;
        t)
            if [[ -L $path ]]; then
                real=$(realpath -m -- "$path" 2>/dev/null) || real='?'
                verdict="out $real"
            fi
            ;;
        esac
        printf '%s\n%s\n' "$line" "${verdict//$'\n'/?}"
    done
}

write() {
    # Once to list the files named, once to judge them by their verdicts.
    : >"$names"
    run_awk LIST="$names" >/dev/null 2>&1 || true
    LC_ALL=C sort -u "$names" | judge_files >"$verdicts"
    # The commands bash cannot parse are named too when others fail.
    local failed=0
    : >"$parsed"
    : >"$parsed.keys"
    run_awk VERDICTS="$verdicts" || failed=$?
    parses || failed=1
    ((failed == 0)) || return "$failed"
    stated
}

# The commands bash cannot parse, each named by its record. The plain forms
# leave nothing open at the end of a command (no quote, bracket, backslash or
# here-document), so all of them, one a line, parse as one script exactly
# when each parses alone: bash runs once over the lot, and once for each
# command only when the lot fails. bash is handed the file's name as an
# argument, never a command line built with it: a temporary folder's name
# (TMPDIR) holding a quote is a name like any other.
parses() {
    local key cmd msg failed=0
    bash -n -- "$parsed" 2>/dev/null && return 0
    while IFS= read -r key <&3 && IFS= read -r cmd <&4; do
        printf '%s\n' "$cmd" >"$parsed.one"
        msg=$(bash -n -- "$parsed.one" 2>&1 >/dev/null) && continue
        msg=${msg%%$'\n'*}
        [[ $msg =~ ^.*:\ line\ [0-9]+:\ (.*)$ ]] && msg=${BASH_REMATCH[1]}
        printf 'index.sh: %s: bash cannot parse the command: %s\n' "$key" "$msg" >&2
        failed=1
    done 3<"$parsed.keys" 4<"$parsed"
    return "$failed"
}

run_awk() {
    awk -v SETTINGS=" $settings " -v PARSED="$parsed" -v "$1" '
    BEGIN {
        FS = "\t"
        WORD = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-=/,:+"
        # The words of each tool that name its files (files.txt).
        while ((getline line < "tools/catalogue/files.txt") > 0) {
            if (line ~ /^#/ || line == "") continue
            np = split(line, part, "\t")
            KNOWN[part[1]] = 1
            for (j = 2; j <= np; ++j) {
                if (part[j] ~ /^reads: /) TREADS[part[1]] = substr(part[j], 8)
                else if (part[j] ~ /^writes: /) TWRITES[part[1]] = substr(part[j], 9)
                else if (part[j] ~ /^runs: /) TRUNS[part[1]] = substr(part[j], 7)
                else if (part[j] ~ /^sides: /) TSIDES[part[1]] = substr(part[j], 8)
                else if (part[j] ~ /^spawns: /) TSPAWNS[part[1]] = substr(part[j], 9)
            }
        }
        close("tools/catalogue/files.txt")
        if (VERDICTS != "") {
            while ((getline line < VERDICTS) > 0 && (getline v < VERDICTS) > 0) VERDICT[line] = v
            close(VERDICTS)
        }
    }
    FILENAME == ARGV[1] { source[$1] = $2; next }

    function esc(s) { gsub(/\|/, "\\|", s); return s }
    # The source files of the tools a command runs, in the order named.
    function sources(cmd, key,    rest, seen, hit, name, path, out) {
        out = ""
        rest = " " cmd
        # A search by name or by its path in the build (build/tools/klb-anneal
        # pairs); "klb-anneal tools/..." is a path handed to a script.
        while (match(rest, /[^A-Za-z0-9_\/.-](build\/tools\/)?klb-[a-z]+ [a-z0-9-]+([^A-Za-z0-9_\/.-]|$)/)) {
            name = substr(rest, RSTART + 1, RLENGTH - 1)
            rest = substr(rest, RSTART + RLENGTH - 1)
            sub(/^build\/tools\//, "", name)
            sub(/[^a-z0-9-]$/, "", name)
            if (!(name in source)) {
                printf "index.sh: %s: no search %s\n", key, name > "/dev/stderr"
                failed = 1
                continue
            }
            if (!(source[name] in seen)) { seen[source[name]] = 1; out = out (out ? ", " : "") "`" source[name] "`" }
        }
        rest = " " cmd
        while (match(rest, /[^A-Za-z0-9_\/.-](tools\/catalogue\/)?(anneal|orbits|sat|rename|lotto|external)\/[A-Za-z0-9_]+\.(py|sh)/)) {
            path = substr(rest, RSTART + 1, RLENGTH - 1)
            rest = substr(rest, RSTART + RLENGTH)
            if (path !~ /^tools\//) path = "tools/catalogue/" path
            if ((getline hit < path) < 0) {
                printf "index.sh: %s: no script %s\n", key, path > "/dev/stderr"
                failed = 1
                continue
            }
            close(path)
            if (!(path in seen)) { seen[path] = 1; out = out (out ? ", " : "") "`" path "`" }
        }
        return out
    }
    # A command must run from the root of any checkout, and the index must be
    # able to read it whole: it is taken only in the plain forms the records
    # use, and anything else is refused, named by its word. The forms: words
    # of letters, digits and ._-=/,:+ (a part in double quotes may hold
    # blanks and ";" too, but no word naming a file a ";": see judge); ";"
    # between commands; ">" or "<" before such a
    # word; notes in round brackets at the end of a step, after its last
    # argument (brackets nest in a note, and close), whose prose may also
    # hold single quotes and ">": the index writes them beside the command,
    # which it writes without them. Each command is settings (NAME=value, a
    # name the tools read), then a tool of the catalogue: a klb- executable of
    # its methods, one of its scripts, or python3 running one of its scripts.
    # So no shell word (time, if, while, coproc, function, ...) ever starts
    # one, and a note, which follows an argument, is never a subshell; and
    # what is left once the notes are out must parse in bash (see parses),
    # pasted as the index gives it. Every part of a word between
    # "=", ":", "," or blanks that is a path stays in the checkout: none
    # starts with "/" (nor does the value joined to the letters of an
    # option, but for paste -d/), none holds "..", none is "cd", "pushd" or
    # "popd"; each word that names a file by the list of its tool
    # (files.txt) names one of the checkout, read or written as judge says;
    # and no step is joined to the one before (", then klb-...", ",
    # W_START=... klb-..."), which would hand it to the tool before as
    # arguments.
    function portable(cmd, key,    why) {
        why = plain(cmd)
        if (why == "") return 1
        printf "index.sh: %s: the command names %s\n", key, why > "/dev/stderr"
        failed = 1
        return 0
    }
    # The word of s around positions from..to (blanks bound it).
    function wordat(s, from, to) {
        while (from > 1 && substr(s, from - 1, 1) !~ /[[:space:]]/) --from
        while (to < length(s) && substr(s, to + 1, 1) !~ /[[:space:]]/) ++to
        return substr(s, from, to - from + 1)
    }
    # "" when every character of s is one of allowed; else the word of cmd
    # (at offset at) holding the first other one, and what it is.
    function only(s, allowed, cmd, at,    i, c) {
        for (i = 1; i <= length(s); ++i) {
            c = substr(s, i, 1)
            if (!index(allowed, c)) return wordat(cmd, at + i, at + i) ", which holds " c ", none of the plain forms the index reads"
        }
        return ""
    }
    # "" when the parts of word w (its text unquoted: val) name only paths of
    # the checkout; else w and what is wrong with it.
    function staysin(w, val,    np, pieces, k, p, ns, seg, m, depth, back) {
        np = split(val, pieces, /[=:,; \t\047>()]/)
        for (k = 1; k <= np; ++k) {
            p = pieces[k]
            # Quoted or in a note too: a shell may be handed it as a command.
            if (p == "cd" || p == "pushd" || p == "popd") return w ", a change of folder"
            # A value may be joined to any letter of an option cluster
            # (-xC/dir): what follows the letters is a path. "/" alone is
            # the delimiter of paste.
            if (p != "-d/" && p ~ /^-/) sub(/^-+[A-Za-z0-9]*/, "", p)
            if (p ~ /^\//) return w ", a path of the machine that ran it"
            # Read from the root, where the command runs: a ".." above it
            # leaves the checkout; one below it is a way round no record
            # needs (a path of the checkout is named as it stands).
            ns = split(p, seg, "/")
            depth = back = 0
            for (m = 1; m <= ns; ++m) {
                if (seg[m] == "..") {
                    back = 1
                    if (--depth < 0) return w ", a path out of the checkout"
                } else if (seg[m] != "." && seg[m] != "") ++depth
            }
            if (back) return w ", a path that steps back through .. (a path of the checkout is named without ..)"
        }
        return ""
    }
    # The tools a command may run, by its name (the word after its settings).
    function tool(name) {
        return name ~ /^(build\/tools\/)?klb-(anneal|orbits|sat|rename|lotto|external)$/ || script(name)
    }
    function script(name) {
        return name ~ /^tools\/catalogue\/(anneal|orbits|sat|rename|lotto|external)\/[A-Za-z0-9_]+\.(py|sh)$/
    }
    # What the files named by the commands are is judged outside awk, by the
    # tests of the shell on each name as one argument (judge_files below): a
    # name is never part of a command a shell reads. The first run only lists
    # the names (LIST); the second looks each verdict up ("" when sound).
    function verdict(kind, path) {
        if (LIST != "") { print kind "\t" path > LIST; return "" }
        return (kind "\t" path) in VERDICT ? VERDICT[kind "\t" path] : "absent"
    }
    # "" when word w names a file of the checkout (val: its path unquoted):
    # its real path, every link followed as the tool that opens it follows
    # them, is a file under the root of the checkout its owner may read; else
    # w and what is wrong with it.
    function present(w, val) {
        return readable(w, verdict("r", val))
    }
    # The same for a script a record runs, by its path as committed: no link
    # stands anywhere in it.
    function runnable(w, val,    v) {
        v = verdict("s", val)
        if (v ~ /^link /) return w ", a link to " substr(v, 6) ", not the catalogue'"'"'s own script"
        return readable(w, v)
    }
    function readable(w, v) {
        if (v == "") return ""
        if (v == "absent") return w ", a file the command reads that is not in the checkout"
        if (v ~ /^unread /) return w ", a file the command reads that its owner may not read (mode " substr(v, 8) ")"
        return w ", a link to " substr(v, 5) ", out of the checkout"
    }
    # The same for a file a step writes, judged by where it leads: no link
    # stands in its place (the tool or the shell would write through it),
    # and its folder'"'"'s links stay in the checkout.
    function writable(w, val,    v) {
        v = verdict("w", val)
        if (v ~ /^out /) return w ", a file the command writes through a link to " substr(v, 5) ", out of the checkout"
        if (v ~ /^link /) return w ", a file the command writes through a link to " substr(v, 6)
        return ""
    }
    # Where a written path leads from the root (the path its verdict gives).
    function leads(val,    v) {
        v = verdict("w", val)
        return v ~ /^(committed|there|kept|new) / ? substr(v, index(v, " ") + 1) : val
    }
    # A tool named by its path in the build is the one built there, no link
    # to another program.
    function built(w, val,    v) {
        v = verdict("t", val)
        return v == "" ? "" : w ", a link to " substr(v, 5) ", not the catalogue'"'"'s own tool"
    }
    # The line of files.txt for the tool of a step (its name, then its first
    # words): the line of the subcommand where it has one.
    function entry(tname, first, second,    base, subkey) {
        sub(/^build\/tools\//, "", tname)
        base = tname ~ /^klb-/ ? tname " " first : tname
        subkey = tname ~ /^klb-/ ? base " " second : base " " first
        if (subkey in KNOWN) return subkey
        if (base in KNOWN) return base
        return ""
    }
    # Whether word val (the pos-th after the tool name; the one before it:
    # prev) is in list (words of files.txt) and names a file; FILE is then
    # the path of the file.
    function names(list, val, pos, prev, isklb,    n, k, eq) {
        FKEY = ""
        n = isklb ? pos - 1 : pos
        if (n >= 1 && index(list, " " n " ")) { FILE = val; return 1 }
        if (val ~ /^-/ && (eq = index(val, "=")) > 0 && index(list, " " substr(val, 1, eq - 1) " ")) {
            FILE = substr(val, eq + 1)
            return 1
        }
        if (val ~ /^[a-z][a-z0-9-]*=/) {
            eq = index(val, "=")
            k = substr(val, 1, eq)
            FILE = substr(val, eq + 1)
            if (index(list, " " k " ")) return 1
            if (index(list, " " k ": ")) {
                # FILE:KEY, the key judged apart (FKEY, with its colon).
                FKEY = FILE
                sub(/:[^:\/]*$/, "", FILE)
                FKEY = substr(FKEY, length(FILE) + 1)
                return 1
            }
            if (k ~ /-file=$/ && index(list, " *-file= ")) return 1
            return 0
        }
        if (prev ~ /^-/ && prev !~ /=/ && index(list, " " prev " ")) { FILE = val; return 1 }
        return 0
    }
    # "" when every word of the command that names a file, by the list of
    # its tool in files.txt, is sound; else the first that is not, and why.
    # Read: a file of the checkout. Written: in the checkout, below
    # tools/catalogue/out or a file (or a folder of one) that a later step
    # reads. A catalogue tool or a setting among the words of a step is a
    # step of its own, joined to it: refused, whatever joins them.
    function judge(nw,    i, s, e, r, w, isklb, p, q, why, nr, rpath, rstep, k, later,
                   stool, sraw, sw1, sw2, sentry, nwr, wpath, wstep, made) {
        nr = nwr = 0
        for (i = 1; i <= nw; ++i) {
            WKIND[i] = ""
            s = WSTEP[i]
            if (WPOS[i] == 0 && WVAL[i] != "python3" && tool(WVAL[i]) && !(s in stool)) {
                stool[s] = WVAL[i]
                sraw[s] = WRAW[i]
            }
            if (WPOS[i] == 1) sw1[s] = WVAL[i]
            if (WPOS[i] == 2) sw2[s] = WVAL[i]
        }
        for (i = 1; i <= nw; ++i) {
            s = WSTEP[i]
            if (!(s in sentry)) {
                sentry[s] = ""
                if (s in stool) {
                    e = entry(stool[s], sw1[s], sw2[s])
                    if (e == "" && script(stool[s]) && (why = runnable(sraw[s], stool[s])) != "") return why
                    if (e == "") return sraw[s] ", a tool whose files the index does not know (no line of tools/catalogue/files.txt)"
                    sentry[s] = e
                }
            }
            e = sentry[s]
            r = " " TREADS[e] " "
            w = " " TWRITES[e] " "
            isklb = stool[s] ~ /klb-/
            if (WRED[i] == "<") { WKIND[i] = "r"; WFILE[i] = WVAL[i] }
            else if (WRED[i] == ">") { WKIND[i] = "w"; WFILE[i] = WVAL[i] }
            else if (WPOS[i] == 0 && WVAL[i] ~ /^[A-Za-z_][A-Za-z0-9_]*=/) {
                k = substr(WVAL[i], 1, index(WVAL[i], "="))
                WFILE[i] = substr(WVAL[i], index(WVAL[i], "=") + 1)
                if (index(r, " " k " ")) WKIND[i] = "r"
                else if (index(w, " " k " ")) WKIND[i] = "w"
            } else if (WPOS[i] == 0 && script(WVAL[i])) { WKIND[i] = "s"; WFILE[i] = WVAL[i] }
            else if (WPOS[i] == 0 && WVAL[i] ~ /^build\/tools\//) { WKIND[i] = "t"; WFILE[i] = WVAL[i] }
            else if (WPOS[i] > 0) {
                if (names(" " TRUNS[e] " ", WVAL[i], WPOS[i], WPREV[i], isklb)) { WKIND[i] = "t"; WFILE[i] = FILE }
                else if (tool(WVAL[i]) || WVAL[i] == "python3" ||
                         (WVAL[i] ~ /^[A-Z][A-Z0-9]*_[A-Z0-9_]*=/ && index(SETTINGS, " " substr(WVAL[i], 1, index(WVAL[i], "=") - 1) " ")))
                    return WRAW[i] ", a step joined to the one before (a command of its own follows \";\")"
                else if (names(r, WVAL[i], WPOS[i], WPREV[i], isklb)) { WKIND[i] = "r"; WFILE[i] = FILE; WKEY[i] = FKEY }
                else if (names(w, WVAL[i], WPOS[i], WPREV[i], isklb)) { WKIND[i] = "w"; WFILE[i] = FILE }
            }
            if (WKIND[i] == "r") { rpath[++nr] = WFILE[i]; sub(/^(\.\/)+/, "", rpath[nr]); rstep[nr] = s }
        }
        for (i = 1; i <= nw; ++i) {
            if (WKIND[i] == "w") { wpath[++nwr] = WFILE[i]; sub(/^(\.\/)+/, "", wpath[nwr]); sub(/\/+$/, "", wpath[nwr]); wstep[nwr] = WSTEP[i] }
        }
        for (i = 1; i <= nw; ++i) {
            # A name is only ever a word to the tools (none runs a shell), but
            # it is taken only in the forms the files of the checkout have, quoted
            # or not, wherever it stands; and so is the key after a file.
            if (WKIND[i] != "" && (why = nameform(WFILE[i])) != "") return WRAW[i] ", " why
            if (WKIND[i] != "" && WKEY[i] != "" && WKEY[i] !~ /^:[A-Za-z0-9_]*$/)
                return WRAW[i] ", whose key " substr(WKEY[i], 2) " is no key of a section (letters, digits and _)"
            if (WKIND[i] == "s" && (why = runnable(WRAW[i], WFILE[i])) != "") return why
            # A tool a script is handed to run is a tool of the catalogue:
            # its program in the build, or one of its scripts.
            if (WKIND[i] == "t" && WPOS[i] > 0) {
                if (WFILE[i] ~ /^build\/tools\/klb-(anneal|orbits|sat|rename|lotto|external)$/) ;
                else if (script(WFILE[i])) {
                    if ((why = runnable(WRAW[i], WFILE[i])) != "") return why
                } else return WRAW[i] ", no tool of the catalogue for the script to run"
            }
            if (WKIND[i] == "r") {
                # A file an earlier step writes is made again when the record runs.
                p = WFILE[i]
                sub(/^(\.\/)+/, "", p)
                made = 0
                for (q = 1; q <= nwr && !made; ++q)
                    if (wstep[q] < WSTEP[i] && (wpath[q] == p || index(p, wpath[q] "/") == 1)) made = 1
                if (!made && (why = present(WRAW[i], WFILE[i])) != "") return why
            }
            if (WKIND[i] == "t" && WFILE[i] ~ /^build\/tools\// && (why = built(WRAW[i], WFILE[i])) != "") return why
            if (WKIND[i] != "w") continue
            if ((why = writable(WRAW[i], WFILE[i])) != "") return why
            v = verdict("w", WFILE[i])
            if (v == "git") return WRAW[i] ", a file in git'"'"'s own folder"
            # The files a tool writes beside one it is named (the shared
            # writer'"'"'s PATH.tmp, and those its line of files.txt lists,
            # each with its own PATH.tmp), judged as it is: a redirection
            # has none.
            if (WRED[i] == "" && (why = sides(WRAW[i], WFILE[i], TSIDES[sentry[WSTEP[i]]])) != "") return why
            # Below tools/catalogue/out, where it leads, the searches keep
            # what they make: what an earlier run left there is theirs.
            p = leads(WFILE[i])
            if (p ~ /^tools\/catalogue\/out(\/|$)/) {
                if (v ~ /^committed /) return WRAW[i] ", a file of the checkout the command writes over"
                continue
            }
            if (v ~ /^(committed|kept) /) return WRAW[i] ", a file of the checkout the command writes over (a step writes below tools/catalogue/out)"
            if (v ~ /^there /) return WRAW[i] ", a file that is there already, which the command writes over (a new file at the root must not be there yet)"
            # A new file at the root of the checkout, where the records
            # leave what they make, or one a later step reads.
            if (p !~ /\//) continue
            p = WFILE[i]
            sub(/^(\.\/)+/, "", p)
            sub(/\/+$/, "", p)
            later = 0
            for (q = 1; q <= nr && !later; ++q)
                if (rstep[q] > WSTEP[i] && (rpath[q] == p || index(rpath[q], p "/") == 1)) later = 1
            if (!later) return WRAW[i] ", a file the command writes that is neither below tools/catalogue/out nor read by a later step"
        }
        return ""
    }
    # "" when each file a tool writes beside path (its name with ".tmp",
    # and each suffix of list with and without ".tmp") is sound as a file it
    # is named would be: no link, out of git'"'"'s folder, and below
    # tools/catalogue/out or no file of the checkout yet; else w and why.
    function sides(w, path, list,    n, suf, k, side, v, p, all) {
        n = split(list, suf, " ")
        all = " .tmp"
        for (k = 1; k <= n; ++k) all = all " " suf[k] " " suf[k] ".tmp"
        n = split(all, suf, " ")
        for (k = 1; k <= n; ++k) {
            side = path suf[k]
            v = verdict("w", side)
            if (v ~ /^out /) return w ", whose " side " the tool writes through a link to " substr(v, 5) ", out of the checkout"
            if (v ~ /^link /) return w ", whose " side " the tool writes through a link to " substr(v, 6)
            if (v == "git") return w ", whose " side " the tool writes in git'"'"'s own folder"
            p = leads(side)
            if (p ~ /^tools\/catalogue\/out\// && v !~ /^committed /) continue
            if (v ~ /^(committed|there|kept) /) return w ", whose " side " the tool writes is there already"
        }
        return ""
    }
    # "" when path is in the forms the names of the checkout'"'"'s files take:
    # parts between "/" of letters, digits and ._+,=:- with blanks only
    # between them, none starting with "-" (its tool would take it for an
    # option); else what is wrong with it.
    function nameform(path,    i, c, np, part, k) {
        if (path == "") return "an empty name"
        for (i = 1; i <= length(path); ++i) {
            c = substr(path, i, 1)
            if (!index("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._+,=:-/ ", c))
                return "which holds " (c == "\t" ? "a tab" : c) ", a character no file name of the checkout needs"
        }
        np = split(path, part, "/")
        for (k = 1; k <= np; ++k) {
            if (part[k] ~ /^-/) return "a name starting with -, which its tool would take for an option"
            if (part[k] ~ /^ | $/) return "a name with a blank at the start or end of a part"
        }
        return ""
    }
    # The words a source file of the searches hands to the opener of the
    # files they read (the word first, common/key_args.h), as files.txt
    # writes them: "argument N" as N; "*-file=" where it reads key-file=.
    function sourcewords(file,    line, rest, w, out) {
        out = " "
        while ((getline line < file) > 0) {
            if (line ~ /fromFile\(/) out = out "*-file= "
            rest = line
            while (match(rest, /(readInput|openInput|readCols|readStart|readColumns|readFile|leggiColonne|eachItem)\("[^"]+"/)) {
                w = substr(rest, RSTART, RLENGTH)
                rest = substr(rest, RSTART + RLENGTH)
                sub(/^[^"]*"/, "", w)
                sub(/"$/, "", w)
                if (w ~ / $/) continue
                sub(/^argument /, "", w)
                out = out w " "
            }
        }
        close(file)
        return out
    }
    # The programs a source file of the searches starts (the first word of
    # each call of the spawn helper, common/run_command.h), " a b ".
    function spawnwords(file,    line, all, out, w) {
        all = ""
        while ((getline line < file) > 0) all = all " " line
        close(file)
        out = " "
        while (match(all, /runProgram\([[:space:]]*"[^"]+"/)) {
            w = substr(all, RSTART, RLENGTH)
            all = substr(all, RSTART + RLENGTH)
            sub(/^[^"]*"/, "", w)
            sub(/"$/, "", w)
            out = out w " "
        }
        return out
    }
    # files.txt lists every word of a search that names a file it reads:
    # each word its source opens a file by is on the line of one of the
    # searches that source defines; and so every program its source starts
    # ("spawns:"), so that the index says what runs besides the catalogue.
    function listsall(    k, part, b, f, listed, spawned, n, ws, i, words) {
        for (k in KNOWN) {
            if (k !~ /^klb-/) continue
            split(k, part, " ")
            b = part[1] " " part[2]
            words = " " TREADS[k] " " TRUNS[k] " "
            gsub(/=:/, "=", words)
            if (b in source) {
                listed[source[b]] = listed[source[b]] words
                spawned[source[b]] = spawned[source[b]] " " TSPAWNS[k] " "
            }
        }
        for (f in listed) {
            n = split(sourcewords(f), ws, " ")
            for (i = 1; i <= n; ++i)
                if (!index(listed[f], " " ws[i] " ")) {
                    printf "index.sh: %s reads a file by %s, which tools/catalogue/files.txt does not list for it\n", f, ws[i] > "/dev/stderr"
                    failed = 1
                }
            n = split(spawnwords(f), ws, " ")
            for (i = 1; i <= n; ++i)
                if (!index(spawned[f], " " ws[i] " ")) {
                    printf "index.sh: %s runs %s, which tools/catalogue/files.txt does not list for it\n", f, ws[i] > "/dev/stderr"
                    failed = 1
                }
        }
    }
    # "" when cmd is read whole in the plain forms; else the first word that
    # is not, and what is wrong with it. Read whole, cmd leaves its notes in
    # NOTE (by step where it has several) and the rest in BARE.
    function plain(cmd,    n, i, c, j, raw, val, inner, why, depth, redirect, name, args,
                   nw, notewords, k, last, from, kept, step, said, noted, nwd, pos) {
        n = length(cmd)
        raw = val = name = last = kept = ""
        redirect = args = noted = nwd = pos = 0
        from = step = 1
        for (i = 1; i <= n + 1; ++i) {
            c = i <= n ? substr(cmd, i, 1) : " "
            if (index(WORD, c)) { raw = raw c; val = val c; continue }
            if (c == "\"") {
                j = index(substr(cmd, i + 1), "\"")
                if (j == 0) return wordat(cmd, i, i) ", a quote not closed"
                inner = substr(cmd, i + 1, j - 1)
                if ((why = only(inner, WORD " \t;", cmd, i)) != "") return why
                raw = raw substr(cmd, i, j + 1)
                val = val inner
                i += j
                continue
            }
            # A note ends a step, after its last argument, where no shell
            # would take it for a command of its own; it is cut out of the
            # command with the blanks before it.
            if (c == "(" && raw == "" && !redirect && args > 0) {
                depth = 0
                for (j = i; j <= n; ++j) {
                    if (substr(cmd, j, 1) == "(") ++depth
                    else if (substr(cmd, j, 1) == ")" && --depth == 0) break
                }
                if (j > n) return wordat(cmd, i, i) ", a note not closed"
                inner = substr(cmd, i, j - i + 1)
                if (inner == "()") return "(), an empty note"
                if ((why = only(inner, WORD " \t;\047>()", cmd, i - 1)) != "") return why
                nw = split(inner, notewords, /[ \t]+/)
                for (k = 1; k <= nw; ++k)
                    if ((why = staysin(notewords[k], notewords[k])) != "") return why
                kept = kept substr(cmd, from, i - from)
                sub(/[ \t]+$/, "", kept)
                from = j + 1
                if (step in said) said[step] = said[step] " " inner
                else said[step] = inner
                noted = 1
                i = j
                continue
            }
            # The word ends here.
            if (raw != "") {
                # After a note the shell would hand a word to the tool.
                if (noted) return raw ", a word after a note (a note ends its step; the next step follows \";\")"
                if ((why = staysin(raw, val)) != "") return why
                # Steps joined by a comma ("..., then python3 ...", "..., klb-anneal
                # ...") are one command to a shell: the later ones arguments
                # of the first tool.
                if (!redirect && name != "" && last ~ /,$/ && (val == "then" || val == "python3" || tool(val)))
                    return raw ", a step joined to the one before by a comma (a command of its own follows \";\")"
                # The files the words name are judged once the command is
                # read whole (judge), by the list of its tools.
                ++nwd
                WRAW[nwd] = raw
                WVAL[nwd] = val
                WRED[nwd] = redirect ? redirect : ""
                WSTEP[nwd] = step
                WPREV[nwd] = redirect ? "" : last
                WPOS[nwd] = redirect ? -1 : name != "" && name != "python3" ? ++pos : 0
                last = redirect ? "" : val
                if (redirect) ;
                else if (name == "python3") {
                    if (!script(val)) return raw ", no script of the catalogue for python3 to run"
                    name = val
                    ++args
                } else if (name != "") ++args
                else if (val ~ /^[A-Za-z_][A-Za-z0-9_]*=/) {
                    if (!index(SETTINGS, " " substr(val, 1, index(val, "=") - 1) " "))
                        return raw ", a setting no tool of the catalogue reads"
                } else {
                    if (!tool(val) && val != "python3") return raw ", no tool of the catalogue"
                    name = val
                    pos = 0
                }
                raw = val = ""
                redirect = 0
            } else if (redirect && c != " " && c != "\t") return wordat(cmd, i, i) ", a redirection to no plain path"
            if (c == " " || c == "\t") continue
            if (c == ";" && !redirect) {
                if (name == "python3") return "python3, no script of the catalogue for python3 to run"
                name = ""
                args = noted = 0
                ++step
                continue
            }
            if (noted) return wordat(cmd, i, i) ", a word after a note (a note ends its step; the next step follows \";\")"
            if ((c == ">" || c == "<") && !redirect) { redirect = c; continue }
            return wordat(cmd, i, i) ", which holds " c ", none of the plain forms the index reads"
        }
        if (redirect) return wordat(cmd, n, n) ", a redirection to no path"
        if (name == "python3") return "python3, no script of the catalogue for python3 to run"
        if ((why = judge(nwd)) != "") return why
        BARE = kept substr(cmd, from)
        NOTE = ""
        for (k = 1; k <= step; ++k)
            if (k in said) NOTE = NOTE (NOTE == "" ? "" : " ") (step > 1 ? "step " k ": " : "") said[k]
        return ""
    }
    # A row: the command as bash runs it pasted from the index, its notes
    # beside it. Every command the plain forms take goes to bash to parse.
    function row(key, data, cmd) {
        if (cmd == "") { printf "| `%s` | `%s` | - | | - |\n", key, data; return }
        BARE = cmd
        NOTE = ""
        if (portable(cmd, key)) { parsedkey[++nparsed] = key; parsedcmd[nparsed] = BARE }
        printf "| `%s` | `%s` | `%s` | %s | %s |\n", key, data, esc(BARE), esc(NOTE), sources(BARE, key)
    }
    # The commands in the plain forms, one a line, and their records, one a
    # line beside them, for bash to parse (parses, below).
    function parsing(    k) {
        for (k = 1; k <= nparsed; ++k) {
            print parsedcmd[k] > PARSED
            print parsedkey[k] > (PARSED ".keys")
        }
        close(PARSED)
        close(PARSED ".keys")
    }

    # A data file of data/embed/catalogue: the "# made by:" line above a
    # section is its command (or the line just below its key, where the
    # section names itself first).
    FNR == 1 { pending = ""; keyline = 0; data = FILENAME; sub(/.*\//, "", data) }
    FILENAME ~ /embed\/catalogue/ && /^# made by: / {
        cmd = substr($0, 12)
        sub(/\r$/, "", cmd)
        if (keyline == FNR - 1 && !(lastkey in made)) made[lastkey] = cmd
        else pending = cmd
        next
    }
    FILENAME ~ /embed\/catalogue/ && /^\[/ {
        key = $0
        sub(/\r$/, "", key)
        key = substr(key, 2, length(key) - 2)
        order[++n] = key
        file[key] = data
        if (pending != "") made[key] = pending
        pending = ""
        lastkey = key
        keyline = FNR
        next
    }

    # data/catalogo/manifest.txt: key;columns;bound;ratio;seed;fingerprint;seconds;method.
    # The method names the options that give the same bytes again.
    FILENAME ~ /manifest\.txt$/ && !/^#/ && NF {
        sub(/\r$/, "")
        split($0, f, ";")
        if (f[8] ~ /^left out/) next
        cmd = "klb-external build " f[1] " --seed " f[5]
        m = f[8]
        if (m ~ /^greedy pool [0-9]+ starts [0-9]+$/) {
            split(m, g, " ")
            cmd = cmd " --method greedy --pool " g[3] " --starts " g[5]
        } else if (m ~ /^lotto climbs [0-9]+$/) {
            split(m, g, " ")
            cmd = cmd " --climbs " g[3]
        } else if (m == "lotto") cmd = cmd " --climbs 0"
        else if (m == "whole") cmd = cmd " --whole 1"
        else if (m != "cover" && m != "halves" && m != "pairs3") {
            printf "index.sh: manifest: %s: unknown method \"%s\"\n", f[1], m > "/dev/stderr"
            failed = 1
        }
        files[++nf] = f[1]
        fcmd[f[1]] = cmd
        next
    }

    END {
        print "# The catalogue index"
        print ""
        print "Written by `tools/catalogue/index.sh`: do not edit, run it again after adding or"
        print "rebuilding a table (the test `tools_catalogue_index` fails while this file is behind)."
        print "One row per table the program ships: its key (a section of a table after `/`), the"
        print "command that made it, which bash runs pasted as it stands from the repository'"'"'s root,"
        print "the notes its record gives beside it, and the source files of the tools that command"
        print "runs. A dash: the table is kept as it was given, and no tool here made it. The tables"
        print "built by a rule name their tool in the rule'"'"'s comment instead."
        print ""
        print "## The tables of `data/embed/catalogue/`"
        print ""
        print "The command is the `# made by:` line of the table'"'"'s section, and the note what that"
        print "line says in round brackets at the end of a step (by step, where it has several)."
        print ""
        print "| table | data | command | note | source |"
        print "| --- | --- | --- | --- | --- |"
        for (i = 1; i <= n; ++i) row(order[i], file[order[i]], made[order[i]])
        print ""
        print "## The files of `data/catalogo/`"
        print ""
        print "The command is the seed and method of the file'"'"'s line in `data/catalogo/manifest.txt`;"
        print "the file `ridotti/<key>.cna` it writes under `--out DIR` is packed by"
        print "`tools/catalogue/external/pack.sh`."
        print ""
        print "| table | data | command | note | source |"
        print "| --- | --- | --- | --- | --- |"
        for (i = 1; i <= nf; ++i) row(files[i], "manifest.txt", fcmd[files[i]])
        if (LIST != "") exit 0
        listsall()
        parsing()
        exit failed
    }
    ' "$searches" data/embed/catalogue/*.txt data/catalogo/manifest.txt
}

# The tables of stated.txt with the count each has as the program builds it
# (klb-rename columns): those above their stated count, then those below it
# where the stated table held a column more than once (stated.txt gives how
# many such repeats were mended: the count shipped must be the stated count
# less those, each column once), then those at it but short of their stated
# shape. A table at its count and shape is left out; one below it otherwise
# fails the run. A stated count below the count a search of the table asks
# (the least target= of its lines in lotto/design_runs.txt) fails it too,
# unless the note says what the stated table lacks: the stated count is the
# table's own, not one a search has reached.
stated() {
    local keys
    keys=$(grep -v '^#' tools/catalogue/stated.txt | cut -d';' -f1)
    # shellcheck disable=SC2086
    "$rename" columns $keys | awk '
    FILENAME ~ /design_runs\.txt$/ {
        if (/^#/) next
        key = target = ""
        for (i = 2; i <= NF; ++i) {
            if ($i ~ /^key=/) key = substr($i, 5)
            if ($i ~ /^target=[0-9]+$/) target = substr($i, 8) + 0
        }
        if (key != "" && target != "" && (!(key in asked) || target < asked[key])) asked[key] = target
        next
    }
    FILENAME == "-" && /^\[/ { key = substr($0, 2, length($0) - 2); shipped[key] = 0; next }
    FILENAME == "-" { ++shipped[key]; if ((key, $0) in seen) twice[key] = 1; seen[key, $0] = 1; next }
    /^#/ || !NF { next }
    {
        split($0, f, ";")
        if (!(f[1] in shipped) || shipped[f[1]] == 0) {
            printf "index.sh: stated.txt: no table %s\n", f[1] > "/dev/stderr"
            failed = 1
            next
        }
        if ((f[1] in asked) && f[2] < asked[f[1]] && f[3] == "") {
            printf "index.sh: %s: stated %d, below the %d its search asks (tools/catalogue/lotto/design_runs.txt), and no note says why\n", f[1], f[2], asked[f[1]] > "/dev/stderr"
            failed = 1
            next
        }
        row = sprintf("| `%s` | %d | %d | %s |", f[1], f[2], shipped[f[1]], f[3])
        if (f[4] != "") {
            # A mend: the stated table less its repeated columns, each once.
            if (shipped[f[1]] + f[4] != f[2] || (f[1] in twice) || f[3] == "") {
                printf "index.sh: %s: %d columns, not its stated %d less the %d repeated columns mended (each column once, the note saying which)\n", f[1], shipped[f[1]], f[2], f[4] > "/dev/stderr"
                failed = 1
            } else below[++nb] = row
        } else if (shipped[f[1]] > f[2]) above[++na] = row
        else if (shipped[f[1]] < f[2]) {
            printf "index.sh: %s: %d columns, below its stated %d\n", f[1], shipped[f[1]], f[2] > "/dev/stderr"
            failed = 1
        } else if (f[3] != "") shape[++ns] = row
    }
    END {
        print ""
        print "## The tables above their stated count"
        print ""
        printf "%d tables ship above the count of the table they stand for (from `tools/catalogue/stated.txt`,\n", na
        print "the count shipped as the program builds the table). Each is whole, irredundant, checked"
        print "in CI, and smaller than the system the program builds without a table; the note says"
        print "what it lacks of its stated shape besides the count."
        print ""
        print "| table | stated | shipped | note |"
        print "| --- | --- | --- | --- |"
        for (i = 1; i <= na; ++i) print above[i]
        print ""
        print "## The tables below their stated count"
        print ""
        printf "%d tables ship below the count of the table they stand for: that table held a column\n", nb
        print "more than once, and each column stands once here (the note says which): a column held"
        print "twice is played and paid twice for nothing. Each meets its guarantee, checked in CI."
        print ""
        print "| table | stated | shipped | note |"
        print "| --- | --- | --- | --- |"
        for (i = 1; i <= nb; ++i) print below[i]
        print ""
        print "## The tables at their count but without every stated shape"
        print ""
        print "| table | stated | shipped | note |"
        print "| --- | --- | --- | --- |"
        for (i = 1; i <= ns; ++i) print shape[i]
        exit failed
    }
    ' tools/catalogue/lotto/design_runs.txt - tools/catalogue/stated.txt
}

# The README gives the number of tables above their count and below it: they
# must be the index's.
readme_agrees() {
    local n where
    for where in above below; do
        n=$(sed -n "s/^\([0-9]*\) tables ship $where the count.*/\1/p" "$1")
        if ! tr '\n' ' ' <README.md | tr -s ' ' | grep -qE "(^|[^0-9])$n tables ship $where the count"; then
            echo "index.sh: README.md does not say \"$n tables ship $where the count\"" >&2
            return 1
        fi
    done
}

if [ "$out" = - ]; then
    write
else
    # Written whole or not at all: a failed run leaves the index as it was.
    # (write runs where set -e does not reach: it returns its failures.)
    tmp=$(mktemp)
    write >"$tmp" && readme_agrees "$tmp" || { rm -f "$tmp"; exit 1; }
    cat "$tmp" >"$out"
    rm -f "$tmp"
fi

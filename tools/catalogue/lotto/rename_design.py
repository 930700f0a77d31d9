#!/usr/bin/env python3
"""Renames the smallest whole table of a free search onto its telling columns.

    python3 tools/catalogue/lotto/rename_design.py NAME [SEEDS [FIRST]] [--from FILE]

NAME is a search of design_runs.txt run without the telling columns (o6g34n25f), beside
the search with them (o6g34n25, whose job= gives them; any name that begins so): its
tools/catalogue/states/design/NAME.out holds a whole six-number table. The table's
columns go to NAME.free (numbers, one column a line), rename/swaps_3if4.py renames them
onto the telling columns and order window of that job with SEEDS seeds (3) from FIRST (1)
until one fits, and the renamed table (the job's first columns, the others ascending, its
last columns) is written as NAMEr.out, with its made-by line, for ship_design.py NAMEr.
For the 3-if-4 family, a renaming that gives a column of the tables on v - 1 or v + 1 as
shipped is passed over (no table of it shares a column with its neighbours). Exits 1 when no seed fits.
With --free the telling columns are let go: the numbers are shuffled (SEEDS seeds from FIRST)
until no column is a neighbour's, and the table written in ascending order as NAMEfree.out. With --from the table is FILE (a section as NAME.out holds it: one of orbit_trials.py's), not NAME.out.
"""
import os
import pathlib
import random
import re
import shlex
import subprocess
import sys
import tempfile

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import scratch  # noqa: E402,F401

from ship_design import ROOT, STATES, shipped_columns


def col(s):
    return tuple(sorted(int(s[i : i + 2]) for i in range(0, len(s), 2)))


def field(c):
    return '"' + "".join(str(x).ljust(2) for x in c) + '"'


def section(key):
    """The columns of KEY's section as shipped (none when no data file holds it)."""
    try:
        return [col(l[1:-1].ljust(12)) for l in shipped_columns(f"[{key}]")]
    except SystemExit:
        return []


def write(out, key, made, table):
    (STATES / f"{out}.out").write_text(
        f"# whole at {len(table)} columns\n{made}\n[{key}]\n" + "".join(field(c) + "\n" for c in table))
    print(f"renamed: {out}.out, {len(table)} columns")


def main():
    argv = sys.argv[1:]
    source = None
    free_only = "--free" in argv
    if free_only:
        argv.remove("--free")
    if "--from" in argv:
        at = argv.index("--from")
        source = pathlib.Path(argv[at + 1]).resolve()
        del argv[at : at + 2]
    name = argv[0]
    seeds = int(argv[1]) if len(argv) > 1 else 3
    first_seed = int(argv[2]) if len(argv) > 2 else 1
    text = (source or STATES / f"{name}.out").read_text().splitlines()
    key = next(l for l in text if l.startswith("["))[1:-1]
    v = int(re.match(r"O6N(\d\d)F0G\d\dV01$", key).group(1))
    cols = [col(l[1:-1].ljust(12)) for l in text if l.startswith('"')]
    # Beside the table it comes from, so that the made-by line keeps pointing at it.
    free = source.with_suffix(".free") if source else STATES / f"{name}.free"
    free.write_text("".join(" ".join(map(str, c)) + "\n" for c in cols))
    # The job of the search with the telling columns: NAME without what follows its
    # number of numbers (o6g34n25f, o6g34n25p1: o6g34n25).
    runs = (ROOT / "tools/catalogue/lotto/design_runs.txt").read_text().splitlines()
    base = re.match(r"[a-z0-9]*?n\d\d", name).group(0)
    line = next(l for l in runs if l.split(" ", 1)[0] == base)
    job = ROOT / next(w[4:] for w in line.split() if w.startswith("job="))
    first, last = [], []
    for line in job.read_text().splitlines():
        w = line.split()
        if w and w[0] in ("first", "last"):
            (first if w[0] == "first" else last).extend(col(x) for x in shlex.split(line)[1:])
    # The 3-if-4 family keeps its tables apart (its test asks it); the others share
    # their telling columns with their neighbours.
    near = set()
    if "G34" in key:
        near = set(section(f"{key[:3]}{v - 1:02d}{key[5:]}")) | set(section(f"{key[:3]}{v + 1:02d}{key[5:]}"))
    rel = lambda p: str(pathlib.Path(p).relative_to(ROOT))
    if free_only:
        # No renaming fits the telling columns: numbers shuffled away from the neighbours'
        # columns, the table in ascending order.
        for seed in range(first_seed, first_seed + seeds):
            pi = list(range(1, v + 1))
            random.Random(seed).shuffle(pi)
            table = sorted(tuple(sorted(pi[x - 1] for x in c)) for c in cols)
            if near & set(table):
                continue
            made = (f"# made by: python3 tools/catalogue/lotto/rename_design.py {name} 1 {seed} --free"
                    f" --from {rel(source) if source else rel(STATES / f'{name}.out')} (the free "
                    f"table of {len(cols)} columns renumbered at random, in ascending order)")
            write(f"{name}free", key, made, table)
            return 0
        return 1
    for seed in range(first_seed, first_seed + seeds):
        with tempfile.NamedTemporaryFile("r", suffix=".txt") as out:
            run = subprocess.run(
                [sys.executable, str(ROOT / "tools/catalogue/rename/swaps_3if4.py"), str(free),
                 str(job), str(seed), out.name], cwd=ROOT)
            if run.returncode != 0:
                print(f"{name}: seed {seed}: no renaming fits")
                continue
            rest = [tuple(sorted(map(int, l.split()))) for l in out.read().splitlines() if l.strip()]
        table = first + sorted(rest) + last
        if len(set(table)) != len(cols) or near & set(table):
            print(f"{name}: seed {seed}: a column twice or of a neighbour, passed over")
            continue
        made = (f"# made by: python3 tools/catalogue/rename/swaps_3if4.py {rel(free)} {rel(job)} "
                f"{seed} OUT (the free table of {len(cols)} columns of "
                f"{rel(source) if source else name} renamed onto the "
                "telling columns; OUT holds the other columns, between them in ascending order)")
        write(f"{name}r", key, made, table)
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

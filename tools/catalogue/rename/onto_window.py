#!/usr/bin/env python3
"""Renumber a free five-number pair covering onto a state's kept columns so
that every other column sorts strictly inside the state's order window (and
holds no position 1 when the kept columns are its only ones).

The kept columns are matched to columns of the covering that share positions
in the same pattern (`onto_columns.search`, the columns tried in a drawn
order); the positions of the matched columns may still trade labels inside
their region (the set of kept columns they lie in), the other positions take
the labels left over in any order. A descent with random restarts over such
swaps then lowers the number of columns outside the window; a match with no
fit after ROUNDS swaps is given up for another.

    onto_window.py COVERING STATE SEED SECONDS OUT

COVERING: columns one a line, positions separated by blanks; STATE: a
`klb-anneal pairs-five` state (its `# job:` line and `# kept` marks), whose
count the covering must have. OUT gets the table as a data section with its
`# made by:` line; exit status 1 when no numbering fits in the time.
"""
import math
import os
import random
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "sat"))
from onto_columns import regions, search  # noqa: E402
from pairs_five_repair import read_state, text  # noqa: E402


def main():
    if len(sys.argv) < 6:
        print(__doc__)
        return 2
    path, state, seed, secs, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
    n, lo, hi, only1, _, kept, free = read_state(state)
    rows = [tuple(sorted(int(x) for x in l.split())) for l in open(path) if l.strip() and not l.startswith("#")]
    if len(rows) != len(kept) + len(free) or len(set(rows)) != len(rows):
        print(f"{len(rows)} columns ({len(set(rows))} different), {len(kept) + len(free)} asked", file=sys.stderr)
        return 2
    rng = random.Random(seed)
    keptset = set(kept)
    through = {}
    for i, r in enumerate(rows):
        for p in r:
            through.setdefault(p, []).append(i)

    def bad(c):
        return not (lo < c < hi) or (only1 and c[0] == 1)

    started = time.time()
    tries = 0
    while time.time() - started < secs:
        tries += 1
        order = list(rows)
        rng.shuffle(order)
        chosen = search(order, list(kept))
        if chosen is None:
            print("no columns share positions as the kept ones do", file=sys.stderr)
            return 1
        matched = set(chosen)
        to = {}
        rw, rc = regions(list(kept)), regions(chosen)
        cells = []
        for k, ps in rc.items():
            labels = sorted(rw[k])
            ps = list(ps)
            rng.shuffle(ps)
            for old, new in zip(ps, labels):
                to[old] = new
            cells.append(ps)
        rest = [p for p in range(1, n + 1) if p not in to]
        spare = [l for l in range(1, n + 1) if l not in to.values()]
        rng.shuffle(spare)
        for p, l in zip(rest, spare):
            to[p] = l
        cells.append(rest)
        cells = [c for c in cells if len(c) > 1]
        others = [i for i, r in enumerate(rows) if r not in matched]
        isother = [r not in matched for r in rows]

        def badness(i):
            return isother[i] and bad(tuple(sorted(to[p] for p in rows[i])))

        cost = sum(badness(i) for i in others)
        temp = 0.6
        for step in range(200000):
            if cost == 0 or time.time() - started >= secs:
                break
            cell = rng.choice(cells)
            a, b = rng.sample(cell, 2)
            touched = set(through[a]) | set(through[b])
            before = sum(badness(i) for i in touched)
            to[a], to[b] = to[b], to[a]
            d = sum(badness(i) for i in touched) - before
            if d <= 0 or rng.random() < math.exp(-d / temp):
                cost += d
            else:
                to[a], to[b] = to[b], to[a]
            temp = max(0.05, temp * 0.99997)
        print(f"match {tries}: {cost} columns outside the window", file=sys.stderr, flush=True)
        if cost == 0:
            table = sorted(tuple(sorted(to[p] for p in r)) for r in rows)
            assert set(kept) <= set(table) and all(not bad(c) for c in table if c not in keptset)
            with open(out, "w", newline="\r\n") as f:
                f.write(f"# made by: python3 tools/catalogue/rename/onto_window.py {path} {state} {seed} {secs:g} OUT\n")
                f.write(f"[O5N{n:02d}F0G22V01]\n")
                for c in table:
                    f.write(f'"{text(c)}"\n')
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

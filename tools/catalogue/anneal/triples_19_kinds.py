#!/usr/bin/env python3
"""The five-number 3-if-3 table on 19 of its stated kinds, by the tabu search.

Positions 4, 9 and 19 are special; the 16 others carry, for each special, an
affine plane of order 4 (20 blocks, every pair once), each block with that
special a column; the columns 4 9 19 with each pair of the stated matching;
and 40 columns inside the 16. Each try draws the three planes (random
numberings of AG(2,4), the planes of 4 and 19 through the blocks their stated
columns ask for, every column inside the order window of the stated first and
last columns and holding a position of 10 or more), keeps those 68 columns and
the stated ends, and asks `klb-anneal triples-tabu` for the 40 inner columns.

    triples_19_kinds.py SEED TRIES SECONDS_A_TRY OUT [ANNEALER]

Writes the best try (fewest triples open) to OUT, headed by its command.
"""
import itertools
import os
import random
import subprocess
import sys
import tempfile

SPECIAL = (4, 9, 19)
OTHERS = [p for p in range(1, 20) if p not in SPECIAL]
MATCHING = [(1, 6), (2, 10), (3, 15), (5, 18), (7, 14), (8, 13), (11, 16), (12, 17)]
FIRST = [(1, 2, 3, 6, 12), (1, 2, 4, 14, 18), (1, 2, 5, 8, 15)]
LAST = (11, 13, 14, 18, 19)
# The block each special's plane must hold for a stated column, if any.
ASKED = {4: (1, 2, 14, 18), 19: (11, 13, 14, 18), 9: None}


def ag24():
    """The 20 lines of AG(2,4) on points 0..15 (x + 4y, coordinates in GF(4))."""
    mul = [[0, 0, 0, 0], [0, 1, 2, 3], [0, 2, 3, 1], [0, 3, 1, 2]]
    pts = [(x, y) for y in range(4) for x in range(4)]
    lines = set()
    for a, b in itertools.combinations(pts, 2):
        dx, dy = a[0] ^ b[0], a[1] ^ b[1]
        line = frozenset((a[0] ^ mul[t][dx], a[1] ^ mul[t][dy]) for t in range(4))
        lines.add(frozenset(p[0] + 4 * p[1] for p in line))
    return [tuple(sorted(l)) for l in lines]


LINES = ag24()


def inside(c):
    return c in FIRST or c == LAST or (FIRST[-1] < c < LAST and max(c) >= 10)


def plane(rng, special, asked):
    for _ in range(10000):
        names = OTHERS[:]
        rng.shuffle(names)
        if asked:
            line = rng.choice(LINES)
            rest = [p for p in range(16) if p not in line]
            pick = list(asked)
            rng.shuffle(pick)
            order = dict(zip(line, pick))
            others = [q for q in OTHERS if q not in asked]
            rng.shuffle(others)
            order.update(zip(rest, others))
        else:
            order = dict(zip(range(16), names))
        cols = [tuple(sorted([order[p] for p in l] + [special])) for l in LINES]
        if all(inside(c) for c in cols):
            return cols
    return None


def main():
    seed, tries, secs, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
    annealer = sys.argv[5] if len(sys.argv) > 5 else "build/tools/klb-anneal"
    rng = random.Random(seed)
    best = None
    work = tempfile.mkdtemp()
    for t in range(tries):
        fixed = [tuple(sorted(m + SPECIAL)) for m in MATCHING]
        planes = [plane(rng, s, ASKED[s]) for s in SPECIAL]
        if None in planes:
            continue
        for p in planes:
            fixed += p
        fixed += [FIRST[0], FIRST[2]]
        if len(set(fixed)) != len(fixed):
            continue
        ff, ss = os.path.join(work, "fixed.txt"), os.path.join(work, "start.txt")
        with open(ff, "w") as f:
            f.writelines(" ".join(map(str, c)) + "\n" for c in fixed)
        inner = set()
        while len(inner) < 38:
            c = tuple(sorted(rng.sample(OTHERS, 5)))
            if inside(c) and c not in fixed:
                inner.add(c)
        with open(ss, "w") as f:
            f.writelines(" ".join(map(str, c)) + "\n" for c in sorted(inner))
        r = subprocess.run([annealer, "triples-tabu", "19", "108", str(seed * 1000 + t), secs,
                            "-tenure", "2", "-f", ff, "-s", ss, "-keep", "4 9 19",
                            "-lo", "1 2 5 8 15", "-hi", "11 13 14 18 19", "-top", "10"],
                           capture_output=True, text=True)
        lines = r.stdout.splitlines()
        opened = next((int(l.split()[2]) for l in lines if l.startswith("# open")), 0)
        print(f"try {t}: {opened} open", flush=True)
        if best is None or opened < best[0]:
            best = (opened, r.stdout)
            with open(out, "w") as f:
                f.write(f"# made by: python3 tools/catalogue/anneal/triples_19_kinds.py {' '.join(sys.argv[1:])} (try {t})\n")
                f.write(r.stdout)
        if opened == 0:
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

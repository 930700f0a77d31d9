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

With `free` the planes are searched too: the 96 columns of the planes and
the inner ones other than the four stated ones move, each keeping its special
(or none); the triples with two or more specials are not asked, so every
triple of a special and two others must lie in that special's 20 columns,
which makes them a plane. The matching columns are added once all is held.

    triples_19_kinds.py free SEED SECONDS OUT [ANNEALER [START]]

START: an earlier OUT to go on from (its moving columns), in place of a draw.

With `repair` a state of `free` is repaired exactly by `cbc`: each round frees K
moving columns (half of them meeting an open triple in two positions), and asks
for as many columns of the same kinds (the same special, or none), inside the
window, leaving the fewest triples open; kept when no worse. OUT rewritten
after every round.

    triples_19_kinds.py repair STATE K ROUNDS SECONDS_A_ROUND SEED OUT
"""
import itertools
import os
import random
import subprocess
import sys
import tempfile

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import scratch  # noqa: E402,F401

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


def free():
    seed, secs, out = int(sys.argv[2]), sys.argv[3], sys.argv[4]
    annealer = sys.argv[5] if len(sys.argv) > 5 else "build/tools/klb-anneal"
    rng = random.Random(seed)
    fixed = [FIRST[0], FIRST[2], FIRST[1], LAST]
    start = set()
    kept = set(fixed) | {tuple(sorted(m + SPECIAL)) for m in MATCHING}
    if len(sys.argv) > 6:
        start = {c for c in (tuple(map(int, l.split())) for l in open(sys.argv[6])
                             if l.strip() and not l.startswith("#")) if c not in kept}
    for special, n in () if start else ((4, 19), (9, 20), (19, 19), (None, 38)):
        drawn = 0
        while drawn < n:
            c = tuple(sorted(rng.sample(OTHERS, 5 if special is None else 4) + ([special] if special else [])))
            if inside(c) and c not in fixed and c not in start:
                start.add(c)
                drawn += 1
    work = tempfile.mkdtemp()
    ff, ss = os.path.join(work, "fixed.txt"), os.path.join(work, "start.txt")
    with open(ff, "w") as f:
        f.writelines(" ".join(map(str, c)) + "\n" for c in fixed)
    with open(ss, "w") as f:
        f.writelines(" ".join(map(str, c)) + "\n" for c in sorted(start))
    r = subprocess.run([annealer, "triples-tabu", "19", "100", str(seed), secs, "-tenure", "2",
                        "-f", ff, "-s", ss, "-keep", "4 9 19", "-skip", "4 9 19",
                        "-lo", "1 2 5 8 15", "-hi", "11 13 14 18 19", "-top", "10"],
                       capture_output=True, text=True)
    lines = r.stdout.splitlines()
    cols = [tuple(map(int, l.split())) for l in lines if l and not l.startswith("#")]
    opened = next((int(l.split()[2]) for l in lines if l.startswith("# open")), 0)
    cols = sorted(cols + [tuple(sorted(m + SPECIAL)) for m in MATCHING])
    held = {t for c in cols for t in itertools.combinations(c, 3)}
    left = sum(1 for t in itertools.combinations(range(1, 20), 3) if t not in held)
    print(f"{opened} open in the search, {left} open with the matching columns", flush=True)
    with open(out, "w") as f:
        f.write(f"# made by: python3 tools/catalogue/anneal/triples_19_kinds.py {' '.join(sys.argv[1:])}\n")
        if left:
            f.write(f"# open {left}\n")
        f.writelines(" ".join(map(str, c)) + "\n" for c in cols)
    return 0 if left == 0 else 1


def repair():
    state, k, rounds, secs, seed, out = (sys.argv[2], int(sys.argv[3]), int(sys.argv[4]),
                                         int(sys.argv[5]), int(sys.argv[6]), sys.argv[7])
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sat"))
    import cbc_run
    rng = random.Random(seed)
    fixed = [FIRST[0], FIRST[2], FIRST[1], LAST]
    matching = [tuple(sorted(m + SPECIAL)) for m in MATCHING]
    kept_always = set(fixed) | set(matching)
    moving = [tuple(map(int, l.split())) for l in open(state) if l.strip() and not l.startswith("#")]
    moving = [c for c in moving if c not in kept_always]
    asked = [t for t in itertools.combinations(range(1, 20), 3) if len(set(t) & set(SPECIAL)) < 2]

    def kind(c):
        return next((p for p in SPECIAL if p in c), 0)

    def opened(cols):
        held = {t for c in cols for t in itertools.combinations(c, 3)}
        return [t for t in asked if t not in held]

    pools = {0: [c for c in itertools.combinations(OTHERS, 5) if inside(c)]}
    for sp in SPECIAL:
        pools[sp] = [c for c in (tuple(sorted(q + (sp,))) for q in itertools.combinations(OTHERS, 4))
                     if inside(c)]
    cur = opened(fixed + moving)
    for r in range(rounds):
        if not cur:
            break
        near = [i for i, c in enumerate(moving) if any(len(set(t) & set(c)) >= 2 for t in cur)]
        rng.shuffle(near)
        free = set(near[:k // 2])
        rest = [i for i in range(len(moving)) if i not in free]
        while len(free) < k and rest:
            free.add(rest.pop(rng.randrange(len(rest))))
        keep = [c for i, c in enumerate(moving) if i not in free]
        need = {}
        for i in free:
            need[kind(moving[i])] = need.get(kind(moving[i]), 0) + 1
        miss = opened(fixed + keep)
        ms, ks = set(miss), set(keep) | kept_always
        cand = [(sp, c) for sp in need for c in pools[sp]
                if c not in ks and any(t in ms for t in itertools.combinations(c, 3))]
        hold = {t: [] for t in miss}
        for j, (sp, c) in enumerate(cand):
            for t in itertools.combinations(c, 3):
                if t in hold:
                    hold[t].append(j)
        fd, lp = tempfile.mkstemp(suffix=".lp")
        with os.fdopen(fd, "w") as f:
            f.write("Minimize\n obj: " + " + ".join("s%d" % i for i in range(len(miss))) + "\nSubject To\n")
            for i, t in enumerate(miss):
                f.write(" t%d: s%d" % (i, i) + "".join(" + x%d" % j for j in hold[t]) + " >= 1\n")
            for sp, n in need.items():
                js = [j for j, (q, c) in enumerate(cand) if q == sp]
                if js:
                    f.write(" k%d: " % sp + " + ".join("x%d" % j for j in js) + " <= %d\n" % n)
            f.write("Binary\n" + "\n".join("x%d" % j for j in range(len(cand))) + "\n" +
                    "\n".join("s%d" % i for i in range(len(miss))) + "\nEnd\n")
        status, values = cbc_run.solve(lp, secs, seed * 1000 + r)
        if status != "no answer":
            new = [c for sp, c in cbc_run.chosen(values, cand)]
            # A kind short of its count takes free columns of it, so the counts stay.
            for sp, n in need.items():
                have = sum(1 for c in new if kind(c) == sp)
                spare = [c for c in pools[sp] if c not in ks and c not in new]
                new += rng.sample(spare, n - have)
            o = opened(fixed + keep + new)
            if len(o) <= len(cur):
                moving, cur = keep + new, o
        print("round", r, len(miss), "to cover,", status[:30], "open", len(cur), flush=True)
        with open(out, "w") as f:
            f.write(f"# made by: python3 tools/catalogue/anneal/triples_19_kinds.py {' '.join(sys.argv[1:])}\n")
            if cur:
                f.write(f"# open {len(cur)}\n")
            f.writelines(" ".join(map(str, c)) + "\n" for c in sorted(fixed + moving + matching))
    return 0 if not cur else 1


def main():
    if sys.argv[1] == "free":
        return free()
    if sys.argv[1] == "repair":
        return repair()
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

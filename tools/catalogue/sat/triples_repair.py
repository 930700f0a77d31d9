#!/usr/bin/env python3
"""Exact repair of a triple covering with a few triples allowed open (the parts
of the joined 3-if-5 tables): each round frees k columns (those through the
open triples first, then at random), asks `cadical` for k columns that with the
kept ones leave fewer triples with no column than before (never fewer than
`left` needed), and keeps the answer.

  triples_repair.py N STATE K ROUNDS SECS SEED LEFT OUT

STATE: the columns, one a line (positions separated by blanks; '#' lines
skipped). Each round is one SAT model: a variable per six-set, a clause per
triple the kept columns miss (relaxed by one selector a triple, fewer
selectors true than triples open now), at most K six-sets chosen. OUT receives the
best columns after every round that improves, headed by how many triples
are open.
"""
import itertools
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbit_sat import Cnf  # noqa: E402


def read(path):
    return [tuple(sorted(map(int, l.split()))) for l in open(path)
            if l.strip() and not l.startswith("#")]


def open_triples(n, cols):
    held = set()
    for c in cols:
        held.update(itertools.combinations(c, 3))
    return [t for t in itertools.combinations(range(1, n + 1), 3) if t not in held]


def repair(n, kept, k, secs, seed, left):
    miss = open_triples(n, kept)
    sets = list(itertools.combinations(range(1, n + 1), 6))
    cnf = Cnf()
    x = [cnf.var() for _ in sets]
    index = {s: i for i, s in enumerate(sets)}
    through = {t: [] for t in miss}
    for i, s in enumerate(sets):
        for t in itertools.combinations(s, 3):
            if t in through:
                through[t].append(x[i])
    sel = []
    for t in miss:
        if left > 0:
            v = cnf.var()
            sel.append(v)
            cnf.add(through[t] + [v])
        else:
            cnf.add(through[t])
    for c in kept:
        if c in index:
            cnf.add([-x[index[c]]])
    cnf.at_most([(1, v) for v in x], k)
    if left > 0:
        cnf.at_most([(1, v) for v in sel], left)
    text = "p cnf %d %d\n" % (cnf.nv, len(cnf.clauses)) + "".join(
        " ".join(map(str, c)) + " 0\n" for c in cnf.clauses)
    try:
        r = subprocess.run(["cadical", "-q", "--seed=%d" % seed, "-t", str(secs)], input=text,
                           capture_output=True, text=True, timeout=secs + 30)
    except subprocess.TimeoutExpired:
        return None
    if r.returncode != 10:
        return None
    true = {int(t) for line in r.stdout.splitlines() if line.startswith("v")
            for t in line.split()[1:] if int(t) > 0}
    return [sets[i] for i in range(len(sets)) if x[i] in true]


def main():
    n, state, k, rounds, secs, seed, left, out = sys.argv[1:9]
    n, k, rounds, secs, seed, left = int(n), int(k), int(rounds), int(secs), int(seed), int(left)
    rng = random.Random(seed)
    cols = read(state)
    best = len(open_triples(n, cols))
    for r in range(rounds):
        miss = open_triples(n, cols)
        if len(miss) <= left:
            break
        # Columns meeting the open triples in two positions go first.
        near = [c for c in cols if any(len(set(c) & set(t)) == 2 for t in miss)]
        rng.shuffle(near)
        rest = [c for c in cols if c not in near]
        rng.shuffle(rest)
        free = (near[: k // 2] + rest)[:k]
        kept = [c for c in cols if c not in free]
        new = repair(n, kept, k, secs, seed + r, max(left, best - 1))
        if new is None:
            print("round", r, "no repair", file=sys.stderr)
            continue
        cand = kept + new
        while len(cand) < len(cols):
            cand.append(free[len(cand) - len(cols)])
        now = len(open_triples(n, cand))
        print("round", r, "open", now, file=sys.stderr)
        if now <= best:
            cols, best = sorted(cand), now
            with open(out, "w") as f:
                f.write("# %d triples open\n" % now)
                for c in cols:
                    f.write(" ".join(map(str, c)) + "\n")
    sys.exit(0 if best <= left else 1)


if __name__ == "__main__":
    main()

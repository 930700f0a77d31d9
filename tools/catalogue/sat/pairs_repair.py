#!/usr/bin/env python3
"""Exact repair of a six-number pair covering: frees k columns and asks CaDiCaL
for k new ones that, with the kept columns, cover every pair, keep each position's
degree within [dmin, dmax], and keep every free column inside the order window.

Used as a module (class Cnf) and from the command line:
  pairs_repair.py <N> <blocks file> <dmin> <dmax> <k> <rounds> <seed> [first last]
The blocks file holds a Python list of 6-tuples (it may leave pairs uncovered).
"""
import ast
import itertools
import os
import random
import subprocess
import sys
import tempfile

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401


class Cnf:
    def __init__(self):
        self.nv = 0
        self.clauses = []

    def var(self):
        self.nv += 1
        return self.nv

    def add(self, c):
        self.clauses.append(c)

    def at_most(self, lits, k):
        # sequential counter (Sinz)
        n = len(lits)
        if k >= n:
            return
        if k == 0:
            for x in lits:
                self.add([-x])
            return
        s = [[self.var() for _ in range(k)] for _ in range(n - 1)]
        self.add([-lits[0], s[0][0]])
        for j in range(1, k):
            self.add([-s[0][j]])
        for i in range(1, n - 1):
            self.add([-lits[i], s[i][0]])
            self.add([-s[i - 1][0], s[i][0]])
            for j in range(1, k):
                self.add([-lits[i], -s[i - 1][j - 1], s[i][j]])
                self.add([-s[i - 1][j], s[i][j]])
            self.add([-lits[i], -s[i - 1][k - 1]])
        self.add([-lits[n - 1], -s[n - 2][k - 1]])

    def at_least(self, lits, k):
        if k <= 0:
            return
        self.at_most([-x for x in lits], len(lits) - k)

    def exactly(self, lits, k):
        self.at_most(lits, k)
        self.at_least(lits, k)

    def solve(self, seed, timeout):
        with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
            f.write(f"p cnf {self.nv} {len(self.clauses)}\n")
            for c in self.clauses:
                f.write(" ".join(map(str, c)) + " 0\n")
            path = f.name
        try:
            r = subprocess.run([programs.program("cadical"), "-q", f"--seed={seed}", "-t", str(int(timeout)), path],
                               capture_output=True, text=True)
        finally:
            os.unlink(path)
        if r.returncode != 10:
            print(f"cadical: {'unsatisfiable' if r.returncode == 20 else 'unknown'}", file=sys.stderr)
            return None
        val = set()
        for line in r.stdout.splitlines():
            if line.startswith("v"):
                val.update(int(x) for x in line.split()[1:] if int(x) > 0)
        return val


def pairs_and_degrees(n, cols):
    """The pairs the columns cover and each position's degree (index 1..n)."""
    covered = set()
    deg = [0] * (n + 1)
    for b in cols:
        covered.update(itertools.combinations(sorted(b), 2))
        for p in b:
            deg[p] += 1
    return covered, deg


def repair(n, kept, k, dmin, dmax, seed, timeout=60, window=None, force_top=None, force_bottom=None,
           loose=(), allowed=0):
    """k new columns completing `kept`; None when CaDiCaL finds none in time.
    window=(first, last): the new columns must not contain both positions of
    first[:2] and must hold a position below last[0]. force_top / force_bottom:
    positions whose degree must be exactly dmax / dmin. The pairs in `loose`
    may stay uncovered, and `allowed` further ones (a counter, which CaDiCaL
    handles far worse than plain clauses)."""
    cnf = Cnf()
    x = [[0] + [cnf.var() for _ in range(n)] for _ in range(k)]
    covered, deg = pairs_and_degrees(n, kept)
    for c in range(k):
        row = x[c][1:]
        cnf.at_most(row, 6)
        cnf.at_least(row, 6)
        if window:
            first, last = window
            cnf.add([-x[c][first[0]], -x[c][first[1]]])
            cnf.add([x[c][p] for p in range(1, last[0])])
    # the new columns in order of their smallest positions: a proof need not
    # try the k! orders of one set
    for c in range(k - 1):
        for p in range(1, n + 1):
            cnf.add([-x[c + 1][p]] + [x[c][q] for q in range(1, p + 1)])
    miss = []
    for p, q in itertools.combinations(range(1, n + 1), 2):
        if (p, q) in covered or (p, q) in loose:
            continue
        ys = []
        for c in range(k):
            y = cnf.var()
            cnf.add([-y, x[c][p]])
            cnf.add([-y, x[c][q]])
            ys.append(y)
        if allowed:
            miss.append(cnf.var())
            ys.append(miss[-1])
        cnf.add(ys)
    if allowed:
        cnf.at_most(miss, allowed)
    for p in range(1, n + 1):
        lits = [x[c][p] for c in range(k)]
        lo, hi = dmin - deg[p], dmax - deg[p]
        if force_top and p in force_top:
            lo = hi
        if force_bottom and p in force_bottom:
            hi = lo
        if hi < 0 or lo > k:
            return None
        if lo == 1:
            cnf.add(lits)  # a counter for one would be large
        else:
            cnf.at_least(lits, lo)
        cnf.at_most(lits, hi)
    val = cnf.solve(seed, timeout)
    if val is None:
        return None
    return [tuple(p for p in range(1, n + 1) if x[c][p] in val) for c in range(k)]


def main():
    n, path = int(sys.argv[1]), sys.argv[2]
    dmin, dmax, k, rounds, seed = map(int, sys.argv[3:8])
    window = None
    if len(sys.argv) > 9:
        window = (tuple(map(int, sys.argv[8].split(","))), tuple(map(int, sys.argv[9].split(","))))
    rnd = random.Random(seed)
    blocks = [tuple(b) for b in ast.literal_eval(open(path).read())]
    for r in range(rounds):
        unc = [q for q in itertools.combinations(range(1, n + 1), 2)
               if not any(q[0] in b and q[1] in b for b in blocks)]
        # free columns near an uncovered pair, the rest at random
        cand = list(range(len(blocks)))
        if window:
            cand = [i for i in cand if blocks[i] not in window]
        free = set()
        if unc:
            a, b = rnd.choice(unc)
            near = [i for i in cand if a in blocks[i] or b in blocks[i]]
            free.update(rnd.sample(near, min(len(near), k // 2)))
        while len(free) < k:
            free.add(rnd.choice(cand))
        kept = [b for i, b in enumerate(blocks) if i not in free]
        new = repair(n, kept, k, dmin, dmax, seed + r, 120, window)
        print(f"round {r}: uncovered {len(unc)} -> {'found' if new else 'none'}", file=sys.stderr)
        if new:
            print(sorted(kept + new))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

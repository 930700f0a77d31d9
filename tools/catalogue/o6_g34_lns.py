#!/usr/bin/env python3
"""Exact repair of a six-number 3-if-4 table: frees k of its columns and asks
CaDiCaL for k new ones with which every set of four positions has three in one
column and every two positions share a column. The new columns keep the order
window of the telling columns (after the last "first", before the first "last"
column of the job), avoid the forbidden and the kept columns, stand in
increasing order among themselves (no two equal, no relabelled copy of one
answer) and, when asked, keep each position's usage within [dmin, dmax].
A round asks for fewer open four-sets than now (open ones relaxed under a
cardinality bound), so the table descends; with k = count - telling columns
the model is the whole table.

  o6_g34_lns.py <jobfile> <start> <k> <seconds> <seed> [dmin dmax]

jobfile: a klb-o6g34-kinds job (n, count, first, last, forbid lines).
start: the columns, six positions a line (klb-o6g34-kinds K_BEST file), or "-"
for the telling columns and random others.
Prints the data-file section when the table is complete and irredundant.
Environment: L_TIMEOUT (seconds per CaDiCaL call, 60).
"""
import itertools
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from g22_lns import Cnf  # noqa: E402


def parse_col(s):
    return tuple(int(s[i:i + 2]) for i in range(0, len(s), 2))


def fmt_col(c):
    return "".join(f"{p:<2d}" if p < 10 else f"{p:2d}" for p in c)


def read_job(path):
    job = {"first": [], "last": [], "forbid": set()}
    for line in open(path):
        w = line.split()
        if not w or w[0].startswith("#"):
            continue
        if w[0] in ("n", "count"):
            job[w[0]] = int(w[1])
        elif w[0] in ("first", "last", "forbid"):
            cols = [parse_col(q) for q in line.split('"')[1::2]]
            if w[0] == "forbid":
                job["forbid"].update(cols)
            else:
                job[w[0]] += cols
    return job


def triples_of(c):
    return itertools.combinations(c, 3)


def open_sets(n, cols):
    """Four-sets with no three in one column, and pairs in no column."""
    tri = set()
    pairs = set()
    for c in cols:
        tri.update(itertools.combinations(c, 3))
        pairs.update(itertools.combinations(c, 2))
    sets = [q for q in itertools.combinations(range(1, n + 1), 4)
            if not any(t in tri for t in itertools.combinations(q, 3))]
    unp = [p for p in itertools.combinations(range(1, n + 1), 2) if p not in pairs]
    return sets, unp


def redundant(n, cols):
    """Index of a column whose removal keeps 3 if 4 (and the pairs), else -1."""
    for i in range(len(cols)):
        rest = cols[:i] + cols[i + 1:]
        s, p = open_sets(n, rest)
        if not s and not p:
            return i
    return -1


def score_min(n, cols, m):
    """h(m): the least score over all sets of m positions."""
    sets = [frozenset(c) for c in cols]
    return min(max(len(sc & set(q)) for sc in sets)
               for q in itertools.combinations(range(1, n + 1), m))


def lex_between(cnf, x, n, lo, hi):
    """Column x (indicator literals x[1..n]) strictly after lo and before hi in
    the order of sorted tuples. A < B exactly when the first position where they
    differ belongs to A."""
    if lo:
        lo_s = set(lo)
        # not (x < lo): no p outside lo where x first differs holding p
        for p in range(1, n + 1):
            if p in lo_s:
                continue
            clause = [(-x[q] if q in lo_s else x[q]) for q in range(1, p)]
            cnf.add(clause + [-x[p]])
        cnf.add([-x[p] for p in lo])
    if hi:
        hi_s = set(hi)
        # not (x > hi): no p of hi where x first differs lacking p
        for p in range(1, n + 1):
            if p not in hi_s:
                continue
            clause = [(-x[q] if q in hi_s else x[q]) for q in range(1, p)]
            cnf.add(clause + [x[p]])
        cnf.add([-x[p] for p in hi])


def lex_less(cnf, a, b, n):
    """Column a strictly before column b (sorted-tuple order): the indicator
    vector of a is lexicographically greater."""
    e_prev = None  # prefix equal so far (None: true)
    for p in range(1, n + 1):
        pre = [] if e_prev is None else [-e_prev]
        cnf.add(pre + [a[p], -b[p]])  # equal prefix: b[p] implies a[p]
        e = cnf.var()
        cnf.add(pre + [-a[p], -b[p], e])
        cnf.add(pre + [a[p], b[p], e])
        e_prev = e
    cnf.add([-e_prev])


def repair(job, kept, k, target, seed, timeout, dmin=None, dmax=None, avoid=()):
    """k new columns with which at most `target` four-sets stay open; None when
    CaDiCaL finds none in time."""
    n = job["n"]
    cnf = Cnf()
    x = [[0] + [cnf.var() for _ in range(n)] for _ in range(k)]
    tri = set()
    pairs = set()
    deg = [0] * (n + 1)
    for c in kept:
        tri.update(itertools.combinations(c, 3))
        pairs.update(itertools.combinations(c, 2))
        for p in c:
            deg[p] += 1
    lo, hi = job["first"][-1], job["last"][0]
    banned = set(job["forbid"]) | set(kept) | set(avoid)
    for c in range(k):
        row = x[c][1:]
        cnf.at_most(row, 6)
        cnf.at_least(row, 6)
        lex_between(cnf, x[c], n, lo, hi)
        for b in banned:
            cnf.add([-x[c][p] for p in b])
    for c in range(k - 1):
        lex_less(cnf, x[c], x[c + 1], n)
    y = {}

    def ytri(t):
        if t not in y:
            v = cnf.var()
            y[t] = v
            zs = []
            for c in range(k):
                z = cnf.var()
                for p in t:
                    cnf.add([-z, x[c][p]])
                zs.append(z)
            cnf.add([-v] + zs)
        return y[t]

    relax = []
    for q in itertools.combinations(range(1, n + 1), 4):
        ts = list(itertools.combinations(q, 3))
        if any(t in tri for t in ts):
            continue
        clause = [ytri(t) for t in ts]
        if target > 0:
            r = cnf.var()
            relax.append(r)
            clause.append(r)
        cnf.add(clause)
    if target > 0:
        cnf.at_most(relax, target)
    for p, q in itertools.combinations(range(1, n + 1), 2):
        if (p, q) in pairs:
            continue
        ws = []
        for c in range(k):
            w = cnf.var()
            cnf.add([-w, x[c][p]])
            cnf.add([-w, x[c][q]])
            ws.append(w)
        cnf.add(ws)
    if dmin is not None:
        for p in range(1, n + 1):
            lits = [x[c][p] for c in range(k)]
            lo_d, hi_d = dmin - deg[p], dmax - deg[p]
            if hi_d < 0 or lo_d > k:
                return None
            cnf.at_least(lits, lo_d)
            cnf.at_most(lits, hi_d)
    val = cnf.solve(seed, timeout)
    if val is None:
        return None
    return [tuple(p for p in range(1, n + 1) if x[c][p] in val) for c in range(k)]


def main():
    job = read_job(sys.argv[1])
    start, k, seconds, seed = sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
    dmin = dmax = None
    if len(sys.argv) > 7:
        dmin, dmax = int(sys.argv[6]), int(sys.argv[7])
    timeout = float(os.environ.get("L_TIMEOUT", "60"))
    n, count = job["n"], job["count"]
    rnd = random.Random(seed)
    telling = job["first"] + job["last"]
    if start == "-":
        free = []
    else:
        free = [tuple(sorted(map(int, line.split()))) for line in open(start) if line.strip()]
        free = [c for c in free if c not in telling]
    lo, hi = job["first"][-1], job["last"][0]
    while len(free) < count - len(telling):
        c = tuple(sorted(rnd.sample(range(1, n + 1), 6)))
        if lo < c < hi and c not in free and c not in job["forbid"]:
            free.append(c)
    t0 = time.time()
    r = 0
    while time.time() - t0 < seconds:
        cols = telling + free
        sets, unp = open_sets(n, cols)
        cost = len(sets) + len(unp)
        if cost == 0:
            sup = redundant(n, cols)
            if sup < 0:
                break
            print(f"column {cols[sup]} could go: drawn anew", file=sys.stderr)
            # bar it from coming back through the next repair
            job["forbid"].add(cols[sup])
            free.remove(cols[sup])
            while len(free) < count - len(telling):
                c = tuple(sorted(rnd.sample(range(1, n + 1), 6)))
                if lo < c < hi and c not in free and c not in job["forbid"]:
                    free.append(c)
            continue
        # free the columns that meet an open four-set (or pair) in two
        # positions, the rest at random
        kk = min(k, len(free))
        pick = set()
        if kk < len(free):
            near = sets + unp
            while len(pick) < kk // 2:
                q = rnd.choice(near)
                cand = [i for i, c in enumerate(free) if len(set(c) & set(q)) >= min(2, len(q))]
                if not cand:
                    break
                pick.add(rnd.choice(cand))
            while len(pick) < kk:
                pick.add(rnd.randrange(len(free)))
        else:
            pick = set(range(len(free)))
        kept_free = [c for i, c in enumerate(free) if i not in pick]
        target = max(0, len(sets) - 1) if not unp else len(sets)
        new = repair(job, telling + kept_free, kk, target, seed + r, timeout, dmin, dmax)
        r += 1
        if new is None:
            print(f"round {r}: open {len(sets)} sets, {len(unp)} pairs; no repair of {kk}", file=sys.stderr)
            continue
        free = kept_free + new
        s2, u2 = open_sets(n, telling + free)
        print(f"round {r} at {time.time() - t0:.0f} s: open {len(sets)} -> {len(s2)} sets, {len(u2)} pairs",
              file=sys.stderr)
        with open(f"lns{n}_best.txt", "w") as f:
            for c in telling + free:
                f.write(" ".join(map(str, c)) + "\n")
    cols = telling + free
    sets, unp = open_sets(n, cols)
    if sets or unp or redundant(n, cols) >= 0:
        print("no table")
        return 1
    print(f"curve h(5) = {score_min(n, cols, 5)}, h(6) = {score_min(n, cols, 6)}", file=sys.stderr)
    mid = sorted(free)
    args = " ".join(os.path.basename(a) for a in sys.argv[1:])
    print(f"# made by: o6_g34_lns.py {args} (seed {seed})")
    print(f"[O6N{n:02d}F0G34V01]")
    for c in job["first"] + mid + job["last"]:
        print(f'"{fmt_col(c)}"')
    return 0


if __name__ == "__main__":
    sys.exit(main())

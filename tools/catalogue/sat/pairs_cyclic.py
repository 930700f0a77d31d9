#!/usr/bin/env python3
"""Six-number pair coverings invariant under Z_m, as one SAT model for CaDiCaL.

  pairs_cyclic.py <N> <m> <b> <e> <dmin> <dmax> <seed> [timeout [top positions]]

Positions 1..k*m form k orbits of m (position i*m + a + 1 is a of orbit i),
positions above k*m are fixed. The table is b base columns developed mod m
(b*m columns) and e further columns of its own. A base column is six 0/1 choices
among the N positions; a pair orbit is covered when some base column holds a
pair of that orbit, or when the e further columns hold each of its pairs.
Degrees are kept within [dmin, dmax]; the top positions lie in exactly dmax. Prints the columns as a Python list.
"""
import itertools
import sys

from pairs_repair import Cnf


def build(n, m, b, e, dmin, dmax, top=()):
    k = n // m
    f = n - k * m
    cnf = Cnf()
    orb = [(i, a) for i in range(k) for a in range(m)]
    pid = lambda i, a: i * m + a + 1
    fixed = list(range(k * m + 1, n + 1))
    x = [{p: cnf.var() for p in range(1, n + 1)} for _ in range(b)]
    z = [{p: cnf.var() for p in range(1, n + 1)} for _ in range(e)]
    for c in range(b):
        cnf.at_most(list(x[c].values()), 6)
        cnf.at_least(list(x[c].values()), 6)
        # fixed positions: a base column holding two of them repeats that pair m times
        cnf.at_most([x[c][p] for p in fixed], 1)
    for c in range(e):
        cnf.at_most(list(z[c].values()), 6)
        cnf.at_least(list(z[c].values()), 6)
    # Symmetry: base column c holds position a of orbit 0 first... each base column
    # may be translated freely, so let it hold a position 0 of some orbit or a fixed one.
    for c in range(b):
        cnf.add([x[c][pid(i, 0)] for i in range(k)] + [x[c][p] for p in fixed])

    def base_cover(p, q):
        """Literal true when some base column holds a translate of the pair p, q."""
        lits = []
        for c in range(b):
            for t in range(m):
                tp = lambda r: r if r > k * m else pid((r - 1) // m, ((r - 1) % m + t) % m)
                u, v = tp(p), tp(q)
                if u == v:
                    continue
                w = cnf.var()
                cnf.add([-w, x[c][u]])
                cnf.add([-w, x[c][v]])
                lits.append(w)
        y = cnf.var()
        cnf.add([-y] + lits)
        return y

    def own_cover(p, q):
        lits = []
        for c in range(e):
            w = cnf.var()
            cnf.add([-w, z[c][p]])
            cnf.add([-w, z[c][q]])
            lits.append(w)
        return lits

    seen = set()
    for p, q in itertools.combinations(range(1, n + 1), 2):
        if (p, q) in seen:
            continue
        # the orbit of the pair
        members = set()
        for t in range(m):
            tp = lambda r: r if r > k * m else pid((r - 1) // m, ((r - 1) % m + t) % m)
            members.add(tuple(sorted((tp(p), tp(q)))))
        seen |= members
        if p > k * m and q > k * m:
            cnf.add(own_cover(p, q))  # a pair of fixed positions: only the own columns
            continue
        y = base_cover(p, q)
        for (u, v) in members:
            cnf.add([y] + own_cover(u, v))
    # degrees: base column c adds to position (i, a) the count of orbit i in c
    for p in range(1, n + 1):
        if p > k * m:
            lits = [x[c][p] for c in range(b) for _ in range(m)]
        else:
            i = (p - 1) // m
            lits = [x[c][pid(i, a)] for c in range(b) for a in range(m)]
        lits += [z[c][p] for c in range(e)]
        cnf.at_least(lits, dmax if p in top else dmin)
        cnf.at_most(lits, dmax)
    return cnf, x, z, k


def main():
    n, m, b, e, dmin, dmax, seed = map(int, sys.argv[1:8])
    timeout = int(sys.argv[8]) if len(sys.argv) > 8 else 600
    top = tuple(map(int, sys.argv[9].split(","))) if len(sys.argv) > 9 else ()
    cnf, x, z, k = build(n, m, b, e, dmin, dmax, top)
    print(f"vars {cnf.nv} clauses {len(cnf.clauses)}", file=sys.stderr)
    val = cnf.solve(seed, timeout)
    if val is None:
        print("no solution", file=sys.stderr)
        return 1
    cols = []
    for c in range(b):
        base = [p for p in range(1, n + 1) if x[c][p] in val]
        for t in range(m):
            tp = lambda r: r if r > k * m else (r - 1) // m * m + ((r - 1) % m + t) % m + 1
            cols.append(tuple(sorted(tp(p) for p in base)))
    for c in range(e):
        cols.append(tuple(p for p in range(1, n + 1) if z[c][p] in val))
    cov = set()
    for col in cols:
        cov.update(itertools.combinations(col, 2))
    assert len(cov) == n * (n - 1) // 2, "not a covering"
    print(sorted(cols))
    return 0


if __name__ == "__main__":
    sys.exit(main())

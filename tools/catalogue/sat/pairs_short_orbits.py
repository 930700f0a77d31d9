#!/usr/bin/env python3
"""Six-number pair coverings invariant under Z_m with block orbits of any length,
as one SAT model for CaDiCaL.

  pairs_short_orbits.py <N> <m> <orbit lengths> <dmin> <dmax> <seed> [timeout [top [bottom [given]]]]

Positions 1..k*m form k orbits of m (position i*m + a + 1 is a of orbit i), the
positions above k*m are fixed. <orbit lengths> lists, comma-separated, the length
L (a divisor of m) of each base column's orbit: a base column of length L is
invariant under a shift by L and develops into L columns. The table is the union
of these orbits; their lengths add up to the column count. Degrees lie within
[dmin, dmax]; the positions listed in <top> lie in exactly dmax columns, those in
<bottom> in exactly dmin. <given>: a file holding a Python list of columns that
the table holds besides the orbits (they count in pairs and degrees).
Prints the columns as a Python list.
"""
import itertools
import sys

from pairs_repair import Cnf, pairs_and_degrees


def build(n, m, lengths, dmin, dmax, top=(), bottom=(), given=()):
    k = n // m
    fixed = set(range(k * m + 1, n + 1))
    cnf = Cnf()

    def shift(p, t):
        if p in fixed:
            return p
        i, a = divmod(p - 1, m)
        return i * m + (a + t) % m + 1

    x = []
    for L in lengths:
        assert m % L == 0
        v = {}
        for p in range(1, n + 1):
            if p in fixed:
                v[p] = cnf.var()
            elif (p - 1) % m < L:
                v[p] = cnf.var()
        for p in range(1, n + 1):
            if p not in fixed and (p - 1) % m >= L:
                i, a = divmod(p - 1, m)
                v[p] = v[i * m + a % L + 1]
        x.append(v)
    for c, L in enumerate(lengths):
        # six positions: each variable of a short base column stands for m/L of them
        w = m // L
        lits = []
        for p in range(1, n + 1):
            if x[c][p] is None:
                continue
            if p in fixed or (p - 1) % m < L:
                lits += [x[c][p]] * (1 if p in fixed else w)
        cnf.at_most(lits, 6)
        cnf.at_least(lits, 6)
        # symmetry: a full base column holds position 0 of some orbit or a fixed one
        if L == m:
            cnf.add([x[c][i * m + 1] for i in range(k)] + [x[c][p] for p in fixed])

    # base columns of one length in order of their smallest positions
    for c in range(len(lengths) - 1):
        if lengths[c] != lengths[c + 1]:
            continue
        for p in range(1, n + 1):
            if x[c + 1][p] is not None:
                cnf.add([-x[c + 1][p]] + sorted({x[c][q] for q in range(1, p + 1) if x[c][q] is not None}))

    def lit(c, p):
        return x[c][p]

    done, gdeg = pairs_and_degrees(n, given)
    seen = set()
    for p, q in itertools.combinations(range(1, n + 1), 2):
        if (p, q) in seen:
            continue
        members = {tuple(sorted((shift(p, t), shift(q, t)))) for t in range(m)}
        seen |= members
        if members <= done:
            continue
        ors = []
        for c in range(len(lengths)):
            for t in range(m):
                u, v = shift(p, t), shift(q, t)
                a, b = lit(c, u), lit(c, v)
                if a is None or b is None:
                    continue
                if a == b:
                    ors.append(a)
                    continue
                y = cnf.var()
                cnf.add([-y, a])
                cnf.add([-y, b])
                ors.append(y)
        cnf.add(sorted(set(ors)))
    # degrees: base column c of length L gives position p one for each t < L with p - t in it
    for p in range(1, n + 1):
        lits = []
        for c, L in enumerate(lengths):
            for t in range(L):
                a = lit(c, shift(p, -t))
                if a is not None:
                    lits.append(a)
        need = (dmax if p in top else dmin) - gdeg[p]
        hi = (dmin if p in bottom else dmax) - gdeg[p]
        if need <= 0:
            pass
        elif need == 1:
            cnf.add(sorted(set(lits)))  # a sequential counter for one would be large
        else:
            cnf.at_least(lits, need)
        cnf.at_most(lits, hi)
    return cnf, x, shift


def main():
    n, m = int(sys.argv[1]), int(sys.argv[2])
    lengths = [int(s) for s in sys.argv[3].split(",")]
    dmin, dmax, seed = map(int, sys.argv[4:7])
    timeout = int(sys.argv[7]) if len(sys.argv) > 7 else 600
    top = tuple(map(int, sys.argv[8].split(","))) if len(sys.argv) > 8 and sys.argv[8] else ()
    bottom = tuple(map(int, sys.argv[9].split(","))) if len(sys.argv) > 9 and sys.argv[9] else ()
    given = []
    if len(sys.argv) > 10:
        import ast
        given = [tuple(sorted(g)) for g in ast.literal_eval(open(sys.argv[10]).read())]
    cnf, x, shift = build(n, m, lengths, dmin, dmax, top, bottom, given)
    print(f"vars {cnf.nv} clauses {len(cnf.clauses)}", file=sys.stderr)
    val = cnf.solve(seed, timeout)
    if val is None:
        print("no solution", file=sys.stderr)
        return 1
    cols = list(given)
    for c, L in enumerate(lengths):
        base = [p for p in range(1, n + 1) if x[c][p] is not None and x[c][p] in val]
        for t in range(L):
            cols.append(tuple(sorted(shift(p, t) for p in base)))
    cov = set()
    for col in cols:
        assert len(col) == 6
        cov.update(itertools.combinations(col, 2))
    assert len(cov) == n * (n - 1) // 2, "not a covering"
    assert len(set(cols)) == len(cols), "repeated column"
    print(sorted(cols))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The 84 further columns of the 85-number 2-if-2 table, group by group.

The 18 columns that mix groups are fixed in shape: three hold four of the
six positions of the omitted transversal column and two outer positions
(79..85), one for every two groups g < h holds two positions of g, two of h
and two outer ones.  Once the outer pairs of those columns and how often
each outer position enters each group's own columns are chosen, the six
groups are independent: each is a small CNF solved by cadical.
Usage: n85_groups.py SEED [TIMEOUT]  -> prints the 252 columns on success.
"""
import sys, random, itertools, subprocess, os, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from n85_sat import CNF, OUT, OMITTED, FIXED, rule_cols, grp, check, ONE_GROUP

G = 6
SLACK = int(os.environ.get('N85_SLACK', '0'))


STRENGTH = [int(c) for c in os.environ.get('N85_STRENGTH', '112111')]


def split(g, h):
    # positions of g in the column shared by g and h: the weaker group of
    # the two (the one with more columns of its own) gives way
    return 2 + (STRENGTH[g] > STRENGTH[h]) - (STRENGTH[g] < STRENGTH[h])


def members(g):
    return list(range(13 * g + 1, 13 * g + 14))


def plan(rng):
    tri = (79, 80, 85)
    pairs = [pq for pq in itertools.combinations(OUT, 2) if not (pq[0] in tri and pq[1] in tri)]
    rng.shuffle(pairs)
    o = OMITTED
    omit_cols = [((o[0], o[1], o[2], o[3]), pairs[0]), ((o[0], o[1], o[4], o[5]), pairs[1]),
                 ((o[2], o[3], o[4], o[5]), pairs[2])]
    pair_cols = {gh: pairs[3 + i] for i, gh in enumerate(itertools.combinations(range(G), 2))}
    T = [16, 18, 16, 16, 19, 16]
    R = {79: 15, 80: 15, 85: 15, 81: 14, 82: 14, 83: 14, 84: 14}
    e = [{o_: 2 for o_ in OUT} for _ in range(G)]
    need_c = {o_: R[o_] - 12 for o_ in OUT}
    for g in rng.sample(range(G), G):
        k = T[g] - 14
        cands = sorted(OUT, key=lambda o_: (-need_c[o_], rng.random()))[:k]
        for o_ in cands:
            e[g][o_] += 1
            need_c[o_] -= 1
    if any(need_c.values()):
        return None
    # the outer pairs 79-80 and 79-85 go to two groups' own columns
    extra = {rng.randrange(G): [(79, 80)]}
    g2 = rng.randrange(G)
    extra.setdefault(g2, []).append((79, 85))
    return omit_cols, pair_cols, e, extra


def solve_group(g, omit_cols, pair_cols, e, extra, seed, timeout):
    f = CNF()
    free = ONE_GROUP[g] - sum(1 for c in FIXED if {grp(p) for p in c if p <= 78} == {g})
    mem = members(g)
    slots = [{p: f.var() for p in mem + OUT} for _ in range(free)]
    for xs in slots:
        f.between(list(xs.values()), 6, 6)
        f.between([xs[o_] for o_ in OUT], 1, 3)
    parts = []  # (vars over mem, outer pair)
    for (a, b), op in pair_cols.items():
        if g in (a, b):
            xs = {p: f.var() for p in mem}
            n = split(g, b if g == a else a)
            f.between(list(xs.values()), n, n)
            parts.append((xs, op))
    for o_ in OUT:
        if SLACK >= 0:
            f.between([xs[o_] for xs in slots], max(0, e[g][o_] - SLACK), e[g][o_] + SLACK)
    fixed = [c for c in FIXED if any(grp(p) == g for p in c)]
    fixed += [tuple(four) + op for four, op in omit_cols if OMITTED[g] in four]
    held = set()
    for c in fixed:
        held.update(itertools.combinations(sorted(c), 2))
    T = lambda v: [v]
    for a, b in itertools.combinations(mem + OUT, 2):
        if a in OUT and b in OUT:
            continue
        if (a, b) in held:
            continue
        lits = []
        for xs in slots:
            y = f.var()
            f.add([-y, xs[a]]); f.add([-y, xs[b]])
            lits.append(y)
        for xs, op in parts:
            if b in OUT:
                if b in op:
                    lits.append(xs[a])
            else:
                y = f.var()
                f.add([-y, xs[a]]); f.add([-y, xs[b]])
                lits.append(y)
        f.add(lits)
    for a, b in extra.get(g, []):
        lits = []
        for xs in slots:
            y = f.var()
            f.add([-y, xs[a]]); f.add([-y, xs[b]])
            lits.append(y)
        f.add(lits)
    for p in mem:
        d = sum(1 for c in fixed if p in c)
        lo, hi = (5, 6) if p in OMITTED else (4, 5)
        xs = [s[p] for s in slots] + [pt[0][p] for pt in parts]
        f.between(xs, max(0, lo - d), hi - d)
    # symmetry of the free slots: order by holding two chosen positions
    a, b = mem[3], mem[4]
    for A, B in zip(slots, slots[1:]):
        f.add([-B[a], A[a]])
        f.add([-A[a], -B[a], -B[b], A[b]])
        f.add([A[a], B[a], -B[b], A[b]])
    with tempfile.NamedTemporaryFile('w', suffix='.cnf', delete=False) as o:
        o.write('p cnf %d %d\n' % (f.n, len(f.cl)))
        for c in f.cl:
            o.write(' '.join(map(str, c)) + ' 0\n')
        name = o.name
    try:
        r = subprocess.run(['cadical', '-q', '--seed=%d' % seed, '-t', str(timeout), name],
                           capture_output=True, text=True)
    finally:
        os.unlink(name)
    vals = set()
    sat = False
    for line in r.stdout.split('\n'):
        if line.startswith('s SATISFIABLE'):
            sat = True
        if line.startswith('v'):
            vals.update(int(t) for t in line.split()[1:] if int(t) > 0)
    if not sat:
        sys.stderr.write('group %d: %s\n' % (g, [l for l in r.stdout.split('\n') if l.startswith('s ')]))
        return None
    own = [tuple(sorted(p for p, v in xs.items() if v in vals)) for xs in slots]
    got = {}
    for (xs, op) in parts:
        got[op] = sorted(p for p, v in xs.items() if v in vals)
    return own, got


def main():
    seed = int(sys.argv[1])
    timeout = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    rng = random.Random(seed)
    while True:
        pl = plan(rng)
        if pl:
            break
    omit_cols, pair_cols, e, extra = pl
    further = list(FIXED) + [tuple(sorted(four + op)) for four, op in omit_cols]
    halves = {}
    only = os.environ.get('N85_ONLY')
    for g in ([int(only)] if only else range(G)):
        r = solve_group(g, omit_cols, pair_cols, e, extra, seed, timeout)
        if r is None:
            sys.stderr.write('seed %d: group %d failed\n' % (seed, g))
            sys.exit(1)
        own, got = r
        further += own
        for gh, op in pair_cols.items():
            if g in gh:
                halves.setdefault(gh, []).extend(got[op])
        sys.stderr.write('seed %d: group %d solved\n' % (seed, g))
    for gh, op in pair_cols.items():
        further.append(tuple(sorted(halves[gh] + list(op))))
    cols = sorted(rule_cols() + further)
    sys.stderr.write('checks: %s\n' % (check(cols, further),))
    for c in cols:
        print(''.join('%-2d' % p if p < 10 else '%d' % p for p in c))


if __name__ == '__main__':
    main()

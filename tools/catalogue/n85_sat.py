#!/usr/bin/env python3
"""Encode the 84 further columns of the 85-number 2-if-2 table as CNF.

The 168 transversal columns (x, y, x+y, 2x+y, y-x, 2x-y mod 13, without
(5, 12)) are fixed; the CNF chooses the other columns in slots of a fixed
shape (one-group slots per group, 18 mixed slots), with the position
degrees and the pair coverage as constraints.  Usage:
  n85_sat.py encode out.cnf        write the CNF and out.cnf.map
  n85_sat.py decode out.cnf model  print the 252 columns, checked
"""
import sys, itertools, json

G = 6
OUT = list(range(79, 86))
OMIT = (5, 12)


def grp(p):
    return (p - 1) // 13 if p <= 78 else -1


def rule_cols():
    cols = []
    for u in range(13):
        for v in range(13):
            if (u, v) == OMIT:
                continue
            x = [u, v, u + v, 2 * u + v, v - u, 2 * u - v]
            cols.append(tuple(sorted(13 * g + 1 + (x[g] % 13) for g in range(6))))
    return cols


OMITTED = [13 * g + 1 + (x % 13) for g, x in enumerate(
    [OMIT[0], OMIT[1], OMIT[0] + OMIT[1], 2 * OMIT[0] + OMIT[1], OMIT[1] - OMIT[0], 2 * OMIT[0] - OMIT[1]])]

FIXED = [(1, 2, 3, 7, 13, 79), (40, 41, 44, 45, 48, 51), (72, 74, 76, 78, 80, 85)]
ONE_GROUP = [11, 11, 10, 11, 12, 11]
MIXED = 18
SHAPED = True


class CNF:
    def __init__(self):
        self.n = 0
        self.cl = []

    def var(self):
        self.n += 1
        return self.n

    def add(self, c):
        self.cl.append(c)

    def atmost(self, xs, k):
        # sequential counter
        n = len(xs)
        if k >= n:
            return
        if k == 0:
            for x in xs:
                self.add([-x])
            return
        s = [[self.var() for _ in range(k)] for _ in range(n)]
        self.add([-xs[0], s[0][0]])
        for j in range(1, k):
            self.add([-s[0][j]])
        for i in range(1, n):
            self.add([-xs[i], s[i][0]])
            self.add([-s[i - 1][0], s[i][0]])
            for j in range(1, k):
                self.add([-xs[i], -s[i - 1][j - 1], s[i][j]])
                self.add([-s[i - 1][j], s[i][j]])
            self.add([-xs[i], -s[i - 1][k - 1]])

    def atleast(self, xs, k):
        self.atmost([-x for x in xs], len(xs) - k)

    def between(self, xs, lo, hi):
        if lo > 0:
            self.atleast(xs, lo)
        self.atmost(xs, hi)


def encode(path):
    f = CNF()
    slots = []  # (kind, group) kind 'one' or 'mix'
    fixed_in = {}
    for c in FIXED:
        gs = {grp(p) for p in c if p <= 78}
        fixed_in.setdefault(gs.pop(), []).append(c)
    for g in range(G):
        for _ in range(ONE_GROUP[g] - len(fixed_in.get(g, []))):
            slots.append(('one', g))
    if SHAPED:
        # The omitted pairs by three columns of four omitted positions and two
        # outer ones; one column of two positions of g, two of h and two outer
        # positions for every two groups g < h.
        o = OMITTED
        for four in ((o[0], o[1], o[2], o[3]), (o[0], o[1], o[4], o[5]), (o[2], o[3], o[4], o[5])):
            slots.append(('omit', four))
        for g, h in itertools.combinations(range(G), 2):
            slots.append(('pair', (g, h)))
    else:
        for _ in range(MIXED):
            slots.append(('mix', -1))
    members = lambda g: list(range(13 * g + 1, 13 * g + 14))
    x = []
    for kind, g in slots:
        if kind == 'one':
            allowed = members(g) + OUT
        elif kind == 'omit':
            allowed = list(g) + OUT
        elif kind == 'pair':
            allowed = members(g[0]) + members(g[1]) + OUT
        else:
            allowed = list(range(1, 86))
        x.append({p: f.var() for p in allowed})
    for s, (kind, g) in enumerate(slots):
        xs = x[s]
        allv = list(xs.values())
        f.between(allv, 6, 6)
        if kind == 'omit':
            for p in g:
                f.add([xs[p]])
            f.between([xs[o] for o in OUT], 2, 2)
        elif kind == 'pair':
            f.between([xs[p] for p in members(g[0])], 2, 2)
            f.between([xs[p] for p in members(g[1])], 2, 2)
            f.between([xs[o] for o in OUT], 2, 2)
        else:
            f.between([xs[o] for o in OUT], 1, 3)
        if kind == 'mix':
            for gg in range(G):
                f.add([xs[p] for p in range(1, 79) if grp(p) != gg])
    # coverage: pairs already held by the rule columns or the fixed columns are skipped
    rule = rule_cols()
    held = set()
    for c in rule + FIXED:
        for a, b in itertools.combinations(c, 2):
            held.add((a, b))
    for a in range(1, 86):
        for b in range(a + 1, 86):
            if (a, b) in held:
                continue
            lits = []
            for s in range(len(slots)):
                if a in x[s] and b in x[s]:
                    y = f.var()
                    f.add([-y, x[s][a]])
                    f.add([-y, x[s][b]])
                    lits.append(y)
            assert lits, (a, b)
            f.add(lits)
    # degrees in the further columns
    fixed_deg = {}
    for c in FIXED:
        for p in c:
            fixed_deg[p] = fixed_deg.get(p, 0) + 1
    for p in range(1, 86):
        xs = [x[s][p] for s in range(len(slots)) if p in x[s]]
        d = fixed_deg.get(p, 0)
        if p >= 79:
            lo = hi = 20
        elif p in OMITTED:
            lo, hi = 5, 6
        else:
            lo, hi = 4, 5
        f.between(xs, max(0, lo - d), hi - d)
    # Slots of one kind are interchangeable: order them by whether they hold
    # two chosen positions (descending, lexicographically) to cut symmetry.
    for s in range(len(slots) - 1):
        if slots[s] != slots[s + 1]:
            continue
        kind, g = slots[s]
        a, b = (13 * g + 4, 13 * g + 5) if kind == 'one' else (82, 83)
        A, B = x[s], x[s + 1]
        f.add([-B[a], A[a]])
        f.add([-A[a], -B[a], -B[b], A[b]])
        f.add([A[a], B[a], -B[b], A[b]])
    with open(path, 'w') as o:
        o.write('p cnf %d %d\n' % (f.n, len(f.cl)))
        for c in f.cl:
            o.write(' '.join(map(str, c)) + ' 0\n')
    with open(path + '.map', 'w') as o:
        json.dump([{str(p): v for p, v in xs.items()} for xs in x], o)


def decode(path, model):
    vals = set()
    for line in open(model):
        if line.startswith('v'):
            for t in line.split()[1:]:
                v = int(t)
                if v > 0:
                    vals.add(v)
    slots = json.load(open(path + '.map'))
    further = [tuple(sorted(int(p) for p, v in s.items() if v in vals)) for s in slots] + FIXED
    cols = sorted(rule_cols() + further)
    ok = check(cols, further)
    for c in cols:
        print(''.join('%-2d' % p if p < 10 else '%d' % p for p in c))
    sys.stderr.write('checks: %s\n' % ok)


def check(cols, further):
    problems = []
    if len(cols) != 252 or len(set(cols)) != 252:
        problems.append('count/distinct')
    m = {}
    for c in cols:
        if len(set(c)) != 6:
            problems.append('size')
        for a, b in itertools.combinations(c, 2):
            m[(a, b)] = m.get((a, b), 0) + 1
    unc = sum(1 for a in range(1, 86) for b in range(a + 1, 86) if (a, b) not in m)
    if unc:
        problems.append('uncovered %d' % unc)
    if max(m.values()) > 7:
        problems.append('pair multiplicity %d' % max(m.values()))
    deg = [0] * 86
    for c in cols:
        for p in c:
            deg[p] += 1
    if any(deg[p] != 20 for p in OUT):
        problems.append('outer degrees')
    if sorted(deg[1:79]).count(17) != 32 or sorted(deg[1:79]).count(18) != 46:
        problems.append('inner degrees')
    one = [0] * 6
    for c in further:
        gs = {grp(p) for p in c if p <= 78}
        if len(gs) == 1:
            one[gs.pop()] += 1
    if one != ONE_GROUP:
        problems.append('one-group %s' % one)
    # irredundancy: every column holds a pair no other column holds
    for c in cols:
        if all(m[pq] > 1 for pq in itertools.combinations(c, 2)):
            problems.append('redundant %s' % (c,))
    return problems or 'all good'


if __name__ == '__main__':
    if sys.argv[1] == 'encode':
        encode(sys.argv[2])
    else:
        decode(sys.argv[2], sys.argv[3])

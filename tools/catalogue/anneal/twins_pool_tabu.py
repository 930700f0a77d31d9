#!/usr/bin/env python3
"""A six-number 2-if-2 state with two twin pairs (the numbering of
`klb-anneal pairs-free` in twin mode and `pairs-twins-tabu`: the last four
positions are the pairs (N-3, N-2) and (N-1, N)) as a `klb-anneal
cover-tabu-file` problem, each twin pair drawn together as one position, and
its answer read back.

Elements: every pair of the drawn-together positions but the two twins'.
Candidates by kind, each kind with the state's count: kind 0 the columns
through both twins (two single positions), kind 1 and 2 those through one
(four single positions), all of them; kind 3 the plain columns, a pool: every
six-set of single positions that shares at least `near` positions with a plain
column of the state (the state's own columns are the start).

  twins_pool_tabu.py instance STATE OUT [near]
  twins_pool_tabu.py decode OUT ANSWER TABLE
"""
import collections
import itertools
import os
import sys


# The state's reading and writing are the twin repair's.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sat"))
from twins_repair import parse, read, text  # noqa: E402,F401


def instance(state, out, near):
    cols, _ = read(state)
    n = max(max(c) for c in cols)
    singles = n - 4
    ta, tb = singles + 1, singles + 2
    X = list(range(1, singles + 1))

    def contract(c):
        s = tuple(sorted(p for p in c if p <= singles))
        t = (ta,) * (n - 3 in c) + (tb,) * (n - 1 in c)
        return s + t

    work = [contract(c) for c in cols]
    kind_of = lambda c: 0 if ta in c and tb in c else 1 if ta in c else 2 if tb in c else 3
    pts = X + [ta, tb]
    elems = [pr for pr in itertools.combinations(pts, 2) if pr != (ta, tb)]
    index = {pr: i for i, pr in enumerate(elems)}
    cands = [[] for _ in range(4)]
    cands[0] = [c + (ta, tb) for c in itertools.combinations(X, 2)]
    cands[1] = [c + (ta,) for c in itertools.combinations(X, 4)]
    cands[2] = [c + (tb,) for c in itertools.combinations(X, 4)]
    pool = set()
    for c in work:
        if kind_of(c) != 3:
            continue
        rest = [p for p in X if p not in c]
        for keep in range(near, 7):
            for a in itertools.combinations(c, keep):
                for b in itertools.combinations(rest, 6 - keep):
                    pool.add(tuple(sorted(a + b)))
    cands[3] = sorted(pool)
    quota = collections.Counter(kind_of(c) for c in work)
    allc = [(k, c) for k in range(4) for c in cands[k]]
    where = {c: i for i, (_, c) in enumerate(allc)}
    with open(out, 'w') as f:
        f.write('# twin-pair state %s drawn together: twins_pool_tabu.py instance %s %s %d\n' % (state, state, out, near))
        f.write('t 2\nelements %d\nquota %s\n' % (len(elems), ' '.join(str(quota[k]) for k in range(4))))
        for k, c in allc:
            mask = sum(1 << (p - 1) for p in c)
            es = [index[pr] for pr in itertools.combinations(c, 2) if pr in index]
            f.write('c %d -1 %d %s\n' % (k, mask, ' '.join(map(str, es))))
        for c in work:
            key = tuple(sorted(p for p in c if p <= singles)) + tuple(p for p in c if p > singles)
            if key in where:
                f.write('s %d\n' % where[key])
    with open(out + '.cands', 'w') as f:
        f.write('%d\n' % n)
        f.writelines(' '.join(map(str, c)) + '\n' for _, c in allc)
    print('%d elements, candidates %s, quota %s' % (len(elems), [len(x) for x in cands], dict(quota)), file=sys.stderr)


def decode(out, answer, table):
    lines = open(out + '.cands').read().split('\n')
    n = int(lines[0])
    singles = n - 4
    cands = [tuple(map(int, l.split())) for l in lines[1:] if l.strip()]
    head = [l.rstrip('\n') for l in open(answer) if l.startswith('#')]
    cols = []
    for l in open(answer):
        if l.startswith('x '):
            c = cands[int(l.split()[1])]
            full = [p for p in c if p <= singles]
            if singles + 1 in c:
                full += [n - 3, n - 2]
            if singles + 2 in c:
                full += [n - 1, n]
            cols.append(sorted(full))
    cols.sort()
    cov = collections.Counter(pr for c in cols for pr in itertools.combinations(c, 2))
    deg = collections.Counter(p for c in cols for p in c)
    missing = [pr for pr in itertools.combinations(range(1, n + 1), 2) if cov[pr] == 0]
    print('%d columns, %d pairs open, degrees %d to %d' % (len(cols), len(missing), min(deg.values()), max(deg.values())),
          file=sys.stderr)
    with open(table, 'w') as f:
        if missing:
            f.write('# not a table yet: %d pairs open\n' % len(missing))
        f.writelines(h + '\n' for h in head)
        f.write('[O6N%dF0G22V01]\n' % n)
        f.writelines('"%s"\n' % text(c, 42 <= n <= 54) for c in cols)


if __name__ == '__main__':
    a = sys.argv[1:]
    if a[:1] == ['instance'] and len(a) >= 3:
        instance(a[1], a[2], int(a[3]) if len(a) > 3 else 4)
    elif a[:1] == ['decode'] and len(a) == 4:
        decode(a[1], a[2], a[3])
    else:
        print(__doc__)
        sys.exit(2)

#!/usr/bin/env python3
"""A triple covering of N positions by COUNT columns of K, written out as a
problem for `klb-anneal cover-tabu-file`.

Every triple is an element and every column a candidate (kind 0). With
`--left L` up to L triples may stay open: L more candidates of kind 1, each
holding one triple alone (mask: its three positions), stand in for them, so the
search moves the open triples wherever they cost least. `--open "a b c"` names
a triple that is not asked and that no column may hold. START lists columns to
begin from (one a line, '#' lines skipped); those through a named open triple
are left out.

  python3 instance_triples.py N K COUNT OUT [START] [--left L] [--open "a b c"]...
  python3 instance_triples.py decode OUT ANSWER TABLE   (the columns, sorted, with
        a "# open" head naming the triples no column holds)
"""
import itertools
import os
import sys


# Columns as masks and the reading of a start: the 3-if-4 problem's.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lotto"))
from instance_3if4 import columns, mask  # noqa: E402


def instance(n, k, count, out, start, left, opened):
    trip = [t for t in itertools.combinations(range(1, n + 1), 3) if t not in opened]
    index = {t: i for i, t in enumerate(trip)}
    cands = [c for c in itertools.combinations(range(1, n + 1), k)
             if not any(set(o) <= set(c) for o in opened)]
    ci = {c: i for i, c in enumerate(cands)}
    held = set()
    with open(out, 'w') as f:
        f.write("elements %d\nquota %d %d\nt 3\n" % (len(trip), count, left))
        for c in cands:
            f.write("c 0 -1 %d %s\n" % (mask(c), ' '.join(str(index[t]) for t in itertools.combinations(c, 3))))
        if left:
            for t in trip:
                f.write("c 1 -1 %d %d\n" % (mask(t), index[t]))
        for c in start:
            if c in ci:
                f.write("s %d\n" % ci[c])
                held.update(itertools.combinations(c, 3))
        # The stand-ins begin on triples the start leaves open.
        spare = [t for t in trip if t not in held][:left]
        for t in spare:
            f.write("s %d\n" % (len(cands) + index[t]))
    with open(out + '.cands', 'w') as f:
        f.write("# %d\n" % n)
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in cands))


def decode(out, answer, table):
    lines = open(out + '.cands').read().splitlines()
    n = int(lines[0].split()[1])
    cands = [tuple(map(int, l.split())) for l in lines[1:]]
    chosen = sorted(cands[int(l.split()[1])] for l in open(answer)
                    if l.startswith('x ') and int(l.split()[1]) < len(cands))
    held = {t for c in chosen for t in itertools.combinations(c, 3)}
    left = [t for t in itertools.combinations(range(1, n + 1), 3) if t not in held]
    with open(table, 'w') as f:
        f.write("# %d columns, open %d:%s\n" % (len(chosen), len(left), ''.join(' ' + '-'.join(map(str, t)) for t in left)))
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in chosen))
    print(len(chosen), 'columns,', len(left), 'triples open')


def main(a):
    if a and a[0] == 'decode':
        return decode(*a[1:4])
    left, opened, rest = 0, [], []
    i = 0
    while i < len(a):
        if a[i] == '--left':
            left = int(a[i + 1])
            i += 2
        elif a[i] == '--open':
            opened.append(tuple(sorted(map(int, a[i + 1].split()))))
            i += 2
        else:
            rest.append(a[i])
            i += 1
    if len(rest) < 4:
        sys.exit(__doc__)
    n, k, count, out = int(rest[0]), int(rest[1]), int(rest[2]), rest[3]
    start = columns(rest[4]) if len(rest) > 4 else []
    instance(n, k, count, out, start, left, opened)


if __name__ == '__main__':
    main(sys.argv[1:])

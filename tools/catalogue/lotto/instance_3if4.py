#!/usr/bin/env python3
"""A 3-if-4 table written out as a problem for `klb-anneal cover-tabu-file`.

Every set of four positions is an element; every column of k positions (none
fixed, strictly between the first and last fixed columns when some are given)
is a candidate, covering the sets of four it meets in three. With `pairs` each
pair of positions is an element too. Candidates that share an element share
two positions, hence "t 2".

  python3 instance_3if4.py N K COUNT OUT [START] [--first C,C,..] [--last C,..] [--pairs]
      [--forbid C,C,..]   (columns no candidate may be: those of a neighbouring table)
  python3 instance_3if4.py decode OUT ANSWER TABLE   (the chosen columns, sorted)

Columns are positions separated by blanks; START lists one column a line.
"""
import itertools
import sys


def mask(c):
    m = 0
    for p in c:
        m |= 1 << (p - 1)
    return m


def columns(path):
    return [tuple(sorted(map(int, l.split()))) for l in open(path) if l.strip() and not l.startswith('#')]


def instance(n, k, count, out, start, first, last, pairs, forbid=()):
    fours = list(itertools.combinations(range(1, n + 1), 4))
    index = {q: i for i, q in enumerate(fours)}
    pidx = {}
    if pairs:
        for p in itertools.combinations(range(1, n + 1), 2):
            pidx[p] = len(fours) + len(pidx)

    def covers(c):
        cs = set(c)
        r = [index[q] for q in fours if len(cs.intersection(q)) >= 3]
        if pairs:
            r += [pidx[p] for p in itertools.combinations(c, 2)]
        return r

    fixed = first + last
    done = set()
    for f in fixed:
        done.update(covers(f))
    elems = [e for e in range(len(fours) + len(pidx)) if e not in done]
    ren = {e: i for i, e in enumerate(elems)}
    lo = first[-1] if first else None
    hi = last[0] if last else None
    cands = [c for c in itertools.combinations(range(1, n + 1), k)
             if (lo is None or c > lo) and (hi is None or c < hi) and c not in fixed and c not in forbid]
    with open(out, 'w') as f:
        f.write(f"elements {len(elems)}\nquota {count - len(fixed)}\nt 2\n")
        for c in cands:
            f.write("c 0 -1 %d %s\n" % (mask(c), ' '.join(str(ren[e]) for e in covers(c) if e in ren)))
        ci = {c: i for i, c in enumerate(cands)}
        for c in start:
            if c in ci:
                f.write("s %d\n" % ci[c])
    with open(out + '.cands', 'w') as f:
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in fixed))
        f.write('# candidates\n')
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in cands))


def decode(out, answer, table):
    lines = open(out + '.cands').read().split('# candidates\n')
    fixed = [tuple(map(int, l.split())) for l in lines[0].splitlines()]
    cands = [tuple(map(int, l.split())) for l in lines[1].splitlines()]
    text = open(answer).read()
    if '# open 0' not in text:
        sys.exit('the answer leaves sets open')
    chosen = fixed + [cands[int(l.split()[1])] for l in text.splitlines() if l.startswith('x ')]
    with open(table, 'w') as f:
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in sorted(chosen)))


def main(a):
    if a and a[0] == 'decode':
        return decode(*a[1:4])
    opts = {'--first': [], '--last': [], '--forbid': []}
    pairs = '--pairs' in a
    rest = []
    i = 0
    while i < len(a):
        if a[i] in opts:
            opts[a[i]] = [tuple(map(int, c.split())) for c in a[i + 1].split(',')]
            i += 2
        elif a[i] == '--pairs':
            i += 1
        else:
            rest.append(a[i])
            i += 1
    n, k, count, out = int(rest[0]), int(rest[1]), int(rest[2]), rest[3]
    start = columns(rest[4]) if len(rest) > 4 else []
    instance(n, k, count, out, start, opts['--first'], opts['--last'], pairs, set(opts['--forbid']))


if __name__ == '__main__':
    main(sys.argv[1:])

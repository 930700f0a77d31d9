#!/usr/bin/env python3
"""A 3-if-4 table (or t if m, `--tm T M`) written out as a problem for
`klb-anneal cover-tabu-file`.

Every set of m positions is an element; every column of k positions (none
fixed, strictly between the first and last fixed columns when some are given)
is a candidate, covering the m-sets it meets in t or more. `--fixed FILE`
keeps the columns of FILE (one a line, or a job's `base` lines, its modules)
wherever they sort. With `--pairs` each
pair of positions is an element too, with `--triples` each triple. Candidates
that share an m-set share 2t - m positions (two for 3 if 4, three for 4 if 5),
which the problem's "t" line says.

  python3 instance_3if4.py N K COUNT OUT [START] [--first C,C,..] [--last C,..] [--pairs]
                           [--triples] [--tm T M] [--fixed FILE] [--job JOB]

`--job JOB` takes a job's first, last and forbidden columns and its pairs line.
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


def based(path):
    """A job's `base` columns (two characters a position), else a column a line."""
    base = [l.split('"')[1] for l in open(path) if l.startswith('base "')]
    if not base:
        return columns(path)
    return [tuple(sorted(int(b[i:i + 2]) for i in range(0, len(b), 2) if b[i:i + 2].strip())) for b in base]


def job_columns(path):
    """The first, last and forbidden columns of a job, and whether it asks the pairs."""
    import shlex
    got = {'first': [], 'last': [], 'forbid': []}
    pairs = True
    for line in open(path):
        w = line.split()
        if not w or w[0].startswith('#'):
            continue
        if w[0] in got:
            got[w[0]] += [tuple(sorted(int(c[i:i + 2]) for i in range(0, len(c), 2))) for c in shlex.split(line)[1:]]
        elif w[0] == 'pairs':
            pairs = w[1] != '0'
    return got['first'], got['last'], set(got['forbid']), pairs


def instance(n, k, count, out, start, first, last, pairs, triples=False, tm=(3, 4), kept=(),
             forbid=frozenset()):
    t, m = tm
    msets = list(itertools.combinations(range(1, n + 1), m))
    index = {q: i for i, q in enumerate(msets)}
    extra = {}
    for size, wanted in ((2, pairs), (3, triples)):
        if wanted:
            for p in itertools.combinations(range(1, n + 1), size):
                extra[p] = len(msets) + len(extra)

    def covers(c):
        # The m-sets with j >= t positions in c: j of the column, m - j outside it.
        rest = [p for p in range(1, n + 1) if p not in c]
        r = []
        for j in range(t, min(m, len(c)) + 1):
            for a in itertools.combinations(c, j):
                for b in itertools.combinations(rest, m - j):
                    r.append(index[tuple(sorted(a + b))])
        r.sort()
        r += [extra[p] for size in (2, 3) for p in itertools.combinations(c, size) if p in extra]
        return r

    fixed = first + last + [c for c in kept if c not in first + last]
    done = set()
    for f in fixed:
        done.update(covers(f))
    elems = [e for e in range(len(msets) + len(extra)) if e not in done]
    ren = {e: i for i, e in enumerate(elems)}
    lo = first[-1] if first else None
    hi = last[0] if last else None
    cands = [c for c in itertools.combinations(range(1, n + 1), k)
             if (lo is None or c > lo) and (hi is None or c < hi) and c not in fixed and c not in forbid]
    with open(out, 'w') as f:
        f.write(f"elements {len(elems)}\nquota {count - len(fixed)}\nt {max(1, 2 * t - m)}\n")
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
    opts = {'--first': [], '--last': []}
    kept = []
    pairs = '--pairs' in a
    triples = '--triples' in a
    tm = (3, 4)
    forbid = set()
    rest = []
    i = 0
    while i < len(a):
        if a[i] == '--job':
            opts['--first'], opts['--last'], forbid, pairs = job_columns(a[i + 1])
            i += 2
        elif a[i] in opts:
            opts[a[i]] = [tuple(map(int, c.split())) for c in a[i + 1].split(',')]
            i += 2
        elif a[i] == '--fixed':
            kept = based(a[i + 1])
            i += 2
        elif a[i] in ('--pairs', '--triples'):
            i += 1
        elif a[i] == '--tm':
            tm = (int(a[i + 1]), int(a[i + 2]))
            i += 3
        else:
            rest.append(a[i])
            i += 1
    n, k, count, out = int(rest[0]), int(rest[1]), int(rest[2]), rest[3]
    start = columns(rest[4]) if len(rest) > 4 else []
    instance(n, k, count, out, start, opts['--first'], opts['--last'], pairs, triples, tm, kept, forbid)


if __name__ == '__main__':
    main(sys.argv[1:])

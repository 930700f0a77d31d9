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
`--excuse` names positions whose sets of four need not be met when they hold
them all (a table whose other columns make those good); `--forbid` names
columns no candidate may be (those of the neighbouring tables). `--group` asks
for a table that a renaming of the positions (IMAGES: the new places of 1..N)
carries onto itself: elements and candidates are then whole orbits, of kinds by
their size (smallest first), QUOTAS the number of orbits of each kind (no fixed
columns, pairs or forbidden columns with it).
      [--excuse "P P"] [--forbid C,C,..] [--group IMAGES --quotas "Q Q .."]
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
             forbid=frozenset(), excuse=()):
    t, m = tm
    msets = [q for q in itertools.combinations(range(1, n + 1), m) if not excuse or not set(excuse) <= set(q)]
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
                    q = tuple(sorted(a + b))
                    if q in index:  # not an excused set
                        r.append(index[q])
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


def orbit(c, img):
    out, x = [], tuple(c)
    while x not in out:
        out.append(x)
        x = tuple(sorted(img[p] for p in x))
    return out


def instance_group(n, k, count, out, start, img, quotas, excuse=()):
    fours = [q for q in itertools.combinations(range(1, n + 1), 4) if not excuse or not set(excuse) <= set(q)]
    eorb = {}
    for q in fours:
        if q not in eorb:
            i = len(set(eorb.values()))
            for x in orbit(q, img):
                eorb[x] = i
    reps, seen = [], set()
    for c in itertools.combinations(range(1, n + 1), k):
        if c not in seen:
            o = orbit(c, img)
            seen.update(o)
            reps.append(o)
    sizes = sorted({len(o) for o in reps})
    if len(quotas) != len(sizes) or sum(q * z for q, z in zip(quotas, sizes)) != count:
        sys.exit(f'orbit sizes {sizes}: quotas {quotas} do not make {count} columns')
    kind = {z: i for i, z in enumerate(sizes)}
    starts = {c for c in start}
    with open(out, 'w') as f:
        f.write(f"elements {len(set(eorb.values()))}\nquota {' '.join(map(str, quotas))}\nt 2\n")
        chosen = []
        for i, o in enumerate(reps):
            cs = set(o[0])
            els = sorted({eorb[q] for q in fours if len(cs.intersection(q)) >= 3})
            m = 0
            for c in o:
                m |= mask(c)
            f.write("c %d -1 %d %s\n" % (kind[len(o)], m, ' '.join(map(str, els))))
            if starts.intersection(o):
                chosen.append(i)
        f.write(''.join(f"s {i}\n" for i in chosen))
    with open(out + '.cands', 'w') as f:
        f.write('# candidates\n')
        f.write(''.join(';'.join(' '.join(map(str, c)) for c in o) + '\n' for o in reps))


def decode(out, answer, table):
    lines = open(out + '.cands').read().split('# candidates\n')
    fixed = [tuple(map(int, l.split())) for l in lines[0].splitlines()]
    text = open(answer).read()
    if '# open 0' not in text:
        sys.exit('the answer leaves sets open')
    chosen = list(fixed)
    for l in text.splitlines():
        if l.startswith('x '):
            # A candidate of a group's instance is a whole orbit, its columns split by ';'.
            chosen += [tuple(map(int, c.split())) for c in lines[1].splitlines()[int(l.split()[1])].split(';')]
    with open(table, 'w') as f:
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in sorted(chosen)))


def main(a):
    if a and a[0] == 'decode':
        return decode(*a[1:4])
    opts = {'--first': [], '--last': [], '--forbid': []}
    excuse, img, quotas = (), None, []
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
        elif a[i] == '--group':
            img = dict(zip(range(1, 100), map(int, a[i + 1].split())))
            i += 2
        elif a[i] == '--quotas':
            quotas = list(map(int, a[i + 1].split()))
            i += 2
        elif a[i] == '--excuse':
            excuse = tuple(map(int, a[i + 1].split()))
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
    if img is not None:
        if sorted(img.values()) != list(range(1, n + 1)) or pairs or opts['--first'] or opts['--last'] or opts['--forbid']:
            sys.exit('--group: the images of 1..N once each, and no pairs, fixed or forbidden columns')
        return instance_group(n, k, count, out, start, img, quotas, excuse)
    forbid = set(forbid) | {tuple(sorted(c)) for c in opts['--forbid']}
    instance(n, k, count, out, start, opts['--first'], opts['--last'], pairs, triples, tm, kept, forbid, excuse)


if __name__ == '__main__':
    main(sys.argv[1:])

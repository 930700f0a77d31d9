#!/usr/bin/env python3
"""A six-number t-if-6 table (4 if 6, 5 if 6) written out as a problem for
`klb-anneal cover-tabu-file`.

Every set of six positions is an element and every column a candidate,
covering the sets of six it meets in t or more. Two candidates that share an
element share 2t - 6 positions, hence the "t" line.

With --groups the positions 1..N are cut into consecutive groups of the given
sizes, and with --kinds only columns of the kinds listed are candidates. A
column's kind is what it takes of each group: its parts, each written as the
size of the group and the positions taken there, "+" between the parts and
";" between kinds. "3:3+3:3" is two whole groups of three, "2:2+3:3+3:1" a
group of two, one of three and one position of a third.

With --most "P P P P:K" only columns holding K or fewer of those positions are
candidates: with four positions and K = 2, no table of them guarantees 3 if 4.

  python3 instance_tif6.py N T COUNT OUT [START] [--groups 3,3,3,3,3,2 --kinds "3:3+3:3;..."]
                           [--most "1 2 4 17:2"]
  python3 instance_tif6.py decode OUT ANSWER TABLE   (the chosen columns, checked, sorted)

START lists one column a line (positions separated by blanks, or a data
section's quoted columns). OUT.cands keeps the candidates for `decode`.
"""
import itertools
import sys


def mask(c):
    m = 0
    for p in c:
        m |= 1 << (p - 1)
    return m


def parse(line):
    line = line.strip()
    if line.startswith('"'):
        body = line.strip('"')
        return tuple(sorted(int(body[i:i + 2]) for i in range(0, len(body), 2)))
    return tuple(sorted(map(int, line.split())))


def columns(path):
    return [parse(l) for l in open(path)
            if l.strip() and not l.startswith('#') and not l.startswith('[')]


def ball(c, n, t):
    """The sets of six meeting c in t or more, c itself first."""
    rest = [p for p in range(1, n + 1) if p not in c]
    out = [c]
    for d in range(1, 6 - t + 1):
        for gone in itertools.combinations(c, d):
            keep = [p for p in c if p not in gone]
            for new in itertools.combinations(rest, d):
                out.append(tuple(sorted(keep + list(new))))
    return out


def kind_of(c, group_of, sizes):
    parts = {}
    for p in c:
        parts[group_of[p]] = parts.get(group_of[p], 0) + 1
    return tuple(sorted((sizes[g], k) for g, k in parts.items()))


def parse_kind(text):
    return tuple(sorted(tuple(map(int, part.split(':'))) for part in text.split('+')))


def instance(n, t, count, out, start, sizes, kinds, most):
    sets = list(itertools.combinations(range(1, n + 1), 6))
    index = {s: i for i, s in enumerate(sets)}
    allowed = sets
    if most:
        few, k = most
        allowed = [c for c in allowed if len(few.intersection(c)) <= k]
    if kinds:
        if sum(sizes) != n:
            sys.exit(f"the groups hold {sum(sizes)} positions, not {n}")
        group_of = {}
        for g, size in enumerate(sizes):
            for _ in range(size):
                group_of[len(group_of) + 1] = g
        allowed = [c for c in allowed if kind_of(c, group_of, sizes) in kinds]
    held = set()
    with open(out, 'w') as f:
        f.write(f"elements {len(sets)}\nquota {count}\nt {2 * t - 6}\n")
        for c in allowed:
            b = ball(c, n, t)
            held.update(b)
            f.write("c 0 -1 %d %s\n" % (mask(c), ' '.join(str(index[x]) for x in b)))
        ci = {c: i for i, c in enumerate(allowed)}
        for c in start:
            if c in ci:
                f.write("s %d\n" % ci[c])
    if len(held) < len(sets):
        sys.exit(f"{len(sets) - len(held)} sets of six meet no candidate in {t}: the kinds make no table")
    with open(out + '.cands', 'w') as f:
        f.write(f"{n} {t}\n")
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in allowed))


def decode(out, answer, table):
    lines = open(out + '.cands').read().splitlines()
    n, t = map(int, lines[0].split())
    sets = list(itertools.combinations(range(1, n + 1), 6))
    cands = [tuple(map(int, l.split())) for l in lines[1:]]
    text = open(answer).read()
    chosen = sorted(cands[int(l.split()[1])] for l in text.splitlines() if l.startswith('x '))
    cs = [set(c) for c in chosen]
    left = [s for s in sets if not any(len(c.intersection(s)) >= t for c in cs)]
    if left:
        sys.exit(f'{len(left)} sets of six open')
    with open(table, 'w') as f:
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in chosen))


def main(a):
    if a and a[0] == 'decode':
        return decode(*a[1:4])
    opts = {'--groups': '', '--kinds': '', '--most': ''}
    rest = []
    i = 0
    while i < len(a):
        if a[i] in opts:
            opts[a[i]] = a[i + 1]
            i += 2
        else:
            rest.append(a[i])
            i += 1
    n, t, count, out = int(rest[0]), int(rest[1]), int(rest[2]), rest[3]
    start = columns(rest[4]) if len(rest) > 4 else []
    sizes = [int(x) for x in opts['--groups'].split(',') if x]
    kinds = {parse_kind(k) for k in opts['--kinds'].split(';') if k.strip()}
    if kinds and not sizes:
        sys.exit('--kinds wants --groups')
    most = None
    if opts['--most']:
        few, k = opts['--most'].split(':')
        most = (set(map(int, few.split())), int(k))
    instance(n, t, count, out, start, sizes, kinds, most)


if __name__ == '__main__':
    main(sys.argv[1:])

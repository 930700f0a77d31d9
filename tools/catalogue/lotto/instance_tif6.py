#!/usr/bin/env python3
"""A six-number t-if-6 table (4 if 6, 5 if 6) written out as a problem for
`klb-anneal cover-tabu-file`.

Every set of six positions is an element and every column a candidate,
covering the sets of six it meets in t or more. Two candidates that share an
element share 2t - 6 positions, hence the "t" line.

  python3 instance_tif6.py N T COUNT OUT [START]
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


def instance(n, t, count, out, start):
    sets = list(itertools.combinations(range(1, n + 1), 6))
    index = {s: i for i, s in enumerate(sets)}
    with open(out, 'w') as f:
        f.write(f"elements {len(sets)}\nquota {count}\nt {2 * t - 6}\n")
        for s in sets:
            f.write("c 0 -1 %d %s\n" % (mask(s), ' '.join(str(index[x]) for x in ball(s, n, t))))
        for c in start:
            f.write("s %d\n" % index[c])
    with open(out + '.cands', 'w') as f:
        f.write(f"{n} {t}\n")


def decode(out, answer, table):
    n, t = map(int, open(out + '.cands').readline().split())
    sets = list(itertools.combinations(range(1, n + 1), 6))
    text = open(answer).read()
    chosen = sorted(sets[int(l.split()[1])] for l in text.splitlines() if l.startswith('x '))
    cs = [set(c) for c in chosen]
    left = [s for s in sets if not any(len(c.intersection(s)) >= t for c in cs)]
    if left:
        sys.exit(f'{len(left)} sets of six open')
    with open(table, 'w') as f:
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in chosen))


def main(a):
    if a and a[0] == 'decode':
        return decode(*a[1:4])
    n, t, count, out = int(a[0]), int(a[1]), int(a[2]), a[3]
    start = columns(a[4]) if len(a) > 4 else []
    instance(n, t, count, out, start)


if __name__ == '__main__':
    main(sys.argv[1:])

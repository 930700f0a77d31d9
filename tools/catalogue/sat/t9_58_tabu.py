#!/usr/bin/env python3
"""The further columns of the 2-if-2 table on 58 numbers over T(9) as a
`klb-anneal cover-tabu-file` problem, and its answer read back.

The kept columns are those of `pairs_t9_pb.py files 58` (72 of T(9), the
first and the last column); the elements are the pairs they leave open; the
candidates are the six-sets that repeat no pair of a kept column of T(9)
(`pairs_t9_pb.py model 58`), or at most `--repeats` of them, none of T(9) or of the table on 57, strictly
between the first and the last column. Kind 0 are the further columns of the
table on 59 among them (six asked: the two tables share 74 columns), kind 1
the others (the 37 more). Degrees and multiplicities are checked on decoding.

  t9_58_tabu.py instance OUT --a-out 1,3,5,9 --b-out 2,4,6,7 [--repeats R] [--start STATE]
  t9_58_tabu.py decode OUT ANSWER TABLE
"""
import argparse
import collections
import itertools
import sys

sys.path.insert(0, __file__.rsplit('/', 1)[0])
from pairs_t9_pb import cyclic, fmt, section, trasversali9  # noqa: E402

N = 58
FIRST, LAST = (1, 2, 3, 5, 6, 58), (48, 49, 50, 51, 53, 55)
D = (8, 11, 22, 36, 42, 53)


def kept_columns(a_out, b_out):
    t9 = trasversali9()
    out = {D} | {c for c in t9 if 22 in c and 36 not in c and c[0] in a_out} | \
        {c for c in t9 if 36 in c and 22 not in c and c[0] in b_out}
    if len(out) != 9:
        sys.exit('four columns through 22 and four through 36, please')
    return t9, [c for c in t9 if c not in out], sorted(out)


def instance(out, a_out, b_out, start, repeats=0):
    t9, kept, left = kept_columns(a_out, b_out)
    t9set = set(t9)
    grp = lambda p: (p - 1) // 9 if p <= 54 else -1
    cross = lambda a, b: grp(a) >= 0 and grp(b) >= 0 and grp(a) != grp(b)
    owner = {pr for c in left for pr in itertools.combinations(c, 2)}
    ok = lambda x, y: not cross(x, y) or (min(x, y), max(x, y)) in owner
    adj = {p: {q for q in range(1, N + 1) if q != p and ok(p, q)} for p in range(1, N + 1)}
    n57 = cyclic([((1, 2, 4, 8, 26, 46), 57), ((1, 6, 17, 27, 35, 44), 57)], 57)
    held = {pr for c in kept + [FIRST, LAST] for pr in itertools.combinations(c, 2)}
    elems = [pr for pr in itertools.combinations(range(1, N + 1), 2) if pr not in held]
    index = {pr: i for i, pr in enumerate(elems)}
    cands = []

    def grow(cur, bad):
        if len(cur) == 6:
            t = tuple(cur)
            if t not in t9set and FIRST < t < LAST and t not in n57:
                cands.append(t)
            return
        for q in range(cur[-1] + 1, N + 1):
            b = bad + sum(1 for p in cur if not ok(p, q))
            if b <= repeats:
                grow(cur + [q], b)

    for p in range(1, N + 1):
        grow([p], 0)
    n59 = set(section('O6N59F0G22V01')) - t9set
    cands = [c for c in cands if any(pr in index for pr in itertools.combinations(c, 2))]
    cands.sort(key=lambda c: (c not in n59, c))
    pool = sum(1 for c in cands if c in n59)
    starts = []
    if start:
        want = set()
        for line in open(start):
            s = line.split()
            if line.startswith('#') or len(s) != 6:
                continue
            want.add(tuple(sorted(map(int, s))))
        starts = [i for i, c in enumerate(cands) if c in want]
    with open(out, 'w') as f:
        f.write('# further columns of the 2-if-2 table on 58 over T(9): t9_58_tabu.py instance %s --a-out %s --b-out %s'
                ' --repeats %d\n' % (out, ','.join(map(str, a_out)), ','.join(map(str, b_out)), repeats))
        f.write('t 2\nelements %d\nquota 6 37\n' % len(elems))
        for c in cands:
            mask = sum(1 << (p - 1) for p in c)
            es = [index[pr] for pr in itertools.combinations(c, 2) if pr in index]
            f.write('c %d -1 %d %s\n' % (0 if c in n59 else 1, mask, ' '.join(map(str, es))))
        for i in starts:
            f.write('s %d\n' % i)
    with open(out + '.cands', 'w') as f:
        f.writelines(' '.join(map(str, c)) + '\n' for c in cands)
    print('%d elements, %d candidates (%d of the table on 59), %d start columns'
          % (len(elems), len(cands), pool, len(starts)), file=sys.stderr)


def decode(out, answer, table, a_out, b_out):
    _, kept, _ = kept_columns(a_out, b_out)
    cands = [tuple(map(int, l.split())) for l in open(out + '.cands')]
    head = [l for l in open(answer) if l.startswith('#')]
    chosen = [cands[int(l.split()[1])] for l in open(answer) if l.startswith('x ')]
    cols = sorted(kept + [FIRST, LAST] + chosen)
    cov = collections.Counter(pr for c in cols for pr in itertools.combinations(c, 2))
    deg = collections.Counter(p for c in cols for p in c)
    missing = [pr for pr in itertools.combinations(range(1, N + 1), 2) if cov[pr] == 0]
    mult = collections.Counter(cov.values())
    print('%d columns, %d pairs open, multiplicities %s, degrees %s' % (
        len(cols), len(missing), dict(sorted(mult.items())), dict(sorted(collections.Counter(deg.values()).items()))),
        file=sys.stderr)
    with open(table, 'w') as f:
        f.writelines(head)
        f.write('[O6N58F0G22V01]\n')
        f.writelines('"%s"\n' % fmt(c).rstrip() for c in cols)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('what', choices=['instance', 'decode'])
    ap.add_argument('files', nargs='+')
    ap.add_argument('--a-out', default='1,3,5,9')
    ap.add_argument('--b-out', default='2,4,6,7')
    ap.add_argument('--start')
    ap.add_argument('--repeats', type=int, default=0)
    a = ap.parse_args()
    a_out = [int(x) for x in a.a_out.split(',')]
    b_out = [int(x) for x in a.b_out.split(',')]
    if a.what == 'instance':
        instance(a.files[0], a_out, b_out, a.start, a.repeats)
    else:
        decode(a.files[0], a.files[1], a.files[2], a_out, b_out)


if __name__ == '__main__':
    main()

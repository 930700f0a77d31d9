#!/usr/bin/env python3
"""A free six-number 3-if-4 design made of whole orbits of one permutation,
written as a problem for `klb-anneal cover-tabu-file`: every orbit of sets of
four an element (with O_PAIRS=1 every orbit of pairs too), every orbit of
columns a candidate holding the orbits of sets it meets in three. The orbits
chosen of each size are asked as SIZE:HOW_MANY (for 40 columns of 8 orbits of
five, "5:8"); orbits of a size not named are no candidates.

  python3 orbit_tabu_3if4.py N "<images of 1..N>" SIZE:HOW_MANY[,..] OUT
  python3 orbit_tabu_3if4.py decode N OUT ANSWER TABLE   (checked set by set)
"""
import itertools
import os
import sys


def orbits_of(items, act):
    seen, out = set(), []
    for s in items:
        if s in seen:
            continue
        o, t = [s], act(s)
        while t != s:
            o.append(t)
            t = act(t)
        seen.update(o)
        out.append(sorted(o))
    return out


def instance(n, img, sizes, out):
    act = lambda s: tuple(sorted(img[p] for p in s))
    pairs = os.environ.get("O_PAIRS", "0") != "0"
    elems = orbits_of(itertools.combinations(range(1, n + 1), 4), act)
    if pairs:
        elems += orbits_of(itertools.combinations(range(1, n + 1), 2), act)
    of = {s: i for i, o in enumerate(elems) for s in o}
    kinds = sorted(sizes)
    cands = [o for o in orbits_of(itertools.combinations(range(1, n + 1), 6), act) if len(o) in sizes]
    with open(out, 'w') as f:
        f.write(f"elements {len(elems)}\nquota {' '.join(str(sizes[z]) for z in kinds)}\nt 0\n")
        for o in cands:
            held = set()
            for c in o:
                cs = set(c)
                held.update(of[q] for q in itertools.combinations(c, 4))
                for tr in itertools.combinations(c, 3):
                    held.update(of[tuple(sorted(tr + (p,)))] for p in range(1, n + 1) if p not in cs)
                if pairs:
                    held.update(of[p] for p in itertools.combinations(c, 2))
            mask = 0
            for c in o:
                for p in c:
                    mask |= 1 << (p - 1)
            f.write("c %d -1 %d %s\n" % (kinds.index(len(o)), mask, ' '.join(map(str, sorted(held)))))
    with open(out + '.cands', 'w') as f:
        f.write(''.join(';'.join(' '.join(map(str, c)) for c in o) + '\n' for o in cands))
    print(f"{len(elems)} orbits of sets, {len(cands)} orbits of columns", file=sys.stderr)


def decode(n, out, answer, table):
    cands = [[tuple(map(int, c.split())) for c in l.strip().split(';')] for l in open(out + '.cands')]
    chosen = sorted(c for l in open(answer) if l.startswith('x ') for c in cands[int(l.split()[1])])
    tri = {t for c in chosen for t in itertools.combinations(c, 3)}
    left = [q for q in itertools.combinations(range(1, n + 1), 4)
            if not any(t in tri for t in itertools.combinations(q, 3))]
    with open(table, 'w') as f:
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in chosen))
    print(f"{len(chosen)} columns, {len(left)} sets of four open", file=sys.stderr)
    return 0 if not left else 1


def main(a):
    if a and a[0] == 'decode':
        return decode(int(a[1]), a[2], a[3], a[4])
    n = int(a[0])
    img = [0] + [int(x) for x in a[1].split()]
    if sorted(img[1:]) != list(range(1, n + 1)):
        sys.exit("the images are not a permutation of 1..N")
    sizes = {int(z): int(k) for z, k in (w.split(':') for w in a[2].split(','))}
    instance(n, img, sizes, a[3])
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

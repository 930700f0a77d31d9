#!/usr/bin/env python3
"""A triple covering of v positions by columns of k, as whole orbits of a group,
written out as a problem for `klb-anneal cover-tabu-file`.

Every orbit of triples is an element, every orbit of k-sets of a size asked a
candidate covering the triple orbits it meets. SIZES says how many orbits of
each size the table takes ("7:31", or "14:15,7:1" for 15 orbits of 14 and one of
7: a kind each, whose orbits add up to COUNT columns). A triple named open (`--open "a b c"`, its orbit) is not
asked, and no candidate holds it. Positions are 1..v; the group is given by the
images of 1..v of each generator, generators separated by ';'.

  python3 orbit_triples_tabu.py instance V K COUNT SIZES GENS OUT [--open "a b c"]
  python3 orbit_triples_tabu.py decode OUT ANSWER TABLE   (columns, sorted; checked)

The candidates' masks are all ones: two orbits may share a triple orbit without
their first sets sharing positions, so the search must compare their elements.
"""
import itertools
import sys


def perms(v, gens):
    out = []
    for g in gens.split(';'):
        im = [int(x) for x in g.split()]
        if sorted(im) != list(range(1, v + 1)):
            sys.exit('a generator is not a permutation of 1..%d: %s' % (v, g))
        out.append([0] + im)
    return out


def orbit(s, gs):
    seen = {s}
    todo = [s]
    while todo:
        x = todo.pop()
        for g in gs:
            y = tuple(sorted(g[p] for p in x))
            if y not in seen:
                seen.add(y)
                todo.append(y)
    return seen


def instance(v, k, count, sizes, gens, out, opened):
    gs = perms(v, gens)
    quota = {int(a): int(b) for a, b in (x.split(':') for x in sizes.split(','))}
    if sum(a * b for a, b in quota.items()) != count:
        sys.exit('the orbits of %s do not make %d columns' % (sizes, count))
    kind = {a: i for i, a in enumerate(quota)}
    tri = {}
    norb = 0
    for t in itertools.combinations(range(1, v + 1), 3):
        if t not in tri:
            for u in orbit(t, gs):
                tri[u] = norb
            norb += 1
    shut = {tri[o] for o in opened}
    ren = {}
    for e in range(norb):
        if e not in shut:
            ren[e] = len(ren)
    seen = set()
    cands = []
    for b in itertools.combinations(range(1, v + 1), k):
        if b in seen:
            continue
        o = orbit(b, gs)
        seen |= o
        if len(o) not in quota:
            continue
        els = {tri[t] for t in itertools.combinations(b, 3)}
        if els & shut:
            continue
        cands.append((min(o), kind[len(o)], sorted(ren[e] for e in els)))
    with open(out, 'w') as f:
        f.write("# %d triple orbits asked, %d candidate orbits of sizes %s\n" % (len(ren), len(cands), sizes))
        f.write("elements %d\nquota %s\nt 3\n" % (len(ren), ' '.join(str(q) for q in quota.values())))
        for _, kd, els in cands:
            f.write("c %d -1 %d %s\n" % (kd, (1 << 63) - 1, ' '.join(map(str, els))))
    with open(out + '.cands', 'w') as f:
        f.write("# %d %d %s\n" % (v, k, gens))
        for b, _, _ in cands:
            f.write(' '.join(map(str, b)) + '\n')


def decode(out, answer, table):
    lines = open(out + '.cands').read().splitlines()
    v, k, gens = lines[0][2:].split(' ', 2)
    v = int(v)
    gs = perms(v, gens)
    reps = [tuple(map(int, l.split())) for l in lines[1:]]
    cols = set()
    for l in open(answer):
        if l.startswith('x '):
            cols |= orbit(reps[int(l.split()[1])], gs)
    held = {t for c in cols for t in itertools.combinations(c, 3)}
    left = [t for t in itertools.combinations(range(1, v + 1), 3) if t not in held]
    with open(table, 'w') as f:
        f.write("# %d columns, %d triples open%s\n" % (len(cols), len(left),
                ''.join(' ' + '-'.join(map(str, t)) for t in left[:20])))
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in sorted(cols)))
    print(len(cols), 'columns,', len(left), 'triples open')


def main(a):
    if a and a[0] == 'decode':
        return decode(*a[1:4])
    if len(a) < 7 or a[0] != 'instance':
        sys.exit(__doc__)
    opened = []
    rest = []
    i = 1
    while i < len(a):
        if a[i] == '--open':
            opened.append(tuple(sorted(map(int, a[i + 1].split()))))
            i += 2
        else:
            rest.append(a[i])
            i += 1
    v, k, count = map(int, rest[:3])
    instance(v, k, count, rest[3], rest[4], rest[5], opened)


if __name__ == '__main__':
    main(sys.argv[1:])

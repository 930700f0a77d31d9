#!/usr/bin/env python3
"""Two 3-if-3 tables as unions of orbits of a group, chosen by orbit_sat.py.

16 numbers, every triple twice (69 columns). Positions 1..16 are the points (x, y) of the affine plane over GF(4)
(position 4x + y + 1, GF(4) as 0..3 with xor addition). The columns are
orbits of the 16 translations, chosen by the SAT model of orbit_sat.py:
every triple in two columns, every set of six with four in a column (added
set by set as models break it), and no column with four of W, the first five
points of the first hyperoval (six points, no three on a line), so 4 if 5
fails. The model gives 64 columns; the first sets of six in ascending order
that keep W's bound make up 69.

18 numbers (48 columns). Positions 1..18 are two copies of the affine plane
over GF(3) (position 9c + 3x + y + 1, copy c = 0, 1); the group is the nine
translations acting on both copies at once. The model asks every triple in a
column, every set of six with four in a column (set by set, as above) and no
column with four of 1 2 4 10 14, so 4 if 5 fails; it gives 48 columns.
Usage: triples_orbits.py 16|18 WORKDIR   prints the table section.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orbit_sat as sat  # noqa: E402

MUL = [[0, 0, 0, 0], [0, 1, 2, 3], [0, 2, 3, 1], [0, 3, 1, 2]]


def pt(x, y):
    return 4 * x + y + 1


def lines():
    pts = [(x, y) for x in range(4) for y in range(4)]
    out = set()
    for a, b in itertools.combinations(pts, 2):
        d = (a[0] ^ b[0], a[1] ^ b[1])
        out.add(tuple(sorted(pt(a[0] ^ MUL[t][d[0]], a[1] ^ MUL[t][d[1]]) for t in range(4))))
    return sorted(out)


def translation(dx, dy):
    g = list(range(1, 17))
    for x in range(4):
        for y in range(4):
            g[pt(x, y) - 1] = pt(x ^ dx, y ^ dy)
    return g


def diciotto():
    def pt3(x, y, c):
        return 9 * c + 3 * x + y + 1

    def tr(dx, dy):
        g = list(range(1, 19))
        for x in range(3):
            for y in range(3):
                for c in range(2):
                    g[pt3(x, y, c) - 1] = pt3((x + dx) % 3, (y + dy) % 3, c)
        return g

    w = [1, 2, 4, 10, 14]
    spec = dict(n=18, count=48, gens=[tr(1, 0), tr(0, 1)], cover=[[3, 3, 1]], lazy=[[4, 6]],
                miss=[[3, w]])
    cols = sat.pad(spec, sat.lazy_solve(spec, os.path.join(sys.argv[2], "o6n18v01.cnf"), 600))
    print("# made by: python3 tools/catalogue/sat/triples_orbits.py 18 DIR (AG(2,3) translations on "
          "two copies, cadical seed 1, W = %s)" % " ".join(map(str, w)))
    print("[O6N18F0G33V01]")
    for c in cols:
        print('"%s"' % sat.stringa(c))


def sedici():
    ls = lines()
    oval = next(s for s in itertools.combinations(range(1, 17), 6)
                if all(len(set(s) & set(l)) <= 2 for l in ls))
    spec = dict(n=16, count=69, cover=[[3, 3, 2]], lazy=[[4, 6]], miss=[[3, list(oval[:5])]],
                gens=[translation(1, 0), translation(2, 0), translation(0, 1), translation(0, 2)])
    cols = sat.lazy_solve(spec, os.path.join(sys.argv[2], "o6n16v02.cnf"), 600)
    cols = sat.pad(spec, cols)
    print("# made by: python3 tools/catalogue/sat/triples_orbits.py 16 DIR (AG(2,4) translations, "
          "cadical seed 1, W = %s)" % " ".join(map(str, oval[:5])))
    print("[O6N16F0G33V02]")
    for c in cols:
        print('"%s"' % sat.stringa(c))


if sys.argv[1] == "16":
    sedici()
else:
    diciotto()

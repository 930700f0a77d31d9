#!/usr/bin/env python3
"""The 4-if-5 table on 18 numbers (six groups of three, as built in
src/core/reduced/catalogue/o6_g45.cpp), relabelled at random onto the given
positions until every column lies below `before` in ascending order, so that
it can serve as the base of klb-lotto 4if5-extend for the tables on 19 to 21.

  base_4if5_18.py "<18 positions>" "<column>" <out file> [seed]
  e.g. base_4if5_18.py "2 3 ... 19" "11 13 16 17 18 19" base19.txt 1
"""
import itertools
import random
import sys


def table18():
    def pos(g, s):
        return 3 * g + s
    out = set()
    for a, b in itertools.combinations(range(6), 2):
        out.add(frozenset([pos(a, s) for s in range(3)] + [pos(b, s) for s in range(3)]))
    for s in range(3):
        for d in range(3):
            if d != s:
                for g in range(6):
                    out.add(frozenset(pos(h, d if h == g else s) for h in range(6)))
    pairings = [[(0, 1), (2, 3), (4, 5)], [(0, 2), (1, 4), (3, 5)], [(0, 3), (1, 5), (2, 4)],
                [(0, 4), (1, 3), (2, 5)], [(0, 5), (1, 2), (3, 4)]]
    for pairing in pairings:
        for places in itertools.permutations(range(3)):
            out.add(frozenset(pos(g, places[k]) for k in range(3) for g in pairing[k]))
    return list(out)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    labels = [int(x) for x in sys.argv[1].split()]
    before = sorted(int(x) for x in sys.argv[2].split())
    if len(labels) != 18 or len(set(labels)) != 18:
        sys.exit("give 18 distinct positions")
    random.seed(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    cols = table18()
    assert len(cols) == 81
    for _ in range(200000):
        random.shuffle(labels)
        out = sorted(sorted(labels[p] for p in c) for c in cols)
        if all(c < before for c in out):
            with open(sys.argv[3], "w") as f:
                f.writelines(" ".join(map(str, c)) + "\n" for c in out)
            return
    sys.exit("no relabelling puts every column below " + sys.argv[2])


if __name__ == "__main__":
    main()

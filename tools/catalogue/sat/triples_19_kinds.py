#!/usr/bin/env python3
"""A five-number 3-if-3 covering of 19 positions by 108 columns of three kinds
around three special positions (17, 18, 19 here; renamed afterwards):

1. the three specials with each pair of a perfect matching of the 16 others
   (8 columns);
2. each special with the blocks of its own S(2,4,16) on the 16 others (60);
3. 40 columns inside the 16 others, chosen by cbc to hold every triple that
   no block of the three S(2,4,16) holds.

The 16 others are the vectors of GF(2)^4 (position v + 1); each S(2,4,16) is
the translates of a spread of GF(2)^4 (five 2-dimensional subspaces meeting
in 0), spreads numbered in the order of their lexicographic enumeration.
Spreads sharing a subspace leave the 40 columns room (disjoint ones do not:
the LP bound then leaves triples open).

  triples_19_kinds.py "A,B,C" SECONDS SEED OUT

Writes the 108 columns (ascending) to OUT when cbc covers every triple.
"""
import itertools
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from triples_repair_cbc import best_fill  # noqa: E402

V = range(16)


def spreads():
    subs = sorted({frozenset((0, a, b, a ^ b)) for a in range(1, 16) for b in range(a + 1, 16)},
                  key=sorted)
    return [s for s in itertools.combinations(subs, 5)
            if all(len(x & y) == 1 for x, y in itertools.combinations(s, 2))]


def design(sp):
    return sorted({tuple(sorted(v ^ u for u in U)) for U in sp for v in V})


def main():
    pick = [int(x) for x in sys.argv[1].split(",")]
    secs, seed, outp = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    sps = spreads()
    designs = [design(sps[i]) for i in pick]
    held = {t for d in designs for b in d for t in itertools.combinations(b, 3)}
    rest = [t for t in itertools.combinations(V, 3) if t not in held]
    cand = list(itertools.combinations(V, 5))
    # the 40 columns inside the 16: the repair's fill, asked for every triple left
    inside, status = best_fill(rest, cand, 40, secs, seed)
    print(status, file=sys.stderr)
    inside = inside or []
    cols = [tuple(sorted((v + 1, v + 2, 17, 18, 19))) for v in range(0, 16, 2)]
    for s, d in zip((17, 18, 19), designs):
        cols += [tuple(sorted([p + 1 for p in b] + [s])) for b in d]
    cols += [tuple(p + 1 for p in c) for c in inside]
    have = set(cols)
    for c in itertools.combinations(range(1, 17), 5):  # fill up to 108, should cbc use fewer
        if len(have) >= 108:
            break
        if c not in have:
            have.add(c)
            cols.append(c)
    held = {t for c in cols for t in itertools.combinations(c, 3)}
    left = [t for t in itertools.combinations(range(1, 20), 3) if t not in held]
    print(len(set(cols)), "columns,", len(left), "triples open", file=sys.stderr)
    if left or len(set(cols)) != 108:
        return 1
    with open(outp, "w") as f:
        for c in sorted(cols):
            f.write(" ".join(map(str, c)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

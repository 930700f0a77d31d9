#!/usr/bin/env python3
# The four-number 3-if-4 tables on 21, 23 and 25 numbers by the three-block
# scheme: blocks B1, B2, B3 in a cycle; a main column is three positions of a
# block and one position (its apex) of the next block; every apex carries a
# Steiner triple system on the block before it, and the systems of a block
# together hold every triple of it. Any four positions then hold three of one
# block (a triple in some column) or two of one block and one of the next (the
# pair with that apex). Prints the data section of each table.
# usage: blocks_3if4.py [SEED]
import itertools
import random
import sys

random.seed(int(sys.argv[1]) if len(sys.argv) > 1 else 1)


def systems(v):
    """Every Steiner triple system on 0..v-1 (v = 7 or 9), as frozensets of triples."""
    pairs = list(itertools.combinations(range(v), 2))
    out = []

    def go(chosen, used):
        free = next((p for p in pairs if p not in used), None)
        if free is None:
            out.append(frozenset(chosen))
            return
        a, b = free
        for c in range(v):
            if c in (a, b):
                continue
            t = tuple(sorted((a, b, c)))
            ps = list(itertools.combinations(t, 2))
            if any(p in used for p in ps):
                continue
            go(chosen + [t], used | set(ps))

    go([], set())
    return out


def cover(v, count, disjoint):
    """`count` systems on v points holding every triple; pairwise disjoint if asked."""
    every = set(itertools.combinations(range(v), 3))
    pool = systems(v)
    for _ in range(2000):
        random.shuffle(pool)
        chosen, held = [], set()

        def go(i):
            if len(chosen) == count:
                return held >= every
            missing = len(every - held)
            if missing > (count - len(chosen)) * (len(every) // 1 if False else len(pool[0])):
                return False
            t = min(every - held) if missing else None
            for s in pool:
                if t is not None and t not in s:
                    continue
                if disjoint and s & held:
                    continue
                if s in chosen:
                    continue
                chosen.append(s)
                new = s - held
                held.update(new)
                if go(i + 1):
                    return True
                held.difference_update(new)
                chosen.pop()
                if t is None:
                    break
            return False

        if go(0):
            return chosen
    raise SystemExit("no cover found")


def table(n, blocks, counts):
    cols = []
    for k in range(3):
        block, nxt = blocks[k], blocks[(k + 1) % 3]
        v = len(block)
        apexes = len(nxt)
        disjoint = apexes * (7 if v == 7 else 12) == len(list(itertools.combinations(range(v), 3)))
        sts = cover(v, apexes, disjoint)
        for apex, s in zip(nxt, sts):
            for t in s:
                cols.append(tuple(sorted([block[i] for i in t] + [apex])))
    assert len(cols) == counts and len(set(cols)) == counts, (n, len(cols))
    return sorted(cols)


def text(c):
    return "".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" ")


tables = {
    21: ([1, 2, 4, 8, 12, 14, 16], [5, 6, 11, 13, 17, 18, 21], [3, 7, 9, 10, 15, 19, 20]),
    23: (list(range(1, 10)), list(range(17, 24)), list(range(10, 17))),
    25: (list(range(1, 10)), list(range(10, 19)), list(range(19, 26))),
}
counts = {21: 147, 23: 196, 25: 255}
for n, b in tables.items():
    print("[R4N%02dF0G34V01]" % n)
    for c in table(n, b, counts[n]):
        print('"%s"' % text(c))

#!/usr/bin/env python3
"""Renumber a covering onto a table's telling columns, the fewest columns out of order.

Where no renumbering keeps every other column strictly between the head's last
telling column and the tail's first (what triples_telling.py asks), this one
takes the five columns of the covering with the telling columns' pattern of
common positions that leave the fewest columns outside that window: for each
choice of the five (all of them, in a fixed order), the labels are swapped
inside the parts of the pattern by annealing, counted in steps, so a seed
gives the same numbering. The columns outside the window are then dropped and
covered again inside it by `klb-lotto complete --drop-outside`.

Usage: telling_window.py N FILE SEED STEPS [CHOICES]
  N: 28 or 29 (the telling columns of triples_telling.py); FILE: the columns,
  quoted strings or numbers, one a line; STEPS: annealing steps for each
  choice of the five columns; CHOICES: how many choices to try (all if left out).
Prints the renumbered columns, the head first, the tail last, the others
ascending between them; the count outside the window on stderr.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from triples_telling import TELLING, col, stringa  # noqa: E402


def read(path):
    out = []
    for line in open(path):
        line = line.strip()
        if not line or line[0] in "#[":
            continue
        if line[0] == '"':
            out.append(frozenset(col(line)))
        else:
            v = [int(x) for x in line.split()]
            if len(v) == 6:
                out.append(frozenset(v))
    return out


def outside(cols, lab, lo, hi, fixed):
    bad = 0
    for i, c in enumerate(cols):
        if i in fixed:
            continue
        t = tuple(sorted(lab[p] for p in c))
        if not (lo < t < hi):
            bad += 1
    return bad


def venn(sets):
    """The sizes of the parts of the union by membership pattern."""
    out = {}
    for p in set().union(*sets):
        k = tuple(p in s for s in sets)
        out[k] = out.get(k, 0) + 1
    return sorted(out.items())


def choices(cols, tell):
    """Five columns (in the telling columns' roles) whose pairwise common
    positions have the same sizes, and the parts of positions they define."""
    n5 = len(tell)
    sizes = [[len(tell[i] & tell[j]) for j in range(n5)] for i in range(n5)]
    idx = range(len(cols))

    def extend(chosen):
        k = len(chosen)
        if k == n5:
            yield tuple(chosen)
            return
        for j in idx:
            if j in chosen:
                continue
            if all(len(cols[j] & cols[chosen[i]]) == sizes[k][i] for i in range(k)) and \
                    venn([cols[i] for i in chosen + [j]]) == venn(tell[:k + 1]):
                yield from extend(chosen + [j])

    return extend([])


def parts(sets, n):
    """Each position's membership pattern over the five sets."""
    key = {}
    for p in range(1, n + 1):
        key.setdefault(tuple(p in s for s in sets), []).append(p)
    return key


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    n, path, seed, steps = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    most = int(sys.argv[5]) if len(sys.argv) > 5 else None
    head, tail = TELLING[n]
    tell = [frozenset(col(s)) for s in head + tail]
    lo, hi = tuple(sorted(tell[len(head) - 1])), tuple(sorted(tell[len(head)]))
    cols = read(path)
    rng = random.Random(seed)
    target = parts(tell, n)
    best = None
    tried = 0
    for five in choices(cols, tell):
        src = parts([cols[j] for j in five], n)
        if sorted((k, len(v)) for k, v in src.items()) != sorted((k, len(v)) for k, v in target.items()):
            continue
        tried += 1
        if most is not None and tried > most:
            break
        lab = {}
        groups = []
        for k, ps in src.items():
            ls = list(target[k])
            for p, l in zip(ps, ls):
                lab[p] = l
            if len(ps) > 1:
                groups.append(ps)
        fixed = set(five)
        cost = outside(cols, lab, lo, hi, fixed)
        cur = dict(lab)
        cur_cost = cost
        for s in range(steps):
            if cur_cost == 0:
                break
            g = groups[rng.randrange(len(groups))]
            a, b = rng.sample(g, 2)
            cur[a], cur[b] = cur[b], cur[a]
            c = outside(cols, cur, lo, hi, fixed)
            temp = 0.5 * (1 - s / steps) + 0.05
            if c <= cur_cost or rng.random() < math.exp((cur_cost - c) / temp):
                cur_cost = c
                if c < cost:
                    cost, lab = c, dict(cur)
            else:
                cur[a], cur[b] = cur[b], cur[a]
        if best is None or cost < best[0]:
            best = (cost, lab, five)
            print("choice %d: %d columns outside the window" % (tried, cost), file=sys.stderr)
        if best[0] == 0:
            break
    if best is None:
        sys.exit("no five columns of the telling columns' pattern")
    cost, lab, five = best
    ren = [tuple(sorted(lab[p] for p in c)) for c in cols]
    heads = [tuple(sorted(t)) for t in tell[:len(head)]]
    tails = [tuple(sorted(t)) for t in tell[len(head):]]
    middle = sorted(c for c in ren if c not in heads and c not in tails)
    for c in heads + middle + tails:
        print('"%s"' % stringa(c))
    print("%d choices tried, %d columns outside the window" % (tried, cost), file=sys.stderr)


if __name__ == "__main__":
    main()

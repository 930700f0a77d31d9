#!/usr/bin/env python3
"""Descent by exact repairs towards a six-number pair covering.

  pairs_descent.py <N> <start file> <dmin> <dmax> <top> <k0> <k1> <seconds> <seed> [timeout]

Starts from a list of columns (a Python list of 6-tuples, e.g. the best state
of an annealing run) that may leave pairs uncovered. Each round takes one uncovered
pair, frees k columns (k from k0, growing to k1 while rounds fail) chosen mostly
among those meeting it, and asks CaDiCaL for k new ones that cover it and every
pair covered now, with every position's degree in [dmin, dmax] and position
<top> in exactly dmax columns (0: none).
Prints the best list met after each improvement; exit 0 once all pairs are covered.
"""
import ast
import itertools
import random
import sys
import time

from pairs_repair import repair


def uncovered(n, blocks):
    cov = set()
    for b in blocks:
        cov.update(itertools.combinations(sorted(b), 2))
    return [q for q in itertools.combinations(range(1, n + 1), 2) if q not in cov]


def main():
    n, path = int(sys.argv[1]), sys.argv[2]
    dmin, dmax, top, k0, k1 = map(int, sys.argv[3:8])
    seconds, seed = float(sys.argv[8]), int(sys.argv[9])
    timeout = int(sys.argv[10]) if len(sys.argv) > 10 else 10
    rnd = random.Random(seed)
    blocks = [tuple(b) for b in ast.literal_eval(open(path).read())]
    unc = uncovered(n, blocks)
    k = k0
    fails = 0
    t0 = time.time()
    r = 0
    while unc and time.time() - t0 < seconds:
        r += 1
        # cover one uncovered pair (and keep every covered pair): the other
        # uncovered pairs are left free
        target = rnd.choice(unc)
        touch = [i for i, b in enumerate(blocks) if target[0] in b or target[1] in b]
        free = set(rnd.sample(touch, min(len(touch), (2 * k) // 3)))
        while len(free) < k:
            free.add(rnd.randrange(len(blocks)))
        kept = [b for i, b in enumerate(blocks) if i not in free]
        loose = set(unc) - {target}
        new = repair(n, kept, k, dmin, dmax, seed + r, timeout, force_top={top} if top else None,
                     loose=loose)
        if new is None:
            fails += 1
            if fails % 20 == 0:
                k = min(k1, k + 1)
            continue
        blocks = kept + new
        before = len(unc)
        unc = uncovered(n, blocks)
        print(f"round {r} k {k}: uncovered {before} -> {len(unc)} ({time.time() - t0:.0f}s)",
              file=sys.stderr, flush=True)
        if len(unc) < before:
            print(sorted(blocks), flush=True)
            k = max(k0, k - 1)
    return 0 if not unc else 1


if __name__ == "__main__":
    sys.exit(main())

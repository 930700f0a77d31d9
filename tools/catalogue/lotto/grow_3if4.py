#!/usr/bin/env python3
"""A start for a five-number 3-if-4 table on N from the table on N - 1.

The columns of the table on N - 1 hold every set of four without N. A set of
four with N is met when its other three positions lie in a column, or when a
column through N holds two of them. So the columns through N are chosen
greedily, COUNT less the table's columns of them, each the set of four of
1..N-1 (with N added) whose pairs meet the most triples not yet held that
way; ties are drawn by the seed. What stays open is left to the weighted tabu
(`instance_3if4.py` with this start, then `klb-anneal cover-tabu-file`).

  python3 grow_3if4.py TABLE N COUNT SEED OUT

TABLE and OUT list one column a line (positions separated by blanks).
"""
import itertools
import random
import sys


def columns(path):
    return [tuple(sorted(map(int, l.split()))) for l in open(path) if l.strip() and not l.startswith('#')]


def grow(table, n, count, seed):
    held = {t for c in table for t in itertools.combinations(c, 3)}
    left = {t for t in itertools.combinations(range(1, n), 3) if t not in held}
    through = {}
    for t in left:
        for p in itertools.combinations(t, 2):
            through[p] = through.get(p, 0) + 1
    rng = random.Random(seed)
    quads = list(itertools.combinations(range(1, n), 4))
    added = []
    for _ in range(count - len(table)):
        # Triples inside the four are counted once for each of their three pairs.
        def met(q):
            return (sum(through.get(p, 0) for p in itertools.combinations(q, 2))
                    - 2 * sum(1 for t in itertools.combinations(q, 3) if t in left))
        best = max(met(q) for q in quads)
        q = rng.choice([q for q in quads if met(q) == best])
        added.append(q + (n,))
        for t in [t for t in left if len(set(t) & set(q)) >= 2]:
            left.discard(t)
            for p in itertools.combinations(t, 2):
                through[p] -= 1
    return added, len(left)


def main(a):
    if len(a) != 5:
        sys.exit(__doc__)
    table = columns(a[0])
    n, count, seed, out = int(a[1]), int(a[2]), int(a[3]), a[4]
    if any(max(c) >= n for c in table) or count <= len(table):
        sys.exit('the table must lie on 1..N-1 and have fewer columns than COUNT')
    added, left = grow(table, n, count, seed)
    with open(out, 'w') as f:
        f.write(f'# the table {a[0]} and {len(added)} columns through {n} (grow_3if4.py seed {seed}): '
                f'{left} sets of four through {n} open\n')
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in table + added))
    print(f'{left} sets of four through {n} open')


if __name__ == '__main__':
    main(sys.argv[1:])

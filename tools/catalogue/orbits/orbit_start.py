#!/usr/bin/env python3
"""The columns of the orbits chosen by klb-orbits set-cover (its output: one orbit
number a line), expanded under the group kept in the .reps file of
orbit_rows.py, as a --start file of `count` columns for klb-lotto layers --free.
Reports the five-sets and triples left open and how many five-sets each
column alone meets; when there are more columns than `count`, those alone on
the fewest go (the free search then closes what they leave open); fewer are
padded with repeats, which the annealer replaces at random.

  orbit_start.py <rows.lp.reps> <chosen> <n> <count> <out>
"""
import itertools
import sys

from orbit_rows import closure, read_reps


def main():
    reps, chosen, n, count, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
    rep, gens = read_reps(reps)
    group = closure(n, gens)
    cols = []
    for line in open(chosen):
        if line.strip():
            o = int(line.split()[0])
            cols += sorted({frozenset(g[p] for p in rep[o]) for g in group}, key=sorted)
    cols = list(dict.fromkeys(cols))
    masks = [sum(1 << p for p in c) for c in cols]
    lone, open5 = {}, 0
    for t in itertools.combinations(range(n), 5):
        tm = sum(1 << p for p in t)
        cv = [i for i, m in enumerate(masks) if bin(m & tm).count('1') >= 4]
        if not cv:
            open5 += 1
        elif len(cv) == 1:
            lone[cv[0]] = lone.get(cv[0], 0) + 1
    open3 = sum(1 for t in itertools.combinations(range(n), 3)
                if not any(all(m >> p & 1 for p in t) for m in masks))
    print("columns", len(cols), "open five-sets", open5, "open triples", open3,
          "columns alone on none", sum(1 for i in range(len(cols)) if i not in lone), file=sys.stderr)
    drop = set(sorted(range(len(cols)), key=lambda i: lone.get(i, 0))[:max(0, len(cols) - count)])
    print("dropped columns alone on", sorted(lone.get(i, 0) for i in drop), "five-sets", file=sys.stderr)
    keep = [c for i, c in enumerate(cols) if i not in drop]

    def fmt(c):
        return "".join(("%d " if p + 1 < 10 else "%d") % (p + 1) for p in sorted(c))
    with open(out, 'w') as f:
        f.write("[start]\n")
        for c in keep + [keep[0]] * (count - len(keep)):
            f.write('"' + fmt(c) + '"\n')


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A larger table cut down to a start of a 3-if-4 search: columns taken away one
at a time, each time one whose loss opens the fewest sets of four (ties by the
seed), until COUNT are left. Columns holding a position above N are left out
from the start (a table of more positions cut to N).

  python3 shrink_3if4.py N COUNT SEED IN OUT

IN lists one column a line, as positions separated by blanks or as the
catalogue's quoted two-character fields (`klb-rename columns KEY`); OUT gets
the columns left, one a line, headed by the sets of four they leave open.
"""
import itertools
import random
import re
import sys


def read_columns(path):
    cols = []
    for line in open(path):
        m = re.match(r'\s*"([^"]*)"', line)
        if m:
            s = m.group(1)
            cols.append(tuple(sorted(int(s[i:i + 2]) for i in range(0, len(s), 2) if s[i:i + 2].strip())))
        elif line.strip() and not line.lstrip().startswith(('#', '[')):
            cols.append(tuple(sorted(map(int, line.split()))))
    return cols


def held(c, n):
    """The sets of four of 1..n that column c meets in three or four."""
    out = set(itertools.combinations(c, 4))
    for tr in itertools.combinations(c, 3):
        for p in range(1, n + 1):
            if p not in c:
                out.add(tuple(sorted(tr + (p,))))
    return out


def shrink(n, count, seed, cols):
    rng = random.Random(seed)
    cols = [c for c in dict.fromkeys(cols) if max(c) <= n]
    if len(cols) < count:
        sys.exit(f"only {len(cols)} columns inside 1..{n}, fewer than {count}")
    rng.shuffle(cols)
    sets = [held(c, n) for c in cols]
    times = {}
    for s in sets:
        for q in s:
            times[q] = times.get(q, 0) + 1
    alive = set(range(len(cols)))
    while len(alive) > count:
        cost = {i: sum(1 for q in sets[i] if times[q] == 1) for i in alive}
        low = min(cost.values())
        i = rng.choice(sorted(i for i in alive if cost[i] == low))
        alive.remove(i)
        for q in sets[i]:
            times[q] -= 1
    left = sorted(cols[i] for i in alive)
    open_sets = sum(1 for q in itertools.combinations(range(1, n + 1), 4) if times.get(q, 0) == 0)
    return left, open_sets


def main(a):
    n, count, seed, inp, outp = int(a[0]), int(a[1]), int(a[2]), a[3], a[4]
    left, open_sets = shrink(n, count, seed, read_columns(inp))
    with open(outp, 'w') as f:
        f.write(f"# {len(left)} columns, {open_sets} sets of four open\n")
        f.write(''.join(' '.join(map(str, c)) + '\n' for c in left))
    print(f"{len(left)} columns, {open_sets} sets of four open", file=sys.stderr)


if __name__ == '__main__':
    main(sys.argv[1:])

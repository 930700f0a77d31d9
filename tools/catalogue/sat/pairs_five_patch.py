#!/usr/bin/env python3
"""A whole five-number pair covering from a `klb-anneal pairs-five` state left with
pairs open, a few columns above the state's count: columns added one at a time,
each the five-set inside the state's order window (no position 1 where the kept
columns are its only ones) that holds the most open pairs (grown from one open pair
or two), then every free column
that holds no pair of its own dropped (fewest pairs of their own first, so the
columns added can go again). Nothing is drawn: the same state gives the same table.

  pairs_five_patch.py <state> <out> [made-by note]

Writes a data section (the kept columns in place, the others sorted) once the
covering is whole and checked; says how many columns it has against the state's.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pairs_five_repair import open_pairs, pairs_of, read_state, text  # noqa: E402


def fits(c, lo, hi, only1, taken):
    return lo < c < hi and not (only1 and c[0] == 1) and c not in taken


def best_column(n, lo, hi, only1, taken, gaps):
    gapset = set(gaps)
    ends = sorted({p for ab in gaps for p in ab})
    best, best_gain = None, 0
    seeds = [list(g) for g in gaps]
    seeds += [sorted(set(g) | set(h)) for g, h in itertools.combinations(gaps, 2) if len(set(g) | set(h)) <= 5]
    for core in seeds:
        # Grow the core by the end that closes the most open pairs with it.
        while len(core) < 5:
            gain = {q: sum((min(q, p), max(q, p)) in gapset for p in core) for q in ends if q not in core}
            if not gain or max(gain.values()) == 0:
                break
            core.append(max(sorted(gain), key=lambda q: gain[q]))
        # Pad with the first positions that keep the column inside the window,
        # the core cut back when no pad fits (its positions all above the window).
        for size in range(len(core), 1, -1):
            part = set(core[:size])
            others = [p for p in range(1, n + 1) if p not in part]
            c = next((c for c in (tuple(sorted(part | set(pad)))
                                  for pad in itertools.combinations(others, 5 - size))
                      if fits(c, lo, hi, only1, taken)), None)
            if c is not None:
                g = sum(q in gapset for q in pairs_of(c))
                if g > best_gain:
                    best, best_gain = c, g
                break
    return best


def main():
    state, out = sys.argv[1], sys.argv[2]
    note = " ".join(sys.argv[3:])
    n, lo, hi, only1, _, kept, free = read_state(state)
    start = len(set(kept) | set(free))
    free = sorted(set(free) - set(kept))
    cols = set(kept) | set(free)
    gaps = open_pairs(n, list(cols))
    added = []
    while gaps:
        c = best_column(n, lo, hi, only1, cols, gaps)
        if c is None:
            raise SystemExit(f"no column inside the window holds an open pair: {gaps[:3]}")
        added.append(c)
        cols.add(c)
        gaps = open_pairs(n, list(cols))
    mult = {}
    for c in cols:
        for q in pairs_of(c):
            mult[q] = mult.get(q, 0) + 1
    own = lambda c: sum(mult[q] == 1 for q in pairs_of(c))
    dropped = 0
    changed = True
    while changed:
        changed = False
        for c in sorted((c for c in cols if c not in kept), key=lambda c: (own(c), c)):
            if own(c) == 0:
                cols.remove(c)
                for q in pairs_of(c):
                    mult[q] -= 1
                dropped += 1
                changed = True
                break
    table = sorted(cols)
    assert not open_pairs(n, table)
    assert all(fits(c, lo, hi, only1, set()) for c in table if c not in kept)
    first = sorted(c for c in kept if c <= lo)
    last = sorted(c for c in kept if c >= hi)
    assert table[:len(first)] == first and table[len(table) - len(last):] == last
    assert all(own(c) > 0 for c in table if c not in kept)
    cmd = "python3 tools/catalogue/sat/pairs_five_patch.py " + " ".join(sys.argv[1:3])
    with open(out, "w", newline="\r\n") as f:
        f.write(f"# made by: {cmd}" + (f" ({note})" if note else "") + "\n")
        f.write(f"[O5N{n:02d}F0G22V01]\n")
        for c in table:
            f.write(f'"{text(c)}"\n')
    print(f"{len(table)} columns (state {start}, {len(added)} added, {dropped} dropped)", file=sys.stderr)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The 46-position group Copertura46B of the 2-if-3 table on 90 from the 2-if-2 table on 46.

The group is a pair covering of 46 positions with two twin pairs, (1 2) and
(3 4), whose one shared column is 1 2 3 4 17 18; on the 90-number table its
positions 1..16 stand on 3..18 and 17..46 on 61..90, and the table shows three
of its columns: 16 23 24 26 37 39 as the last column through 3..18, then
19 22 26 28 30 43 and 21 24 29 36 41 45 as its last two. So every other column
holds one of the low positions 1..16, and no column whose least position is 16
sorts after 16 23 24 26 37 39.

The 2-if-2 table on 46 has that shape (twin pairs 2-34 and 11-17, one column
with both). This renumbers it: two disjoint columns away from the twins for the
last two, twelve low positions meeting every other column (greedy, drawn), a
column with one low position meeting each of the two for the third, then the
free labels swapped by annealing until no column through 16 alone sorts past
it. Counted in steps: a seed gives the same numbering.

Usage: cover46b.py FILE SEED TRIES STEPS   (FILE: a data file holding the 46 table's
section [O6N46F0G22V01], data/embed/catalogue/o6_g22_search.txt)
Prints the section [O6N90F0G23V01/Copertura46B], or says what is left.
"""
import math
import random
import sys

T1 = (16, 23, 24, 26, 37, 39)
T2 = (19, 22, 26, 28, 30, 43)
T3 = (21, 24, 29, 36, 41, 45)


def read(path, section="O6N46F0G22V01"):
    """The quoted columns of the named section (all of them where no section is named)."""
    out = []
    inside = True
    for line in open(path):
        line = line.strip()
        if line.startswith("["):
            inside = line[1:line.index("]")] == section
            continue
        if inside and line.startswith('"'):
            s = line[1:line.rindex('"')]
            s = s + " " * (12 - len(s))
            out.append(frozenset(int(s[i:i + 2]) for i in range(0, 12, 2)))
    return out


def stringa(c):
    return "".join("%-2d" % p if p < 10 else "%d" % p for p in sorted(c)).rstrip()


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    cols = read(sys.argv[1])
    rng = random.Random(int(sys.argv[2]))
    tries, steps = int(sys.argv[3]), int(sys.argv[4])
    pos = sorted(set().union(*cols))
    where = {p: frozenset(i for i, c in enumerate(cols) if p in c) for p in pos}
    twins = sorted({tuple(sorted((a, b))) for a in pos for b in pos if a != b and where[a] == where[b]})
    assert len(twins) == 2, twins
    (a1, a2), (b1, b2) = twins
    both = [c for c in cols if {a1, a2, b1, b2} <= c]
    assert len(both) == 1
    o1, o2 = sorted(both[0] - {a1, a2, b1, b2})
    tw = {a1, a2, b1, b2}
    hit_by_twins = {i for i, c in enumerate(cols) if c & tw}
    plain = [i for i, c in enumerate(cols) if not c & (tw | {o1, o2})]
    best = None
    for _ in range(tries):
        i2, i3 = rng.sample(plain, 2)
        c2, c3 = cols[i2], cols[i3]
        if c2 & c3:
            continue
        banned = tw | {o1, o2} | c2 | c3
        rest = [i for i in range(len(cols)) if i not in hit_by_twins and i not in (i2, i3)]
        # Twelve low positions meeting every other column: greedy, ties drawn.
        low = set()
        open_ = set(rest)
        cand = [p for p in pos if p not in banned]
        while open_ and len(low) < 12:
            gain = {p: len(where[p] & open_) for p in cand if p not in low}
            top = max(gain.values())
            p = rng.choice([q for q in gain if gain[q] == top])
            low.add(p)
            open_ -= where[p]
        if open_:
            continue
        while len(low) < 12:
            low.add(rng.choice([p for p in cand if p not in low]))
        # The third column: one low position, one of each of the last two.
        for i1 in rng.sample(range(len(cols)), len(cols)):
            c1 = cols[i1]
            if len(c1 & low) != 1 or len(c1 & c2) != 1 or len(c1 & c3) != 1 or c1 & (tw | {o1, o2}):
                continue
            l16, = c1 & low
            x26, = c1 & c2
            x24, = c1 & c3
            lab = {a1: 1, a2: 2, b1: 3, b2: 4, o1: 17, o2: 18, l16: 16, x26: 26, x24: 24}
            for p, l in zip(sorted(low - {l16}), range(5, 16)):
                lab[p] = l
            free_high = [p for p in pos if p not in lab]
            labels = sorted(set(range(19, 47)) - set(lab.values()))
            # Fixed sets: c2 gets T2's labels, c3 T3's, c1's others 23 37 39.
            groups = [sorted(c2 - {x26}), sorted(c3 - {x24}), sorted(c1 - {l16, x26, x24})]
            wanted = [[l for l in T2 if l != 26], [l for l in T3 if l != 24], [23, 37, 39]]
            for g, w in zip(groups, wanted):
                for p, l in zip(g, w):
                    lab[p] = l
            others = [p for p in free_high if p not in lab]
            left = [l for l in labels if l not in lab.values()]
            for p, l in zip(others, left):
                lab[p] = l
            swap = [g for g in groups if len(g) > 1] + [others]
            through16 = [c for c in cols if l16 in c and not (c & low - {l16}) and not c & tw]

            def cost(lb):
                t1 = tuple(sorted(lb[p] for p in c1))
                return sum(tuple(sorted(lb[p] for p in c)) > t1 for c in through16 if c is not c1)

            cur = cost(lab)
            for s in range(steps):
                if cur == 0:
                    break
                g = swap[rng.randrange(len(swap))]
                if len(g) < 2:
                    continue
                p, q = rng.sample(g, 2)
                lab[p], lab[q] = lab[q], lab[p]
                c = cost(lab)
                temp = 0.5 * (1 - s / steps) + 0.05
                if c <= cur or rng.random() < math.exp((cur - c) / temp):
                    cur = c
                else:
                    lab[p], lab[q] = lab[q], lab[p]
            if best is None or cur < best[0]:
                best = (cur, dict(lab))
                print("out of order: %d" % cur, file=sys.stderr)
            if cur == 0:
                break
        if best and best[0] == 0:
            break
    if best is None:
        sys.exit("no choice of the two last columns and twelve low positions")
    cur, lab = best
    ren = sorted(tuple(sorted(lab[p] for p in c)) for c in cols)
    print("[O6N90F0G23V01/Copertura46B]")
    for c in ren:
        print('"%s"' % stringa(c))
    print("%d columns through 16 alone after 16 23 24 26 37 39" % cur, file=sys.stderr)


if __name__ == "__main__":
    main()

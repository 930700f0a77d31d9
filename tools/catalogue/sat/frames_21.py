#!/usr/bin/env python3
"""The 42 line-free columns of the five-number 3-if-3 table on 21 numbers.

Positions 1..15 are the points of PG(3,2) (the nonzero vectors of GF(2)^4 read
as numbers); a line is a, b, a xor b. The candidates are the 168 frames: sets
of five points with xor 0 and no line inside. Each of the 420 triples that is
not a line lies in four frames; the 42 columns cover every one of them exactly
once. Exact cover by Knuth's algorithm X, the two columns that follow the
table's first column (1 2 4 8 15 and 1 2 5 11 13) taken first; with them the
cover is unique, so no seed is needed. `--count` counts every cover instead.
Usage: frames_21.py [--count]   prints the data section, columns ascending.
"""
import itertools
import sys

KEY = "O5N21F0G33V01/senza_rette"
FORCED = [(1, 2, 4, 8, 15), (1, 2, 5, 11, 13)]


def stringa(c):
    return "".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" ")


def frames():
    lines = {frozenset((a, b, a ^ b)) for a in range(1, 16) for b in range(a + 1, 16)}
    out = []
    for s in itertools.combinations(range(1, 16), 5):
        x = 0
        for p in s:
            x ^= p
        if x == 0 and not any(frozenset(t) in lines for t in itertools.combinations(s, 3)):
            out.append(s)
    items = [t for t in itertools.combinations(range(1, 16), 3) if frozenset(t) not in lines]
    return out, items


def covers(rows, n_items, forced, every):
    cols = {i: set() for i in range(n_items)}
    for r, row in enumerate(rows):
        for c in row:
            cols[c].add(r)

    def select(r):
        removed = []
        for j in rows[r]:
            for i in cols[j]:
                for k in rows[i]:
                    if k != j:
                        cols[k].discard(i)
            removed.append(cols.pop(j))
        return removed

    def deselect(r, removed):
        for j in reversed(rows[r]):
            cols[j] = removed.pop()
            for i in cols[j]:
                for k in rows[i]:
                    if k != j:
                        cols[k].add(i)

    found = []

    def solve(sol):
        if not cols:
            found.append(list(sol))
            return not every
        c = min(cols, key=lambda c: len(cols[c]))
        for r in sorted(cols[c]):
            sol.append(r)
            rem = select(r)
            if solve(sol):
                return True
            deselect(r, rem)
            sol.pop()
        return False

    sol = []
    for r in forced:
        sol.append(r)
        select(r)
    solve(sol)
    return found


def main():
    fr, items = frames()
    idx = {t: i for i, t in enumerate(items)}
    rows = [[idx[t] for t in itertools.combinations(s, 3)] for s in fr]
    if sys.argv[1:] == ["--count"]:
        print(len(fr), "frames;", len(covers(rows, len(items), [], True)), "covers")
        return
    found = covers(rows, len(items), [fr.index(f) for f in FORCED], True)
    if len(found) != 1:
        sys.exit("expected one cover, got %d" % len(found))
    print("# made by: python3 tools/catalogue/sat/frames_21.py (the only cover holding "
          "1 2 4 8 15 and 1 2 5 11 13)")
    print("[%s]" % KEY)
    for c in sorted(fr[r] for r in found[0]):
        print('"%s"' % stringa(c))


if __name__ == "__main__":
    main()

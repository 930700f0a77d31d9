#!/usr/bin/env python3
"""A whole five-number 3-if-4 table from a state left with sets of four open
(or from a table on fewer positions): columns added one at a time, each the
five-set that meets the most open sets of four in three (among those that hold
three or four positions of an open set), then the columns that meet no
set of four alone dropped one at a time, in order, until none is to spare.
Nothing is drawn: the same start gives the same table.

  python3 patch_3if4.py N START OUT [KEY]

START lists one column a line (positions separated by blanks; `#` lines and
quoted data sections read too); OUT gets a data section under KEY (default
O5NnnF0G34V01), the columns in lexicographic order, once whole and checked.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shrink_3if4 import held as met, read_columns as columns  # noqa: E402


def text(c):
    return "".join(f"{p:<2d}" if p < 10 else f"{p}" for p in c).rstrip()


def main():
    n, start, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    key = sys.argv[4] if len(sys.argv) > 4 else f"O5N{n:02d}F0G34V01"
    cols = sorted({c for c in columns(start) if c[-1] <= n})
    count = {}
    for c in cols:
        for s in met(c, n):
            count[s] = count.get(s, 0) + 1
    gaps = {s for s in itertools.combinations(range(1, n + 1), 4) if s not in count}
    first = len(cols)
    added = 0
    # The open sets by their triples: a column meets an open set in three
    # exactly when it holds one of the set's triples.
    taken = set(cols)
    by_triple = {}
    for g in gaps:
        for t in itertools.combinations(g, 3):
            by_triple.setdefault(t, set()).add(g)
    while gaps:
        best, gain = None, -1
        for three in sorted(by_triple):
            rest = [p for p in range(1, n + 1) if p not in three]
            for pq in itertools.combinations(rest, 2):
                c = tuple(sorted(three + pq))
                if c in taken:
                    continue
                hit = set()
                for t in itertools.combinations(c, 3):
                    hit |= by_triple.get(t, set())
                if len(hit) > gain:
                    best, gain = c, len(hit)
        cols.append(best)
        taken.add(best)
        added += 1
        for s in met(best, n):
            count[s] = count.get(s, 0) + 1
        for g in gaps & met(best, n):
            for t in itertools.combinations(g, 3):
                by_triple[t].discard(g)
                if not by_triple[t]:
                    del by_triple[t]
        gaps -= met(best, n)
    cols = set(cols)
    meets = {c: met(c, n) for c in cols}
    own = lambda c: sum(count[s] == 1 for s in meets[c])
    dropped = 0
    while True:
        spare = [c for c in sorted(cols) if own(c) == 0]
        if not spare:
            break
        c = spare[0]
        cols.remove(c)
        for s in meets[c]:
            count[s] -= 1
        dropped += 1
    table = sorted(cols)
    held = set()
    for c in table:
        held |= meets[c]
    assert len(held) == len(list(itertools.combinations(range(1, n + 1), 4)))
    assert all(own(c) > 0 for c in table)
    with open(out, "w", newline="\r\n") as f:
        f.write(f"# made by: python3 tools/catalogue/lotto/patch_3if4.py {n} {start} OUT\n")
        f.write(f"[{key}]\n")
        for c in table:
            f.write(f'"{text(c)}"\n')
    print(f"{len(table)} columns ({first} in the start, {added} added, {dropped} dropped)", file=sys.stderr)


if __name__ == "__main__":
    main()

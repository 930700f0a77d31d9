#!/usr/bin/env python3
"""Renumber a covering so that it holds given columns at its head and tail.

A covering found in any numbering is renumbered so that the wanted columns are
images of columns of it: the wanted columns and the chosen ones must share
positions in the same pattern (for every set of them, as many positions lie in
exactly those). Tries the columns depth-first, the wanted columns in turn;
positions in no wanted column take the labels left over, in ascending order.
Prints the renumbered table as a data section: the head columns in their given
order, the other columns in ascending order, then the tail columns. ALSO names
further columns the table must hold, anywhere between head and tail.

    onto_columns.py N FILE KEY HEAD TAIL [seed [ALSO]]

FILE: columns one a line (positions separated by blanks, '#' lines skipped);
HEAD, TAIL: columns separated by ';', positions by blanks ("" for none); the
seed shuffles the order in which columns are tried (0: as they stand).
Exit status 1 when no numbering does.
"""
import random
import sys


def parse(spec):
    return [tuple(sorted(int(x) for x in c.split())) for c in spec.split(";") if c.strip()]


def stringa(c):
    return "".join("%-2d" % p if p < 10 else "%d" % p for p in c).rstrip()


def pattern(cols):
    """For each position, the set of columns (by index) holding it."""
    where = {}
    for i, c in enumerate(cols):
        for p in c:
            where.setdefault(p, set()).add(i)
    return where


def regions(cols):
    out = {}
    for p, s in pattern(cols).items():
        out.setdefault(frozenset(s), []).append(p)
    return out


def search(rows, wanted):
    """The first choice of distinct rows matching the wanted columns' pattern."""
    chosen = []

    def fits():
        a = {k: len(v) for k, v in regions(chosen).items()}
        b = {k: len(v) for k, v in regions(wanted[:len(chosen)]).items()}
        return a == b

    def go():
        if len(chosen) == len(wanted):
            return True
        for r in rows:
            if r in chosen:
                continue
            chosen.append(r)
            if fits() and go():
                return True
            chosen.pop()
        return False

    return list(chosen) if go() else None


def main():
    n, path, key = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    head, tail = parse(sys.argv[4]), parse(sys.argv[5])
    seed = int(sys.argv[6]) if len(sys.argv) > 6 else 0
    also = parse(sys.argv[7]) if len(sys.argv) > 7 else []
    rows = [tuple(sorted(int(x) for x in l.split())) for l in open(path)
            if l.strip() and not l.startswith("#")]
    order = list(rows)
    if seed:
        random.Random(seed).shuffle(order)
    wanted = head + tail + also
    chosen = search(order, wanted)
    if chosen is None:
        print("no numbering")
        return 1
    to = {}
    rw, rc = regions(wanted), regions(chosen)
    for k, ps in rc.items():
        for old, new in zip(sorted(ps), sorted(rw[k])):
            to[old] = new
    spare = iter(sorted(set(range(1, n + 1)) - set(to.values())))
    for p in range(1, n + 1):
        if p not in to:
            to[p] = next(spare)
    out = [tuple(sorted(to[p] for p in r)) for r in rows]
    middle = sorted(c for c in out if c not in head + tail)
    table = head + middle + tail
    assert sorted(table) == sorted(out)
    print(f"# made by: python3 tools/catalogue/rename/onto_columns.py " +
          " ".join(f'"{a}"' if (" " in a or not a) else a for a in sys.argv[1:]))
    print(f"[{key}]")
    for c in table:
        print(f'"{stringa(c)}"')
    return 0


if __name__ == "__main__":
    sys.exit(main())

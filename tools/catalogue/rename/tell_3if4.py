#!/usr/bin/env python3
"""Renames free six-number tables onto a job's telling columns: every choice of
columns that meet as the telling ones do (the same number of positions in each
cell of their Venn diagram), then every renaming within those cells; a fit puts
every other column strictly inside the order window (after the last "first",
before the first "last" column) and none on a forbidden column. Prints, for each
table, the fewest columns outside the window over all renamings, and writes a
fit to <table>.renamed (the telling columns first, then the others in order).

  tell_3if4.py <jobfile> <table> [<table> ...]
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sat"))
from repair_3if4 import read_job  # noqa: E402


def cells(cols, n):
    """Position -> the indexes (within cols) of the columns holding it."""
    return {p: frozenset(i for i, c in enumerate(cols) if p in c) for p in range(1, n + 1)}


def fits(job, table):
    n = job["n"]
    tell = job["first"] + job["last"]
    lo, hi = job["first"][-1], job["last"][0]
    forbid = job["forbid"]
    k = len(tell)
    sets = [frozenset(c) for c in table]
    meet = [[len(set(a) & set(b)) for b in tell] for a in tell]
    tcell = cells(tell, n)
    groups = {}
    for p, s in tcell.items():
        groups.setdefault(s, []).append(p)
    best = (len(table) + 1, None)

    def choose(i, ch):
        if i == k:
            yield list(ch)
            return
        for b in range(len(table)):
            if b in ch:
                continue
            if all(len(sets[b] & sets[ch[q]]) == meet[i][q] for q in range(i)):
                ch.append(b)
                yield from choose(i + 1, ch)
                ch.pop()

    for ch in choose(0, []):
        fcell = cells([table[b] for b in ch], n)
        fgroups = {}
        for p, s in fcell.items():
            fgroups.setdefault(s, []).append(p)
        if {s: len(v) for s, v in fgroups.items()} != {s: len(v) for s, v in groups.items()}:
            continue
        keys = list(groups)
        others = [table[b] for b in range(len(table)) if b not in ch]
        for perms in itertools.product(*(itertools.permutations(groups[s]) for s in keys)):
            img = {}
            for s, pm in zip(keys, perms):
                for a, b in zip(fgroups[s], pm):
                    img[a] = b
            bad = 0
            ren = []
            for c in others:
                y = tuple(sorted(img[p] for p in c))
                ren.append(y)
                if not (lo < y < hi) or y in forbid:
                    bad += 1
                    if bad >= best[0]:
                        break
            if bad < best[0]:
                best = (bad, job["first"] + sorted(ren) + job["last"])
                if bad == 0:
                    return best
    return best


def main():
    job = read_job(sys.argv[1])
    for path in sys.argv[2:]:
        table = [tuple(sorted(map(int, line.split()))) for line in open(path) if line.strip()]
        bad, out = fits(job, table)
        print(f"{path}: {'no placing of the telling columns' if out is None else f'{bad} columns outside'}",
              flush=True)
        if out is not None and bad == 0:
            with open(path + ".renamed", "w") as f:
                for c in out:
                    f.write(" ".join(map(str, c)) + " \n")


if __name__ == "__main__":
    main()

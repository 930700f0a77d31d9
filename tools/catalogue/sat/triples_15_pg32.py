#!/usr/bin/env python3
"""The 3-if-3 table on 15 numbers that holds every triple three times (70 columns).

Start from the Steiner triple system of PG(3,2) (points 1..15 as the nonzero
vectors of GF(2)^4, lines a, b, a xor b). A column is the union of two disjoint
triples; each triple takes four partners that with it split 1..15 into five
triples. A triple of the system then lies in four columns and every other
triple in exactly three (one for each of its pairs). The partners are chosen
by a small SAT model (cadical), with the extra demand that no column holds
four of the five positions W: so 4 if 5 fails and the curve is 3 3 4 for 4, 5
and 6 drawn. W is the first set of five, in ascending order, that holds no
triple of the system and lets the model be solved. The table is then
renumbered (rename/relabel_lex.py) so that it runs from 1 2 3 4 6 13 /
1 2 3 5 8 9 to 8 10 12 13 14 15 with 2 4 6 7 8 9 as its entry 38, the columns
the 30-number 3-if-5 table (variant 03) quotes of it.
Usage: triples_15_pg32.py   prints the table section, columns ascending.
"""
import itertools
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "rename"))
from orbit_sat import stringa  # noqa: E402
import relabel_lex  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import programs  # noqa: E402

QUOTED = [(0, "1 2 3 4 6 13"), (1, "1 2 3 5 8 9"), (37, "2 4 6 7 8 9"), (-1, "8 10 12 13 14 15")]


def triples():
    return sorted({tuple(sorted((a, b, a ^ b))) for a in range(1, 16) for b in range(1, 16)
                   if a < b})


def solve(trip, w):
    edges = [(i, j) for i in range(35) for j in range(i + 1, 35)
             if not set(trip[i]) & set(trip[j])]
    var = {e: k + 1 for k, e in enumerate(edges)}
    cls = [[-v] for (i, j), v in var.items() if len((set(trip[i]) | set(trip[j])) & set(w)) >= 4]
    for i in range(35):
        for c in range(1, 16):
            if c in trip[i]:
                continue
            lits = [var[(min(i, j), max(i, j))] for j in range(35)
                    if j != i and c in trip[j] and not set(trip[i]) & set(trip[j])]
            cls.append(lits)
            cls.extend([-a, -b] for a, b in itertools.combinations(lits, 2))
    cnf = "p cnf %d %d\n" % (len(edges), len(cls)) + "".join(
        " ".join(map(str, c)) + " 0\n" for c in cls)
    r = subprocess.run([programs.program("cadical"), "-q", "--seed=1"], input=cnf, capture_output=True, text=True)
    if r.returncode != 10:
        return None
    true = {int(t) for line in r.stdout.splitlines() if line.startswith("v")
            for t in line.split()[1:] if int(t) > 0}
    return sorted(tuple(sorted(set(trip[i]) | set(trip[j]))) for (i, j), v in var.items()
                  if v in true)


def main():
    trip = triples()
    for w in itertools.combinations(range(1, 16), 5):
        if any(set(t) <= set(w) for t in trip):
            continue
        cols = solve(trip, w)
        if cols:
            wanted = [(i, relabel_lex.mask(map(int, c.split()))) for i, c in QUOTED]
            new = relabel_lex.relabel(15, cols, wanted, None, 1)
            if new is None:
                sys.exit("no renumbering meets the quoted columns")
            cols = sorted(tuple(sorted(new[p - 1] for p in c)) for c in cols)
            print("# made by: python3 tools/catalogue/sat/triples_15_pg32.py (PG(3,2) triples, "
                  "cadical seed 1, W = %s, then renumbered %s)"
                  % (" ".join(map(str, w)), " ".join(map(str, new))))
            print("[O6N15F0G33V03]")
            for c in cols:
                print('"%s"' % stringa(c))
            return


main()

#!/usr/bin/env python3
"""A five-number 3-if-3 covering of 15 positions on five disjoint triples, as SAT.

The positions fall into the triples 1 2 3, 4 5 6, 7 8 9, 10 11 12, 13 14 15.
Columns of two kinds: a triple whole with two more positions (at most W per
triple), and one position of each triple (at most A). Pairs inside a triple
lie only in the first kind, so each triple's W extra pairs must meet all 12
positions outside it; every triple across three triples lies in an extra pair
of one of them or in an across column. With W = 7 and A = 21 that is 56
columns. The model goes to `cadical`.

`z5` asks the table to be carried onto itself by the map sending the k-th
position of each triple onto the k-th of the next (three 5-cycles): seven
orbits of whole columns and, for A = 21, four orbits of across columns and one
across column that the map fixes. `mixed=M` allows up to M columns holding
two positions of each of two triples and one of a third.

Prints the columns found, one a line, after a `# made by:` line.

    python3 tools/catalogue/sat/triples_15_kinds.py <seed> <seconds> [W=7] [A=21] [z5] [mixed=M]
"""
import itertools
import subprocess
import sys
import tempfile

TRIPLES = [(1, 2, 3), (4, 5, 6), (7, 8, 9), (10, 11, 12), (13, 14, 15)]
N = 15


def at_most(lits, k, new, clauses):
    """Sequential counter: at most k of lits true."""
    n = len(lits)
    if k >= n:
        return
    if k == 0:
        clauses.extend([[-x] for x in lits])
        return
    s = [[new() for _ in range(k)] for _ in range(n)]
    for i in range(n):
        clauses.append([-lits[i], s[i][0]])
        if i > 0:
            for j in range(k):
                clauses.append([-s[i - 1][j], s[i][j]])
            for j in range(1, k):
                clauses.append([-lits[i], -s[i - 1][j - 1], s[i][j]])
            clauses.append([-lits[i], -s[i - 1][k - 1]])


def candidates(mixed):
    kinds = {}
    for i, t in enumerate(TRIPLES):
        rest = [p for p in range(1, N + 1) if p not in t]
        kinds[("whole", i)] = [tuple(sorted(t + pr)) for pr in itertools.combinations(rest, 2)]
    kinds[("across",)] = [tuple(sorted(c)) for c in itertools.product(*TRIPLES)]
    if mixed:
        cs = set()
        for a, b in itertools.combinations(range(5), 2):
            for pa in itertools.combinations(TRIPLES[a], 2):
                for pb in itertools.combinations(TRIPLES[b], 2):
                    for c in range(5):
                        if c not in (a, b):
                            for x in TRIPLES[c]:
                                cs.add(tuple(sorted(pa + pb + (x,))))
        kinds[("mixed",)] = sorted(cs)
    return kinds


def main():
    seed, secs = int(sys.argv[1]), int(sys.argv[2])
    opts = dict(a.split("=") for a in sys.argv[3:] if "=" in a)
    flags = {a for a in sys.argv[3:] if "=" not in a}
    w, a, m = int(opts.get("W", 7)), int(opts.get("A", 21)), int(opts.get("mixed", 0))
    kinds = candidates(m)
    var, cols = {}, []
    for key, cs in kinds.items():
        for c in cs:
            cols.append(c)
            var[(key, c)] = len(cols)
    top = [len(cols)]

    def new():
        top[0] += 1
        return top[0]

    clauses = []
    holding = {t: [] for t in itertools.combinations(range(1, N + 1), 3)}
    for (key, c), v in var.items():
        for t in itertools.combinations(c, 3):
            holding[t].append(v)
    clauses.extend(holding.values())
    limits = {("across",): a, ("mixed",): m}
    for key, cs in kinds.items():
        at_most([var[(key, c)] for c in cs], limits.get(key, w), new, clauses)
    if "z5" in flags:
        step = {}
        for i, t in enumerate(TRIPLES):
            for j, p in enumerate(t):
                step[p] = TRIPLES[(i + 1) % 5][j]
        by_col = {}
        for (key, c), v in var.items():
            by_col.setdefault(c, []).append(v)
        for c, vs in by_col.items():
            image = tuple(sorted(step[p] for p in c))
            for v in vs:
                for u in by_col[image]:
                    clauses.append([-v, u])
    with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
        f.write(f"p cnf {top[0]} {len(clauses)}\n")
        for cl in clauses:
            f.write(" ".join(map(str, cl)) + " 0\n")
        path = f.name
    out = subprocess.run(["cadical", f"--seed={seed}", "-t", str(secs), "-q", path],
                         capture_output=True, text=True).stdout
    true = {int(x) for line in out.splitlines() if line.startswith("v")
            for x in line.split()[1:] if int(x) > 0}
    chosen = sorted({c for (key, c), v in var.items() if v in true})
    status = [line for line in out.splitlines() if line.startswith("s")]
    if not chosen:
        print("no table:", status[:1])
        return 1
    print("# made by: python3 tools/catalogue/sat/triples_15_kinds.py " + " ".join(sys.argv[1:]))
    print(f"# {len(chosen)} columns")
    for c in chosen:
        print(" ".join(map(str, c)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

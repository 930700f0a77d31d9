#!/usr/bin/env python3
"""The five-number 3-if-3 table on 16 numbers of a stated structure, as SAT.

Positions fall into the triples 1 3 6, 2 14 15, 4 8 10, 5 13 16, 9 11 12 and
the single position 7. Columns of three kinds: a triple whole with two more
positions (seven per triple), one position of each triple (fifteen), position 7
with one position of each of four triples (fifteen). Every three positions must
lie in a column. The model goes to `cadical`; prints the 65 columns in
lexicographic order as a data section.

    python3 tools/catalogue/sat/triples_16_kinds.py <seed> [seconds]
"""
import itertools
import subprocess
import sys
import tempfile

TRIPLES = [(1, 3, 6), (2, 14, 15), (4, 8, 10), (5, 13, 16), (9, 11, 12)]
SINGLE = 7


def candidates():
    kinds = {}
    for i, t in enumerate(TRIPLES):
        rest = [p for p in range(1, 17) if p not in t]
        kinds[("whole", i)] = [tuple(sorted(t + pr)) for pr in itertools.combinations(rest, 2)]
    kinds[("across",)] = [tuple(sorted(c)) for c in itertools.product(*TRIPLES)]
    kinds[("seven",)] = [tuple(sorted((SINGLE,) + c))
                         for skip in range(5)
                         for c in itertools.product(*[t for j, t in enumerate(TRIPLES) if j != skip])]
    return kinds


def at_most(lits, k, new, clauses):
    """Sequential counter: at most k of lits true."""
    n = len(lits)
    s = [[new() for _ in range(k)] for _ in range(n)]
    for i in range(n):
        clauses.append([-lits[i], s[i][0]])
        if i > 0:
            for j in range(k):
                clauses.append([-s[i - 1][j], s[i][j]])
            for j in range(1, k):
                clauses.append([-lits[i], -s[i - 1][j - 1], s[i][j]])
            clauses.append([-lits[i], -s[i - 1][k - 1]])


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    secs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    kinds = candidates()
    var = {}
    cols = []
    for key, cs in kinds.items():
        for c in cs:
            cols.append(c)
            var[(key, c)] = len(cols)
    top = [len(cols)]

    def new():
        top[0] += 1
        return top[0]

    clauses = []
    holding = {t: [] for t in itertools.combinations(range(1, 17), 3)}
    for (key, c), v in var.items():
        for t in itertools.combinations(c, 3):
            holding[t].append(v)
    clauses.extend(holding.values())
    limits = {("across",): 15, ("seven",): 15}
    for key, cs in kinds.items():
        at_most([var[(key, c)] for c in cs], limits.get(key, 7), new, clauses)
    with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
        f.write(f"p cnf {top[0]} {len(clauses)}\n")
        for cl in clauses:
            f.write(" ".join(map(str, cl)) + " 0\n")
        path = f.name
    out = subprocess.run(["cadical", f"--seed={seed}", "-t", str(secs), "-q", path],
                         capture_output=True, text=True).stdout
    true = {int(x) for line in out.splitlines() if line.startswith("v")
            for x in line.split()[1:] if int(x) > 0}
    chosen = sorted(c for (key, c), v in var.items() if v in true)
    if not chosen:
        print("no table:", out.splitlines()[:1])
        return 1
    print(f"# made by: python3 tools/catalogue/sat/triples_16_kinds.py {seed} {secs}")
    print(f"# {len(chosen)} columns")
    print("[O5N16F0G33V01]")
    for c in chosen:
        print('"' + "".join(f"{p:<2}" for p in c).rstrip() + '"')
    return 0


if __name__ == "__main__":
    sys.exit(main())

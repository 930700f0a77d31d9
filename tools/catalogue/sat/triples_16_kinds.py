#!/usr/bin/env python3
"""The five-number 3-if-3 table on 16 numbers of a stated structure, as SAT.

Positions fall into the triples 1 3 6, 2 14 15, 4 8 10, 5 13 16, 9 11 12 and
the single position 7. Columns of three kinds: a triple whole with two more
positions (seven per triple), one position of each triple (fifteen), position 7
with one position of each of four triples (fifteen). Every three positions must
lie in a column. The model goes to `cadical`; prints the 65 columns in
lexicographic order as a data section. With `z5` the table is also asked to
be carried onto itself by the map that sends each triple onto the next (the
k-th position of a triple onto the k-th of the next, 7 staying): 13 orbits
of five columns.

With `ends` the table's stated first three columns (1 2 3 4 6; 1 2 4 5 11;
1 2 7 8 12) and last column (8 9 11 12 13) are asked too: they are taken,
and no other column lies before the third or after the last.

With `rename` the table found is renamed, by the first permutation that keeps
the five triples and 7 (triples onto triples, in every order and position
order), so that it opens and closes with those four columns.

    python3 tools/catalogue/sat/triples_16_kinds.py <seed> [seconds] [z5] [ends] [rename]
"""
import itertools
import subprocess
import sys
import tempfile
import os

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401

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


FIRST = [(1, 2, 3, 4, 6), (1, 2, 4, 5, 11), (1, 2, 7, 8, 12)]
LAST = (8, 9, 11, 12, 13)


def renamed(cols):
    """The columns renamed onto the stated ends, keeping the triples; None if no renaming does."""
    have = set(cols)
    for order in itertools.permutations(range(5)):
        for inner in itertools.product(list(itertools.permutations(range(3))), repeat=5):
            back = {SINGLE: SINGLE}  # new position -> old
            for i in range(5):
                for j in range(3):
                    back[TRIPLES[i][j]] = TRIPLES[order[i]][inner[i][j]]
            if any(tuple(sorted(back[p] for p in c)) not in have for c in FIRST + [LAST]):
                continue
            to = {old: new for new, old in back.items()}
            out = sorted(tuple(sorted(to[p] for p in c)) for c in cols)
            if out[:3] == FIRST and out[-1] == LAST:
                return out
    return None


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
    if "ends" in sys.argv[3:]:
        first, last = FIRST, LAST
        for (key, c), v in var.items():
            if c in first or c == last:
                clauses.append([v])
            elif c < first[-1] or c > last:
                clauses.append([-v])
        for c in first + [last]:
            if not any(c == d for (key, d) in var):
                sys.exit("not a column of the kinds: %s" % (c,))
    if "z5" in sys.argv[3:]:
        step = {SINGLE: SINGLE}
        for i, t in enumerate(TRIPLES):
            for j, p in enumerate(t):
                step[p] = TRIPLES[(i + 1) % 5][j]
        by_col = {}
        for (key, c), v in var.items():
            by_col.setdefault(c, []).append(v)
        for c, vs in by_col.items():
            image = tuple(sorted(step[p] for p in c))
            for v in vs:
                for w in by_col[image]:
                    clauses.append([-v, w])
    with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
        f.write(f"p cnf {top[0]} {len(clauses)}\n")
        for cl in clauses:
            f.write(" ".join(map(str, cl)) + " 0\n")
        path = f.name
    out = subprocess.run([programs.program("cadical"), f"--seed={seed}", "-t", str(secs), "-q", path],
                         capture_output=True, text=True).stdout
    true = {int(x) for line in out.splitlines() if line.startswith("v")
            for x in line.split()[1:] if int(x) > 0}
    chosen = sorted(c for (key, c), v in var.items() if v in true)
    if not chosen:
        print("no table:", out.splitlines()[:1])
        return 1
    if "rename" in sys.argv[3:]:
        chosen = renamed(chosen)
        if chosen is None:
            print("no renaming onto the stated first and last columns")
            return 1
    print("# made by: python3 tools/catalogue/sat/triples_16_kinds.py " + " ".join(sys.argv[1:]))
    print(f"# {len(chosen)} columns")
    print("[O5N16F0G33V01]")
    for c in chosen:
        print('"' + "".join(f"{p:<2}" for p in c).rstrip() + '"')
    return 0


if __name__ == "__main__":
    sys.exit(main())

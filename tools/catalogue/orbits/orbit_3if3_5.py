#!/usr/bin/env python3
"""A five-number 3-if-3 covering of n positions (every triple in a column) as a
union of whole orbits of a permutation group: a binary per orbit of five-sets,
weighted by its size, and a row per orbit of triples. `cadical` (the default)
is asked for orbits of at most <count> columns in all (a weighted sequential
counter): a covering, or a proof that the group has none. `cbc` minimises the
count instead (weak on these set covers: it may stop above a count that exists).
A covering with fewer columns than <count> is padded with the first columns
(ascending) not in it, so that the count is met exactly.

  orbit_3if3_5.py <n> <count> "<images of 1..n>[;<images>...]" <seconds> <seed> <out> [cadical|cbc]

Writes the columns (five positions a line, ascending) to <out> when the count is
met, and cbc's status and the least count found to stderr.
"""
import itertools
import os
import subprocess
import sys
import tempfile


def closure(s, gens):
    o = {s}
    todo = [s]
    while todo:
        x = todo.pop()
        for g in gens:
            y = tuple(sorted(g[p] for p in x))
            if y not in o:
                o.add(y)
                todo.append(y)
    return o


def main():
    n, count = int(sys.argv[1]), int(sys.argv[2])
    gens = [[0] + [int(x) for x in part.split()] for part in sys.argv[3].split(";")]
    for g in gens:
        if sorted(g[1:]) != list(range(1, n + 1)):
            sys.exit("not a permutation of 1..%d: %s" % (n, g[1:]))
    secs, seed, outp = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
    seen = {}
    corbs = []
    for c in itertools.combinations(range(1, n + 1), 5):
        if c in seen:
            continue
        o = closure(c, gens)
        for x in o:
            seen[x] = len(corbs)
        corbs.append(sorted(o))
    holds = {}
    for j, o in enumerate(corbs):
        for c in o:
            for t in itertools.combinations(c, 3):
                holds.setdefault(t, set()).add(j)
    rows = []
    done = set()
    for t in itertools.combinations(range(1, n + 1), 3):
        if t in done:
            continue
        done |= closure(t, gens)
        rows.append(sorted(holds[t]))
    print(len(corbs), "column orbits,", len(rows), "triple orbits", file=sys.stderr)
    solver = sys.argv[7] if len(sys.argv) > 7 else "cadical"
    chosen = (solve_cadical if solver == "cadical" else solve_cbc)(corbs, rows, count, secs, seed)
    if chosen is None:
        sys.exit(1)
    cols = [c for j in chosen for c in corbs[j]]
    covered = set()
    for c in cols:
        covered.update(itertools.combinations(c, 3))
    open_ = [t for t in itertools.combinations(range(1, n + 1), 3) if t not in covered]
    print(len(cols), "columns,", len(open_), "triples open", file=sys.stderr)
    if open_ or len(cols) > count:
        sys.exit(1)
    have = set(cols)
    for c in itertools.combinations(range(1, n + 1), 5):
        if len(have) >= count:
            break
        have.add(c)
    with open(outp, "w") as f:
        for c in sorted(have):
            f.write(" ".join(map(str, c)) + "\n")
    print("written", len(have), "columns to", outp, file=sys.stderr)


def solve_cadical(corbs, rows, count, secs, seed):
    nv = len(corbs)
    clauses = [[j + 1 for j in r] for r in rows]

    def new():
        nonlocal nv
        nv += 1
        return nv

    # s[i][j]: the orbits 0..i weigh at least j (j = 1..count + 1).
    prev = [None] * (count + 2)
    for i, o in enumerate(corbs):
        w, x = len(o), i + 1
        cur = [None] + [new() for _ in range(count + 1)]
        for j in range(1, count + 2):
            if prev[j] is not None:
                clauses.append([-prev[j], cur[j]])
            if j <= w:
                clauses.append([-x, cur[j]])
            elif prev[j - w] is not None:
                clauses.append([-x, -prev[j - w], cur[j]])
        clauses.append([-cur[count + 1]])
        prev = cur
    fd, cnf = tempfile.mkstemp(suffix=".cnf")
    with os.fdopen(fd, "w") as f:
        f.write("p cnf %d %d\n" % (nv, len(clauses)))
        for c in clauses:
            f.write(" ".join(map(str, c)) + " 0\n")
    r = subprocess.run(["cadical", "-q", "--seed=%d" % seed, "-t", str(secs), cnf],
                       capture_output=True, text=True)
    os.unlink(cnf)
    status = next((l for l in r.stdout.splitlines() if l.startswith("s ")), "s UNKNOWN")
    print(status, file=sys.stderr)
    if "UNSATISFIABLE" in status or "SATISFIABLE" not in status:
        return None
    lits = {int(v) for l in r.stdout.splitlines() if l.startswith("v ") for v in l.split()[1:]}
    return [j for j in range(len(corbs)) if j + 1 in lits]


def solve_cbc(corbs, rows, count, secs, seed):
    fd, lp = tempfile.mkstemp(suffix=".lp")
    os.close(fd)
    with open(lp, "w") as f:
        f.write("Minimize\n obj: " + " + ".join(f"{len(o)} x{j}" for j, o in enumerate(corbs)) +
                "\nSubject To\n")
        for i, r in enumerate(rows):
            f.write(f" t{i}: " + " + ".join(f"x{j}" for j in r) + " >= 1\n")
        f.write("Binary\n" + "\n".join(f"x{j}" for j in range(len(corbs))) + "\nEnd\n")
    sol = lp + ".sol"
    log = subprocess.run(["cbc", lp, "sec", str(secs), "threads", "1", "randomSeed", str(seed),
                          "solve", "solu", sol], capture_output=True, text=True).stdout
    for line in log.splitlines():
        if line.startswith(("Result -", "Objective value:", "Lower bound:", "Gap:")):
            print(line.strip(), file=sys.stderr)
    os.unlink(lp)
    if not os.path.exists(sol):
        print("cbc gave no answer", file=sys.stderr)
        return None
    chosen = []
    with open(sol) as g:
        print(g.readline().strip(), file=sys.stderr)
        for line in g:
            w = line.split()
            if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
                chosen.append(int(w[1][1:]))
    os.unlink(sol)
    return chosen

if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A six-number reduced table (t if 6) as one SAT model solved by cadical: a
variable per six-set column, a clause per six-set of the n positions (some
chosen column holds t of it), at most `count` columns by a sequential counter.

  r6_lotto_sat.py <n> <count> <t> <seconds> <seed> [window FIRST(6) LAST(6) | fix16]

With R6_SOLVER=clasp the model goes to clasp as pseudo-Boolean (the count as
one native constraint, no counter).

window: only the columns from FIRST to LAST in numeric-lexicographic order,
        both of them taken (the index's first and last column).
fix16:  all columns, the column 1 2 3 4 5 6 taken (any table can be renamed
        so that it holds it).
Prints the table sorted, one column a line, after checking the guarantee;
columns that the guarantee does not need are dropped first (irredundant).
"""
import itertools
import os
import subprocess
import sys
import tempfile
import time


def main():
    n, count, t, secs, seed = (int(a) for a in sys.argv[1:6])
    mode = sys.argv[6] if len(sys.argv) > 6 else "fix16"
    cols = list(itertools.combinations(range(1, n + 1), 6))
    fixed = []
    if mode == "window":
        first = tuple(int(a) for a in sys.argv[7:13])
        last = tuple(int(a) for a in sys.argv[13:19])
        cand = [c for c in cols if first < c < last]
        fixed = [first, last]
    else:
        cand = [c for c in cols if c != (1, 2, 3, 4, 5, 6)]
        fixed = [(1, 2, 3, 4, 5, 6)]
    sets = [frozenset(c) for c in cols]

    def covers(a, b):
        return len(set(a) & set(b)) >= t

    # Index the candidates by their t-subsets: a six-set is met in t or more
    # by a column exactly when they share some t-subset.
    by_sub = {}
    for j, c in enumerate(cand):
        for s in itertools.combinations(c, t):
            by_sub.setdefault(s, []).append(j + 1)
    fixsub = {s for c in fixed for s in itertools.combinations(c, t)}
    clauses = []
    for m in cols:
        subs = list(itertools.combinations(m, t))
        if any(s in fixsub for s in subs):
            continue
        lits = sorted({v for s in subs for v in by_sub.get(s, ())})
        clauses.append(lits)
    nv = len(cand)
    k = count - len(fixed)
    if os.environ.get("R6_SOLVER") == "clasp":
        return solve_clasp(n, t, cols, cand, fixed, clauses, k, secs, seed)

    def s(i, r):  # at least r of the first i+1 candidates are taken
        return nv + i * k + r
    top = nv + nv * k
    for i in range(nv):
        x = i + 1
        clauses.append([-x, s(i, 1)])
        if i > 0:
            for r in range(1, k + 1):
                clauses.append([-s(i - 1, r), s(i, r)])
                if r > 1:
                    clauses.append([-x, -s(i - 1, r - 1), s(i, r)])
            clauses.append([-x, -s(i - 1, k)])
    fd, path = tempfile.mkstemp(suffix=".cnf")
    with os.fdopen(fd, "w") as f:
        f.write(f"p cnf {top} {len(clauses)}\n")
        for c in clauses:
            f.write(" ".join(map(str, c)) + " 0\n")
    print(f"# vars {top} clauses {len(clauses)} candidates {nv}", flush=True)
    t0 = time.time()
    p = subprocess.run(["cadical", "-q", "-t", str(secs), f"--seed={seed}", path],
                       capture_output=True, text=True)
    os.unlink(path)
    el = time.time() - t0
    status = [l for l in p.stdout.splitlines() if l.startswith("s ")] or ["s UNKNOWN"]
    print(f"# {status} after {el:.0f} s", flush=True)
    if not status or "UNSAT" in status[0] or "UNKNOWN" in status[0]:
        return 1
    val = set()
    for l in p.stdout.splitlines():
        if l.startswith("v "):
            val.update(int(a) for a in l[2:].split() if int(a) > 0)
    table = sorted(fixed + [cand[v - 1] for v in val if v <= nv])
    return finish(n, t, cols, fixed, table)


def finish(n, t, cols, fixed, table):
    def whole(tab):
        subs = {s for c in tab for s in itertools.combinations(c, t)}
        return all(any(s in subs for s in itertools.combinations(m, t)) for m in cols)
    assert whole(table)
    changed = True
    while changed:
        changed = False
        for c in list(table):
            if c in fixed:
                continue
            rest = [d for d in table if d != c]
            if whole(rest):
                table = rest
                changed = True
                break
    print(f"# {len(table)} columns, {t} if 6 on {n}, irredundant")
    for c in table:
        print(" ".join(map(str, c)))
    return 0


def solve_clasp(n, t, cols, cand, fixed, clauses, k, secs, seed):
    fd, path = tempfile.mkstemp(suffix=".opb")
    with os.fdopen(fd, "w") as f:
        f.write(f"* #variable= {len(cand)} #constraint= {len(clauses) + 1}\n")
        f.write(" ".join(f"-1 x{i + 1}" for i in range(len(cand))) + f" >= {-k} ;\n")
        for c in clauses:
            f.write(" ".join(f"+1 x{v}" for v in c) + " >= 1 ;\n")
    print(f"# clasp: candidates {len(cand)} constraints {len(clauses) + 1}", flush=True)
    t0 = time.time()
    p = subprocess.run(["clasp", f"--time-limit={secs}", f"--seed={seed}", path],
                       capture_output=True, text=True)
    os.unlink(path)
    status = [l for l in p.stdout.splitlines() if l.startswith("s ")] or ["s UNKNOWN"]
    print(f"# {status} after {time.time() - t0:.0f} s", flush=True)
    if not status or status[0] != "s SATISFIABLE":
        return 1
    val = set()
    for l in p.stdout.splitlines():
        if l.startswith("v "):
            val.update(int(a[1:]) for a in l[2:].split() if a.startswith("x"))
    return finish(n, t, cols, fixed, sorted(fixed + [cand[v - 1] for v in val]))


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A six-number 3-if-4 table as one SAT model solved by cadical: a variable per
column the order window allows (after the last "first", before the first "last"
column of the job, not forbidden), the telling columns fixed, a clause per set
of four (some column holds three of it) and per pair (some column holds it),
and at most count - telling columns by a sequential counter.

  cadical_3if4.py full <jobfile> <seconds> <seed>
  cadical_3if4.py lns <jobfile> <start> <k> <seconds per round> <rounds> <seed>

full: the whole model at once.
lns: keeps all but k columns of <start> (six positions a line, telling columns
first as in a W_BEST file) and asks for k columns that close the table; the
freed columns are drawn at random, weighted towards those holding triples of the
open sets. The best state goes to lns<N>_sat.txt.
Prints the data-file section when the table is whole and irredundant.
"""
import itertools
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from repair_3if4 import Candidates, fmt_col, open_sets, read_job, redundant, rows_to_close, score_min  # noqa: E402


def solve(job, cand, kept, k, seconds, seed):
    """Columns of cand (besides kept) closing the table with at most k of them,
    or None (unsatisfiable or out of time)."""
    n = job["n"]
    keptset = set(kept)
    clauses = rows_to_close(n, cand, kept)
    if any(not c for c in clauses):
        return None
    used = sorted({j for c in clauses for j in c} - {j for j, c in enumerate(cand.cols) if c in keptset})
    var = {j: i + 1 for i, j in enumerate(used)}
    nv = len(used)
    out = [[var[j] for j in c if j in var] for c in clauses]
    if any(not c for c in out):
        return None
    # Sequential counter: s(i, r) says that at least r of the first i columns are taken.
    def s(i, r):
        return nv + i * k + r  # i in 0..nv-1, r in 1..k
    top = nv + nv * k
    x = list(range(1, nv + 1))
    out.append([-x[0], s(0, 1)])
    for r in range(2, k + 1):
        out.append([-s(0, r)])
    for i in range(1, nv):
        out.append([-x[i], s(i, 1)])
        out.append([-s(i - 1, 1), s(i, 1)])
        for r in range(2, k + 1):
            out.append([-x[i], -s(i - 1, r - 1), s(i, r)])
            out.append([-s(i - 1, r), s(i, r)])
        out.append([-x[i], -s(i - 1, k)])
    with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
        f.write(f"p cnf {top} {len(out)}\n")
        for c in out:
            f.write(" ".join(map(str, c)) + " 0\n")
        path = f.name
    try:
        r = subprocess.run(["cadical", "-q", f"--seed={seed}", "-t", str(seconds), path],
                           capture_output=True, text=True)
    finally:
        os.unlink(path)
    true = set()
    sat = False
    for line in r.stdout.splitlines():
        if line.startswith("s SATISFIABLE"):
            sat = True
        elif line.startswith("v "):
            true.update(int(v) for v in line.split()[1:] if int(v) > 0)
    if not sat:
        return None
    return [cand.cols[used[v - 1]] for v in sorted(true) if v <= nv]


def finish(job, free, made_by):
    n = job["n"]
    cols = job["first"] + job["last"] + free
    sets, unp = open_sets(n, cols)
    if sets or unp or len(cols) != job["count"] or redundant(n, cols) >= 0:
        print(f"no table: {len(sets)} sets, {len(unp)} pairs open, {len(cols)} columns", file=sys.stderr)
        return 1
    print(f"curve h(5) = {score_min(n, cols, 5)}, h(6) = {score_min(n, cols, 6)}", file=sys.stderr)
    print(f"# made by: {made_by}")
    print(f"[O6N{n:02d}F0G34V01]")
    for c in job["first"] + sorted(free) + job["last"]:
        print(f'"{fmt_col(c)}"')
    return 0


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("full", "lns"):
        print(__doc__, file=sys.stderr)
        return 2
    made_by = "python3 tools/catalogue/sat/cadical_3if4.py " + " ".join(sys.argv[1:])
    job = read_job(sys.argv[2])
    cand = Candidates(job)
    telling = job["first"] + job["last"]
    k_all = job["count"] - len(telling)
    if sys.argv[1] == "full":
        seconds, seed = int(sys.argv[3]), int(sys.argv[4])
        free = solve(job, cand, telling, k_all, seconds, seed)
        if free is None:
            print("no answer", file=sys.stderr)
            return 1
        return finish(job, free, made_by)
    start, k, seconds, rounds, seed = sys.argv[3], int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
    rnd = random.Random(seed)
    cols = [tuple(int(p) for p in line.split()) for line in open(start) if line.strip()]
    free = [c for c in cols if c not in telling]
    n = job["n"]
    for r in range(rounds):
        sets, unp = open_sets(n, telling + free)
        hot = {t for q in sets for t in itertools.combinations(q, 3)}
        w = [1 + 3 * sum(1 for t in itertools.combinations(c, 3) if t in hot) for c in free]
        drop = set()
        while len(drop) < k:
            drop.add(rnd.choices(range(len(free)), weights=w)[0])
        kept = telling + [c for i, c in enumerate(free) if i not in drop]
        t0 = time.time()
        got = solve(job, cand, kept, k, seconds, rnd.randrange(1 << 30))
        print(f"round {r}: {len(sets)} open, freed {k}: {'closed' if got else 'no'} ({time.time() - t0:.0f} s)",
              file=sys.stderr, flush=True)
        if got is not None:
            free = [c for i, c in enumerate(free) if i not in drop] + got
            with open(f"lns{n}_sat.txt", "w") as f:
                for c in telling + free:
                    f.write(" ".join(map(str, c)) + "\n")
            return finish(job, free, made_by)
    return 1


if __name__ == "__main__":
    sys.exit(main())

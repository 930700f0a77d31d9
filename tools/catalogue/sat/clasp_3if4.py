#!/usr/bin/env python3
"""Exact repair of a six-number 3-if-4 table by clasp, round after round: frees
k columns of the state and asks, as a pseudo-Boolean model, for exactly k
columns of the order window (after the last "first", before the first "last"
column of the job, neither forbidden nor kept) that close every open set of four
and every open pair. clasp keeps the count as one native constraint, where a
SAT encoding needs a counter over thousands of candidates, and answers either a
table or a proof that the freed columns cannot be replaced.

  clasp_3if4.py <jobfile> <start> <k> <seconds per round> <rounds> <seed> [focus]

start: the columns, six positions a line (telling columns among them or not).
The freed columns are drawn at random, weighted towards those holding two or
more positions of an open set; with focus (a number f), every column meeting
an open set in f or more positions is freed first. Prints the data-file section
when the table is whole and irredundant, and writes the columns to <start>.whole.
"""
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from repair_3if4 import Candidates, open_sets, read_job, rows_to_close  # noqa: E402
from slots_3if4 import report  # noqa: E402


def solve(job, cand, kept, k, seconds, seed):
    """k window columns closing the table with `kept`: a list, [] when clasp
    proves there is none, None when its time runs out."""
    n = job["n"]
    keptset = set(kept)
    rows = rows_to_close(n, cand, kept)
    drop = {j for j, c in enumerate(cand.cols) if c in keptset}
    rows = [[j for j in r if j not in drop] for r in rows]
    if any(not r for r in rows):
        return []
    used = sorted({j for r in rows for j in r})
    var = {j: i + 1 for i, j in enumerate(used)}
    with tempfile.NamedTemporaryFile("w", suffix=".opb", delete=False) as f:
        f.write(f"* #variable= {len(used)} #constraint= {len(rows) + 1}\n")
        for r in rows:
            f.write(" ".join(f"+1 x{var[j]}" for j in r) + " >= 1 ;\n")
        f.write(" ".join(f"+1 x{var[j]}" for j in used) + f" = {k} ;\n")
        path = f.name
    try:
        r = subprocess.run(["clasp", path, f"--time-limit={int(seconds)}", f"--seed={seed}", "--verbose=0"],
                           capture_output=True, text=True)
    finally:
        os.unlink(path)
    status, chosen = None, []
    for line in r.stdout.splitlines():
        if line.startswith("s "):
            status = line[2:].strip()
        elif line.startswith("v "):
            for w in line[2:].split():
                if w.startswith("x"):
                    chosen.append(cand.cols[used[int(w[1:]) - 1]])
    if status == "UNSATISFIABLE":
        return []
    if status not in ("SATISFIABLE", "OPTIMUM FOUND"):
        return None
    return chosen


def main():
    job = read_job(sys.argv[1])
    start, k = sys.argv[2], int(sys.argv[3])
    per, rounds, seed = float(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])
    focus = int(sys.argv[7]) if len(sys.argv) > 7 else 0
    n = job["n"]
    rnd = random.Random(seed)
    telling = job["first"] + job["last"]
    cols = [tuple(sorted(map(int, line.split()))) for line in open(start) if line.strip()]
    free = [c for c in cols if c not in telling]
    cand = Candidates(job)
    cmd = "python3 tools/catalogue/sat/clasp_3if4.py " + " ".join(sys.argv[1:])
    t0 = time.time()
    tally = {"proved": 0, "time": 0}
    sets, unp = open_sets(n, telling + free)
    for r in range(rounds):
        touch = [sum(1 for q in sets if len(set(q) & set(c)) >= 2) for c in free]
        out = set()
        if focus:
            near = [i for i, c in enumerate(free) if any(len(set(q) & set(c)) >= focus for q in sets)]
            rnd.shuffle(near)
            out.update(near[:k])
        while len(out) < k:
            out.add(rnd.choices(range(len(free)), weights=[t + 1 for t in touch])[0])
        kept = [c for i, c in enumerate(free) if i not in out]
        got = solve(job, cand, telling + kept, k, per, seed * 1000 + r)
        tally["proved" if got == [] else "time" if got is None else "found"] = \
            tally.get("proved" if got == [] else "time" if got is None else "found", 0) + 1
        print(f"round {r}: {'none' if got == [] else 'out of time' if got is None else 'found'}"
              f" after {time.time() - t0:.0f} s ({tally})", file=sys.stderr, flush=True)
        if got:
            whole = telling + kept + got
            if report(job, whole, cmd + f" (round {r})"):
                with open(start + ".whole", "w") as f:
                    for c in sorted(whole):
                        f.write(" ".join(map(str, c)) + " \n")
                return


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# A four-number pair covering list of stated pair multiplicities as one SAT
# model for `cadical`: every pair of 1..v in exactly one column but the stated
# pairs (each in as many as it says), the columns that open and close the list
# fixed, every other column inside their order window and, with KLB_LONG=1, off
# the positions below 10 only (but the fixed ones). Prints the data section.
# usage: covering_pairs_4.py V COUNT SEED SECONDS "a-b:2,..." "FIXED;..." "LO" "HI"
#   FIXED: columns "1 2 17 23;..."; LO / HI: no free column sorts before / after.
import itertools
import os
import subprocess
import sys
import tempfile

v, count, seed, secs = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
mult = {}
for item in filter(None, sys.argv[5].split(",")):
    q, m = item.split(":")
    mult[tuple(sorted(int(x) for x in q.split("-")))] = int(m)
fixed = [tuple(sorted(int(x) for x in c.split())) for c in sys.argv[6].split(";") if c.strip()]
lo, hi = tuple(int(x) for x in sys.argv[7].split()), tuple(int(x) for x in sys.argv[8].split())
long_only = os.environ.get("KLB_LONG", "0") == "1"
cand = [c for c in itertools.combinations(range(1, v + 1), 4)
        if c in fixed or (lo < c < hi and not (long_only and c[-1] < 10))]
var = {c: i + 1 for i, c in enumerate(cand)}
nv = len(cand)
clauses = [[var[c]] for c in fixed]


def fresh():
    global nv
    nv += 1
    return nv


def at_most(lits, k):
    # Sinz's sequential counter: s[i][j] says at least j + 1 of lits[0..i] hold.
    n = len(lits)
    if k >= n:
        return
    s = [[fresh() for _ in range(k)] for _ in range(n)]
    for i, x in enumerate(lits):
        clauses.append([-x, s[i][0]])
        if i > 0:
            for j in range(k):
                clauses.append([-s[i - 1][j], s[i][j]])
            for j in range(1, k):
                clauses.append([-x, -s[i - 1][j - 1], s[i][j]])
            clauses.append([-x, -s[i - 1][k - 1]])


for q in itertools.combinations(range(1, v + 1), 2):
    lits = [var[c] for c in cand if q[0] in c and q[1] in c]
    m = mult.get(q, 1)
    clauses.append(lits)
    if m >= 2:  # each one true needs another
        for x in lits:
            clauses.append([-x] + [y for y in lits if y != x])
    at_most(lits, m)
# The count follows from the pairs: 6 * count pair places.
assert 6 * count == sum(mult.get(q, 1) for q in itertools.combinations(range(1, v + 1), 2))
with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
    f.write(f"p cnf {nv} {len(clauses)}\n")
    for c in clauses:
        f.write(" ".join(map(str, c)) + " 0\n")
    cnf = f.name
try:
    r = subprocess.run(["cadical", "-q", f"--seed={seed}", "-t", str(secs), cnf], capture_output=True, text=True)
finally:
    os.unlink(cnf)
true = set()
for line in r.stdout.splitlines():
    if line.startswith("v "):
        true.update(int(x) for x in line.split()[1:] if int(x) > 0)
chosen = sorted(c for c in cand if var[c] in true)
print("%d candidates, %d clauses: %s" % (len(cand), len(clauses),
                                         "found" if chosen else r.stdout.splitlines()[0] if r.stdout else "no answer"),
      file=sys.stderr)
if len(chosen) == count:
    env = "KLB_LONG=1 " if long_only else ""
    print(f'# made by: {env}python3 tools/catalogue/sat/covering_pairs_4.py {v} {count} {seed} {secs} "{sys.argv[5]}" '
          f'"{sys.argv[6]}" "{sys.argv[7]}" "{sys.argv[8]}"')
    print(f"[CoperturaCoppie/{v}]")
    for c in chosen:
        print('"%s"' % "".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" "))

#!/usr/bin/env python3
"""A free six-number 3-if-4 table (no telling columns, no order window) as a
union of whole orbits of one permutation, solved as an integer program by cbc:
a binary per orbit of columns (weighted by its size in the count), a row per
orbit of sets of four (some column holds three of it) and per orbit of pairs,
each with a slack that the objective counts. A whole table found here still
has to be renamed onto its telling columns (klb-lotto 3if4-weights with
W_START=<out> W_RENAME=1 tries every renaming). O_PAIRS=0 leaves the pairs
out (a free design that is a part of a larger table).

  orbit_cbc_3if4.py <n> <count> "<images of 1..n>" <seconds> <seed> <out>

Writes the columns (six positions a line) to <out> and what stays open to stderr.
"""
import itertools, subprocess, sys, os, random, tempfile
n, count = int(sys.argv[1]), int(sys.argv[2])
img = [0] + [int(x) for x in sys.argv[3].split()]
secs, seed, outp = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
def act(s): return tuple(sorted(img[p] for p in s))
def orbit(s):
    o = {s}; t = act(s)
    while t not in o: o.add(t); t = act(t)
    return o
seen = {}; corbs = []
for c in itertools.combinations(range(1, n+1), 6):
    if c in seen: continue
    o = orbit(c)
    for x in o: seen[x] = len(corbs)
    corbs.append(sorted(o))
print(len(corbs), "column orbits", file=sys.stderr)
tri = {}
for j, o in enumerate(corbs):
    for c in o:
        for t in itertools.combinations(c, 3): tri.setdefault(t, set()).add(j)
pairs = {}
for j, o in enumerate(corbs):
    for c in o:
        for t in itertools.combinations(c, 2): pairs.setdefault(t, set()).add(j)
rows = []; done = set()
for q in itertools.combinations(range(1, n+1), 4):
    if q in done: continue
    done |= orbit(q)
    rows.append(sorted(set().union(*[tri[t] for t in itertools.combinations(q, 3)])))
done = set()
for q in (itertools.combinations(range(1, n+1), 2) if os.environ.get("O_PAIRS", "1") != "0" else ()):
    if q in done: continue
    done |= orbit(q)
    rows.append(sorted(pairs[q]))
print(len(rows), "rows", file=sys.stderr)
lp = tempfile.mkstemp(suffix=".lp")[1]
with open(lp, "w") as f:
    f.write("Minimize\n obj: " + " + ".join(f"s{i}" for i in range(len(rows))) + "\nSubject To\n")
    for i, r in enumerate(rows):
        f.write(f" c{i}: s{i} + " + " + ".join(f"x{j}" for j in r) + " >= 1\n")
    f.write(" card: " + " + ".join(f"{len(o)} x{j}" for j, o in enumerate(corbs)) + f" = {count}\n")
    f.write("Binary\n" + "\n".join(f"x{j}" for j in range(len(corbs))) + "\n" + "\n".join(f"s{i}" for i in range(len(rows))) + "\nEnd\n")
sol = lp + ".sol"
subprocess.run(["cbc", lp, "sec", str(secs), "threads", "1", "randomSeed", str(seed), "solve", "solu", sol], capture_output=True)
cols = []
if not os.path.exists(sol):
    sys.exit("cbc gave no answer")
print(open(sol).readline().strip(), file=sys.stderr)
for line in open(sol):
    w = line.split()
    if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
        cols += corbs[int(w[1][1:])]
os.unlink(lp); os.unlink(sol)
with open(outp, "w") as f:
    for c in cols: f.write(" ".join(map(str, c)) + " \n")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sat"))
import repair_3if4
from repair_3if4 import open_sets, redundant
repair_3if4.PAIRS = os.environ.get("O_PAIRS", "1") != "0"
s, p = open_sets(n, cols)
print(len(cols), "columns;", len(s), "sets,", len(p), "pairs open", file=sys.stderr)
if not s and not p: print("redundant column:", redundant(n, cols), file=sys.stderr)

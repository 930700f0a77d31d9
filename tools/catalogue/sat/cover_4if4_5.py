#!/usr/bin/env python3
# Five-number 4-if-4 tables (every four positions in one column) as an integer
# program for `cbc`: a part of the table is given (FIXED, one column a line,
# positions by blanks), the rest is COUNT columns drawn from the five-sets of
# positions 1..N that avoid the positions in AVOID. Every four-set must lie in a
# column, and with IRR 1 every column, given or drawn, must hold a four-set that
# no other column holds (no column to spare), the way the tables are stated.
# Prints the drawn columns, one a line, when `cbc` finds them.
# usage: cover_4if4_5.py N SEED SECONDS FIXED COUNT AVOID(a,b or -) IRR(0/1)
# KLB_KEEP="a b c d e;...": drawn columns that must be in (the stated ends);
# KLB_LO / KLB_HI="a b c d e": no other drawn column below / above it in
# lexicographic order (what the stated first or last columns leave open).
# KLB_POOLS="FILE:COUNT;...": further pools of candidate columns (one a line),
# COUNT drawn from each; a column of a pool is not drawn from the main one.
import itertools
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cbc_run  # noqa: E402

n, seed, secs, fixed_file, count, avoid, irr = sys.argv[1:8]
n, seed, secs, count, irr = int(n), int(seed), int(secs), int(count), int(irr)
avoid = set() if avoid == "-" else {int(a) for a in avoid.split(",")}
fixed = []
with open(fixed_file) as f:
    for line in f:
        w = line.split("#")[0].split()
        if w:
            fixed.append(tuple(sorted(int(x) for x in w)))
pos = [p for p in range(1, n + 1) if p not in avoid]
def five(text):
    return tuple(sorted(int(x) for x in text.split()))


keep = [five(t) for t in os.environ.get("KLB_KEEP", "").split(";") if t.strip()]
lo = five(os.environ["KLB_LO"]) if os.environ.get("KLB_LO") else None
hi = five(os.environ["KLB_HI"]) if os.environ.get("KLB_HI") else None
pools = []
for item in os.environ.get("KLB_POOLS", "").split(";"):
    if item.strip():
        path, k = item.rsplit(":", 1)
        with open(path) as f:
            pools.append(([five(line) for line in f if line.split()], int(k)))
pooled = {c for cols, _ in pools for c in cols}
cand = [c for c in itertools.combinations(pos, 5) if c not in pooled and
        (c in keep or ((lo is None or c >= lo) and (hi is None or c <= hi)))]
draws = [(0, len(cand), count)]
for cols, k in pools:
    draws.append((len(cand), len(cand) + len(cols), k))
    cand += cols
if len(set(cand)) != len(cand):
    sys.exit("a column stands in two pools")
count = sum(k for _, _, k in draws)
index = {c: j for j, c in enumerate(cand)}
in_fixed = {}
for i, c in enumerate(fixed):
    for s in itertools.combinations(c, 4):
        in_fixed.setdefault(s, []).append(i)
through = {}
for j, c in enumerate(cand):
    for s in itertools.combinations(c, 4):
        through.setdefault(s, []).append(j)

rows = []
for s in itertools.combinations(range(1, n + 1), 4):
    if s in in_fixed:
        continue
    if s not in through:
        sys.exit("four-set %s lies in no allowed column" % (s,))
    rows.append(" + ".join(f"x{j}" for j in through[s]) + " >= 1")
for a, b, k in draws:
    rows.append(" + ".join(f"x{j}" for j in range(a, b)) + f" = {k}")
for c in keep:
    rows.append(f"x{index[c]} = 1")
if irr:
    # z: the column holds this four-set alone
    for j, c in enumerate(cand):
        own = []
        for s in itertools.combinations(c, 4):
            if s in in_fixed:
                continue
            z = f"z{j}_{'_'.join(map(str, s))}"
            own.append(z)
            rows.append(f"{z} - x{j} <= 0")
            for b in through[s]:
                if b != j:
                    rows.append(f"{z} + x{b} <= 1")
        rows.append((" + ".join(own) if own else "0 x0") + f" - x{j} >= 0")
    for i, c in enumerate(fixed):
        own = []
        for s in itertools.combinations(c, 4):
            if len(in_fixed[s]) > 1:
                continue
            z = f"y{i}_{'_'.join(map(str, s))}"
            own.append(z)
            for b in through.get(s, []):
                rows.append(f"{z} + x{b} <= 1")
        if not own:
            sys.exit("given column %s holds no four-set alone" % (c,))
        rows.append(" + ".join(own) + " >= 1")

with tempfile.NamedTemporaryFile("w", suffix=".lp", delete=False) as f:
    f.write("Minimize\n obj: x0\nSubject To\n")
    for i, r in enumerate(rows):
        f.write(f" r{i}: {r}\n")
    f.write("Binary\n")
    for j in range(len(cand)):
        f.write(f"x{j}\n")
    f.write("End\n")
    lp = f.name
head, values = cbc_run.solve(lp, secs, seed)
chosen = cbc_run.chosen(values, cand) if "nfeasible" not in head else []
print("%d candidates, %d rows: %s" % (len(cand), len(rows), head), file=sys.stderr)
table = fixed + chosen
ok = len(chosen) == count and all(
    any(set(s) <= set(c) for c in table) for s in itertools.combinations(range(1, n + 1), 4))
if ok:
    for c in sorted(chosen):
        print(" ".join(map(str, c)))
else:
    sys.exit(1)

#!/usr/bin/env python3
# One group of a four-number 2-if-3 table as an integer program for `cbc`: a
# stated count of columns on the group's positions, every pair of the group in
# a column except the pairs a column across holds, fixed columns, the free
# columns inside an order window, and each position in as few columns as its
# pairs allow (the count then leaves no slack: see the usage). Prints the
# columns in ascending order when `cbc` finds them.
# usage: group_2if3_cbc.py SEED SECONDS COUNT "POSITIONS" ["FIXED;..."] ["SKIP a-b,..."]
#   the same arguments as anneal/pairs_group_4.py, and KLB_MIN / KLB_MAX (no free
#   column sorts before / after this one); KLB_DEGREES=0 drops the column counts;
#   KLB_LONG=1 keeps out the free columns on positions below 10 only;
#   KLB_EXACT="a-b:2,...": every pair in exactly one column but the pairs listed,
#   each in as many as it says (a whole covering list of stated multiplicities).
import itertools
import os
import subprocess
import sys
import tempfile

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401

seed, secs, count = int(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
G = sorted(int(x) for x in sys.argv[4].split(","))
fixed = [tuple(sorted(int(x) for x in c.split())) for c in sys.argv[5].split(";")] if len(sys.argv) > 5 and sys.argv[5] else []
skip = {tuple(sorted(int(x) for x in p.split("-"))) for p in sys.argv[6].split(",")} if len(sys.argv) > 6 and sys.argv[6] else set()
lo = tuple(int(x) for x in os.environ.get("KLB_MIN", "0").split())
hi = tuple(int(x) for x in os.environ.get("KLB_MAX", "99").split())

long_only = os.environ.get("KLB_LONG", "0") == "1"
cand = [c for c in itertools.combinations(G, 4)
        if (lo < c < hi and not (long_only and c[-1] < 10)) or c in fixed]
need = [p for p in itertools.combinations(G, 2) if p not in skip]
# A position with k partners to meet needs ceil(k / 3) columns.
exact = {}
if os.environ.get("KLB_EXACT") is not None:
    exact = {q: 1 for q in need}
    for item in filter(None, os.environ["KLB_EXACT"].split(",")):
        q, m = item.split(":")
        exact[tuple(sorted(int(x) for x in q.split("-")))] = int(m)
least = {p: -(-sum(exact.get(q, 1) for q in need if p in q) // 3) for p in G}
degrees = os.environ.get("KLB_DEGREES", "1") != "0" and sum(least.values()) == 4 * count
with tempfile.NamedTemporaryFile("w", suffix=".lp", delete=False) as f:
    f.write("Minimize\n obj: x0\nSubject To\n")
    for i, q in enumerate(need):
        rel = f"= {exact[q]}" if exact else ">= 1"
        f.write(f" p{i}: " + " + ".join(f"x{j}" for j, c in enumerate(cand) if q[0] in c and q[1] in c) + f" {rel}\n")
    f.write(" n: " + " + ".join(f"x{j}" for j in range(len(cand))) + f" = {count}\n")
    for c in fixed:
        f.write(f" f{cand.index(c)}: x{cand.index(c)} = 1\n")
    if degrees:
        for p in G:
            f.write(f" d{p}: " + " + ".join(f"x{j}" for j, c in enumerate(cand) if p in c) + f" = {least[p]}\n")
    f.write("Binary\n" + "\n".join(f"x{j}" for j in range(len(cand))) + "\nEnd\n")
    lp = f.name
sol = lp + ".sol"
try:
    r = subprocess.run([programs.program("cbc"), lp, "sec", str(int(secs)), "threads", "1", "randomSeed", str(seed),
                        "solve", "solu", sol], capture_output=True, text=True)
    chosen = []
    if os.path.exists(sol):
        with open(sol) as g:
            head = g.readline()
            if "nfeasible" not in head and "No feasible" not in head:
                for line in g:
                    w = line.split()
                    if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
                        chosen.append(cand[int(w[1][1:])])
    print("%d candidates, degrees %s: %s" % (len(cand), "exact" if degrees else "free",
                                            head.strip() if os.path.exists(sol) else "no answer"), file=sys.stderr)
finally:
    for path in (lp, sol):
        if os.path.exists(path):
            os.unlink(path)
if len(chosen) == count and all(any(q[0] in c and q[1] in c for c in chosen) for q in need):
    for c in sorted(chosen):
        print("".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" "))

#!/usr/bin/env python3
# Exact repair of a `klb-anneal cover-tabu` state of a five-number 4-if-4
# table by `cbc`: each round frees K of the free columns (every one that holds
# three positions of an open four-set first, the rest at random) and asks for
# as many new ones of each kind (through position P, out of the pool, other)
# that, with the columns kept, hold every four-set. Columns stay inside the
# state's order window (LO, HI: "-" for none) and apart from the fixed ones.
# Prints each round's outcome; writes the state, whole or not, to OUT.
# usage: repair_cover_tabu.py V STATE P POOL LO HI K ROUNDS SECONDS SEED OUT
import itertools
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cbc_run  # noqa: E402

v, state, P, pool_file, lo, hi, K, rounds, secs, seed, out = sys.argv[1:12]
v, P, K, rounds, secs, seed = int(v), int(P), int(K), int(rounds), int(secs), int(seed)
col = lambda s: tuple(sorted(int(x) for x in s.split()))
lo = None if lo == "-" else col(lo)
hi = None if hi == "-" else col(hi)
pool = set()
if pool_file != "-":
    with open(pool_file) as f:
        pool = {col(l) for l in f if l.strip()}
fixed, free = [], []
with open(state) as f:
    part = fixed
    for line in f:
        if line.startswith("# window"):
            part = free
        elif line.strip() and not line.startswith("#"):
            part.append(col(line))
kind = lambda c: 0 if c in pool else (1 if P in c else 2)
allowed = [c for c in itertools.combinations(range(1, v + 1), 5)
           if c not in fixed and (lo is None or c > lo) and (hi is None or c < hi)]
rng = random.Random(seed)


def open_sets(cols):
    held = {s for c in cols for s in itertools.combinations(c, 4)}
    return [s for s in itertools.combinations(range(1, v + 1), 4) if s not in held]


best = open_sets(fixed + free)
print("start: %d open" % len(best), flush=True)
for r in range(rounds):
    if not best:
        break
    near = [c for c in free if any(len(set(c) & set(s)) >= 3 for s in best)]
    rng.shuffle(near)
    rest = [c for c in free if c not in near]
    rng.shuffle(rest)
    freed = (near + rest)[:K]
    kept = [c for c in free if c not in freed]
    want = [sum(1 for c in freed if kind(c) == k) for k in range(3)]
    keptset = set(kept)
    cand = [c for c in allowed if c not in keptset]
    held = {s for c in fixed + kept for s in itertools.combinations(c, 4)}
    need = [s for s in itertools.combinations(range(1, v + 1), 4) if s not in held]
    by = {}
    for j, c in enumerate(cand):
        for s in itertools.combinations(c, 4):
            by.setdefault(s, []).append(j)
    lp = "/tmp/repair_cover_tabu_%d_%d.lp" % (os.getpid(), r)
    with open(lp, "w") as f:
        f.write("Minimize\n obj: 0 x0\nSubject To\n")
        for i, s in enumerate(need):
            f.write(" s%d: %s >= 1\n" % (i, " + ".join("x%d" % j for j in by.get(s, [])) or "0 x0"))
        for k in range(3):
            js = [j for j, c in enumerate(cand) if kind(c) == k]
            if js or want[k]:
                f.write(" k%d: %s = %d\n" % (k, " + ".join("x%d" % j for j in js) or "0 x0", want[k]))
        f.write("Binary\n%s\nEnd\n" % "\n".join(" x%d" % j for j in range(len(cand))))
    status, values = cbc_run.solve(lp, secs, seed + r)
    got = cbc_run.chosen(values, cand)
    print("round %d: %d freed, %d sets to hold: %s" % (r, K, len(need), status.split(" - ")[0]), flush=True)
    if status.startswith("Optimal") and len(got) == K:
        free = kept + got
        best = open_sets(fixed + free)
        print("  now %d open" % len(best), flush=True)
with open(out, "w") as f:
    f.write("# %s by repair_cover_tabu.py from %s\n" % ("whole" if not best else "%d open" % len(best), state))
    f.write("".join(" ".join(map(str, c)) + "\n" for c in fixed))
    f.write("# window 0\n")
    f.write("".join(" ".join(map(str, c)) + "\n" for c in sorted(free)))

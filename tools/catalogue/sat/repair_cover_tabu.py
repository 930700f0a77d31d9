#!/usr/bin/env python3
# Exact repair of a `klb-anneal cover-tabu` state of a five-number 4-if-4
# table by `cbc`: each round frees K of the free columns (every one that holds
# three positions of an open four-set first, the rest at random) and asks for
# as many new ones of each kind (through position P, out of the pool, other)
# that, with the columns kept, hold every four-set. Columns stay inside the
# state's order window (LO, HI: "-" for none) and apart from the fixed ones.
# Prints each round's outcome; writes the state, whole or not, to OUT.
# usage: repair_cover_tabu.py V STATE P POOL LO HI K ROUNDS SECONDS SEED OUT
#
# The same repair over a problem written out for `klb-anneal cover-tabu-file`
# (its kinds, groups and "need" counts), from one of its answers; OUT gets the
# answer's form ("# open N", then "x I" lines):
# usage: repair_cover_tabu.py instance INSTANCE ANSWER K ROUNDS SECONDS SEED OUT
import itertools
import os
import random
import tempfile
import sys

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import scratch  # noqa: E402,F401

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cbc_run  # noqa: E402


def read_instance(path):
    need, kinds, groups, elems, quota = [], [], [], [], []
    with open(path) as f:
        for line in f:
            w = line.split()
            if not w or w[0].startswith("#"):
                continue
            if w[0] == "elements":
                need = [1] * int(w[1])
            elif w[0] == "quota":
                quota = [int(x) for x in w[1:]]
            elif w[0] == "need":
                need[int(w[1])] = int(w[2])
            elif w[0] == "c":
                kinds.append(int(w[1]))
                groups.append(int(w[2]))
                elems.append([int(x) for x in w[4:]])
    return need, kinds, groups, elems, quota


def instance_mode(argv):
    path, answer, K, rounds, secs, seed, out = argv
    K, rounds, secs, seed = int(K), int(rounds), int(secs), int(seed)
    need, kinds, groups, elems, quota = read_instance(path)
    with open(answer) as f:
        sol = [int(line.split()[1]) for line in f if line.startswith("x ")]
    rng = random.Random(seed)

    def deficit(chosen):
        held = [0] * len(need)
        for j in chosen:
            for e in elems[j]:
                held[e] += 1
        return [e for e in range(len(need)) if held[e] < need[e]], held

    open_, _ = deficit(sol)
    print("start: %d open" % len(open_), flush=True)
    for r in range(rounds):
        if not open_:
            break
        gone = set(open_)
        # Where the count leaves no incidence to spare, every element held too
        # often loses holders first (no table keeps them all), then the columns
        # that share an element with an open one go, then any.
        _, held = deficit(sol)
        over = []
        if sum(need) == sum(len(elems[j]) for j in sol):
            for e in range(len(need)):
                if held[e] > need[e]:
                    hs = [j for j in sol if e in elems[j] and j not in over]
                    rng.shuffle(hs)
                    over += hs[:held[e] - need[e]]
        near = [j for j in sol if gone & set(elems[j]) and j not in over]
        rng.shuffle(near)
        rest = [j for j in sol if j not in near and j not in over]
        rng.shuffle(rest)
        rng.shuffle(over)
        freed = (over + near + rest)[:K]
        kept = [j for j in sol if j not in freed]
        _, held = deficit(kept)
        left = [need[e] - held[e] for e in range(len(need))]
        keptset, usedgroups = set(kept), {groups[j] for j in kept if groups[j] >= 0}
        # A candidate through an element already held as often as asked can
        # only stand in a table with incidences to spare; those are kept out
        # when the count leaves none (the exact problems).
        exact = sum(max(0, x) for x in left) == sum(len(elems[j]) for j in freed)
        cand = [j for j in range(len(kinds)) if j not in keptset and groups[j] not in usedgroups
                and not (exact and any(left[e] <= 0 for e in elems[j]))]
        by = {}
        for i, j in enumerate(cand):
            for e in elems[j]:
                by.setdefault(e, []).append(i)
        want = [sum(1 for j in freed if kinds[j] == k) for k in range(len(quota))]
        fd, lp = tempfile.mkstemp(suffix=".lp")
        os.close(fd)
        with open(lp, "w") as f:
            f.write("Minimize\n obj: 0 x0\nSubject To\n")
            for e in range(len(need)):
                if left[e] > 0:
                    f.write(" e%d: %s >= %d\n" % (e, " + ".join("x%d" % i for i in by.get(e, [])) or "0 x0", left[e]))
            for k in range(len(quota)):
                js = [i for i, j in enumerate(cand) if kinds[j] == k]
                if js or want[k]:
                    f.write(" k%d: %s = %d\n" % (k, " + ".join("x%d" % i for i in js) or "0 x0", want[k]))
            byg = {}
            for i, j in enumerate(cand):
                if groups[j] >= 0:
                    byg.setdefault(groups[j], []).append(i)
            for g, js in byg.items():
                if len(js) > 1:
                    f.write(" g%d: %s <= 1\n" % (g, " + ".join("x%d" % i for i in js)))
            f.write("Binary\n%s\nEnd\n" % "\n".join(" x%d" % i for i in range(len(cand))))
        status, values = cbc_run.solve(lp, secs, seed + r)
        got = cbc_run.chosen(values, cand)
        print("round %d: %d freed, %d candidates: %s" % (r, K, len(cand), status.split(" - ")[0]), flush=True)
        if status.startswith("Optimal") and len(got) == K:
            sol = kept + got
            open_, _ = deficit(sol)
            print("  now %d open" % len(open_), flush=True)
    with open(out, "w") as f:
        f.write("# open %d\n" % len(open_))
        f.write("".join("x %d\n" % j for j in sol))
    return 0 if not open_ else 1


if len(sys.argv) > 1 and sys.argv[1] == "instance":
    sys.exit(instance_mode(sys.argv[2:9]))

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
    fd, lp = tempfile.mkstemp(suffix=".lp")
    os.close(fd)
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

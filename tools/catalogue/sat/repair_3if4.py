#!/usr/bin/env python3
"""Exact repair of a 3-if-4 table, round after round: frees k of its
columns and asks the CBC solver for the k columns that, with the kept ones,
leave the fewest sets of four with no three in one column (and no pair outside
every column). The new columns keep the order window of the telling columns
(after the last "first", before the first "last" column of the job), avoid the
forbidden and the kept columns and, when asked, keep each position's usage
within [dmin, dmax]. The old columns are one answer, so a round never loses.

  repair_3if4.py <jobfile> <start> <k> <seconds> <seed> [dmin dmax]

jobfile: a klb-lotto 3if4-weights job (n, count, first, last, forbid lines), or a
klb-lotto jobs file with "k 4" (four-position columns: pairs only with "pairs 1",
irredundancy only with "irredundant 1", no telling columns needed).
start: the columns, six (or k) positions a line (a W_BEST file of
klb-lotto 3if4-weights), or "-" for the telling columns and
random others.
Prints the data-file section when the table is complete and irredundant.
Environment: L_TIMEOUT (seconds per CBC call, 30); L_EPS (below 1: small random
costs on the columns, so that rounds wander among equally good tables; 0);
L_BEST (the file the best columns go to after each round, lns<n>_best.txt).
"""
import itertools
import os
import random
import subprocess
import sys
import tempfile
import time


def window(job):
    """The order window of the free columns: after the last telling column that
    opens the table, before the first that closes it."""
    return (job["first"][-1] if job["first"] else (0,)), (job["last"][0] if job["last"] else (99,))


def needs_pairs(job):
    # The six-number tables hold every pair; the others when their job says so.
    return job.get("pairs", 1 if job["k"] == 6 else 0) == 1


def needs_irredundant(job):
    return job.get("irredundant", 1 if job["k"] == 6 else 0) == 1


def parse_col(s):
    return tuple(int(s[i:i + 2]) for i in range(0, len(s), 2))


def fmt_col(c):
    return "".join(f"{p:<2d}" if p < 10 else f"{p:2d}" for p in c)


def read_job(path):
    job = {"first": [], "last": [], "forbid": set(), "k": 6}
    for line in open(path):
        w = line.split()
        if not w or w[0].startswith("#"):
            continue
        if w[0] in ("n", "count", "k", "pairs", "irredundant"):
            job[w[0]] = int(w[1])
        elif w[0] in ("first", "last", "forbid"):
            cols = [parse_col(q) for q in line.split('"')[1::2]]
            if w[0] == "forbid":
                job["forbid"].update(cols)
            else:
                job[w[0]] += cols
    return job


def triples_of(c):
    return itertools.combinations(c, 3)


PAIRS = True  # whether a pair in no column counts (set from the job)


def open_sets(n, cols):
    """Four-sets with no three in one column, and pairs in no column."""
    tri = set()
    pairs = set()
    for c in cols:
        tri.update(itertools.combinations(c, 3))
        pairs.update(itertools.combinations(c, 2))
    sets = [q for q in itertools.combinations(range(1, n + 1), 4)
            if not any(t in tri for t in itertools.combinations(q, 3))]
    unp = [p for p in itertools.combinations(range(1, n + 1), 2) if PAIRS and p not in pairs]
    return sets, unp


def redundant(n, cols):
    """Index of a column whose removal keeps 3 if 4 (and the pairs), else -1."""
    for i in range(len(cols)):
        rest = cols[:i] + cols[i + 1:]
        s, p = open_sets(n, rest)
        if not s and not p:
            return i
    return -1


def score_min(n, cols, m):
    """h(m): the least score over all sets of m positions."""
    sets = [frozenset(c) for c in cols]
    return min(max(len(sc & set(q)) for sc in sets)
               for q in itertools.combinations(range(1, n + 1), m))


class Candidates:
    """Every column the order window allows, and for each set of three
    positions the candidates holding it."""

    def __init__(self, job):
        n = job["n"]
        lo, hi = window(job)
        banned = set(job["forbid"]) | set(job["first"]) | set(job["last"])
        self.cols = [c for c in itertools.combinations(range(1, n + 1), job["k"]) if lo < c < hi and c not in banned]
        self.by_triple = {}
        self.by_pair = {}
        for j, c in enumerate(self.cols):
            for t in itertools.combinations(c, 3):
                self.by_triple.setdefault(t, []).append(j)
            for q in itertools.combinations(c, 2):
                self.by_pair.setdefault(q, []).append(j)


def rows_to_close(n, cand, kept):
    """For the exact repairs: per four-set that no kept column meets in a
    triple, the candidates that do, then per pair no kept column holds, the
    candidates through it (kept columns not yet removed)."""
    tri, pairs = set(), set()
    for c in kept:
        tri.update(itertools.combinations(c, 3))
        pairs.update(itertools.combinations(c, 2))
    rows = []
    for q in itertools.combinations(range(1, n + 1), 4):
        ts = list(itertools.combinations(q, 3))
        if any(t in tri for t in ts):
            continue
        rows.append(sorted({j for t in ts for j in cand.by_triple.get(t, ())}))
    for q in itertools.combinations(range(1, n + 1), 2):
        if q not in pairs:
            rows.append(cand.by_pair.get(q, []))
    return rows


def repair(job, cand, kept, k, seed, timeout, dmin=None, dmax=None):
    """k new columns that, with `kept`, leave the fewest sets of four open
    (pairs first), by CBC. None when CBC gives no answer."""
    n = job["n"]
    rnd = random.Random(seed)
    tri, pairs = set(), set()
    deg = [0] * (n + 1)
    for c in kept:
        tri.update(itertools.combinations(c, 3))
        pairs.update(itertools.combinations(c, 2))
        for p in c:
            deg[p] += 1
    keptset = set(kept)
    rows = []
    for q in itertools.combinations(range(1, n + 1), 4):
        ts = list(itertools.combinations(q, 3))
        if any(t in tri for t in ts):
            continue
        rows.append(("r", sorted({j for t in ts for j in cand.by_triple.get(t, ())})))
    for q in itertools.combinations(range(1, n + 1), 2):
        if PAIRS and q not in pairs:
            rows.append(("p", cand.by_pair.get(q, [])))
    used = sorted({j for _, r in rows for j in r} - {j for j, c in enumerate(cand.cols) if c in keptset})
    if not used:
        return None
    var = {j: i for i, j in enumerate(used)}
    eps = float(os.environ.get("L_EPS", "0")) / k
    with tempfile.NamedTemporaryFile("w", suffix=".lp", delete=False) as f:
        obj = [f"{10 if kind == 'p' else 1} s{i}" for i, (kind, _) in enumerate(rows)]
        if eps > 0:
            obj += [f"{rnd.random() * eps:.6f} x{var[j]}" for j in used]
        f.write("Minimize\n obj: " + " + ".join(obj) + "\nSubject To\n")
        for i, (_, r) in enumerate(rows):
            lits = [f"x{var[j]}" for j in r if j in var]
            f.write(f" c{i}: " + " + ".join([f"s{i}"] + lits) + " >= 1\n")
        f.write(" card: " + " + ".join(f"x{i}" for i in range(len(used))) + f" = {k}\n")
        if dmin is not None:
            for p in range(1, n + 1):
                lits = [f"x{var[j]}" for j in used if p in cand.cols[j]]
                f.write(f" dlo{p}: " + " + ".join(lits) + f" >= {dmin - deg[p]}\n")
                f.write(f" dhi{p}: " + " + ".join(lits) + f" <= {dmax - deg[p]}\n")
        f.write("Binary\n" + "\n".join(f"x{i}" for i in range(len(used))) + "\n")
        f.write("\n".join(f"s{i}" for i in range(len(rows))) + "\nEnd\n")
        lp = f.name
    sol = lp + ".sol"
    try:
        subprocess.run(["cbc", lp, "sec", str(int(timeout)), "threads", "1", "randomSeed", str(seed + 1),
                        "solve", "solu", sol], capture_output=True, text=True)
        if not os.path.exists(sol):
            return None
        chosen = []
        with open(sol) as g:
            head = g.readline()
            if "Infeasible" in head or "infeasible" in head:
                return None
            for line in g:
                w = line.split()
                if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
                    chosen.append(cand.cols[used[int(w[1][1:])]])
    finally:
        for path in (lp, sol):
            if os.path.exists(path):
                os.unlink(path)
    return chosen if len(chosen) == k else None


def main():
    job = read_job(sys.argv[1])
    start, k, seconds, seed = sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
    dmin = dmax = None
    if len(sys.argv) > 7:
        dmin, dmax = int(sys.argv[6]), int(sys.argv[7])
    timeout = float(os.environ.get("L_TIMEOUT", "30"))
    n, count = job["n"], job["count"]
    rnd = random.Random(seed)
    telling = job["first"] + job["last"]
    if start == "-":
        free = []
    else:
        free = [tuple(sorted(map(int, line.split()))) for line in open(start)
                if line.strip() and not line.startswith("#")]
        free = [c for c in free if c not in telling]
    global PAIRS
    PAIRS = needs_pairs(job)
    lo, hi = window(job)
    while len(free) < count - len(telling):
        c = tuple(sorted(rnd.sample(range(1, n + 1), job["k"])))
        if lo < c < hi and c not in free and c not in job["forbid"]:
            free.append(c)
    cand = Candidates(job)
    t0 = time.time()
    r = 0
    while time.time() - t0 < seconds:
        cols = telling + free
        sets, unp = open_sets(n, cols)
        cost = len(sets) + len(unp)
        if cost == 0:
            sup = redundant(n, cols) if needs_irredundant(job) else -1
            if sup < 0:
                break
            print(f"column {cols[sup]} could go: drawn anew", file=sys.stderr)
            # bar it from coming back through the next repair
            job["forbid"].add(cols[sup])
            cand = Candidates(job)
            free.remove(cols[sup])
            while len(free) < count - len(telling):
                c = tuple(sorted(rnd.sample(range(1, n + 1), job["k"])))
                if lo < c < hi and c not in free and c not in job["forbid"]:
                    free.append(c)
            continue
        # free the columns that meet an open four-set (or pair) in two
        # positions, the rest at random
        kk = min(k, len(free))
        pick = set()
        if kk < len(free):
            near = sets + unp
            while len(pick) < kk // 2:
                q = rnd.choice(near)
                near_cols = [i for i, c in enumerate(free) if len(set(c) & set(q)) >= min(2, len(q))]
                if not near_cols:
                    break
                pick.add(rnd.choice(near_cols))
            while len(pick) < kk:
                pick.add(rnd.randrange(len(free)))
        else:
            pick = set(range(len(free)))
        kept_free = [c for i, c in enumerate(free) if i not in pick]
        new = repair(job, cand, telling + kept_free, kk, seed + r, timeout, dmin, dmax)
        r += 1
        if new is None:
            print(f"round {r}: open {len(sets)} sets, {len(unp)} pairs; no repair of {kk}", file=sys.stderr)
            continue
        s2, u2 = open_sets(n, telling + kept_free + new)
        if len(s2) + 10 * len(u2) > len(sets) + 10 * len(unp):
            print(f"round {r}: worse answer dropped", file=sys.stderr)
            continue
        free = kept_free + new
        print(f"round {r} at {time.time() - t0:.0f} s: open {len(sets)} -> {len(s2)} sets, {len(u2)} pairs",
              file=sys.stderr)
        with open(os.environ.get("L_BEST", f"lns{n}_best.txt"), "w") as f:
            for c in telling + free:
                f.write(" ".join(map(str, c)) + "\n")
    cols = telling + free
    sets, unp = open_sets(n, cols)
    if sets or unp or (needs_irredundant(job) and redundant(n, cols) >= 0):
        print("no table")
        return 1
    k = job["k"]
    if k == 6:
        print(f"curve h(5) = {score_min(n, cols, 5)}, h(6) = {score_min(n, cols, 6)}", file=sys.stderr)
    mid = sorted(free)
    args = " ".join(os.path.basename(a) for a in sys.argv[1:])
    print(f"# made by: repair_3if4.py {args} (seed {seed})")
    # six- and five-number 3 if 4 are orthogonal keys, the four-number one reduced
    print(f"[O{k}N{n:02d}F0G34V01]" if k in (5, 6) else f"[R{k}N{n:02d}F0G34V01]")
    for c in job["first"] + mid + job["last"]:
        print(f'"{fmt_col(c) if k == 6 else fmt_col(c).rstrip()}"')
    return 0


if __name__ == "__main__":
    sys.exit(main())

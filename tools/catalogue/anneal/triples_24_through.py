#!/usr/bin/env python3
"""The 79 columns through 23 or 24 of the five-number 3-if-3 table on 24.

Fixed: the 132 columns of the cyclic step on 1..22 (every triple without two
positions 11 apart once) and the 20 columns {a, a+11, b, b+11, 23} of the
stated pairs (a, b). Wanted: 79 more columns, each holding 23 or 24, none of
the 20, all strictly between 1 2 5 6 18 and 14 15 17 20 22 in lexicographic
order (so the sorted table keeps its first three and its last column), that
cover the 533 triples the 152 leave open. With `split` 1 the columns keep the
table's kinds: 28 through 23 alone, 43 through 24 alone, 8 through both.

  triples_24_through.py weights SEED SECONDS SPLIT [START]
      weighted local search: an open triple drawn, the best swap of one
      position that covers it (open triples weighed, raised when no swap
      gains); prints the best columns headed "# open K"
  triples_24_through.py anneal SEED SECONDS T0 T1 AIM SPLIT
      simulated annealing over swaps of one position (a share AIM aimed at
      open triples), temperatures T0 to T1 in cycles of 60 s
  triples_24_through.py opb OUT.opb
      the whole choice as one pseudo-Boolean model for clasp (cover rows and
      at most 79 columns, no split)
  triples_24_through.py lns|lns-cbc START K ROUNDS SECONDS SEED OUT [SPLIT]
      exact repair by clasp (lns) or cbc (lns-cbc): K columns freed a round
      (half of them near the open triples, the rest at random), the fewest
      open triples asked of K new columns of the same kinds (SPLIT 0: of
      any kinds); OUT rewritten
      after every round (cbc solves rounds of 10 to 16 columns in seconds,
      clasp none of 6 in 10 s)
"""
import itertools
import math
import os
import random
import subprocess
import sys
import time

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sat"))
import cbc_run  # noqa: E402

LO, HI = (1, 2, 5, 6, 18), (14, 15, 17, 20, 22)
PAIRS = [(1, 2), (2, 6), (2, 7), (2, 8), (2, 10), (3, 4), (3, 6), (3, 11), (4, 6), (4, 7),
         (4, 8), (4, 10), (4, 11), (5, 6), (5, 7), (6, 8), (6, 10), (7, 10), (8, 10), (9, 11)]
KINDS = [(23,)] * 28 + [(24,)] * 43 + [(23, 24)] * 8


def develop(base, m):
    return [tuple(sorted((p - 1 + s) % m + 1 if p <= m else p for p in base)) for s in range(m)]


STEP = [c for b in [(2, 3, 5, 8, 10), (2, 7, 8, 11, 12), (2, 6, 8, 9, 15), (2, 4, 6, 10, 16),
                    (2, 7, 14, 15, 16), (2, 5, 9, 14, 17)] for c in develop(b, 22)]
GROUP2 = {tuple(sorted((a, a + 11, b, b + 11, 23))) for a, b in PAIRS}
_held = {t for c in STEP + sorted(GROUP2) for t in itertools.combinations(c, 3)}
NEED = {t for t in itertools.combinations(range(1, 25), 3) if t not in _held}


def kind(c):
    return (23 in c, 24 in c)


def allowed(c):
    return LO < c < HI and c not in GROUP2 and (23 in c or 24 in c)


def triples(c):
    return itertools.combinations(c, 3)


def read(path):
    return [tuple(map(int, l.split())) for l in open(path) if l.strip() and not l.startswith("#")]


def open_triples(cols):
    h = {t for c in cols for t in triples(c)}
    return [t for t in sorted(NEED) if t not in h]


def write(cols, n_open, out=sys.stdout):
    out.write("# open %d\n" % n_open)
    for c in sorted(cols):
        out.write(" ".join(map(str, c)) + "\n")


class State:
    def __init__(self, rnd, start):
        self.cnt = {t: 0 for t in NEED}
        self.cols, self.have = [], set()
        if start:
            for c in read(start):
                self.add(c)
        else:
            for k in KINDS:
                while True:
                    c = tuple(sorted(rnd.sample(range(1, 23), 5 - len(k)) + list(k)))
                    if allowed(c) and c not in self.have:
                        break
                self.add(c)
        self.open = {t for t in NEED if self.cnt[t] == 0}

    def add(self, c):
        self.have.add(c)
        self.cols.append(c)
        for t in triples(c):
            if t in self.cnt:
                self.cnt[t] += 1

    def delta(self, c, c2, w=None):
        a, b = set(triples(c)), set(triples(c2))
        d = 0
        for t in a - b:
            if t in self.cnt and self.cnt[t] == 1:
                d += w[t] if w else 1
        for t in b - a:
            if t in self.cnt and self.cnt[t] == 0:
                d -= w[t] if w else 1
        return d

    def swap(self, i, c2):
        c = self.cols[i]
        a, b = set(triples(c)), set(triples(c2))
        for t in a - b:
            if t in self.cnt:
                self.cnt[t] -= 1
                if self.cnt[t] == 0:
                    self.open.add(t)
        for t in b - a:
            if t in self.cnt:
                self.cnt[t] += 1
                self.open.discard(t)
        self.have.discard(c)
        self.have.add(c2)
        self.cols[i] = c2


def weights(seed, secs, split, start=None):
    rnd = random.Random(seed)
    s = State(rnd, start)
    w = {t: 1 for t in NEED}
    best, keep = len(s.open), list(s.cols)
    t0, step, tabu = time.time(), 0, {}
    while s.open and time.time() - t0 < secs:
        step += 1
        t = rnd.choice(sorted(s.open))
        moves = []
        for i, c in enumerate(s.cols):
            miss = [p for p in t if p not in c]
            if len(miss) != 1 or (split and miss[0] > 22):
                continue
            for out in c:
                if out in t or (split and out > 22) or tabu.get((i, out), -1) >= step:
                    continue
                c2 = tuple(sorted([p for p in c if p != out] + miss))
                if allowed(c2) and c2 not in s.have:
                    moves.append((s.delta(c, c2, w), rnd.random(), i, c2, miss[0]))
        if not moves:
            w[t] += 1
            continue
        d, _, i, c2, new = min(moves)
        if d >= 0:
            for x in s.open:
                w[x] += 1
        s.swap(i, c2)
        tabu[(i, new)] = step + 7
        if len(s.open) < best:
            best, keep = len(s.open), list(s.cols)
            print("open", best, "step", step, "%.0f s" % (time.time() - t0), file=sys.stderr, flush=True)
    write(keep, best)


def anneal(seed, secs, t0_, t1_, aim, split):
    rnd = random.Random(seed)
    s = State(rnd, None)
    best, keep = len(s.open), list(s.cols)
    t0 = time.time()
    temp = t0_
    it = 0
    while s.open and time.time() - t0 < secs:
        it += 1
        if it % 100 == 0:
            temp = t0_ * (t1_ / t0_) ** (((time.time() - t0) % 60) / 60)
        if rnd.random() < aim:
            t = rnd.choice(sorted(s.open))
            opts = []
            for i, c in enumerate(s.cols):
                miss = [p for p in t if p not in c]
                if len(miss) == 1 and (miss[0] <= 22 or not split):
                    outs = [p for p in c if (p <= 22 or not split) and p not in t]
                    if outs:
                        opts.append((i, miss[0], outs))
            if not opts:
                continue
            i, new, outs = rnd.choice(opts)
            out = rnd.choice(outs)
        else:
            i = rnd.randrange(len(s.cols))
            out = rnd.choice([p for p in s.cols[i] if p <= 22 or not split])
            new = rnd.randrange(1, 23 if split else 25)
            if new in s.cols[i]:
                continue
        c = s.cols[i]
        c2 = tuple(sorted([p for p in c if p != out] + [new]))
        if not allowed(c2) or c2 in s.have or (split and kind(c2) != kind(c)):
            continue
        d = s.delta(c, c2)
        if d <= 0 or rnd.random() < math.exp(-d / temp):
            s.swap(i, c2)
            if len(s.open) < best:
                best, keep = len(s.open), list(s.cols)
    write(keep, best)


def opb(path):
    cand = [c for c in itertools.combinations(range(1, 25), 5) if allowed(c)]
    idx = {c: i + 1 for i, c in enumerate(cand)}
    hold = {t: [] for t in NEED}
    for c in cand:
        for t in triples(c):
            if t in hold:
                hold[t].append(idx[c])
    with open(path, "w") as f:
        f.write("* #variable= %d #constraint= %d\n" % (len(cand), len(NEED) + 1))
        for t in sorted(NEED):
            f.write(" ".join("+1 x%d" % v for v in hold[t]) + " >= 1 ;\n")
        f.write(" ".join("-1 x%d" % v for v in idx.values()) + " >= -79 ;\n")
    print(len(cand), "columns,", len(NEED), "triples", file=sys.stderr)


def solve_clasp(miss, cand, quota, n_open, secs, seed):
    """The fewest open triples (below n_open) by clasp; the chosen columns or None."""
    import os
    import tempfile
    idx = {c: i + 1 for i, c in enumerate(cand)}
    nv = len(cand)
    hold = {t: [] for t in miss}
    for c in cand:
        for t in triples(c):
            if t in hold:
                hold[t].append(idx[c])
    rows, sel = [], []
    for t in miss:
        nv += 1
        sel.append(nv)
        rows.append(" ".join("+1 x%d" % v for v in hold[t]) + " +1 x%d >= 1 ;" % nv)
    for kd, nf in quota.items():
        lits = [idx[c] for c in cand if kd is None or kind(c) == kd]
        if lits:
            rows.append(" ".join("-1 x%d" % v for v in lits) + " >= -%d ;" % nf)
    rows.append(" ".join("-1 x%d" % v for v in sel) + " >= -%d ;" % (n_open - 1))
    fd, model = tempfile.mkstemp(suffix=".opb")
    with os.fdopen(fd, "w") as f:
        f.write("* #variable= %d #constraint= %d\n" % (nv, len(rows)))
        f.write("min: " + " ".join("+1 x%d" % v for v in sel) + " ;\n" + "\n".join(rows) + "\n")
    res = subprocess.run([programs.program("clasp"), "--time-limit=%d" % secs, "--seed=%d" % seed, model],
                         capture_output=True, text=True).stdout
    os.unlink(model)
    vals = None
    for l in res.splitlines():
        if l.startswith("o "):
            vals = []
        elif l.startswith("v ") and vals is not None:
            vals += l.split()[1:]
    status = next((l for l in res.splitlines() if l.startswith("s ")), "s ?")
    if not vals:
        return None, status
    on = {int(v[1:]) for v in vals if v.startswith("x")}
    return [c for c in cand if idx[c] in on], status


def solve_cbc(miss, cand, quota, n_open, secs, seed):
    """The fewest open triples by cbc (a slack a triple); the chosen columns or None."""
    import os
    import tempfile
    hold = {t: [] for t in miss}
    for j, c in enumerate(cand):
        for t in triples(c):
            if t in hold:
                hold[t].append(j)
    fd, lp = tempfile.mkstemp(suffix=".lp")
    with os.fdopen(fd, "w") as f:
        f.write("Minimize\n obj: " + " + ".join("s%d" % i for i in range(len(miss))) + "\nSubject To\n")
        for i, t in enumerate(miss):
            f.write(" t%d: s%d + " % (i, i) + " + ".join("x%d" % j for j in hold[t]) + " >= 1\n")
        for n, (kd, nf) in enumerate(quota.items()):
            js = [j for j, c in enumerate(cand) if kd is None or kind(c) == kd]
            if js:
                f.write(" k%d: " % n + " + ".join("x%d" % j for j in js) + " <= %d\n" % nf)
        f.write("Binary\n" + "\n".join("x%d" % j for j in range(len(cand))) + "\n" +
                "\n".join("s%d" % i for i in range(len(miss))) + "\nEnd\n")
    status, values = cbc_run.solve(lp, secs, seed)
    if status == "no answer":
        return None, "no answer"
    return cbc_run.chosen(values, cand), status


def lns(solver, start, k, rounds, secs, seed, outp, split=1):
    rnd = random.Random(seed)
    cols = read(start)
    allc = [c for c in itertools.combinations(range(1, 25), 5) if allowed(c)]
    cur = open_triples(cols)
    for r in range(rounds):
        if not cur:
            break
        # Half the freed columns meet an open triple in two positions; the
        # rest are drawn at random.
        near = [i for i, c in enumerate(cols) if any(len(set(t) & set(c)) >= 2 for t in cur)]
        rnd.shuffle(near)
        free = set(near[:k // 2])
        pool = [i for i in range(len(cols)) if i not in free]
        while len(free) < k and pool:
            free.add(pool.pop(rnd.randrange(len(pool))))
        kept = [c for i, c in enumerate(cols) if i not in free]
        miss = open_triples(kept)
        ks, ms = set(kept), set(miss)
        cand = [c for c in allc if c not in ks and any(t in ms for t in triples(c))]
        quota = {kd: sum(1 for i in free if kind(cols[i]) == kd)
                 for kd in ((True, False), (False, True), (True, True))} if split else {None: len(free)}
        solve = solve_cbc if solver == "cbc" else solve_clasp
        new, status = solve(miss, cand, quota, len(cur), secs, seed * 1000 + r)
        if new is not None:
            newcols = kept + new
            have = set(newcols)
            for kd, nf in quota.items():  # fill up each kind to its count
                while sum(1 for c in new if kd is None or kind(c) == kd) < nf:
                    c = rnd.choice(allc)
                    if (kd is None or kind(c) == kd) and c not in have:
                        new.append(c)
                        newcols.append(c)
                        have.add(c)
            o = open_triples(newcols)
            if len(o) <= len(cur):
                cols, cur = newcols, o
        print("round", r, len(miss), "to cover,", len(cand), "candidates,", status[:40], "open",
              len(cur), file=sys.stderr, flush=True)
        with open(outp, "w") as f:
            write(cols, len(cur), f)


def main():
    a = sys.argv[1:]
    if a[:1] == ["weights"]:
        weights(int(a[1]), float(a[2]), int(a[3]), a[4] if len(a) > 4 else None)
    elif a[:1] == ["anneal"]:
        anneal(int(a[1]), float(a[2]), float(a[3]), float(a[4]), float(a[5]), int(a[6]))
    elif a[:1] == ["opb"]:
        opb(a[1])
    elif a[:1] in (["lns"], ["lns-cbc"]):
        lns("cbc" if a[0] == "lns-cbc" else "clasp", a[1], int(a[2]), int(a[3]), int(a[4]), int(a[5]), a[6],
            int(a[7]) if len(a) > 7 else 1)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

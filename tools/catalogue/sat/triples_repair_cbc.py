#!/usr/bin/env python3
"""Exact repair of a five-number triple covering (3 if 3) by cbc: each round
frees K columns (half of them meeting an open triple in two positions, the
rest at random) and asks cbc for at most K columns that, with the kept ones,
leave the fewest triples open (a slack a triple); the answer is kept when it
leaves no more open than before. Columns stay distinct.

  triples_repair_cbc.py N STATE K ROUNDS SECS SEED OUT

STATE: the columns, one a line ('#' lines skipped). OUT is rewritten after
every round, headed "# open K".
"""
import itertools
import os
import random
import sys
import tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cbc_run  # noqa: E402


def read(path):
    return [tuple(sorted(map(int, l.split()))) for l in open(path)
            if l.strip() and not l.startswith("#")]


def open_triples(n, cols):
    held = {t for c in cols for t in itertools.combinations(c, 3)}
    return [t for t in itertools.combinations(range(1, n + 1), 3) if t not in held]


def best_fill(miss, cand, k, secs, seed):
    hold = {t: [] for t in miss}
    for j, c in enumerate(cand):
        for t in itertools.combinations(c, 3):
            if t in hold:
                hold[t].append(j)
    fd, lp = tempfile.mkstemp(suffix=".lp")
    with os.fdopen(fd, "w") as f:
        f.write("Minimize\n obj: " + " + ".join("s%d" % i for i in range(len(miss))) + "\nSubject To\n")
        for i, t in enumerate(miss):
            f.write(" t%d: s%d + " % (i, i) + " + ".join("x%d" % j for j in hold[t]) + " >= 1\n")
        f.write(" k: " + " + ".join("x%d" % j for j in range(len(cand))) + " <= %d\n" % k)
        f.write("Binary\n" + "\n".join("x%d" % j for j in range(len(cand))) + "\n" +
                "\n".join("s%d" % i for i in range(len(miss))) + "\nEnd\n")
    status, values = cbc_run.solve(lp, secs, seed)
    if status == "no answer":
        return None, "no answer"
    return cbc_run.chosen(values, cand), status


def main():
    n, state, k, rounds, secs, seed, outp = (int(sys.argv[1]), sys.argv[2], int(sys.argv[3]),
                                             int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6]),
                                             sys.argv[7])
    rnd = random.Random(seed)
    cols = read(state)
    count = len(cols)
    allc = list(itertools.combinations(range(1, n + 1), 5))
    cur = open_triples(n, cols)
    print("start: %d columns, %d open" % (count, len(cur)), file=sys.stderr)
    for r in range(rounds):
        if not cur:
            break
        near = [i for i, c in enumerate(cols) if any(len(set(t) & set(c)) >= 2 for t in cur)]
        rnd.shuffle(near)
        free = set(near[:k // 2])
        pool = [i for i in range(count) if i not in free]
        while len(free) < k and pool:
            free.add(pool.pop(rnd.randrange(len(pool))))
        kept = [c for i, c in enumerate(cols) if i not in free]
        miss = open_triples(n, kept)
        ks, ms = set(kept), set(miss)
        cand = [c for c in allc if c not in ks and any(t in ms for t in itertools.combinations(c, 3))]
        new, status = best_fill(miss, cand, len(free), secs, seed * 1000 + r)
        if new is not None:
            newcols = kept + new
            have = set(newcols)
            while len(newcols) < count:
                c = rnd.choice(allc)
                if c not in have:
                    newcols.append(c)
                    have.add(c)
            o = open_triples(n, newcols)
            if len(o) <= len(cur):
                cols, cur = newcols, o
        print("round", r, len(miss), "to cover,", len(cand), "candidates,", status[:40], "open",
              len(cur), file=sys.stderr, flush=True)
        with open(outp, "w") as f:
            f.write("# open %d\n" % len(cur))
            for c in sorted(cols):
                f.write(" ".join(map(str, c)) + "\n")


if __name__ == "__main__":
    main()

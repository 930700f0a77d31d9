#!/usr/bin/env python3
"""Lock most columns of a 3-if-3 state and repair the rest: a large
neighbourhood search around klb-anneal triples.

Each round frees the columns that hold two positions of an uncovered triple
(and a few drawn at random, up to FREE), locks the others as fixed columns,
and lets the annealer rework the free ones for SECONDS from where they stand.
A round that leaves fewer triples uncovered (or as many, so the search drifts)
is kept. The state is rewritten after every round, so a stopped run resumes.
Usage: triples_lns.py ANNEALER N COUNT STATE FIXED SEED ROUNDS [FREE [SECONDS]]
  ANNEALER  the annealer's command, e.g. "build/tools/klb-anneal triples"
  STATE  all columns (column strings; read, then rewritten with the best)
  FIXED  columns that never move (may be /dev/null)
"""
import itertools
import os
import random
import shlex
import subprocess
import sys
import tempfile


def col(s):
    s = s.strip().strip('"')
    s = s + " " * (12 - len(s))
    return tuple(sorted(int(s[i:i + 2]) for i in range(0, 12, 2) if s[i:i + 2].strip()))


def stringa(c):
    return "".join("%-2d" % p if p < 10 else "%d" % p for p in c)


def read(path):
    return [col(r) for r in open(path) if r.strip().startswith('"')]


def uncovered(n, cols):
    seen = set()
    for c in cols:
        seen.update(itertools.combinations(c, 3))
    return [t for t in itertools.combinations(range(1, n + 1), 3) if t not in seen]


def main():
    ann, n, count, state, fixed, seed, rounds = sys.argv[1:8]
    n, count, seed, rounds = int(n), int(count), int(seed), int(rounds)
    free_n = int(sys.argv[8]) if len(sys.argv) > 8 else 40
    secs = sys.argv[9] if len(sys.argv) > 9 else "20"
    rng = random.Random(seed)
    locked = set(read(fixed))
    cols = read(state)
    best = len(uncovered(n, cols))
    print("start", best, flush=True)
    tmp = tempfile.mkdtemp()
    for r in range(rounds):
        u = uncovered(n, cols)
        movable = [c for c in cols if c not in locked]
        near = [c for c in movable if any(len(set(c) & set(t)) == 2 for t in u)]
        rng.shuffle(near)
        pick = set(near[: free_n * 2 // 3])
        rest = [c for c in movable if c not in pick]
        rng.shuffle(rest)
        pick.update(rest[: free_n - len(pick)])
        fx = os.path.join(tmp, "f.txt")
        st = os.path.join(tmp, "s.txt")
        with open(fx, "w") as f:
            for c in cols:
                if c not in pick:
                    f.write('"%s"\n' % stringa(c))
        with open(st, "w") as f:
            for c in pick:
                f.write('"%s"\n' % stringa(c))
        out = subprocess.run(shlex.split(ann) + [str(n), str(count), str(seed * 1000 + r), secs, "-f", fx, "-s", st,
                              "-t0", "0.35", "-t1", "0.08", "-cycle", secs],
                             capture_output=True, text=True).stdout
        new = [col(x) for x in out.splitlines() if x.startswith('"')]
        k = len(uncovered(n, new))
        if len(new) == count and k <= best:
            cols, best = new, k
            with open(state, "w") as f:
                f.write("# %d uncovered\n" % best)
                for c in sorted(cols):
                    f.write('"%s"\n' % stringa(c))
        print("round", r, "got", k, "best", best, flush=True)
        if best == 0:
            return 0
    return 1


sys.exit(main())

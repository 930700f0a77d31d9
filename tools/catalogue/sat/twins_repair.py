#!/usr/bin/env python3
"""Exact repair of a six-number pair covering with two twin pairs, the state
that `klb-anneal pairs-twins-tabu` (or `pairs-free` in twin mode) writes: the
last four positions are the twin pairs (N-3, N-2) and (N-1, N). Each round
draws open pairs to close, frees the columns through their positions (and a
few drawn ones) up to k, and asks CaDiCaL for new single positions of the
freed columns, each column keeping its kind (through one twin pair, both or
none), such that every pair the freed columns held alone stays held, the drawn
open pairs are held too, and no single position goes above `hi` columns. The
state is rewritten after every round that closed a pair.

  twins_repair.py <state> <k> <rounds> <seconds a round> <seed> <out> [hi] [targets]

`targets` open pairs a round (1 unless said); hi 12 unless said.
"""
import os
import random
import subprocess
import sys
import tempfile


def parse(s):
    return [int(s[i:i + 2]) for i in range(0, len(s), 2)]


def text(c, blank):
    s = "".join(f"{p:<2d}" if p < 10 else f"{p}" for p in sorted(c))
    return s if blank else s.rstrip()


def read(path):
    cols, head = [], []
    for line in open(path):
        line = line.rstrip("\r\n")
        if line.startswith("#"):
            head.append(line)
        elif line.startswith('"'):
            cols.append(parse(line.strip('"')))
    return cols, head


# The clauses and the call of cadical are the pair repair's.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pairs_repair import Cnf  # noqa: E402


def main():
    a = sys.argv[1:]
    if len(a) < 6:
        print(__doc__)
        sys.exit(2)
    state, k, rounds, secs, seed, out = a[0], int(a[1]), int(a[2]), float(a[3]), int(a[4]), a[5]
    hi = int(a[6]) if len(a) > 6 else 12
    targets = int(a[7]) if len(a) > 7 else 1
    if os.path.exists(out) and not os.path.isfile(out):
        sys.exit(f"{out} is not a plain file: the state is renamed over it")
    rng = random.Random(seed)
    cols, head = read(state)
    n = max(max(c) for c in cols)
    singles = n - 4
    ta, tb = singles + 1, singles + 2  # contracted names of the twin pairs (1-based)

    def contract(c):
        s = sorted(p for p in c if p <= singles)
        t = []
        if n - 3 in c:
            t.append(ta)
        if n - 1 in c:
            t.append(tb)
        return s, t

    work = [contract(c) for c in cols]
    pts = list(range(1, singles + 1)) + [ta, tb]

    def pairs_of(s, t):
        m = s + t
        return [(min(x, y), max(x, y)) for i, x in enumerate(m) for y in m[i + 1:]]

    def count():
        cov = {}
        for s, t in work:
            for p in pairs_of(s, t):
                cov[p] = cov.get(p, 0) + 1
        return cov

    def open_pairs(cov):
        return [(u, v) for i, u in enumerate(pts) for v in pts[i + 1:] if (u, v) != (ta, tb) and cov.get((u, v), 0) == 0]

    def save():
        with open(out + ".tmp", "w") as f:
            o = len(open_pairs(count()))
            if o:
                f.write(f"# not a table yet: {o} pairs open\n")
            f.write("# made by: twins_repair.py " + " ".join(a) + "\n")
            f.write(f"[O6N{n}F0G22V01]\n")
            full = []
            for s, t in work:
                c = list(s)
                if ta in t:
                    c += [n - 3, n - 2]
                if tb in t:
                    c += [n - 1, n]
                full.append(sorted(c))
            full.sort()
            for c in full:
                f.write('"' + text(c, 42 <= n <= 54) + '"\n')
        os.replace(out + ".tmp", out)

    for r in range(rounds):
        cov = count()
        op = open_pairs(cov)
        print(f"round {r}: {len(op)} open", flush=True)
        if not op:
            break
        goal = rng.sample(op, min(targets, len(op)))
        touched = {p for g in goal for p in g}
        through = [j for j, (s, t) in enumerate(work) if touched & set(s + t)]
        rng.shuffle(through)
        free = through[:k]
        rest = [j for j in range(len(work)) if j not in free]
        rng.shuffle(rest)
        free += rest[:max(0, k - len(free))]
        fs = set(free)
        kept = {}
        deg = {p: 0 for p in pts}
        for j, (s, t) in enumerate(work):
            if j in fs:
                continue
            for p in s:
                deg[p] += 1
            for p in pairs_of(s, t):
                kept[p] = kept.get(p, 0) + 1
        # The twins' own pair stays in the column through both, whatever its singles.
        need = [p for p in cov if cov[p] > 0 and kept.get(p, 0) == 0 and p != (ta, tb)] + goal
        cnf = Cnf()
        x = {}
        for j in free:
            s, t = work[j]
            lits = []
            for p in range(1, singles + 1):
                x[j, p] = cnf.var()
                lits.append(x[j, p])
            cnf.exactly(lits, len(s))
        for p in range(1, singles + 1):
            room = hi - deg[p]
            if room < len(free):
                cnf.at_most([x[j, p] for j in free], max(0, room))
        for (u, v) in need:
            ors = []
            for j in free:
                t = work[j][1]
                if u > singles or v > singles:
                    tw, p = (u, v) if u > singles else (v, u)
                    if tw in t:
                        ors.append(x[j, p])
                    continue
                y = cnf.var()
                cnf.add([-y, x[j, u]])
                cnf.add([-y, x[j, v]])
                ors.append(y)
            if not ors:
                ors = []
            cnf.add(ors)
        sol = cnf.solve(1, secs)
        if sol is None:
            print(f"  no answer ({len(free)} freed, {len(need)} asked)", flush=True)
            continue
        for j in free:
            work[j] = ([p for p in range(1, singles + 1) if x[j, p] in sol], work[j][1])
        print(f"  closed {goal}: now {len(open_pairs(count()))} open", flush=True)
        save()
    save()


if __name__ == "__main__":
    main()

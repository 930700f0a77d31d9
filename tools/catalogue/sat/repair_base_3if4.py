#!/usr/bin/env python3
"""Exact repair of a 3-if-4 table built on a base that covers every set of
three of its positions (a Steiner system, say: the job's "base" lines), k of
the other columns at a time, by CBC. Only the sets of four with two or more
positions off the base can be open, so the rows are few; the candidates are
the columns holding `L_KINDS` positions off the base (default 3 and 4), so the
model stays small where a repair over every column would not fit.

  repair_base_3if4.py <jobfile> <state> <k> <rounds> <seed> <out>

state: the table's columns, six positions a line (a W_BEST file of klb-lotto
3if4-weights); out: the best columns after each round, one a line. Freed are
the columns meeting the open sets in two or more positions first, then others
at random. Prints the open sets round by round and "whole" when none is left
(the table still has to pass the renaming onto the telling columns).
Environment: L_TIMEOUT (seconds per CBC call, 60), L_KINDS ("3,4").
"""
import itertools
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from repair_3if4 import read_job  # noqa: E402


def read_base(path):
    base = []
    for line in open(path):
        if line.split()[:1] == ["base"]:
            for q in line.split('"')[1::2]:
                base.append(tuple(int(q[i:i + 2]) for i in range(0, 12, 2)))
    return base


def open_rows(n, off, cols):
    """Sets of four with two or more positions off the base and no three in a
    column, and pairs in no column."""
    tri, pairs = set(), set()
    for c in cols:
        tri.update(itertools.combinations(c, 3))
        pairs.update(itertools.combinations(c, 2))
    rows = []
    on = [p for p in range(1, n + 1) if p not in off]
    offl = sorted(off)
    for j in (2, 3, 4):
        for a in itertools.combinations(offl, j):
            for b in itertools.combinations(on, 4 - j):
                q = tuple(sorted(a + b))
                if not any(t in tri for t in itertools.combinations(q, 3)):
                    rows.append((q, 3))
    rows += [(p, 2) for p in itertools.combinations(range(1, n + 1), 2) if p not in pairs]
    return rows


def candidates_of(row, need, off, on, kinds):
    """The columns of the allowed kinds that hold `need` positions of `row`."""
    out = set()
    for sub in itertools.combinations(row, need):
        so = [p for p in sub if p in off]
        for j in kinds:
            if len(so) > j or need - len(so) > 6 - j:
                continue
            ro = [p for p in off if p not in sub]
            rb = [p for p in on if p not in sub]
            for xa in itertools.combinations(ro, j - len(so)):
                for xb in itertools.combinations(rb, 6 - j - (need - len(so))):
                    out.add(tuple(sorted(sub + xa + xb)))
    return out


def solve(rows, cands, k, timeout, seed, tmp):
    var = {c: i for i, c in enumerate(sorted({c for cs in cands for c in cs}))}
    lp = tmp + ".lp"
    with open(lp, "w") as f:
        f.write("Minimize\n obj: " + " + ".join(f"{10 if need == 2 else 1} s{i}" for i, (_, need) in enumerate(rows)) + "\n")
        f.write("Subject To\n")
        for i, cs in enumerate(cands):
            f.write(f" r{i}: s{i}" + "".join(f" + x{var[c]}" for c in cs) + " >= 1\n")
        f.write(" card: " + " + ".join(f"x{i}" for i in range(len(var))) + f" = {k}\n")
        f.write("Binary\n" + "\n".join(f"x{i}" for i in range(len(var))) + "\n")
        f.write("\n".join(f"s{i}" for i in range(len(rows))) + "\nEnd\n")
    sol = tmp + ".sol"
    if os.path.exists(sol):
        os.remove(sol)
    os.system(f"cbc {lp} sec {int(timeout)} threads 1 randomSeed {seed + 1} solve solu {sol} > /dev/null 2>&1")
    if not os.path.exists(sol):
        return None
    back = {i: c for c, i in var.items()}
    chosen = []
    for line in open(sol).read().splitlines()[1:]:
        w = line.split()
        if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
            chosen.append(back[int(w[1][1:])])
    return chosen if len(chosen) == k else None


def main():
    jobp, statep, k, rounds, seed, outp = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
    rnd = random.Random(seed)
    job = read_job(jobp)
    n = job["n"]
    base = set(read_base(jobp))
    off = set(range(1, n + 1)) - {p for c in base for p in c}
    on = [p for p in range(1, n + 1) if p not in off]
    kinds = [int(x) for x in os.environ.get("L_KINDS", "3,4").split(",")]
    timeout = float(os.environ.get("L_TIMEOUT", "60"))
    cols = [tuple(sorted(map(int, l.split()))) for l in open(statep) if l.strip()]
    free = [c for c in cols if c not in base]
    best = len(open_rows(n, off, list(base) + free))
    print(f"start: {best} open, {len(free)} free columns", flush=True)
    for r in range(rounds):
        rows = open_rows(n, off, list(base) + free)
        if not rows:
            break
        near = [i for i, c in enumerate(free) if any(len(set(c) & set(q)) >= 2 for q, _ in rows)]
        rnd.shuffle(near)
        out = set(near[: k // 2])
        while len(out) < k:
            out.add(rnd.randrange(len(free)))
        kept = [c for i, c in enumerate(free) if i not in out]
        rows = open_rows(n, off, list(base) + kept)
        cands = []
        for q, need in rows:
            cs = candidates_of(q, need, off, on, kinds)
            cs -= base
            cs -= set(kept)
            cands.append(cs)
        old = [free[i] for i in out]
        for i, (q, need) in enumerate(rows):
            if any(sum(p in c for p in q) >= need for c in old):
                cands[i] |= {c for c in old if sum(p in c for p in q) >= need}
        got = solve(rows, cands, k, timeout, seed + r, outp + ".tmp")
        if got is None:
            print(f"round {r}: no answer", flush=True)
            continue
        trial = kept + got
        o = len(open_rows(n, off, list(base) + trial))
        if o <= best:
            free, best = trial, o
            with open(outp, "w") as f:
                for c in list(base) + free:
                    f.write(" ".join(map(str, c)) + "\n")
        print(f"round {r}: {o} open with {k} new columns, best {best}", flush=True)
        if best == 0:
            print("whole", flush=True)
            break


if __name__ == "__main__":
    main()

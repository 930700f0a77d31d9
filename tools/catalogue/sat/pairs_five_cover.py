#!/usr/bin/env python3
"""Exact repair of a five-number pair covering left with a few pairs open (the
state of `klb-anneal pairs-five`), one small point set at a time: a round takes
an open pair, m free columns through its positions and their points S, frees
every free column inside S, and asks `cbc` for the fewest columns inside S (in
the order window, position 1 kept out where the state says so) that hold the
open pair and every pair the freed columns held alone. Fewer or as many
columns as were freed close that pair for good; no slot symmetry to prove.

  pairs_five_cover.py <state> <m> <rounds> <seconds a round> <seed> <out> [grow]

grow: so many further columns with all but two points in the set widen it.

Writes the state after every round that closed a pair (the kept columns and
the job line as they were) and a data section once none is open.
"""
import itertools
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pairs_five_repair import open_pairs, pairs_of, read_state, text  # noqa: E402


def cover(cands, need, seconds):
    with tempfile.TemporaryDirectory() as d:
        lp = os.path.join(d, "m.lp")
        sol = os.path.join(d, "m.sol")
        with open(lp, "w") as f:
            f.write("Minimize\n obj: " + " + ".join(f"x{i}" for i in range(len(cands))) + "\nSubject To\n")
            for j, ab in enumerate(need):
                terms = [f"x{i}" for i, c in enumerate(cands) if ab[0] in c and ab[1] in c]
                if not terms:
                    return None
                f.write(f" p{j}: " + " + ".join(terms) + " >= 1\n")
            f.write("Binary\n" + " ".join(f"x{i}" for i in range(len(cands))) + "\nEnd\n")
        subprocess.run(["cbc", lp, "sec", str(seconds), "solve", "solu", sol], capture_output=True, text=True)
        if not os.path.exists(sol):
            return None
        lines = open(sol).read().splitlines()
        if not lines or "Optimal" not in lines[0] and "Stopped" not in lines[0]:
            return None
        got = []
        for line in lines[1:]:
            w = line.split()
            if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
                got.append(cands[int(w[1][1:])])
        return got


def main():
    state, m, rounds, seconds, seed, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), \
        int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
    grow_by = int(sys.argv[7]) if len(sys.argv) > 7 else 0
    n, lo, hi, only1, head, kept, free = read_state(state)
    rng = random.Random(seed)
    cur = open_pairs(n, kept + free)
    print(f"start: {len(cur)} open", flush=True)
    for r in range(rounds):
        if not cur:
            break
        a, b = rng.choice(cur)
        through = [c for c in free if a in c or b in c]
        rng.shuffle(through)
        pts = {a, b}
        for c in through[:m]:
            pts |= set(c)
        # Then columns that already lie mostly inside, so that more are freed.
        grow = [c for c in free if len(set(c) - pts) <= 2]
        rng.shuffle(grow)
        for c in grow[:grow_by]:
            pts |= set(c)
        if only1:
            pts.discard(1)
        inside = [c for c in free if set(c) <= pts]
        stay = [c for c in free if not set(c) <= pts]
        left = set(open_pairs(n, kept + stay))
        need = sorted((left - set(cur)) | {(a, b)})
        cands = [c for c in itertools.combinations(sorted(pts), 5) if lo < c < hi]
        got = cover(cands, need, seconds)
        if got is None or len(got) > len(inside):
            print(f"round {r}: {len(pts)} points, {len(inside)} freed, none", flush=True)
            continue
        # Columns to spare fill up the count: copies of nothing, any new column.
        while len(got) < len(inside):
            c = tuple(sorted(rng.sample(sorted(pts), 5)))
            if lo < c < hi and c not in got:
                got.append(c)
        free = stay + got
        cur = open_pairs(n, kept + free)
        print(f"round {r}: {len(pts)} points, {len(inside)} freed: {len(cur)} open", flush=True)
        write(out, head, kept, free, cur, n)
    write(out, head, kept, free, cur, n)
    print(f"end: {len(cur)} open")


def write(out, head, kept, free, cur, n):
    cmd = "python3 tools/catalogue/sat/pairs_five_cover.py " + " ".join(sys.argv[1:])
    with open(out + ".tmp", "w") as f:
        if cur:
            for h in head:
                if h.startswith("# job:"):
                    f.write(h + "\n")
            f.write(f"# {len(cur)} pairs open; repaired by: {cmd}\n")
        else:
            f.write(f"# made by: {cmd}\n[O5N{n:02d}F0G22V01]\n")
        for c in sorted(set(kept) | set(free)):
            f.write(f'"{text(c)}"' + ("  # kept" if cur and c in kept else "") + "\n")
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()

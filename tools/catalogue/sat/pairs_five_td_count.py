#!/usr/bin/env python3
"""What a transversal design TD(5,q) kept whole leaves for a five-number pair
covering of 5q + F positions (F free ones): the least number of further
columns, counted by their kinds only. A kind says how many positions of each
group and how many free ones a column holds; `cbc` chooses integer counts of
the kinds so that every pair inside a group, every pair of a group position
with a free one and every pair of free ones can be held, each group position
lies in as many columns as its partners outside the design need and each free
one in as many as all its partners need. A lower bound: the columns still
have to be found.

    pairs_five_td_count.py Q F [COUNT]    the bound (and COUNT - q*q, what the
                                          table leaves, when COUNT is given)
    pairs_five_td_count.py splits V K R   whether R splits of V points into
                                          blocks of K hold every pair (cadical)
"""
import itertools
import os
import subprocess
import sys
import tempfile


def bound(q, free):
    kinds = [t for t in itertools.product(range(6), repeat=6) if sum(t) == 5 and any(t)]
    per_group = -(-(q - 1 + free) // 4)
    per_free = -(-(5 * q + free - 1) // 4)
    rows = []
    for g in range(5):
        rows.append(([t[g] * (t[g] - 1) // 2 for t in kinds], q * (q - 1) // 2))
        rows.append(([t[g] * t[5] for t in kinds], q * free))
        rows.append(([t[g] for t in kinds], q * per_group))
    rows.append(([t[5] * (t[5] - 1) // 2 for t in kinds], free * (free - 1) // 2))
    rows.append(([t[5] for t in kinds], free * per_free))
    with tempfile.TemporaryDirectory() as d:
        lp, sol = os.path.join(d, "k.lp"), os.path.join(d, "k.sol")
        with open(lp, "w") as f:
            f.write("Minimize\n obj: " + " + ".join(f"x{i}" for i in range(len(kinds))) + "\nSubject To\n")
            for r, (coef, rhs) in enumerate(rows):
                terms = [f"{c} x{i}" for i, c in enumerate(coef) if c]
                if rhs > 0:
                    f.write(f" r{r}: {' + '.join(terms)} >= {rhs}\n")
            f.write("General\n" + "".join(f" x{i}\n" for i in range(len(kinds))) + "End\n")
        subprocess.run(["cbc", lp, "sec", "60", "solve", "solu", sol], capture_output=True, text=True)
        status = open(sol).readline().strip()
    return status


def splits(v, k, r):
    """R splits of V points into blocks of K, the first one fixed: every pair in a block?"""
    blocks = v // k
    cl, nv = [], 0
    x = {}
    for w in range(1, r):
        for p in range(v):
            for g in range(blocks):
                nv += 1
                x[w, p, g] = nv
    for w in range(1, r):
        for p in range(v):
            cl.append([x[w, p, g] for g in range(blocks)])
            cl += [[-x[w, p, g], -x[w, p, h]] for g, h in itertools.combinations(range(blocks), 2)]
        for g in range(blocks):
            cl += [[-x[w, p, g] for p in s] for s in itertools.combinations(range(v), k + 1)]
    first = [set(range(i * k, i * k + k)) for i in range(blocks)]
    for p, q in itertools.combinations(range(v), 2):
        if any(p in b and q in b for b in first):
            continue
        ys = []
        for w in range(1, r):
            for g in range(blocks):
                nv += 1
                ys.append(nv)
                cl += [[-nv, x[w, p, g]], [-nv, x[w, q, g]]]
        cl.append(ys)
    with tempfile.TemporaryDirectory() as d:
        cnf = os.path.join(d, "s.cnf")
        with open(cnf, "w") as f:
            f.write(f"p cnf {nv} {len(cl)}\n" + "".join(" ".join(map(str, c)) + " 0\n" for c in cl))
        out = subprocess.run(["cadical", "-q", cnf], capture_output=True, text=True).stdout
    return out.splitlines()[0] if out else "no answer"


def main():
    if len(sys.argv) >= 5 and sys.argv[1] == "splits":
        print(splits(*(int(a) for a in sys.argv[2:5])))
        return 0
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    q, free = int(sys.argv[1]), int(sys.argv[2])
    left = f"; the table leaves {int(sys.argv[3]) - q * q}" if len(sys.argv) > 3 else ""
    print(f"TD(5,{q}) and {free} free: {bound(q, free)}{left}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

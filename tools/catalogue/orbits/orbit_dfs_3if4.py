#!/usr/bin/env python3
"""Free six-number 3-if-4 designs made of whole orbits of one permutation, by
an exhaustive depth-first search: each step takes the orbit of sets of four
that the fewest column orbits still fitting the count could meet, and tries
each of those. Where a design takes few orbits (a long cycle: 34 columns on 20
as two orbits of a 17-cycle) this ends in seconds, either with the designs or
with the proof that the group has none; clasp on the same model may not end.

  orbit_dfs_3if4.py <n> <count> "<images of 1..n>" <seconds> <out> [designs]

Environment: O_EXCUSE and O_PAIRS as for orbit_pb_3if4.py (excused sets of
four, pairs asked; pairs are not asked here unless O_PAIRS=1). Each design
found, checked afresh set by set and with no column to spare, goes to
<out>.K (six positions a line); at the end the fewest orbits of sets of four
left open by any choice tried is printed when there is none.
"""
import itertools
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbit_pb_3if4 import excuses_from_env, open_demands, spare_column  # noqa: E402


def main():
    n, count = int(sys.argv[1]), int(sys.argv[2])
    img = [0] + [int(x) for x in sys.argv[3].split()]
    secs, outp = float(sys.argv[4]), sys.argv[5]
    most = int(sys.argv[6]) if len(sys.argv) > 6 else 5
    if sorted(img[1:]) != list(range(1, n + 1)):
        sys.exit(f"the images must be 1..{n} in some order")
    excuses = excuses_from_env()
    pairs_asked = os.environ.get("O_PAIRS", "0") != "0"

    def orbits(k):
        seen, out = set(), []
        for c in itertools.combinations(range(1, n + 1), k):
            if c in seen:
                continue
            o, x = [c], tuple(sorted(img[p] for p in c))
            while x != c:
                o.append(x)
                x = tuple(sorted(img[p] for p in x))
            seen.update(o)
            out.append(o)
        return out

    corbs = [o for o in orbits(6) if len(o) <= count]
    demands = [o for o in orbits(4) if not all(any(e <= set(q) for e in excuses) for q in o)]
    if pairs_asked:
        demands += orbits(2)
    row = {}
    for r, o in enumerate(demands):
        for q in o:
            row[q] = r
    meets = []
    for o in corbs:
        m = 0
        for c in o:
            for t in itertools.combinations(c, 3):
                for p in range(1, n + 1):
                    q = tuple(sorted(t + (p,))) if p not in c else None
                    if q in row:
                        m |= 1 << row[q]
            for q in itertools.chain(itertools.combinations(c, 4), itertools.combinations(c, 2)):
                if q in row:
                    m |= 1 << row[q]
        meets.append(m)
    full = (1 << len(demands)) - 1
    # An orbit passed over at a branch stays out of the rest of that branch.
    banned = set()
    by_row = [_Filtered([j for j in range(len(corbs)) if meets[j] >> r & 1], banned) for r in range(len(demands))]
    sizes = sorted({len(o) for o in corbs})
    print(f"{len(corbs)} column orbits (sizes {sizes}), {len(demands)} orbits to meet", file=sys.stderr, flush=True)
    # Sums of orbit sizes that can still be made: a branch whose rest no sum fits ends.
    reach = {0}
    for _ in range(count):
        reach |= {a + s for a in reach for s in sizes if a + s <= count}
    t0 = time.time()
    found, fewest, nodes = [], [len(demands)], [0]

    def dfs(chosen, met, left):
        nodes[0] += 1
        if nodes[0] % 4096 == 0 and time.time() - t0 > secs:
            raise TimeoutError
        openc = bin(full & ~met).count("1")
        if left == 0:
            if openc < fewest[0]:
                fewest[0] = openc
                print(f"{time.time() - t0:.1f} s: {openc} orbits left open at best", file=sys.stderr, flush=True)
            if openc == 0:
                cols = sorted(c for j in chosen for c in corbs[j])
                s4, s2 = open_demands(n, cols, excuses, pairs_asked)
                if not s4 and not s2 and spare_column(n, cols, excuses, pairs_asked) < 0:
                    with open(f"{outp}.{len(found)}", "w") as g:
                        for c in cols:
                            g.write(" ".join(map(str, c)) + "\n")
                    found.append(chosen)
                    print(f"design {len(found)}: orbits {[corbs[j][0] for j in chosen]}", file=sys.stderr, flush=True)
            return len(found) >= most
        if openc == 0:
            return False  # met with columns to spare
        best = None
        rest = full & ~met
        r = 0
        while rest:
            if rest & 1:
                cand = [j for j in by_row[r] if len(corbs[j]) <= left and j not in chosen
                        and (left - len(corbs[j])) in reach]
                if best is None or len(cand) < len(best):
                    best = cand
                    if not cand:
                        break
            rest >>= 1
            r += 1
        for j in best:
            if dfs(chosen + [j], met | meets[j], left - len(corbs[j])):
                return True
            banned.add(j)
        for j in best:
            banned.discard(j)
        return False

    try:
        dfs([], 0, count)
        done = "search ended"
    except TimeoutError:
        done = "time out"
    print(f"{done} after {time.time() - t0:.1f} s, {nodes[0]} nodes: {len(found)} designs; "
          f"fewest orbits left open {fewest[0]}", file=sys.stderr)


class _Filtered:
    """A candidate list that skips the orbits banned at the time of reading."""

    def __init__(self, items, banned):
        self.items, self.banned = items, banned

    def __iter__(self):
        return (j for j in self.items if j not in self.banned)


if __name__ == "__main__":
    main()

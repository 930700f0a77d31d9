#!/usr/bin/env python3
# Four-number pair coverings of a stated pattern: v positions, b columns of
# four, every pair joined as often as its target asks (1 unless told: a pair
# may be asked 0 times, open, or 2, 3, 4 times) and, when asked, how many
# columns hold each position; fixed columns never move. By annealing: the cost
# is the pairs joined fewer times than asked plus, with exact, the pairs joined
# more often, plus the positions off their count; a move swaps one position of
# a column or puts a pair joined too seldom in a new column. Prints the columns in
# ascending order when the cost reaches 0.
#
# usage: pairs_pattern_4.py V B SEED SECONDS [options]
#   pair=a-b:m,...      pair targets (m times), e.g. pair=1-2:3,3-4:2
#   deg=p:r,...         columns through a position; deg=*:r for every other one
#   fixed=a b c d,...   columns that belong to the design
#   exact=1             every pair joined exactly its target (default 1)
import itertools
import math
import shlex
import random
import sys
import time

v, b, seed, secs = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
opts = dict(a.split("=", 1) for a in sys.argv[5:])
random.seed(seed)
P = list(range(1, v + 1))
target = {p: 1 for p in itertools.combinations(P, 2)}
for item in filter(None, opts.get("pair", "").split(",")):
    ab, m = item.split(":")
    a, c = sorted(int(x) for x in ab.split("-"))
    target[(a, c)] = int(m)
deg = {}
for item in filter(None, opts.get("deg", "").split(",")):
    p, r = item.split(":")
    if p == "*":
        for q in P:
            deg.setdefault(q, int(r))
    else:
        deg[int(p)] = int(r)
fixed = [tuple(sorted(int(x) for x in c.split())) for c in opts.get("fixed", "").split(",") if c.strip()]
exact = opts.get("exact", "1") == "1"
cover = {p: 0 for p in target}
dcount = {p: 0 for p in P}


def pair_cost(p, c):
    t = target[p]
    return max(0, t - c) + (max(0, c - t) if exact else 0)


def deg_cost(p, d):
    return abs(d - deg[p]) if p in deg else 0


def apply(col, s):
    """Adds (s = 1) or removes (s = -1) a column; returns the change of cost."""
    d = 0
    for pr in itertools.combinations(col, 2):
        c = cover[pr]
        d += pair_cost(pr, c + s) - pair_cost(pr, c)
        cover[pr] = c + s
    for p in col:
        c = dcount[p]
        d += deg_cost(p, c + s) - deg_cost(p, c)
        dcount[p] = c + s
    return d


cols = list(fixed) + [tuple(sorted(random.sample(P, 4))) for _ in range(b - len(fixed))]
cost = sum(pair_cost(p, 0) for p in target) + sum(deg_cost(p, 0) for p in P)
for c in cols:
    cost += apply(c, 1)
free = list(range(len(fixed), b))
t0, temp, best, it = time.time(), 1.0, cost, 0
while cost > 0 and time.time() - t0 < secs:
    it += 1
    k = random.choice(free)
    old = cols[k]
    r = random.random()
    short = [p for p, t in target.items() if cover[p] < t] if r < 0.35 else []
    if r >= 0.35:
        # one position of the column swapped for one it lacks
        i = random.randrange(4)
        x = random.choice([p for p in P if p not in old])
        new = tuple(sorted(old[:i] + (x,) + old[i + 1:]))
    elif short:
        a, c = random.choice(short)
        rest = random.sample([p for p in P if p not in (a, c)], 2)
        new = tuple(sorted((a, c) + tuple(rest)))
    else:
        new = tuple(sorted(random.sample(P, 4)))
    d = apply(old, -1) + apply(new, 1)
    if d <= 0 or random.random() < math.exp(-d / temp):
        cols[k] = new
        cost += d
    else:
        apply(new, -1)
        apply(old, 1)
    temp = max(0.08, temp * 0.99997)
    if it % 200000 == 0:
        temp = 1.0
    best = min(best, cost)
print("v %d b %d: cost %d (best %d) after %.0f s, %d moves" % (v, b, cost, best, time.time() - t0, it),
      file=sys.stderr)
if cost == 0:
    print("# made by: python3 tools/catalogue/anneal/pairs_pattern_4.py " + " ".join(shlex.quote(a) for a in sys.argv[1:]))
    for c in sorted(cols):
        print('"%s"' % "".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" "))

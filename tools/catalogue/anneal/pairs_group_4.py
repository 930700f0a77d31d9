#!/usr/bin/env python3
# A four-number pair covering of a group of positions with a given count of
# columns, some columns fixed and some pairs left to columns across: annealing
# over the free columns, moves aimed at an unheld pair. Prints the columns in
# ascending order when every pair is held and every stated column end holds.
# usage: pairs_group_4.py SEED SECONDS COUNT "POSITIONS" ["FIXED;..."] ["SKIP a-b,..."]
#   POSITIONS: "3,5,6,9"; FIXED: columns "12 16 19 21;..."; SKIP: pairs "3-30,3-31"
#   KLB_MIN / KLB_MAX (environment): no free column sorts before / after this one
import itertools
import math
import os
import random
import sys
import time

seed, secs, count = int(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
G = [int(x) for x in sys.argv[4].split(",")]
fixed = [tuple(sorted(int(x) for x in c.split())) for c in sys.argv[5].split(";")] if len(sys.argv) > 5 and sys.argv[5] else []
skip = {tuple(sorted(int(x) for x in p.split("-"))) for p in sys.argv[6].split(",")} if len(sys.argv) > 6 and sys.argv[6] else set()
random.seed(seed)
lo = tuple(int(x) for x in os.environ.get("KLB_MIN", "0").split())
hi = tuple(int(x) for x in os.environ.get("KLB_MAX", "99").split())


def inside(c):
    return lo < c < hi


need = [p for p in itertools.combinations(sorted(G), 2) if p not in skip]
cnt = {p: 0 for p in itertools.combinations(sorted(G), 2)}


def pairs(c):
    return itertools.combinations(c, 2)


for c in fixed:
    for p in pairs(c):
        cnt[p] += 1
free = []
while len(free) < count - len(fixed):
    c = tuple(sorted(random.sample(G, 4)))
    if inside(c):
        free.append(c)
for c in free:
    for p in pairs(c):
        cnt[p] += 1
cost = sum(1 for p in need if cnt[p] == 0)
temp, t0 = 0.6, time.time()
while cost > 0 and time.time() - t0 < secs:
    k = random.randrange(len(free))
    old = free[k]
    if random.random() < 0.85:
        a, b = random.choice([p for p in need if cnt[p] == 0])
        rest = random.sample([x for x in G if x not in (a, b)], 2)
        new = tuple(sorted([a, b] + rest))
    else:
        new = tuple(sorted(random.sample(G, 4)))
    if new in free or new in fixed or not inside(new):
        continue
    d = 0
    for p in pairs(old):
        cnt[p] -= 1
        d += cnt[p] == 0 and p not in skip
    for p in pairs(new):
        d -= cnt[p] == 0 and p not in skip
        cnt[p] += 1
    if d <= 0 or random.random() < math.exp(-d / temp):
        free[k] = new
        cost += d
    else:
        for p in pairs(new):
            cnt[p] -= 1
        for p in pairs(old):
            cnt[p] += 1
    temp = max(0.08, temp * 0.99998)
print("%d pairs unheld after %.0f s" % (cost, time.time() - t0), file=sys.stderr)
if cost == 0:
    for c in sorted(free + fixed):
        print("".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" "))

#!/usr/bin/env python3
# The 42 columns through position 19 of the four-number 3-if-3 table on 19
# numbers: triples of 1..18 that, with the 12 fixed triples below, hold every
# pair of 1..18. Annealing over 42 triples, moves aimed at an unheld pair.
# usage: pairs_through_19.py SEED SECONDS   (prints the triples, ascending)
import itertools
import math
import random
import sys
import time

seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
secs = float(sys.argv[2]) if len(sys.argv) > 2 else 60
random.seed(seed)
fixed = [(1, 2, 3), (1, 4, 5), (2, 3, 6), (4, 5, 6), (7, 9, 10), (7, 11, 12), (8, 9, 10),
         (8, 11, 12), (13, 14, 17), (13, 17, 18), (14, 15, 16), (15, 16, 18)]
V, K = 18, 42
pairs = list(itertools.combinations(range(1, V + 1), 2))
held = {p: 0 for p in pairs}
for t in fixed:
    for p in itertools.combinations(t, 2):
        held[p] += 1
need = [p for p in pairs if held[p] == 0]
trip = list(itertools.combinations(range(1, V + 1), 3))
index = {t: i for i, t in enumerate(trip)}
tp = [list(itertools.combinations(t, 2)) for t in trip]
cnt = {p: 0 for p in pairs}
sol = random.sample(range(len(trip)), K)
for i in sol:
    for p in tp[i]:
        cnt[p] += 1
cost = sum(1 for p in need if cnt[p] == 0)
temp, t0 = 0.5, time.time()
while cost > 0 and time.time() - t0 < secs:
    k = random.randrange(K)
    old = sol[k]
    if random.random() < 0.8:
        a, b = random.choice([p for p in need if cnt[p] == 0])
        x = random.choice([z for z in range(1, V + 1) if z not in (a, b)])
        new = index[tuple(sorted((a, b, x)))]
    else:
        new = random.randrange(len(trip))
    if new in sol:
        continue
    d = 0
    for p in tp[old]:
        cnt[p] -= 1
        if cnt[p] == 0 and held[p] == 0:
            d += 1
    for p in tp[new]:
        if cnt[p] == 0 and held[p] == 0:
            d -= 1
        cnt[p] += 1
    if d <= 0 or random.random() < math.exp(-d / temp):
        sol[k] = new
        cost += d
    else:
        for p in tp[new]:
            cnt[p] -= 1
        for p in tp[old]:
            cnt[p] += 1
    temp = max(0.05, temp * 0.99999)
print("unheld pairs %d after %.0f s" % (cost, time.time() - t0), file=sys.stderr)
if cost == 0:
    for i in sorted(sol):
        print(*trip[i])

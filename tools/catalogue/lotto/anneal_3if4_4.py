#!/usr/bin/env python3
# Four-number 3-if-4 tables (every four positions of 1..n have three in one
# column) with a given count of columns, by annealing: the cost is the number of
# four-sets with no three in a column; a move replaces one column, preferring a
# column through three members of an uncovered four-set. Prints the columns in
# ascending order when the cost reaches 0.
# usage: anneal_3if4_4.py N COUNT SEED SECONDS
import itertools
import math
import random
import sys
import time

n, count, seed, secs = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
random.seed(seed)
P = range(1, n + 1)
quads = list(itertools.combinations(P, 4))
qindex = {q: i for i, q in enumerate(quads)}
triples = list(itertools.combinations(P, 3))
tindex = {t: i for i, t in enumerate(triples)}
# four-sets through each triple
tq = [[qindex[tuple(sorted(t + (x,)))] for x in P if x not in t] for t in triples]
ct = [0] * len(triples)  # columns holding the triple
cq = [0] * len(quads)    # held triples of the four-set, counted with multiplicity
cols = random.sample(quads, count)
uncovered = set(range(len(quads)))


def add(c, s):
    for t in itertools.combinations(c, 3):
        ti = tindex[t]
        ct[ti] += s
        if (s > 0 and ct[ti] == 1) or (s < 0 and ct[ti] == 0):
            for qi in tq[ti]:
                cq[qi] += s
                if cq[qi] == 0:
                    uncovered.add(qi)
                elif s > 0 and cq[qi] == 1:
                    uncovered.discard(qi)


for c in cols:
    add(c, 1)
# a four-set that is itself a column is held too (its triples are held)
temp, t0, best = 1.0, time.time(), len(uncovered)
it = 0
while uncovered and time.time() - t0 < secs:
    it += 1
    k = random.randrange(count)
    old = cols[k]
    q = quads[random.choice(tuple(uncovered))] if random.random() < 0.9 else None
    if q:
        t = random.sample(q, 3)
        x = random.choice([p for p in P if p not in t])
        new = tuple(sorted(t + [x]))
    else:
        new = tuple(sorted(random.sample(P, 4)))
    if new in cols:
        continue
    before = len(uncovered)
    add(old, -1)
    add(new, 1)
    d = len(uncovered) - before
    if d <= 0 or random.random() < math.exp(-d / temp):
        cols[k] = new
    else:
        add(new, -1)
        add(old, 1)
    temp = max(0.15, temp * 0.99995)
    best = min(best, len(uncovered))
print("n %d count %d: %d four-sets left (best %d) after %.0f s, %d moves"
      % (n, count, len(uncovered), best, time.time() - t0, it), file=sys.stderr)
if not uncovered and len(set(x for c in cols for x in c)) == n:
    for c in sorted(cols):
        print("".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" "))

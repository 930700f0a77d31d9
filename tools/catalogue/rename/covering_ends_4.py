#!/usr/bin/env python3
# A four-number pair covering in which every pair stands once (25 and 28
# positions), renamed by annealing over swaps until its list opens and closes
# with the stated three columns and holds no other column on positions below
# 10 than the stated ones. Prints the data section of the covering.
# usage: covering_ends_4.py 25|28 SEED [SECONDS]
#   25: the translates over Z5 x Z5 of (0,0) (0,1) (1,0) (2,2) and (0,0) (0,2)
#       (1,3) (3,2), (a, b) at 5a + b + 1; 28: the images of nine base columns
#       under the move one up within each run of seven (1-7, 8-14, 15-21, 22-28).
import itertools
import math
import random
import sys
import time


def s25():
    out = set()
    for base in (((0, 0), (0, 1), (1, 0), (2, 2)), ((0, 0), (0, 2), (1, 3), (3, 2))):
        for da in range(5):
            for db in range(5):
                out.add(tuple(sorted(5 * ((a + da) % 5) + (b + db) % 5 + 1 for a, b in base)))
    return sorted(out)


def s28():
    giro = lambda p: p - 6 if (p - 1) % 7 == 6 else p + 1
    out = set()
    for b in ((1, 8, 15, 22), (2, 4, 12, 13), (9, 11, 19, 20), (17, 21, 23, 25), (5, 6, 24, 28),
              (3, 7, 16, 18), (10, 14, 26, 27), (1, 14, 20, 25), (1, 13, 18, 28)):
        c = list(b)
        for _ in range(7):
            out.add(tuple(sorted(c)))
            c = [giro(p) for p in c]
    return sorted(out)


STATEMENTS = {
    25: (s25, [(1, 2, 4, 24), (1, 3, 8, 14), (1, 5, 16, 18)],
         [(14, 15, 18, 21), (14, 17, 22, 24), (15, 16, 19, 22)], []),
    28: (s28, [(1, 2, 14, 23), (1, 3, 5, 9), (1, 4, 8, 13)],
         [(14, 16, 22, 25), (15, 20, 24, 26), (18, 21, 24, 28)], [(1, 3, 5, 9)]),
}


def text(c):
    return "".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" ")


def main():
    v, seed = int(sys.argv[1]), int(sys.argv[2])
    secs = float(sys.argv[3]) if len(sys.argv) > 3 else 300
    make, first, last, short = STATEMENTS[v]
    base = make()
    pairs = {}
    for c in base:
        for p in itertools.combinations(c, 2):
            pairs[p] = pairs.get(p, 0) + 1
    assert len(pairs) == v * (v - 1) // 2 and max(pairs.values()) == 1, "not a Steiner system"
    random.seed(seed)
    m = list(range(1, v + 1))
    random.shuffle(m)

    def cost():
        t = sorted(tuple(sorted(m[p - 1] for p in c)) for c in base)
        s = set(t)
        c = 0
        for k, want in enumerate(first):
            lo = first[k - 1] if k else (0,)
            c += 2 * (want not in s) + sum(1 for x in t if lo < x < want)
        for k, want in enumerate(last):
            hi = last[k + 1] if k + 1 < len(last) else (99,)
            c += 2 * (want not in s) + sum(1 for x in t if want < x < hi)
        c += sum(1 for x in t if x[-1] < 10 and x not in short)
        return c, t

    cur, t = cost()
    temp, t0 = 1.0, time.time()
    while cur > 0 and time.time() - t0 < secs:
        i, j = random.sample(range(v), 2)
        m[i], m[j] = m[j], m[i]
        new, tn = cost()
        if new <= cur or random.random() < math.exp((cur - new) / temp):
            cur, t = new, tn
        else:
            m[i], m[j] = m[j], m[i]
        temp = max(0.05, temp * 0.9995)
    print("cost %d after %.0f s" % (cur, time.time() - t0), file=sys.stderr)
    if cur == 0:
        print("# made by: python3 tools/catalogue/rename/covering_ends_4.py %d %d %g" % (v, seed, secs))
        print("[CoperturaCoppie/%d]" % v)
        for c in t:
            print('"%s"' % text(c))


main()

#!/usr/bin/env python3
"""A TD(5,11) for the five-number 2-if-2 table on 64 numbers, nine positions
free (1, 20, 24, 32, 36, 41, 42, 62, 64): position 1 is free, so its sixteen
quoted columns are five triples, one a group (each triple's twelve partners are
the group's eleven and one free position, the two columns with 30 sharing a
triple), and one column of four free partners. The renaming inside the groups
is annealed until every transversal column sorts inside the order window. The
split was chosen by counting the places the quoted columns waste (427 of the
430 the 86 further columns have). Used as `--fixed` by `klb-anneal pairs-five 64`.

    python3 tools/catalogue/anneal/td11_64.py 1 > tools/catalogue/starts/o5_2if2/n64_td11.txt
"""
import random, sys, math
def parse(s):
    s = s + (' ' if len(s) % 2 else '')
    return tuple(int(s[i:i+2]) for i in range(0, 10, 2))
def fmt(c):
    return ''.join('%-2d' % p if p < 10 else '%d' % p for p in sorted(c)).rstrip()
ONE = [parse(x) for x in ["1 2 173562", "1 3 133746", "1 4 273336", "1 5 253445", "1 6 155056", "1 7 165259", "1 8 294154",
      "1 9 263943", "1 10195557", "1 11184447", "1 12313849", "1 14304058", "1 20244264", "1 21306061",
      "1 22234853", "1 28325163"]]
LAST = set(parse(x) for x in ["3148525662", "3234425961", "3235455260", "3236404157", "3239586264"])
triples = [[11, 13, 5], [0, 9, 7], [6, 4, 3], [2, 1, 10], [14, 15, 8]]
free = {1, 20, 24, 32, 36, 41, 42, 62, 64}
groups = [sorted(set(p for j in t for p in ONE[j][1:]) - free) for t in triples]
assert all(len(g) == 11 for g in groups), [len(g) for g in groups]
hi = (31, 48, 52, 56, 62); lo = (1, 28, 32, 51, 63)
rnd = random.Random(int(sys.argv[1]))
perm = [g[:] for g in groups]
for g in perm: rnd.shuffle(g)
def blocks():
    return [tuple(sorted(perm[g][(m * g + c) % 11] for g in range(5))) for m in range(11) for c in range(11)]
def bad():
    return sum(1 for b in blocks() if not (lo < b < hi) and b not in LAST)
cur = bad(); T = 1.0
for it in range(40000):
    if cur == 0: break
    g = rnd.randrange(5); i, j = rnd.sample(range(11), 2)
    perm[g][i], perm[g][j] = perm[g][j], perm[g][i]
    n = bad()
    if n <= cur or rnd.random() < math.exp((cur - n) / T): cur = n
    else: perm[g][i], perm[g][j] = perm[g][j], perm[g][i]
    T = max(0.02, T * 0.9997)
print('# a TD(5,11) on the groups', groups, 'free', sorted(free), 'seed', sys.argv[1], 'outside the window:', cur)
for b in sorted(blocks()): print('"%s"' % fmt(b))

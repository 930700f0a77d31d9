#!/usr/bin/env python3
# Job file for `klb-lotto jobs` of a five-number 3-if-4 table built around its
# modules: a group of nine positions with cells (pairs outside it), each cell
# with the three triples of a partition of the group. The partitions are the
# parallel classes of an affine plane of order 3 on the group (a quartet takes
# three classes, one per perfect matching, its single cells the fourth); the
# plane of each quartet is the group's points in a shuffled order (SEED), the
# free part of the make. The module columns become `base` lines; the search
# then draws the other columns.
# usage: modules_o5_3if4.py N SEED > job   (N: 20, 22, 24 to 32; 27 to 32: the
# core module alone, on the positions of each table)
# Prints the cells, one a line, to stderr as "x y | a b c | d e f | g h i".
import random
import sys

n, seed = int(sys.argv[1]), int(sys.argv[2])
rnd = random.Random(seed)


def classes(group, shuffle):
    g = list(group)
    if shuffle:
        rnd.shuffle(g)
    pt = {(i, j): g[3 * i + j] for i in range(3) for j in range(3)}
    out = []
    for slope in (None, 0, 1, 2):
        cls = []
        for c in range(3):
            if slope is None:
                line = [pt[(c, j)] for j in range(3)]
            else:
                line = [pt[(i, (slope * i + c) % 3)] for i in range(3)]
            cls.append(sorted(line))
        out.append(sorted(cls))
    return out


def quartet(q, cl):
    a, b, c, d = q
    return [((a, b), cl[0]), ((c, d), cl[0]), ((a, c), cl[1]), ((b, d), cl[1]),
            ((a, d), cl[2]), ((b, c), cl[2])]


# The core module of 27 to 32: a centre s and four partner pairs make the
# group; every cell of X x Y takes s with one pair (the pair by the addition
# table of the Klein four-group: x xor y) and splits the other six positions
# into two triples, one position of each pair in each. A split is a bit per
# pair (which position of that pair goes with the first of the others), and
# the splits are drawn (SEED) so that every x and every y sees each pair of
# the group once in its four cells, and the four cells of one pair use the
# four splits once each.
CORES = {
    27: (8, [(2, 13), (3, 7), (11, 14), (12, 15)], [17, 25, 26, 27], [18, 19, 20, 21]),
    28: (8, [(2, 13), (7, 17), (11, 14), (12, 15)], [18, 19, 20, 21], [25, 26, 27, 28]),
    29: (15, [(2, 21), (6, 18), (9, 22), (19, 29)], [5, 12, 16, 20], [13, 17, 23, 26]),
    30: (15, [(2, 30), (6, 18), (9, 22), (19, 29)], [5, 12, 16, 20], [13, 17, 23, 26]),
    31: (3, [(5, 18), (7, 9), (11, 22), (23, 30)], [4, 12, 14, 21], [19, 25, 26, 29]),
    32: (24, [(6, 18), (7, 12), (9, 13), (15, 17)], [1, 2, 3, 11], [4, 8, 23, 25]),
}


def core_cells(s, pairs, xs, ys):
    def triples(k, v):
        a = [pairs[i][v[i]] for i in range(4) if i != k]
        b = [pairs[i][1 - v[i]] for i in range(4) if i != k]
        return [sorted([s] + list(pairs[k])), sorted(a), sorted(b)]

    def pairs_of(tr):
        return {(a, b) for t in tr for a in t for b in t if a < b}

    order = [(i, j) for i in range(4) for j in range(4)]
    splits = [(0, a, b, c) for a in (0, 1) for b in (0, 1) for c in (0, 1)]
    got = {}

    def ok(i, j, v):
        tr = triples(i ^ j, v)
        mine = pairs_of(tr)
        for (a, b), w in got.items():
            if (a == i or b == j) and pairs_of(triples(a ^ b, w)) & mine:
                return False
            if a ^ b == i ^ j and pairs_of(triples(a ^ b, w)) == mine:
                return False
        return True

    def fill(q):
        if q == len(order):
            return True
        i, j = order[q]
        for v in rnd.sample(splits, len(splits)):
            if ok(i, j, v):
                got[(i, j)] = v
                if fill(q + 1):
                    return True
                del got[(i, j)]
        return False

    if not fill(0):
        sys.exit("no core module")
    return [((xs[i], ys[j]), triples(i ^ j, got[(i, j)])) for i, j in order]


cells = []
if n == 20:
    # the small module of the table on 20 positions, as stated
    cells = [((1, 15), [[3, 4, 16], [5, 6, 13], [8, 9, 12]]),
             ((2, 7), [[3, 4, 16], [5, 6, 13], [8, 9, 12]]),
             ((14, 17), [[3, 5, 9], [4, 6, 12], [8, 13, 16]]),
             ((10, 17), [[3, 6, 8], [4, 9, 13], [5, 12, 16]])]
    count = 63
elif n == 22:
    g = [2, 4, 5, 6, 16, 17, 18, 19, 22]
    c1, c2 = classes(g, False), classes(g, True)
    cells = quartet((1, 7, 11, 12), c1) + quartet((8, 10, 14, 20), c2)
    cells += [((3, 21), c2[3]), ((13, 15), c2[3])]
    count = 83
elif n == 24:
    g = [1, 3, 5, 6, 15, 16, 17, 21, 23]
    c1, c2 = classes(g, False), classes(g, True)
    cells = quartet((7, 10, 14, 18), c1) + quartet((9, 12, 13, 20), c2)
    cells += [((2, 22), c2[3]), ((4, 11), c2[3]), ((19, 24), c2[3])]
    cells += quartet((4, 11, 22, 24), classes([7, 8, 9, 10, 12, 13, 14, 18, 20], True))
    count = 107
elif n in (25, 26):
    g = [1, 4, 5, 10, 14, 15, 17, 19, 20]
    cells = quartet((3, 6, 12, 21), classes(g, False)) + quartet((11, 16, 18, 25), classes(g, True))
    cells += quartet((2, 8, 9, 23), classes([3, 6, 11, 12, 16, 18, 21, 24, 25], True))
    count = 121 if n == 25 else 137
elif n in CORES:
    cells = core_cells(*CORES[n])
    count = {27: 151, 28: 169, 29: 188, 30: 208, 31: 235, 32: 265}[n]
else:
    sys.exit("no module rule for %d positions" % n)


def s(c):
    return "".join(str(p) + " " if p < 10 else str(p) for p in sorted(c))


print("# Five-number 3 if 4 on %d numbers, its modules fixed (modules_o5_3if4.py %d %d)." % (n, n, seed))
print("k 5\nn %d\ncount %d\nt 3\nm 4\nirredundant 1\norder lex" % (n, count))
cols = set()
for (x, y), part in cells:
    print("%d %d | %s" % (x, y, " | ".join(" ".join(map(str, t)) for t in part)), file=sys.stderr)
    for t in part:
        cols.add(tuple(sorted([x, y] + list(t))))
for c in sorted(cols):
    print('base "%s"' % s(c))

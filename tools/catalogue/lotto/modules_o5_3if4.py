#!/usr/bin/env python3
# Job file for `klb-lotto jobs` of a five-number 3-if-4 table built around its
# modules: a group of nine positions with cells (pairs outside it), each cell
# with the three triples of a partition of the group. The partitions are the
# parallel classes of an affine plane of order 3 on the group (a quartet takes
# three classes, one per perfect matching, its single cells the fourth); the
# plane of each quartet is the group's points in a shuffled order (SEED), the
# free part of the make. The module columns become `base` lines; the search
# then draws the other columns.
# usage: modules_o5_3if4.py N SEED > job   (N: 20, 22, 24, 25, 26)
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

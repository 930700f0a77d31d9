#!/usr/bin/env python3
"""The Hermitian unital on 28 points (the exact pair covering of 28 that the
four-number 2-if-4 tables of 76 to 90 numbers hold) renumbered onto the columns
those tables show, by a depth-first search over the new numbers.

  unital_28.py SEED

Builds the unital as Unitale28() in src/core/reduced/catalogue/r4_g24.cpp does
(GF(9) modulo w^2 + w + 2, the points x^4 + y^4 + z^4 = 0 in the order of their
coordinates, the secant lines), then looks for new numbers such that the list
in numeric order has 1 2 14 23 first, 1 3 5 9 second, 1 7 21 27 fifth,
1 10 26 28 sixth and 18 21 24 28 last, has no column on 1..9 but 1 3 5 9
(the one seven-character string of the tables that open with it), holds
13 14 19 28, and, placed on the
position list of the table on 90 numbers, begins 63 64 86 87, ends 87 88 89 90
and shares no column with the list moved up by 62. Every line holds each pair
once, so two numbers given settle the other two of a wanted column: the search
gives those first, and numbers 1 and 2 to points 1 and 2 (the unital's group
is 2-transitive). Prints the renumbering (new number of points 1..28) and the
columns.
"""
import itertools
import random
import sys

MOD = [2, 1, 1]  # w^2 + w + 2, low coefficient first


def digits(a):
    return [a % 3, a // 3 % 3]


def mul(a, b):
    da, db = digits(a), digits(b)
    r = [0] * 4
    for i in range(2):
        for j in range(2):
            r[i + j] = (r[i + j] + da[i] * db[j]) % 3
    for i in range(3, 1, -1):
        c = r[i]
        for j in range(3):
            r[i - 2 + j] = (r[i - 2 + j] - c * MOD[j]) % 3
    return r[1] * 3 + r[0]


def add(a, b):
    return sum((x + y) % 3 * m for x, y, m in zip(digits(a), digits(b), (1, 3)))


def sub(a, b):
    return add(a, sum((3 - x) % 3 * m for x, m in zip(digits(b), (1, 3))))


def unital():
    q4 = lambda x: mul(mul(x, x), mul(x, x))
    pts = []
    for x, y, z in itertools.product(range(9), repeat=3):
        first = x or y or z
        if not first:
            continue
        inv = next(i for i in range(1, 9) if mul(first, i) == 1)
        if [mul(c, inv) for c in (x, y, z)] != [x, y, z]:
            continue
        if add(add(q4(x), q4(y)), q4(z)) == 0:
            pts.append((x, y, z))

    def collinear(a, b, c):
        m = lambda i, j: sub(mul(b[i], c[j]), mul(b[j], c[i]))
        return add(sub(mul(a[0], m(1, 2)), mul(a[1], m(0, 2))), mul(a[2], m(0, 1))) == 0

    out = []
    n = len(pts)
    for i in range(n):
        for j in range(i + 1, n):
            c = [k + 1 for k in range(n) if k in (i, j) or collinear(pts[i], pts[j], pts[k])]
            if c[0] == i + 1 and c[1] == j + 1:
                out.append(tuple(c))
    return sorted(out)


AT = {0: (1, 2, 14, 23), 1: (1, 3, 5, 9), 4: (1, 7, 21, 27), 5: (1, 10, 26, 28), -1: (18, 21, 24, 28)}
HELD = [(13, 14, 19, 28)]
L90 = [63, 64, 67, 66, 68, 72, 80, 79, 83, 85, 71, 69, 89, 87, 78, 76, 82, 65, 88, 70, 73, 75, 86,
       84, 74, 81, 77, 90]


def fits(cols):
    if any(cols[i] != c for i, c in AT.items()):
        return False
    if [c for c in cols if c[3] < 10] != [(1, 3, 5, 9)]:
        return False
    placed = {tuple(sorted(L90[p - 1] for p in c)) for c in cols}
    moved = {tuple(p + 62 for p in c) for c in cols}
    return not placed & moved and min(placed) == (63, 64, 86, 87) and max(placed) == (87, 88, 89, 90)


def main():
    rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 1)
    design = unital()
    line = {}
    for c in design:
        for a, b in itertools.combinations(c, 2):
            line[(a, b)] = line[(b, a)] = set(c)
    wanted = list(AT.values()) + HELD
    img = {}  # new number -> point

    def consistent():
        for c in wanted:
            got = [img[x] for x in c if x in img]
            if len(got) >= 2 and not set(got) <= line[(got[0], got[1])]:
                return False
        return True

    def forced():
        for c in wanted:
            got = [img[x] for x in c if x in img]
            rest = [x for x in c if x not in img]
            if len(got) >= 2 and rest:
                free = line[(got[0], got[1])] - set(img.values())
                return rest[0], sorted(free)
        return None

    def dfs():
        if len(img) == 28:
            new = {p: x for x, p in img.items()}
            cols = sorted(tuple(sorted(new[p] for p in c)) for c in design)
            return (new, cols) if fits(cols) else None
        f = forced()
        if f:
            x, cand = f
        else:
            x = min(k for k in range(1, 29) if k not in img)
            cand = [p for p in range(1, 29) if p not in img.values()]
            rng.shuffle(cand)
            if x <= 2:
                cand = [x]
        for p in cand:
            img[x] = p
            if consistent():
                r = dfs()
                if r:
                    return r
            del img[x]
        return None

    r = dfs()
    if not r:
        sys.exit("no renumbering meets the demands")
    new, cols = r
    print("# renumbering: " + " ".join(str(new[p]) for p in range(1, 29)))
    for c in cols:
        print(" ".join(map(str, c)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# The three-number 2-if-2 tables on 37 to 42 numbers: a decomposition of the
# pairs of 1..N (with the table's doubled or tripled pairs) into triples, the
# table's telling columns kept as given. Stinson's hill-climbing closes a
# decomposition (pick a position with a pair still open and two such partners;
# when the partners' own pair is full, a column holding it makes room), with
# the triples the stored order rules out never placed: other columns within
# 1..9 (their literal would be five characters), unquoted columns through 2
# before the last quoted one, columns after the fifth-last. Columns quoted at
# a given element number (and on 38 the count of pairs its columns without 38
# leave open) are then met by a walk over whole decompositions: two free
# columns out, the climb closes again without them, and the walk keeps the
# change by the Metropolis rule on how far the table stands from them.
# usage: triples_37to42.py N|all SEED [SECONDS]   (prints the data sections;
# with "all" the tables on 37 to 42 in turn, each sharing with those before it
# only the columns through 1 and the quoted ones: the tables are independent)
import itertools
import math
import random
import sys
import time


def cols(texts):
    out = []
    for s in texts:
        s = s.ljust(6)
        out.append(tuple(int(s[i:i + 2]) for i in range(0, 6, 2)))
    return out


def through1(n):
    return cols("1 %-2d%-2d" % (2 * k, 2 * k + 1) for k in range(1, (n - 1) // 2 + 1))


# Per table: columns through 1, the quoted columns through 2 (complete, or the
# first ones), the last five, columns quoted at an element (1-based), the
# pairs held more than once, the columns allowed within 1..9; `cut`: how many
# pairs of 1..N-1 the columns without N leave open (38: it is no table on 37
# with columns through 38 added).
TABLES = {
    37: dict(
        first=through1(37),
        two=cols(["2 4 25", "2 5 6", "2 7 11", "2 8 23", "2 9 29", "2 1033", "2 1236", "2 1334",
                  "2 1424", "2 1527", "2 1621", "2 1726", "2 1822", "2 1935", "2 2037", "2 2830",
                  "2 3132"]),
        last=cols(["262933", "263537", "272836", "273135", "303337"]),
        at={}, extra=[], small=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9", "2 5 6"])),
    38: dict(
        first=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9", "1 1011", "1 1138", "1 1213", "1 1415",
                    "1 1629", "1 1721", "1 1819", "1 2023", "1 2233", "1 2437", "1 2528",
                    "1 2630", "1 2732", "1 3136", "1 3435"]),
        two=cols(["2 4 16", "2 4 26", "2 5 18", "2 6 28", "2 7 19", "2 8 37", "2 9 12", "2 1025",
                  "2 1124", "2 1332", "2 1433", "2 1535", "2 1720", "2 2123", "2 2236", "2 2738",
                  "2 2931", "2 3034"]),
        last=cols(["282934", "293738", "303133", "313234", "323537"]),
        at={}, cut=17,
        extra=[(20, 23), (20, 34), (20, 38), (1, 11), (2, 4), (3, 31), (5, 29), (6, 36), (7, 13),
               (8, 16), (9, 33), (10, 30), (12, 14), (15, 26), (17, 32), (18, 28), (19, 27),
               (21, 35), (22, 24), (25, 37)],
        small=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9"])),
    39: dict(
        first=through1(39),
        two=cols(["2 4 25", "2 5 30", "2 6 37", "2 7 12", "2 8 18", "2 9 26", "2 1019", "2 1127",
                  "2 1324", "2 1431", "2 1529", "2 1635", "2 1733", "2 2022", "2 2134", "2 2339",
                  "2 2832", "2 3638"]),
        last=cols(["293037", "293436", "303238", "313234", "313539"]),
        at={}, extra=[], small=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9"])),
    40: dict(
        first=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9", "1 1011", "1 1213", "1 1232", "1 1425",
                    "1 1519", "1 1630", "1 1727", "1 1824", "1 2038", "1 2131", "1 2229",
                    "1 2336", "1 2628", "1 3340", "1 3437", "1 3539"]),
        two=cols(["2 4 8", "2 5 9", "2 6 36", "2 7 32", "2 1015", "2 1123", "2 1224", "2 1326",
                  "2 1417", "2 1635"]),
        last=cols(["293236", "293840", "313440", "333439", "353637"]),
        at={34: "2 2130", 53: "3 1730", 73: "4 3035", 187: "133035", 217: "173039",
            241: "213034"},
        extra=[(17, 30), (21, 30), (30, 35), (1, 12), (2, 24), (3, 4), (5, 6), (7, 14), (8, 22),
               (9, 16), (10, 28), (11, 38), (13, 20), (15, 34), (18, 19), (23, 37), (25, 26),
               (27, 39), (29, 32), (31, 36), (33, 40)],
        small=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9", "2 4 8", "2 5 9"])),
    41: dict(
        first=through1(41),
        two=cols(["2 4 22", "2 5 15", "2 6 25", "2 7 24", "2 8 30", "2 9 40", "2 1027", "2 1112",
                  "2 1314", "2 1635"]),
        last=cols(["293235", "323740", "323941", "343641", "353738"]),
        at={183: "131822", 186: "132227", 187: "132239"},
        extra=[(13, 22), (13, 22)],
        small=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9"])),
    42: dict(
        first=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9", "1 8 22", "1 1027", "1 1135", "1 1220",
                    "1 1341", "1 1417", "1 1516", "1 1828", "1 1937", "1 2131", "1 2326",
                    "1 2432", "1 2530", "1 2938", "1 3336", "1 3442", "1 3940"]),
        two=cols(["2 4 40", "2 5 7", "2 6 11", "2 8 23", "2 9 18", "2 1020", "2 1234", "2 1317",
                  "2 1433", "2 1531"]),
        last=cols(["313841", "333440", "343839", "363840", "363941"]),
        at={},
        extra=[(1, 8), (2, 23), (3, 14), (4, 39), (5, 30), (6, 18), (7, 42), (9, 26), (10, 41),
               (11, 16), (12, 35), (13, 40), (15, 28), (17, 19), (20, 22), (21, 27), (24, 25),
               (29, 37), (31, 33), (32, 34), (36, 38)],
        small=cols(["1 2 3", "1 4 5", "1 6 7", "1 8 9", "2 5 7"])),
}


def literal(c):
    s = "".join("%-2d" % x for x in c)
    return s.rstrip() if c[-1] < 10 else s


class Climb:
    def __init__(self, n, tab, rnd, avoid=()):
        self.n, self.rnd = n, rnd
        self.want = [[0] * (n + 1) for _ in range(n + 1)]
        for a in range(1, n + 1):
            for b in range(1, n + 1):
                if a != b:
                    self.want[a][b] = 1
        for a, b in tab["extra"]:
            self.want[a][b] += 1
            self.want[b][a] += 1
        at = cols(tab["at"].values())
        self.fixed = list(dict.fromkeys(tab["first"] + tab["two"] + tab["last"] + at))
        fixedset = set(self.fixed)
        small = set(tab["small"])
        lastfirst = min(tab["last"])
        lasttwo = max(tab["two"])
        self.forbidden = set()
        for t in itertools.combinations(range(1, n + 1), 3):
            if t in fixedset:
                continue
            if t[2] <= 9 and t not in small:
                self.forbidden.add(t)
            elif t > lastfirst:
                self.forbidden.add(t)
            elif t[0] == 2 and t < lasttwo:
                self.forbidden.add(t)
        # The tables are independent of each other: they share only the
        # columns they must.
        self.forbidden.update(t for t in avoid if t[0] > 1 and t not in fixedset)
        self.fixedset = fixedset
        self.reset(self.fixed)

    def reset(self, triples):
        n = self.n
        self.have = [[0] * (n + 1) for _ in range(n + 1)]
        self.blocks = []  # list of triples (insertion order, for determinism)
        self.where = {}   # triple -> index in blocks
        self.open = 0
        for a in range(1, n + 1):
            for b in range(a + 1, n + 1):
                self.open += self.want[a][b]
        for t in triples:
            self.add(t)

    def mark(self, t, d):
        a, b, c = t
        for x, y in ((a, b), (a, c), (b, c)):
            self.have[x][y] += d
            self.have[y][x] += d
        self.open -= 3 * d

    def add(self, t):
        self.where[t] = len(self.blocks)
        self.blocks.append(t)
        self.mark(t, 1)

    def remove(self, t):
        i = self.where.pop(t)
        last = self.blocks.pop()
        if last != t:
            self.blocks[i] = last
            self.where[last] = i
        self.mark(t, -1)

    def free(self, a, b):
        return self.have[a][b] < self.want[a][b]

    def close(self, tabu=(), budget=2_000_000):
        """Climbs until every pair holds its count; False past the budget."""
        n, rnd = self.n, self.rnd
        stuck = 0
        steps = 0
        while self.open > 0:
            steps += 1
            if steps > budget:
                return False
            x = rnd.randint(1, n)
            p = [y for y in range(1, n + 1) if y != x and self.free(x, y)]
            if len(p) < 2:
                continue
            y, z = rnd.sample(p, 2)
            t = tuple(sorted((x, y, z)))
            if t in self.forbidden or t in self.where or t in tabu:
                stuck += 1
                if stuck > 200:
                    # The open pairs admit no allowed column: free one that
                    # holds a pair of x.
                    hold = [b for b in self.blocks if x in b and b not in self.fixedset]
                    if hold:
                        self.remove(rnd.choice(hold))
                    stuck = 0
                continue
            stuck = 0
            if not self.free(y, z):
                hold = [b for b in self.blocks
                        if y in b and z in b and b not in self.fixedset]
                if not hold:
                    continue
                self.remove(rnd.choice(hold))
            self.add(t)
        return True


def build(n, seed, secs, avoid):
    tab = TABLES[n]
    rnd = random.Random(seed * 100 + n)
    climb = Climb(n, tab, rnd, avoid)
    at = [(e, cols([s])[0]) for e, s in sorted(tab["at"].items())]
    t0 = time.time()
    if not climb.close():
        sys.exit("%d: no decomposition within the step budget" % n)
    cur = cost(climb.blocks, at, n, tab.get("cut"))
    best = cur
    temp, moves = 2.0, 0
    while cur > 0:
        if time.time() - t0 > secs:
            sys.exit("%d: stopped after %.0f s, best distance %d" % (n, time.time() - t0, best))
        moves += 1
        keep = list(climb.blocks)
        free = [b for b in keep if b not in climb.fixedset]
        out = rnd.sample(free, 2)
        for b in out:
            climb.remove(b)
        if not climb.close(tabu=set(out), budget=20000):
            climb.reset(keep)
            continue
        new = cost(climb.blocks, at, n, tab.get("cut"))
        if new <= cur or rnd.random() < math.exp((cur - new) / temp):
            cur = new
            best = min(best, cur)
        else:
            climb.reset(keep)
        temp = max(0.3, temp * 0.9999)
    blocks = sorted(climb.blocks)
    check(n, tab, blocks)
    return blocks, moves


def cost(blocks, at, n, cut=None):
    s = sorted(blocks)
    pos = {t: i for i, t in enumerate(s)}
    d = sum(abs(pos[t] - (e - 1)) for e, t in at)
    if cut is not None:
        d += abs(open_without(blocks, n) - cut)
    return d


def open_without(blocks, n):
    held = set()
    for b in blocks:
        if n not in b:
            held.update(itertools.combinations(b, 2))
    return n * (n - 1) // 2 - (n - 1) - len(held)


def main():
    which = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    secs = float(sys.argv[3]) if len(sys.argv) > 3 else 600
    numbers = range(37, 43) if which == "all" else [int(which)]
    avoid = []
    for n in numbers:
        blocks, moves = build(n, seed, secs, avoid)
        avoid += blocks
        print("# made by: python3 tools/catalogue/anneal/triples_37to42.py %s %d "
              "(the table on %d, %d walk steps)" % (which, seed, n, moves))
        print("[O3N%02dF0G22V01]" % n)
        for b in blocks:
            print('"%s"' % literal(b))
        sys.stdout.flush()


def check(n, tab, blocks):
    have = {}
    for b in blocks:
        for p in itertools.combinations(b, 2):
            have[p] = have.get(p, 0) + 1
    want = {p: 1 for p in itertools.combinations(range(1, n + 1), 2)}
    for a, b in tab["extra"]:
        want[(a, b)] += 1
    assert have == want, "pair counts"
    assert len(set(blocks)) == len(blocks)
    assert blocks[:len(tab["first"])] == tab["first"]
    assert blocks[len(tab["first"]):len(tab["first"]) + len(tab["two"])] == tab["two"]
    assert blocks[-5:] == tab["last"]
    for e, s in tab["at"].items():
        assert literal(blocks[e - 1]) == s, (e, s)
    assert sorted(b for b in blocks if b[2] <= 9) == sorted(tab["small"])
    if "cut" in tab:
        assert open_without(blocks, n) == tab["cut"]


if __name__ == "__main__":
    main()

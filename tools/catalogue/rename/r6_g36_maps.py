#!/usr/bin/env python3
"""The renumberings of the six-number reduced 3-if-6 tables made of two parts:
a 3-if-3 table on b positions beside a 3-if-4 table on the other N - b, each
carried onto its group by a one-to-one map of positions.

  r6_g36_maps.py SEED [--out FILE]

Each table gets a map of its own such that
- it opens and closes with its telling columns (the table on 20 also with its
  second), its columns sorted as numbers;
- its 3-if-3 part lies on the stated positions (23), with the stated pairs
  (the eight-position part of 20: four columns, each the eight less a pair);
- it holds the stated shared column (29: 21 24 25 26 27 28, the column it has
  in common with the table on 32);
- it shares no column with the stored tables on 10 to 19, with the 4-if-6
  table of its size, with the tables placed before it in this run, nor with
  the quoted columns of the tables on 30 to 44 not placed here (LATER).

Where the 3-if-4 part leaves four-sets unmet (30, 32), each of them must hold
the stated pair, three columns of the 3-if-3 part are cut to four positions
(which together make up the part) and topped up as stated, and a single unmet
set must become the stated gap. Where the parts each leave a gap (34, 36,
37), the 3-if-3 part's open triples and the 3-if-4 part's one unmet set of
four must become the stated ones, which the stated joining columns close.

The tables on 45 to 58 (LARGE) are placed after the run, bound only to keep
clear of the tables on 52 to 57 the program holds (their neighbours and, from
52 to 56, one another); their opening columns through one pair and their last
column are placed first (`opening_map`).

The tables are placed in turn (ORDER; a table whose parts the program lacks
is skipped) by annealing over swaps of two positions, a cost counting every
demand missed, restarted until the cost is 0. The columns of the parts and of the other tables come from the program
(`klb-rename columns`, path in KLB_RENAME, default build/tools/klb-rename).
Prints, or writes to FILE, one data section a table: a `# made by:` line, the
key with "/mappa", the new positions of the 3-if-3 part's positions 1..b, then
those of the 3-if-4 part's 1..N-b, numbers separated by blanks.
"""
import itertools
import math
import os
import random
import subprocess
import sys

# N: (b, 3-if-3 part, 3-if-4 part, demands)
TABLES = {
    20: (8, "O6N08F0G33V01", "O6N12F0G34V01",
         {"first": "1 2 4 6 10 19", "second": "1 2 10 12 16 19", "last": "8 9 11 13 15 17",
          "pairs": ["12 16", "4 6", "2 19", "1 10"]}),
    21: (8, "O6N08F0G33V01", "O6N13F0G34V01",
         {"first": "1 3 4 6 12 20", "last": "7 8 10 11 16 18"}),
    22: (8, "O6N08F0G33V01", "O6N14F0G34V01",
         {"first": "1 2 7 10 15 22", "last": "8 9 11 12 18 20"}),
    23: (11, "O6N11F0G33V01", "O6N12F0G34V01",
         {"first": "1 2 3 20 21 22", "last": "8 13 15 18 19 23",
          "group": "6 7 8 9 11 13 14 15 18 19 23"}),
    24: (11, "O6N11F0G33V01", "O6N13F0G34V01",
         {"first": "1 3 4 13 15 18", "last": "9 11 19 20 23 24"}),
    25: (11, "O6N11F0G33V01", "O6N14F0G34V01", {}),
    26: (11, "O6N11F0G33V01", "O6N15F0G34V01", {}),
    27: (11, "O6N11F0G33V01", "O6N16F0G34V01",
         {"first": "1 2 3 4 22 26", "last": "14 21 22 24 25 26"}),
    28: (12, "O6N12F0G33V01", "O6N16F0G34V01", {}),
    29: (12, "O6N12F0G33V01", "O6N17F0G34V01", {"holds": ["21 24 25 26 27 28"]}),
    31: (14, "O6N14F0G33V01", "O6N17F0G34V01", {}),
    33: (14, "O6N14F0G33V01", "R6N33F0G36V01/parte", {}),
    # Placed after the others, so that adding them leaves the maps above as
    # they are. Their 3-if-4 parts are designs of their own ("/parte"); those
    # of 30 and 32 leave four-sets unmet, all holding one pair, and three
    # columns of the 3-if-3 part are cut to four positions and topped up.
    30: (12, "O6N12F0G33V01", "R6N30F0G36V01/parte",
         {"first": "1 4 6 14 16 24", "last": "18 20 21 23 29 30",
          "cut": [("1 6 7 19", "10 13"), ("4 8 14 25", "10 30"), ("16 17 22 24", "10 30")],
          "pair": "10 30"}),
    32: (12, "O6N12F0G33V01", "R6N32F0G36V01/parte",
         {"first": "1 2 3 4 16 17", "last": "25 26 28 29 31 32", "holds": ["21 24 25 26 27 28"],
          "cut": [("21 28 30 32", "1 2"), ("22 25 27 31", "1 2"), ("23 24 26 29", "1 2")],
          "pair": "1 2", "gap": "1 2 10 18"}),
    35: (14, "O6N14F0G33V01", "R6N35F0G36V01/parte",
         {"first": "1 2 4 5 23 32", "last": "16 23 28 31 34 35"}),
    38: (18, "O6N18F0G33V01", "R6N38F0G36V01/parte", {}),
    39: (18, "O6N18F0G33V01", "R6N39F0G36V01/parte", {}),
    44: (22, "O6N22F0G33V01", "R6N44F0G36V01/parte",
         {"first": "1 4 5 14 22 42", "last": "23 26 27 32 33 39"}),
    # Parts that each leave a gap, closed by the joining columns: the 3-if-3
    # part's open triples and the 3-if-4 part's one unmet set of four become
    # the stated ones.
    34: (14, "O6G35/H14", "R6N32F0G36V01/parte",
         {"first": "1 2 3 4 13 14", "last": "16 17 19 20 33 34",
          "group": "1 9 10 11 12 13 14 21 22 26 27 28 29 30",
          "open": ["1 13 14"], "gap": "2 3 4 18", "join": ["1 2 3 4 13 14"]}),
    36: (14, "O6G35/H14", "R6N36F0G36V01/parte",
         {"first": "1 2 3 4 13 17", "last": "26 32 33 34 35 36",
          "group": "23 24 25 26 27 28 29 30 31 32 33 34 35 36",
          "open": ["23 24 25"], "gap": "3 4 5 16", "join": ["3 4 5 23 24 25"]}),
    37: (15, "R6N37F0G36V01/terne", "R6N36F0G36V01/parte",
         {"first": "1 2 3 5 7 9", "last": "25 29 30 32 35 36",
          "group": "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",
          "open": ["1 3 4", "4 6 12", "4 11 14"], "gap": "22 24 26 37",
          "join": ["1 3 4 22 24 26", "4 6 11 12 14 37"]}),
}
ORDER = [20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 33, 30, 32, 35, 38, 39, 44, 34, 36, 37]

# The tables on 45 to 58 stand apart from those above: bound only to share no
# column with their neighbours and with one another from 52 to 56 (NEAR), so
# they are placed after the run and forbid nothing in it. 56 takes the 3-if-4
# part of 52 (the table on 30) and the S(3,6,26), interleaved as stated.
LARGE = {
    56: (26, "O6N26F0G33V01", "O6N30F0G34V01",
         {"first": "1 3 4 19 40 50", "second": "1 3 12 15 37 51", "then": ["1 3 29 44 46 48"],
          "last": "40 44 48 51 52 53",
          "group": "2 5 7 8 9 10 11 14 16 17 18 21 23 24 25 26 31 34 36 39 41 42 45 47 54 56"}),
}
LARGE_ORDER = [56]
NEAR = {56: [52, 53, 54, 55, 57]}
# The one column two tables of the run hold both.
SHARED = {(29, 32): (21, 24, 25, 26, 27, 28)}


# The quoted columns of the tables on 30 to 44 that are not made here (first,
# last, the columns at the end of the first group, the joining and cut
# columns): no table of this run may take one, or that table could no longer
# show it without a shared column. 21 24 25 26 27 28 of 32 is the one shared.
LATER = {
    30: ["1 4 6 14 16 24", "18 20 21 23 29 30", "1 6 7 10 13 19", "4 8 10 14 25 30",
         "10 16 17 22 24 30"],
    32: ["1 2 3 4 16 17", "25 26 28 29 31 32", "1 2 21 28 30 32", "1 2 22 25 27 31",
         "1 2 23 24 26 29"],
    34: ["1 2 3 4 13 14", "16 17 19 20 33 34"],
    35: ["1 2 4 5 23 32", "16 23 28 31 34 35"],
    36: ["1 2 3 4 13 17", "26 32 33 34 35 36", "3 4 5 23 24 25"],
    37: ["1 2 3 5 7 9", "25 29 30 32 35 36", "1 3 4 22 24 26", "4 6 11 12 14 37"],
    40: ["1 2 3 6 10 13", "10 12 13 15 16 18", "19 20 21 24 25 30", "28 29 36 37 38 40"],
    42: ["1 2 3 6 12 17", "11 14 15 16 17 18", "19 20 24 35 40 42", "33 34 35 36 37 40"],
    44: ["1 4 5 14 22 42", "23 26 27 32 33 39"],
}


def key(n):
    return "R6N%02dF0G36V01" % n


def columns_of(keys):
    exe = os.environ.get("KLB_RENAME", "build/tools/klb-rename")
    out = subprocess.run([exe, "columns"] + keys, check=True, capture_output=True, text=True).stdout
    tables, name = {}, None
    for line in out.splitlines():
        if line.startswith("["):
            name = line[1:line.index("]")]
            tables[name] = []
        elif line.startswith('"'):
            s = line.strip('"')
            tables[name].append(tuple(sorted(int(s[i:i + 2]) for i in range(0, len(s), 2)
                                             if s[i:i + 2].strip())))
    return tables


def tup(s):
    return tuple(sorted(map(int, s.split())))


def cut_structure(a):
    """Three columns of a 15-column 3-if-3 table on 12 whose four-sets S1, S2,
    S3 make up the positions, the other twelve holding every triple that lies
    within no Si: [(column index, Si)...], or None."""
    pos = sorted(set(x for c in a for x in c))
    triples = set(itertools.combinations(pos, 3))
    for trio in itertools.combinations(range(len(a)), 3):
        held = set()
        for i, c in enumerate(a):
            if i not in trio:
                held |= set(itertools.combinations(c, 3))
        left = triples - held
        for sets in itertools.product(*[itertools.combinations(a[i], 4) for i in trio]):
            if len(set().union(*sets)) != len(pos):
                continue
            if all(any(set(t) <= set(x) for x in sets) for t in left):
                return list(zip(trio, sets))
    return None


def unmet_four_sets(q):
    pos = sorted(set(x for c in q for x in c))
    held = set()
    for c in q:
        held |= set(itertools.combinations(c, 3))
    return [u for u in itertools.combinations(pos, 4)
            if not any(t in held for t in itertools.combinations(u, 3))]


class Placement:
    """The cost of a map of one table: every demand it misses counts one."""

    def __init__(self, n, b, a, q, demands, forbidden):
        self.n, self.b = n, b
        self.first = tup(demands["first"]) if "first" in demands else None
        self.second = tup(demands["second"]) if "second" in demands else None
        self.then = [tup(c) for c in demands.get("then", [])]  # the columns after the second
        self.last = tup(demands["last"]) if "last" in demands else None
        self.group = set(tup(demands["group"])) if "group" in demands else None
        held = [tup(s) for s in demands.get("holds", [])]
        if "pairs" in demands:
            pairs = [tup(p) for p in demands["pairs"]]
            octet = set(x for p in pairs for x in p)
            self.group = octet
            held += [tuple(sorted(octet - set(p))) for p in pairs]
        self.held = held
        self.forbidden = forbidden
        q = [tuple(x + b for x in c) for c in q]
        self.cut, self.sets, self.unmet, self.pair, self.gap = [], [], [], None, None
        if "cut" in demands:
            cs = cut_structure(a)
            if cs is None:
                sys.exit("%s: the 3-if-3 part has no three columns to cut" % key(n))
            self.sets = [s for _, s in cs]
            self.cut = [(set(tup(k)), tup(k + " " + t)) for k, t in demands["cut"]]
            a = [c for i, c in enumerate(a) if i not in {j for j, _ in cs}]
            self.unmet = unmet_four_sets(q)
            self.pair = set(tup(demands["pair"]))
            if "gap" in demands and len(self.unmet) == 1:
                self.gap = tup(demands["gap"])
        elif "gap" in demands:
            self.unmet = unmet_four_sets(q)
            if len(self.unmet) != 1:
                sys.exit("%s: the 3-if-4 part leaves %d sets of four unmet, not one"
                         % (key(n), len(self.unmet)))
            self.gap = tup(demands["gap"])
        elif unmet_four_sets(q):
            sys.exit("%s: the 3-if-4 part leaves four-sets unmet" % key(n))
        self.open, self.open_to = [], set()
        if "open" in demands:
            pos = sorted(set(x for c in a for x in c))
            held = set()
            for c in a:
                held |= set(itertools.combinations(c, 3))
            self.open = [t for t in itertools.combinations(pos, 3) if t not in held]
            self.open_to = {tup(t) for t in demands["open"]}
            if len(self.open) != len(self.open_to):
                sys.exit("%s: the 3-if-3 part leaves %d triples open, not %d"
                         % (key(n), len(self.open), len(self.open_to)))
        self.join = [tup(c) for c in demands.get("join", [])]
        self.base = a + q
        self.order = list(range(len(self.cut)))  # set i of the part goes to cut entry order[i]

    def columns(self, m):
        cols = [tuple(sorted(m[x] for x in c)) for c in self.base]
        cols += [c for _, c in self.cut] + self.join
        return sorted(cols)

    def cost(self, m):
        cols = self.columns(m)
        k = 0
        have = set(cols)
        if self.first is not None:
            k += (self.first not in have) + sum(1 for c in cols if c < self.first)
        if self.second is not None:
            k += (self.second not in have) + sum(1 for c in cols if c < self.second
                                                 and c != self.first)
        before = {self.first, self.second}
        for t in self.then:
            k += (t not in have) + sum(1 for c in cols if c < t and c not in before)
            before.add(t)
        if self.last is not None:
            k += (self.last not in have) + sum(1 for c in cols if c > self.last)
        if self.group is not None:
            k += sum(1 for x in range(1, self.b + 1) if m[x] not in self.group)
        k += sum(1 for c in self.held if c not in have)
        k += sum(1 for c in cols if c in self.forbidden)
        for i, s in enumerate(self.sets):
            kept = self.cut[self.order[i]][0]
            k += sum(1 for x in s if m[x] not in kept)
        if self.pair is not None:
            for u in self.unmet:
                k += not self.pair <= {m[x] for x in u}
        for t in self.open:
            k += tuple(sorted(m[x] for x in t)) not in self.open_to
        if self.gap is not None:
            k += tuple(sorted(m[x] for x in self.unmet[0])) != self.gap
        return k


def anneal(pl, rng, steps=60000, t0=1.5, t1=0.05):
    n = pl.n
    new = list(range(1, n + 1))
    rng.shuffle(new)
    m = [0] + new
    return swaps(pl, rng, m, lambda: rng.sample(range(1, n + 1), 2), steps, t0, t1)


def swaps(pl, rng, m, pick, steps, t0, t1):
    """Annealing over swaps of two positions of the map (`pick` draws them)
    until nothing is missed: the map, or None when the steps run out."""
    cost = pl.cost(m)
    for s in range(steps):
        if cost == 0:
            return m
        t = t0 * (t1 / t0) ** (s / steps)
        i, j = pick()
        m[i], m[j] = m[j], m[i]
        c = pl.cost(m)
        if c <= cost or rng.random() < math.exp((cost - c) / t):
            cost = c
        else:
            m[i], m[j] = m[j], m[i]
    return m if cost == 0 else None


def opening_map(pl, q, rng, tries=200, steps=1500):
    """A map for a table whose opening columns share their first two positions
    and whose last column meets them: annealing from a random start seldom
    gets there, so the 3-if-4 part's pair, its three columns through it and
    the column that becomes the last are chosen first (their positions
    pinned up to the order within each), the rest left to swaps. The 3-if-3
    part goes onto its group in order, then is swapped until nothing is
    missed. Returns the map or None."""
    b, n = pl.b, pl.n
    opens = [pl.first, pl.second] + pl.then
    pair = opens[0][:2]
    rests = [set(t[2:]) for t in opens]
    last = set(pl.last)
    meet = [len(last & r) for r in rests]
    extra = sorted(last - set().union(*rests) - set(pair))
    group = sorted(pl.group)
    values = [v for v in range(1, n + 1) if v not in pl.group]
    through = {}
    for c in q:
        for p in itertools.combinations(c, 2):
            through.setdefault(p, []).append(c)
    setups = []
    for p, cs in sorted(through.items()):
        for cols in itertools.permutations(cs, len(opens)):
            if any(len(set(x) & set(y)) != 2 for x, y in itertools.combinations(cols, 2)):
                continue
            r = [set(c) - set(p) for c in cols]
            for l in q:
                if not set(l) & set(p) and [len(set(l) & x) for x in r] == meet:
                    setups.append((p, cols, l))
    rng.shuffle(setups)
    for p, cols, l in setups[:tries]:
        m = [0] * (n + 1)
        for i in range(1, b + 1):
            m[i] = group[i - 1]
        own = {}  # part position -> value
        own[p[0]], own[p[1]] = pair
        classes = []
        outside = set(l) - set().union(*cols)
        if len(outside) != len(extra):
            continue
        for x, v in zip(sorted(outside), extra):
            own[x] = v
        classes.append(sorted(outside))
        for c, t in zip(cols, opens):
            inl = [x for x in c if x in l and x not in p]
            outl = [x for x in c if x not in l and x not in p]
            for x, v in zip(inl, sorted(last & set(t[2:]))):
                own[x] = v
            for x, v in zip(outl, sorted(set(t[2:]) - last)):
                own[x] = v
            classes += [inl, outl]
        free = [x for x in range(1, n - b + 1) if x not in own]
        left = [v for v in values if v not in own.values()]
        rng.shuffle(left)
        own.update(zip(free, left))
        classes.append(free)
        for x, v in own.items():
            m[b + x] = v
        moves = [[b + x for x in cl] for cl in classes if len(cl) > 1]
        moves.append(list(range(1, b + 1)))
        weights = [len(cl) ** 2 for cl in moves]
        found = swaps(pl, rng, m, lambda: rng.sample(rng.choices(moves, weights)[0], 2), steps, 1.0, 0.05)
        if found is not None:
            return found
    return None


def main():
    args = sys.argv[1:]
    out = None
    if "--out" in args:
        i = args.index("--out")
        out = args[i + 1]
        del args[i:i + 2]
    seed = int(args[0])
    keys = sorted({TABLES[n][1] for n in ORDER} | {TABLES[n][2] for n in ORDER})
    keys += [key(n) for n in range(10, 20)]
    keys += ["R6N%02dF0G46V01" % n for n in ORDER if n <= 27]
    keys += sorted({LARGE[n][1] for n in LARGE} | {LARGE[n][2] for n in LARGE})
    keys += [key(n) for n in range(45, 59) if n not in LARGE]
    t = columns_of(keys)
    placed = {}  # column: the tables holding it
    for n in range(10, 20):
        for c in t[key(n)]:
            placed.setdefault(c, set()).add(n)
    sections = []

    def place(n, b, k33, k34, demands, forbidden, pinned=False):
        a, q = t[k33], t[k34]
        if not a or not q:
            sys.stderr.write("%s: skipped, a part is not available (%s %d, %s %d)\n"
                             % (key(n), k33, len(a), k34, len(q)))
            return None
        pl = Placement(n, b, a, q, demands, forbidden)
        rng = random.Random(seed * 1000 + n)
        if pinned:
            m = opening_map(pl, q, rng)
            if m is None:
                sys.exit("%s: no map" % key(n))
            return finish(n, b, pl, m, 1, "clear of the tables on 52 to 57")
        orders = list(itertools.permutations(range(len(pl.cut))))
        tries = 0
        while True:
            pl.order = orders[tries % len(orders)]
            tries += 1
            m = anneal(pl, rng)
            if m is not None:
                break
            if tries >= 200:
                sys.exit("%s: no map after %d restarts" % (key(n), tries))
        return finish(n, b, pl, m, tries, "every table of the run placed beside those before it")

    def finish(n, b, pl, m, tries, note):
        cols = pl.columns(m)
        sys.stderr.write("%s: %d columns, %d restarts, first %s last %s%s\n"
                         % (key(n), len(cols), tries, cols[0], cols[-1],
                            ", %d four-sets unmet" % len(pl.unmet) if pl.unmet else ""))
        sections.append("# made by: python3 tools/catalogue/rename/r6_g36_maps.py %d (the map of %d "
                        "numbers; %s)\n"
                        "[%s/mappa]\n\"%s\"\n\"%s\"\n"
                        % (seed, n, note, key(n), " ".join(map(str, m[1:b + 1])),
                           " ".join(map(str, m[b + 1:]))))
        return cols

    for n in ORDER:
        b, k33, k34, demands = TABLES[n]
        forbidden = set(t.get("R6N%02dF0G46V01" % n, []))
        for c, ns in placed.items():
            if any(SHARED.get(tuple(sorted((n, o)))) != c for o in ns):
                forbidden.add(c)
        for o, quoted in LATER.items():
            if o != n:
                forbidden |= {tup(c) for c in quoted if c != "21 24 25 26 27 28"}
        cols = place(n, b, k33, k34, demands, forbidden)
        for c in cols or []:
            placed.setdefault(c, set()).add(n)
    # The tables on 45 to 58 the program builds by its own rules (52, 57), or
    # placed here before, hold the columns the later ones must keep clear of.
    large = {n: set(t.get(key(n), [])) for n in range(45, 59) if n not in LARGE}
    for n in LARGE_ORDER:
        b, k33, k34, demands = LARGE[n]
        forbidden = set().union(*(large.get(o, set()) for o in NEAR[n]))
        large[n] = set(place(n, b, k33, k34, demands, forbidden, pinned=True) or [])
    text = "".join(sections)
    if out:
        open(out, "w").write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()

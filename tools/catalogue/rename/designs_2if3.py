#!/usr/bin/env python3
# Placements of the designs that make the five-number 2-if-3 tables on 75 and
# 80 to 89 numbers: each group a design (the cyclic S(2,5,41), the cyclic
# 39-covering, the S(2,5,45) of the 90-number table, the 34- and 43-position
# pair coverings), its points put on the group's positions, drawn and then
# improved by swaps until the table's lowest and highest columns are the
# stated first and last ones. Tables of 80 to 89 numbers then share no column
# with one another nor with the tables on 79 and 90. Run from the repository
# root; prints each table's groups as a C++ initialiser: the design's letter
# (S the S(2,5,41), C the 39-covering, D the S(2,5,45), T the 43-covering,
# R the 34-covering), the positions of its points, the point left out and the
# positions closing its shortened columns, or the further position and the
# fours that go with it.
# usage: designs_2if3.py SEED [N ...]   (N of 75, 80..89; all when none)
import itertools
import random
import re
import sys


def parse(s):
    s = s + (' ' if len(s) % 2 else '')
    return tuple(int(s[i:i + 2]) for i in range(0, 10, 2))


def develop(bases, m):
    out = []
    for b in bases:
        for s in range(m):
            out.append(tuple(sorted(p if p > m else (p - 1 + s) % m + 1 for p in b)))
    return sorted(out)


S41 = develop([(1, 2, 5, 12, 30), (1, 3, 9, 18, 23)], 41)  # residue 0 written as 41
C39 = develop([(1, 2, 4, 15, 23), (1, 5, 10, 17, 34)], 39)
C38 = develop([(1, 2, 4, 8, 26), (1, 5, 10, 20, 31)], 38)


def s45():
    c = [tuple(p + 9 * k for k in range(5)) for p in range(1, 10)]
    for b in ("1 2 122427", "1 3 112326", "1 4 353643", "1 5 293145", "1 6 172122",
              "1 7 323340", "1 8 152025", "1 9 303441", "1 13163839", "1 14184244",
              "2 5 343644", "2 6 303243", "2 8 313341", "2 9 132126", "2 15164045",
              "3 6 343545", "3 9 313242", "3 13174143"):
        for d in range(0, 37, 9):
            c.append(tuple(sorted((x - 1 + d) % 45 + 1 for x in parse(b))))
    return sorted(c)


S45 = s45()


def n43():
    via = [(1, 6, 25, 27, 33), (1, 7, 16, 21, 40), (1, 8, 26, 38, 39), (1, 13, 14, 17, 24),
           (2, 8, 17, 22, 41), (3, 15, 16, 19, 26), (9, 10, 13, 20, 38)]
    c = [v for v in S41 if v not in via]
    c += [(4, 5, 36, 42, 43), (11, 12, 28, 42, 43), (18, 32, 34, 42, 43), (23, 30, 37, 42, 43),
          (29, 31, 35, 42, 43), (1, 8, 17, 39, 42), (2, 8, 22, 41, 42), (3, 15, 19, 26, 42),
          (6, 25, 27, 33, 42), (7, 16, 21, 40, 42), (9, 10, 20, 38, 42), (13, 14, 17, 24, 42),
          (1, 6, 14, 24, 43), (1, 7, 27, 40, 43), (1, 21, 25, 33, 43), (2, 17, 22, 41, 43),
          (3, 15, 16, 19, 43), (8, 26, 38, 39, 43), (9, 10, 13, 20, 43), (1, 13, 16, 26, 38)]
    return sorted(c)


N43 = n43()


def data_table(path, key):
    txt = open(path).read()
    m = re.search(r'\[' + re.escape(key) + r'\]\n((?:".*"\n)+)', txt)
    return [parse(s) for s in re.findall(r'"(.*)"', m.group(1))]


N34 = data_table('data/embed/catalogue/o5_g22.txt', 'O5N34F0G22V01')


def place(design, x):
    return [tuple(sorted(x[p - 1] for p in c)) for c in design]


def pairs(cols):
    m = {}
    for c in cols:
        for a, b in itertools.combinations(c, 2):
            m[(a, b)] = m.get((a, b), 0) + 1
    return m


# A group: a design placed by x; with `omit` the label left out, its shortened
# columns (in lexicographic order) completed by `fill`; with `extra` the
# further columns {extra} + each quad of `quads`.
class Group:
    def __init__(self, design, x, omit=None, fill=None, extra=None, quads=None):
        self.design, self.x, self.omit, self.fill, self.extra, self.quads = design, x, omit, fill, extra, quads

    def columns(self):
        if self.omit is None:
            out = place(self.design, self.x)
        else:
            out, short = [], []
            for c in self.design:
                if self.omit in c:
                    short.append(tuple(sorted(self.x[p - 1] for p in c if p != self.omit)))
                else:
                    out.append(tuple(sorted(self.x[p - 1] for p in c)))
            for s, f in zip(sorted(short), self.fill):
                out.append(tuple(sorted(s + (f,))))
        if self.extra is not None:
            for q in self.quads:
                out.append(tuple(sorted(q + (self.extra,))))
        return out


def cost(groups, first, last):
    cols = []
    for g in groups:
        cols += g.columns()
    bad = sum(1 for c in cols if len(set(c)) < 5)
    bad += 50 * (first not in cols) + 50 * (last not in cols)
    bad += sum(1 for c in cols if c < first or c > last)
    return bad, cols


def search(make, moves, first, last, rnd, rounds=4000):
    while True:
        groups = make()
        c, _ = cost(groups, first, last)
        for _ in range(rounds):
            if c == 0:
                return groups
            undo = rnd.choice(moves)(groups)
            if undo is None:
                continue
            c2, _ = cost(groups, first, last)
            if c2 <= c:
                c = c2
            else:
                undo()


def swap_in(g, fixed, rnd):
    # Two labels of one group exchange their positions (neither held fixed).
    def move(groups):
        x = groups[g].x
        a, b = rnd.randrange(len(x)), rnd.randrange(len(x))
        if a == b or x[a] in fixed or x[b] in fixed or x[a] == 0 or x[b] == 0:
            return None
        x[a], x[b] = x[b], x[a]
        return lambda: x.__setitem__(slice(None), swapped(x, a, b))
    return move


def swapped(x, a, b):
    y = x[:]
    y[a], y[b] = y[b], y[a]
    return y


def swap_across(fixed, rnd):
    # A position of one group and one of the other change groups.
    def move(groups):
        x, y = groups[0].x, groups[1].x
        a, b = rnd.randrange(len(x)), rnd.randrange(len(y))
        if x[a] in fixed or y[b] in fixed or x[a] == 0 or y[b] == 0:
            return None
        x[a], y[b] = y[b], x[a]
        def undo():
            x[a], y[b] = y[b], x[a]
        return undo
    return move


def swap_fill(g, rnd):
    def move(groups):
        f = groups[g].fill
        a, b = rnd.randrange(len(f)), rnd.randrange(len(f))
        if a == b:
            return None
        f[a], f[b] = f[b], f[a]
        def undo():
            f[a], f[b] = f[b], f[a]
        return undo
    return move


def swap_quads(g, keep, rnd):
    # Two positions of two further columns change places (the first `keep`
    # further columns stay).
    def move(groups):
        q = groups[g].quads
        i, j = rnd.randrange(keep, len(q)), rnd.randrange(keep, len(q))
        a, b = rnd.randrange(4), rnd.randrange(4)
        if i == j:
            return None
        old = (q[i], q[j])
        qi, qj = list(q[i]), list(q[j])
        qi[a], qj[b] = qj[b], qi[a]
        q[i], q[j] = tuple(sorted(qi)), tuple(sorted(qj))
        def undo():
            q[i], q[j] = old
        return undo
    return move


def seat(design, block, target, positions, rnd, avoid=()):
    # A placement of `design` on `positions` with `block` on `target`.
    x = [0] * max(max(c) for c in design)
    rest = [p for p in positions if p not in target]
    rnd.shuffle(rest)
    tgt = list(target)
    rnd.shuffle(tgt)
    for lab, p in zip(block, tgt):
        x[lab - 1] = p
    it = iter(rest)
    for lab in range(1, len(x) + 1):
        if x[lab - 1] == 0 and lab not in avoid:
            x[lab - 1] = next(it)
    return x


def two_blocks(design, rnd, disjoint_from=None):
    while True:
        b = rnd.choice(design)
        if disjoint_from is None or not set(b) & set(disjoint_from):
            return b


def spread(n, sizes, first, last, f_group, l_group, keep, rnd):
    # Positions of two groups over 1..n: first and last to their groups, the
    # `keep` positions to group 0, the others dealt at random.
    g = [set(), set()]
    g[f_group] |= set(first)
    g[l_group] |= set(last)
    g[0] |= set(keep)
    rest = [p for p in range(1, n + 1) if p not in g[0] | g[1]]
    rnd.shuffle(rest)
    for p in rest:
        g[0 if len(g[0]) < sizes[0] else 1].add(p)
    return sorted(g[0]), sorted(g[1])


def table(n, rnd):
    F = {80: "1 4 8 2480", 81: "1 2 4 1215", 82: "1 2 6 3137", 83: "1 2 3 7 13", 84: "1 2 222628",
         85: "1 2 122030", 86: "1 2 314244", 87: "1 2 3 5 18", 88: "1 2 8 1340", 89: "1 2 8 7489",
         75: "1 2 141523"}
    L = {80: "5460637578", 81: "6365687478", 82: "5864727380", 83: "6566727778", 84: "7172757683",
         85: "6973757785", 86: "7475788086", 87: "5761656880", 88: "6873778288", 89: "5664708286",
         75: "5355617075"}
    first, last = parse(F[n]), parse(L[n])
    if n == 75:
        # The 34-covering relabelled: a column holding a pair that no other
        # column holds onto the first column, that pair onto 1 and 2.
        m = pairs(N34)
        while True:
            c = rnd.choice(N34)
            once = [pr for pr in itertools.combinations(c, 2) if m[pr] == 1]
            if once:
                break
        a, b = rnd.choice(once)
        x = [0] * 34
        x[a - 1], x[b - 1] = 1, 2
        others = [p for p in c if p not in (a, b)]
        for lab, p in zip(others, rnd.sample([14, 15, 23], 3)):
            x[lab - 1] = p
        rest = [p for p in range(3, 35) if p not in (14, 15, 23)]
        rnd.shuffle(rest)
        it = iter(rest)
        x = [v if v else next(it) for v in x]
        g = [Group(N34, x), Group(S41, [p + 34 for p in range(1, 42)])]
        assert cost(g, first, last)[0] == 0
        return g
    if n in (84, 88):
        m = pairs(N43)
        # The 43-covering, relabelled the same way onto 1..43.
        def make():
            c = rnd.choice(N43)
            once = [pr for pr in itertools.combinations(c, 2) if m[pr] == 1]
            if not once:
                return None
            a, b = rnd.choice(once)
            x = [0] * 43
            x[a - 1], x[b - 1] = 1, 2
            for lab, p in zip([p for p in c if p not in (a, b)], rnd.sample(first[2:], 3)):
                x[lab - 1] = p
            rest = [p for p in range(3, 44) if p not in first]
            rnd.shuffle(rest)
            it = iter(rest)
            return [v if v else next(it) for v in x]
        x = None
        while x is None:
            x = make()
        g1 = Group(N43, x)
        assert min(g1.columns()) == first
        if n == 84:
            top = list(range(44, 85))
            def mk():
                return [g1, Group(S41, seat(S41, rnd.choice(S41), last, top, rnd))]
            return search(mk, [swap_in(1, set(last), rnd)], first, last, rnd)
        # 88: S(2,5,45) on 44..88, the eleven columns through 44 its point p
        # with the runs 45-48, ..., 85-88.
        def mk():
            p = rnd.randrange(1, 46)
            lines = [c for c in S45 if p in c]
            b = rnd.choice([c for c in S45 if p not in c])
            runs = [list(range(45 + 4 * k, 49 + 4 * k)) for k in range(11)]
            x = [0] * 45
            x[p - 1] = 44
            # The lines through the points of b go to the runs of the last
            # column's positions, those points onto them; the other lines to
            # the other runs at random.
            tgt = list(last)
            rnd.shuffle(tgt)
            run_of = {}
            for q, t in zip(b, tgt):
                i = next(i for i, l in enumerate(lines) if q in l)
                run_of[i] = (t - 45) // 4
                x[q - 1] = t
            free = [i for i in range(11) if i not in run_of]
            rest_runs = [k for k in range(11) if k not in run_of.values()]
            rnd.shuffle(rest_runs)
            for i, r in zip(free, rest_runs):
                run_of[i] = r
            for i, l in enumerate(lines):
                pts = [v for v in l if v != p and x[v - 1] == 0]
                spots = [t for t in runs[run_of[i]] if t not in [x[v - 1] for v in l]]
                rnd.shuffle(spots)
                for v, t in zip(pts, spots):
                    x[v - 1] = t
            return [g1, Group(S45, x)]

        def swap_line(groups):
            # Two points of one line through 44 change places.
            x = groups[1].x
            p = x.index(44) + 1
            l = rnd.choice([c for c in S45 if p in c])
            a, b = rnd.sample([v for v in l if v != p], 2)
            if x[a - 1] in last or x[b - 1] in last:
                return None
            x[a - 1], x[b - 1] = x[b - 1], x[a - 1]
            def undo():
                x[a - 1], x[b - 1] = x[b - 1], x[a - 1]
            return undo
        def swap_runs(groups):
            # Two lines through 44 without a point of the last column change runs.
            x = groups[1].x
            p = x.index(44) + 1
            l1, l2 = rnd.sample([c for c in S45 if p in c], 2)
            if any(x[v - 1] in last for v in l1 + l2):
                return None
            old = x[:]
            d = (min(x[v - 1] for v in l2 if v != p) - min(x[v - 1] for v in l1 if v != p))
            for v in l1:
                if v != p:
                    x[v - 1] = old[v - 1] + d
            for v in l2:
                if v != p:
                    x[v - 1] = old[v - 1] - d
            def undo():
                x[:] = old
            return undo
        return search(mk, [swap_line, swap_runs], first, last, rnd)
    if n == 86:
        def mk():
            return [Group(S45, seat(S45, rnd.choice(S45), first, range(1, 46), rnd)),
                    Group(S41, seat(S41, rnd.choice(S41), last, range(46, 87), rnd))]
        return search(mk, [swap_in(0, set(first), rnd), swap_in(1, set(last), rnd)], first, last, rnd)
    if n == 85:
        def mk():
            w = rnd.randrange(1, 46)
            b = rnd.choice([c for c in S45 if w not in c])
            x = seat(S45, b, first, range(1, 45), rnd, avoid=(w,))
            fill = list(range(1, 12))
            rnd.shuffle(fill)
            return [Group(S45, x, omit=w, fill=fill), Group(S41, seat(S41, rnd.choice(S41), last, range(45, 86), rnd))]
        return search(mk, [swap_in(0, set(first), rnd), swap_fill(0, rnd), swap_in(1, set(last), rnd)], first, last, rnd)
    if n == 83:
        def mk():
            pos = [p for p in range(1, 43) if p != 13]
            x = seat(S41, rnd.choice(S41), (), pos, rnd)
            rest = [p for p in pos if p not in (1, 2, 3, 7, 34)]
            rnd.shuffle(rest)
            quads = [(1, 2, 3, 7), (1, 2, 3, 34)] + [tuple(sorted(rest[4 * k:4 * k + 4])) for k in range(9)]
            return [Group(S41, x, extra=13, quads=quads), Group(S41, seat(S41, rnd.choice(S41), last, range(43, 84), rnd))]
        return search(mk, [swap_in(0, set(), rnd), swap_quads(0, 2, rnd), swap_in(1, set(last), rnd)], first, last, rnd)
    # The tables whose groups interleave: 80, 81, 82, 87, 89.
    if n == 80:
        def mk():
            # The 41-design holds position 1 and so the first column.
            fg, lg = 0, rnd.randrange(2)
            d = [S41, C39]
            p = spread(80, (41, 39), first, last, fg, lg, (), rnd)
            bf = rnd.choice(d[fg])
            bl = two_blocks(d[lg], rnd, bf if fg == lg else None)
            xs = []
            for g in range(2):
                blk, tgt = [], []
                if g == fg:
                    blk += list(bf); tgt += list(first)
                if g == lg:
                    blk += list(bl); tgt += list(last)
                xs.append(seat_many(d[g], blk, tgt, p[g], rnd))
            return [Group(S41, xs[0]), Group(C39, xs[1])]
        fixed = set(first) | set(last)
        return search(mk, [swap_in(0, fixed, rnd), swap_in(1, fixed, rnd), swap_across(fixed, rnd)], first, last, rnd)
    if n == 82:
        def mk():
            lg = rnd.randrange(2)
            p = spread(82, (41, 41), first, last, 0, lg, (), rnd)
            bf = rnd.choice(S41)
            bl = two_blocks(S41, rnd, bf if lg == 0 else None)
            xs = []
            for g in range(2):
                blk, tgt = ([bf], [first]) if g == 0 else ([], [])
                if g == lg:
                    blk.append(bl); tgt.append(last)
                xs.append(seat_many(S41, sum(map(list, blk), []), sum(map(list, tgt), []), p[g], rnd))
            return [Group(S41, xs[0]), Group(S41, xs[1])]
        fixed = set(first) | set(last)
        return search(mk, [swap_in(0, fixed, rnd), swap_in(1, fixed, rnd), swap_across(fixed, rnd)], first, last, rnd)
    if n in (81, 89):
        d, v, k = (S41, 41, 10) if n == 81 else (S45, 45, 11)
        d2 = S41 if n == 81 else S45
        sizes = (v - 1, 81 - v + 1) if n == 81 else (44, 45)
        def mk():
            lg = rnd.randrange(2)
            p = spread(n, sizes, first, last, 0, lg, range(1, k + 1), rnd)
            w = rnd.randrange(1, v + 1)
            bf = rnd.choice([c for c in d if w not in c])
            blk, tgt = list(bf), list(first)
            if lg == 0:
                bl = two_blocks([c for c in d if w not in c], rnd, bf)
                blk += list(bl); tgt += list(last)
            x0 = seat_many(d, blk, tgt, p[0], rnd, avoid=(w,))
            fill = list(range(1, k + 1))
            rnd.shuffle(fill)
            if lg == 1:
                x1 = seat_many(d2, list(rnd.choice(d2)), list(last), p[1], rnd)
            else:
                x1 = seat_many(d2, [], [], p[1], rnd)
            return [Group(d, x0, omit=w, fill=fill), Group(d2, x1)]
        fixed = set(first) | set(last) | set(range(1, k + 1))
        return search(mk, [swap_in(0, set(first) | set(last), rnd), swap_in(1, set(last), rnd),
                           swap_across(fixed, rnd), swap_fill(0, rnd)], first, last, rnd)
    if n == 87:
        def mk():
            lg = rnd.randrange(2)
            p = spread(87, (42, 45), (1, 2, 3, 5, 18, 63), last, 0, lg, (), rnd)
            pos = [q for q in p[0] if q != 5]
            if lg == 0:
                x0 = seat_many(S41, list(rnd.choice(S41)), list(last), pos, rnd)
                x1 = seat_many(S45, [], [], p[1], rnd)
            else:
                x0 = seat_many(S41, [], [], pos, rnd)
                x1 = seat_many(S45, list(rnd.choice(S45)), list(last), p[1], rnd)
            rest = [q for q in pos if q not in (1, 2, 3, 18, 63)]
            rnd.shuffle(rest)
            quads = [(1, 2, 3, 18), (1, 2, 3, 63)] + [tuple(sorted(rest[4 * j:4 * j + 4])) for j in range(9)]
            return [Group(S41, x0, extra=5, quads=quads), Group(S45, x1)]
        fixed = {1, 2, 3, 5, 18, 63} | set(last)
        def across(groups):
            # Only positions outside the further columns' fixed ones change groups,
            # and the further columns follow: too tangled; positions move within.
            return None
        return search(mk, [swap_in(0, set(last), rnd), swap_in(1, set(last), rnd), swap_quads(0, 2, rnd)],
                      first, last, rnd)
    raise SystemExit('no such table: %d' % n)


def seat_many(design, labels, targets, positions, rnd, avoid=()):
    x = [0] * max(max(c) for c in design)
    for lab, p in zip(labels, targets):
        x[lab - 1] = p
    used = set(targets)
    rest = [p for p in positions if p not in used]
    rnd.shuffle(rest)
    it = iter(rest)
    for lab in range(1, len(x) + 1):
        if x[lab - 1] == 0 and lab not in avoid:
            x[lab - 1] = next(it)
    return x


def fixed_tables():
    # The tables on 79 and 90, which the new ones must not meet.
    t79 = C38 + [tuple(p + 38 for p in c) for c in S41]
    t90 = S45 + [tuple(p + 45 for p in c) for c in S45]
    return {79: set(t79), 90: set(t90)}


def main():
    seed = int(sys.argv[1])
    ns = [int(a) for a in sys.argv[2:]] or [75] + list(range(80, 90))
    rnd = random.Random(seed)
    others = fixed_tables()
    done = {}
    for n in ns:
        while True:
            g = table(n, rnd)
            cols = []
            for x in g:
                cols += x.columns()
            s = set(cols)
            if len(s) != len(cols):
                continue
            if n >= 80 and any(s & t for m, t in list(others.items()) + list(done.items())):
                print('# %d met another table, drawn again' % n, file=sys.stderr)
                continue
            break
        if n >= 80:
            done[n] = s
        cols.sort()
        print('// %d: %d columns, %s .. %s' % (n, len(cols), cols[0], cols[-1]))
        parts = []
        for x in g:
            name = {id(S41): 'S', id(C39): 'C', id(S45): 'D', id(N43): 'T', id(N34): 'R'}[id(x.design)]
            part = "{'%s', {%s}" % (name, ', '.join(map(str, x.x)))
            if x.omit is not None:
                part += ', %d, {%s}' % (x.omit, ', '.join(map(str, x.fill)))
            if x.extra is not None:
                part += ', 0, {}, %d, {%s}' % (x.extra, ', '.join(str(p) for q in x.quads for p in q))
            parts.append(part + '}')
        print('{%d, {%s}},' % (n, ', '.join(parts)))
        sys.stdout.flush()


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
# The four-number 3-if-4 tables on 20, 24 and 26 numbers by the three-block
# scheme of blocks_3if4.py where a block of 6 or 8 positions has no Steiner
# triple system: blocks B1, B2, B3 in a cycle, a main column is three positions
# of a block and one (its apex) of the next block. An apex of a block of 7 or 9
# carries a Steiner triple system; an apex of a block of 6 or 8 carries a
# triangle decomposition of the block less a perfect matching, and two apexes
# x, y sharing the matching M take the further columns {x, y} + e (e in M), so
# each pair of the block still meets each apex in a column. The triples of
# each block together hold every triple of it. Each table is then checked over
# every four-set and topped up, when its count is short, by the first columns
# in ascending order that it does not hold.
# usage: blocks_3if4_extras.py [SEED] [N ...]
import itertools
import random
import sys

seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
wanted = [int(a) for a in sys.argv[2:]] or [20, 24, 26]


def pair(a, b):
    return (a, b) if a < b else (b, a)


def decompositions(points, removed):
    """Every set of triples of `points` holding each pair once, except the pairs
    of `removed` (held by no triple)."""
    pts = sorted(points)
    need = [p for p in itertools.combinations(pts, 2) if p not in removed]
    out = []

    def go(chosen, used):
        free = next((p for p in need if p not in used), None)
        if free is None:
            out.append(frozenset(chosen))
            return
        a, b = free
        for c in pts:
            if c in (a, b):
                continue
            ps = [pair(a, b), pair(a, c), pair(b, c)]
            if any(p in used or p in removed for p in ps):
                continue
            go(chosen + [tuple(sorted((a, b, c)))], used | set(ps))

    go([], set())
    return out


def coverings(points, size, limit=2000):
    """Up to `limit` sets of `size` triples that hold every pair of `points`."""
    pts = sorted(points)
    pairs = list(itertools.combinations(pts, 2))
    out = []

    def go(chosen, held):
        if len(out) >= limit:
            return
        free = next((p for p in pairs if p not in held), None)
        if free is None:
            if len(chosen) == size:
                out.append(frozenset(chosen))
            return
        if len(chosen) == size:
            return
        a, b = free
        for c in pts:
            if c in (a, b):
                continue
            t = tuple(sorted((a, b, c)))
            if t in chosen:
                continue
            go(chosen + [t], held | {pair(a, b), pair(a, c), pair(b, c)})

    go([], set())
    return out


def one_factors(points):
    """A one-factorization of the even set `points` (the round-robin)."""
    pts = sorted(points)
    n = len(pts)
    fix, ring = pts[-1], pts[:-1]
    out = []
    for r in range(n - 1):
        m = [pair(fix, ring[r])]
        for i in range(1, n // 2):
            m.append(pair(ring[(r + i) % (n - 1)], ring[(r - i) % (n - 1)]))
        out.append(sorted(m))
    return out


def choose(options, block, tries=100000, fail=True):
    """One option per apex (options[a] a list of triple sets) whose union holds
    every triple of `block`, by annealing over the choices (restarted)."""
    every = set(itertools.combinations(sorted(block), 3))
    apexes = list(options)
    for _ in range(20):
        pick = {a: random.choice(options[a]) for a in apexes}
        count = {}
        for s in pick.values():
            for t in s:
                count[t] = count.get(t, 0) + 1
        cost = len(every) - len(count)
        temp = 1.0
        for _ in range(tries):
            if cost == 0:
                return pick
            a = random.choice(apexes)
            if len(options[a]) < 2:
                continue
            old, new = pick[a], random.choice(options[a])
            d = sum(1 for t in old - new if count[t] == 1) - sum(1 for t in new - old if t not in count)
            if d <= 0 or random.random() < pow(2.718, -d / temp):
                for t in old - new:
                    count[t] -= 1
                    if count[t] == 0:
                        del count[t]
                for t in new - old:
                    count[t] = count.get(t, 0) + 1
                pick[a] = new
                cost += d
            temp = max(0.05, temp * 0.9995)
    if fail:
        raise SystemExit("no choice holds every triple of %s" % sorted(block))
    return None


def open_sets(n, cols):
    """The four-sets of 1..n with no three in one column."""
    held = set()
    for c in cols:
        held.update(itertools.combinations(c, 3))
    return [q for q in itertools.combinations(range(1, n + 1), 4)
            if not any(t in held for t in itertools.combinations(q, 3))]


def text(c):
    return "".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" ")


def finish(n, count, cols):
    cols = sorted(set(tuple(sorted(c)) for c in cols))
    if len(cols) > count:
        raise SystemExit("%d: the scheme gives %d columns, more than %d" % (n, len(cols), count))
    bad = open_sets(n, cols)
    assert not bad, (n, len(bad), bad[:12])
    assert set(x for c in cols for x in c) == set(range(1, n + 1))
    pad = []
    for c in itertools.combinations(range(1, n + 1), 4):
        if len(cols) + len(pad) == count:
            break
        if c not in cols:
            pad.append(c)
    note = "# made by: python3 tools/catalogue/lotto/blocks_3if4_extras.py %d %d" % (seed, n)
    if pad:
        note += "  (%d columns by the scheme, then the first %d columns not held: %s)" % (
            len(cols), len(pad), "; ".join(text(c) for c in pad))
    print(note)
    print("[R4N%02dF0G34V01]" % n)
    for c in sorted(cols + pad):
        print('"%s"' % text(c))


def main_columns(picks):
    out = []
    for apex, triples in picks.items():
        for t in triples:
            out.append(tuple(sorted(t + (apex,))))
    return out


def sts(block):
    return decompositions(block, set())


def large_set(block):
    """Seven Steiner systems on the nine positions of `block` sharing no triple
    (so together every triple once), by an exact cover over the 840 systems."""
    systems = sts(block)
    random.shuffle(systems)
    triples = sorted(itertools.combinations(sorted(block), 3))
    bit = {t: 1 << i for i, t in enumerate(triples)}
    masks = [sum(bit[t] for t in s) for s in systems]
    full = (1 << len(triples)) - 1

    def go(held, chosen):
        if held == full:
            return chosen
        low = ~held & (held + 1)
        for i, m in enumerate(masks):
            if m & low and not m & held:
                r = go(held | m, chosen + [i])
                if r:
                    return r
        return None

    return [systems[i] for i in go(0, [])]


def sts_cover(block, apexes):
    """One Steiner system on the nine positions of `block` per apex, together
    holding every triple: a large set for the first seven, any for the rest."""
    systems = large_set(block)
    every = sts(block)
    systems += [random.choice(every) for _ in range(len(apexes) - len(systems))]
    return dict(zip(apexes, systems))


def t20():
    b1, b2, b3 = list(range(1, 8)), list(range(15, 21)), list(range(8, 15))
    cols = []
    # B1 with apexes 15..20: Steiner systems.
    s7 = sts(b1)
    cols += main_columns(choose({a: s7 for a in b2}, b1))
    # B2 with apexes in B3: four triples each, every pair once but a matching.
    ma = [(15, 19), (16, 17), (18, 20)]
    mb = [(15, 20), (16, 18), (17, 19)]
    mc = [(15, 16), (17, 20), (18, 19)]
    matching = {8: ma, 9: ma, 10: ma, 11: mb, 14: mb, 12: mc, 13: mc}
    opts = {a: decompositions(b2, set(m)) for a, m in matching.items()}
    cols += main_columns(choose(opts, b2))
    # B3 with apexes in B1: systems, apex 3 four triples off 8.
    s7b = sts(b3)
    opts = {a: s7b for a in (1, 2, 4, 5, 6, 7)}
    opts[3] = decompositions(range(9, 15), {(9, 10), (11, 14), (12, 13)})
    cols += main_columns(choose(opts, b3))
    for x, y, m in ((3, 8, ma), (9, 10, ma), (11, 14, mb), (12, 13, mc)):
        cols += [(x, y) + e for e in m]
    finish(20, 128, cols)


def paired(block, apexes, pairs_of_apexes, odd, factors):
    """Options for the apexes of an even block: each pair of apexes shares a
    one-factor; `odd` (if any) takes a full covering of the block."""
    opts, extra = {}, []
    for (x, y), m in zip(pairs_of_apexes, factors):
        d = decompositions(block, set(m))
        opts[x] = d
        opts[y] = d
        extra += [(x, y) + e for e in m]
    if odd is not None:
        size = {6: 6, 8: 11}[len(block)]
        opts[odd] = coverings(block, size)
    return opts, extra


def t24():
    # Blocks of 9, 7 and 8: a large set of Steiner systems on 1..9 for the
    # apexes 10..16, systems on 10..16 for 17..24, and on 17..24 the apexes
    # 1..8 in pairs sharing a one-factor, apex 9 a covering of eleven triples.
    b1, b2, b3 = list(range(1, 10)), list(range(10, 17)), list(range(17, 25))
    cols = []
    cols += main_columns(sts_cover(b1, b2))
    s7 = sts(b2)
    cols += main_columns(choose({a: s7 for a in b3}, b2))
    f = one_factors(b3)
    opts, extra = paired(b3, b1, [(1, 2), (3, 4), (5, 6), (7, 8)], 9, f[:4])
    cols += main_columns(choose(opts, b3)) + extra
    finish(24, 231, cols)


def t26():
    b1, b2, b3 = list(range(1, 10)), list(range(10, 19)), list(range(19, 27))
    cols = []
    cols += main_columns(sts_cover(b1, [10, 11, 12, 13, 14, 15, 18]))
    # Apexes 16 and 17: a system whose triples through 3 are 3 with the pairs
    # 1 2, 4 6, 5 9, 7 8, less those four triples; the columns of those pairs
    # with the one-factors of 19..26 hold them with every position there.
    through3 = {(1, 2, 3), (3, 4, 6), (3, 5, 9), (3, 7, 8)}
    s9 = [s for s in sts(b1) if through3 <= s]
    for a in (16, 17):
        cols += main_columns({a: random.choice(s9) - through3})
    cols += main_columns(sts_cover(b2, b3))
    # 19..26: the apexes 1, 2 | 4, 6 | 5, 9 | 7, 8 share four one-factors, each
    # apex a decomposition; apex 3 nine triples holding the triples they miss
    # and every pair but some of the six its columns with 16 and 17 hold.
    with16 = [(19, 26), (20, 23), (24, 25)]
    with17 = [(19, 23), (20, 25), (24, 26)]
    every = set(itertools.combinations(b3, 3))
    need = [p for p in itertools.combinations(b3, 2) if p not in set(with16 + with17)]
    f = one_factors(b3)
    apexes = [(1, 2), (4, 6), (5, 9), (7, 8)]
    found = None
    while found is None:
        # Annealing over the decompositions and apex 3's triples: the cost is
        # the triples of the block no column holds and the pairs apex 3 misses.
        fs = random.sample(f, 4)
        ds = [decompositions(b3, set(m)) for m in fs]
        opts = {}
        for (x, y), d in zip(apexes, ds):
            opts[x] = opts[y] = d
        pick = {a: random.choice(o) for a, o in opts.items()}
        three = random.sample(sorted(every), 9)

        def cost():
            held = set(three).union(*pick.values())
            pairs = set()
            for t in three:
                pairs |= {(t[0], t[1]), (t[0], t[2]), (t[1], t[2])}
            return len(every - held) + sum(1 for p in need if p not in pairs)

        c, temp = cost(), 1.0
        for _ in range(30000):
            if c == 0:
                found = three
                break
            if random.random() < 0.5:
                a = random.choice(list(opts))
                old = pick[a]
                pick[a] = random.choice(opts[a])
                d = cost() - c
                if d > 0 and random.random() >= pow(2.718, -d / temp):
                    pick[a] = old
                else:
                    c += d
            else:
                i = random.randrange(9)
                old = three[i]
                three[i] = random.choice(sorted(every - set(three)))
                d = cost() - c
                if d > 0 and random.random() >= pow(2.718, -d / temp):
                    three[i] = old
                else:
                    c += d
            temp = max(0.1, temp * 0.9997)
    pick[3] = frozenset(found)
    cols += main_columns(pick)
    for (x, y), m in zip(apexes, fs):
        cols += [(x, y) + e for e in m]
    cols += [(3, 16) + e for e in with16] + [(3, 17) + e for e in with17]
    cols += [(1, 9, 16, 17), (3, 16, 17, 21), (3, 16, 17, 22), (4, 7, 16, 17)]
    finish(26, 295, cols)


for n in wanted:
    random.seed(seed)  # each table from the seed alone, whichever are asked
    {20: t20, 24: t24, 26: t26}[n]()

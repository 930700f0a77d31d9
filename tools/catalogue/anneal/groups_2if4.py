#!/usr/bin/env python3
# Five-number 2-if-4 tables made of three groups of positions: every pair of a
# group in a column, each group with its stated number of columns inside, and
# the crossing columns of their stated shapes (4+1, 3+2, 3+1+1, 2+2+1) whose
# parts in a group count towards its pairs. The groups are covered by
# annealing (elevens by the four-pairs rule, fourteens with ten columns by
# theirs, whole planes where the table has them), then the positions are
# renamed onto 1..N so that the groups stand in their order and the stated
# first and last columns come out first and last, the quoted groups and
# crossing columns where they are quoted. Run from the repository's root.
#
# usage: groups_2if4.py table N SEED    a whole table of 18 to 52: a data section
#        groups_2if4.py group N SEED    the group of table N that is a covering
#                                       of its own (53 to 60), on the table's
#                                       positions: a data section
#        groups_2if4.py place N SEED    whole designs of table N placed onto its
#                                       positions (65, 66, 68 to 70, 74, 79, 80,
#                                       82, 84, 90): the k-th point's position
# Every result is checked (count, distinct columns, every position used, every
# pair of a group in a column, the stated ends) before it is printed.
import itertools
import math
import random
import sys

# N: (columns, group sizes, columns inside each group, crossing shapes)
TABLES = {
    18: (6, (8, 5, 5), (3, 1, 1), [(4, 1)]),
    19: (7, (7, 7, 5), (2, 2, 1), [(4, 1), (4, 1)]),
    20: (8, (8, 7, 5), (4, 2, 1), [(4, 1)]),
    21: (9, (8, 8, 5), (3, 3, 1), [(4, 1), (4, 1)]),
    22: (10, (8, 7, 7), (3, 2, 2), [(4, 1)] * 3),
    23: (11, (8, 7, 8), (3, 2, 3), [(4, 1)] * 3),
    24: (12, (9, 7, 8), (5, 2, 3), [(4, 1)] * 2),
    25: (13, (9, 8, 8), (5, 3, 3), [(4, 1)] * 2),
    26: (14, (7, 11, 8), (2, 6, 3), [(4, 1)] * 3),
    27: (15, (8, 11, 8), (3, 6, 3), [(4, 1), (4, 1), (3, 2)]),
    28: (16, (9, 11, 8), (5, 6, 3), [(4, 1), (3, 2)]),
    29: (17, (11, 11, 7), (6, 6, 2), [(4, 1), (4, 1), (3, 2)]),
    30: (18, (11, 11, 8), (6, 6, 3), [(3, 2), (3, 2), (2, 2, 1)]),
    31: (19, (11, 11, 9), (6, 6, 4), [(3, 2), (3, 2), (3, 1, 1)]),
    32: (20, (11, 10, 11), (6, 6, 6), [(3, 2), (3, 2)]),
    33: (21, (11, 11, 11), (6, 6, 6), [(3, 2), (3, 2), (4, 1)]),
    34: (22, (11, 12, 11), (6, 8, 6), [(3, 2), (3, 2)]),
    35: (24, (11, 13, 11), (6, 10, 6), [(3, 2), (3, 2)]),
    36: (25, (11, 14, 11), (6, 10, 6), [(3, 2)] * 3),
    37: (27, (12, 14, 11), (8, 10, 6), [(3, 2), (3, 2), (4, 1)]),
    38: (28, (13, 14, 11), (9, 10, 6), [(4, 1), (4, 1), (3, 2)]),
    39: (29, (14, 11, 14), (10, 6, 10), [(3, 2)] * 3),
    40: (31, (15, 11, 14), (12, 6, 10), [(3, 2)] * 3),
    41: (32, (17, 11, 13), (15, 6, 9), [(3, 2), (3, 2)]),
    42: (34, (17, 14, 11), (15, 10, 6), [(3, 2), (3, 2), (4, 1)]),
    43: (35, (17, 13, 13), (15, 9, 9), [(3, 2), (3, 2)]),
    44: (37, (17, 14, 13), (15, 11, 9), [(3, 2), (4, 1)]),
    45: (38, (17, 14, 14), (15, 10, 10), [(3, 2)] * 3),
    # From 46 on a group of 21 is a whole plane (size 21, 21 columns inside).
    46: (39, (11, 14, 21), (6, 11, 21), [(3, 2)]),
    47: (41, (11, 15, 21), (6, 13, 21), [(3, 2)]),
    48: (42, (11, 16, 21), (6, 13, 21), [(3, 2), (4, 1)]),
    49: (44, (11, 21, 17), (6, 21, 15), [(3, 2), (2, 2, 1)]),
    50: (45, (16, 21, 13), (13, 21, 9), [(3, 2), (4, 1)]),
    51: (47, (16, 14, 21), (13, 10, 21), [(3, 2), (4, 1), (4, 1)]),
    52: (48, (17, 14, 21), (15, 11, 21), [(3, 2)]),
}

# Stated columns: first and last of the table, and a range that a group's
# positions must lie in ({group: (lowest, highest)}).
ENDS = {
    34: ("1 4 203134", "1124252632"),
    39: ("1 5 153738", "2024253739"),
    41: ("1 5 152437", "3037384041"),
    43: ("1 6 113839", "3037384041"),
    46: ("1 3 5 3345", "3135374246"),
    47: ("1 3 5 3345", "3135424647"),
    48: ("1 3 5 3345", "3738444748"),
    49: ("1 2 6 2632", "3738444748"),
    50: ("1 23444546", "4041444850"),
    51: ("1 2 3 2934", "3343444546"),
    52: ("1 2 3 2946", "3337444652"),
}
SPANS = {
    46: {2: (4, 41)},
    50: {1: (2, 22)},
    52: {2: (8, 28)},
}
# Positions a group must hold exactly ({group: positions}).
EXACT = {
    50: {1: [22] + list(range(2, 22))},
    52: {2: list(range(8, 29))},
}


def pg21():
    """The standard 21-point plane on 0..20 (1..5 directions, 6..21 a grid)."""
    mul = [[0, 0, 0, 0], [0, 1, 2, 3], [0, 2, 3, 1], [0, 3, 1, 2]]
    L = [[1, 2, 3, 4, 5]]
    for r in range(4):
        L.append([1] + [6 + 4 * r + c for c in range(4)])
    for c in range(4):
        L.append([2] + [6 + 4 * r + c for r in range(4)])
    for m in (1, 2, 3):
        for s in range(4):
            L.append([2 + m] + [6 + 4 * r + (mul[m][r] ^ s) for r in range(4)])
    return [sorted(x - 1 for x in l) for l in L]


def ag25():
    L = [[5 * r + c for c in range(5)] for r in range(5)]
    L += [[5 * r + c for r in range(5)] for c in range(5)]
    for a in range(1, 5):
        for b in range(5):
            L.append([5 * r + (a * r + b) % 5 for r in range(5)])
    return [sorted(l) for l in L]


def text(c):
    return "".join(f"{p:<2d}" if p < 10 else f"{p:2d}" for p in c).rstrip()


def parse(s):
    return tuple(int(s[i:i + 2]) for i in range(0, len(s), 2))


def cover(s, sizes, rng, iters=400000):
    """Blocks of the given sizes on 0..s-1 holding every pair, or None."""
    n = len(sizes)
    blocks = [rng.sample(range(s), k) for k in sizes]
    cnt = [[0] * s for _ in range(s)]
    for b in blocks:
        for a, c in itertools.combinations(b, 2):
            cnt[a][c] += 1
            cnt[c][a] += 1
    cost = sum(1 for a in range(s) for c in range(a + 1, s) if cnt[a][c] == 0)
    movable = [i for i in range(n) if sizes[i] >= 2]
    for it in range(iters):
        if cost == 0:
            cols = [tuple(sorted(b)) for b in blocks]
            if len(set(c for c, k in zip(cols, sizes) if k == 5)) == sizes.count(5):
                return cols
        temp = 0.6 * (1 - it / iters) + 0.05
        b = rng.choice(movable)
        blk = blocks[b]
        i = rng.randrange(len(blk))
        old, new = blk[i], rng.randrange(s)
        if new in blk:
            continue
        delta = 0
        for q in blk:
            if q != old:
                if cnt[old][q] == 1:
                    delta += 1
                if cnt[new][q] == 0:
                    delta -= 1
        if delta <= 0 or rng.random() < math.exp(-delta / temp):
            for q in blk:
                if q != old:
                    cnt[old][q] -= 1
                    cnt[q][old] -= 1
                    cnt[new][q] += 1
                    cnt[q][new] += 1
            blk[i] = new
            cost += delta
    return None


def four_pairs(parts, rng):
    """Eleven positions, six columns: four pairs, three singles in a part."""
    P = [(0, 1), (2, 3), (4, 5), (6, 7)]
    t = [8, 9, 10]
    ways = [((0, 1), (2, 3)), ((0, 2), (1, 3)), ((0, 3), (1, 2))]
    cols = []
    for w, way in enumerate(ways):
        for a, b in way:
            cols.append(tuple(sorted(P[a] + P[b] + (t[w],))))
    big = [i for i, k in enumerate(parts) if k >= 3]
    if not big:
        return None
    out = []
    for i, k in enumerate(parts):
        if i == big[0]:
            out.append(tuple(sorted(t + rng.sample(range(8), k - 3))))
        else:
            out.append(tuple(sorted(rng.sample(range(11), k))))
    return cols + out


def fourteen(parts, rng):
    """Fourteen positions, ten columns: four pairs, six singles; the three
    pairs of singles whose couples share no pair go to three parts."""
    pairs = [(0, 1), (2, 3), (4, 5), (6, 7)]
    couples = list(itertools.combinations(range(4), 2))
    single = {c: 8 + i for i, c in enumerate(couples)}
    cols = [tuple(sorted(pairs[a] + pairs[b] + (single[(a, b)],))) for a, b in couples]
    for i in range(4):
        cols.append(tuple(sorted(pairs[i] + tuple(single[c] for c in couples if i not in c))))
    open_ = [(single[(0, 1)], single[(2, 3)]), (single[(0, 2)], single[(1, 3)]),
             (single[(0, 3)], single[(1, 2)])]
    useful = [i for i, k in enumerate(parts) if k >= 2]
    if len(useful) < 3:
        return None
    out = [None] * len(parts)
    for j, i in enumerate(useful[:3]):
        rest = [x for x in range(14) if x not in open_[j]]
        out[i] = tuple(sorted(open_[j] + tuple(rng.sample(rest, parts[i] - 2))))
    for i, k in enumerate(parts):
        if out[i] is None:
            out[i] = tuple(sorted(rng.sample(range(14), k)))
    return cols + out


def fixed_design(design, parts, rng):
    s = 1 + max(max(c) for c in design)
    return [tuple(c) for c in design] + [tuple(sorted(rng.sample(range(s), k))) for k in parts]


def solve_group(s, inside, parts, rng, cache):
    """Columns inside, then one block per part, on 0..s-1; None if not found."""
    key = (s, inside, tuple(parts))
    if key in cache:
        return cache[key]
    res = None
    if s == 21 and inside == 21:
        res = fixed_design(pg21(), parts, rng)
    elif s == 25 and inside == 30:
        res = fixed_design(ag25(), parts, rng)
    elif s == 11 and inside == 6:
        res = four_pairs(parts, rng)
    elif s == 14 and inside == 10:
        res = fourteen(parts, rng)
    if res is None and 10 * inside + sum(k * (k - 1) // 2 for k in parts) >= s * (s - 1) // 2:
        for _ in range(3):
            blocks = cover(s, [5] * inside + list(parts), rng)
            if blocks is not None:
                res = blocks
                break
    cache[key] = res
    return res


# Quoted parts of the tables: a group given whole (its index, its positions,
# its columns inside, and per crossing column index the part it holds), the
# crossing columns given whole, and positions one from each group that share
# no column.
QUOTED = {
    18: {"groups": [(1, [3, 6, 7, 8, 10], ["3 6 7 8 10"], {})]},
    19: {"groups": [(2, [3, 6, 7, 8, 10], ["3 6 7 8 10"], {})]},
    20: {"groups": [(2, [3, 6, 7, 8, 10], ["3 6 7 8 10"], {})]},
    21: {"groups": [(2, [3, 6, 7, 8, 10], ["3 6 7 8 10"], {})]},
    22: {"groups": [(1, [2, 8, 9, 11, 12, 14, 19], ["2 8 111219", "8 9 111214"], {0: [2, 9, 14, 19]})],
         "crossing": {0: "2 9 141519"}},
    23: {"groups": [(0, [1, 3, 6, 7, 10, 13, 22, 23], ["1 3 6 2223", "1 7 101323", "3 6 7 1022"],
                     {0: [3, 6, 13, 22]})],
         "crossing": {0: "3 6 131822"}},
    33: {"groups": [(2, [8, 13, 9, 14, 24, 32, 25, 26, 11, 12, 19],
                     ["8 9 111314", "1124252632", "8 12132432", "9 12142526", "8 13192526", "9 14192432"],
                     {0: [11, 12, 19]})],
         "crossing": {0: "2 11121819"}, "apart": [(1, 6, 8)]},
    36: {"groups": [(1, [6, 36, 22, 29, 23, 33, 27, 35, 2, 3, 7, 10, 28, 30],
                     ["2 6 273536", "3 22272935", "6 10222936", "6 23283336", "7 22232933", "2327303335",
                      "2 3 102333", "2 22282930", "3 6 7 3036", "7 10272835"],
                     {0: [2, 3, 7], 1: [3, 28], 2: [10, 30]})],
         "crossing": {0: "1 2 3 4 7", 1: "3 11121928", 2: "1015183034"}, "parts_in": {0: {2: 0}}},
    45: {"apart": [(1, 2, 4)]},
}


def build_abstract(N, rng):
    count, sizes, inside, shapes = TABLES[N]
    assert sum(sizes) == N and sum(inside) + len(shapes) == count
    quoted = QUOTED.get(N, {})
    fixed = {g: (pos, [parse(c) for c in ins], parts) for g, pos, ins, parts in quoted.get("groups", [])}
    cache = {}
    perms = [list(itertools.permutations(range(3), len(sh))) for sh in shapes]
    choices = list(itertools.product(*perms))
    rng.shuffle(choices)

    def fits(choice):
        # a quoted part of crossing ci must be that crossing's part in its group
        for g, (_, _, parts) in fixed.items():
            for ci, ps in parts.items():
                if not any(k == len(ps) and gg == g for k, gg in zip(shapes[ci], choice[ci])):
                    return False
        for ci, want in quoted.get("parts_in", {}).items():
            if any(k in want and want[k] != gg for k, gg in zip(shapes[ci], choice[ci])):
                return False
        return True

    for choice in choices:
        if not fits(choice):
            continue
        sol = []
        for g in range(3):
            mine = [(ci, k) for ci, (sh, gs) in enumerate(zip(shapes, choice)) for k, gg in zip(sh, gs) if gg == g]
            if g in fixed:
                pos, ins, qparts = fixed[g]
                loc = {p: i for i, p in enumerate(pos)}
                blocks = [tuple(sorted(loc[p] for p in c)) for c in ins]
                used = set()
                for ci, k in mine:
                    if ci in qparts and len(qparts[ci]) == k and ci not in used:
                        blocks.append(tuple(sorted(loc[p] for p in qparts[ci])))
                        used.add(ci)
                    else:
                        blocks.append(tuple(sorted(rng.sample(range(sizes[g]), k))))
                sol.append((blocks, mine))
                continue
            order = sorted(range(len(mine)), key=lambda i: -mine[i][1])
            r = solve_group(sizes[g], inside[g], [mine[i][1] for i in order], rng, cache)
            if r is None:
                break
            blocks = r[:inside[g]] + [None] * len(mine)
            for j, i in enumerate(order):
                blocks[inside[g] + i] = r[inside[g] + j]
            sol.append((blocks, mine))
        else:
            break
    else:
        raise SystemExit(f"{N}: no assignment of the crossing parts covers the groups")
    # abstract points: group g, local x -> offset[g] + x
    off = [0, sizes[0], sizes[0] + sizes[1]]
    cols = []
    part_of = [[] for _ in shapes]
    for g in range(3):
        blocks, mine = sol[g]
        cols += [tuple(off[g] + x for x in b) for b in blocks[:inside[g]]]
        for (ci, k), b in zip(mine, blocks[inside[g]:]):
            part_of[ci] += [off[g] + x for x in b]
    ncross = len(cols)
    for p in part_of:
        cols.append(tuple(sorted(p)))
    groups = [list(range(off[g], off[g] + sizes[g])) for g in range(3)]
    # pins: the quoted groups' points, and the other points of quoted crossings
    pins = {}
    for g, (pos, _, _) in fixed.items():
        for i, p in enumerate(pos):
            pins[off[g] + i] = p
    for ci, c in quoted.get("crossing", {}).items():
        want = [p for p in parse(c) if p not in pins.values()]
        free = [x for x in cols[ncross + ci] if x not in pins]
        if len(want) != len(free):
            return None  # two quoted crossings on one point: draw again
        for x, p in zip(free, want):
            pins[x] = p
    return cols, groups, pins


def parts_sizes(shapes, choice, g):
    return [k for sh, gs in zip(shapes, choice) for k, gg in zip(sh, gs) if gg == g]


def penalty(lab, cols, groups, cons):
    tab = sorted(tuple(sorted(lab[x] for x in c)) for c in cols)
    pen = 0
    first, last = cons.get("first"), cons.get("last")
    if first:
        pen += sum(1 for c in tab if c < first) + (0 if first in tab else 3)
    if last:
        pen += sum(1 for c in tab if c > last) + (0 if last in tab else 3)
    if cons.get("order", True):
        mins = [min(lab[x] for x in g) for g in groups]
        pen += sum(1 for i in range(len(mins) - 1) if mins[i] > mins[i + 1]) * 4
    for g, (lo, hi) in cons.get("spans", {}).items():
        ps = [lab[x] for x in groups[g]]
        pen += 4 * ((min(ps) != lo) + (max(ps) != hi))
    for trio in cons.get("apart", []):
        pen += 4 * sum(1 for c in tab if len(set(c) & set(trio)) >= 2)
    if "maxmin" in cons:
        pen += sum(1 for c in tab if c[0] > cons["maxmin"])
    if cons.get("ten"):
        pen += sum(1 for c in tab if c[-1] < 10 and c not in cons.get("nine", ()))
    return pen


def relabel(cols, groups, N, cons, rng, positions=None, iters=15000):
    """A naming of the abstract points by `positions` (1..N) meeting `cons`."""
    pos = positions or list(range(1, N + 1))
    exact = cons.get("exact", {})
    fixed_pts = dict(cons.get("pins", {}))
    for g, ps in exact.items():
        for x, p in zip(groups[g], ps):
            fixed_pts[x] = p
    best = None
    for attempt in range(200):
        free_pos = [p for p in pos if p not in fixed_pts.values()]
        rng.shuffle(free_pos)
        lab = dict(fixed_pts)
        it = iter(free_pos)
        for x in range(N):
            if x not in lab:
                lab[x] = next(it)
        # put random columns on the stated first and last positions, meeting
        # as those two do
        F, L = cons.get("first"), cons.get("last")
        want = {}
        if F and L:
            both = set(F) & set(L)
            for _ in range(200):
                X, Y = rng.sample(cols, 2)
                if len(set(X) & set(Y)) == len(both):
                    break
            common = list(set(X) & set(Y))
            rng.shuffle(common)
            for x, p in zip(common, sorted(both)):
                want[x] = p
            for C, T in ((X, F), (Y, L)):
                xs = [x for x in C if x not in want]
                ps = [p for p in T if p not in both]
                rng.shuffle(xs)
                want.update(zip(xs, ps))
        elif F or L:
            T = F or L
            xs = list(rng.choice(cols))
            rng.shuffle(xs)
            want.update(zip(xs, T))
        if any(x in fixed_pts for x in want) or len(set(want.values())) != len(want):
            want = {}
        for x, p in want.items():
            y = next(y for y in lab if lab[y] == p)
            if y in fixed_pts:
                continue
            lab[x], lab[y] = lab[y], lab[x]
        movable = [x for x in range(N) if x not in fixed_pts]
        pen = penalty(lab, cols, groups, cons)
        for i in range(iters):
            if pen == 0:
                return lab
            a, b = rng.sample(movable, 2)
            lab[a], lab[b] = lab[b], lab[a]
            np_ = penalty(lab, cols, groups, cons)
            if np_ <= pen or rng.random() < 0.02:
                pen = np_
            else:
                lab[a], lab[b] = lab[b], lab[a]
        if best is None or pen < best[0]:
            best = (pen, dict(lab))
    raise SystemExit(f"no renaming meets the stated columns (best penalty {best[0]})")


def check(N, count, table, groups_pos):
    assert len(table) == count, (len(table), count)
    assert len(set(table)) == count, "a column twice"
    assert all(len(set(c)) == 5 and all(1 <= p <= N for p in c) for c in table)
    assert set(p for c in table for p in c) == set(range(1, N + 1)), "a position left out"
    held = set()
    for c in table:
        held.update(itertools.combinations(c, 2))
    for g in groups_pos:
        for a, b in itertools.combinations(sorted(g), 2):
            assert (a, b) in held, f"pair {a} {b} of a group in no column"
    # 2 if 4: any four positions put two into one group
    assert len(groups_pos) <= 3


def table_mode(N, seed):
    rng = random.Random(seed)
    count = TABLES[N][0]
    built = None
    while built is None:
        built = build_abstract(N, rng)
    cols, groups, pins = built
    cons = {"pins": pins, "apart": QUOTED.get(N, {}).get("apart", []), "ten": True,
            "nine": [(1, 2, 3, 4, 7)] if N == 36 else []}
    if N in ENDS:
        cons["first"], cons["last"] = (parse(s) for s in ENDS[N])
    cons["spans"] = SPANS.get(N, {})
    cons["exact"] = EXACT.get(N, {})
    lab = relabel(cols, groups, N, cons, rng)
    table = sorted(tuple(sorted(lab[x] for x in c)) for c in cols)
    gpos = [[lab[x] for x in g] for g in groups]
    check(N, count, table, gpos)
    if N in ENDS:
        assert table[0] == cons["first"] and table[-1] == cons["last"]
    mins = [min(g) for g in gpos]
    assert mins == sorted(mins)
    quoted = QUOTED.get(N, {})
    for _, _, ins, _ in quoted.get("groups", []):
        assert all(parse(c) in table for c in ins)
    assert all(parse(c) in table for c in quoted.get("crossing", {}).values())
    for trio in quoted.get("apart", []):
        assert all(len(set(c) & set(trio)) < 2 for c in table)
    # nine-character strings only where quoted
    assert all(c[-1] >= 10 for c in table if N != 36 or c != (1, 2, 3, 4, 7))
    print(f"# made by: python3 tools/catalogue/anneal/groups_2if4.py table {N} {seed}")
    print(f"[O5N{N:02d}F0G24V01]")
    for c in table:
        print(f'"{text(c)}"')


# Single groups of the ruled tables: (positions, columns, stated first local
# column, stated last local column, every column's lowest position at most)
GROUPS = {
    "53": (list(range(43, 54)), 7, None, (45, 46, 47, 52, 53), None),
    "54": (list(range(43, 55)), 9, None, (47, 48, 50, 51, 52), None),
    "55": (list(range(43, 56)), 10, None, (48, 50, 51, 52, 54), None),
    "56": ([1, 2, 3, 4] + list(range(47, 57)), 12, (1, 2, 3, 4, 50), (48, 49, 50, 52, 55), None),
    "58": (list(range(1, 12)) + list(range(54, 59)), 15, (1, 2, 3, 4, 5), None, 11),
    "59": (list(range(1, 11)) + list(range(53, 60)), 16, (1, 2, 3, 4, 5), None, 10),
    "60": (list(range(1, 19)), 18, (1, 2, 3, 4, 5), None, None),
}


def group_mode(name, seed):
    rng = random.Random(seed)
    pos, count, first, last, maxmin = GROUPS[name]
    s = len(pos)
    cache = {}
    blocks = solve_group(s, count, [], rng, cache)
    if blocks is None:
        raise SystemExit(f"{name}: no covering of {s} positions by {count} columns found")
    cons = {"order": False}
    if first:
        cons["first"] = first
    if last:
        cons["last"] = last
    if maxmin:
        cons["maxmin"] = maxmin
    lab = relabel(blocks, [list(range(s))], s, cons, rng, positions=pos)
    table = sorted(tuple(sorted(lab[x] for x in c)) for c in blocks)
    check(max(pos), count, table, [pos]) if pos == list(range(1, max(pos) + 1)) else None
    held = set()
    for c in table:
        held.update(itertools.combinations(c, 2))
    assert all(p in held for p in itertools.combinations(sorted(pos), 2))
    assert len(set(table)) == count
    print(f"# made by: python3 tools/catalogue/anneal/groups_2if4.py group {name} {seed}")
    print(f"[O5N{int(name):02d}F0G24V01/gruppo]")
    for c in table:
        print(f'"{text(c)}"')


def d19():
    """The cyclic 19-position covering with 1 2 3 4 5 among its columns."""
    q = [1, 2, 3, 6, 7, 8, 4, 9, 10, 5] + list(range(11, 20))
    return [sorted(q[(j + d) % 19] - 1 for d in (0, 1, 2, 6, 9)) for j in range(19)]


def less_one(design, v):
    """A plane less its last point: each column through it keeps its other
    positions and takes the lowest one it lacks."""
    out = []
    for c in design:
        c = list(c)
        if c[-1] == v - 1:
            c.pop()
            p = 0
            while p in c:
                p += 1
            c = sorted(c + [p])
        out.append(c)
    return out


def table22(v):
    """The five-number 2-if-2 table on v as the catalogue data hold it, 0-based."""
    name = f"[O5N{v:02d}F0G22V01]"
    lines = open("data/embed/catalogue/o5_g22.txt").read().splitlines()
    out = []
    for line in lines[lines.index(name) + 1:]:
        if line.startswith("["):
            break
        if line.startswith('"'):
            out.append(sorted(p - 1 for p in parse(line.strip('"'))))
    return out


def t28(change):
    """The 28-position 2-if-2 table with its column 1 2 3 6 26 cut to 1 2 6
    26 (left to a crossing column) or turned into 1 3 4 6 26."""
    t = [c for c in table22(28) if c != [0, 1, 2, 5, 25]]
    return t + ([[0, 2, 3, 5, 25]] if change == "moved" else [])


DESIGNS = {"t28cut": (lambda: t28("cut"), 28), "t28moved": (lambda: t28("moved"), 28),"pg": (pg21, 21), "ag": (ag25, 25), "d19": (d19, 19),
           "pg-1": (lambda: less_one(pg21(), 21), 20), "ag-1": (lambda: less_one(ag25(), 25), 24)}

# Placements of whole designs: the designs, the positions they may take (all
# of 1..N when None), the stated first and last columns of the table.
PLACES = {
    "65": (["ag", "d19", "pg"], 65, None, (1, 3, 41, 49, 61), (33, 54, 55, 59, 65)),
    "70": (["ag", "ag", "pg-1"], 70, None, (1, 5, 39, 57, 61), (34, 36, 53, 57, 63)),
    "68": (["pg"], 68, [2, 3, 4] + list(range(51, 69)), None, (58, 64, 65, 66, 67)),
    "69": (["pg"], 69, list(range(49, 70)), None, (63, 64, 65, 66, 68)),
    "74": (["ag-1"], 74, list(range(1, 25)), (1, 2, 7, 9, 16), None),
    "66": (["pg"], 66, [31, 32, 33, 34] + list(range(50, 67)), None, (53, 56, 59, 65, 66)),
    "79": (["ag"], 79, [34, 35] + list(range(57, 80)), None, (68, 69, 72, 75, 79)),
    "80": (["t28cut"], 80, [27, 28, 29, 30, 31, 33, 56, 57] + list(range(59, 68)) + list(range(69, 78)) + [79, 80],
           None, (63, 69, 70, 76, 80), {0: 27, 1: 28, 5: 29, 25: 30}, [(26, 27, 28, 29, 30)]),
    "84": (["t28moved"], 84, list(range(26, 32)) + list(range(63, 85)), None, (71, 76, 79, 80, 82), {0: 29, 1: 31},
           [(29, 31, 32, 33, 34)]),
    "90": (["ag"], 90, list(range(66, 91)), None, (81, 82, 83, 84, 85)),
    "82": (["ag"], 82, list(range(58, 83)), None, (74, 78, 79, 80, 81)),
}


def place_mode(name, seed):
    rng = random.Random(seed)
    names, N, pos, first, last = PLACES[name][:5]
    pins = PLACES[name][5] if len(PLACES[name]) > 5 else {}
    extra = PLACES[name][6] if len(PLACES[name]) > 6 else []
    cols, groups, off = [], [], 0
    for d in names:
        f, v = DESIGNS[d]
        cols += [tuple(off + x for x in c) for c in f()]
        groups.append(list(range(off, off + v)))
        off += v
    cons = {"order": pos is None, "pins": pins}
    if first:
        cons["first"] = first
    if last:
        cons["last"] = last
    lab = relabel(cols, groups, off, cons, rng, positions=pos)
    table = sorted(tuple(sorted(lab[x] for x in c)) for c in cols)
    assert len(set(table)) == len(table)
    assert not first or table[0] == first
    assert not last or table[-1] == last
    for g in groups:
        held = set()
        for c in table + extra:
            held.update(itertools.combinations(c, 2))
        assert all(p in held for p in itertools.combinations(sorted(lab[x] for x in g), 2))
    print(f"// made by: python3 tools/catalogue/anneal/groups_2if4.py place {name} {seed}")
    for d, g in zip(names, groups):
        print(f"// {d}: " + ", ".join(str(lab[x]) for x in g))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "place":
        place_mode(sys.argv[2], int(sys.argv[3]))
        sys.exit(0)
    if len(sys.argv) != 4 or sys.argv[1] not in ("table", "group"):
        raise SystemExit("usage: groups_2if4.py table N SEED | group N SEED | place N SEED")
    if sys.argv[1] == "table":
        table_mode(int(sys.argv[2]), int(sys.argv[3]))
    else:
        group_mode(sys.argv[2], int(sys.argv[3]))

#!/usr/bin/env python3
"""Builds the six-number 4-if-5 table on 22 numbers from its structure and
prints it as a data-file section (o6_g45_search.txt).

Positions 2..21 form five groups of four, 1 and 22 are the two end positions.
The 20 group positions plus one end form a projective plane of order 4 minus
a point, seen as a transversal design TD(5,4) whose groups are the lines
through the missing point. Its hyperovals through that point split into three
classes of 16 transversals, each again a TD(5,4). With A the plane and A', C,
C' the three classes:
  - each group with both ends (5 columns);
  - end 1 with every block of A and A', end 22 with every block of C and C'
    (64 columns);
  - the hyperovals common to A and A' that avoid the ends, and those common
    to C and C' (40 + 40 columns, two positions in each of three groups);
  - for every two groups, four columns of three positions of each, the left
    out positions paired by a bijection (40 columns).
The bijections and the labelling are found by exhaustive search so that every
five positions have four in a column and the telling columns stand where the
table keeps them. Deterministic: no seed.

  python3 tools/catalogue/lotto/plane_4if5_22.py > section.txt
"""
import itertools
import sys

# GF(4): 0, 1, w = 2, w^2 = 3; addition is xor.
EXP = [1, 2, 3]
LOG = {1: 0, 2: 1, 3: 2}


def mul(a, b):
    return 0 if a == 0 or b == 0 else EXP[(LOG[a] + LOG[b]) % 3]


def pid(g, i):
    return g * 4 + i


E1, E22 = 20, 21
PLANE = [frozenset([pid(x, mul(m, x) ^ b) for x in range(4)] + [pid(4, m)])
         for m in range(4) for b in range(4)]
TRANSVERSALS = [frozenset(pid(g, c[g]) for g in range(5))
                for c in itertools.product(range(4), repeat=5)]
GROUPS = [frozenset(pid(g, i) for i in range(4)) for g in range(5)]


def hyperoval_transversals(blocks):
    return [t for t in TRANSVERSALS if all(len(t & b) <= 2 for b in blocks)]


def classes(hs):
    """Splits transversals into classes of pairwise one common position."""
    left, out = set(hs), []
    while left:
        s = left.pop()
        comp, stack = {s}, [s]
        while stack:
            x = stack.pop()
            for y in list(left):
                if len(x & y) == 1:
                    left.discard(y)
                    comp.add(y)
                    stack.append(y)
        out.append(sorted(comp, key=sorted))
    return sorted(out, key=lambda c: sorted(c[0]))


def free_hyperovals(blocks):
    """Six positions, two in each of three groups, meeting every block in 0 or 2."""
    out = []
    for gs in itertools.combinations(range(5), 3):
        for parts in itertools.product(*[list(itertools.combinations(sorted(GROUPS[g]), 2))
                                         for g in gs]):
            s = frozenset(x for p in parts for x in p)
            if all(len(s & b) in (0, 2) for b in blocks):
                out.append(s)
    return out


def pair_columns(gi, gj, perm):
    return [frozenset((GROUPS[gi] - {pid(gi, o)}) | (GROUPS[gj] - {pid(gj, perm[o])}))
            for o in range(4)]


def covers(col, s):
    return len(col & s) >= 4


def main():
    a = PLANE
    a2, c1, c2 = classes(hyperoval_transversals(a))
    base = [g | {E1, E22} for g in GROUPS]
    base += [b | {E1} for b in a + a2] + [b | {E22} for b in c1 + c2]
    base += free_hyperovals(a + a2) + free_hyperovals(c1 + c2)
    masks = [sum(1 << p for p in c) for c in base]
    open_sets = [frozenset(s) for s in itertools.combinations(range(22), 5)
                 if not any(bin(sum(1 << p for p in s) & m).count("1") >= 4 for m in masks)]

    # Target labelling: the catalogue's groups, ends 1 and 22.
    target_groups = [[2, 19, 20, 21], [3, 8, 12, 16], [4, 10, 17, 18], [5, 7, 9, 15], [6, 11, 13, 14]]
    group_of = {p: k for k, g in enumerate(target_groups) for p in g}
    end1_blocks = [{2, 9, 10, 11, 12}, {2, 14, 15, 16, 18}, {3, 4, 9, 14, 19}, {2, 4, 6, 7, 8}]
    # Left-out pairs of the telling two-group columns (target positions).
    pair_rules = [(18, 11), (18, 2), (19, 6)]

    blocks1 = [sorted(b) for b in a + a2]

    def label(k, phi, used):
        if k == len(end1_blocks):
            return dict(phi)
        tgt = end1_blocks[k]
        for b in blocks1:
            new, ok = [], True
            for p in b:
                t = [x for x in tgt if group_of[x] == p // 4]
                t = t[0]
                if p in phi:
                    ok = phi[p] == t
                elif t in used:
                    ok = False
                else:
                    new.append((p, t))
                if not ok:
                    break
            if not ok:
                continue
            for p, t in new:
                phi[p] = t
                used.add(t)
            r = label(k + 1, phi, used)
            if r:
                return r
            for p, t in new:
                del phi[p]
                used.discard(t)
        return None

    phi = label(0, {}, set())
    # Complete the labelling group by group in ascending order.
    for g in range(5):
        free_pts = [p for p in sorted(GROUPS[g]) if p not in phi]
        free_pos = [x for x in target_groups[g] if x not in phi.values()]
        for p, x in zip(free_pts, free_pos):
            phi[p] = x
    phi[E1], phi[E22] = 1, 22
    inv = {v: k for k, v in phi.items()}

    pairs = list(itertools.combinations(range(5), 2))
    options = {}
    for gi, gj in pairs:
        opts = []
        for perm in itertools.permutations(range(4)):
            ok = True
            for x, y in pair_rules:
                px, py = inv[x], inv[y]
                for u, v in ((px, py), (py, px)):
                    if u // 4 == gi and v // 4 == gj and perm[u % 4] != v % 4:
                        ok = False
            # Sets held by two groups (and an end) only this pair can cover.
            local = [t for t in open_sets if {q // 4 for q in t if q < 20} <= {gi, gj}]
            cols = pair_columns(gi, gj, perm)
            if ok and all(any(covers(c, t) for c in cols) for t in local):
                opts.append(perm)
        options[(gi, gj)] = opts

    index = {s: i for i, s in enumerate(open_sets)}
    cover = {}
    for pr in pairs:
        for perm in options[pr]:
            cols = pair_columns(*pr, perm)
            cover[(pr, perm)] = {index[s] for s in open_sets if any(covers(c, s) for c in cols)}
    chosen = None

    def pick(k, covered, choice):
        nonlocal chosen
        if chosen:
            return
        if k == len(pairs):
            if len(covered) == len(open_sets):
                chosen = list(choice)
            return
        for perm in options[pairs[k]]:
            pick(k + 1, covered | cover[(pairs[k], perm)], choice + [perm])

    pick(0, set(), [])
    if chosen is None:
        sys.exit("no bijections cover every five positions")
    columns = list(base)
    for pr, perm in zip(pairs, chosen):
        columns += pair_columns(*pr, perm)

    def text(col):
        ps = sorted(phi[p] for p in col)
        return "".join(f"{p:<2d}" if p < 10 else f"{p:d}" for p in ps)

    telling = {1: "1 2 9 101112", 2: "1 2 14151618", 3: "1 3 4 9 1419", 4: "1 3 8 121622",
              5: "1 5 7 9 1522", 6: "1 6 11131422", 34: "1 4 10171822", 46: "1 2 19202122",
              54: "1 2 4 6 7 8 ", 187: "4 6 10131417", 188: "4 1017192021", 189: "2 1113142021"}
    texts = sorted((text(c) for c in columns), key=lambda s: [int(s[i:i + 2]) for i in range(0, 12, 2)])
    assert len(set(texts)) == 189
    for s in telling.values():
        texts.remove(s)
    out = []
    for e in range(1, 190):
        out.append(telling[e] if e in telling else texts.pop(0))
    print("# made by: python3 tools/catalogue/lotto/plane_4if5_22.py (no seed: built from the structure,")
    print("# the labelling and the pair bijections by exhaustive search)")
    print("[O6N22F0G45V01]")
    for s in out:
        print(f'"{s}"')


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Six-number 2-if-2 tables built on groups, then renumbered into their order window.

  pairs_groups.py ca36 <seed>
      36 numbers as six groups of six: each group is one column, and the pairs
      across groups come from a covering array of 41 rows (eight base rows over
      Z5 plus a point at infinity, developed mod 5, and the all-infinity row):
      47 columns, the table's count, but every position lies in 7 or 8 columns
      where the table asks for some in 9, so it stops there and prints the
      columns (exit 1). Exact repairs by pairs_repair.py found no move to 7-9.
  pairs_groups.py ca36sat <seed> <seconds>
      the same with six base rows, the all-infinity row and ten rows of its own
      found by CaDiCaL, with one symbol in eight rows (degrees 7 to 9).
  pairs_groups.py relabel <N> <blocks file> <first> <last> <seed>
      renumbers a found table (a Python list of 6-tuples) so that <first> and
      <last> (comma-separated positions) are its smallest and largest columns.

Prints a data-file section, columns in lexicographic order, with its made-by line.
"""
import ast
import itertools
import random
import sys

INF = 5


def text(col):
    s = "".join(f"{p:<2d}" if p < 10 else str(p) for p in col)
    return s.rstrip()


def covers_pairs(n, blocks):
    cov = set()
    for b in blocks:
        cov.update(itertools.combinations(sorted(b), 2))
    return len(cov) == n * (n - 1) // 2


def groups36(base, own):
    """The 47 columns on 36 numbers: base rows developed mod 5, the all-infinity
    row, rows of their own, and each group of six as one column."""
    pt = lambda g, s: g * 6 + s + 1
    blocks = []
    for r in base:
        for t in range(5):
            blocks.append(tuple(sorted(pt(g, INF if r[g] == INF else (r[g] + t) % 5) for g in range(6))))
    blocks.append(tuple(pt(g, INF) for g in range(6)))
    blocks += [tuple(pt(g, s) for g, s in enumerate(r)) for r in own]
    blocks += [tuple(pt(g, s) for s in range(6)) for g in range(6)]
    assert len(set(blocks)) == 47 and covers_pairs(36, blocks)
    return blocks


def ca36(rnd):
    # Base row r has infinity in column r (r < 6); rows 6 and 7 are finite. A pair
    # of columns is covered when the finite rows give all five differences mod 5.
    def cost(rows):
        c = 0
        for i, j in itertools.combinations(range(6), 2):
            c += 5 - len({(r[j] - r[i]) % 5 for r in rows if r[i] != INF and r[j] != INF})
        return c

    while True:
        rows = [[rnd.randrange(5) for _ in range(6)] for _ in range(8)]
        for i in range(6):
            rows[i][i] = INF
        c = cost(rows)
        for _ in range(20000):
            if c == 0:
                break
            a, g = rnd.randrange(8), rnd.randrange(6)
            if rows[a][g] == INF:
                continue
            old = rows[a][g]
            rows[a][g] = rnd.randrange(5)
            c2 = cost(rows)
            if c2 <= c:
                c = c2
            else:
                rows[a][g] = old
        if c == 0:
            break
    return groups36(rows, [])


def ca36_sat(seed, timeout):
    """Covering array rows for 36 numbers with one symbol eight times: six base
    rows over Z5 (row r has infinity in column r) developed mod 5, the
    all-infinity row, and ten rows of their own, found by CaDiCaL. Symbol 0 of
    column 0 lies in eight rows, every other symbol in six to eight, so the
    positions lie in 7 to 9 columns once each group is one column too."""
    from pairs_repair import Cnf
    cnf = Cnf()
    base = [[None if g == r else [cnf.var() for _ in range(5)] for g in range(6)] for r in range(6)]
    for r in range(6):
        for g in range(6):
            if base[r][g]:
                cnf.add(base[r][g])
                cnf.at_most(base[r][g], 1)
        cnf.add([base[r][0 if r else 1][0]])  # each base row starts at 0
    own = [[[cnf.var() for _ in range(6)] for g in range(6)] for _ in range(10)]
    for c in range(10):
        for g in range(6):
            cnf.add(own[c][g])
            cnf.at_most(own[c][g], 1)

    def own_cover(i, j, a, b):
        ys = []
        for c in range(10):
            y = cnf.var()
            cnf.add([-y, own[c][i][a]])
            cnf.add([-y, own[c][j][b]])
            ys.append(y)
        return ys

    for i, j in itertools.combinations(range(6), 2):
        for d in range(5):
            lits = []
            for r in range(6):
                if base[r][i] and base[r][j]:
                    for a in range(5):
                        w = cnf.var()
                        cnf.add([-w, base[r][i][a]])
                        cnf.add([-w, base[r][j][(a + d) % 5]])
                        lits.append(w)
            y = cnf.var()
            cnf.add([-y] + lits)
            for a in range(5):
                cnf.add([y] + own_cover(i, j, a, (a + d) % 5))
    for g in range(6):
        for s in range(6):
            lits = [own[c][g][s] for c in range(10)]
            have = 5 if s < INF else 6  # base translates (and the infinity row)
            cnf.at_least(lits, (8 if (g, s) == (0, 0) else 6) - have)
            cnf.at_most(lits, 8 - have)
    val = cnf.solve(seed, timeout)
    if val is None:
        return None
    pick = lambda v, k: next(a for a in range(k) if v[a] in val)
    rows = [[INF if base[r][g] is None else pick(base[r][g], 5) for g in range(6)] for r in range(6)]
    return groups36(rows, [[pick(own[c][g], 6) for g in range(6)] for c in range(10)])


def degrees(n, blocks):
    d = [0] * (n + 1)
    for b in blocks:
        for p in b:
            d[p] += 1
    return d


def relabel(n, blocks, first, last, rnd):
    """Renumbers so that first < every other column < last; None if not found."""
    def cost(lab):
        c = 0
        for b in blocks:
            t = tuple(sorted(lab[p] for p in b))
            if t != first and t != last and not (first < t < last):
                c += 1
        return c

    pairs = [(a, b) for a in blocks for b in blocks if not set(a) & set(b)]
    rnd.shuffle(pairs)
    restlab = [x for x in range(1, n + 1) if x not in first and x not in last]
    for b1, b2 in pairs[:400]:
        rest = [p for p in range(1, n + 1) if p not in b1 and p not in b2]
        for _ in range(10):
            f, l, r = list(first), list(last), restlab[:]
            rnd.shuffle(f), rnd.shuffle(l), rnd.shuffle(r)
            lab = dict(zip(b1, f)) | dict(zip(b2, l)) | dict(zip(rest, r))
            classes = [list(b1), list(b2), rest]
            c = cost(lab)
            for _ in range(3000):
                if c == 0:
                    return sorted(tuple(sorted(lab[p] for p in b)) for b in blocks)
                cl = classes[rnd.choice([0, 1, 2, 2, 2])]
                a, b = rnd.sample(cl, 2)
                lab[a], lab[b] = lab[b], lab[a]
                c2 = cost(lab)
                if c2 <= c:
                    c = c2
                else:
                    lab[a], lab[b] = lab[b], lab[a]
    return None


def section(n, cols, made_by):
    out = [f"# made by: {made_by}", f"[O6N{n:02d}F0G22V01]"]
    out += [f'"{text(c)}"' for c in cols]
    return "\n".join(out)


def main():
    what = sys.argv[1]
    if what == "ca36":
        seed = int(sys.argv[2])
        rnd = random.Random(seed)
        blocks = ca36(rnd)
        # The array gives degrees 7 and 8 only, while the table asks for 7 to 9.
        d = degrees(36, blocks)[1:]
        print(f"degrees {min(d)}-{max(d)}", file=sys.stderr)
        if (min(d), max(d)) != (7, 9):
            print(blocks)
            sys.exit(1)
        cols = relabel(36, blocks, (1, 2, 14, 20, 28, 32), (19, 22, 25, 26, 33, 36), rnd)
        if cols is None:
            sys.exit(1)
        print(section(36, cols, f"tools/catalogue/sat/pairs_groups.py ca36 {seed} (seed {seed})"))
    elif what == "ca36sat":
        seed, timeout = int(sys.argv[2]), int(sys.argv[3])
        rnd = random.Random(seed)
        blocks = ca36_sat(seed, timeout)
        if blocks is None:
            sys.exit(1)
        d = degrees(36, blocks)[1:]
        assert (min(d), max(d)) == (7, 9)
        cols = relabel(36, blocks, (1, 2, 14, 20, 28, 32), (19, 22, 25, 26, 33, 36), rnd)
        if cols is None:
            sys.exit(1)
        print(section(36, cols, f"tools/catalogue/sat/pairs_groups.py ca36sat {seed} {timeout} (seed {seed})"))
    elif what == "relabel":
        n, path = int(sys.argv[2]), sys.argv[3]
        first = tuple(map(int, sys.argv[4].split(",")))
        last = tuple(map(int, sys.argv[5].split(",")))
        seed = int(sys.argv[6])
        blocks = ast.literal_eval(open(path).read())
        assert covers_pairs(n, blocks)
        cols = relabel(n, blocks, first, last, random.Random(seed))
        if cols is None:
            sys.exit(1)
        print(section(n, cols, " ".join(["tools/catalogue/sat/pairs_groups.py"] + sys.argv[1:]) + f" (seed {seed})"))
    else:
        sys.exit(2)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A design renumbered so that given columns stand at given places of its
numeric-lexicographic order, and its open triples (those no column holds) are
given ones.

  relabel_lex.py DESIGN N SEED [--at I "COLUMN"]... [--before K "COLUMN"]...
                 [--open "a b c"]... [--pairs M "a b,c d,..."] [--fix1]

DESIGN: one column a line, positions 1..N separated by blanks (quotes and
two-character fields are read too). `--at 1 "1 2 3 4 5 12"` asks the column to
be entry 1 (1-based; -1 is the last); `--before K "COLUMN"` asks exactly K
columns to stand before a column the design need not hold (one that a table
puts among the design's columns, its positions above N included). With `--open` given, the triples of the
design that no column holds must become exactly the listed ones; with `--pairs M LIST` the pairs that
lie in exactly M columns must become the listed ones. `--fix1`
gives position 1 to the design's position 1 (sound when the design's
automorphisms move any position to any other).

Positions are given their new numbers 1, 2, 3, ... in turn by a depth-first
search. Once numbers 1..k are given, a column whose numbers up to k differ
from a wanted column's is known to stand before it or after it (the least
number where two sorted sets differ decides), which bounds how many columns
can still stand before each wanted one. Prints the renumbering (new number of
design positions 1..N) on a '# renumbering:' line, then the renumbered
columns in order.
"""
import itertools
import random
import sys


def read_columns(path):
    out = []
    for line in open(path):
        line = line.strip()
        if not line or line.startswith("#") or line.startswith("["):
            continue
        if line.startswith('"'):
            s = line.strip('"')
            out.append(tuple(sorted(int(s[i:i + 2]) for i in range(0, len(s), 2)
                                    if s[i:i + 2].strip())))
        else:
            out.append(tuple(sorted(map(int, line.split()))))
    return out


def mask(ps):
    m = 0
    for p in ps:
        m |= 1 << p
    return m


def open_triples(n, cols):
    held = set()
    for c in cols:
        held.update(itertools.combinations(c, 3))
    return {t for t in itertools.combinations(range(1, n + 1), 3) if t not in held}


def relabel(n, cols, wanted, opened, seed, fix1=False, before=(), pairs=None):
    """wanted: [(index 0-based, label mask)]; before: [(count, label mask)];
    opened: set of label triples or None. Returns new[p] for p in 1..n, or None."""
    rng = random.Random(seed)
    b = len(cols)
    wanted = [(i % b, x) for i, x in wanted]
    befores = list(before)
    design_open = open_triples(n, cols) if opened is not None else None
    if opened is not None and len(design_open) != len(opened):
        return None
    through = {p: [j for j, c in enumerate(cols) if p in c] for p in range(1, n + 1)}
    lab = [0] * b  # label mask of each column's positions numbered so far
    new = [0] * (n + 1)
    point_of = [0] * (n + 1)
    order = list(range(1, n + 1))

    if pairs is not None:
        many, listed = pairs
        pair_count = {}
        for c in cols:
            for a, b2 in itertools.combinations(c, 2):
                pair_count[(a, b2)] = pair_count.get((a, b2), 0) + 1

    def pairs_ok(k, p):
        for i in range(1, k):
            a, b2 = sorted((point_of[i], p))
            if (pair_count.get((a, b2), 0) == many) != ((i, k) in listed):
                return False
        return True

    def consistent(k):
        low = (1 << (k + 1)) - 1
        for idx, x in wanted:
            xk = x & low
            before = undecided = 0
            for m in lab:
                d = m ^ xk
                if d:
                    if d & -d & m:
                        before += 1
                else:
                    undecided += 1
            # the wanted column itself is among the undecided until the end
            if before > idx or before + undecided < idx + 1:
                return False
        for want, x in befores:
            xk = x & low
            below = undecided = 0
            for m in lab:
                d = m ^ xk
                if d:
                    if d & -d & m:
                        below += 1
                else:
                    undecided += 1
            if below > want or below + undecided < want:
                return False
        return True

    def through_count(triples, n):
        one = [0] * (n + 1)
        two = {}
        for t in triples:
            for a in t:
                one[a] += 1
            for a, b in itertools.combinations(t, 2):
                two[(a, b)] = two.get((a, b), 0) + 1
        return one, two

    if opened is not None:
        # A number goes only where as many open triples (and pairs of them)
        # pass: this settles the numbers of the open triples early.
        lab_one, lab_two = through_count(opened, n)
        pt_one, pt_two = through_count(design_open, n)

    def open_ok(k, p):
        if lab_one[k] != pt_one[p]:
            return False
        for i in range(1, k):
            a, b = sorted((point_of[i], p))
            if lab_two.get((i, k), 0) != pt_two.get((a, b), 0):
                return False
        for i in range(1, k):
            for j in range(i + 1, k):
                t = tuple(sorted((point_of[i], point_of[j], p)))
                if (t in design_open) != ((i, j, k) in opened):
                    return False
        return True

    def dfs(k):
        if k > n:
            # consistent(n) left no column undecided but the wanted ones
            return True
        cand = [p for p in order if not new[p]]
        rng.shuffle(cand)
        if k == 1 and fix1:
            cand = [1]
        for p in cand:
            if opened is not None and not open_ok(k, p):
                continue
            if pairs is not None and not pairs_ok(k, p):
                continue
            new[p] = k
            point_of[k] = p
            for j in through[p]:
                lab[j] |= 1 << k
            if consistent(k) and dfs(k + 1):
                return True
            for j in through[p]:
                lab[j] &= ~(1 << k)
            new[p] = 0
        return False

    if not dfs(1):
        return None
    return new[1:]


def main():
    args = sys.argv[1:]
    path, n, seed = args[0], int(args[1]), int(args[2])
    wanted, opened, fix1, befores, pairs = [], None, False, [], None
    i = 3
    while i < len(args):
        if args[i] == "--at":
            idx = int(args[i + 1])
            wanted.append((idx - 1 if idx > 0 else idx, mask(map(int, args[i + 2].split()))))
            i += 3
        elif args[i] == "--before":
            befores.append((int(args[i + 1]), mask(map(int, args[i + 2].split()))))
            i += 3
        elif args[i] == "--open":
            opened = opened or set()
            opened.add(tuple(sorted(map(int, args[i + 1].split()))))
            i += 2
        elif args[i] == "--pairs":
            listed = {tuple(sorted(map(int, x.split()))) for x in args[i + 2].split(",")}
            pairs = (int(args[i + 1]), listed)
            i += 3
        elif args[i] == "--fix1":
            fix1 = True
            i += 1
        else:
            sys.exit("unknown option " + args[i])
    cols = read_columns(path)
    new = relabel(n, cols, wanted, opened, seed, fix1, befores, pairs)
    if new is None:
        print("no renumbering meets the demands", file=sys.stderr)
        sys.exit(1)
    out = sorted(tuple(sorted(new[p - 1] for p in c)) for c in cols)
    for idx, x in wanted:
        got = mask(out[idx])
        if got != x:
            sys.exit("entry %d is not as asked" % idx)
    for want, x in befores:
        xs = tuple(p for p in range(1, 64) if x >> p & 1)
        if sum(1 for c in out if c < xs) != want:
            sys.exit("not %d columns before %s" % (want, xs))
    print("# renumbering: " + " ".join(map(str, new)))
    for c in out:
        print(" ".join(map(str, c)))


if __name__ == "__main__":
    main()

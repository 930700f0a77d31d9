#!/usr/bin/env python3
"""Orbit rows of a six-number 4-if-5 table (every triple whole) under a
permutation group, as a set-cover LP for klb-orbits set-cover or cbc: one binary
per orbit of six-sets, one row per orbit of five-sets (some column of the
chosen orbits meets it in four) and per orbit of triples (some column holds
it). Searching unions of orbits is far smaller than searching columns, and on
20 positions the cyclic group finds a cover that a free search repairs in
seconds. Also writes <out>.reps: orbit number, size and a representative.

  orbit_rows.py <n> <cycles> <out.lp>
  cycles: lengths of the cycles of the generator on positions 1.. in turn,
  the rest fixed, e.g. "20" (i -> i + 1 mod 20) or "10,10"; ";" adds generators.
"""
import itertools
import sys


def generator(n, lens):
    p = list(range(n))
    s = 0
    for ln in lens:
        for i in range(ln):
            p[s + i] = s + (i + 1) % ln
        s += ln
    return p


def closure(n, gens):
    """Every permutation the generators make (orbit_start.py expands with it)."""
    group = {tuple(range(n))}
    frontier = list(group)
    while frontier:
        nxt = []
        for g in frontier:
            for h in gens:
                c = tuple(h[g[i]] for i in range(n))
                if c not in group:
                    group.add(c)
                    nxt.append(c)
        frontier = nxt
    return group


def read_reps(path):
    """The .reps file this tool writes: representative (0-based) by orbit number, and the generators."""
    rep, gens = {}, None
    for line in open(path):
        if line.startswith('G '):
            gens = [[int(x) for x in g.split(',')] for g in line[2:].strip().split(';')]
            continue
        p = line.split()
        rep[int(p[0])] = [int(x) - 1 for x in p[2:]]
    return rep, gens


def main():
    n = int(sys.argv[1])
    gens = [generator(n, [int(x) for x in g.split(',')]) for g in sys.argv[2].split(';')]
    group = closure(n, gens)

    def mask(s):
        return sum(1 << p for p in s)

    def image(g, m):
        return sum(1 << g[p] for p in range(n) if m >> p & 1)

    def orbits(k):
        of, reps = {}, []
        for s in itertools.combinations(range(n), k):
            m = mask(s)
            if m in of:
                continue
            o = {image(g, m) for g in group}
            for x in o:
                of[x] = len(reps)
            reps.append((m, len(o)))
        return of, reps

    of6, reps6 = orbits(6)
    _, reps5 = orbits(5)
    _, reps3 = orbits(3)
    print("group", len(group), "orbits of six-sets", len(reps6), "of five-sets", len(reps5),
          "of triples", len(reps3), file=sys.stderr)
    with open(sys.argv[3], 'w') as f:
        f.write("Minimize\n obj: " + " + ".join("%d x%d" % (sz, i) for i, (m, sz) in enumerate(reps6)))
        f.write("\nSubject To\n")
        k = 0
        for m, _ in reps5:
            cov = set()
            for four in itertools.combinations([p for p in range(n) if m >> p & 1], 4):
                fm = mask(four)
                for a, b in itertools.combinations([p for p in range(n) if not fm >> p & 1], 2):
                    cov.add(of6[fm | 1 << a | 1 << b])
            f.write(" c%d: %s >= 1\n" % (k, " + ".join("x%d" % i for i in sorted(cov))))
            k += 1
        for m, _ in reps3:
            rest = [p for p in range(n) if not m >> p & 1]
            cov = {of6[m | mask(e)] for e in itertools.combinations(rest, 3)}
            f.write(" c%d: %s >= 1\n" % (k, " + ".join("x%d" % i for i in sorted(cov))))
            k += 1
        f.write("Binary\n " + " ".join("x%d" % i for i in range(len(reps6))) + "\nEnd\n")
    with open(sys.argv[3] + ".reps", 'w') as f:
        for i, (m, sz) in enumerate(reps6):
            f.write("%d %d %s\n" % (i, sz, " ".join(str(p + 1) for p in range(n) if m >> p & 1)))
        f.write("G " + ";".join(",".join(map(str, g)) for g in gens) + "\n")


if __name__ == "__main__":
    main()

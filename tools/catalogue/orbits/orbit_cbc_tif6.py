#!/usr/bin/env python3
"""A six-number reduced t-if-6 table (4 if 6, 5 if 6) as whole orbits of a
permutation group, solved as an integer program by cbc: one binary a column
orbit, one row a orbit of 6-sets (its first set stands for all, the group
carries the rest), the fewest columns asked for, no more than the count (T6_CARD=0 leaves the
count out of the model, so that cbc's heuristics may start above it).
The columns found are then made irredundant (a column that no 6-set needs is
dropped, the largest set numbers first), checked over every 6-set and
written as a data section.

  orbit_cbc_tif6.py <n> <count> <t> "<images of 1..n>[;<more generators>]" <seconds> <seed> <out>

The data section (`# made by:`, the key, the columns in numeric order) goes
to <out>; what cbc reached goes to stderr. Exit 0 on a whole table.
"""
import itertools, os, subprocess, sys, tempfile


def orbits_of(n, gens):
    sets = list(itertools.combinations(range(1, n + 1), 6))
    index = {s: i for i, s in enumerate(sets)}
    orbit = [-1] * len(sets)
    orbs = []
    for i, s in enumerate(sets):
        if orbit[i] >= 0:
            continue
        k = len(orbs)
        orbit[i] = k
        todo, members = [s], [s]
        while todo:
            x = todo.pop()
            for g in gens:
                y = tuple(sorted(g[p - 1] for p in x))
                j = index[y]
                if orbit[j] < 0:
                    orbit[j] = k
                    todo.append(y)
                    members.append(y)
        orbs.append(members)
    return sets, index, orbit, orbs


def serves(a, b, t):
    return len(set(a) & set(b)) >= t


def ball(s, n, t):
    """The 6-sets sharing at least t positions with s (t = 4 or 5)."""
    rest = [p for p in range(1, n + 1) if p not in s]
    out = [s]
    for d in range(1, 6 - t + 1):
        for gone in itertools.combinations(s, d):
            keep = [p for p in s if p not in gone]
            for new in itertools.combinations(rest, d):
                out.append(tuple(sorted(keep + list(new))))
    return out


def open_sets(n, t, cols):
    cs = [set(c) for c in cols]
    return [s for s in itertools.combinations(range(1, n + 1), 6)
            if not any(len(c & set(s)) >= t for c in cs)]


def irredundant(n, t, cols):
    """Drop columns no 6-set needs, from the last in numeric order."""
    cols = sorted(cols)
    sets = list(itertools.combinations(range(1, n + 1), 6))
    cnt = {s: 0 for s in sets}
    balls = {c: ball(c, n, t) for c in cols}
    for c in cols:
        for s in balls[c]:
            cnt[s] += 1
    keep = []
    for c in reversed(cols):
        if all(cnt[s] >= 2 for s in balls[c]):
            for s in balls[c]:
                cnt[s] -= 1
        else:
            keep.append(c)
    return sorted(keep)


def field(p):
    return f"{p} " if p < 10 else f"{p}"


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    n, count, t = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    gens = [list(map(int, g.split())) for g in sys.argv[4].split(";")]
    secs, seed, outp = int(sys.argv[5]), int(sys.argv[6]), sys.argv[7]
    for g in gens:
        if sorted(g) != list(range(1, n + 1)):
            sys.exit(f"not a permutation of 1..{n}: {g}")
    sets, index, orbit, orbs = orbits_of(n, gens)
    print(len(orbs), "orbits of 6-sets", file=sys.stderr)
    rows = [sorted({orbit[index[y]] for y in ball(o[0], n, t)}) for o in orbs]
    lp = tempfile.mkstemp(suffix=".lp")[1]
    with open(lp, "w") as f:
        f.write("Minimize\n obj: " + " + ".join(f"{len(o)} x{j}" for j, o in enumerate(orbs)) + "\nSubject To\n")
        for i, r in enumerate(rows):
            f.write(f" c{i}: " + " + ".join(f"x{j}" for j in r) + " >= 1\n")
        if os.environ.get("T6_CARD", "1") != "0":
            f.write(" card: " + " + ".join(f"{len(o)} x{j}" for j, o in enumerate(orbs)) + f" <= {count}\n")
        f.write("Binary\n" + "\n".join(f"x{j}" for j in range(len(orbs))) + "\nEnd\n")
    sol = lp + ".sol"
    run = subprocess.run(["cbc", lp, "sec", str(secs), "threads", "1", "randomSeed", str(seed),
                          "solve", "solu", sol], capture_output=True, text=True)
    for line in run.stdout.splitlines():
        if "Objective value" in line or "Result" in line or "Lower bound" in line:
            print(line.strip(), file=sys.stderr)
    if not os.path.exists(sol):
        os.unlink(lp)
        sys.exit("cbc gave no answer")
    head = open(sol).readline().strip()
    print(head, file=sys.stderr)
    cols = []
    for line in open(sol):
        w = line.split()
        if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
            cols += orbs[int(w[1][1:])]
    os.unlink(lp)
    os.unlink(sol)
    if not cols or "Infeasible" in head or "infeasible" in head:
        sys.exit("no table within the count")
    left = open_sets(n, t, cols)
    if left:
        sys.exit(f"{len(left)} six-sets open: not a table")
    kept = irredundant(n, t, cols)
    if len(kept) > count:
        sys.exit(f"{len(kept)} columns: more than {count}")
    print(len(cols), "columns as orbits,", len(kept), "irredundant", file=sys.stderr)
    assert not open_sets(n, t, kept)
    made = ("T6_CARD=0 " if os.environ.get("T6_CARD", "1") == "0" else "") + "python3 tools/catalogue/orbits/orbit_cbc_tif6.py " + " ".join(
        f'"{a}"' if " " in a else a for a in sys.argv[1:])
    with open(outp, "w") as f:
        f.write(f"# made by: {made} ({len(kept)} columns)\n")
        f.write(f"[R6N{n:02d}F0G{t}6V01]\n")
        for c in kept:
            f.write('"' + "".join(field(p) for p in c) + '"\n')
    return 0


if __name__ == "__main__":
    sys.exit(main())

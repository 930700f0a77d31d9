#!/usr/bin/env python3
# The five-number 4-if-4 tables on 13 and 14 searched together: the table on 14
# is 84 columns through 1, 133 columns of the table on 13 raised by one and 13
# columns of its own, so the 97 free columns of the table on 13 (beside its 57
# columns through 4 and its three stated first columns) are drawn with it.
# `instance` writes the problem for `klb-anneal cover-tabu-file`; `decode`
# turns its answer into the two tables and checks them (every four-set held,
# no column to spare, the stated ends and orders).
#
# usage: joint_4if4_13_14.py instance KEPT_FIXED OUT [START14]
#        joint_4if4_13_14.py decode INSTANCE ANSWER OUTDIR
# KEPT_FIXED: how many of the 58 ruled or stated columns of the table on 13
# that may stand raised in the table on 14 stay there (the rest of its 133
# come from the free columns). START14: a state of the table on 14 (one column
# a line) whose columns start the search where they fit, beside the stored
# free columns of the table on 13.
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def section(path, key):
    out, on = [], False
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line.startswith("["):
                on = line == "[" + key + "]"
            elif on and line.startswith('"'):
                s = line.strip('"')
                out.append(tuple(int(s[i:i + 2]) for i in range(0, len(s), 2)))
    return out


def mask(c):
    return sum(1 << (p - 1) for p in c)


def four(c):
    return list(itertools.combinations(c, 4))


# The table on 13 in the coordinates of the table on 14 (every position + 1).
def up(c):
    return tuple(p + 1 for p in c)


q12 = section(os.path.join(ROOT, "data/embed/catalogue/o4_g33.txt"), "O4N12F0G33V01")
names = [1, 2, 3, 13, 5, 6, 7, 8, 9, 10, 11, 12]
through4 = [up(sorted([names[p - 1] for p in c] + [4])) for c in q12]
stated13 = [up(c) for c in [(8, 9, 11, 12, 13), (7, 10, 11, 12, 13), (7, 8, 9, 10, 12)]]
lo13, hi13 = up((1, 2, 3, 4, 7)), up((7, 8, 9, 10, 12))  # free columns strictly between
fixed13 = through4 + stated13
fixed14 = [(1, 2, 3, 4, 7), (1, 2, 3, 5, 7), (1, 2, 3, 6, 8), (8, 11, 12, 13, 14)]
lo14, hi14 = (1, 2, 3, 6, 8), (8, 11, 12, 13, 14)
# Kinds: 0 free on 13 and raised on 14; 1 free on 13, not on 14; 2 ruled or
# stated on 13, raised on 14; 3 through 1 on 14; 4 on 14 alone.
K_BOTH, K_13, K_RULED, K_ONE, K_NEW = range(5)


def build(kept_fixed):
    held13 = {s for c in fixed13 for s in four(c)}
    held14 = {s for c in fixed14 for s in four(c)}
    e13 = [s for s in itertools.combinations(range(2, 15), 4) if s not in held13]
    e14 = [s for s in itertools.combinations(range(1, 15), 4) if s not in held14]
    idx13 = {s: i for i, s in enumerate(e13)}
    idx14 = {s: len(e13) + i for i, s in enumerate(e14)}
    cands = []  # (kind, group, column, elements)
    groups = {}
    in14 = lambda c: lo14 < c < hi14
    for c in itertools.combinations(range(2, 15), 5):
        if c in fixed13 or 5 in c:
            continue
        g = groups.setdefault(c, len(groups))
        if lo13 < c < hi13:
            els13 = [idx13[s] for s in four(c) if s in idx13]
            if in14(c):
                cands.append((K_BOTH, g, c, els13 + [idx14[s] for s in four(c) if s in idx14]))
            cands.append((K_13, g, c, els13))
    for c in fixed13:
        if in14(c):
            cands.append((K_RULED, -1, c, [idx14[s] for s in four(c) if s in idx14]))
    for c in itertools.combinations(range(1, 15), 5):
        if c in fixed14 or not in14(c):
            continue
        if c[0] == 1:
            cands.append((K_ONE, -1, c, [idx14[s] for s in four(c) if s in idx14]))
        elif c not in fixed13:
            # A column of the table on 13 is never new here; one of its free
            # columns shares its group.
            g = groups.setdefault(c, len(groups))
            cands.append((K_NEW, g, c, [idx14[s] for s in four(c) if s in idx14]))
    ruled = sum(1 for k, *_ in cands if k == K_RULED)
    quota = [132 - kept_fixed, 97 - (132 - kept_fixed), kept_fixed, 81, 13]
    assert kept_fixed <= ruled and min(quota) >= 0, (ruled, quota)
    return e13, e14, cands, quota


def main():
    if sys.argv[1] == "instance":
        kept_fixed, out = int(sys.argv[2]), sys.argv[3]
        e13, e14, cands, quota = build(kept_fixed)
        start = set()
        if len(sys.argv) > 4:
            with open(sys.argv[4]) as f:
                start = {tuple(int(x) for x in l.split()) for l in f if l.strip() and not l.startswith("#")}
        # A state of the table on 14: its raised columns are free columns of
        # the table on 13 kept there, its others through 1 or new.
        with open(out, "w") as f:
            f.write("# five-number 4 if 4 on 13 and 14 together (joint_4if4_13_14.py instance %d)\n" % kept_fixed)
            f.write("elements %d\nt 4\nquota %s\n" % (len(e13) + len(e14), " ".join(map(str, quota))))
            for i, (k, g, c, els) in enumerate(cands):
                f.write("c %d %d %d %s\n" % (k, g, mask(c), " ".join(map(str, els))))
            free13 = {up(c) for c in section(os.path.join(ROOT, "data/embed/catalogue/o5_g44_search.txt"),
                                             "O5N13F0G44V01/altre")} - set(stated13)
            for i, (k, g, c, els) in enumerate(cands):
                if ((k == K_BOTH and c in start and c in free13) or (k == K_13 and c in free13 and c not in start)
                        or (k in (K_RULED, K_ONE) and c in start)
                        or (k == K_NEW and c in start and c not in free13)):
                    f.write("s %d\n" % i)
        return
    inst, answer, outdir = sys.argv[2:5]
    with open(inst) as f:
        kept_fixed = int(f.readline().split("instance")[1].split(")")[0])
    e13, e14, cands, quota = build(kept_fixed)
    with open(answer) as f:
        chosen = [cands[int(l.split()[1])] for l in f if l.startswith("x ")]
    t13 = sorted(fixed13 + [c for k, g, c, e in chosen if k in (K_BOTH, K_13)])
    t14 = sorted(fixed14 + [c for k, g, c, e in chosen if k != K_13])
    down = lambda c: tuple(p - 1 for p in c)
    t13 = sorted(down(c) for c in t13)
    for name, t, n in (("13", t13, 13), ("14", t14, 14)):
        held = {}
        for c in t:
            for s in four(c):
                held[s] = held.get(s, 0) + 1
        open_ = [s for s in itertools.combinations(range(1, n + 1), 4) if s not in held]
        spare = [c for c in t if all(held[s] > 1 for s in four(c))]
        print(name, len(t), len(set(t)), "open", len(open_), "spare", len(spare), "first", t[:3], "last", t[-1])
    raised = {up(c) for c in t13}
    print("14: through 1", sum(1 for c in t14 if c[0] == 1), "raised", sum(1 for c in t14 if c in raised))
    os.makedirs(outdir, exist_ok=True)
    for name, t in (("t13.txt", t13), ("t14.txt", t14)):
        with open(os.path.join(outdir, name), "w") as f:
            f.write("".join(" ".join(map(str, c)) + "\n" for c in t))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Exact repair of a five-number pair covering left with a few pairs open, the
state that `klb-anneal pairs-five` writes: each round frees k columns (those
through the positions of a chosen open pair first, then drawn) and asks
CaDiCaL for k slots, each at most five of the positions the asked pairs hold,
that hold every pair the freed columns held alone and the chosen open pairs
too; a slot is then filled up inside the window (one position below the first
of the window's upper column, position 1 with none of 2 to the second of its
lower column, no position 1 where the quoted columns hold it alone).

  pairs_five_repair.py <state> <k> <rounds> <seconds a round> <seed> <out> [targets]

The state's kept columns (marked `# kept`) never move. Writes the state after
every round that closed a pair. The slots are interchangeable, so a round
that has no answer rarely ends before its time.
"""
import os
import random
import subprocess
import sys
import tempfile

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401


def parse(s):
    return tuple(sorted(int(s[i:i + 2]) for i in range(0, len(s), 2)))


def text(c):
    return "".join(f"{p:<2d}" if p < 10 else f"{p}" for p in c).rstrip()


def read_state(path):
    head, kept, free = [], [], []
    n = lo = hi = None
    only1 = False
    for line in open(path):
        line = line.rstrip("\n")
        if line.startswith("# job:"):
            w = line.split()
            n = int(w[2])
            lo, hi = parse(w[3].replace("_", " ")), parse(w[4].replace("_", " "))
            only1 = w[5] == "1"
        if line.startswith("#") or line.startswith("["):
            head.append(line)
            continue
        if '"' not in line:
            continue
        c = parse(line.split('"')[1])
        (kept if "# kept" in line else free).append(c)
    return n, lo, hi, only1, head, kept, free


def pairs_of(c):
    return [(c[i], c[j]) for i in range(5) for j in range(i + 1, 5)]


def open_pairs(n, cols):
    held = set()
    for c in cols:
        held.update(pairs_of(c))
    return [(a, b) for a in range(1, n + 1) for b in range(a + 1, n + 1) if (a, b) not in held]


class Cnf:
    def __init__(self):
        self.nv, self.cl = 0, []

    def var(self):
        self.nv += 1
        return self.nv

    def at_most(self, lits, k):  # sequential counter
        n = len(lits)
        if k >= n:
            return
        s = [[self.var() for _ in range(k)] for _ in range(n - 1)]
        self.cl.append([-lits[0], s[0][0]])
        for j in range(1, k):
            self.cl.append([-s[0][j]])
        for i in range(1, n - 1):
            self.cl.append([-lits[i], s[i][0]])
            self.cl.append([-s[i - 1][0], s[i][0]])
            for j in range(1, k):
                self.cl.append([-lits[i], -s[i - 1][j - 1], s[i][j]])
                self.cl.append([-s[i - 1][j], s[i][j]])
            self.cl.append([-lits[i], -s[i - 1][k - 1]])
        self.cl.append([-lits[n - 1], -s[n - 2][k - 1]])

    def solve(self, seed, timeout):
        with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
            f.write(f"p cnf {self.nv} {len(self.cl)}\n")
            for c in self.cl:
                f.write(" ".join(map(str, c)) + " 0\n")
            name = f.name
        try:
            r = subprocess.run([programs.program("cadical"), "-q", f"--seed={seed}", "-t", str(timeout), name],
                               capture_output=True, text=True)
        finally:
            os.unlink(name)
        if "s SATISFIABLE" not in r.stdout:
            return None
        vals = set()
        for line in r.stdout.splitlines():
            if line.startswith("v "):
                vals.update(int(x) for x in line.split()[1:] if int(x) > 0)
        return vals


def repair_round(n, lo, hi, only1, kept, free, k, targets, rng, seconds, seed):
    cur_open = open_pairs(n, kept + free)
    goal = rng.sample(cur_open, min(targets, len(cur_open)))
    ends = {p for ab in goal for p in ab}
    near = [i for i, c in enumerate(free) if ends & set(c)]
    rng.shuffle(near)
    chosen = near[: max(1, k * 2 // 3)]
    rest = [i for i in range(len(free)) if i not in chosen]
    rng.shuffle(rest)
    chosen += rest[: k - len(chosen)]
    stay = [c for i, c in enumerate(free) if i not in chosen]
    left = set(open_pairs(n, kept + stay))
    need = sorted((left - set(cur_open)) | set(goal))
    # Only the positions of the pairs asked for can matter; a slot holds at
    # most five of them and is filled up afterwards with positions below the
    # window's upper column (any fill keeps every pair held).
    allowed = sorted({p for ab in need for p in ab} - ({1} if only1 else set()))
    if any(p not in allowed for ab in need for p in ab):
        return None
    low = [p for p in allowed if p < hi[0]]
    cnf = Cnf()
    x = [{p: cnf.var() for p in allowed} for _ in range(k)]
    for s in range(k):
        cnf.at_most(list(x[s].values()), 5)
        if 1 in x[s]:
            for p in range(2, lo[1] + 1):
                if p in x[s]:
                    cnf.cl.append([-x[s][1], -x[s][p]])
    if not low:
        return None
    for a, b in need:
        zs = []
        for s in range(k):
            z = cnf.var()
            cnf.cl.append([-z, x[s][a]])
            cnf.cl.append([-z, x[s][b]])
            zs.append(z)
        cnf.cl.append(zs)
    vals = cnf.solve(seed, seconds)
    if vals is None:
        return None
    new = []
    for s in range(k):
        c = {p for p in allowed if x[s][p] in vals}
        # A slot without a position below the upper column gets one; the rest
        # of the fill is drawn, never 1 beside 2 to lo[1], never a taken column.
        fill = [p for p in range(2, hi[0]) if p not in c]
        if not any(p < hi[0] for p in c):
            c.add(rng.choice(fill))
        while len(c) < 5:
            q = rng.randrange(2, n + 1)
            if q not in c and not (1 in c and q <= lo[1]):
                c.add(q)
        new.append(tuple(sorted(c)))
    return stay + new


def main():
    state, k, rounds, seconds, seed, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), \
        int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
    targets = int(sys.argv[7]) if len(sys.argv) > 7 else 1
    n, lo, hi, only1, head, kept, free = read_state(state)
    rng = random.Random(seed)
    best = len(open_pairs(n, kept + free))
    print(f"start: {best} open", flush=True)
    for r in range(rounds):
        if best == 0:
            break
        got = repair_round(n, lo, hi, only1, kept, free, k, targets, rng, seconds, seed + r)
        if got is None:
            continue
        o = len(open_pairs(n, kept + got))
        if o < best:
            free, best = got, o
            print(f"round {r}: {best} open", flush=True)
            write(out, head, kept, free, best, sys.argv, n)
    write(out, head, kept, free, best, sys.argv, n)
    print(f"end: {best} open")


def write(out, head, kept, free, nopen, argv, n):
    seen = set(kept)
    lines = []
    for c in sorted(set(kept) | set(free)):
        lines.append(f'"{text(c)}"' + ("  # kept" if c in kept else ""))
    # A column twice is one column too many: the count is kept by the caller's
    # next step (the annealer's --start fills it), so it is only reported.
    dup = len(free) - len(set(free) - seen)
    with open(out + ".tmp", "w") as f:
        for h in head:
            if h.startswith("# job:"):
                f.write(h + "\n")
        cmd = "python3 tools/catalogue/sat/pairs_five_repair.py " + " ".join(argv[1:])
        f.write(f"# {nopen} pairs open, {dup} columns twice; repaired by: {cmd}\n")
        f.writelines(l + "\n" for l in lines)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()

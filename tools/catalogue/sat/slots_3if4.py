#!/usr/bin/env python3
"""A six-number 3-if-4 table as a SAT model over column slots, solved by cadical:
each free column is a slot of n position variables with exactly six true, the
slots stand in strictly ascending order inside the order window (after the last
"first", before the first "last" column of the job), so no two slots are alike
and no renaming of the slots gives a second copy of an answer. A set of four
asks some column (fixed or slot) to hold three of its positions, a pair asks
some column to hold both. Forbidden columns are excluded slot by slot.

The column-variable model (cadical_3if4.py) needs a counter over thousands of
candidates; here the count is the number of slots, so the solver only decides
positions.

  slots_3if4.py full <jobfile> <seconds> <seed>
  slots_3if4.py lns <jobfile> <start> <k> <seconds per round> <rounds> <seed>

full: every column but the telling ones is a slot.
lns: keeps all but k columns of <start> (six positions a line, the telling
columns among them or not) and makes k slots; the freed columns are drawn at
random, weighted towards those meeting the open sets. The best state goes to
<start>.lns (only when it is a whole table; the start is one answer short of
it otherwise, so a round that fails keeps the start).
Prints the data-file section when the table is whole and irredundant.
"""
import itertools
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from repair_3if4 import fmt_col, open_sets, read_job, redundant, score_min  # noqa: E402


class Cnf:
    def __init__(self):
        self.nv = 0
        self.clauses = []
        self.true = self.new()
        self.clauses.append([self.true])

    def new(self):
        self.nv += 1
        return self.nv

    def add(self, c):
        self.clauses.append(c)

    def at_most(self, lits, k):
        """Sequential counter: at most k of lits."""
        n = len(lits)
        if k >= n:
            return
        if k == 0:
            for x in lits:
                self.add([-x])
            return
        s = [[self.new() for _ in range(k)] for _ in range(n)]
        self.add([-lits[0], s[0][0]])
        for r in range(1, k):
            self.add([-s[0][r]])
        for i in range(1, n):
            self.add([-lits[i], s[i][0]])
            self.add([-s[i - 1][0], s[i][0]])
            for r in range(1, k):
                self.add([-lits[i], -s[i - 1][r - 1], s[i][r]])
                self.add([-s[i - 1][r], s[i][r]])
            self.add([-lits[i], -s[i - 1][k - 1]])

    def exactly(self, lits, k):
        self.at_most(lits, k)
        self.at_most([-x for x in lits], len(lits) - k)

    def lex_less(self, a, b):
        """The bit vector a (first bit most significant) is below b, strictly."""
        e = self.true
        for x, y in zip(a, b):
            self.add([-e, -x, y])
            f = self.new()
            self.add([-e, -x, -y, f])
            self.add([-e, x, y, f])
            e = f
        self.add([-e])

    def solve(self, seconds, seed):
        with tempfile.NamedTemporaryFile("w", suffix=".cnf", delete=False) as f:
            f.write(f"p cnf {self.nv} {len(self.clauses)}\n")
            for c in self.clauses:
                f.write(" ".join(map(str, c)) + " 0\n")
            path = f.name
        try:
            r = subprocess.run(["cadical", "-q", f"--seed={seed}", "-t", str(int(seconds)), path],
                               capture_output=True, text=True)
        finally:
            os.unlink(path)
        val = set()
        status = None
        for line in r.stdout.splitlines():
            if line.startswith("s "):
                status = line[2:].strip()
            elif line.startswith("v "):
                val.update(int(x) for x in line[2:].split() if int(x) > 0)
        return status, val


def model(job, fixed, k, lo, hi, forbid):
    """Slots for k columns that, with `fixed`, make the table: returns the CNF
    and the slot variables (slot i, position p -> variable)."""
    n = job["n"]
    cnf = Cnf()
    const = {True: cnf.true, False: -cnf.true}
    slots = [[cnf.new() for _ in range(n)] for _ in range(k)]
    for s in slots:
        cnf.exactly(s, 6)

    def bits(c):
        return [const[p in c] for p in range(1, n + 1)]

    # Tuples ascending are bit vectors descending (a set with the smaller
    # first differing position has the 1 there).
    if k:
        cnf.lex_less(slots[0], bits(lo))
        cnf.lex_less(bits(hi), slots[-1])
    for a, b in zip(slots, slots[1:]):
        cnf.lex_less(b, a)
    for s in slots:
        for c in forbid:
            cnf.add([-s[p - 1] for p in c])
    tri, pairs = set(), set()
    for c in fixed:
        tri.update(itertools.combinations(c, 3))
        pairs.update(itertools.combinations(c, 2))
    zvar = {}

    def z(i, t):
        key = (i, t)
        if key not in zvar:
            v = cnf.new()
            zvar[key] = v
            for p in t:
                cnf.add([-v, slots[i][p - 1]])
        return zvar[key]

    for q in itertools.combinations(range(1, n + 1), 4):
        ts = list(itertools.combinations(q, 3))
        if any(t in tri for t in ts):
            continue
        cnf.add([z(i, t) for i in range(k) for t in ts])
    for q in itertools.combinations(range(1, n + 1), 2):
        if q in pairs:
            continue
        cnf.add([z(i, q) for i in range(k)])
    return cnf, slots


def read_slots(val, slots):
    return [tuple(p + 1 for p, v in enumerate(s) if v in val) for s in slots]


def report(job, cols, cmd):
    n = job["n"]
    sets, unp = open_sets(n, cols)
    if sets or unp or len(set(cols)) != job["count"]:
        return False
    telling = job["first"] + job["last"]
    rest = sorted(c for c in cols if c not in telling)
    table = job["first"] + rest + job["last"]
    red = redundant(n, table)
    curve = [score_min(n, table, m) for m in range(1, 7)]
    print(f"# whole: redundant column {red}, curve {curve}", file=sys.stderr)
    if red >= 0:
        return False
    print(f"# made by: {cmd}")
    print(f"[O6N{n:02d}F0G34V01]")
    for c in table:
        print(f'"{fmt_col(c)}"')
    sys.stdout.flush()
    return True


def main():
    mode = sys.argv[1]
    job = read_job(sys.argv[2])
    n, count = job["n"], job["count"]
    telling = job["first"] + job["last"]
    lo, hi = job["first"][-1], job["last"][0]
    forbid = set(job["forbid"]) - set(telling)
    cmd = "python3 tools/catalogue/sat/slots_3if4.py " + " ".join(sys.argv[1:])
    if mode == "full":
        seconds, seed = float(sys.argv[3]), int(sys.argv[4])
        k = count - len(telling)
        cnf, slots = model(job, telling, k, lo, hi, forbid)
        print(f"{cnf.nv} variables, {len(cnf.clauses)} clauses", file=sys.stderr)
        t0 = time.time()
        status, val = cnf.solve(seconds, seed)
        print(f"{status} after {time.time() - t0:.0f} s", file=sys.stderr)
        if status == "SATISFIABLE":
            report(job, telling + read_slots(val, slots), cmd)
        return
    start, k = sys.argv[3], int(sys.argv[4])
    per, rounds, seed = float(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
    rnd = random.Random(seed)
    cols = [tuple(sorted(map(int, line.split()))) for line in open(start) if line.strip()]
    free = [c for c in cols if c not in telling]
    t0 = time.time()
    for r in range(rounds):
        sets, unp = open_sets(n, telling + free)
        touch = [sum(1 for q in sets if len(set(q) & set(c)) >= 2) + 1 for c in free]
        out = set()
        while len(out) < k:
            out.add(rnd.choices(range(len(free)), weights=touch)[0])
        kept = [c for i, c in enumerate(free) if i not in out]
        cnf, slots = model(job, telling + kept, k, lo, hi, forbid | set(kept))
        status, val = cnf.solve(per, seed * 1000 + r)
        print(f"round {r}: {status} after {time.time() - t0:.0f} s ({len(sets)} open before)",
              file=sys.stderr, flush=True)
        if status == "SATISFIABLE":
            cols = telling + kept + read_slots(val, slots)
            if report(job, cols, cmd + f" (round {r})"):
                with open(start + ".lns", "w") as f:
                    for c in sorted(cols):
                        f.write(" ".join(map(str, c)) + " \n")
                return


if __name__ == "__main__":
    main()

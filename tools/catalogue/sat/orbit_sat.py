#!/usr/bin/env python3
"""Six-number lotto tables as a SAT model over the orbits of a permutation group.

The columns are unions of orbits of 6-sets of 1..n under a group given by
generators, so the solver chooses a few orbits rather than every column.
Constraints (each optional):
  cover T M L   every M-set has T of its positions in at least L columns
                (L > 1 only with T == M: multiplicity of every T-set)
  miss T W      the set W has at most T of its positions in any column
                (keeps the curve from rising above what the table states)
  most T U      every T-set lies in at most U columns (with cover T T L:
                multiplicities between L and U)
  exempt        sets the cover demands skip, with their orbits (the triples
                a table leaves open: "exempt": [[15, 16, 17]])
  count C       at most C columns (a table found with fewer is padded
                afterwards, see pad); group-invariant constraints only need
                one target set per orbit.
Usage:
  orbit_sat.py encode SPEC.json OUT.cnf   writes OUT.cnf and OUT.cnf.map
  orbit_sat.py decode OUT.cnf MODEL       prints the chosen columns
  orbit_sat.py lazy SPEC.json BASE.cnf SECS [SEED]
                                             solves with the demands of "lazy"
                                             added set by set as models break them
SPEC.json: {"n": 15, "count": 70, "gens": [[...permutation of 1..n...]],
            "cover": [[3, 3, 3], [4, 6, 1]], "most": [[3, 4]],
            "miss": [[3, [1, 2, 3, 4, 5]]],
            "fixed_in": [[...]], "fixed_out": [[...]]}
"""
import itertools
import os
import json
import sys

# The solvers found as the tools find them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402


def orbits(n, gens):
    blocks = list(itertools.combinations(range(1, n + 1), 6))
    oid = {}
    orbs = []
    for b in blocks:
        if b in oid:
            continue
        k = len(orbs)
        orb = [b]
        oid[b] = k
        i = 0
        while i < len(orb):
            x = orb[i]
            i += 1
            for g in gens:
                y = tuple(sorted(g[p - 1] for p in x))
                if y not in oid:
                    oid[y] = k
                    orb.append(y)
        orbs.append(orb)
    return oid, orbs


def set_orbit_reps(n, m, gens):
    """One m-set per orbit of the group on m-sets."""
    seen = set()
    reps = []
    for s in itertools.combinations(range(1, n + 1), m):
        if s in seen:
            continue
        reps.append(s)
        stack = [s]
        seen.add(s)
        while stack:
            x = stack.pop()
            for g in gens:
                y = tuple(sorted(g[p - 1] for p in x))
                if y not in seen:
                    seen.add(y)
                    stack.append(y)
    return reps


def blocks_meeting(n, s, t):
    """Every 6-set of 1..n holding at least t positions of s."""
    s = set(s)
    rest = [p for p in range(1, n + 1) if p not in s]
    out = []
    for a in range(t, min(6, len(s)) + 1):
        for inside in itertools.combinations(sorted(s), a):
            for outside in itertools.combinations(rest, 6 - a):
                out.append(tuple(sorted(inside + outside)))
    return out


class Cnf:
    def __init__(self):
        self.nv = 0
        self.clauses = []

    def var(self):
        self.nv += 1
        return self.nv

    def add(self, c):
        self.clauses.append(c)

    def at_least(self, items, k):
        """Weighted sum of (weight, literal) >= k, by a sequential counter capped at k."""
        if k <= 0:
            return
        items = [(min(w, k), l) for w, l in items if w > 0]
        if sum(w for w, _ in items) < k:
            self.add([])
            return
        if k == 1:
            self.add([l for _, l in items])
            return
        # r[j] (j = 1..k): the items so far reach j. Only the implications
        # towards "reaches" are needed for an at-least bound, read backwards:
        # reach k at the end requires support, so define r as upper bounds.
        prev = [None] * (k + 1)  # prev[j] literal meaning sum so far >= j (None = false)
        for w, l in items:
            cur = [None] * (k + 1)
            for j in range(1, k + 1):
                v = self.var()
                cur[j] = v
                # v -> prev[j] or (l and prev[j-w])
                lo = j - w
                opts = []
                if prev[j] is not None:
                    opts.append(prev[j])
                if lo <= 0:
                    # v -> prev[j] or l
                    self.add([-v] + opts + [l])
                elif prev[lo] is not None:
                    a = self.var()
                    self.add([-a, l])
                    self.add([-a, prev[lo]])
                    self.add([-v] + opts + [a])
                else:
                    self.add([-v] + opts)
            prev = cur
        self.add([prev[k]])

    def at_most(self, items, k):
        """Weighted sum of (weight, literal) <= k, by a sequential counter."""
        prev = [None] * (k + 2)  # prev[j]: sum so far >= j is forced true
        for w, l in items:
            cur = [None] * (k + 2)
            for j in range(1, k + 2):
                v = self.var()
                cur[j] = v
                if prev[j] is not None:
                    self.add([-prev[j], v])
                lo = j - w
                if lo <= 0:
                    self.add([-l, v])
                elif prev[lo] is not None:
                    self.add([-l, -prev[lo], v])
            prev = cur
            self.add([-prev[k + 1]])


def encode(spec, out):
    n = spec["n"]
    gens = spec.get("gens") or [list(range(1, n + 1))]
    oid, orbs = orbits(n, gens)
    cnf = Cnf()
    x = [cnf.var() for _ in orbs]
    forbidden = set()
    for t, w in spec.get("miss", []):
        for b in blocks_meeting(n, w, t + 1):
            forbidden.add(oid[b])
    for f in spec.get("fixed_out", []):
        forbidden.add(oid[tuple(f)])
    # positions no free column may hold: only the fixed columns hold them
    fixed = {oid[tuple(f)] for f in spec.get("fixed_in", [])}
    for p in spec.get("outside", []):
        for k, orb in enumerate(orbs):
            if k not in fixed and any(p in b for b in orb):
                forbidden.add(k)
    for k in forbidden:
        cnf.add([-x[k]])
    for f in spec.get("fixed_in", []):
        cnf.add([x[oid[tuple(f)]]])
    # sets the cover demands skip (with their orbits): a table's open triples
    exempt = set()
    for e in spec.get("exempt", []):
        stack = [tuple(sorted(e))]
        while stack:
            y = stack.pop()
            if y in exempt:
                continue
            exempt.add(y)
            stack.extend(tuple(sorted(g[p - 1] for p in y)) for g in gens)
    for t, m, lam in spec.get("cover", []):
        for s in set_orbit_reps(n, m, gens):
            if s in exempt:
                continue
            weight = {}
            for b in blocks_meeting(n, s, t):
                weight[oid[b]] = weight.get(oid[b], 0) + 1
            if t < m:
                # a set of m wants one column with t of it: the orbit counts once
                items = [(1, x[k]) for k in weight if k not in forbidden]
            else:
                items = [(c, x[k]) for k, c in weight.items() if k not in forbidden]
            cnf.at_least(items, lam)
    for t, most in spec.get("most", []):
        for s in set_orbit_reps(n, t, gens):
            weight = {}
            for b in blocks_meeting(n, s, t):
                weight[oid[b]] = weight.get(oid[b], 0) + 1
            cnf.at_most([(c, x[k]) for k, c in weight.items() if k not in forbidden], most)
    if "count" in spec:
        cnf.at_most([(len(orbs[k]), x[k]) for k in range(len(orbs)) if k not in forbidden],
                    spec["count"])
    # usage of every position: [least, greatest]
    if "usage" in spec:
        umin, umax = spec["usage"]
        for p in range(1, n + 1):
            items = [(sum(1 for b in orbs[k] if p in b), x[k]) for k in range(len(orbs))
                     if k not in forbidden]
            cnf.at_least(items, umin)
            cnf.at_most(items, umax)
    # lexicographic windows [lo, hi, k]: exactly k columns strictly between lo and hi
    for lo, hi, k in spec.get("windows", []):
        lo, hi = tuple(lo), tuple(hi)
        items = {}
        for j, orb in enumerate(orbs):
            c = sum(1 for b in orb if lo < b < hi)
            if c and j not in forbidden:
                items[j] = c
        if k == 0:
            for j in items:
                cnf.add([-x[j]])
        else:
            cnf.at_least([(c, x[j]) for j, c in items.items()], k)
            cnf.at_most([(c, x[j]) for j, c in items.items()], k)
    if "count_min" in spec:
        cnf.at_least([(len(orbs[k]), x[k]) for k in range(len(orbs)) if k not in forbidden],
                     spec["count_min"])
    with open(out, "w") as f:
        f.write("p cnf %d %d\n" % (cnf.nv, len(cnf.clauses)))
        for c in cnf.clauses:
            f.write(" ".join(map(str, c)) + " 0\n")
    with open(out + ".map", "w") as f:
        json.dump({"n": n, "orbits": orbs}, f)
    sizes = {}
    for o in orbs:
        sizes[len(o)] = sizes.get(len(o), 0) + 1
    print("orbits", len(orbs), "sizes", sizes, "vars", cnf.nv, "clauses", len(cnf.clauses),
          "forbidden", len(forbidden), file=sys.stderr)


def decode(cnf_path, model_path):
    info = json.load(open(cnf_path + ".map"))
    true = set()
    for line in open(model_path):
        if line.startswith("v"):
            for tok in line.split()[1:]:
                v = int(tok)
                if v > 0:
                    true.add(v)
    cols = []
    for k, orb in enumerate(info["orbits"]):
        if k + 1 in true:
            cols.extend(tuple(b) for b in orb)
    for c in sorted(cols):
        print(" ".join(map(str, c)))




def lazy_solve(spec, base, seconds, rounds=60, seed=1):
    """Solve with the demands "T if M" of spec["lazy"] ([[T, M], ...]) added only for
    the sets a model breaks (counter-example rounds); returns the columns or None."""
    import subprocess
    n = spec["n"]
    gens = spec.get("gens") or [list(range(1, n + 1))]
    oid, orbs = orbits(n, gens)
    encode(spec, base)
    extra = []
    for r in range(rounds):
        lines = open(base).read().split("\n", 1)
        nv, nc = map(int, lines[0].split()[2:4])
        with open(base + ".lazy", "w") as f:
            f.write("p cnf %d %d\n" % (nv, nc + len(extra)))
            f.write(lines[1])
            for c in extra:
                f.write(" ".join(map(str, c)) + " 0\n")
        res = subprocess.run([programs.program("timeout"), str(seconds), programs.program("cadical"), "-q", "--seed=%d" % seed] + os.environ.get("CADOPTS", "").split() + [
                              base + ".lazy"], capture_output=True, text=True)
        if res.returncode != 10:
            print("round", r, "rc", res.returncode, file=sys.stderr)
            return None
        true = {int(t) for line in res.stdout.splitlines() if line.startswith("v")
                for t in line.split()[1:] if int(t) > 0}
        cols = [tuple(b) for k, orb in enumerate(orbs) if k + 1 in true for b in orb]
        masks = [sum(1 << p for p in c) for c in cols]
        bad = []
        for t, m in spec.get("lazy", []):
            for s in itertools.combinations(range(1, n + 1), m):
                sm = sum(1 << p for p in s)
                if all(bin(sm & b).count("1") < t for b in masks):
                    bad.append((t, s))
        print("round", r, "columns", len(cols), "broken", len(bad), file=sys.stderr)
        if not bad:
            return cols
        seen = set()
        for t, s in bad:
            lits = sorted({oid[b] + 1 for b in blocks_meeting(n, s, t)})
            key = tuple(lits)
            if key not in seen:
                seen.add(key)
                extra.append(lits)
    return None


def pad(spec, cols):
    """Adds the first sets of six, ascending, that no miss set forbids, up to the count."""
    have = set(cols)
    out = list(cols)
    for b in itertools.combinations(range(1, spec["n"] + 1), 6):
        if len(out) >= spec["count"]:
            break
        if b in have or any(len(set(b) & set(w)) > t for t, w in spec.get("miss", [])):
            continue
        out.append(b)
    return sorted(out)


def stringa(c, keep_blank=False):
    """The column string: two characters a position, a last blank kept on request."""
    s = "".join("%-2d" % p if p < 10 else "%d" % p for p in c)
    return s if keep_blank else s.rstrip()


def main():
    if sys.argv[1] == "encode":
        encode(json.load(open(sys.argv[2])), sys.argv[3])
    elif sys.argv[1] == "lazy":
        spec = json.load(open(sys.argv[2]))
        cols = lazy_solve(spec, sys.argv[3], int(sys.argv[4]),
                          seed=int(sys.argv[5]) if len(sys.argv) > 5 else 1)
        if cols is None:
            sys.exit(1)
        for c in sorted(cols):
            print(" ".join(map(str, c)))
    else:
        decode(sys.argv[2], sys.argv[3])


if __name__ == "__main__":
    main()

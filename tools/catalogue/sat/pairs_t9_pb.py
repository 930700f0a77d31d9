#!/usr/bin/env python3
"""The six-number 2-if-2 tables on 58 and 60 numbers built on T(9): one
pseudo-Boolean model for clasp (Debian package clasp, which reads OPB), the
input files of klb-anneal pairs-36to38 anneal, and exact repairs of its states.

On 60 numbers the table keeps 59 columns of T(9): none through 5 or 36, the
columns through 22 whose group-1 position is in --a-out left out (four of 1, 2,
3, 4, 6, 7, 9; their three others stay, and must stay in the table on 58 too)
and one more column (--other: its first two positions); 69 further columns, no
column of T(9), of the table on 59 or of the table on 61, strictly between the
first and last column, every degree 12 to 14.

  pairs_t9_pb.py files 60 PREFIX --a-out 1,2,3,9 --other 1,10
      PREFIX.keep (the 59 kept columns, then the first and last column) and
      PREFIX.forbid, for klb-anneal pairs-36to38 anneal (the table on 60 came
      from these: see its # made by: line)
  pairs_t9_pb.py model 60 OUT.opb [--a-out ..] [--other ..]
      the further columns as one clasp model: candidates repeat no pair of a
      kept column (130,074 of them), every pair covered, degrees, the count
  pairs_t9_pb.py lns 60 STATE K ROUNDS SECONDS SEED OUT [--least P]
      K further columns of a state freed a round, clasp asked for K that
      leave fewer pairs open (candidates serving at least P wanted pairs)
  pairs_t9_pb.py cover 60 STATE M ROUNDS SECONDS SEED OUT
      an open pair and the points of M further columns through it: every
      further column inside them freed, cbc asked for no more columns inside
      them covering what the others leave there
Tried on 60: the clasp model (fixed left-out columns 1,2,3,9 and 1,10), 29 min
with no model; lns (K = 10 to 14, 20 to 30 s a round) and cover (M = 3 or 5)
from states with 4 or 2 pairs open: no round answered within its time.

On 58 numbers:

T(9) is the set of 81 transversal columns of order 9 on positions 1..54 (six
groups of nine), made by the same rule as Trasversali(9) in construct.cpp.
The model chooses the columns of T(9) left out (on 58: "8 1122364253", four
more through 22 and four more through 36) and the further columns among the
candidates: six-sets whose positions of different groups only pair where a
left-out column of T(9) held them (a further column never repeats a pair of a
kept transversal column). Constraints: every pair covered, each position's
degree, no pair more than three times and the count of pairs held two and
three times, the first and last columns, no column of the table on 57, and
six further columns shared with the table on 59.

  pairs_t9_pb.py model 58 OUT.opb [--restrict] [--redundant] [--a-out 4,5,6,7]
      --restrict    a column spanning several groups lies in one left-out
                    column, or is 22 and/or 36 with positions of one group
      --redundant   adds implied sums (outer positions meet 54..57 group
                    positions, every group position meets the four outer ones
                    and its eight group mates, 3+ columns without an outer
                    position, 6..12 outer pairs)
      --a-out       the columns through 22 left out, by their position in 1..9
      --cnf         DIMACS CNF instead of OPB (for cadical); decode reads
                    cadical's model the same way
      --loose       without the first and last column, the table on 57 and
                    the columns shared with 59 (what the further columns
                    and their counts alone allow)
  pairs_t9_pb.py decode OUT.opb MODEL
      prints the further columns (a data section body) from clasp's output
  pairs_t9_pb.py files 58 PREFIX --a-out 1,3,5,9 --b-out 2,4,6,7
      inputs for klb-anneal pairs-36to38 anneal on 58 numbers: PREFIX.keep (the 72 kept
      columns of T(9), then the first and last column), PREFIX.forbid (T(9),
      the table on 57, every column before the first or after the last) and
      PREFIX.deg (each position's degree); the left-out columns through 22
      (--a-out) and through 36 (--b-out) by their position in 1..9

Runs tried (clasp 3.3.5, one thread each), none reached a model or a proof:
  --restrict, 30 min; --restrict --redundant, 8 min; the same with
  --a-out 4,5,6,7 (30 min, crafty) and 4,6,7,9 (18 min); without --restrict
  (34607 candidates), 7 min and, with --redundant --a-out 4,5,6,7, 22 min.
Those runs had the outer positions 55..58 in three further columns, not
twelve (their degree was counted as if they lay in nine columns of T(9)), so
the model could not be satisfied; cadical 1.5.3 proved that of the --cnf
model (with and without --loose) within 5 min. Fixed since: the --cnf model
(34607 candidates, the left-out columns free; 4.6 million variables) ran 30
min under cadical, default and --sat, with no answer either way.
A variant whose further columns were only the left-out columns less 22/36
plus outer positions, stars of 22 and 36 over one group, and columns inside
one group with the outer positions was found unsatisfiable (clasp, 190 s),
likely with the same fault in the outer degrees (that variant is not kept).
"""
import argparse
import collections
import itertools
import pickle
import sys
import os

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401

ROOT = __file__.rsplit('/tools/', 1)[0]
DATA = ROOT + '/data/embed/catalogue/o6_g22_search.txt'


def gf9():
    def dig(a):
        return [a % 3, a // 3]

    def und(d):
        return d[0] + 3 * d[1]

    def add(a, b):
        x, y = dig(a), dig(b)
        return und([(x[0] + y[0]) % 3, (x[1] + y[1]) % 3])

    def neg(a):
        x = dig(a)
        return und([(-x[0]) % 3, (-x[1]) % 3])

    def mul(a, b):
        x, y = dig(a), dig(b)
        r = [0, 0, 0, 0]
        for i in range(2):
            for j in range(2):
                r[i + j] = (r[i + j] + x[i] * y[j]) % 3
        for i in (3, 2):  # reduce by w^2 + w + 2
            c = r[i]
            if c:
                for j, m in enumerate([2, 1, 1]):
                    r[i - 2 + j] = (r[i - 2 + j] - c * m) % 3
        return und(r[:2])

    return add, neg, mul


def trasversali9():
    add, neg, mul = gf9()
    out = []
    for x0 in range(9):
        for x1 in range(9):
            c = [1 + x0, 10 + x1] + [9 * g + 1 + add(x1, neg(mul(g - 1, x0))) for g in range(2, 6)]
            out.append(tuple(sorted(c)))
    return out


def col(s):
    s = s.strip().strip('"')
    return tuple(int(s[i:i + 2]) for i in range(0, len(s), 2) if s[i:i + 2].strip())


def fmt(c):
    return ''.join(('%d ' % p if p < 10 else '%d' % p) for p in c)


def section(key):
    out, on = [], False
    for line in open(DATA):
        line = line.strip()
        if line.startswith('['):
            on = line == '[' + key + ']'
        elif on and line.startswith('"'):
            out.append(col(line))
    return out


def cyclic(bases, m):
    return {tuple(sorted(p if p > m else (p - 1 + s) % m + 1 for p in b))
            for b, n in bases for s in range(n)}


class Pb:
    def __init__(self):
        self.nv, self.cons = 0, []

    def var(self):
        self.nv += 1
        return self.nv

    def add(self, terms, op, rhs):
        self.cons.append((terms, op, rhs))

    def write(self, path):
        with open(path, 'w') as f:
            f.write('* #variable= %d #constraint= %d\n' % (self.nv, len(self.cons)))
            for terms, op, rhs in self.cons:
                f.write(' '.join('%+d x%d' % t for t in terms) + ' %s %d ;\n' % (op, rhs))

    def write_cnf(self, path):
        """The same model as DIMACS CNF (for cadical): every constraint has
        unit coefficients, so it is a count of literals, encoded by a
        sequential counter cut at the bound (x_1..x_n numbered as in OPB)."""
        nv, clauses = self.nv, []

        def new():
            nonlocal nv
            nv += 1
            return nv

        def at_least(lits, k):
            # Count over the literals or, when fewer, their negations.
            if k <= 0:
                return
            if k > len(lits):
                clauses.append([])
                return
            if k == 1:
                clauses.append(list(lits))
                return
            if k > len(lits) // 2:
                at_most([-v for v in lits], len(lits) - k)
                return
            prev = [None] * (k + 1)  # prev[j]: at least j of the literals so far
            for v in lits:
                cur = [None] * (k + 1)
                for j in range(1, k + 1):
                    a, b = prev[j], (prev[j - 1] if j > 1 else True)
                    if a is None and b is None:
                        continue
                    t = cur[j] = new()  # t -> a or (b and v)
                    if b is True:
                        clauses.append([-t] + ([a] if a else []) + [v])
                    elif b is None:
                        clauses.append([-t, a])
                    else:
                        clauses.append([-t] + ([a] if a else []) + [b])
                        clauses.append([-t] + ([a] if a else []) + [v])
                prev = cur
            clauses.append([prev[k]] if prev[k] else [])

        def at_most(lits, k):
            if k < 0:
                clauses.append([])
                return
            if k >= len(lits):
                return
            if k == 0:
                clauses.extend([-v] for v in lits)
                return
            if k >= len(lits) // 2 and len(lits) - k <= k:
                at_least([-v for v in lits], len(lits) - k)
                return
            prev = [None] * (k + 2)
            for v in lits:
                cur = [None] * (k + 2)
                for j in range(1, k + 2):
                    a, b = prev[j], (prev[j - 1] if j > 1 else True)
                    if a is None and b is None:
                        continue
                    t = cur[j] = new()  # (a or (b and v)) -> t
                    if a:
                        clauses.append([-a, t])
                    if b is True:
                        clauses.append([-v, t])
                    elif b is not None:
                        clauses.append([-b, -v, t])
                prev = cur
            if prev[k + 1]:
                clauses.append([-prev[k + 1]])

        for terms, op, rhs in self.cons:
            lits = [v if c > 0 else -v for c, v in terms]
            k = rhs + sum(1 for c, _ in terms if c < 0)  # -v = (not v) - 1
            at_least(lits, k)
            if op == '=':
                at_most(lits, k)
        with open(path, 'w') as f:
            f.write('p cnf %d %d\n' % (nv, len(clauses)))
            for c in clauses:
                f.write(' '.join(map(str, c)) + ' 0\n')


def model58(out, restrict, redundant, a_out, cnf=False, loose=False):
    n = 58
    t9 = trasversali9()
    t9set = set(t9)
    grp = lambda p: (p - 1) // 9 if p <= 54 else -1
    cross = lambda a, b: grp(a) >= 0 and grp(b) >= 0 and grp(a) != grp(b)
    d = (8, 11, 22, 36, 42, 53)
    a = [c for c in t9 if 22 in c and 36 not in c]
    b = [c for c in t9 if 36 in c and 22 not in c]
    owner = {pr: c for c in [d] + a + b for pr in itertools.combinations(c, 2)}
    first, last = (1, 2, 3, 5, 6, 58), (48, 49, 50, 51, 53, 55)
    n57 = cyclic([((1, 2, 4, 8, 26, 46), 57), ((1, 6, 17, 27, 35, 44), 57)], 57)

    def allowed(t):
        if not restrict:
            return True
        sg = [p for p in t if p <= 54]
        if len({grp(p) for p in sg}) <= 1 or any(set(sg) <= set(c) for c in [d] + a + b):
            return True
        return len({grp(p) for p in sg if p not in (22, 36)}) <= 1

    ok = lambda x, y: not cross(x, y) or (min(x, y), max(x, y)) in owner
    adj = {p: {q for q in range(1, n + 1) if q != p and ok(p, q)} for p in range(1, n + 1)}
    cands = []

    def grow(cur, cand):
        if len(cur) == 6:
            t = tuple(cur)
            if t not in t9set and (loose or first <= t <= last and t not in n57) and allowed(t):
                cands.append(t)
            return
        for q in sorted(cand):
            if q > cur[-1]:
                grow(cur + [q], cand & adj[q])

    for p in range(1, n + 1):
        grow([p], {q for q in adj[p] if q > p})
    n59 = set(section('O6N59F0G22V01')) - t9set
    target = {p: 12 for p in range(1, n + 1)}
    target[5] = 14
    for p in (6, 14, 42, 53):
        target[p] = 13
    pb = Pb()
    x = {s: pb.var() for s in cands}
    y = {c: pb.var() for c in a + b}  # true: left out
    pb.add([(1, y[c]) for c in a], '=', 4)
    pb.add([(1, y[c]) for c in b], '=', 4)
    if a_out:
        for c in a:
            pb.add([(1, y[c])], '=', 1 if c[0] in a_out else 0)
    bypair, bypos = collections.defaultdict(list), collections.defaultdict(list)
    for s, v in x.items():
        need = set()
        for pr in itertools.combinations(s, 2):
            bypair[pr].append(v)
            if cross(*pr) and owner[pr] != d:
                need.add(owner[pr])
        for c in need:
            pb.add([(-1, v), (1, y[c])], '>=', 0)
        for p in s:
            bypos[p].append(v)
    z2, z3 = [], []
    for i in range(1, n + 1):
        for j in range(i + 1, n + 1):
            pr, vs = (i, j), bypair.get((i, j), [])
            if cross(i, j) and pr not in owner:
                continue  # held once by a kept transversal column
            if cross(i, j) and owner[pr] != d:
                pb.add([(1, v) for v in vs] + [(-1, y[owner[pr]])], '>=', 0)
            else:
                pb.add([(1, v) for v in vs], '>=', 1)
            if len(vs) >= 2:  # held k times: at most 1 + [>=2] + [>=3]
                terms = [(-1, v) for v in vs]
                u = pb.var()
                z2.append(u)
                terms.append((1, u))
                if len(vs) >= 3:
                    w = pb.var()
                    z3.append(w)
                    terms.append((1, w))
                    pb.add([(1, u), (-1, w)], '>=', 0)
                pb.add(terms, '>=', -1)
    # With exact degrees the excess is fixed (102): these caps make it 54 + 2 * 24.
    pb.add([(-1, v) for v in z2], '>=', -78)
    pb.add([(-1, v) for v in z3], '>=', -24)
    for p in range(1, n + 1):
        k = target[p] - (9 if p <= 54 else 0) + (1 if p in d else 0)  # 55..58 lie in no column of T(9)
        pb.add([(1, v) for v in bypos[p]] + [(-1, y[c]) for c in a + b if p in c], '=', k)
    if not loose:
        pb.add([(1, x[first])], '=', 1)
        pb.add([(1, x[last])], '=', 1)
        pb.add([(1, x[s]) for s in n59 if s in x], '=', 6)
    if redundant:
        outer = lambda s: sum(1 for q in s if q > 54)
        for o in range(55, 59):
            pb.add([(6 - outer(s), x[s]) for s in cands if o in s], '>=', 54)
            pb.add([(-(6 - outer(s)), x[s]) for s in cands if o in s], '>=', -57)
        for p in range(1, 55):
            pb.add([(outer(s), x[s]) for s in cands if p in s and outer(s)], '>=', 4)
            mates = lambda s: sum(1 for q in s if q != p and q <= 54 and grp(q) == grp(p))
            pb.add([(mates(s), x[s]) for s in cands if p in s and mates(s)], '>=', 8)
        pb.add([(1, x[s]) for s in cands if outer(s) == 0], '>=', 3)
        pairs = lambda s: outer(s) * (outer(s) - 1) // 2
        pb.add([(pairs(s), x[s]) for s in cands if pairs(s)], '>=', 6)
        pb.add([(-pairs(s), x[s]) for s in cands if pairs(s)], '>=', -12)
    pb.write_cnf(out) if cnf else pb.write(out)
    with open(out + '.map', 'wb') as f:
        pickle.dump(x, f)
    print('candidates %d, variables %d, constraints %d' % (len(cands), pb.nv, len(pb.cons)),
          file=sys.stderr)


def files58(prefix, a_out, b_out):
    t9 = trasversali9()
    d = (8, 11, 22, 36, 42, 53)
    out = {d} | {c for c in t9 if 22 in c and 36 not in c and c[0] in a_out} | \
        {c for c in t9 if 36 in c and 22 not in c and c[0] in b_out}
    if len(out) != 9:
        sys.exit('four columns through 22 and four through 36, please')
    first, last = (1, 2, 3, 5, 6, 58), (48, 49, 50, 51, 53, 55)

    def write(path, cols):
        with open(path, 'w') as f:
            f.writelines(' '.join(map(str, c)) + '\n' for c in cols)

    write(prefix + '.keep', [c for c in t9 if c not in out] + [first, last])
    forbid = set(t9) | cyclic([((1, 2, 4, 8, 26, 46), 57), ((1, 6, 17, 27, 35, 44), 57)], 57)
    forbid |= {(1, 2, 3) + r for r in itertools.combinations(range(4, 59), 3) if (1, 2, 3) + r < first}
    forbid |= {c for c in itertools.combinations(range(48, 59), 6) if c > last}
    write(prefix + '.forbid', sorted(forbid))
    deg = [12] * 58
    deg[4] = 14
    for p in (6, 14, 42, 53):
        deg[p - 1] = 13
    with open(prefix + '.deg', 'w') as f:
        f.write(' '.join(map(str, deg)) + '\n')


N60_FIRST, N60_LAST = (1, 2, 3, 7, 8, 58), (46, 49, 51, 53, 54, 55)


def table61():
    """The table on 61 numbers by its rule (the table on 60 shares no column with it)."""
    return cyclic([((1, 2, 4, 8, 34, 45), 60), ((1, 6, 21, 31, 39, 52), 60),
                   ((1, 13, 25, 37, 49, 61), 12)], 60)


def t9_kept60(a_out, other):
    """The 59 columns of T(9) the table on 60 keeps: none through 5 or 36, the
    columns through 22 whose group-1 position is in a_out left out, and one
    more column (other: its group-1 and group-2 positions)."""
    t9 = trasversali9()
    drop = [c for c in t9 if 5 in c or 36 in c]
    drop += [c for c in t9 if 22 in c and c[0] in a_out and c not in drop]
    drop += [c for c in t9 if c[:2] == tuple(other) and c not in drop]
    if len(drop) != 22 or any(22 in c for c in t9 if c[:2] == tuple(other)):
        sys.exit('four columns through 22 (not through 5 or 36) and one other, please')
    return [c for c in t9 if c not in drop]


def files60(prefix, a_out, other):
    kept = t9_kept60(a_out, other)

    def write(path, cols):
        with open(path, 'w') as f:
            f.writelines(' '.join(map(str, c)) + '\n' for c in cols)

    write(prefix + '.keep', kept + [N60_FIRST, N60_LAST])
    # The further columns repeat no column of T(9), of the table on 59 (the two
    # share only columns of T(9)) nor of the table on 61.
    write(prefix + '.forbid', sorted(set(trasversali9()) | set(section('O6N59F0G22V01')) | table61()))


def model60(out, a_out, other, dmin=12, dmax=14):
    """The 69 further columns of the table on 60 beside the 59 kept columns of
    T(9): candidates repeat no pair of a kept column (so their pairs across
    groups lie in left-out columns or hold 5, 36 or 55..60), sort between the
    first and last column and are no column of T(9), of the table on 59 or of
    the table on 61; every pair covered, each degree within dmin..dmax."""
    n = 60
    kept = t9_kept60(a_out, other)
    held = {pr for c in kept for pr in itertools.combinations(c, 2)}
    forbid = set(trasversali9()) | set(section('O6N59F0G22V01')) | table61()
    adj = {p: {q for q in range(1, n + 1) if q != p and (min(p, q), max(p, q)) not in held}
           for p in range(1, n + 1)}
    cands = []

    def grow(cur, cand):
        if len(cur) == 6:
            t = tuple(cur)
            if N60_FIRST <= t <= N60_LAST and t not in forbid:
                cands.append(t)
            return
        for q in sorted(cand):
            grow(cur + [q], cand & adj[q] & set(range(q + 1, n + 1)))

    for p in range(1, n + 1):
        grow([p], {q for q in adj[p] if q > p})
    pb = Pb()
    x = {s: pb.var() for s in cands}
    bypair, bypos = collections.defaultdict(list), collections.defaultdict(list)
    for s, v in x.items():
        for pr in itertools.combinations(s, 2):
            bypair[pr].append(v)
        for q in s:
            bypos[q].append(v)
    for pr in itertools.combinations(range(1, n + 1), 2):
        if pr not in held:
            pb.add([(1, v) for v in bypair[pr]], '>=', 1)
    base = collections.Counter(q for c in kept for q in c)
    for q in range(1, n + 1):
        pb.add([(1, v) for v in bypos[q]], '>=', dmin - base[q])
        pb.add([(-1, v) for v in bypos[q]], '>=', base[q] - dmax)
    pb.add([(1, v) for v in x.values()], '=', 128 - len(kept))
    pb.add([(1, x[N60_FIRST])], '=', 1)
    pb.add([(1, x[N60_LAST])], '=', 1)
    pb.write(out)
    with open(out + '.map', 'wb') as f:
        pickle.dump(x, f)
    print('candidates %d, variables %d, constraints %d' % (len(cands), pb.nv, len(pb.cons)),
          file=sys.stderr)


def candidates60(kept, forbid):
    """Six-sets in the order window of the table on 60 that repeat no pair of
    a kept column of T(9) and are not forbidden."""
    n = 60
    held = {pr for c in kept for pr in itertools.combinations(c, 2)}
    adj = {p: {q for q in range(p + 1, n + 1) if (p, q) not in held} for p in range(1, n + 1)}
    out = []

    def grow(cur, cand):
        if len(cur) == 6:
            t = tuple(cur)
            if N60_FIRST <= t <= N60_LAST and t not in forbid:
                out.append(t)
            return
        for q in sorted(cand):
            grow(cur + [q], cand & adj[q])

    for p in range(1, n + 1):
        grow([p], adj[p])
    return out


def lns60(state, k, rounds, seconds, seed, out, a_out, other, least=4, dmin=12, dmax=14):
    """Exact repair of a state of the table on 60 (its 128 columns, one a line,
    positions blank-separated): k further columns freed a round (those through
    a position of an open pair first), clasp asked for k columns among the
    candidates and the freed ones that leave the fewest pairs open within the
    degrees; the state improves or stays. Writes out (the best state) and,
    once whole, out.table (a data section body)."""
    import random
    import subprocess
    rng = random.Random(seed)
    kept = t9_kept60(a_out, other)
    forbid = set(trasversali9()) | set(section('O6N59F0G22V01')) | table61()
    pool = candidates60(kept, forbid)
    cols = [tuple(sorted(map(int, l.split()))) for l in open(state) if l.strip() and l[0] != '#']
    fixed = set(kept) | {N60_FIRST, N60_LAST}
    free = [c for c in cols if c not in fixed]
    if len(free) != 128 - len(fixed):
        sys.exit('the state holds %d further columns, not %d' % (len(free), 128 - len(fixed)))
    allpairs = list(itertools.combinations(range(1, 61), 2))

    def opens(cs):
        cov = {pr for c in cs for pr in itertools.combinations(c, 2)}
        return [pr for pr in allpairs if pr not in cov]

    best = len(opens(list(fixed) + free))
    print('start: %d pairs open' % best, file=sys.stderr)
    for r in range(rounds):
        if best == 0:
            break
        hot = {p for pr in opens(list(fixed) + free) for p in pr}
        near = [c for c in free if hot & set(c)]
        rng.shuffle(near)
        far = [c for c in free if c not in near]
        rng.shuffle(far)
        out_cols = (near[:k // 2] + far)[:k] if len(near) > k // 2 else near + far[:k - len(near)]
        stay = [c for c in free if c not in out_cols]
        base = list(fixed) + stay
        covb = {pr for c in base for pr in itertools.combinations(c, 2)}
        need = [pr for pr in allpairs if pr not in covb]
        needs = set(need)
        have = set(base)
        # Candidates serving few of the pairs wanted are left out (the model
        # stays small); the freed columns always stay candidates.
        cand = sorted({c for c in pool if c not in have and
                       sum(pr in needs for pr in itertools.combinations(c, 2)) >= least} | set(out_cols))
        deg = collections.Counter(p for c in base for p in c)
        pb = Pb()
        x = {c: pb.var() for c in cand}
        bypair = collections.defaultdict(list)
        bypos = collections.defaultdict(list)
        for c, v in x.items():
            for pr in itertools.combinations(c, 2):
                if pr in needs:
                    bypair[pr].append(v)
            for p in c:
                bypos[p].append(v)
        u = {}
        for pr in need:
            u[pr] = pb.var()
            pb.add([(1, v) for v in bypair[pr]] + [(1, u[pr])], '>=', 1)
        for p in range(1, 61):
            pb.add([(1, v) for v in bypos[p]], '>=', dmin - deg[p])
            pb.add([(-1, v) for v in bypos[p]], '>=', deg[p] - dmax)
        pb.add([(1, v) for v in x.values()], '=', len(out_cols))
        pb.add([(-1, v) for v in u.values()], '>=', -(best - 1) if best > 0 else 0)
        path = out + '.round.opb'
        pb.write(path)
        with open(path) as f:
            body = f.read()
        with open(path, 'w') as f:
            f.write(body.split('\n', 1)[0] + '\n' + 'min: ' + ' '.join('+1 x%d' % v for v in u.values())
                    + ' ;\n' + body.split('\n', 1)[1])
        res = subprocess.run([programs.program('clasp'), path, '--time-limit=%d' % seconds, '--seed=%d' % rng.randrange(1 << 20)],
                             capture_output=True, text=True)
        true, got = set(), False
        for line in res.stdout.splitlines():
            if line.startswith('v '):
                true = {int(t.lstrip('x')) for t in line.split()[1:] if not t.startswith('-')}
                got = True
        if not got:
            st = [l[2:] for l in res.stdout.splitlines() if l.startswith('s ')]
            print('round %d: %d candidates, no answer (%s)' % (r, len(cand), st[0] if st else '?'),
                  file=sys.stderr)
            continue
        new = [c for c, v in x.items() if v in true]
        left = len(opens(list(fixed) + stay + new))
        print('round %d: %d candidates, %d open' % (r, len(cand), left), file=sys.stderr)
        if left < best:
            best, free = left, stay + new
            with open(out, 'w') as f:
                f.writelines(' '.join(map(str, c)) + '\n' for c in sorted(list(fixed) + free))
    if best == 0:
        with open(out + '.table', 'w') as f:
            f.writelines('"%s"\n' % fmt(c) for c in sorted(list(fixed) + free))
    print('best %d open' % best, file=sys.stderr)
    return best


def cover60(state, m, rounds, seconds, seed, out, a_out, other, dmin=12, dmax=14):
    """Exact repair of a state of the table on 60 by cbc over a point set: an
    open pair, the points of m further columns through either of its
    positions, every further column inside those points freed; cbc asked for
    the fewest columns inside them (six-sets in the order window, none
    forbidden) covering what the others leave there, each degree within
    dmin..dmax. No more than were freed closes the pair and opens none (pairs
    outside the points keep their columns); fewer, and the spare ones are
    padded. Writes out (the best state) and, once whole, out.table."""
    import os
    import random
    import subprocess
    import tempfile
    rng = random.Random(seed)
    kept = t9_kept60(a_out, other)
    forbid = set(trasversali9()) | set(section('O6N59F0G22V01')) | table61()
    fixed = set(kept) | {N60_FIRST, N60_LAST}
    cols = [tuple(sorted(map(int, l.split()))) for l in open(state) if l.strip() and l[0] != '#']
    free = [c for c in cols if c not in fixed]
    allpairs = list(itertools.combinations(range(1, 61), 2))

    def opens(cs):
        cov = {pr for c in cs for pr in itertools.combinations(c, 2)}
        return [pr for pr in allpairs if pr not in cov]

    cur = opens(list(fixed) + free)
    print('start: %d pairs open' % len(cur), file=sys.stderr)
    for r in range(rounds):
        if not cur:
            break
        a, b = rng.choice(cur)
        through = [c for c in free if a in c or b in c]
        rng.shuffle(through)
        pts = {a, b}
        for c in through[:m]:
            pts |= set(c)
        inside = [c for c in free if set(c) <= pts]
        stay = [c for c in free if not set(c) <= pts]
        base = list(fixed) + stay
        covb = {pr for c in base for pr in itertools.combinations(c, 2)}
        need = [pr for pr in itertools.combinations(sorted(pts), 2) if pr not in covb]
        have = set(base)
        cand = [c for c in itertools.combinations(sorted(pts), 6)
                if N60_FIRST < c < N60_LAST and c not in forbid and c not in have]
        deg = collections.Counter(p for c in base for p in c)
        with tempfile.TemporaryDirectory() as d:
            lp, sol = os.path.join(d, 'm.lp'), os.path.join(d, 'm.sol')
            with open(lp, 'w') as f:
                f.write('Minimize\n obj: ' + ' + '.join('x%d' % i for i in range(len(cand))) + '\nSubject To\n')
                byp = collections.defaultdict(list)
                bypos = collections.defaultdict(list)
                for i, c in enumerate(cand):
                    for pr in itertools.combinations(c, 2):
                        byp[pr].append(i)
                    for p in c:
                        bypos[p].append(i)
                for j, pr in enumerate(need):
                    f.write(' p%d: ' % j + ' + '.join('x%d' % i for i in byp[pr]) + ' >= 1\n')
                for p in sorted(pts):
                    terms = ' + '.join('x%d' % i for i in bypos[p])
                    f.write(' lo%d: %s >= %d\n' % (p, terms, dmin - deg[p]))
                    f.write(' hi%d: %s <= %d\n' % (p, terms, dmax - deg[p]))
                f.write(' n: ' + ' + '.join('x%d' % i for i in range(len(cand))) + ' <= %d\n' % len(inside))
                f.write('Binary\n' + ' '.join('x%d' % i for i in range(len(cand))) + '\nEnd\n')
            subprocess.run([programs.program('cbc'), lp, 'sec', str(seconds), 'randomSeed', str(rng.randrange(1, 1 << 20)),
                            'solve', 'solu', sol], capture_output=True, text=True)
            got = None
            if os.path.exists(sol):
                lines = open(sol).read().splitlines()
                if lines and ('Optimal' in lines[0] or 'Stopped' in lines[0]) and 'infeasible' not in lines[0]:
                    got = [cand[int(w[1][1:])] for w in (l.split() for l in lines[1:])
                           if len(w) >= 3 and w[1].startswith('x') and float(w[2]) > 0.5]
        if got is not None:  # a run stopped on time may report a partial answer
            covg = {pr for c in got for pr in itertools.combinations(c, 2)}
            if any(pr not in covg for pr in need) or len(got) > len(inside):
                got = None
        if got is None:
            print('round %d: %d points, %d freed, no answer' % (r, len(pts), len(inside)), file=sys.stderr)
            continue
        new = stay + got
        # Pad with columns of low degrees, in the window, new and allowed.
        while len(new) < len(free):
            dg = collections.Counter(p for c in list(fixed) + new for p in c)
            low = sorted(range(1, 61), key=lambda p: (dg[p], rng.random()))
            pad = None
            for c in itertools.combinations(low[:14], 6):
                c = tuple(sorted(c))
                if N60_FIRST < c < N60_LAST and c not in forbid and c not in set(new) \
                        and all(dg[p] < dmax for p in c):
                    pad = c
                    break
            if pad is None:
                break
            new.append(pad)
        if len(new) != len(free):
            continue
        left = opens(list(fixed) + new)
        print('round %d: %d points, %d freed, %d back, %d open' % (r, len(pts), len(inside), len(got), len(left)),
              file=sys.stderr)
        if len(left) <= len(cur):
            free, cur = new, left
            with open(out, 'w') as f:
                f.writelines(' '.join(map(str, c)) + '\n' for c in sorted(list(fixed) + free))
    if not cur:
        with open(out + '.table', 'w') as f:
            f.writelines('"%s"\n' % fmt(c) for c in sorted(list(fixed) + free))
    print('best %d open' % len(cur), file=sys.stderr)
    return len(cur)


def decode(opb, model):
    with open(opb + '.map', 'rb') as f:
        x = pickle.load(f)
    true = set()
    for line in open(model):
        if line.startswith('v '):
            true |= {int(t.lstrip('x')) for t in line.split()[1:] if not t.startswith('-')} - {0}
    for s in sorted(s for s, v in x.items() if v in true):
        print('"%s"' % fmt(s))


def main():
    ap = argparse.ArgumentParser()
    sub = ap.add_subparsers(dest='cmd', required=True)
    m = sub.add_parser('model')
    m.add_argument('n', type=int, choices=[58, 60])
    m.add_argument('out')
    m.add_argument('--restrict', action='store_true')
    m.add_argument('--redundant', action='store_true')
    m.add_argument('--a-out', default='')
    m.add_argument('--cnf', action='store_true')
    m.add_argument('--loose', action='store_true')
    m.add_argument('--other', default='1,10')
    fl = sub.add_parser('files')
    fl.add_argument('n', type=int, choices=[58, 60])
    fl.add_argument('prefix')
    fl.add_argument('--a-out', required=True)
    fl.add_argument('--b-out', default='')
    fl.add_argument('--other', default='', help='60: the further left-out column of T(9), '
                    'by its first two positions (e.g. 1,10)')
    ln = sub.add_parser('lns')
    ln.add_argument('n', type=int, choices=[60])
    ln.add_argument('state')
    ln.add_argument('k', type=int)
    ln.add_argument('rounds', type=int)
    ln.add_argument('seconds', type=int)
    ln.add_argument('seed', type=int)
    ln.add_argument('out')
    ln.add_argument('--a-out', default='1,2,3,9')
    ln.add_argument('--other', default='1,10')
    ln.add_argument('--least', type=int, default=4, help='pairs wanted a candidate must serve')
    cv = sub.add_parser('cover')
    cv.add_argument('n', type=int, choices=[60])
    for a in ('state',):
        cv.add_argument(a)
    for a in ('m', 'rounds', 'seconds', 'seed'):
        cv.add_argument(a, type=int)
    cv.add_argument('out')
    cv.add_argument('--a-out', default='1,2,3,9')
    cv.add_argument('--other', default='1,10')
    dc = sub.add_parser('decode')
    dc.add_argument('opb')
    dc.add_argument('model')
    args = ap.parse_args()
    if args.cmd == 'model' and args.n == 60:
        model60(args.out, [int(v) for v in (args.a_out or '1,2,3,9').split(',')],
                [int(v) for v in args.other.split(',')])
    elif args.cmd == 'model':
        a_out = [int(v) for v in args.a_out.split(',') if v]
        model58(args.out, args.restrict, args.redundant, a_out, args.cnf, args.loose)
    elif args.cmd == 'cover':
        sys.exit(0 if cover60(args.state, args.m, args.rounds, args.seconds, args.seed, args.out,
                              [int(v) for v in args.a_out.split(',')],
                              [int(v) for v in args.other.split(',')]) == 0 else 1)
    elif args.cmd == 'lns':
        sys.exit(0 if lns60(args.state, args.k, args.rounds, args.seconds, args.seed, args.out,
                            [int(v) for v in args.a_out.split(',')],
                            [int(v) for v in args.other.split(',')], args.least) == 0 else 1)
    elif args.cmd == 'files' and args.n == 60:
        files60(args.prefix, [int(v) for v in args.a_out.split(',')],
                [int(v) for v in args.other.split(',')])
    elif args.cmd == 'files':
        if not args.b_out:
            sys.exit('files 58: --b-out, the left-out columns through 36, please')
        files58(args.prefix, [int(v) for v in args.a_out.split(',')], [int(v) for v in args.b_out.split(',')])
    else:
        decode(args.opb, args.model)


if __name__ == '__main__':
    main()

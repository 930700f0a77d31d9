#!/usr/bin/env python3
"""Four-number pair coverings with stated pair multiplicities, as SAT models for cadical.

Two models share one statement (a JSON file, or a dict of tools/catalogue/sat/pairs_named_statements.py):

  direct STATEMENT SECONDS SEED OUT    the columns as unions of orbits of a permutation group
                                  (`gens`, none: every column its own orbit); pair
                                  multiplicities, counts of doubled and tripled pairs,
                                  column counts per position, fixed and forbidden columns
  rename STATEMENT COVER SECONDS SEED OUT
                                  a renaming of the positions of a covering found or built
                                  elsewhere (COVER, one column a line) onto the statement:
                                  stated pairs and column counts kept, stated columns hit,
                                  the order window (no column but the stated ones before the
                                  last stated first column or after the first stated last
                                  one) and the one-digit rule held; `sym` asks that the
                                  renamed table be closed under a permutation, COVER then
                                  naming the matching one on a line `# sym: images`
  involution COVER FIXED A,B SECONDS SEED OUT
                                  an automorphism of order two of COVER (FIXED fixed points,
                                  A and B exchanged), written as COVER's `# sym:` line
  plus DESIGN [SEED]              a design (37 or 40) and one position more: its columns a
                                  split of the others into triples (drawn by SEED) and one
                                  column with 1
  join STATEMENT OUT FILE...            the columns of the files as one table, checked and written
  cut DESIGN POSITIONS            a design (37 or 40: the Steiner system of the catalogue's
                                  table; or a file of columns) less the positions given
                                  (columns through them left out, the others renumbered)
  extend STATEMENT BASE SECONDS SEED OUT
                                  BASE's columns kept (a design cut down, say) and the
                                  columns left chosen among all four-sets, as `direct`
  tabu STATEMENT INSTANCE [START] the statement as a problem for `klb-anneal cover-tabu-file`
                                  (every pair an element asked of as many columns as it
                                  must lie in, the stated columns kept out, the window and
                                  the one-digit rule on the candidates; START's columns as
                                  "s" lines); only for statements whose every pair has one
                                  multiplicity and whose count leaves no pair to spare, so
                                  that a whole answer is exact
  untabu STATEMENT INSTANCE ANSWER OUT
                                  the answer of cover-tabu-file back as the table, checked

STATEMENT keys: v, b, gens, mult (default allowed multiplicities, e.g. [1] or [1, 2]),
pairs ([[a, b, m], ...] stated multiplicities), doubled / tripled (how many pairs lie in
two / three columns), deg ([lo, hi] for every position) and degs ({"p": [lo, hi]}),
fixed (column strings that must be there), first / last (the table's first and last
column strings, in order), order ("lex" or "free": the order the output is written in),
max9 (only stated columns may have every position below 10), apart ([[anchor, [positions]],
...]: no column through the anchor holds two of the positions), sym (images of 1..v),
forbid (column strings that must not be there), key (the data section's name); with a
BASE, minnew (the least number of pairs the base leaves open that a column added must
hold) and minnew_through ({"p": k}: k for the columns through p); rename only: views
([{"map": images of labels 1..v, "above": a column string}, ...]: read through the map, as
a table that renumbers the design onto its positions shows it, no column but a stated one
sorts after `above`).

OUT gets the columns in the statement's order as quoted two-character fields under a
`# made by:` line; nothing is written when the solver finds no answer in time.
"""
import itertools
import json
import os
import random
import subprocess
import sys
import tempfile

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401


def fields(s):
    s = s.strip().strip('"')
    return tuple(sorted(int(s[i:i + 2]) for i in range(0, len(s), 2)))


def text(c):
    out = "".join(f"{p:<2d}" for p in sorted(c))
    return out.rstrip()


class Cnf:
    def __init__(self):
        self.n = 0
        self.cl = []

    def var(self):
        self.n += 1
        return self.n

    def add(self, c):
        self.cl.append(c)

    def totalizer(self, lits, cap):
        """Unary count of lits: out[k-1] true iff at least k are true (k <= cap)."""
        if not lits:
            return []
        nodes = [[l] for l in lits]
        while len(nodes) > 1:
            nxt = []
            for i in range(0, len(nodes) - 1, 2):
                a, b = nodes[i], nodes[i + 1]
                m = min(cap, len(a) + len(b))
                o = [self.var() for _ in range(m)]
                for i1 in range(len(a) + 1):
                    for j1 in range(len(b) + 1):
                        k = i1 + j1
                        # at least i1 of a and j1 of b -> at least k
                        if 1 <= k <= m:
                            c = [o[k - 1]]
                            if i1: c.append(-a[i1 - 1])
                            if j1: c.append(-b[j1 - 1])
                            self.add(c)
                        # fewer than i1+1 of a and fewer than j1+1 of b -> fewer than k+1
                        if k + 1 <= m:
                            c = [-o[k]]
                            if i1 < len(a): c.append(a[i1])
                            if j1 < len(b): c.append(b[j1])
                            self.add(c)
                nxt.append(o)
            if len(nodes) % 2:
                nxt.append(nodes[-1])
            nodes = nxt
        return nodes[0]

    def count_in(self, lits, allowed, counted=True):
        """The number of true lits lies in `allowed`; returns ge(k), "at least k"
        (None when not `counted`: then at most one may be taken by a ladder)."""
        n = len(lits)
        hi = max(allowed)
        if allowed == {0}:
            for l in lits:
                self.add([-l])
            return lambda k: k <= 0
        if not counted and (allowed == {1} or allowed == {0, 1}):
            # a ladder: at most one (and at least one when 0 is not allowed)
            if allowed == {1}:
                self.add(list(lits))
            prev = None
            for l in lits:
                s = self.var()
                self.add([-l, s])
                if prev is not None:
                    self.add([-prev, s])
                    self.add([-l, -prev])
                prev = s
            return None
        cap = min(hi + 1, n)
        o = self.totalizer(lits, cap) if cap > 0 else []

        def ge(k):
            if k <= 0:
                return True
            if k > min(n, hi):
                return False
            return o[k - 1]
        if hi + 1 <= n:
            self.add([-o[hi]])
        for k in range(0, min(hi, n) + 1):
            if k in allowed:
                continue
            c = []
            if k >= 1:
                c.append(-o[k - 1])
            if k + 1 <= min(n, hi):
                c.append(o[k])
            self.add(c)
        if min(allowed) > n:
            self.add([])
        return ge

    def exactly(self, a, b):
        """A literal (or constant) for: a and not b, a and b literals or constants."""
        if a is False or b is True:
            return False
        if a is True and b is False:
            return True
        d = self.var()
        if a is True:
            self.add([-d, -b]); self.add([d, b])
        elif b is False:
            self.add([-d, a]); self.add([d, -a])
        else:
            self.add([-d, a]); self.add([-d, -b]); self.add([d, -a, b])
        return d

    def solve(self, secs, seed):
        fd, path = tempfile.mkstemp(suffix=".cnf")
        with os.fdopen(fd, "w") as f:
            f.write(f"p cnf {self.n} {len(self.cl)}\n")
            for c in self.cl:
                f.write(" ".join(map(str, c)) + " 0\n")
        r = subprocess.run([programs.program("cadical"), "-q", f"--seed={seed}", "-t", str(int(secs)), path],
                           capture_output=True, text=True)
        os.unlink(path)
        val = set()
        status = None
        for line in r.stdout.splitlines():
            if line.startswith("s "):
                status = line[2:].strip()
            elif line.startswith("v "):
                for t in line[2:].split():
                    t = int(t)
                    if t > 0:
                        val.add(t)
        return status, val


def load_statement(arg):
    if os.path.exists(arg):
        with open(arg) as f:
            return json.load(f)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import pairs_named_statements
    return pairs_named_statements.STATEMENTS[arg]


def target_mult(st):
    v = st["v"]
    default = set(st.get("mult", [1]))
    named = {}
    for a, b, m in st.get("pairs", []):
        named[(min(a, b), max(a, b))] = m
    return default, named


def target_deg(st):
    v = st["v"]
    lo, hi = st.get("deg", [0, 10 ** 6])
    d = {p: set(range(lo, hi + 1)) for p in range(1, v + 1)}
    for p, (l, h) in st.get("degs", {}).items():
        d[int(p)] = set(range(l, h + 1))
    return d


def stated_columns(st):
    cols = []
    for s in st.get("first", []) + st.get("fixed", []) + st.get("last", []):
        c = fields(s)
        if c not in cols:
            cols.append(c)
    return cols


def thresholds(st):
    """No column but a stated one sorts before lo or after hi (`below`, `above`
    stand for them when the table's ends lie outside the columns searched)."""
    first = [fields(s) for s in st.get("first", [])]
    last = [fields(s) for s in st.get("last", [])]
    lo = fields(st["below"]) if "below" in st else (first[-1] if first else None)
    hi = fields(st["above"]) if "above" in st else (last[0] if last else None)
    return lo, hi


def window_forbidden(st, c):
    """True when column c may not stand in the table unless stated."""
    lo, hi = thresholds(st)
    if st.get("order", "lex") == "lex":
        if lo and c < lo:
            return True
        if hi and c > hi:
            return True
    if st.get("max9") and max(c) <= 9:
        return True
    return False


def write_out(st, cols, out, made_by):
    stated = stated_columns(st)
    first = [fields(s) for s in st.get("first", [])]
    last = [fields(s) for s in st.get("last", [])]
    if st.get("order", "lex") == "lex":
        order = sorted(cols)
    else:
        rest = sorted(c for c in cols if c not in first and c not in last)
        order = first + rest + last
    assert sorted(order) == sorted(cols)
    with open(out, "w") as f:
        f.write(f"# made by: {made_by}\n")
        if st.get("key"):
            f.write(f"[{st['key']}]\n")
        for c in order:
            f.write(f'"{text(c)}"\n')


def check(st, cols):
    """What the statement binds, checked on a finished table: a list of faults."""
    v, b = st["v"], st["b"]
    bad = []
    if len(cols) != b or len(set(cols)) != b:
        bad.append(f"{len(cols)} columns ({len(set(cols))} distinct), want {b}")
    m = {}
    deg = {p: 0 for p in range(1, v + 1)}
    for c in cols:
        for p in c:
            deg[p] += 1
        for q in itertools.combinations(c, 2):
            m[q] = m.get(q, 0) + 1
    default, named = target_mult(st)
    for q in itertools.combinations(range(1, v + 1), 2):
        k = m.get(q, 0)
        want = {named[q]} if q in named else default
        if k not in want:
            bad.append(f"pair {q} in {k}")
    for key, w in (("doubled", 2), ("tripled", 3)):
        if key in st:
            n = sum(1 for k in m.values() if k == w)
            if n != st[key]:
                bad.append(f"{n} pairs in {w}, want {st[key]}")
    td = target_deg(st)
    for p in range(1, v + 1):
        if deg[p] not in td[p]:
            bad.append(f"position {p} in {deg[p]} columns")
    for c in stated_columns(st):
        if c not in cols:
            bad.append(f"stated column {text(c)} missing")
    stated = stated_columns(st)
    for c in cols:
        if c not in stated and window_forbidden(st, c):
            bad.append(f"column {text(c)} outside the window")
    for anchor, group in st.get("apart", []):
        for c in cols:
            if anchor in c and len(set(c) & set(group)) > 1:
                bad.append(f"column {text(c)} holds two of {group}")
    if st.get("sym"):
        g = st["sym"]
        s = set(cols)
        for c in cols:
            if tuple(sorted(g[p - 1] for p in c)) not in s:
                bad.append(f"image of {text(c)} missing")
                break
    return bad


# ---------------------------------------------------------------------------------
def orbits_of(v, gens, k):
    oid, orbs = {}, []
    for s in itertools.combinations(range(1, v + 1), k):
        if s in oid:
            continue
        orb = [s]
        oid[s] = len(orbs)
        i = 0
        while i < len(orb):
            x = orb[i]
            i += 1
            for g in gens:
                y = tuple(sorted(g[p - 1] for p in x))
                if y not in oid:
                    oid[y] = len(orbs)
                    orb.append(y)
        orbs.append(orb)
    return oid, orbs


def direct(st, secs, seed, base=()):
    v, b = st["v"], st["b"]
    gens = st.get("gens", [])
    boid, borbs = orbits_of(v, gens, 4)
    poid, porbs = orbits_of(v, gens, 2)
    xoid, xorbs = orbits_of(v, gens, 1)
    cnf = Cnf()
    base = [tuple(sorted(c)) for c in base]
    baseset = set(base)
    var = {}
    stated = stated_columns(st)
    forbid = set(fields(s) for s in st.get("forbid", []))
    covered = set()
    for c in base:
        covered.update(itertools.combinations(tuple(sorted(c)), 2))
    minnew = st.get("minnew", 0)
    for j, orb in enumerate(borbs):
        if any(c in baseset for c in orb):
            continue
        need = minnew
        for p, k in st.get("minnew_through", {}).items():
            if int(p) in orb[0]:
                need = min(need, k)
        if need and sum(1 for q in itertools.combinations(orb[0], 2) if q not in covered) < need \
                and orb[0] not in stated_columns(st):
            continue
        var[j] = cnf.var()
        if any(c in forbid or (c not in stated and window_forbidden(st, c)) for c in orb):
            cnf.add([-var[j]])
    for c in stated:
        if c in baseset:
            continue
        cnf.add([var[boid[c]]])
    base = list(base)
    # base coverage
    bm, bd = {}, {}
    for c in base:
        for p in c:
            bd[p] = bd.get(p, 0) + 1
        for q in itertools.combinations(c, 2):
            bm[q] = bm.get(q, 0) + 1
    # pairs
    default, named = target_mult(st)
    exact = len(default) == 1
    # the count follows from the pairs when every multiplicity is fixed, or when the
    # doubled (and tripled) pairs are counted
    if not exact and not ("doubled" in st and (max(default) <= 2 or "tripled" in st)):
        lits = []
        for j, x in var.items():
            lits += [x] * len(borbs[j])
        cnf.count_in(lits, {b - len(base)})
    dlits, tlits = [], []
    inc = {}
    for j in var:
        for c in borbs[j]:
            for q in itertools.combinations(c, 2):
                inc.setdefault(q, []).append(var[j])
    for orb in porbs:
        q = orb[0]
        allowed = {named[q]} if q in named else set(default)
        for q2 in orb[1:]:
            a2 = {named[q2]} if q2 in named else set(default)
            if a2 != allowed:
                raise SystemExit(f"pair orbit of {q} mixes multiplicities")
        off = bm.get(q, 0)
        allowed = {k - off for k in allowed if k - off >= 0}
        counted = ("doubled" in st or "tripled" in st) and q not in named
        ge = cnf.count_in(inc.get(q, []), allowed, counted)
        if ge is None:
            continue
        if "doubled" in st and q not in named:
            d = cnf.exactly(ge(2 - off), ge(3 - off))
            if d is True:
                raise SystemExit("doubled pair fixed by the base")
            if d is not False:
                dlits += [d] * len(orb)
        if "tripled" in st and q not in named:
            t = cnf.exactly(ge(3 - off), ge(4 - off))
            if t is not False:
                tlits += [t] * len(orb)
    if "doubled" in st:
        fixed2 = 0
        for q, k in named.items():
            if k == 2:
                fixed2 += 1
        cnf.count_in(dlits, {st["doubled"] - fixed2})
    if "tripled" in st:
        fixed3 = sum(1 for k in named.values() if k == 3)
        cnf.count_in(tlits, {st["tripled"] - fixed3})
    # degrees
    td = target_deg(st)
    pinc = {}
    for j in var:
        for c in borbs[j]:
            for p in c:
                pinc.setdefault(p, []).append(var[j])
    for orb in ([] if exact else xorbs):
        p = orb[0][0]
        allowed = {k - bd.get(p, 0) for k in td[p] if k - bd.get(p, 0) >= 0}
        if len(allowed) > 40:
            continue
        cnf.count_in(pinc.get(p, []), allowed)
    print(f"direct: {len(var)} orbit variables, {cnf.n} variables, {len(cnf.cl)} clauses",
          file=sys.stderr)
    status, val = cnf.solve(secs, seed)
    print(f"cadical: {status}", file=sys.stderr)
    if status != "SATISFIABLE":
        return None
    cols = list(base)
    for j, x in var.items():
        if x in val:
            cols += borbs[j]
    return sorted(cols)


# ---------------------------------------------------------------------------------
def rename(st, cover, secs, seed, csym=None):
    v = st["v"]
    cols = [tuple(sorted(c)) for c in cover]
    if len(cols) != st["b"]:
        raise SystemExit(f"covering has {len(cols)} columns, want {st['b']}")
    cnf = Cnf()
    P = range(1, v + 1)
    x = {(p, l): cnf.var() for p in P for l in P}
    for p in P:
        cnf.add([x[p, l] for l in P])
        for l1, l2 in itertools.combinations(P, 2):
            cnf.add([-x[p, l1], -x[p, l2]])
    for l in P:
        cnf.add([x[p, l] for p in P])
        for p1, p2 in itertools.combinations(P, 2):
            cnf.add([-x[p1, l], -x[p2, l]])
    # covering's multiplicities and degrees
    m, deg = {}, {p: 0 for p in P}
    for c in cols:
        for p in c:
            deg[p] += 1
        for q in itertools.combinations(c, 2):
            m[q] = m.get(q, 0) + 1
    default, named = target_mult(st)
    td = target_deg(st)
    for p in P:
        for l in P:
            if deg[p] not in td[l]:
                cnf.add([-x[p, l]])
    tpairs = list(itertools.combinations(P, 2))
    special_t = [q for q in tpairs if (q in named and named[q] != 1) or
                 (q in named and 1 not in default)]
    for q in itertools.combinations(P, 2):
        mc = m.get(q, 0)
        targets = tpairs if (mc != 1 or 1 not in default) else special_t
        for t in targets:
            allowed = {named[t]} if t in named else default
            if mc in allowed:
                continue
            a, bq = q
            c, d = t
            cnf.add([-x[a, c], -x[bq, d]])
            cnf.add([-x[a, d], -x[bq, c]])
    # apart: no column through the anchor holds two of the set (this places the
    # anchor's columns in the list order around a stated column)
    for anchor, group in st.get("apart", []):
        for c in cols:
            for r in c:
                rest = [p for p in c if p != r]
                for p1, p2 in itertools.permutations(rest, 2):
                    for a1, a2 in itertools.combinations(group, 2):
                        cnf.add([-x[r, anchor], -x[p1, a1], -x[p2, a2]])
    # symmetry: the renamed table closed under st["sym"]
    if st.get("sym"):
        tsym = st["sym"]
        if csym is None:
            raise SystemExit("the covering names no permutation (# sym: line)")
        for p in P:
            for l in P:
                cnf.add([-x[p, l], x[csym[p - 1], tsym[l - 1]]])
    # stated columns: each the image of some column
    stated = stated_columns(st)
    hit = {}
    for F in stated:
        ys = []
        for j, c in enumerate(cols):
            y = cnf.var()
            ys.append(y)
            hit.setdefault(j, []).append(y)
            for p in c:
                cnf.add([-y] + [x[p, l] for l in F])
        cnf.add(ys)
    # order encoding: r[p, a] = label(p) < a, for a = 1..v+1
    r = {}
    for p in P:
        for a in range(1, v + 2):
            if a == 1:
                continue
            r[p, a] = cnf.var()
            for l in range(1, a):
                cnf.add([-x[p, l], r[p, a]])
            cnf.add([-r[p, a]] + [x[p, l] for l in range(1, a)])

    def lt(p, a):  # literal or True/False
        if a <= 1:
            return False
        if a > v:
            return True
        return r[p, a]

    # a view: the labels read through a map (a table that renumbers the design
    # onto its own positions); vlt(p, a): the image of label(p) is below a
    vr = {}

    def vlt(view, p, a):
        ls = [x[p, l] for l in P if view[l - 1] < a]
        if not ls:
            return False
        if len(ls) == v:
            return True
        key = (tuple(view), p, a)
        if key not in vr:
            g = cnf.var()
            for y in ls:
                cnf.add([-y, g])
            cnf.add([-g] + ls)
            vr[key] = g
        return vr[key]

    def atleast(lits, k):
        """A literal that is true when at least k of lits are (one direction)."""
        lits = [l for l in lits if l is not False]
        t = sum(1 for l in lits if l is True)
        lits = [l for l in lits if l is not True]
        k -= t
        if k <= 0:
            return True
        if k > len(lits):
            return False
        g = cnf.var()
        for sub in itertools.combinations(lits, k):
            cnf.add([g] + [-l for l in sub])
        return g

    def gor(ls):
        ls = [l for l in ls if l is not False]
        if any(l is True for l in ls):
            return True
        if not ls:
            return False
        g = cnf.var()
        for l in ls:
            cnf.add([-l, g])
        return g

    def gand(ls):
        if any(l is False for l in ls):
            return False
        ls = [l for l in ls if l is not True]
        if not ls:
            return True
        g = cnf.var()
        cnf.add([g] + [-l for l in ls])
        return g

    def less(c, T):
        """Image of c lexicographically below T (true whenever it is)."""
        def branch(k):
            if k == 4:
                return False
            s_lt = atleast([lt(p, T[k]) for p in c], k + 1)
            s_le = atleast([lt(p, T[k] + 1) for p in c], k + 1)
            return gor([s_lt, gand([s_le, branch(k + 1)])])
        return branch(0)

    def more(c, T, view=None):
        def ge(a, k):  # s_k >= a (k from 1): at least 5-k labels >= a
            ls = []
            for p in c:
                l = lt(p, a) if view is None else vlt(view, p, a)
                ls.append(True if l is False else False if l is True else -l)
            return atleast(ls, 5 - k)

        def branch(k):
            if k == 4:
                return False
            return gor([ge(T[k] + 1, k + 1), gand([ge(T[k], k + 1), branch(k + 1)])])
        return branch(0)

    lo, hi = thresholds(st)
    lex = st.get("order", "lex") == "lex"
    for j, c in enumerate(cols):
        free = hit.get(j, [])
        if lex and lo:
            g = less(c, lo)
            if g is True:
                cnf.add(free)
            elif g is not False:
                cnf.add([-g] + free)
        if lex and hi:
            g = more(c, hi)
            if g is True:
                cnf.add(free)
            elif g is not False:
                cnf.add([-g] + free)
        for w in st.get("views", []):
            g = more(c, fields(w["above"]), w["map"])
            if g is True:
                cnf.add(free)
            elif g is not False:
                cnf.add([-g] + free)
        if st.get("max9"):
            g = atleast([lt(p, 10) for p in c], 4)
            if g is True:
                cnf.add(free)
            elif g is not False:
                cnf.add([-g] + free)
    print(f"rename: {cnf.n} variables, {len(cnf.cl)} clauses", file=sys.stderr)
    status, val = cnf.solve(secs, seed)
    print(f"cadical: {status}", file=sys.stderr)
    if status != "SATISFIABLE":
        return None
    pi = {}
    for p in P:
        for l in P:
            if x[p, l] in val:
                pi[p] = l
    return sorted(tuple(sorted(pi[p] for p in c)) for c in cols)


def develop(bases, m, short=()):
    out = set()
    for b in bases:
        for t in range(m):
            out.add(tuple(sorted((p - 1 + t) % m + 1 if p <= m else p for p in b)))
    return sorted(out)


def design(name):
    """The Steiner systems of the catalogue's tables on 37 and 40 (their rules)."""
    if name == "37":
        return develop([(1, 2, 4, 25), (1, 5, 27, 33), (1, 8, 18, 26)], 37)
    if name == "40":
        cols = develop([(1, 2, 7, 32), (1, 3, 13, 24), (1, 4, 8, 23)], 39)
        cols += [(1 + t, 14 + t, 27 + t, 40) for t in range(13)]
        return sorted(cols)
    if os.path.exists(name):
        return read_cover(name)[0]
    raise SystemExit("designs: 37, 40 or a file of columns")


def cut(cols, gone, v):
    """The columns that keep four positions once `gone` is left out, renumbered 1..;
    the columns cut down to fewer positions are what is left to cover."""
    keep = [p for p in range(1, v + 1) if p not in gone]
    new = {p: i + 1 for i, p in enumerate(keep)}
    return [tuple(new[p] for p in c) for c in cols if not set(c) & set(gone)]


def involution(cols, v, fixed, swap, secs, seed):
    """An automorphism of order two of the covering with `fixed` fixed points that
    exchanges the pair `swap`, or None."""
    cnf = Cnf()
    P = range(1, v + 1)
    x = {(p, q): cnf.var() for p in P for q in P}
    for p in P:
        cnf.add([x[p, q] for q in P])
        for q1, q2 in itertools.combinations(P, 2):
            cnf.add([-x[p, q1], -x[p, q2]])
    for p in P:
        for q in P:
            cnf.add([-x[p, q], x[q, p]])
    a, b = swap
    cnf.add([x[a, b]])
    cnf.count_in([x[p, p] for p in P], {fixed})
    through = {}
    for c in cols:
        for q in itertools.combinations(c, 2):
            through.setdefault(q, []).append(c)
    for c in cols:
        for p1, p2 in itertools.permutations(c, 2):
            if len(through[tuple(sorted((p1, p2)))]) > 1:
                continue
            rest = [p for p in c if p not in (p1, p2)]
            for u, w in itertools.permutations(P, 2):
                bl = through.get(tuple(sorted((u, w))), [])
                if len(bl) != 1:
                    cnf.add([-x[p1, u], -x[p2, w]])
                    continue
                others = [t for t in bl[0] if t not in (u, w)]
                for r in rest:
                    cnf.add([-x[p1, u], -x[p2, w]] + [x[r, t] for t in others])
    status, val = cnf.solve(secs, seed)
    print(f"cadical: {status}", file=sys.stderr)
    if status != "SATISFIABLE":
        return None
    return [next(q for q in P if x[p, q] in val) for p in P]


def tabu_problem(st):
    """The elements (pairs still to hold, with how often) and the candidate columns
    of the statement, the stated columns taken."""
    v, b = st["v"], st["b"]
    default, named = target_mult(st)
    if len(default) != 1 or any(key in st for key in ("doubled", "tripled", "gens")):
        raise SystemExit("tabu: every pair needs one stated multiplicity (no doubled/tripled counts, no group)")
    stated = stated_columns(st)
    left = {}
    for q in itertools.combinations(range(1, v + 1), 2):
        left[q] = named.get(q, next(iter(default)))
    for c in stated:
        for q in itertools.combinations(c, 2):
            left[q] -= 1
    if any(n < 0 for n in left.values()):
        raise SystemExit("tabu: the stated columns hold a pair too often")
    if sum(left.values()) != 6 * (b - len(stated)):
        raise SystemExit(f"tabu: {sum(left.values())} pair incidences left for {b - len(stated)} columns: not exact")
    pairs = [q for q in sorted(left) if left[q] > 0]
    index = {q: i for i, q in enumerate(pairs)}
    cands = []
    for c in itertools.combinations(range(1, v + 1), 4):
        if c in stated or window_forbidden(st, c):
            continue
        if any(a in c and len(set(c) & set(g)) > 1 for a, g in st.get("apart", [])):
            continue
        qs = list(itertools.combinations(c, 2))
        if any(left[q] == 0 for q in qs):
            continue
        cands.append((c, [index[q] for q in qs]))
    return pairs, [left[q] for q in pairs], cands, b - len(stated)


def write_tabu(st, path, start=()):
    pairs, need, cands, free = tabu_problem(st)
    where = {c: i for i, (c, _) in enumerate(cands)}
    with open(path, "w") as f:
        f.write(f"# {st.get('key', 'statement')}: {len(pairs)} pairs, {len(cands)} candidates, {free} to choose\n")
        f.write(f"elements {len(pairs)}\nt 2\nquota {free}\n")
        for i, n in enumerate(need):
            if n != 1:
                f.write(f"need {i} {n}\n")
        for c, qs in cands:
            mask = sum(1 << (p - 1) for p in c)
            f.write(f"c 0 -1 {mask} {' '.join(map(str, qs))}\n")
        for c in start:
            if c in where:
                f.write(f"s {where[c]}\n")
    print(f"{len(pairs)} pairs, {len(cands)} candidates, {free} to choose", file=sys.stderr)


def read_tabu(st, answer):
    _, _, cands, _ = tabu_problem(st)
    chosen = []
    with open(answer) as f:
        for line in f:
            if line.startswith("x "):
                chosen.append(cands[int(line.split()[1])][0])
    return sorted(chosen + stated_columns(st))


def read_cover(path):
    cols, sym = [], None
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("# sym:"):
                sym = [int(t) for t in line[6:].split()]
                continue
            if not line or line.startswith("#") or line.startswith("["):
                continue
            if line.startswith('"'):
                cols.append(fields(line))
            else:
                cols.append(tuple(sorted(int(t) for t in line.replace(",", " ").split())))
    return cols, sym


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return
    mode = sys.argv[1]
    cmd = "python3 tools/catalogue/sat/pairs_named_4.py " + " ".join(sys.argv[1:])
    if mode == "direct":
        st = load_statement(sys.argv[2])
        secs, seed, out = int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
        cols = direct(st, secs, seed)
    elif mode == "extend":
        st = load_statement(sys.argv[2])
        base, _ = read_cover(sys.argv[3])
        secs, seed, out = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
        cols = direct(st, secs, seed, base)
    elif mode == "rename":
        st = load_statement(sys.argv[2])
        cover, csym = read_cover(sys.argv[3])
        secs, seed, out = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
        cols = rename(st, cover, secs, seed, csym)
    elif mode == "cut":
        # cut DESIGN POSITIONS [DROP]: a design less the positions (comma list), less
        # the columns DROP (semicolon list); prints the columns kept, renumbered
        name, gone = sys.argv[2], [int(t) for t in sys.argv[3].split(",") if t]
        cols = design(name)
        if len(sys.argv) > 4:
            drop = [tuple(sorted(int(t) for t in d.split())) for d in sys.argv[4].split(";")]
            cols = [c for c in cols if c not in drop]
        v = max(max(c) for c in cols)
        for c in cut(cols, gone, v):
            print(" ".join(map(str, c)))
        return
    elif mode == "plus":
        # plus DESIGN [SEED]: a design on v positions and one more, v + 1, in a column with
        # each triple of a split of 2..v (the first positions, three at a time) and in
        # one column with 1 and the first positions of two of those triples; prints
        # the columns (37: the 124 columns of 38, 40: the 144 columns of 41)
        cols = design(sys.argv[2])
        v = max(max(c) for c in cols)
        rest = list(range(2, v + 1))
        if len(sys.argv) > 3:  # SEED: the split drawn at random
            random.Random(int(sys.argv[3])).shuffle(rest)
        trip = [rest[i:i + 3] for i in range(0, len(rest) - len(rest) % 3, 3)]
        more = [tuple(sorted(t + [v + 1])) for t in trip]
        left = rest[len(trip) * 3:]
        more.append(tuple(sorted([1] + (left + [trip[0][0], trip[1][0]])[:2] + [v + 1])))
        for c in sorted(cols + more):
            print(" ".join(map(str, c)))
        return
    elif mode == "join":
        # join STATEMENT OUT FILE...: the columns of the files as one table, checked
        st = load_statement(sys.argv[2])
        out = sys.argv[3]
        cols = []
        for f in sys.argv[4:]:
            cols += read_cover(f)[0]
        cols = sorted(cols)
    elif mode == "involution":
        # involution COVER FIXED A,B SECONDS SEED OUT: COVER with an automorphism of
        # order two (FIXED fixed points, A and B exchanged) on its `# sym:` line
        cols, _ = read_cover(sys.argv[2])
        v = max(max(c) for c in cols)
        g = involution(cols, v, int(sys.argv[3]), [int(t) for t in sys.argv[4].split(",")],
                       int(sys.argv[5]), int(sys.argv[6]))
        if g is None:
            print("no answer", file=sys.stderr)
            sys.exit(2)
        with open(sys.argv[7], "w") as f:
            f.write(f"# made by: {cmd}\n# sym: {' '.join(map(str, g))}\n")
            for c in cols:
                f.write(" ".join(map(str, c)) + "\n")
        return
    elif mode == "tabu":
        st = load_statement(sys.argv[2])
        start = read_cover(sys.argv[4])[0] if len(sys.argv) > 4 else ()
        write_tabu(st, sys.argv[3], start)
        return
    elif mode == "untabu":
        st = load_statement(sys.argv[2])
        out = sys.argv[5]
        cols = read_tabu(st, sys.argv[4])
    elif mode == "check":
        st = load_statement(sys.argv[2])
        cols, _ = read_cover(sys.argv[3])
        bad = check(st, cols)
        print("\n".join(bad) if bad else "whole")
        sys.exit(1 if bad else 0)
    else:
        raise SystemExit(__doc__)
    if cols is None:
        print("no answer", file=sys.stderr)
        sys.exit(2)
    bad = check(st, cols) if mode != "extend" or True else []
    if bad:
        print("faults: " + "; ".join(bad[:10]), file=sys.stderr)
        sys.exit(3)
    write_out(st, cols, out, cmd)
    print(f"whole: {out}", file=sys.stderr)


if __name__ == "__main__":
    main()

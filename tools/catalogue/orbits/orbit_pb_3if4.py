#!/usr/bin/env python3
"""Free six-number 3-if-4 tables (no telling columns, no order window) as
unions of whole orbits of one permutation, as a pseudo-Boolean model for clasp:
a variable per orbit of columns, the count as one weighted constraint (each
orbit weighs its size), a clause per orbit of sets of four (some column holds
three of it) and per orbit of pairs. clasp enumerates the models one after the
other; each whole, irredundant table goes to <out>.K (six positions a line), to
be renamed onto the telling columns (rename/tell_3if4.py tries every renaming).

  orbit_pb_3if4.py <n> <count> "<images of 1..n>[;<images>...]" <seconds> <seed> <out> [models [jobfile]]

Environment: C_OPTS, further clasp options (for instance --configuration=crafty).
O_EXCUSE="19 20" (two or three positions; several separated by ";"): the sets
of four holding all of them need not be met, for a design that is the part of a
larger table; O_PAIRS=0: pairs not asked. The excused positions should be fixed
by the group (a whole orbit of sets is left out only when all of it is excused).
Several permutations (separated by ";") generate the group together.
models: how many tables to enumerate at most (default 200).
jobfile: keeps the job's telling columns (the permutation must map each onto
itself) and its order window and forbidden columns: an orbit is a candidate
only when every column of it lies inside the window and none is forbidden.
The tables written then hold the telling columns first and last, the others
in ascending order: no renaming left to do.
"""
import itertools
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sat"))
from repair_3if4 import open_sets, read_job  # noqa: E402
from slots_3if4 import report  # noqa: E402


def excuses_from_env():
    return [frozenset(int(x) for x in e.split()) for e in os.environ.get("O_EXCUSE", "").split(";") if e.strip()]


def open_demands(n, cols, excuses, pairs_asked):
    """The open sets of four that no excuse covers, and the open pairs when asked."""
    sets, unp = open_sets(n, cols)
    return [q for q in sets if not any(e <= set(q) for e in excuses)], unp if pairs_asked else []


def spare_column(n, cols, excuses, pairs_asked):
    """Index of a column whose removal leaves every demand met, else -1."""
    for i in range(len(cols)):
        s4, s2 = open_demands(n, cols[:i] + cols[i + 1:], excuses, pairs_asked)
        if not s4 and not s2:
            return i
    return -1


def main():
    n, count = int(sys.argv[1]), int(sys.argv[2])
    excuses = excuses_from_env()
    pairs_asked = os.environ.get("O_PAIRS", "1") != "0"
    if excuses and len(sys.argv) > 8:
        sys.exit("O_EXCUSE is for a free design, not with a job's telling columns")
    if any(len(e) not in (2, 3) or not e <= set(range(1, n + 1)) for e in excuses):
        sys.exit(f"O_EXCUSE needs two or three positions of 1..{n} each")
    gens = [[0] + [int(x) for x in g.split()] for g in sys.argv[3].split(";")]
    secs, seed, outp = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
    models = int(sys.argv[7]) if len(sys.argv) > 7 else 200
    job = read_job(sys.argv[8]) if len(sys.argv) > 8 else None
    telling = job["first"] + job["last"] if job else []

    def act(s, img=gens[0]):
        return tuple(sorted(img[p] for p in s))

    def orbits(k):
        seen, out = {}, []
        for c in itertools.combinations(range(1, n + 1), k):
            if c in seen:
                continue
            o, todo = {c}, [c]
            while todo:
                x = todo.pop()
                for g in gens:
                    t = act(x, g)
                    if t not in o:
                        o.add(t)
                        todo.append(t)
            for x in o:
                seen[x] = len(out)
            out.append(sorted(o))
        return out

    for c in telling:
        if any(act(c, g) != c for g in gens):
            sys.exit(f"the permutation moves the telling column {c}")
    need = count - len(telling)
    corbs = [o for o in orbits(6) if len(o) <= need]
    if job:
        lo, hi = job["first"][-1], job["last"][0]
        corbs = [o for o in corbs if all(lo < c < hi and c not in job["forbid"] for c in o)]
    tri0, pairs0 = set(), set()
    for c in telling:
        tri0.update(itertools.combinations(c, 3))
        pairs0.update(itertools.combinations(c, 2))
    tri, pairs = {}, {}
    for j, o in enumerate(corbs):
        for c in o:
            for t in itertools.combinations(c, 3):
                tri.setdefault(t, set()).add(j)
            for t in itertools.combinations(c, 2):
                pairs.setdefault(t, set()).add(j)
    rows = []
    for o in orbits(4):
        q = o[0]
        if any(t in tri0 for t in itertools.combinations(q, 3)):
            continue
        if all(any(e <= set(x) for e in excuses) for x in o):
            continue
        rows.append(sorted(set().union(*(tri.get(t, set()) for t in itertools.combinations(q, 3)))))
    for o in orbits(2) if pairs_asked else []:
        if o[0] in pairs0:
            continue
        rows.append(sorted(pairs.get(o[0], set())))
    print(f"{len(corbs)} column orbits, {len(rows)} rows", file=sys.stderr, flush=True)
    if any(not r for r in rows):
        sys.exit("a set of four or a pair that no candidate orbit can close")
    with tempfile.NamedTemporaryFile("w", suffix=".opb", delete=False) as f:
        f.write(f"* #variable= {len(corbs)} #constraint= {len(rows) + 1}\n")
        for r in rows:
            f.write(" ".join(f"+1 x{j + 1}" for j in r) + " >= 1 ;\n")
        f.write(" ".join(f"+{len(o)} x{j + 1}" for j, o in enumerate(corbs)) + f" = {need} ;\n")
        path = f.name
    try:
        p = subprocess.Popen(["clasp", path, f"--time-limit={secs}", f"--seed={seed}", "--verbose=0",
                              f"--models={models}", "--quiet=0"] + os.environ.get("C_OPTS", "").split(), stdout=subprocess.PIPE, text=True)
        found = kept = 0
        last = f"x{len(corbs)}"
        chosen = []
        for line in p.stdout:
            if not line.startswith("v "):
                continue
            # A model spans several lines; it ends with the last variable.
            words = line[2:].split()
            chosen += [int(w[1:]) - 1 for w in words if w.startswith("x")]
            if last not in words and f"-{last}" not in words:
                continue
            model, chosen = sorted(chosen), []
            cols = sorted(c for j in model for c in corbs[j])
            if job:
                cols = job["first"] + cols + job["last"]
            found += 1
            s4, s2 = open_demands(n, cols, excuses, pairs_asked)
            if s4 or s2 or len(cols) != count or spare_column(n, cols, excuses, pairs_asked) >= 0:
                continue
            with open(f"{outp}.{kept}", "w") as g:
                for c in cols:
                    g.write(" ".join(map(str, c)) + " \n")
            kept += 1
            print(f"table {kept}: orbits {model}", file=sys.stderr, flush=True)
            if job and report(job, cols, "python3 tools/catalogue/orbits/orbit_pb_3if4.py "
                              + " ".join(f'"{a}"' if " " in a else a for a in sys.argv[1:])):
                break
        p.wait()
        print(f"{found} models, {kept} whole irredundant tables", file=sys.stderr)
    finally:
        os.unlink(path)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A five-number lotto table "t if m" (every m-set of the positions has t of
them in some column: 4 if 5, 3 if 4) as a set cover over the candidate
columns: a row per m-set that no fixed column serves. Solved by the weighted
set-cover search of klb-orbits (`cover`), or as one pseudo-Boolean model for
clasp (`clasp`: the count one native constraint, and one per kind of column
when the job names groups and kinds).

  lotto5.py cover <job.json> <seed> <seconds> [out]
  lotto5.py clasp <job.json> <seconds> <seed> [out]
  lotto5.py rows <job.json> <rows.lp>        the rows `cover` hands to klb-orbits
  lotto5.py table <job.json> <chosen> [out]  its chosen candidates as a table
  lotto5.py repair <job.json> <state> <k> <seconds> <rounds> <seed> [out]
                                             k columns of a state freed a round,
                                             clasp asked for k that close it

The job (JSON):
  key               the table's key (default "R5N<n>F0G45V01")
  t, m              the guarantee (default 4 and 5)
  n, count          positions and columns
  first             the first columns, in their order (kept at elements 1..)
  ascending         the other columns must all come after the last of them
  fixed             further columns the table holds (anywhere)
  groups            lists of positions; with "kinds" every candidate column
  kinds             is of a listed kind: the sizes of its parts in the groups,
                    largest first, as "3 2" or "1 1 1 1 1", with the count of
                    columns of that kind (null: any count; counts bind `clasp` only)
  group             generators (each the images of 1..n): the other columns
                    are unions of whole orbits of the group they make, a
                    candidate per orbit and a row per orbit of m-sets (clasp
                    weighs each orbit by its size; `cover` takes the orbits of
                    the largest size only)
  models            how many tables clasp may enumerate before giving up on
                    an irredundant one (default 50)

A table found is checked whole and irredundant: when some column can be left
out, the next model is asked for (clasp enumerates). Writes a data section to
`out` (default: stdout): the first columns, then the others in ascending
order. `cover` hands the open m-sets, as rows over the candidates, to the
weighted set-cover search `build/tools/klb-orbits set-cover` (exactly count
less the fixed columns chosen) and writes the section when its cover is
irredundant (a whole cover with a column to spare goes to `out` as a state,
headed "# whole, not irredundant"); `rows` and `table` are its two halves (x0 the first candidate).
With the stated groups and kinds of column as candidates, `cover` closes the
tables on 14 and 15 in a second, where clasp on the same model gave no answer
in 9 minutes and the position-swap annealing of the whole table stalls at 15
five-sets open or more. On 16 and 17, where free and windowed covers stall at
57 to 73 open, whole orbits of a cyclic group (Z4 on four 4-cycles, Z8 on two
8-cycles) close a free table in seconds; `klb-lotto layers <key> 1 60 --free n
count --start TABLE --weights 2 --relabel` then renames it onto the first
columns and the ascending order.
"""
import itertools
import json
import os
import subprocess
import sys
import tempfile
import time

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402
import scratch  # noqa: E402,F401


def field(c):
    s = "".join(f"{p:<2d}" for p in c)
    return s.rstrip() if c[-1] < 10 else s


def parse(s):
    return tuple(sorted(int(s[i:i + 2]) for i in range(0, len(s), 2)))


def kind_of(c, groups):
    where = {p: i for i, g in enumerate(groups) for p in g}
    cnt = [0] * len(groups)
    for p in c:
        cnt[where[p]] += 1
    return " ".join(str(x) for x in sorted((x for x in cnt if x), reverse=True))


def held_by(n, t, m, table):
    """Per m-set, the columns that meet it in t or more."""
    sub = {}
    for j, c in enumerate(table):
        for u in itertools.combinations(c, t):
            sub.setdefault(u, set()).add(j)
    return {s: set().union(*(sub.get(u, set()) for u in itertools.combinations(s, t)))
            for s in itertools.combinations(range(1, n + 1), m)}


def whole(n, t, m, table):
    return all(held_by(n, t, m, table).values())


def spare(n, t, m, table):
    """The columns the guarantee does not need (each alone)."""
    held = {s: sorted(h) for s, h in held_by(n, t, m, table).items()}
    needed = {h[0] for h in held.values() if len(h) == 1}
    return [table[j] for j in range(len(table)) if j not in needed]


def model(job):
    """The candidates, the fixed columns and the open five-sets' rows (1-based)."""
    n, t, m = job["n"], job.get("t", 4), job.get("m", 5)
    first = [parse(s) for s in job.get("first", [])]
    fixed = first + [parse(s) for s in job.get("fixed", []) if parse(s) not in first]
    groups = job.get("groups")
    kinds = job.get("kinds")
    cols = list(itertools.combinations(range(1, n + 1), 5))
    cand = [c for c in cols if c not in fixed]
    if job.get("ascending") and first:
        cand = [c for c in cand if c > max(first)]
    if kinds:
        cand = [c for c in cand if kind_of(c, groups) in kinds]
    # Candidates as orbits (one column each without a group); an m-set is
    # served by an orbit exactly when each of its images is.
    gens = job.get("group", [])
    orbit, seen = {}, set()
    for c in cand:
        if c in seen:
            continue
        o, todo = {c}, [c]
        while todo:
            x = todo.pop()
            for g in gens:
                y = tuple(sorted(g[p - 1] for p in x))
                if y not in o:
                    o.add(y), todo.append(y)
        seen |= o
        orbit[c] = tuple(sorted(o))
    allowed = set(cand)
    cand = [o for o in orbit.values() if allowed.issuperset(o)]
    fixsub = {s for c in fixed for s in itertools.combinations(c, t)}
    by_sub = {}
    for j, o in enumerate(cand):
        for c in o:
            for s in itertools.combinations(c, t):
                by_sub.setdefault(s, []).append(j + 1)
    rows, done = [], set()
    for ms in itertools.combinations(range(1, n + 1), m):
        if ms in done:
            continue
        img, todo = {ms}, [ms]
        while todo:
            x = todo.pop()
            for g in gens:
                y = tuple(sorted(g[p - 1] for p in x))
                if y not in img:
                    img.add(y), todo.append(y)
        done |= img
        subs = list(itertools.combinations(ms, t))
        if any(s in fixsub for s in subs):
            continue
        lits = sorted({v for s in subs for v in by_sub.get(s, ())})
        if not lits:
            sys.exit(f"the set {ms} no candidate serves: no table")
        rows.append(lits)
    return first, fixed, cand, rows


def write_rows(f, rows):
    """The rows as the LP text klb-orbits set-cover reads (x0 the first candidate)."""
    f.write("Minimize\n obj: 0\nSubject To\n")
    for i, r in enumerate(rows):
        f.write(f" r{i}: " + " + ".join(f"x{v - 1}" for v in r) + " >= 1\n")
    f.write("Binary\nEnd\n")


def finish(job, first, fixed, rest, made, out):
    """The section of a whole irredundant table, or None."""
    n, count, t, m = job["n"], job["count"], job.get("t", 4), job.get("m", 5)
    table = first + [c for c in fixed if c not in first] + sorted(rest)
    if len(table) != count or len(set(table)) != count or spare(n, t, m, table):
        return None
    held = held_by(n, t, m, table)
    if not all(held.values()) or len({p for c in table for p in c}) != n:
        return None
    if not job.get("ascending"):
        table = first + sorted(table[len(first):])
    key = job.get("key", f"R5N{n:02d}F0G45V01")
    text = made + "\n" + f"[{key}]\n" + "".join(f'"{field(c)}"\n' for c in table)
    if out:
        open(out, "w").write(text)
    else:
        sys.stdout.write(text)
    return text


def main():
    mode, job_path = sys.argv[1], sys.argv[2]
    job = json.load(open(job_path))
    n, count = job["n"], job["count"]
    groups, kinds = job.get("groups"), job.get("kinds")
    first, fixed, cand, rows = model(job)
    if mode == "rows":
        with open(sys.argv[3], "w") as f:
            write_rows(f, rows)
        print(f"{len(rows)} rows over {len(cand)} candidates; choose {count - len(fixed)}")
        return 0
    sizes = {len(o) for o in cand}
    if mode == "cover":
        seed, secs = int(sys.argv[3]), sys.argv[4]
        # Unicost: the orbits of the largest size only.
        size = max(sizes)
        if (count - len(fixed)) % size:
            sys.exit(f"{count - len(fixed)} columns are no whole number of orbits of {size}: use clasp")
        k = (count - len(fixed)) // size
        keep = [j for j, o in enumerate(cand) if len(o) == size]
        cand = [cand[j] for j in keep]
        at = {j + 1: i + 1 for i, j in enumerate(keep)}
        rows = [[at[v] for v in r if v in at] for r in rows]
        if not all(rows):
            sys.exit(f"some m-set no orbit of {size} serves: use clasp")
        exe = os.environ.get("KLB_ORBITS", "build/tools/klb-orbits")
        if not os.access(exe, os.X_OK):
            sys.exit(f"{exe}: no klb-orbits there (run from the repository's root, or set KLB_ORBITS)")
        with tempfile.TemporaryDirectory() as tmp:
            lp, chosen = os.path.join(tmp, "rows.lp"), os.path.join(tmp, "chosen")
            with open(lp, "w") as f:
                write_rows(f, rows)
            p = subprocess.run([exe, "set-cover", lp,
                                str(k), str(seed), secs, chosen], capture_output=True, text=True)
            print(p.stderr.strip().splitlines()[-1] if p.stderr.strip() else "no output", file=sys.stderr)
            picked = [c for l in open(chosen) if l.strip() for c in cand[int(l)]]
            if p.returncode != 0:
                # The best state, a start for `repair`.
                if len(sys.argv) > 5:
                    state = first + [c for c in fixed if c not in first] + sorted(picked)
                    with open(sys.argv[5], "w") as f:
                        f.write("# not a table yet: " + p.stderr.strip().splitlines()[-1] + "\n")
                        f.write("".join(f'"{field(c)}"\n' for c in state))
                return 1
        made = f"# made by: python3 tools/catalogue/sat/lotto5.py cover {job_path} {seed} {secs}"
        ok = finish(job, first, fixed, picked, made, sys.argv[5] if len(sys.argv) > 5 else None)
        print("whole and irredundant" if ok else "whole, not irredundant", file=sys.stderr)
        if not ok and len(sys.argv) > 5:
            # A whole covering with a column to spare is still a start (for
            # `klb-lotto design`, which drops such columns while it steps down).
            state = first + [c for c in fixed if c not in first] + sorted(picked)
            with open(sys.argv[5], "w") as f:
                f.write("# whole, not irredundant: " + made[len("# made by: "):] + "\n")
                f.write("".join(f'"{field(c)}"\n' for c in state))
        return 0 if ok else 1
    if mode == "table":
        chosen = [int(l) for l in open(sys.argv[3]) if l.strip()]
        made = (f"# made by: python3 tools/catalogue/sat/lotto5.py rows {job_path} ROWS, then "
                f"{os.environ.get('R5_COVER', 'klb-orbits set-cover ROWS ...')}")
        ok = finish(job, first, fixed, [c for v in chosen for c in cand[v]], made, sys.argv[4] if len(sys.argv) > 4 else None)
        print("whole and irredundant" if ok else "not a whole irredundant table", file=sys.stderr)
        return 0 if ok else 1
    if mode == "repair":
        return repair(job, job_path)
    secs, seed = int(sys.argv[3]), int(sys.argv[4])
    out = sys.argv[5] if len(sys.argv) > 5 else None
    found = solve_clasp(job, fixed, cand, rows, secs, seed)
    if found is None:
        return 1
    for i, val in enumerate(found):
        made = f"# made by: python3 tools/catalogue/sat/lotto5.py clasp {job_path} {secs} {seed} (model {i + 1})"
        if finish(job, first, fixed, [c for v in val for c in cand[v - 1]], made, out):
            print(f"# whole and irredundant: model {i + 1} of {len(found)}", file=sys.stderr)
            return 0
    print(f"# {len(found)} models, none irredundant", file=sys.stderr)
    return 1


def solve_clasp(job, fixed, cand, rows, secs, seed, quiet=False):
    """The models clasp enumerates (sets of 1-based candidates), None when a kind cannot be met."""
    groups, kinds = job.get("groups"), job.get("kinds")
    k = job["count"] - len(fixed)
    cons = [" ".join(f"+1 x{v}" for v in r) + " >= 1 ;" for r in rows]
    cons.append(" ".join(f"+{len(o)} x{i + 1}" for i, o in enumerate(cand)) + f" = {k} ;")
    if kinds:
        for kd, want in kinds.items():
            if want is None:
                continue
            have = sum(kind_of(c, groups) == kd for c in fixed)
            vs = [i + 1 for i, o in enumerate(cand) if kind_of(o[0], groups) == kd]
            if vs:
                cons.append(" ".join(f"+{len(cand[v - 1])} x{v}" for v in vs) + f" = {want - have} ;")
            elif want != have:
                print(f"# kind {kd}: {want} wanted, {have} fixed and no candidate")
                return None
    fd, path = tempfile.mkstemp(suffix=".opb")
    with os.fdopen(fd, "w") as f:
        f.write(f"* #variable= {len(cand)} #constraint= {len(cons)}\n")
        f.write("\n".join(cons) + "\n")
    if not quiet:
        print(f"# {len(cand)} candidates, {len(fixed)} fixed, {len(rows)} sets open, {k} to choose",
              flush=True)
    t0 = time.time()
    p = subprocess.run([programs.program("clasp"), f"--time-limit={secs}", f"--seed={seed}", "-n", str(job.get("models", 50)),
                        "--quiet=0", path], capture_output=True, text=True)
    os.unlink(path)
    status = [line for line in p.stdout.splitlines() if line.startswith("s ")]
    print(f"# clasp {status} after {time.time() - t0:.0f} s", flush=True)
    # Every model, each after its "c Answer:" line and over several "v" lines.
    found = []
    for line in p.stdout.splitlines():
        if line.startswith("c Answer:"):
            found.append(set())
        elif line.startswith("v ") and found:
            found[-1] |= {int(a[1:]) for a in line[2:].split() if a.startswith("x")}
    return found


def repair(job, job_path):
    """Large-neighbourhood repair of a state (`cover`'s best): each round frees
    k columns, those that hold t - 1 of an open set first, and asks clasp for
    k columns that leave nothing open."""
    import random
    state_path, k, secs, rounds, seed = sys.argv[3], int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6]), \
        int(sys.argv[7])
    out = sys.argv[8] if len(sys.argv) > 8 else None
    n, t, m = job["n"], job.get("t", 4), job.get("m", 5)
    state = [parse(line.strip().strip('"')) for line in open(state_path) if line.startswith('"')]
    first = [parse(x) for x in job.get("first", [])]
    held = set(first) | {parse(x) for x in job.get("fixed", [])}
    rng = random.Random(seed)
    for r in range(rounds):
        open_sets = [s for s, h in held_by(n, t, m, state).items() if not h]
        near = [c for c in state if c not in held and any(len(set(c) & set(s)) == t - 1 for s in open_sets)]
        rest = [c for c in state if c not in held and c not in near]
        rng.shuffle(near), rng.shuffle(rest)
        # Half of them near the open sets, the rest anywhere.
        take = max(k // 2, k - len(rest))
        free = near[:take] + (near[take:] + rest)[:k - len(near[:take])]
        kept = [c for c in state if c not in free]
        sub = dict(job, fixed=[field(c) for c in kept if c not in first])
        sub_first, sub_fixed, cand, rows = model(sub)
        print(f"# round {r + 1}: {len(open_sets)} open, {len(free)} columns freed", flush=True)
        found = solve_clasp(sub, sub_fixed, cand, rows, secs, seed + r, quiet=True)
        for val in found or []:
            made = (f"# made by: python3 tools/catalogue/sat/lotto5.py repair {job_path} {state_path} {k} {secs} "
                    f"{rounds} {seed} (round {r + 1})")
            if finish(job, first, sub_fixed, [c for v in val for c in cand[v - 1]], made, out):
                print("# whole and irredundant", file=sys.stderr)
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

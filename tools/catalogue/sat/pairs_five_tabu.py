#!/usr/bin/env python3
"""A five-number pair covering with quoted columns (the state that
`klb-anneal pairs-five` writes, its `# job:` line and `# kept` marks) as a
problem for `klb-anneal cover-tabu-file`: every pair no kept column holds is an
element asked once, the candidates are the five-sets strictly inside the
state's order window (no position 1 when the kept columns are its only ones)
apart from the kept columns and from the five-sets whose every pair a kept
column holds already; the state's count less its kept columns are chosen.

  pairs_five_tabu.py tabu STATE INSTANCE [--fresh]
      the problem, started from the state's free columns (none with --fresh)
  pairs_five_tabu.py tabu STATE INSTANCE --bare
      the same count free of the kept columns and the window (a covering to
      rename onto them); `unbare STATE ANSWER OUT` writes its columns
  pairs_five_tabu.py untabu STATE INSTANCE ANSWER OUT [MADE_BY]
      the answer (its "x I" lines) back as the table: checked (count, every
      pair, window, no column twice) and written as a data section, or as a
      state with the kept columns marked while pairs are open

  pairs_five_tabu.py cbc STATE K ROUNDS SECONDS SEED OUT
      exact repair of the state by `cbc`: each round frees K columns (those
      through a position of an open pair first) and asks for K columns inside
      the window and inside the positions of the freed columns and the open
      pairs that hold every pair the freed ones held alone and as many open
      pairs as can be; a new column must hold at least as many of the former
      as the other K - 1 cannot (ten each).
      Writes the state to OUT after every round that closed a pair.

Positions above 64 do not fit the candidates' masks: such a candidate gets
every bit set, so the search checks its overlap with every other column.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pairs_five_repair import read_state, text  # noqa: E402

ALL = (1 << 64) - 1


def problem(state, bare=False):
    n, lo, hi, only1, _, kept, free = read_state(state)
    count = len(kept) + len(free)
    if bare:
        # The same count with no kept column and no window: a free covering
        # to be renamed onto the kept columns afterwards.
        kept, free, only1 = [], [], False
        lo, hi = (0,), (n + 1,)
    held = set()
    for c in kept:
        held.update(itertools.combinations(c, 2))
    pairs = [q for q in itertools.combinations(range(1, n + 1), 2) if q not in held]
    index = {q: i for i, q in enumerate(pairs)}
    at = [[-1] * (n + 1) for _ in range(n + 1)]
    for (a, b), i in index.items():
        at[a][b] = i
    keptset = set(kept)
    first = 2 if only1 else 1
    cands = []
    for c in itertools.combinations(range(first, n + 1), 5):
        if c[0] > hi[0]:
            break
        if not (lo < c < hi) or c in keptset:
            continue
        els = [at[a][b] for a, b in itertools.combinations(c, 2) if at[a][b] >= 0]
        if els:
            cands.append((c, els))
    return n, count, kept, free, pairs, cands


def mask(c):
    if c[-1] > 64:
        return ALL
    return sum(1 << (p - 1) for p in c)


def write(state, path, fresh, bare=False):
    n, count, kept, free, pairs, cands = problem(state, bare)
    where = {c: i for i, (c, _) in enumerate(cands)}
    quota = count - len(kept)
    with open(path, "w") as f:
        f.write(f"# five-number pairs on {n}: {len(pairs)} pairs, {len(cands)} candidates, {quota} to choose\n")
        f.write(f"elements {len(pairs)}\nt 2\nquota {quota}\n")
        for c, els in cands:
            f.write(f"c 0 -1 {mask(c)} {' '.join(map(str, els))}\n")
        if not fresh:
            for c in free:
                if c in where:
                    f.write(f"s {where[c]}\n")
    print(f"{len(pairs)} pairs, {len(cands)} candidates, {quota} to choose", file=sys.stderr)


def untabu(state, answer, out, made_by):
    n, count, kept, _, _, cands = problem(state)
    _, lo, hi, only1, _, _, _ = read_state(state)
    chosen = []
    for line in open(answer):
        if line.startswith("x "):
            chosen.append(cands[int(line.split()[1])][0])
    cols = sorted(set(kept) | set(chosen))
    held = set()
    for c in cols:
        held.update(itertools.combinations(c, 2))
    gaps = [q for q in itertools.combinations(range(1, n + 1), 2) if q not in held]
    problems = []
    if len(cols) != count:
        problems.append(f"{len(cols)} columns, {count} asked")
    inner = [c for c in cols if c not in kept]
    if any(not (lo < c < hi) or (only1 and c[0] == 1) for c in inner):
        problems.append("a column outside the order window")
    first = [c for c in kept if c <= lo]
    last = [c for c in kept if c >= hi]
    if cols[:len(first)] != sorted(first) or cols[len(cols) - len(last):] != sorted(last):
        problems.append("the kept first and last columns are not in place")
    with open(out, "w", newline="\r\n") as f:
        if gaps or problems:
            f.write(f"# not a table yet: {len(gaps)} pairs open; {'; '.join(problems) or 'window kept'}\n")
            f.write(f"# job: {n} {text(lo).replace(' ', '_')} {text(hi).replace(' ', '_')} {int(only1)}\n")
            for c in cols:
                f.write(f'"{text(c)}"' + ("  # kept" if c in kept else "") + "\n")
        else:
            f.write(f"# made by: {made_by}\n")
            f.write(f"[O5N{n:02d}F0G22V01]\n")
            for c in cols:
                f.write(f'"{text(c)}"\n')
    print(f"{len(gaps)} pairs open" + (f"; {'; '.join(problems)}" if problems else ""), file=sys.stderr)
    return 0 if not gaps and not problems else 1


def repair(state, K, rounds, secs, seed, out):
    import random
    import cbc_run
    n, lo, hi, only1, head, kept, free = read_state(state)
    rng = random.Random(seed)
    keptset = set(kept)
    first = 2 if only1 else 1
    pid = {q: i for i, q in enumerate(itertools.combinations(range(1, n + 1), 2))}

    def counts(cols):
        held = [0] * len(pid)
        for c in cols:
            for q in itertools.combinations(c, 2):
                held[pid[q]] += 1
        return held

    def save(cols, gaps):
        with open(out, "w", newline="\r\n") as f:
            f.write(f"# not a table yet: {gaps} pairs open; made by: python3 tools/catalogue/sat/pairs_five_tabu.py cbc "
                    f"{state} {K} {rounds} {secs} {seed} OUT\n" if gaps else
                    f"# every pair held; made by: python3 tools/catalogue/sat/pairs_five_tabu.py cbc {state} {K} {rounds} {secs} {seed} OUT\n")
            f.write(f"# job: {n} {text(lo).replace(' ', '_')} {text(hi).replace(' ', '_')} {int(only1)}\n")
            for c in sorted(kept + cols):
                f.write(f'"{text(c)}"' + ("  # kept" if c in keptset else "") + "\n")

    pairs = list(pid)
    held = counts(kept + free)
    gaps = [i for i, h in enumerate(held) if h == 0]
    print(f"start: {len(gaps)} open", file=sys.stderr, flush=True)
    lpdir = os.path.dirname(os.path.abspath(out))
    for r in range(rounds):
        if not gaps:
            break
        a, b = pairs[rng.choice(gaps)]
        near = [c for c in free if a in c or b in c]
        other = [c for c in free if c not in near and any(p in c for g in gaps for p in pairs[g])]
        rest = [c for c in free if c not in near and c not in other]
        for x in (near, other, rest):
            rng.shuffle(x)
        freed = (near + other + rest)[:K]
        stay = [c for c in free if c not in freed]
        h2 = counts(kept + stay)
        hard = {i for i, h in enumerate(h2) if h == 0} - set(gaps)
        least = max(1, len(hard) - 10 * (K - 1))
        taken = set(stay) | keptset
        # The pairs to hold lie among the positions of the freed columns and the
        # open pairs; a fifth position outside them would only fill a place.
        room = sorted({p for c in freed for p in c} | {p for g in gaps for p in pairs[g]})
        pool, cpairs = [], []
        for c in itertools.combinations([p for p in room if p >= first], 5):
            if not (lo < c < hi) or c in taken:
                continue
            qs = [pid[q] for q in itertools.combinations(c, 2)]
            if sum(q in hard for q in qs) >= least:
                pool.append(c)
                cpairs.append(qs)
        by = {}
        for i, qs in enumerate(cpairs):
            for q in qs:
                if q in hard or h2[q] == 0:
                    by.setdefault(q, []).append(i)
        lp = os.path.join(lpdir, f"pairs_five_cbc_{os.getpid()}_{r}.lp")
        with open(lp, "w") as f:
            f.write("Minimize\n obj: " + (" + ".join(f"s{g}" for g in gaps)) + "\nSubject To\n")
            for q in sorted(hard):
                f.write(f" h{q}: " + (" + ".join(f"x{i}" for i in by.get(q, [])) or "0 x0") + " >= 1\n")
            for g in gaps:
                f.write(f" o{g}: s{g}" + "".join(f" + x{i}" for i in by.get(g, [])) + " >= 1\n")
            f.write(" k: " + " + ".join(f"x{i}" for i in range(len(pool))) + f" = {K}\n")
            f.write("Bounds\n" + "".join(f" 0 <= s{g} <= 1\n" for g in gaps))
            f.write("Binary\n" + "".join(f" x{i}\n" for i in range(len(pool))) + "End\n")
        status, values = cbc_run.solve(lp, secs, seed + r)
        got = cbc_run.chosen(values, pool)
        before = len(gaps)
        if len(got) == K and (status.startswith("Optimal") or status.startswith("Stopped on time")):
            trial = stay + got
            g2 = [i for i, h in enumerate(counts(kept + trial)) if h == 0]
            if len(g2) <= len(gaps):
                free, gaps = trial, g2
        print(f"round {r}: {len(freed)} freed, {len(hard)} pairs held by them alone, {len(pool)} candidates: "
              f"{status.split(' - ')[0]}; {len(gaps)} open", file=sys.stderr, flush=True)
        if len(gaps) < before:
            save(free, len(gaps))
    save(free, len(gaps))
    return 0 if not gaps else 1


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    mode = sys.argv[1]
    if mode == "tabu":
        write(sys.argv[2], sys.argv[3], "--fresh" in sys.argv[4:], "--bare" in sys.argv[4:])
        return 0
    if mode == "unbare" and len(sys.argv) >= 5:
        _, _, _, _, _, cands = problem(sys.argv[2], True)
        cols = sorted(cands[int(line.split()[1])][0] for line in open(sys.argv[3]) if line.startswith("x "))
        with open(sys.argv[4], "w") as f:
            f.write("".join(" ".join(map(str, c)) + "\n" for c in cols))
        return 0
    if mode == "untabu" and len(sys.argv) >= 6:
        made_by = sys.argv[6] if len(sys.argv) > 6 else "python3 tools/catalogue/sat/pairs_five_tabu.py " + " ".join(sys.argv[1:])
        return untabu(sys.argv[2], sys.argv[4], sys.argv[5], made_by)
    if mode == "cbc" and len(sys.argv) >= 8:
        K, rounds, secs, seed = (int(x) for x in sys.argv[3:7])
        return repair(sys.argv[2], K, rounds, secs, seed, sys.argv[7])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Exact repair of a six-number reduced t-if-6 state (4 if 6, 5 if 6) by cbc:
a round frees k columns (those nearest the open 6-sets first, the rest drawn
at random), and asks cbc for the fewest columns that serve every 6-set the
freed ones leave open; a round that needs no more than k columns keeps its
answer. The stated end columns never move, and every placed column stays
strictly between them in numeric order.

  repair_tif6.py <n> <t> <state> <k> <rounds> <seconds a round> <seed> <out> ["FIRST,..." "LAST,..."]

<state> holds quoted columns (a data section or a `klb-lotto tif6-cover
--best` state); the end columns are given as in `tif6-cover --first/--last`.
The best columns go to <out> as a data section; once whole, the table is
made irredundant (the ends kept) there. Exit 0 on a whole table.
"""
import itertools, os, random, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "orbits"))
from orbit_cbc_tif6 import ball  # noqa: E402  (the 6-sets a column serves)


def parse(s):
    return tuple(sorted(int(s[i:i + 2]) for i in range(0, len(s), 2) if s[i:i + 2].strip()))


def field(p):
    return f"{p} " if p < 10 else f"{p}"


def text(c):
    return "".join(field(p) for p in c)


def read_cols(path):
    out = []
    for line in open(path):
        if line.startswith('"'):
            out.append(parse(line.split('"')[1]))
    return out


def main():
    if len(sys.argv) not in (9, 11):
        sys.exit(__doc__)
    n, t = int(sys.argv[1]), int(sys.argv[2])
    state, k, rounds = sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
    secs, seed, outp = int(sys.argv[6]), int(sys.argv[7]), sys.argv[8]
    first = [parse(x) for x in sys.argv[9].split(",")] if len(sys.argv) == 11 else []
    last = [parse(x) for x in sys.argv[10].split(",")] if len(sys.argv) == 11 else []
    ends = set(first) | set(last)
    lo = first[-1] if first else None
    hi = last[0] if last else None
    # Tuples of ascending positions compare as the tables' order does.
    inside = lambda c: (lo is None or c > lo) and (hi is None or c < hi)
    rng = random.Random(seed)
    sets = list(itertools.combinations(range(1, n + 1), 6))
    balls = {s: ball(s, n, t) for s in sets}
    cols = [c for c in read_cols(state) if c not in ends]
    cols = sorted(set(cols))

    def counts(cs):
        cnt = {s: 0 for s in sets}
        for c in cs:
            for s in balls[c]:
                cnt[s] += 1
        return cnt

    cnt = counts(cols + list(ends))
    open_now = [s for s in sets if cnt[s] == 0]
    print(f"start: {len(cols) + len(ends)} columns, {len(open_now)} open", file=sys.stderr)
    for r in range(rounds):
        if not open_now:
            break
        near = [c for c in cols if any(len(set(c) & set(u)) >= t - 1 for u in open_now)]
        rng.shuffle(near)
        freed = set(near[:k])
        others = [c for c in cols if c not in freed]
        rng.shuffle(others)
        freed |= set(others[:max(0, k - len(freed))])
        keep = [c for c in cols if c not in freed]
        cnt = counts(keep + list(ends))
        need = [s for s in sets if cnt[s] == 0]
        taken = set(keep) | ends
        cand = sorted({y for u in need for y in balls[u] if inside(y) and y not in taken})
        ci = {c: i for i, c in enumerate(cand)}
        lp = tempfile.mkstemp(suffix=".lp")[1]
        with open(lp, "w") as f:
            f.write("Minimize\n obj: " + " + ".join(f"y{i}" for i in range(len(cand))) + "\nSubject To\n")
            for j, u in enumerate(need):
                f.write(f" c{j}: " + " + ".join(f"y{ci[y]}" for y in balls[u] if y in ci) + " >= 1\n")
            f.write("Binary\n" + "\n".join(f"y{i}" for i in range(len(cand))) + "\nEnd\n")
        sol = lp + ".sol"
        subprocess.run(["cbc", lp, "sec", str(secs), "threads", "1", "randomSeed", str(seed + r),
                        "solve", "solu", sol], capture_output=True, text=True)
        got = []
        ok = os.path.exists(sol) and open(sol).readline().startswith("Optimal")
        if os.path.exists(sol):
            head = open(sol).readline()
            if head.startswith("Optimal") or head.startswith("Stopped on time - objective"):
                for line in open(sol):
                    w = line.split()
                    if len(w) >= 3 and w[1].startswith("y") and float(w[2]) > 0.5:
                        got.append(cand[int(w[1][1:])])
            os.unlink(sol)
        os.unlink(lp)
        print(f"round {r}: {len(freed)} freed, {len(need)} sets to serve, {len(cand)} candidates, "
              f"cbc {len(got) if got else '-'}{' (optimal)' if ok else ''}", file=sys.stderr)
        if got and len(got) <= len(freed):
            cols = sorted(keep + got)
            cnt = counts(cols + list(ends))
            open_now = [s for s in sets if cnt[s] == 0]
            print(f"  whole: {len(cols) + len(ends)} columns", file=sys.stderr)
    table = sorted(cols + list(ends))
    cnt = counts(table)
    whole = all(cnt[s] > 0 for s in sets)
    if whole:
        for c in sorted(cols, reverse=True):
            if all(cnt[s] >= 2 for s in balls[c]):
                for s in balls[c]:
                    cnt[s] -= 1
                table.remove(c)
        if any(all(cnt[s] >= 2 for s in balls[c]) for c in ends):
            print("an end column is needless", file=sys.stderr)
            whole = False
    made = "python3 tools/catalogue/sat/repair_tif6.py " + " ".join(
        f'"{a}"' if " " in a else a for a in sys.argv[1:])
    with open(outp, "w") as f:
        f.write(f"# made by: {made} ({len(table)} columns{'' if whole else ', not whole'})\n")
        f.write(f"[R6N{n:02d}F0G{t}6V01]\n")
        for c in sorted(table):
            f.write('"' + text(c) + '"\n')
    print(f"{len(table)} columns, {'whole' if whole else 'not whole'}", file=sys.stderr)
    return 0 if whole else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Tries whole-orbit searches of klb-lotto design under many permutations for one table.

    python3 tools/catalogue/lotto/orbit_trials.py [-P SLOTS] [-s SECS] [-k SEEDS] NAME [NAME...]

NAME is a search of design_runs.txt. Its key and guarantees (those of NAMEf where a free
search stands beside it) are searched as whole orbits under every permutation of the
numbers made of cycles whose lengths divide its order, with at most three fixed points
and at most two cycle lengths besides them, whose order divides some count between the
key's count and the table shipped, the most regular first: each trial SECS seconds (60)
from the largest such count down, SEEDS seeds (1). A permutation under which the table is whole at a small count
is the start of a prescribed symmetry; one under which it stays open is only measured.

What each trial reached goes to tools/catalogue/states/design/orbits/NAME.tsv (cycles, seed,
seconds, the smallest whole count or "-", and for a table with telling columns whether it
renamed onto them: rename_design.py, three seeds); a trial on record is not run again, so a run
stopped goes on where it stood; every whole table is kept as orbits/NAME/CYCLES-SEED.out
(for renaming onto telling columns, which some permutations' tables cannot take). The smallest whole table of all is NAMEo.out beside the
searches' states, with its made-by line, and the smallest renamed one NAMEor.out: ship_design.py
ships either. -c CYCLES (again for more) runs only those permutations, with -k their seeds;
-u POWER (again for more) searches from NAMEo.out itself under the permutation it was found
under raised to POWER, whose orbits are finer, so the count steps down by less (named
subPOWERfromCOUNT; --start FILE from a kept table of orbits/NAME/ instead, subPOWERfromSTEM);
-n N only the N most regular; -e down from the count shipped itself (a table of that
count with the telling columns in place of one without); -a the affine groups of
affine_groups() in place of the cycle types (named aQxCmDfF: x -> ax + b on C copies of
GF(Q), a of order D, F numbers fixed), where a group of one orbit of columns or two is
often a known table's symmetry. -t TEMP searches at that constant temperature in place of
the design's own 0.5 (recorded as "CYCLES t=TEMP", kept as CYCLES-tTEMP-SEED.out): cooler
orbits settle where 0.5 keeps them open (2 if 2 on 46 whole at 75 under 15,15,15,1 at 0.3
in 45 s, open at 0.5 and 0.6 in 60).
"""
import argparse
import concurrent.futures
import math
import os
import pathlib
import re
import signal
import subprocess
import sys
import tempfile

# Temporaries below the checkout, not in the system's temporary folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import scratch  # noqa: E402,F401

from ship_design import ROOT, STATES, shipped_columns

RUNS = ROOT / "tools/catalogue/lotto/design_runs.txt"
TOOL = ROOT / "build/tools/klb-lotto"
# Arguments of a column search that a whole-orbit search does not take.
DROP = ("job=", "start=", "forbid=", "b=", "target=", "window=")


def run_line(name):
    for line in RUNS.read_text().splitlines():
        w = line.split()
        if w and w[0] == name:
            return w[1:]
    raise SystemExit(f"{name}: not in {RUNS.name}")


def cycle_types(v, lo, hi):
    """Cycle types on v numbers, longest cycles first, whose order divides a count in lo..hi."""
    out = []
    for order in range(2, v + 1):
        if hi // order < max(2, math.ceil(lo / order)):
            continue
        lens = [d for d in range(order, 1, -1) if order % d == 0]
        for i, a in enumerate(lens):
            for b in [None] + lens[i + 1 :]:
                for qa in range(1, v // a + 1):
                    for qb in ([0] if b is None else range(1, (v - qa * a) // b + 1)):
                        fixed = v - qa * a - qb * (b or 0)
                        if fixed < 0 or fixed > 3:
                            continue
                        if math.lcm(a, b or 1) != order:
                            continue
                        out.append([a] * qa + [b] * qb + [1] * fixed)
    # The most regular first (one cycle length, no fixed point): those made the tables
    # at the count on 18 and 19.
    return sorted(out, key=lambda c: (len(set(c)), c.count(1), -max(c)))


def is_prime(n):
    return n > 1 and all(n % r for r in range(2, n))


def field(q):
    """GF(q) for a prime power q: elements 0..q-1 (base-p digits the coefficients), its
    addition and multiplication tables, a generator of its multiplicative group, and the
    translations by a basis over the prime field (x -> x + p^i)."""
    p = next(d for d in range(2, q + 1) if q % d == 0)
    k = round(math.log(q, p))
    if p**k != q:
        return None
    digits = lambda x: [(x // p**i) % p for i in range(k)]
    number = lambda ds: sum(d * p**i for i, d in enumerate(ds))
    add = [[number([(a + b) % p for a, b in zip(digits(x), digits(y))]) for y in range(q)]
           for x in range(q)]

    def mul_with(poly):  # poly: the low k coefficients of a monic polynomial of degree k
        def mul(x, y):
            prod = [0] * (2 * k - 1)
            for i, a in enumerate(digits(x)):
                for j, b in enumerate(digits(y)):
                    prod[i + j] = (prod[i + j] + a * b) % p
            for d in range(2 * k - 2, k - 1, -1):  # reduce x^d by the polynomial
                c, prod[d] = prod[d], 0
                for i in range(k):
                    prod[d - k + i] = (prod[d - k + i] - c * poly[i]) % p
            return number(prod[:k])
        return mul

    for low in range(p**k):
        mul = mul_with(digits(low))
        table = [[mul(x, y) for y in range(q)] for x in range(q)]
        for g in range(2, q) if q > 2 else [1]:
            seen, x = set(), 1
            while x not in seen:
                seen.add(x)
                x = table[g][x]
            if len(seen) == q - 1 and 0 not in seen:
                return add, table, g, [p**i for i in range(k)]
    return None


def affine_groups(v, lo, hi):
    """Affine groups x -> ax + b of GF(q) acting alike on c copies of it, the rest of the v
    numbers (at most three) fixed, a in the subgroup of order d of the field's units:
    (name, generators as 1-based images, order) for each whose order q*d divides some
    count in lo..hi. The cyclic ones (q prime, d = 1) are the cycle types already."""
    out = []
    for q in range(2, v + 1):
        f = field(q)
        if f is None:
            continue
        add, mul, g, basis = f
        for c in range(1, v // q + 1):
            rest = v - c * q
            if rest > 3:
                continue
            for d in range(1, q):
                if (q - 1) % d or (d == 1 and is_prime(q)):
                    continue
                order = q * d
                if hi // order < max(1, math.ceil(lo / order)):
                    continue
                a = g
                for _ in range((q - 1) // d - 1):
                    a = mul[a][g]
                maps = [lambda x, t=t: add[x][t] for t in basis]
                if d > 1:
                    maps.append(lambda x, a=a: mul[a][x])
                gens = []
                for m in maps:
                    img = [i * q + m(x) + 1 for i in range(c) for x in range(q)]
                    gens.append(img + list(range(c * q + 1, v + 1)))
                out.append((f"a{q}x{c}m{d}f{rest}", gens, order))
    # The same over the integers modulo a composite n: x -> ax + b mod n, a a unit, one
    # group for each subgroup of units a makes (the smallest a names it).
    for n in range(4, v + 1):
        if is_prime(n):
            continue
        subgroups = {}
        for a in range(2, n):
            if math.gcd(a, n) != 1:
                continue
            sub, x = {1}, a
            while x != 1:
                sub.add(x)
                x = x * a % n
            subgroups.setdefault(frozenset(sub), a)
        for c in range(1, v // n + 1):
            rest = v - c * n
            if rest > 3:
                continue
            for sub, a in subgroups.items():
                order = n * len(sub)
                if hi // order < max(1, math.ceil(lo / order)):
                    continue
                fixed = list(range(c * n + 1, v + 1))
                shift = [i * n + (x + 1) % n + 1 for i in range(c) for x in range(n)] + fixed
                scale = [i * n + a * x % n + 1 for i in range(c) for x in range(n)] + fixed
                out.append((f"z{n}x{c}u{a}f{rest}", [shift, scale], order))
    return sorted(out, key=lambda t: (t[0].endswith("f0") is False, -t[2]))


def subgroups(best, powers):
    """The generator of the group the table `best` (NAMEo.out) was found under, raised to
    each power: (name, [generator], order, start, count) for a search from that table in finer
    orbits, the table kept beside as the start its made-by line names."""
    text = best.read_text()
    made = next(l for l in text.splitlines() if l.startswith("# made by: ")).split()
    gens = []
    for w in made:
        if w.startswith("cycles="):
            gens.append(cycles_images([int(x) for x in w[7:].split(",")]))
        elif w.startswith("group="):
            gens.append([int(x) - 1 for x in w[6:].split(",")])
    if len(gens) != 1:
        raise SystemExit(f"{best.name}: not found under one permutation")
    count = columns_in(best)
    if best.parent.parent.name == "orbits":
        start, tag = best, best.stem  # a kept table: it stays where it is
    else:
        start, tag = best.parent / "orbits" / best.name[: -len("o.out")] / f"start-{count}.out", count
        start.parent.mkdir(parents=True, exist_ok=True)
        if not start.exists():
            start.write_text(text)
    out, full = [], math.lcm(*cycle_lengths(gens[0]))
    for power in powers:
        q = list(range(len(gens[0])))
        for _ in range(power):
            q = [gens[0][x] for x in q]
        order = math.lcm(*cycle_lengths(q))
        # A cyclic group has one subgroup of each order: the first power names it.
        if 1 < order < full and all(o[2] != order for o in out):
            out.append((f"sub{power}from{tag}", [[x + 1 for x in q]], order,
                        str(start.relative_to(ROOT)), count))
    return out, count


def cycles_images(lengths):
    perm, at = [], 0
    for n in lengths:
        perm += [at + (i + 1) % n for i in range(n)]
        at += n
    return perm


def cycle_lengths(perm):
    seen, out = set(), []
    for i in range(len(perm)):
        n, x = 0, i
        while x not in seen:
            seen.add(x)
            x, n = perm[x], n + 1
        if n:
            out.append(n)
    return out


def trial(args, perms, seed, secs, lo, hi, temp=None):
    """perms: the cycle lengths of one permutation, or (name, generators, order[, start,
    its count])."""
    if isinstance(perms, tuple):
        _, gens, order = perms[:3]
        sym = ["group=" + ",".join(map(str, g)) for g in gens]
        if len(perms) > 3:
            # From a table of its own count: one orbit fewer first.
            sym.append("start=" + perms[3])
            hi = perms[4] - 1
    else:
        order = math.lcm(*perms)
        sym = ["cycles=" + ",".join(map(str, perms))]
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "out.txt"
        cmd = [str(TOOL), "design", *args, *sym,
               f"orbits={hi // order}", f"target={order * math.ceil(lo / order)}",
               f"seed={seed}", f"secs={secs}", "threads=1", f"out={out}"]
        if temp is not None:
            cmd.append(f"temp={temp:g}")
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=ROOT)
        # The trial's own out file goes with it: the made-by line says how to make it again.
        text = re.sub(r" out=\S+", " out=OUT", out.read_text()) if out.exists() else ""
    cols = [l for l in text.splitlines() if l.startswith('"')]
    return perms, seed, secs, (len(cols) if cols else None), text


def columns_in(path):
    """The columns of a kept table, or no limit where there is none."""
    if not path.exists():
        return math.inf
    return sum(l.startswith('"') for l in path.read_text().splitlines())


def label(perms):
    return perms[0] if isinstance(perms, tuple) else ",".join(map(str, perms))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("-P", type=int, default=2)
    p.add_argument("-s", type=float, default=60)
    p.add_argument("-k", type=int, default=1)
    p.add_argument("-c", action="append", default=[], help="only these cycles (LEN,LEN,...)")
    p.add_argument("-n", type=int, default=0, help="only the first N permutations")
    p.add_argument("-e", action="store_true", help="the count shipped too (for a renaming)")
    p.add_argument("-a", action="store_true", help="affine groups in place of cycle types")
    p.add_argument("-u", type=int, action="append", default=[],
                   help="from NAMEo.out under its permutation to this power (again for more)")
    p.add_argument("--start", action="append", default=[],
                   help="with -u: from this kept table (orbits/NAME/...) in place of NAMEo.out")
    p.add_argument("-t", type=float, default=None, help="constant temperature (0.5)")
    p.add_argument("names", nargs="+")
    a = p.parse_args()
    for name in a.names:
        # The free search's guarantees where one stands beside (no telling columns).
        try:
            line = run_line(name + "f")
        except SystemExit:
            line = run_line(name)
        key = next(w[4:] for w in line if w.startswith("key="))
        target = next(int(w[7:]) for w in line if w.startswith("target="))
        args = [w for w in line if not w.startswith(DROP) and not w.startswith("temp=")]
        v = int(re.match(r"[A-Z]\dN(\d\d)", key).group(1))
        best_out = STATES / f"{name}o.out"
        shipped = len(shipped_columns(f"[{key}]"))
        best = min(shipped, columns_in(best_out))
        rec = STATES / "orbits" / f"{name}.tsv"
        rec.parent.mkdir(parents=True, exist_ok=True)
        done = set()
        if rec.exists():
            done = {tuple(l.split("\t")[:2]) for l in rec.read_text().splitlines() if l}
        hi = shipped if a.e else shipped - 1
        if a.u:
            # Finer orbits from the best table (or the kept ones named): down from its count.
            types = []
            for start in [pathlib.Path(f).resolve() for f in a.start] or [best_out]:
                types += subgroups(start, a.u)[0]
        else:
            types = affine_groups(v, target, hi) if a.a else cycle_types(v, target, hi)
        if a.c:
            types = [c for c in types if label(c) in a.c]
        if a.n:
            types = types[: a.n]
        tag = "" if a.t is None else f" t={a.t:g}"
        jobs = [(c, s) for c in types for s in range(1, a.k + 1)
                if (label(c) + tag, str(s)) not in done]
        # A table with telling columns (its search has a job) is renamed onto them as found.
        telling = any(w.startswith("job=") for w in run_line(name))
        renamed_out = STATES / f"{name}or.out"
        renamed = min(shipped, columns_in(renamed_out))
        print(f"{name}: {key} on {v}, count {target}, shipped {shipped}, best {best}: {len(jobs)} trials",
              flush=True)
        with concurrent.futures.ThreadPoolExecutor(a.P) as pool:
            futs = [pool.submit(trial, args, c, s, a.s, target, hi, a.t) for c, s in jobs]
            for f in concurrent.futures.as_completed(futs):
                perms, seed, secs, whole, text = f.result()
                cyc = label(perms)
                note = ""
                if whole:
                    keep = rec.parent / name / f"{cyc}{tag.replace(' t=', '-t')}-{seed}.out"
                    keep.parent.mkdir(exist_ok=True)
                    keep.write_text(text)
                    # Another run on the same table may have written a smaller one meanwhile.
                    renamed = min(renamed, columns_in(renamed_out))
                    best = min(best, columns_in(best_out))
                    if telling and whole < renamed:
                        # A renaming that finds nothing in a few minutes is given up.
                        proc = subprocess.Popen(
                            [sys.executable, str(pathlib.Path(__file__).with_name("rename_design.py")),
                             f"{name}o", "3", "--from", str(keep)],
                            cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
                        try:
                            code = proc.wait(timeout=240)
                        except subprocess.TimeoutExpired:
                            os.killpg(proc.pid, signal.SIGTERM)
                            proc.wait()
                            code = 1
                        note = "\trenamed" if code == 0 else "\tnot renamed"
                        if code == 0:
                            renamed = whole
                            print(f"{name}: renamed at {whole}: {renamed_out.name}", flush=True)
                with rec.open("a") as r:
                    r.write(f"{cyc}{tag}\t{seed}\t{secs:g}\t{whole or '-'}{note}\n")
                if whole and whole < best:
                    best = whole
                    made = next(l for l in text.splitlines() if l.startswith("# made by: "))
                    body = [l for l in text.splitlines() if l.startswith(("[", '"'))]
                    tmp = best_out.with_suffix(".tmp")
                    tmp.write_text(f"# whole at {whole} columns\n{made}\n" + "\n".join(body) + "\n")
                    tmp.replace(best_out)
                    print(f"{name}: whole at {whole} under cycles {cyc} (seed {seed})", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

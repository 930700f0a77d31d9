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
-n N only the N most regular; -e down from the count shipped itself (a table of that
count with the telling columns in place of one without).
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


def trial(args, cycles, seed, secs, lo, hi):
    order = math.lcm(*cycles)
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "out.txt"
        cmd = [str(TOOL), "design", *args, "cycles=" + ",".join(map(str, cycles)),
               f"orbits={hi // order}", f"target={order * math.ceil(lo / order)}",
               f"seed={seed}", f"secs={secs}", "threads=1", f"out={out}"]
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=ROOT)
        # The trial's own out file goes with it: the made-by line says how to make it again.
        text = re.sub(r" out=\S+", " out=OUT", out.read_text()) if out.exists() else ""
    cols = [l for l in text.splitlines() if l.startswith('"')]
    return cycles, seed, secs, (len(cols) if cols else None), text


def main():
    p = argparse.ArgumentParser()
    p.add_argument("-P", type=int, default=2)
    p.add_argument("-s", type=float, default=60)
    p.add_argument("-k", type=int, default=1)
    p.add_argument("-c", action="append", default=[], help="only these cycles (LEN,LEN,...)")
    p.add_argument("-n", type=int, default=0, help="only the first N permutations")
    p.add_argument("-e", action="store_true", help="the count shipped too (for a renaming)")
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
        shipped = best = len(shipped_columns(f"[{key}]"))
        if best_out.exists():
            best = min(best, sum(l.startswith('"') for l in best_out.read_text().splitlines()))
        rec = STATES / "orbits" / f"{name}.tsv"
        rec.parent.mkdir(parents=True, exist_ok=True)
        done = set()
        if rec.exists():
            done = {tuple(l.split("\t")[:2]) for l in rec.read_text().splitlines() if l}
        hi = shipped if a.e else shipped - 1
        types = cycle_types(v, target, hi)
        if a.c:
            types = [c for c in types if ",".join(map(str, c)) in a.c]
        if a.n:
            types = types[: a.n]
        jobs = [(c, s) for c in types for s in range(1, a.k + 1)
                if (",".join(map(str, c)), str(s)) not in done]
        # A table with telling columns (its search has a job) is renamed onto them as found.
        telling = any(w.startswith("job=") for w in run_line(name))
        renamed_out = STATES / f"{name}or.out"
        renamed = shipped
        if renamed_out.exists():
            renamed = sum(l.startswith('"') for l in renamed_out.read_text().splitlines())
        print(f"{name}: {key} on {v}, count {target}, shipped {shipped}, best {best}: {len(jobs)} trials",
              flush=True)
        with concurrent.futures.ThreadPoolExecutor(a.P) as pool:
            futs = [pool.submit(trial, args, c, s, a.s, target, hi) for c, s in jobs]
            for f in concurrent.futures.as_completed(futs):
                cycles, seed, secs, whole, text = f.result()
                cyc = ",".join(map(str, cycles))
                note = ""
                if whole:
                    keep = rec.parent / name / f"{cyc}-{seed}.out"
                    keep.parent.mkdir(exist_ok=True)
                    keep.write_text(text)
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
                    r.write(f"{cyc}\t{seed}\t{secs:g}\t{whole or '-'}{note}\n")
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

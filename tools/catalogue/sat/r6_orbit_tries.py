#!/usr/bin/env python3
"""Six-number reduced tables (t if 6) over the orbits of small cyclic groups:
for each group of the list, orbit_sat.py encodes "t if 6 with at most count
columns" and cadical runs for the given seconds. A model is checked and
printed sorted; columns the guarantee does not need are reported.

  r6_orbit_tries.py <n> <count> <t> <seconds> <seed> <group> [<group> ...]

A group is its cycles, "1-3,4-6,7-9" meaning (1 2 3)(4 5 6)(7 8 9); the other
positions stay fixed.
"""
import itertools
import json
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def generator(n, text):
    g = list(range(1, n + 1))
    for cyc in text.split(","):
        a, b = (int(x) for x in cyc.split("-"))
        for p in range(a, b):
            g[p - 1] = p + 1
        g[b - 1] = a
    return g


def whole(n, t, tab):
    subs = {s for c in tab for s in itertools.combinations(c, t)}
    return all(any(s in subs for s in itertools.combinations(m, t))
               for m in itertools.combinations(range(1, n + 1), 6))


def main():
    n, count, t, secs, seed = (int(a) for a in sys.argv[1:6])
    for gtext in sys.argv[6:]:
        spec = {"n": n, "count": count, "gens": [generator(n, gtext)], "cover": [[t, 6, 1]]}
        d = tempfile.mkdtemp(prefix="r6orb")
        js, cnf = os.path.join(d, "s.json"), os.path.join(d, "m.cnf")
        json.dump(spec, open(js, "w"))
        subprocess.run([sys.executable, os.path.join(HERE, "orbit_sat.py"), "encode", js, cnf],
                       check=True, capture_output=True)
        t0 = time.time()
        p = subprocess.run(["cadical", "-q", "-t", str(secs), f"--seed={seed}", cnf],
                           capture_output=True, text=True)
        el = time.time() - t0
        status = next((l for l in p.stdout.splitlines() if l.startswith("s ")), "s UNKNOWN")
        print(f"# group {gtext}: {status[2:]} after {el:.0f} s", flush=True)
        if p.returncode == 10:
            model = os.path.join(d, "model")
            open(model, "w").write(p.stdout)
            out = subprocess.run([sys.executable, os.path.join(HERE, "orbit_sat.py"), "decode",
                                  cnf, model], capture_output=True, text=True, check=True).stdout
            tab = [tuple(int(x) for x in l.split()) for l in out.splitlines() if l.strip()]
            assert whole(n, t, tab)
            spare = [c for c in tab if whole(n, t, [d2 for d2 in tab if d2 != c])]
            print(f"# {len(tab)} columns, {t} if 6 on {n}, {len(spare)} columns not needed one by one")
            for c in tab:
                print(" ".join(map(str, c)))
            sys.stdout.flush()
        for f in os.listdir(d):
            os.unlink(os.path.join(d, f))
        os.rmdir(d)


if __name__ == "__main__":
    main()

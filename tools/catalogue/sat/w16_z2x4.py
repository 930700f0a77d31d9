#!/usr/bin/env python3
"""The 16-position block of the 3-if-5 table on 31 numbers (variant 03): 96
columns, every two positions in exactly 12 of them, every three in three or
four. Unions of orbits of the translations of Z_2^4 acting on 1..16 (position
p is the vector p - 1), found by `cadical` over the model of orbit_sat.py
(tools/catalogue/starts/w16/z2x4.json), then renumbered by
rename/relabel_lex.py so that the table begins 1 2 3 4 5 12 / 1 2 3 7 9 13
and its entry 25 is 1 4 6 7 8 9.

  w16_z2x4.py SEED WORKDIR     prints the data section

Why the counts fit: the translations move no triple to itself, so the 560
triples fall in 35 orbits and the pair and triple demands are 15 and 35
constraints over about 550 orbits of columns.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "rename"))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import programs  # noqa: E402
import orbit_sat  # noqa: E402
import relabel_lex  # noqa: E402
import scratch  # noqa: E402

SPEC = os.path.join(HERE, "..", "starts", "w16", "z2x4.json")
WANTED = [(0, "1 2 3 4 5 12"), (1, "1 2 3 7 9 13"), (24, "1 4 6 7 8 9")]


def main():
    seed, work = int(sys.argv[1]), sys.argv[2]
    # Its model and answer go in a folder of its own, no link to another.
    scratch.folder(work)
    cnf = os.path.join(work, "w16.cnf")
    orbit_sat.encode(orbit_sat.json.load(open(SPEC)), cnf)
    res = subprocess.run([programs.program("cadical"), "-q", "--seed=%d" % seed, cnf], capture_output=True,
                         text=True)
    if res.returncode != 10:
        sys.exit("cadical found no model (status %d)" % res.returncode)
    true = {int(t) for line in res.stdout.splitlines() if line.startswith("v")
            for t in line.split()[1:] if int(t) > 0}
    info = orbit_sat.json.load(open(cnf + ".map"))
    cols = sorted(tuple(b) for k, orb in enumerate(info["orbits"]) if k + 1 in true
                  for b in orb)
    wanted = [(i, relabel_lex.mask(map(int, s.split()))) for i, s in WANTED]
    new = relabel_lex.relabel(16, cols, wanted, None, seed, fix1=True)
    if new is None:
        sys.exit("no renumbering meets the quoted columns")
    out = sorted(tuple(sorted(new[p - 1] for p in c)) for c in cols)
    print("# made by: python3 tools/catalogue/sat/w16_z2x4.py %d WORK (cadical --seed=%d, "
          "then renumbered %s)" % (seed, seed, " ".join(map(str, new))))
    print("[O6G35/W16]")
    for c in out:
        print('"%s"' % orbit_sat.stringa(c, keep_blank=True))


if __name__ == "__main__":
    main()

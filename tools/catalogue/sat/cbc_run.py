#!/usr/bin/env python3
# One way to run `cbc` on an LP file and read its answer, for the integer
# programs of the catalogue scripts.
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402


def solve(lp, secs, seed, keep_lp=False):
    """Runs cbc on the file `lp`; returns (status line, {variable: value}) with
    the variables of value above one half, or ("no answer", {}) when cbc wrote
    no solution. The LP file is removed unless `keep_lp`."""
    sol = lp + ".sol"
    try:
        subprocess.run([programs.program("cbc"), lp, "sec", str(int(secs)), "threads", "1", "randomSeed", str(seed),
                        "solve", "solu", sol], capture_output=True, text=True)
        if not os.path.exists(sol):
            return "no answer", {}
        values = {}
        with open(sol) as g:
            status = g.readline().strip()
            for line in g:
                # An infeasible answer marks some lines with a leading "**".
                w = line.replace("**", " ").split()
                if len(w) >= 3 and float(w[2]) > 0.5:
                    values[w[1]] = float(w[2])
        return status, values
    finally:
        for path in ([] if keep_lp else [lp]) + [sol]:
            if os.path.exists(path):
                os.unlink(path)


def chosen(values, cand, prefix="x"):
    """The candidates whose variable `prefix<j>` is set."""
    return [cand[int(v[len(prefix):])] for v in values if v.startswith(prefix) and v[len(prefix):].isdigit()]

#!/usr/bin/env python3
"""Free four-number pair coverings renamed onto a stated list, one seed after another.

  free_rename_4.py FREE TARGET SEEDS DIRECT_SECS RENAME_SECS OUT

FREE names a statement of tools/catalogue/sat/pairs_named_statements.py (or a JSON
file) without stated columns: a group (`gens`) and the shape of the pairs in two
columns. For every seed of SEEDS ("1-20" or "1,4,9") `cadical` draws a covering of
FREE (`pairs_named_4.py direct`), and TARGET's renaming model (`rename`) is asked
whether some renaming of it meets TARGET: stated pairs, column counts, quoted columns,
order window. A covering that a renaming fits is written to OUT as a data section; the
loop stops there. Each seed's outcome goes to stderr, one line a seed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pairs_named_4 as pn  # noqa: E402


def seeds_of(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out += range(int(a), int(b) + 1)
        else:
            out.append(int(part))
    return out


def doubled_shape(cols):
    """The degrees of the graph of pairs in more than one column, sorted, and
    the sizes of its components: enough to tell shapes apart in the log."""
    m = {}
    for c in cols:
        for i in range(4):
            for j in range(i + 1, 4):
                q = (c[i], c[j])
                m[q] = m.get(q, 0) + 1
    adj = {}
    for (a, b), k in m.items():
        if k > 1:
            adj.setdefault(a, set()).add(b)
            adj.setdefault(b, set()).add(a)
    seen, comps = set(), []
    for v in adj:
        if v in seen:
            continue
        stack, n = [v], 0
        seen.add(v)
        while stack:
            x = stack.pop()
            n += 1
            for y in adj[x]:
                if y not in seen:
                    seen.add(y)
                    stack.append(y)
        comps.append(n)
    return sorted(comps)


def main():
    if len(sys.argv) != 7:
        raise SystemExit(__doc__)
    free = pn.load_statement(sys.argv[1])
    target = pn.load_statement(sys.argv[2])
    seeds = seeds_of(sys.argv[3])
    dsecs, rsecs, out = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
    cmd = "python3 tools/catalogue/sat/free_rename_4.py " + " ".join(sys.argv[1:])
    seen = set()
    for seed in seeds:
        cols = pn.direct(free, dsecs, seed)
        if cols is None:
            print(f"seed {seed}: no covering in {dsecs} s", file=sys.stderr)
            continue
        key = tuple(sorted(cols))
        if key in seen:
            print(f"seed {seed}: the covering of an earlier seed", file=sys.stderr)
            continue
        seen.add(key)
        renamed = pn.rename(target, cols, rsecs, seed)
        if renamed is None:
            print(f"seed {seed}: doubled components {doubled_shape(cols)}, no renaming fits",
                  file=sys.stderr)
            continue
        bad = pn.check(target, renamed)
        if bad:
            print(f"seed {seed}: renamed with faults: {'; '.join(bad[:5])}", file=sys.stderr)
            continue
        pn.write_out(target, renamed, out, f"{cmd} (seed {seed})")
        print(f"seed {seed}: whole: {out}", file=sys.stderr)
        return
    sys.exit(2)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""An orbit_rows.py model with part of the table given: the orbits of the
given columns are taken (the rows they cover go) and only orbits holding
position `must` stay as variables, so klb-orbits set-cover searches just the
columns that extend a known table by one position. The taken orbit numbers
go to <out.fixed>; append the cover's choice to them for orbit_start.py.

  orbit_fix.py <rows.lp> <rows.lp.reps> <given columns> <must> <out.lp> <out.fixed>
  given columns: one a line, positions separated by blanks or quoted in
  two-character fields as in the data files; whole orbits.
"""
import sys

from orbit_rows import closure, read_reps


def main():
    lp, reps, given, must, out, outfix = sys.argv[1:7]
    must = int(must) - 1
    rep, gens = read_reps(reps)
    n = len(gens[0])
    group = closure(n, gens)
    orbit_of, holds = {}, set()
    for o, r in rep.items():
        for g in group:
            img = frozenset(g[x] for x in r)
            orbit_of[img] = o
            if must in img:
                holds.add(o)
    taken = set()
    for line in open(given):
        t = line.strip()
        if t.startswith('"'):
            t = t.strip('"')
            c = [int(t[i:i + 2]) - 1 for i in range(0, len(t), 2) if t[i:i + 2].strip()]
        else:
            c = [int(x) - 1 for x in t.split()] if t[:1].isdigit() else []
        if len(c) == 6:
            taken.add(orbit_of[frozenset(c)])
    body, rows, dead = False, [], 0
    for line in open(lp):
        if line.startswith('Subject To'):
            body = True
            continue
        if line.startswith('Binary'):
            body = False
        if not body or ':' not in line:
            continue
        name, rest = line.split(':', 1)
        vs = [int(t[1:]) for t in rest.split() if t.startswith('x')]
        if any(v in taken for v in vs):
            continue
        vs = [v for v in vs if v in holds]
        if not vs:
            dead += 1  # no column through `must` can cover it
            continue
        rows.append(' %s: %s >= 1\n' % (name.strip(), ' + '.join('x%d' % v for v in vs)))
    with open(out, 'w') as f:
        f.write('Minimize\n obj: 0\nSubject To\n')
        f.writelines(rows)
        f.write('Binary\nEnd\n')
    with open(outfix, 'w') as f:
        f.writelines('%d\n' % v for v in sorted(taken))
    print('taken orbits', len(taken), 'candidates', len(holds), 'rows', len(rows), 'rows no candidate covers', dead)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""The transversal columns of the five-number 2-if-2 tables on 72 and 74
numbers, as `--fixed` files for `klb-anneal pairs-five 72|74`, and (`forbid`)
the group columns of the table on 70, which the table on 74 must not repeat.

    python3 tools/catalogue/anneal/td_72_74.py 72 > tools/catalogue/starts/o5_2if2/n72_td13.txt
    python3 tools/catalogue/anneal/td_72_74.py 74 > tools/catalogue/starts/o5_2if2/n74_td14.txt
    python3 tools/catalogue/anneal/td_72_74.py forbid > tools/catalogue/starts/o5_2if2/n70_groups.txt
"""
import re
import sys


def fmt(c):
    return ''.join('%-2d' % p if p < 10 else '%d' % p for p in sorted(c)).rstrip()


def parse(s):
    s = s + (' ' if len(s) % 2 else '')
    return tuple(int(s[i:i + 2]) for i in range(0, 10, 2))


def td13():
    # A TD(5,13) on 3..67: groups of 13 consecutive positions from 3.
    return [(3 + a, 16 + b, 29 + (b - a) % 13, 42 + (b - 2 * a) % 13, 55 + (b - 3 * a) % 13)
            for a in range(13) for b in range(13)]


def td14():
    # The TD(5,14) of the table on 70: "1 28425670" and fifteen base columns,
    # 2..14 moved down and each other group's first thirteen moved up.
    cols = [(1, 28, 42, 56, 70)]
    for b in ("1415424569", "1416315666", "1417394863", "1418415270", "1419364659",
              "1420385564", "1421345068", "1422335458", "1423304362", "1424404767",
              "1425374957", "1426325161", "1427355365", "1428294460", "1 15294357"):
        for s in range(13):
            v = []
            for p in parse(b):
                g = (p - 1) // 14
                if 2 <= p <= 14:
                    p = 2 + (p - 2 - s) % 13
                elif g >= 1 and p <= 14 * g + 13:
                    p = 14 * g + 1 + (p - 14 * g - 1 + s) % 13
                v.append(p)
            cols.append(tuple(sorted(v)))
    return cols


def check(cols, groups):
    seen = set()
    for c in cols:
        for i in range(5):
            for j in range(i + 1, 5):
                p = (c[i], c[j])
                assert p not in seen and groups[c[i]] != groups[c[j]], p
                seen.add(p)
    assert len(seen) == 10 * len(cols)


def main():
    what = sys.argv[1]
    if what == 'forbid':
        txt = open('data/embed/catalogue/o5_g22.txt').read()
        m = re.search(r'\[O5N70F0G22V01/gruppi\]\n((?:(?:".*"|#.*)\n)+)', txt)
        print('# the group columns of the five-number 2-if-2 table on 70')
        for s in re.findall(r'"(.*)"', m.group(1)):
            print('"%s"' % s)
        return
    if what == '72':
        cols = td13()
        check(cols, {p: (p - 3) // 13 for p in range(3, 68)})
    else:
        cols = td14()
        check(cols, {p: (p - 1) // 14 for p in range(1, 71)})
    print('# the %d transversal columns of the table on %s' % (len(cols), what))
    for c in sorted(cols):
        print('"%s"' % fmt(c))


if __name__ == '__main__':
    main()

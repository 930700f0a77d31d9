#!/usr/bin/env python3
"""The 81 transversal columns of a TD(5,9) on 1..45 (46, 47, 48 outside every
group), renamed so that two of them are the quoted columns "1 2 6 1330" and
"1 4 7 2937" of the five-number 2-if-2 table on 48 and every one sorts
between "1 4 7 2937" and "2935404248": group 1 holds low positions only, so
every transversal holds one below 29. Used as `--fixed` by
`klb-anneal pairs-five 48`, which adds the columns within the groups.

    python3 tools/catalogue/anneal/td9_48.py > tools/catalogue/starts/o5_2if2/n48_td9.txt
"""

# Offsets 3h + l of a group read as two digits modulo 3; for every a, b the
# column has offsets a; b; b - a; b + a; b + (ah + 2al, 2ah) in groups 1 to 5
# (the design of the tables on 46 and 47). a = 0, b = 0 and a = 0, b = 1 give
# the columns with all offsets 0 and with offsets 0, 1, 1, 1, 1.
def dig(o):
    return o // 3, o % 3


def num(h, l):
    return 3 * (h % 3) + l % 3


def column(a, b):
    ah, al = dig(a)
    bh, bl = dig(b)
    return [a, b, num(bh - ah, bl - al), num(bh + ah, bl + al), num(bh + ah + 2 * al, bl + 2 * ah)]


# The labels of each group's offsets 0 to 8: offset 0 of every group lies on
# "1 2 6 1330", offset 1 of groups 2 to 5 on "1 4 7 2937" with group 1's
# offset 0. Positions 29 to 45 sit four or five to each of groups 2 to 5.
GROUPS = [
    [1, 3, 17, 5, 8, 9, 10, 11, 12],
    [2, 4, 14, 15, 16, 31, 38, 43, 44],
    [6, 7, 18, 19, 20, 32, 39, 41, 45],
    [13, 29, 35, 40, 42, 21, 22, 23, 24],
    [30, 37, 33, 36, 34, 25, 26, 27, 28],
]


def main():
    cols = []
    for a in range(9):
        for b in range(9):
            o = column(a, b)
            cols.append(sorted(GROUPS[g][o[g]] for g in range(5)))
    # Every cross pair once, no pair inside a group.
    seen = set()
    for c in cols:
        for i in range(5):
            for j in range(i + 1, 5):
                p = (c[i], c[j])
                assert p not in seen
                seen.add(p)
    assert len(seen) == 810  # 10 * 81: every pair of two groups
    assert [1, 2, 6, 13, 30] in cols and [1, 4, 7, 29, 37] in cols
    lo, hi = [1, 4, 7, 29, 37], [29, 35, 40, 42, 48]
    assert all(c in ([1, 2, 6, 13, 30], lo) or lo < c < hi for c in cols)

    def text(c):
        s = "".join(f"{p:<2d}" if p < 10 else f"{p}" for p in c)
        return s.rstrip()

    print("# The TD(5,9) of tools/catalogue/anneal/td9_48.py (its 81 columns, sorted).")
    for c in sorted(cols):
        print(f'"{text(c)}"')


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The two halves of the 29-number 3-if-3 search as separate problems.

The 30-number rule table joins its odd and even halves with columns of three
odd and three even positions (a triple system on each half, every triple with
every triple of the same resolution class). Drop one position and those
columns stay, 140 whole and 35 cut to five positions (one spare each); what is
left to cover splits by halves, so each half is searched on its own:
  whole half (15 positions): triples outside its triple system, with one spare
    position for each system triple (the cut columns) and K hexads;
  cut half (14 positions): triples outside its 28 system triples, K hexads.
The whole 29-number table needs K_whole + K_cut <= 42.
Usage: klb-rename drop 30 31 | halves_3if3.py DROP OUTPREFIX
  DROP  the position dropped (1..30; 1 gives 3if3_n29.txt's split)
writes OUTPREFIX_whole.txt (for -p) and OUTPREFIX_cut.txt (for -f) and prints
the two annealer commands.
"""
import sys


def col(s):
    s = s.strip().strip('"')
    s = s + " " * (12 - len(s))
    return tuple(sorted(int(s[i:i + 2]) for i in range(0, 12, 2) if s[i:i + 2].strip()))


def stringa(c):
    return '"' + "".join("%-2d" % p if p < 10 else "%d" % p for p in c) + '"'


def main():
    drop, prefix = int(sys.argv[1]), sys.argv[2]
    if not 1 <= drop <= 30:
        sys.exit("DROP must be a position of 1..30")
    cols = [col(r) for r in sys.stdin if r.strip().startswith('"')]
    cut, whole_sys = set(), set()  # system triples of the dropped position's half, of the other
    for c in cols:
        o = tuple(p for p in c if p % 2)
        e = tuple(p for p in c if not p % 2)
        if len(o) == 3 and len(e) == 3:
            (cut if drop % 2 else whole_sys).add(o)
            (whole_sys if drop % 2 else cut).add(e)
    if len(cut) != 35 or len(whole_sys) != 35:
        sys.exit("input is not the 30-number rule table (%d, %d system triples)" % (len(cut), len(whole_sys)))
    whole = [q for q in range(1, 31) if (q - drop) % 2]
    lab_w = {p: i + 1 for i, p in enumerate(whole)}
    lab_c = {p: i + 1 for i, p in enumerate(q for q in range(1, 31) if (q - drop) % 2 == 0 and q != drop)}
    # Positions 16, 17 (whole half) and 15..17 (cut half) are dummies: with
    # -only they need no column, they only hold the given triple in place.
    with open(prefix + "_whole.txt", "w") as f:
        for t in sorted(whole_sys):
            f.write(stringa(sorted(lab_w[p] for p in t) + [16, 17]) + "\n")
    with open(prefix + "_cut.txt", "w") as f:
        for t in sorted(cut):
            if drop not in t:
                f.write(stringa(sorted(lab_c[p] for p in t) + [15, 16, 17]) + "\n")
    print("klb-anneal triples 17 $((35+K)) SEED SECONDS -p %s_whole.txt -only 15 -weights 5" % prefix)
    print("klb-anneal triples 17 $((28+K)) SEED SECONDS -f %s_cut.txt -only 14 -weights 5" % prefix)


main()

#!/usr/bin/env python3
"""Renumber a 3-if-3 covering so that it keeps a table's telling columns.

A covering found without the order rules (any numbering) is renumbered so that
the telling columns stand at their elements once the columns are sorted: the
five telling columns must be images of columns of the covering with the same
pattern of common positions, and every other column must sort strictly
between the last telling column of the head and the first of the tail.
Tries every choice of the five columns and every numbering inside the parts
of their pattern; positions outside all five take the labels left over.
Usage: triples_telling.py N FILE      FILE: column strings, one a line
prints the renumbered table (ascending) or "no numbering" (exit 1).
"""
import itertools
import sys

TELLING = {
    28: (["1 2 3 4 5 6 ", "1 2 3 7 1820", "1 2 4 5 7 8 "], ["182021232627", "192023242528"]),
    29: (["1 2 3 4 5 6 ", "1 2 4 5 7 8 ", "1 2 9 101112"], ["182021232627", "192023242528"]),
}


def col(s):
    s = s.strip().strip('"')
    s = s + " " * (12 - len(s))
    return tuple(sorted(int(s[i:i + 2]) for i in range(0, 12, 2)))


def stringa(c):
    return "".join("%-2d" % p if p < 10 else "%d" % p for p in c)


def main():
    n = int(sys.argv[1])
    rows = [col(r) for r in open(sys.argv[2]) if r.strip() and r[0] in '"0123456789 ']
    head, tail = TELLING[n]
    target = [set(col(x)) for x in head + tail]
    lo, hi = col(head[-1]), col(tail[0])
    blocks = [frozenset(b) for b in rows]
    pts = sorted(set().union(*blocks))
    sig_t = lambda sets, k: [len(sets[k] & sets[j]) for j in range(k)]

    def venn(sets, universe):
        parts = {}
        for p in universe:
            key = tuple(p in s for s in sets)
            if any(key):
                parts.setdefault(key, []).append(p)
        return parts

    tparts = venn(target, range(1, n + 1))
    tfree = sorted(set(range(1, n + 1)) - set().union(*target))
    found = 0

    def check(choice):
        parts = venn([blocks[i] for i in choice], pts)
        if {k: len(v) for k, v in parts.items()} != {k: len(v) for k, v in tparts.items()}:
            return None
        keys = sorted(tparts)
        free = [p for p in pts if not any(p in blocks[i] for i in choice)]
        # Labels inside each part, then the leftover labels, all ways.
        perms = [list(itertools.permutations(parts[k])) for k in keys]
        others = [b for i, b in enumerate(blocks) if i not in choice]
        for combo in itertools.product(*perms):
            m = {}
            for k, ps in zip(keys, combo):
                for p, lab in zip(ps, tparts[k]):
                    m[p] = lab
            # Leftover labels above the head's reach matter only as a set.
            high = [lab for lab in tfree if lab >= hi[0]]
            for hp in itertools.permutations(free, len(high)):
                mm = dict(m)
                rest = [p for p in free if p not in hp]
                for p, lab in zip(hp, high):
                    mm[p] = lab
                for p, lab in zip(rest, [lab for lab in tfree if lab < hi[0]]):
                    mm[p] = lab
                ok = True
                for b in others:
                    c = tuple(sorted(mm[p] for p in b))
                    if not (lo < c < hi):
                        ok = False
                        break
                if ok:
                    return mm
        return None

    idx = range(len(blocks))
    for a in idx:
        for b in idx:
            if b == a or len(blocks[a] & blocks[b]) != len(target[0] & target[1]):
                continue
            for c in idx:
                if c in (a, b) or [len(blocks[c] & blocks[a]), len(blocks[c] & blocks[b])] != sig_t(target, 2):
                    continue
                for d in idx:
                    if d in (a, b, c) or [len(blocks[d] & blocks[x]) for x in (a, b, c)] != sig_t(target, 3):
                        continue
                    for e in idx:
                        if e in (a, b, c, d) or [len(blocks[e] & blocks[x]) for x in (a, b, c, d)] != sig_t(target, 4):
                            continue
                        mm = check((a, b, c, d, e))
                        if mm:
                            out = sorted(tuple(sorted(mm[p] for p in bl)) for bl in blocks)
                            for r in out:
                                print('"%s"' % stringa(r))
                            return 0
    print("no numbering")
    return 1


if __name__ == "__main__":
    sys.exit(main())

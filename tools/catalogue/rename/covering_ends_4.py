#!/usr/bin/env python3
# A four-number pair covering renamed by annealing over swaps until its list
# opens and closes with the stated three columns and holds exactly the stated
# columns on positions below 10; where some pairs stand in two
# columns, the renaming takes them onto the stated pairs and a swap keeps them
# there. Prints the data section of the covering.
# usage: covering_ends_4.py 24|25|26|27|28 SEED [SECONDS]
#   25: the translates over Z5 x Z5 of (0,0) (0,1) (1,0) (2,2) and (0,0) (0,2)
#       (1,3) (3,2), (a, b) at 5a + b + 1; 28: the images of nine base columns
#       under the move one up within each run of seven (1-7, 8-14, 15-21, 22-28);
#   26: S(2, 4, 25) above with eight disjoint triples joined to 26 and 9 11 25 26
#       (KLB_TRIPLES=seed: the triples of S(2, 4, 25) shuffled by that seed);
#   24: the section design [R4G24/24] of the four-number 2-if-4 tables, whose
#       pairs in two columns have the stated shape; 27: the four-number 2-if-2
#       table on 27, of the same shape (its renaming is the covering of 27 that
#       both four-number families hold; KLB_SOURCE=n27, which once chose it,
#       changes nothing).
import itertools
import math
import os
import re
import random
import sys
import time


def s25():
    out = set()
    for base in (((0, 0), (0, 1), (1, 0), (2, 2)), ((0, 0), (0, 2), (1, 3), (3, 2))):
        for da in range(5):
            for db in range(5):
                out.add(tuple(sorted(5 * ((a + da) % 5) + (b + db) % 5 + 1 for a, b in base)))
    return sorted(out)


def s28():
    giro = lambda p: p - 6 if (p - 1) % 7 == 6 else p + 1
    out = set()
    for b in ((1, 8, 15, 22), (2, 4, 12, 13), (9, 11, 19, 20), (17, 21, 23, 25), (5, 6, 24, 28),
              (3, 7, 16, 18), (10, 14, 26, 27), (1, 14, 20, 25), (1, 13, 18, 28)):
        c = list(b)
        for _ in range(7):
            out.add(tuple(sorted(c)))
            c = [giro(p) for p in c]
    return sorted(out)


def s26():
    # A covering of 26 from S(2, 4, 25): eight disjoint triples each with 26,
    # and 9 11 25 26; the pairs in two columns are ten triangles, two of them
    # on 9 11 (with 25, with 26) and one more through each of 9 and 11.
    out = s25()
    if os.environ.get("KLB_TRIPLES"):
        # other triples: the positions of S(2, 4, 25) shuffled by this seed first
        r = random.Random(int(os.environ["KLB_TRIPLES"]))
        x = list(range(1, 26))
        r.shuffle(x)
        out = [tuple(sorted(x[p - 1] for p in c)) for c in out]
    out += [(3 * i - 2, 3 * i - 1, 3 * i, 26) for i in range(1, 9)] + [(9, 11, 25, 26)]
    return sorted(out)


def section(name):
    txt = open('data/embed/catalogue/r4_g24.txt').read()
    m = re.search(r'\[%s\]\r?\n((?:".*"\r?\n)+)' % re.escape(name), txt)
    out = []
    for x in re.findall(r'"(.*)"', m.group(1)):
        x2 = x + (' ' if len(x) % 2 else '')
        out.append(tuple(int(x2[i:i + 2]) for i in range(0, len(x2), 2)))
    return sorted(out)


def n27():
    # The four-number 2-if-2 table on 27: series of images under p -> p (p <= 3),
    # p + 21 (4 <= p <= 6), p - 3 (p >= 7), and the column 1 2 3 4.
    t = lambda p: p if p <= 3 else (p - 3 if p >= 7 else p + 21)
    serie = [((4, 10, 26, 27), 8), ((6, 12, 25, 26), 8), ((5, 11, 25, 27), 8), ((6, 15, 18, 27), 4),
             ((5, 14, 17, 26), 4), ((4, 13, 16, 25), 4), ((3, 14, 19, 27), 2), ((2, 13, 21, 26), 2),
             ((1, 15, 20, 25), 2), ((3, 8, 21, 25), 2), ((2, 7, 20, 27), 2), ((1, 9, 19, 26), 2),
             ((3, 7, 15, 26), 2), ((2, 9, 14, 25), 2), ((1, 8, 13, 27), 2), ((3, 9, 13, 20), 2),
             ((2, 8, 15, 19), 2), ((1, 7, 14, 21), 2)]
    out = [(1, 2, 3, 4)]
    for b, q in serie:
        c = list(b)
        for _ in range(q):
            out.append(tuple(sorted(c)))
            c = [t(p) for p in c]
    return sorted(out)


def pairs_of(text):
    return [tuple(sorted(map(int, q.split('-')))) for q in text.split(',')]


# Columns quoted at their elements, per size.
QUOTED = {26: {7: (1, 8, 11, 20), 8: (1, 15, 23, 24)}}

STATEMENTS = {
    26: (s26, [(1, 2, 9, 13), (1, 3, 14, 25), (1, 4, 12, 16)],
         [(13, 18, 19, 25), (14, 18, 20, 26), (19, 20, 21, 22)], [],
         pairs_of('1-16,1-23,2-3,2-13,3-13,4-8,4-15,5-10,5-21,6-24,6-25,7-11,7-17,8-15,9-12,9-22,'
                  '10-21,11-17,12-22,13-18,13-19,13-25,14-20,14-26,16-23,18-25,19-25,20-26,24-25')),
    24: (lambda: section('R4G24/24'), [(1, 2, 6, 10), (1, 3, 9, 17), (1, 4, 18, 24)],
         [(11, 16, 20, 23), (13, 14, 17, 18), (14, 19, 20, 22)], [],
         pairs_of('1-9,2-19,3-7,4-6,5-16,8-22,10-15,11-23,12-21,13-24,14-20,17-18')),
    27: (n27, [(1, 2, 17, 23), (1, 3, 20, 24), (1, 4, 18, 26)],
         [(15, 16, 17, 27), (18, 19, 23, 27), (21, 24, 26, 27)], [(2, 3, 5, 7)],
         pairs_of('4-10,4-16,4-19,4-22,1-13,2-20,3-15,5-8,6-7,9-23,11-25,12-14,17-18,21-27,24-26')),
    25: (s25, [(1, 2, 4, 24), (1, 3, 8, 14), (1, 5, 16, 18)],
         [(14, 15, 18, 21), (14, 17, 22, 24), (15, 16, 19, 22)], [], []),
    28: (s28, [(1, 2, 14, 23), (1, 3, 5, 9), (1, 4, 8, 13)],
         [(14, 16, 22, 25), (15, 20, 24, 26), (18, 21, 24, 28)], [(1, 3, 5, 9)], []),
}


def text(c):
    return "".join(str(x) + " " if x < 10 else str(x) for x in c).rstrip(" ")


def matching_start(base, doubled, target, v):
    """A renaming taking the pairs of two columns onto the stated ones: a star
    (one position in several of them) centre to centre, leaves to leaves, and
    the other pairs one to one."""
    def shape(pairs):
        deg = {}
        for a, b in pairs:
            deg[a] = deg.get(a, 0) + 1
            deg[b] = deg.get(b, 0) + 1
        centre = [p for p in deg if deg[p] > 1]
        star = [q for q in pairs if set(q) & set(centre)]
        rest = [q for q in pairs if q not in star]
        leaves = sorted(p for q in star for p in q if p not in centre)
        return centre, leaves, rest, set(deg)
    c1, l1, r1, in1 = shape(doubled)
    c2, l2, r2, in2 = shape(target)
    assert len(c1) == len(c2) <= 1 and len(l1) == len(l2) and len(r1) == len(r2), "shapes differ"
    m = [0] * v
    for a, b in zip(c1 + l1, c2 + l2):
        m[a - 1] = b
    for (a, b), (x, y) in zip(r1, r2):
        m[a - 1], m[b - 1] = x, y
    free1 = [p for p in range(1, v + 1) if p not in in1]
    free2 = [p for p in range(1, v + 1) if p not in in2]
    for a, b in zip(free1, free2):
        m[a - 1] = b
    return m


def components(pairs):
    adj = {}
    for a, b in pairs:
        adj.setdefault(a, set()).add(b)
        adj.setdefault(b, set()).add(a)
    seen, out = set(), []
    for x in sorted(adj):
        if x in seen:
            continue
        comp, stack = [], [x]
        seen.add(x)
        while stack:
            y = stack.pop()
            comp.append(y)
            for z in adj[y]:
                if z not in seen:
                    seen.add(z)
                    stack.append(z)
        out.append(sorted(comp))
    return out, adj


def iso_start(doubled, target, v):
    """A renaming taking the graph of the pairs in two columns onto the stated
    one, by backtracking over vertices in order of degree."""
    _, a1 = components(doubled)
    _, a2 = components(target)
    order = sorted(a1, key=lambda x: -len(a1[x]))
    m = {}

    def go(i):
        if i == len(order):
            return True
        x = order[i]
        for y in sorted(a2, key=lambda y: -len(a2[y])):
            if y in m.values() or len(a2[y]) != len(a1[x]):
                continue
            if all((m[z] in a2[y]) == (z in a1[x]) for z in m):
                m[x] = y
                if go(i + 1):
                    return True
                del m[x]
        return False
    assert go(0), "shapes differ"
    rest1 = [p for p in range(1, v + 1) if p not in m]
    rest2 = [p for p in range(1, v + 1) if p not in m.values()]
    m.update(zip(rest1, rest2))
    return [m[p] for p in range(1, v + 1)]


def main():
    v, seed = int(sys.argv[1]), int(sys.argv[2])
    secs = float(sys.argv[3]) if len(sys.argv) > 3 else 300
    make, first, last, short, target = STATEMENTS[v]
    base = make()
    pairs = {}
    for c in base:
        for p in itertools.combinations(c, 2):
            pairs[p] = pairs.get(p, 0) + 1
    assert len(pairs) == v * (v - 1) // 2, "not a pair covering"
    doubled = sorted(p for p, k in pairs.items() if k > 1)
    assert len(doubled) == len(target) and max(pairs.values()) <= 2, "other pairs in two columns"
    random.seed(seed)
    tset = set(target)
    if target and v == 26:
        m = iso_start(doubled, target, v)
    elif target:
        m = matching_start(base, doubled, target, v)
    else:
        m = list(range(1, v + 1))
        random.shuffle(m)

    def keeps(x, y):
        # Does exchanging the names x and y keep the stated pairs in place?
        sw = {x: y, y: x}
        return all(tuple(sorted((sw.get(a, a), sw.get(b, b)))) in tset for a, b in target)

    def cost():
        t = sorted(tuple(sorted(m[p - 1] for p in c)) for c in base)
        s = set(t)
        c = 0
        for k, want in enumerate(first):
            lo = first[k - 1] if k else (0,)
            c += 2 * (want not in s) + sum(1 for x in t if lo < x < want)
        for k, want in enumerate(last):
            hi = last[k + 1] if k + 1 < len(last) else (99,)
            c += 2 * (want not in s) + sum(1 for x in t if want < x < hi)
        c += sum(1 for x in t if x[-1] < 10 and x not in short) + 2 * sum(1 for x in short if x not in s)
        for e, x in QUOTED.get(v, {}).items():
            c += 2 * (x not in s) + abs(t.index(x) + 1 - e if x in s else 0)
        return c, t

    cur, t = cost()
    temp, t0 = 1.0, time.time()
    # KLB_REHEAT: the temperature goes back up every so many moves (0: never).
    reheat, steps = int(os.environ.get("KLB_REHEAT", "0")), 0
    partner = {}
    for x, y in target:
        partner.setdefault(x, []).append(y)
        partner.setdefault(y, []).append(x)

    def rename(sw):
        for k in range(v):
            m[k] = sw.get(m[k], m[k])

    # Whole triangles of the stated pairs that may trade places (26 only).
    loose = [c for c in components(target)[0] if len(c) == 3] if v == 26 else []
    while cur > 0 and time.time() - t0 < secs:
        if loose and random.random() < 0.3:
            c1, c2 = random.sample(loose, 2)
            c2 = random.sample(c2, 3)
            sw = {}
            for a, b in zip(c1, c2):
                sw[a], sw[b] = b, a
            rename(sw)
            new, tn = cost()
            if new <= cur or random.random() < math.exp((cur - new) / temp):
                cur, t = new, tn
            else:
                rename(sw)
            temp = max(0.05, temp * 0.9995)
            steps += 1
            if reheat and steps % reheat == 0:
                temp = 1.0
            continue
        i, j = random.sample(range(v), 2)
        x, y = m[i], m[j]
        sw = {x: y, y: x}
        if target and not keeps(x, y):
            # exchange two stated pairs whole: x's partner with y's partner too
            px, py = partner.get(x, []), partner.get(y, [])
            if len(px) != 1 or len(py) != 1 or px[0] == y:
                continue
            sw = {x: y, y: x, px[0]: py[0], py[0]: px[0]}
            if len(sw) != 4 or not all(tuple(sorted((sw.get(a, a), sw.get(b, b)))) in tset
                                       for a, b in target):
                continue
        rename(sw)
        new, tn = cost()
        if new <= cur or random.random() < math.exp((cur - new) / temp):
            cur, t = new, tn
        else:
            rename(sw)
        temp = max(0.05, temp * 0.9995)
        steps += 1
        if reheat and steps % reheat == 0:
            temp = 1.0
    print("cost %d after %.0f s" % (cur, time.time() - t0), file=sys.stderr)
    if target:
        got = sorted(q for q, k in {p: sum(1 for c in t if p[0] in c and p[1] in c)
                                    for p in itertools.combinations(range(1, v + 1), 2)}.items() if k > 1)
        assert got == sorted(target), "stated pairs lost"
    if cur == 0:
        env = ("KLB_TRIPLES=%s " % os.environ["KLB_TRIPLES"] if os.environ.get("KLB_TRIPLES") else "") + \
              ("KLB_REHEAT=%d " % reheat if reheat else "") + \
              ("KLB_SOURCE=%s " % os.environ["KLB_SOURCE"] if os.environ.get("KLB_SOURCE") else "")
        print("# made by: %spython3 tools/catalogue/rename/covering_ends_4.py %d %d %g" % (env, v, seed, secs))
        print("[CoperturaCoppie/%d]" % v)
        for c in t:
            print('"%s"' % text(c))


main()

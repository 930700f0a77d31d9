#!/usr/bin/env python3
# Renamings of the pair coverings (or of a group's own list) onto the two
# interleaved groups of a four-number 2-if-3 table, chosen by annealing over
# swaps inside a group until the merged table opens and closes with its stated
# columns and the columns of each stated pair stand at their stated elements.
# Positions that must carry a covering's busiest positions are pinned to them
# (a pinned class only swaps inside itself). Run from the repository root.
# usage: groups_2if3.py N SEED [SECONDS] [OWN_LIST_FILE]
#   N: 37 or 42 to 50 (the statements are built in); OWN_LIST_FILE: for 37, the
#   first group's own 36 columns on 1..21 with the open triangle on 1, 2, 3
#   (without it, the construction of own37 below).
# Prints the two renamings (entry i: where position i of the list goes) as JSON,
# and for 37 the first group's renamed columns as a data section.
import json
import math
import random
import re
import sys
import time


def parse(s):
    s2 = s + (' ' if len(s) % 2 else '')
    return tuple(int(s2[i:i + 2]) for i in range(0, len(s2), 2))


def ranges(text):
    out = []
    for part in text.replace('–', '-').split(','):
        part = part.strip()
        if '-' in part:
            a, b = map(int, part.split('-'))
            out += list(range(a, b + 1))
        else:
            out.append(int(part))
    return out


def coverings():
    import glob
    txt = ''.join(open(f).read() for f in sorted(glob.glob('data/embed/catalogue/o4_pair_coverings*.txt')))
    cov = {}
    for m in re.finditer(r'\[CoperturaCoppie/(\w+)\]\n((?:".*"\n)+)', txt):
        cov[m.group(1)] = [parse(s) for s in re.findall(r'"(.*)"', m.group(2))]
    return cov


def own37():
    # 36 columns on 1..21 holding every pair but those of the triangle 1, 2, 3,
    # each of 1, 2, 3 in six columns and the others in seven. The other 18
    # positions are (i, k) = 4 + 6k + i for i in Z6, k = 0, 1, 2, moved by
    # i -> i + 1. Position 1, 2 or 3 with each triple of one parallel class,
    # the orbit of (0,0) (x,1) (y,2) for (x, y) = (1, 3), (2, 0), (4, 5); and
    # the orbits of (0,k) (1,k) (3,k) with (0,1), (0,2) and (5,0) for k = 0, 1, 2.
    # Each (i, k), (i + 3, k) is the one pair in two columns of both.
    pt = lambda i, k: 4 + 6 * k + i % 6
    out = []
    for t in range(6):
        for a, (x, y) in zip((1, 2, 3), ((1, 3), (2, 0), (4, 5))):
            out.append(tuple(sorted((a, pt(t, 0), pt(t + x, 1), pt(t + y, 2)))))
        for k, (w, l) in enumerate(((0, 1), (0, 2), (5, 0))):
            out.append(tuple(sorted((pt(t, k), pt(t + 1, k), pt(t + 3, k), pt(t + w, l)))))
    return sorted(out)


# N: (first group, its list, its pins), (second group, ...), first, last,
# [(pair, elements)], columns across.  A pin is (list positions, group positions);
# the pin 'asc' numbers the group's positions in ascending order.
STATEMENTS = {
    37: (('1-5, 7-11, 19-20, 22-23, 25, 28, 33-37', 'own', [((1, 2, 3), (2, 9, 19))]),
         ('6, 12-18, 21, 24, 26-27, 29-32', '16', []),
         (1, 2, 23, 34), (20, 25, 33, 34), [], [(2, 9, 14, 19)]),
    42: (('1-3, 6-7, 12, 14-15, 17-18, 24-26, 28, 30-31, 33, 35-36, 41-42', '21', 'asc'),
         ('4-5, 8-11, 13, 16, 19-23, 27, 29, 32, 34, 37-40', '21', [((20,), (4,))]),
         (1, 2, 12, 15), (28, 30, 31, 35), [], []),
    43: (('1, 3-4, 7, 13-14, 17, 19-22, 24-25, 29-30, 33-34, 38-42', '22', [((1, 2), (7, 40))]),
         ('2, 5-6, 8-12, 15-16, 18, 23, 26-28, 31-32, 35-37, 43', '21', [((20,), (26,))]),
         (1, 3, 14, 40), (26, 31, 32, 36), [((7, 40), (38, 39, 40, 41))], []),
    44: (('1-3, 6-8, 10-13, 15-16, 21, 24, 29-30, 34, 36-37, 40, 42-43', '22', [((1, 2), (10, 12))]),
         ('4-5, 9, 14, 17-20, 22-23, 25-28, 31-33, 35, 38-39, 41, 44', '22', [((1, 2), (28, 41))]),
         (1, 2, 7, 43), (28, 31, 39, 41), [((10, 12), (5, 37, 48, 49)), ((28, 41), (69, 70, 74, 78))], []),
    45: (('1-2, 6-9, 11-13, 15, 19-23, 26-27, 29, 33, 37, 43-44', '22', [((1, 2), (33, 37))]),
         ('3-5, 10, 14, 16-18, 24-25, 28, 30-32, 34-36, 38-42, 45', '23', []),
         (1, 2, 11, 23), (31, 34, 36, 38), [((33, 37), (13, 47, 57, 79))], []),
    46: (('1-3, 5-6, 8-10, 14-15, 17-18, 20, 23, 25, 29-30, 32, 35, 37, 39-41, 45', '24', []),
         ('4, 7, 11-13, 16, 19, 21-22, 24, 26-28, 31, 33-34, 36, 38, 42-44, 46', '22', [((1, 2), (19, 34))]),
         (1, 2, 25, 39), (31, 36, 38, 46), [((19, 34), (62, 77, 78, 79))], []),
    47: (('1, 3, 6, 10-12, 15-16, 21, 23, 25, 28, 30-31, 33-36, 40-41, 46-47', '22', [((1, 2), (12, 36))]),
         ('2, 4-5, 7-9, 13-14, 17-20, 22, 24, 26-27, 29, 32, 37-39, 42-45', '25', []),
         (1, 3, 30, 46), (33, 34, 40, 47), [((12, 36), (56, 63, 65, 66))], []),
    48: (('1, 3-5, 8-10, 12, 15, 17, 20, 22-23, 26-30, 32, 34, 37, 39, 41, 44', '24', []),
         ('2, 6-7, 11, 13-14, 16, 18-19, 21, 24-25, 31, 33, 35-36, 38, 40, 42-43, 45-48', '24', []),
         (1, 3, 17, 22), (40, 45, 47, 48), [], []),
    49: (('1-4, 6-7, 9, 14, 17, 19, 22, 26, 28-32, 34, 37-38, 40, 45-46, 48-49', '25', []),
         ('5, 8, 10-13, 15-16, 18, 20-21, 23-25, 27, 33, 35-36, 39, 41-44, 47', '24', []),
         (1, 2, 6, 7), (33, 36, 41, 47), [], []),
    50: (('1-7, 9-11, 16, 19, 23, 28, 30-31, 33, 35-36, 39-40, 42, 45, 49-50', '25', []),
         ('8, 12-15, 17-18, 20-22, 24-27, 29, 32, 34, 37-38, 41, 43-44, 46-48', '25', []),
         (1, 2, 11, 30), (35, 36, 39, 40), [], []),
}

# The only columns on positions below 10 (seven-character strings), by element,
# and other quoted elements.
SHORT = {49: {1: (1, 2, 6, 7)}, 50: {9: (2, 3, 5, 6)}}
QUOTED = {42: {4: (1, 7, 28, 42), 5: (1, 14, 24, 35)}}


def main():
    n, seed = int(sys.argv[1]), int(sys.argv[2])
    secs = float(sys.argv[3]) if len(sys.argv) > 3 else 600
    random.seed(seed)
    g1, g2, first, last, quads, across = STATEMENTS[n]
    cov = coverings()
    groups, lists, classes = [], [], []
    for text, name, pins in (g1, g2):
        pos = ranges(text)
        if name == 'own' and len(sys.argv) <= 4:
            lst = own37()
        elif name == 'own':
            lst = [parse(l.strip().strip('"')) for l in open(sys.argv[4])
                   if l.strip() and not l.startswith('#') and not l.startswith('[')]
        elif name in cov:
            lst = cov[name]
        else:
            sys.exit('no list of size %s in data/embed/catalogue/o4_pair_coverings*.txt' % name)
        v = len(pos)
        assert max(max(c) for c in lst) == v, (name, v)
        m = [0] * (v + 1)
        free_src = set(range(1, v + 1))
        free_dst = list(pos)
        cls = []
        if pins == 'asc':
            pins = [((i + 1,), (p,)) for i, p in enumerate(pos)]
        for src, dst in pins:
            for s, d in zip(src, dst):
                m[s] = d
                free_src.discard(s)
                free_dst.remove(d)
            cls.append(list(src))
        rest = sorted(free_src)
        random.shuffle(free_dst)
        for s, d in zip(rest, free_dst):
            m[s] = d
        cls.append(rest)
        groups.append(m)
        lists.append(lst)
        classes.append([c for c in cls if len(c) > 1])
    across = [tuple(c) for c in across]

    def table():
        out = list(across)
        for m, lst in zip(groups, lists):
            out += [tuple(sorted(m[p] for p in c)) for c in lst]
        out.sort()
        return out

    def cost():
        t = table()
        c = 0
        for want, sign in ((first, 1), (last, -1)):
            c += 2 * (want not in t) + sum(1 for x in t if (x < want if sign > 0 else x > want))
        for (a, b), els in quads:
            idx = [i + 1 for i, x in enumerate(t) if a in x and b in x]
            if len(idx) != len(els):
                c += 10
            else:
                c += sum(abs(i - e) for i, e in zip(idx, els))
        short = SHORT.get(n, {})
        c += sum(1 for x in t if x[-1] < 10 and x not in short.values())
        for e, x in list(short.items()) + list(QUOTED.get(n, {}).items()):
            c += 2 * (t[e - 1] != x)
        return c

    cur = cost()
    temp, t0 = 1.0, time.time()
    while cur > 0 and time.time() - t0 < secs:
        gi = random.randrange(2)
        cls = [c for c in classes[gi]]
        if not cls:
            continue
        cl = random.choice(cls)
        i, j = random.sample(cl, 2)
        m = groups[gi]
        m[i], m[j] = m[j], m[i]
        new = cost()
        if new <= cur or random.random() < math.exp((cur - new) / temp):
            cur = new
        else:
            m[i], m[j] = m[j], m[i]
        temp = max(0.05, temp * 0.9995)
    print('cost %d after %.0f s' % (cur, time.time() - t0), file=sys.stderr)
    if cur == 0:
        print(json.dumps([m[1:] for m in groups]))
        if g1[1] == 'own':
            print('# made by: python3 tools/catalogue/rename/groups_2if3.py %s' % ' '.join(sys.argv[1:]))
            print('[O4G23/propria%d]' % n)
            for c in sorted(tuple(sorted(groups[0][p] for p in c)) for c in lists[0]):
                print('"%s"' % ''.join(str(x) + ' ' if x < 10 else str(x) for x in c).rstrip(' '))


main()

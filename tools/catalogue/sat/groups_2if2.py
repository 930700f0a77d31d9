#!/usr/bin/env python3
"""The group columns of the five-number 2-if-2 tables on 72 and 74 numbers, one
group at a time. The transversal columns (a TD(5,13) on 3..67, a TD(5,14) on
1..70) join the positions of different groups; what is left is, for each group
and the free positions, a set of columns inside the group and the free
positions covering every pair of the group and every pair of a group position
with a free position that the stated columns (the crossing columns, the
table's stated first and last group columns) leave. New columns lie between
the table's stated first and last columns in order and differ from the group
columns of the table on 70. Free pairs: on 74 each once in the whole table
(the crossing columns hold two, each other one a column of the group the job
gives it), or any number of times ("g:1"), as KLB_FREE says.

Methods: `cbc` (a set cover of fixed count, random costs from the seed),
`sat` (CaDiCaL over the group's slots of five points), `anneal` (one point of
one column changed at a time).

Run from the repository root:
  groups_2if2.py [72|74] cbc|anneal|sat SEED SECONDS   (seconds a group; prints
  the data section, `# made by:` line first; 74 when the table is not named)
"""
import itertools
import math
import os
import random
import re
import subprocess
import sys
import time

# The solvers found as the tools find them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import programs  # noqa: E402


def parse(s):
    s = s + (' ' if len(s) % 2 else '')
    return tuple(int(s[i:i + 2]) for i in range(0, 10, 2))


def fmt(c):
    return ''.join('%-2d' % p if p < 10 else '%d' % p for p in c).rstrip()


# The two tables: groups of Q positions from START, the free positions, the
# stated crossing columns, the table's stated first and last columns (group
# columns among them are kept; new columns lie between the last of the first
# and the first of the last), the columns per group and the free pairs.
TABLES = {
    74: dict(Q=14, START=1, FREE=[71, 72, 73, 74], COUNT='15,15,15,14,15',
             PAIRS='0:72-74,1:71-72,2:71-73,3:73-74',
             CROSS=("1 47525673", "4 7 141874", "8 13145373", "1045495674", "1260666972",
                    "1520283874", "1761677074", "2022265973", "2743475572", "3033394471",
                    "3135587273", "3442507174"),
             FIRST=("1 2 4 1171", "1 3 9 1472", "1 5 6 8 74", "1 7 101213", "1 15294357",
                    "1 16304458"),
             LAST=("5963667071", "6062647073", "6063656874", "6162656671", "6163656973",
                   "6467686971")),
    72: dict(Q=13, START=3, FREE=[1, 2, 68, 69, 70, 71, 72], COUNT='19,18,17,18,15',
             PAIRS='0:1,1:1,2:1,3:1,4:1',
             CROSS=("1 33343550", "1 40616268", "2 44575866", "3 59606469", "1718436971",
                    "1743517072", "2255566771", "2629313868", "2763657072"),
             FIRST=("1 2 8 1213", "1 2 363738", "1 2 646770", "1 3 6 1014", "1 4 5 1169",
                    "1 7 9 1571", "1 16222328"),
             LAST=("5661646672", "5759617071", "5760626772", "5861656769", "5862636471",
                   "5963666768")),
}
N = int(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1] in ('72', '74') else 74
T = TABLES[N]
Q, START, FREE = T['Q'], T['START'], T['FREE']
CROSS = [parse(x) for x in T['CROSS']]
FIRST = [parse(x) for x in T['FIRST']]
LAST = [parse(x) for x in T['LAST']]
# Columns per group, stated columns included, and the free pairs each group
# holds; KLB_COUNT="15,15,15,14,15" and KLB_FREE="0:72-74,1:71-72,..." change them.
COUNT = [int(v) for v in os.environ.get('KLB_COUNT', T['COUNT']).split(',')]
# "g:a-b" gives group g the free pair a-b, in one column, and no other; "g:1"
# lets it hold free pairs any number of times ("g:1/71-72/73-74": and asks it
# to hold those); "g:0" any of those left, each at most once.
FREE_PAIR, WANT = {}, {}
for x in os.environ.get('KLB_FREE', T['PAIRS']).split(','):
    a, b = x.split(':')
    b = b.split('/')
    FREE_PAIR[int(a)] = tuple(int(v) for v in b[0].split('-'))
    WANT[int(a)] = [tuple(int(v) for v in w.split('-')) for w in b[1:]]


def data_columns(path, key):
    txt = open(path).read()
    m = re.search(r'\[' + re.escape(key) + r'\]\n((?:(?:".*"|#.*)\n)+)', txt)
    return [parse(s) for s in re.findall(r'"(.*)"', m.group(1))] if m else []


def job(g, avoid):
    """The group's stated columns, how many more it takes, the columns it may
    take, the pairs they must cover and the free pair it holds."""
    G = list(range(START + Q * g, START + Q * g + Q))
    pts = sorted(G + FREE)
    stated = CROSS + FIRST + LAST
    covered = set()
    for c in stated:
        covered |= set(itertools.combinations(c, 2))
    fixed = [c for c in FIRST + LAST if set(c) <= set(pts)]
    k = COUNT[g] - len(fixed)
    # The free pairs the group may hold (each in one column at most) and those
    # it must: its own, or with KLB_FREE="g:0" any of those left, none a must.
    own = FREE_PAIR.get(g)
    loose = own == (1,)  # KLB_FREE="g:1": free pairs held any number of times
    if loose:
        mine, want = [], WANT.get(g, [])
    elif own == (0,):
        mine, want = [p for p in itertools.combinations(FREE, 2) if p not in covered], []
    else:
        mine, want = ([own], [own]) if own else ([], [])
    cand = []
    for c in itertools.combinations(pts, 5):
        if not set(c) & set(G):
            continue
        fp = [p for p in itertools.combinations(c, 2) if p[0] in FREE and p[1] in FREE]
        if not loose and (any(p not in mine for p in fp) or len(fp) > 1):
            continue
        if c in avoid or c in stated:
            continue
        if not max(FIRST) < c < min(LAST):
            continue  # the stated first and last columns stay first and last
        cand.append(c)
    need = [p for p in itertools.combinations(pts, 2)
            if not (p[0] in FREE and p[1] in FREE) and p not in covered]
    need += want
    # Each free position in as few new columns as its open pairs allow (72,
    # which lies in one column more in the whole table, may take one more).
    deg = {}
    for f in FREE:
        u = sum(1 for p in G if (min(p, f), max(p, f)) in set(need))
        lo = -(-u // 4)
        deg[f] = (lo, lo + 1 if f == 72 else lo)
    return fixed, k, cand, need, (mine, loose), deg


def cbc(g, seed, seconds, avoid):
    fixed, k, cand, need, (mine, loose), deg = job(g, avoid)
    # A set cover with the count fixed, for cbc: a random cost per column
    # (from the seed) picks one cover among many.
    rnd = random.Random(seed * 10 + g)
    path = 'tools/catalogue/states/o5_2if2_n%d_g%d' % (N, g)
    with open(path + '.lp', 'w') as f:
        f.write('Minimize\n obj: ' + ' + '.join('%d x%d' % (rnd.randint(1, 9), i) for i in range(len(cand))) + '\n')
        f.write('Subject To\n')
        for j, p in enumerate(need):
            f.write(' p%d: ' % j + ' + '.join('x%d' % i for i, c in enumerate(cand) if p[0] in c and p[1] in c) + ' >= 1\n')
        for j, (a, b) in enumerate(mine):
            f.write(' mine%d: ' % j + ' + '.join('x%d' % i for i, c in enumerate(cand) if a in c and b in c) + ' <= 1\n')
        for fr, (lo, hi) in deg.items():
            row = ' + '.join('x%d' % i for i, c in enumerate(cand) if fr in c)
            f.write(' f%d: %s >= %d\n f%db: %s <= %d\n' % (fr, row, lo, fr, row, hi))
        f.write(' count: ' + ' + '.join('x%d' % i for i in range(len(cand))) + ' = %d\n' % k)
        f.write('Binary\n' + '\n'.join(' x%d' % i for i in range(len(cand))) + '\nEnd\n')
    try:
        subprocess.run([programs.program('cbc'), path + '.lp', 'sec', str(seconds), 'threads', '1', 'randomSeed', str(seed),
                        'solve', 'solu', path + '.sol'], capture_output=True, text=True)
        chosen = set()
        status = open(path + '.sol').readline() if os.path.exists(path + '.sol') else ''
        if status.startswith('Optimal') or 'Stopped on time' in status and 'objective value' in status:
            for line in open(path + '.sol').read().splitlines()[1:]:
                w = line.split()
                if len(w) >= 3 and w[1].startswith('x') and float(w[2]) > 0.5:
                    chosen.add(int(w[1][1:]))
    finally:
        for e in ('.lp', '.sol'):
            if os.path.exists(path + e):
                os.unlink(path + e)
    if len(chosen) != k:
        print('group %d: no cover of %d columns in time (%s)' % (g, k, status.strip()), file=sys.stderr)
        return None
    return fixed + [cand[i] for i in sorted(chosen)]


def anneal(g, seed, seconds, avoid):
    """The same job by annealing: k columns of five of the group's points,
    one point of one column changed at a time; the cost counts the pairs left
    open and, three times, each forbidden free pair held and each column that
    the job does not allow."""
    fixed, k, cand, need, (mine, loose), deg = job(g, avoid)
    allowed = set(cand)
    G = list(range(START + Q * g, START + Q * g + Q))
    pts = sorted(G + FREE)
    n = len(pts)
    idx = {p: i for i, p in enumerate(pts)}
    needed = [[False] * n for _ in range(n)]
    for a, b in need:
        needed[idx[a]][idx[b]] = needed[idx[b]][idx[a]] = True
    banned = [[False] * n for _ in range(n)]
    for a, b in itertools.combinations(FREE, 2):
        if (a, b) not in mine and not loose:
            banned[idx[a]][idx[b]] = banned[idx[b]][idx[a]] = True
    ms = [{idx[a], idx[b]} for a, b in mine]
    W = 3
    rnd = random.Random(seed * 10 + g)
    cnt = [[0] * n for _ in range(n)]
    cols = [rnd.sample(range(n), 5) for _ in range(k)]

    def bad_col(c):
        return W * (tuple(sorted(pts[i] for i in c)) not in allowed)

    def pair_cost(a, b, x):
        if banned[a][b]:
            return W * x
        if {a, b} in ms:
            return W * max(0, x - 1) + (x == 0 and needed[a][b])
        return 1 if needed[a][b] and x == 0 else 0

    for c in cols:
        for a, b in itertools.combinations(c, 2):
            cnt[a][b] += 1
            cnt[b][a] += 1
    cost = sum(pair_cost(a, b, cnt[a][b]) for a, b in itertools.combinations(range(n), 2))
    cost += sum(bad_col(c) for c in cols)
    best = cost
    start = time.time()
    temp, steps, last_best = 0.6, 0, 0
    while cost > 0 and time.time() - start < seconds:
        steps += 1
        if steps % 20000 == 0:
            temp = max(0.05, temp * 0.97)
            if steps - last_best > 3000000:
                temp, last_best = 0.6, steps  # stuck: heat again
        i = rnd.randrange(k)
        c = cols[i]
        j = rnd.randrange(5)
        o = c[j]
        p = rnd.randrange(n)
        if p in c:
            continue
        d = 0
        for q in c:
            if q == o:
                continue
            d += pair_cost(o, q, cnt[o][q] - 1) - pair_cost(o, q, cnt[o][q])
            d += pair_cost(p, q, cnt[p][q] + 1) - pair_cost(p, q, cnt[p][q])
        nc = c[:j] + [p] + c[j + 1:]
        d += bad_col(nc) - bad_col(c)
        if d <= 0 or rnd.random() < math.exp(-d / temp):
            for q in c:
                if q != o:
                    cnt[o][q] -= 1
                    cnt[q][o] -= 1
                    cnt[p][q] += 1
                    cnt[q][p] += 1
            cols[i] = nc
            cost += d
            if cost < best:
                best, last_best = cost, steps
    if cost > 0:
        print('group %d: %d left open at best (%d steps)' % (g, best, steps), file=sys.stderr)
        return None
    found = sorted(tuple(sorted(pts[i] for i in c)) for c in cols)
    if len(set(found)) < len(found):
        print('group %d: a column twice' % g, file=sys.stderr)
        return None
    return fixed + found


def sat(g, seed, seconds, avoid):
    """The same job for CaDiCaL over k slots of five points each (slots in
    order of their smallest points), each pair left open a clause over the
    slots; the columns the job does not allow are cut off one by one when an
    answer holds one (avoided, out of order, or with free pairs not its own)."""
    fixed, k, cand, need, (mine, loose), deg = job(g, avoid)
    allowed = set(cand)
    G = list(range(START + Q * g, START + Q * g + Q))
    pts = sorted(G + FREE)
    n = len(pts)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from pairs_repair import Cnf
    cnf = Cnf()
    x = [[cnf.var() for _ in range(n)] for _ in range(k)]
    for s_ in range(k):
        cnf.at_most(x[s_], 5)
        cnf.at_least(x[s_], 5)
        # at least one group point, at most two free ones
        cnf.add([x[s_][i] for i in range(n) if pts[i] in G])
        if not loose:
            cnf.at_most([x[s_][i] for i in range(n) if pts[i] in FREE], 2)
    for s_ in range(k - 1):
        for i in range(n):
            cnf.add([-x[s_ + 1][i]] + [x[s_][j] for j in range(i + 1)])
    idx = {p: i for i, p in enumerate(pts)}
    for a, b in itertools.combinations(FREE, 2):
        if (a, b) not in mine and not loose:
            for s_ in range(k):
                cnf.add([-x[s_][idx[a]], -x[s_][idx[b]]])
    for a, b in need:
        ys = []
        for s_ in range(k):
            y = cnf.var()
            cnf.add([-y, x[s_][idx[a]]])
            cnf.add([-y, x[s_][idx[b]]])
            ys.append(y)
        cnf.add(ys)
    for a, b in mine:
        ys = []
        for s_ in range(k):
            y = cnf.var()
            cnf.add([-x[s_][idx[a]], -x[s_][idx[b]], y])
            ys.append(y)
        cnf.at_most(ys, 1)
    for fr, (lo, hi) in deg.items():
        col = [x[s_][idx[fr]] for s_ in range(k)]
        if not loose:
            cnf.at_most(col, hi)
        cnf.at_least(col, lo)
    start = time.time()
    while time.time() - start < seconds:
        val = cnf.solve(seed, max(1, seconds - (time.time() - start)))
        if val is None:
            break
        found = [tuple(sorted(pts[i] for i in range(n) if x[s_][i] in val)) for s_ in range(k)]
        wrong = [c for c in found if c not in allowed]
        if not wrong and len(set(found)) == k:
            return fixed + sorted(found)
        for c in wrong or found:
            for s_ in range(k):
                cnf.add([-x[s_][idx[p]] for p in c])
    print('group %d: no answer' % g, file=sys.stderr)
    return None


def main():
    args = sys.argv[2:] if sys.argv[1] in ('72', '74') else sys.argv[1:]
    method, seed, seconds = args[0], int(args[1]), int(args[2])
    avoid = set(data_columns('data/embed/catalogue/o5_g22.txt', 'O5N70F0G22V01/gruppi'))
    cols = list(CROSS)
    only = [int(v) for v in os.environ.get('KLB_GROUPS', '0,1,2,3,4').split(',')]
    # KLB_SEEDS="2,3,2,2,2": a seed of its own for each group.
    seeds = [int(v) for v in os.environ['KLB_SEEDS'].split(',')] if 'KLB_SEEDS' in os.environ else [seed] * 5
    # KLB_METHODS="anneal,anneal,anneal,anneal,cbc": a method of its own for each group.
    methods = os.environ['KLB_METHODS'].split(',') if 'KLB_METHODS' in os.environ else [method] * 5
    for g in only:
        found = {'cbc': cbc, 'anneal': anneal, 'sat': sat}[methods[g]](g, seeds[g], seconds, avoid)
        if found is None:
            sys.exit(1)
        print('group %d: %d columns' % (g, len(found)), file=sys.stderr)
        cols += found
    env = ' '.join('%s="%s"' % (v, os.environ[v]) for v in ('KLB_COUNT', 'KLB_FREE', 'KLB_SEEDS', 'KLB_METHODS') if v in os.environ)
    print('# made by: %spython3 tools/catalogue/sat/groups_2if2.py %d %s %d %d'
          % (env + ' ' if env else '', N, method, seed, seconds))
    print('[O5N%dF0G22V01/gruppi]' % N)
    for c in sorted(cols):
        print('"%s"' % fmt(c))


if __name__ == '__main__':
    main()

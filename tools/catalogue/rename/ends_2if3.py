#!/usr/bin/env python3
# Renamings of the four-number pair coverings onto the groups of the 2-if-3 tables
# on 34 and 39 numbers, drawn at random until the table opens and closes with its
# stated first and last columns. Run from the repository root.
# usage: ends_2if3.py 34|39 SEED   (prints the renamings, position i of the covering -> entry i)
import itertools
import json
import random
import re
import sys
random.seed(int(sys.argv[2]))
def parse(s):
    s2=s+(' ' if len(s)%2 else ''); return tuple(int(s2[i:i+2]) for i in range(0,len(s2),2))
txt=open('data/embed/catalogue/o4_pair_coverings.txt').read()
cov={}
for m in re.finditer(r'\[CoperturaCoppie/(\w+)\]\n((?:".*"\n)+)', txt):
    cov[m.group(1)]=[parse(s) for s in re.findall(r'"(.*)"', m.group(2))]
def rng(spec):
    out=[]
    for part in spec.split(','):
        part=part.strip()
        if '-' in part: a,b=map(int,part.split('-')); out+=list(range(a,b+1))
        else: out.append(int(part))
    return out
job=sys.argv[1]
if job=='34':
    G=rng('1-2, 4, 7-8, 10, 13-15, 18, 24-29, 33-34'); C=cov['18']; first=(1,2,10,24); last=(24,25,26,29)
    other=[parse(s) for s in re.findall(r'"(.*)"', re.search(r'\[O4G23/lista16b\]\n((?:".*"\n)+)', open('data/embed/catalogue/o4_g23.txt').read()).group(1))]
for it in (range(2000000) if job=="34" else []):
    perm=G[:]; random.shuffle(perm)
    f=dict(zip(range(1,len(G)+1),perm))
    cols=sorted(tuple(sorted(f[p] for p in c)) for c in C)
    allc=sorted(cols+other)
    if allc[0]==first and allc[-1]==last:
        print(it, file=sys.stderr); print(json.dumps([perm])); break
if job=='39':
    G1=rng('1-2, 4-6, 11-14, 17-18, 20, 25-27, 29-30, 34-35, 37, 39'); G2=rng('3, 7-10, 15-16, 19, 21-24, 28, 31-33, 36, 38')
    assert len(G1)==21 and len(G2)==18
    first=(1,2,14,39); last=(29,30,37,39)
    for it in range(3000000):
        p1=G1[:]; random.shuffle(p1)
        f=dict(zip(range(1,22),p1))
        c1=sorted(tuple(sorted(f[p] for p in c)) for c in cov['21'])
        if c1[0]!=first or c1[-1]!=last: continue
        while True:
            p2=G2[:]; random.shuffle(p2); g=dict(zip(range(1,19),p2))
            c2=sorted(tuple(sorted(g[p] for p in c)) for c in cov['18'])
            if c2[-1] < last: break
        print(it, file=sys.stderr); print(json.dumps([p1,p2])); break
if job in ('37', '41'):
    # The second group: every column before the table's last one (37), or the
    # last column itself among them (41).
    if job == '37':
        G2 = rng('6, 12-18, 21, 24, 26-27, 29-32'); C = cov['16']; last = (20, 25, 33, 34)
    else:
        G2 = rng('2-6, 8, 10-12, 14, 18, 23, 26, 29-30, 32-33, 35-37, 39-40'); C = cov['22']; last = (26, 29, 36, 40)
    for it in range(3000000):
        p2 = G2[:]
        random.shuffle(p2)
        g = dict(zip(range(1, len(G2) + 1), p2))
        c2 = sorted(tuple(sorted(g[p] for p in c)) for c in C)
        if (job == '37' and c2[-1] < last) or (job == '41' and c2[-1] == last):
            print(it, file=sys.stderr)
            print(json.dumps([p2]))
            break

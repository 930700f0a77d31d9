# swaps_3if4.py <state> <job> <seed> <out> [near]: renames a free 3-if-4 table (no set open) onto the job's
# telling columns by a descent over swaps within classes; writes the free columns renamed.
# When no renaming fits, `near` gets the renaming that leaves the fewest columns outside
# the window (or forbidden), those columns left out: a start for the search with the
# telling columns kept, a few columns short of a whole table.
import sys, random, itertools
state, jobp, seed, outp = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
nearp = sys.argv[5] if len(sys.argv) > 5 else None
nearest = None
random.seed(seed)
def col(s): return tuple(sorted(int(s[i:i+2]) for i in range(0, len(s), 2)))
n=None; first=[]; last=[]; forbid=set()
import shlex
for line in open(jobp):
    w=line.split()
    if not w or w[0].startswith('#'): continue
    if w[0]=='n': n=int(w[1])
    elif w[0] in ('first','last','forbid'):
        cs=[col(x) for x in shlex.split(line)[1:]]
        {'first':first,'last':last,'forbid':None}.get(w[0]) is not None and {'first':first,'last':last}[w[0]].extend(cs)
        if w[0]=='forbid': forbid.update(cs)
cols=[tuple(sorted(map(int,l.split()))) for l in open(state) if l.strip()]
tell=first+last
lo, hi = first[-1], last[0]
k=len(tell); N=len(cols)
sets=[set(c) for c in cols]
meet=[[len(set(a)&set(b)) for b in tell] for a in tell]
def tuples(i, ch):
    if i==k: yield list(ch); return
    for b in range(N):
        if b in ch: continue
        if all(len(sets[b]&sets[ch[q]])==meet[i][q] for q in range(i)):
            ch.append(b); yield from tuples(i+1, ch); ch.pop()
def bad(y, chosen_set):
    return not (lo < y < hi) or y in forbid
tried=0
for ch in tuples(0, []):
    tried+=1
    if tried>2000: break
    key=lambda p, cs: tuple(p in c for c in cs)
    src={}; dst={}
    for p in range(1,n+1):
        src.setdefault(key(p,[sets[b] for b in ch]),[]).append(p)
        dst.setdefault(key(p,[set(t) for t in tell]),[]).append(p)
    if any(len(src[v])!=len(dst.get(v,[])) for v in src): continue
    pi={}
    for v in src:
        d=dst[v][:]; random.shuffle(d)
        for a,b in zip(src[v],d): pi[a]=b
    rest=[cols[b] for b in range(N) if b not in ch]
    def viol(pi):
        return sum(bad(tuple(sorted(pi[x] for x in c)), None) for c in rest)
    f=viol(pi); it=0
    movable=[v for v in src if len(src[v])>1]
    while f>0 and it<20000:
        it+=1
        v=random.choice(movable); a,b=random.sample(src[v],2)
        pi[a],pi[b]=pi[b],pi[a]
        g=viol(pi)
        if g<=f or random.random()<0.01: f=g
        else: pi[a],pi[b]=pi[b],pi[a]
    print("tuple", tried, "faults", f, file=sys.stderr)
    if nearest is None or f < nearest[0]:
        nearest = (f, sorted(c for c in (tuple(sorted(pi[x] for x in c)) for c in rest) if not bad(c, None)))
    if f==0:
        out=sorted(tuple(sorted(pi[x] for x in c)) for c in rest)
        assert len(set(out))==len(out)
        open(outp,'w').write(''.join(' '.join(map(str,c))+' \n' for c in out))
        print("renamed", file=sys.stderr); sys.exit(0)
if nearp and nearest:
    open(nearp,'w').write(''.join(' '.join(map(str,c))+' \n' for c in tell + nearest[1]))
    print("nearest:", nearest[0], "columns left out", file=sys.stderr)
sys.exit(1)

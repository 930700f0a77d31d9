"""The statements that tools/catalogue/sat/pairs_named_4.py takes by name.

The four-number 2-if-2 tables (O4NnnF0G22V01) and the pair coverings of the 2-if-3
family (CoperturaCoppie/v) as their counts, stated pairs, column counts, quoted
columns and order; and the free statements that their constructions are searched
under (a cyclic group, a design cut down)."""


def shift(v, m=None, fixed=0):
    """Images of 1..v under p -> p + 1 on 1..m (m = v - fixed), the rest fixed."""
    m = m or v - fixed
    return [p % m + 1 if p <= m else p for p in range(1, v + 1)]


def runs(v, lung, gruppi):
    """Each of `gruppi` runs of `lung` positions turned by one, the rest fixed."""
    g = []
    for p in range(1, v + 1):
        if p <= lung * gruppi:
            inizio = (p - 1) // lung * lung + 1
            g.append(inizio + (p - inizio + 1) % lung)
        else:
            g.append(p)
    return g


def pairs(text, m=2):
    out = []
    for t in text.split(";"):
        a, b = t.replace("(", "").replace(")", "").split(",")
        out.append([int(a), int(b), m])
    return out


def s3_31():
    """An involution that inverts the turn of z3c31: fixes 1, swaps 2 3, pairs the
    runs two by two (a_i with b_-i), and swaps 28 29 and 30 31."""
    g = list(range(1, 32))
    g[1], g[2] = 3, 2
    for r in range(1, 9, 2):
        a, b = 3 * r + 1, 3 * r + 4
        for i in range(3):
            g[a + i - 1] = b + (-i) % 3
            g[b + i - 1] = a + (-i) % 3
    g[27], g[28], g[29], g[30] = 29, 28, 31, 30
    return g


def involution(v, f=0):
    """Images of 1..v under (1 2)(3 4)... with the last f positions fixed."""
    return [p + 1 if p % 2 else p - 1 for p in range(1, v - f + 1)] + list(range(v - f + 1, v + 1))


def c(*t):
    return "".join(f"{p:<2d}" for p in t).rstrip()


def involution31():
    g = [1]
    for p in range(2, 32):
        g.append(p + 1 if p % 2 == 0 else p - 1)
    return g


STATEMENTS = {
    # --- the coverings of the 2-if-3 family --------------------------------------
    "cov23": dict(key="CoperturaCoppie/23", v=23, b=46, deg=[8, 8], mult=[1],
                  pairs=pairs("(1, 12); (1, 18); (2, 13); (2, 23); (3, 12); (3, 20); (4, 6); (4, 16); (5, 6); (5, 22); (7, 10); (7, 15); (8, 13); (8, 20); (9, 21); (9, 22); (10, 19); (11, 21); (11, 23); (14, 17); (14, 18); (15, 16); (17, 19)"),
                  first=[c(1, 2, 7, 13), c(1, 3, 5, 12), c(1, 4, 18, 23)],
                  last=[c(11, 12, 13, 21), c(11, 18, 20, 21), c(13, 14, 17, 18)]),
    "cov24": dict(key="CoperturaCoppie/24", v=24, b=48, deg=[8, 8], mult=[1],
                  pairs=pairs("(1, 9); (2, 19); (3, 7); (4, 6); (5, 16); (8, 22); (10, 15); (11, 23); (12, 21); (13, 24); (14, 20); (17, 18)"),
                  first=[c(1, 2, 6, 10), c(1, 3, 9, 17), c(1, 4, 18, 24)],
                  last=[c(11, 16, 20, 23), c(13, 14, 17, 18), c(14, 19, 20, 22)]),
    "cov25": dict(key="CoperturaCoppie/25", v=25, b=50, deg=[8, 8], mult=[1],
                  first=[c(1, 2, 4, 24), c(1, 3, 8, 14), c(1, 5, 16, 18)],
                  last=[c(14, 15, 18, 21), c(14, 17, 22, 24), c(15, 16, 19, 22)]),
    "cov26": dict(key="CoperturaCoppie/26", v=26, b=59, deg=[9, 9], degs={"13": [10, 10], "25": [10, 10]},
                  mult=[1],
                  pairs=pairs("(1, 16); (1, 23); (2, 3); (2, 13); (3, 13); (4, 8); (4, 15); (5, 10); (5, 21); (6, 24); (6, 25); (7, 11); (7, 17); (8, 15); (9, 12); (9, 22); (10, 21); (11, 17); (12, 22); (13, 18); (13, 19); (13, 25); (14, 20); (14, 26); (16, 23); (18, 25); (19, 25); (20, 26); (24, 25)"),
                  first=[c(1, 2, 9, 13), c(1, 3, 14, 25), c(1, 4, 12, 16)],
                  fixed=[c(1, 8, 11, 20), c(1, 15, 23, 24)], max9=True, apart=[[1, [5, 6, 7]]],
                  last=[c(13, 18, 19, 25), c(14, 18, 20, 26), c(19, 20, 21, 22)]),
    "cov27": dict(key="CoperturaCoppie/27", v=27, b=61, deg=[9, 9], degs={"4": [10, 10]}, mult=[1],
                  pairs=pairs("(1, 13); (2, 20); (3, 15); (4, 10); (4, 16); (4, 19); (4, 22); (5, 8); (6, 7); (9, 23); (11, 25); (12, 14); (17, 18); (21, 27); (24, 26)"),
                  first=[c(1, 2, 17, 23), c(1, 3, 20, 24), c(1, 4, 18, 26)],
                  last=[c(15, 16, 17, 27), c(18, 19, 23, 27), c(21, 24, 26, 27)]),
    "cov28": dict(key="CoperturaCoppie/28", v=28, b=63, deg=[9, 9], mult=[1],
                  first=[c(1, 2, 14, 23), c(1, 3, 5, 9), c(1, 4, 8, 13)],
                  fixed=[c(1, 10, 26, 28)], apart=[[1, [6, 7]]], max9=True,
                  last=[c(14, 16, 22, 25), c(15, 20, 24, 26), c(18, 21, 24, 28)]),
    "cov31": dict(key="CoperturaCoppie/31", v=31, b=78, deg=[10, 10], degs={"5": [11, 11], "18": [11, 11]},
                  mult=[1], pairs=[[5, 18, 4]],
                  fixed=[c(1, 5, 18, 28), c(5, 9, 17, 18), c(5, 10, 18, 27), c(5, 12, 16, 18)],
                  first=[c(1, 2, 20, 24), c(1, 3, 10, 12), c(1, 4, 9, 30)],
                  last=[c(18, 22, 23, 25), c(19, 21, 27, 30), c(23, 24, 26, 28)]),
    "cov32": dict(key="CoperturaCoppie/32", v=32, b=88, deg=[11, 11], mult=[1],
                  pairs=[[4, 11, 3]] + pairs("(1, 5); (1, 19); (2, 8); (2, 20); (3, 22); (3, 28); (5, 19); (6, 7); (6, 17); (7, 17); (8, 20); (9, 12); (9, 16); (10, 14); (10, 18); (12, 16); (13, 27); (13, 29); (14, 18); (15, 23); (15, 26); (21, 25); (21, 31); (22, 28); (23, 26); (24, 30); (24, 32); (25, 31); (27, 29); (30, 32)"),
                  first=[c(1, 2, 28, 32), c(1, 3, 22, 25), c(1, 4, 10, 29)],
                  last=[c(21, 28, 29, 30), c(23, 24, 30, 32), c(25, 30, 31, 32)]),
    "cov33": dict(key="CoperturaCoppie/33", v=33, b=91, deg=[11, 11], degs={"24": [12, 12]}, mult=[1],
                  pairs=pairs("(1, 28); (2, 3); (4, 24); (5, 6); (7, 21); (8, 9); (10, 27); (11, 15); (12, 14); (13, 31); (16, 24); (17, 29); (18, 19); (20, 23); (22, 30); (24, 32); (24, 33); (25, 26)"),
                  first=[c(1, 2, 17, 21), c(1, 3, 16, 20), c(1, 4, 6, 9)],
                  last=[c(24, 25, 26, 32), c(25, 26, 27, 33), c(28, 29, 30, 31)]),
    "cov34": dict(key="CoperturaCoppie/34", v=34, b=96, deg=[11, 11],
                  degs={str(p): [12, 12] for p in range(1, 11)}, mult=[1],
                  pairs=pairs("(1, 3); (1, 8); (1, 10); (2, 3); (2, 6); (2, 8); (3, 7); (4, 5); (4, 6); (4, 7); (5, 9); (5, 10); (6, 7); (8, 9); (9, 10)"),
                  first=[c(1, 2, 10, 20), c(1, 3, 8, 14), c(1, 3, 9, 34)],
                  last=[c(21, 26, 29, 32), c(22, 23, 28, 31), c(25, 26, 27, 34)]),
    "cov35": dict(key="CoperturaCoppie/35", v=35, b=105, deg=[12, 12], mult=[1],
                  pairs=pairs("(1, 10); (1, 27); (2, 8); (2, 17); (3, 29); (3, 32); (4, 19); (4, 21); (5, 28); (5, 34); (6, 29); (6, 33); (7, 12); (7, 35); (8, 16); (9, 14); (9, 22); (10, 12); (11, 15); (11, 21); (13, 14); (13, 26); (15, 32); (16, 20); (17, 23); (18, 25); (18, 26); (19, 20); (22, 24); (23, 30); (24, 25); (27, 30); (28, 34); (31, 33); (31, 35)"),
                  first=[c(1, 2, 7, 9), c(1, 3, 5, 34), c(1, 4, 25, 32)],
                  last=[c(21, 24, 32, 33), c(26, 28, 34, 35), c(29, 30, 31, 34)]),
    "cov38": dict(key="CoperturaCoppie/38", v=38, b=124, deg=[13, 13], degs={"1": [14, 14], "2": [14, 14]},
                  mult=[1],
                  pairs=pairs("(1, 2); (1, 6); (1, 24); (1, 30); (1, 32); (2, 13); (2, 25); (2, 35); (2, 37); (3, 7); (3, 23); (4, 17); (4, 38); (5, 8); (5, 31); (6, 17); (7, 13); (8, 19); (9, 11); (9, 34); (10, 16); (10, 30); (11, 31); (12, 23); (12, 29); (14, 19); (14, 25); (15, 18); (15, 29); (16, 20); (18, 22); (20, 27); (21, 26); (21, 36); (22, 38); (24, 37); (26, 36); (27, 28); (28, 32); (33, 34); (33, 35)"),
                  first=[c(1, 2, 3, 23), c(1, 2, 35, 36), c(1, 4, 9, 11)],
                  last=[c(22, 35, 37, 38), c(24, 30, 33, 34), c(25, 28, 33, 34)]),
    # The same coverings with their count, order, column counts and first and last three
    # columns, the pairs in two columns left to the covering renamed (no renaming of the
    # coverings at hand gives the stated pairs): cov24b from the 2-if-2 table on 24
    # (z3m24b.txt), cov32b from the 2-if-2 table on 32, cov33b from z4m33.txt, cov34b from
    # z5p34.txt, cov35b from z35.txt, cov38b from plus37.txt (there its last column alone:
    # the pair 1 2 in two columns first and 33 34 in two last ask the position added to
    # the Steiner system in a column of each).
    "cov24b": dict(key="CoperturaCoppie/24", v=24, b=48, deg=[8, 8], mult=[1, 2], doubled=12,
                   first=[c(1, 2, 6, 10), c(1, 3, 9, 17), c(1, 4, 18, 24)],
                   last=[c(11, 16, 20, 23), c(13, 14, 17, 18), c(14, 19, 20, 22)]),
    "cov32b": dict(key="CoperturaCoppie/32", v=32, b=88, deg=[11, 11], mult=[1, 2, 3],
                   first=[c(1, 2, 28, 32), c(1, 3, 22, 25), c(1, 4, 10, 29)],
                   last=[c(21, 28, 29, 30), c(23, 24, 30, 32), c(25, 30, 31, 32)]),
    "cov33b": dict(key="CoperturaCoppie/33", v=33, b=91, deg=[11, 12], mult=[1, 2], doubled=18,
                   first=[c(1, 2, 17, 21), c(1, 3, 16, 20), c(1, 4, 6, 9)],
                   last=[c(24, 25, 26, 32), c(25, 26, 27, 33), c(28, 29, 30, 31)]),
    "cov34b": dict(key="CoperturaCoppie/34", v=34, b=96, deg=[11, 12], mult=[1, 2], doubled=15,
                   first=[c(1, 2, 10, 20), c(1, 3, 8, 14), c(1, 3, 9, 34)],
                   last=[c(21, 26, 29, 32), c(22, 23, 28, 31), c(25, 26, 27, 34)]),
    "cov35b": dict(key="CoperturaCoppie/35", v=35, b=105, deg=[12, 12], mult=[1, 2], doubled=35,
                   first=[c(1, 2, 7, 9), c(1, 3, 5, 34), c(1, 4, 25, 32)],
                   last=[c(21, 24, 32, 33), c(26, 28, 34, 35), c(29, 30, 31, 34)]),
    "cov38b": dict(key="CoperturaCoppie/38", v=38, b=124, deg=[13, 14], mult=[1, 2], doubled=41,
                   first=[c(1, 2, 3, 23), c(1, 2, 35, 36), c(1, 4, 9, 11)],
                   last=[c(25, 28, 33, 34)]),
    # The covering of 26 less its nine columns through 18 (those are fixed by the stated
    # pairs: 18 with each of the eight stated triangles that miss 13 and 25's other
    # partners, and 13 18 19 25): an S(2, 4, 25) on the other positions.
    "cov26part": dict(v=26, b=50, deg=[8, 8], degs={"18": [0, 0]}, mult=[1],
                      pairs=[[min(18, p), max(18, p), 0] for p in range(1, 27) if p != 18],
                      first=[c(1, 2, 9, 13), c(1, 3, 14, 25), c(1, 4, 12, 16)],
                      fixed=[c(1, 8, 11, 20), c(1, 15, 23, 24), c(19, 20, 21, 22)], above=c(13, 18, 19, 25),
                      max9=True, apart=[[1, [5, 6, 7]]]),
    # --- the four-number 2-if-2 tables ----------------------------------------------
    "o4n22": dict(key="O4N22F0G22V01", v=22, b=39, deg=[7, 7], degs={"1": [8, 8], "2": [8, 8]},
                  mult=[1], pairs=[[1, 2, 4]],
                  first=["1 2 3 4", "1 2 5 6", "1 2 7 8", "1 2 9 10"], last=["13141920"]),
    "o4n24": dict(key="O4N24F0G22V01", v=24, b=48, deg=[8, 8], mult=[1], order="free",
                  pairs=pairs("(1,2);(3,12);(4,5);(6,7);(8,9);(10,11);(13,14);(15,16);(17,22);(18,23);(19,24);(20,21)"),
                  first=["1 2 4 13", "1 2 5 14"], last=["12151619"]),
    "o4n31": dict(key="O4N31F0G22V01", v=31, b=78, deg=[10, 10], degs={"2": [11, 11], "3": [11, 11]},
                  mult=[1], pairs=[[2, 3, 4]], order="free", sym=involution31(), gens=[involution31()],
                  first=["2 3 8 9", "2 3 1011", "4 5 1213", "6 7 1415", "16171819", "20212223",
                         "24252627", "28293031", "2 3 4 7", "2 3 5 6"],
                  last=["11151631"]),
    # The same without the involution and with nine of the eleven telling columns: the
    # coverings at hand (z3c31) have no involution of one fixed point, and no renaming
    # of z3c31 holds "6 7 1415" beside "4 5 1213", nor all four disjoint columns.
    "o4n31b": dict(key="O4N31F0G22V01", v=31, b=78, deg=[10, 10], degs={"2": [11, 11], "3": [11, 11]},
                   mult=[1], pairs=[[2, 3, 4]], order="free",
                   first=["2 3 8 9", "2 3 1011", "4 5 1213", "16171819", "20212223", "24252627",
                          "2 3 4 7", "2 3 5 6"],
                   last=["11151631"]),
    "o4n33": dict(key="O4N33F0G22V01", v=33, b=91, deg=[11, 12], mult=[1, 2], doubled=18,
                  first=["1 2 1926", "1 3 8 13"], last=["21243031"]),
    "o4n34": dict(key="O4N34F0G22V01", v=34, b=96, deg=[11, 12], mult=[1, 2], doubled=15,
                  first=[c(1, 3 * i - 1, 3 * i, 3 * i + 1) for i in range(1, 12)],
                  last=["22252630"]),
    "o4n35": dict(key="O4N35F0G22V01", v=35, b=105, deg=[12, 12], mult=[1, 2], doubled=35,
                  first=["1 2 3 4", "1 5 6 7"], last=["29323334"]),
    "o4n38": dict(key="O4N38F0G22V01", v=38, b=124, deg=[13, 13], degs={"2": [14, 14], "20": [14, 14]},
                  mult=[1, 2], pairs=[[13, 20, 3]], doubled=39, max9=True,
                  first=["1 2 3 4", "1 2 3637", "1 5 8 23", "1 6 2124"],
                  fixed=["8 9 1320", "11132035", "12131520"], last=["23262731"]),
    "o4n39": dict(key="O4N39F0G22V01", v=39, b=128, deg=[13, 13],
                  degs={str(p): [14, 14] for p in (16, 18, 24, 32, 33)},
                  mult=[1, 2], pairs=[[18, 32, 3]], doubled=25, max9=True,
                  first=["1 2 3 4", "1 5 6 7", "1 8 9 10", "1 111213", "1 141516", "1 171819"],
                  fixed=["1 182432", "7 161832", "11183238"], last=["30313435"]),
    "o4n41": dict(key="O4N41F0G22V01", v=41, b=144, deg=[14, 14], degs={"6": [15, 15], "12": [15, 15]},
                  mult=[1, 2], pairs=[[2, 35, 3]], doubled=42, max9=True,
                  first=["1 2 3 4", "1 5 6 7", "1 6 1031"],
                  fixed=["2 8 1235", "2 132135", "2 313540"], last=["30323537"]),
    # The tables on 38 and 41 as a Steiner system and one position more
    # (`pairs_named_4.py plus 37`, `plus 40`): the count, the order, the first and last
    # columns and the one-digit rule kept; the pair in three columns cannot be.
    "o4n38b": dict(key="O4N38F0G22V01", v=38, b=124, deg=[12, 14], mult=[1, 2], max9=True,
                   first=["1 2 3 4", "1 2 3637", "1 5 8 23", "1 6 2124"], last=["23262731"]),
    "o4n41b": dict(key="O4N41F0G22V01", v=41, b=144, deg=[13, 15], mult=[1, 2], max9=True,
                   first=["1 2 3 4", "1 5 6 7", "1 6 1031"], last=["30323537"]),
    # --- free statements the constructions are searched under ------------------------
    "z23": dict(v=23, b=46, deg=[8, 8], mult=[1, 2], doubled=23, gens=[shift(23)]),
    "z24": dict(v=24, b=48, deg=[8, 8], mult=[1, 2], doubled=12, gens=[shift(24)]),
    "z5z5": dict(v=25, b=50, deg=[8, 8], mult=[1], gens=[runs(25, 5, 5),
                 [((p - 1 + 5) % 25) + 1 for p in range(1, 26)]]),
    "z7x4": dict(v=28, b=63, deg=[9, 9], mult=[1], gens=[runs(28, 7, 4)]),
    # other Steiner systems on 37 (bases to cut down to 35): 37 fixed, runs turned
    "z9f37": dict(v=37, b=111, deg=[12, 12], mult=[1], gens=[runs(37, 9, 4)]),
    "z6f37": dict(v=37, b=111, deg=[12, 12], mult=[1], gens=[runs(37, 6, 6)]),
    # another Steiner system on 25 (a base to cut down to 23): 25 fixed, Z3 on eight runs
    "z3f25": dict(v=25, b=50, deg=[8, 8], mult=[1], gens=[runs(25, 3, 8)]),
    # other Steiner systems on 28 (bases to cut down): Z3 and Z9 on runs, 28 fixed
    "z3f28": dict(v=28, b=63, deg=[9, 9], mult=[1], gens=[runs(28, 3, 9)]),
    "z9f28": dict(v=28, b=63, deg=[9, 9], mult=[1], gens=[runs(28, 9, 3)]),
    # designs cut down, the columns left to a search (`extend`)
    "f23": dict(v=23, b=46, deg=[8, 8], mult=[1, 2], doubled=23, minnew=2),
    "f24": dict(v=24, b=48, deg=[8, 8], mult=[1, 2], doubled=12, minnew=2),
    # the same with only the columns that close four pairs or more: a column of the
    # 18 added to S(2, 4, 28) less a column holds at most two pairs already held
    "f24r": dict(v=24, b=48, deg=[8, 8], mult=[1, 2], doubled=12, minnew=4),
    # 35 from S(2, 4, 37) less two positions: a column added closes at most four of
    # the 67 pairs left, so 16 of the 17 close four and one three
    "f35r": dict(v=35, b=105, deg=[12, 12], mult=[1, 2], doubled=35, minnew=3),
    # 33 from S(2, 4, 37) less a column: every point once in a pair held twice (24
    # four times), so a column added closes three of the pairs left at least
    "f33r": dict(v=33, b=91, deg=[11, 12], mult=[1, 2], doubled=18, minnew=3),
    # the same with the point of twelve columns named: the columns added that miss
    # it close four pairs left at least
    **{f"f33r{p}": dict(v=33, b=91, deg=[11, 11], degs={str(p): [12, 12]}, mult=[1, 2],
                        doubled=18, minnew=4, minnew_through={str(p): 3}) for p in range(1, 34)},
    # 32 from S(2, 4, 28) and four positions more (29 to 32): every position in two
    # pairs held twice or in the pair held three times; Z3 on nine runs of the base
    "f32z3": dict(v=32, b=88, deg=[11, 11], mult=[1, 2, 3], doubled=30, tripled=1, minnew=3,
                  gens=[runs(32, 3, 9)]),
    "f32z9": dict(v=32, b=88, deg=[11, 11], mult=[1, 2, 3], doubled=30, tripled=1, minnew=3,
                  gens=[runs(32, 9, 3)]),
    "f32": dict(v=32, b=88, deg=[11, 11], mult=[1, 2, 3], doubled=30, tripled=1, minnew=3),
    "f33": dict(v=33, b=91, deg=[11, 12], mult=[1, 2], doubled=18, minnew=2),
    "f34": dict(v=34, b=96, deg=[11, 12], mult=[1, 2], doubled=15, minnew=2),
    "f35": dict(v=35, b=105, deg=[12, 12], mult=[1, 2], doubled=35, minnew=2),
    "f38": dict(v=38, b=124, deg=[13, 14], mult=[1, 2, 3], doubled=39, tripled=1, minnew=2),
    "f39": dict(v=39, b=128, deg=[13, 14], mult=[1, 2, 3], doubled=25, tripled=1, minnew=2),
    "f41": dict(v=41, b=144, deg=[14, 15], mult=[1, 2, 3], doubled=42, tripled=1, minnew=2),
    # 24 positions as Z12 x Z2 (p = 2i + e + 1): the pairs of one i twice
    "z12z2": dict(v=24, b=48, mult=[1], pairs=[[2 * i + 1, 2 * i + 2, 2] for i in range(12)],
                  gens=[[p + 1 if p % 2 else p - 1 for p in range(1, 25)],
                        [(p + 1) % 24 + 1 for p in range(1, 25)]]),
    "z6z2": dict(v=24, b=48, mult=[1], pairs=[[2 * i + 1, 2 * i + 2, 2] for i in range(12)],
                 gens=[[p + 1 if p % 2 else p - 1 for p in range(1, 25)],
                       [((p - 1) // 12) * 12 + (p - 1 + 2) % 12 + 1 for p in range(1, 25)]]),
    # 24 positions in four runs of six turned at once: the pairs three apart twice
    "z6m24": dict(v=24, b=48, mult=[1], gens=[runs(24, 6, 4)],
                  pairs=[[6 * k + 1 + t, 6 * k + 4 + t, 2] for k in range(4) for t in range(3)]),
    # the same with the two columns through 1 4 crossing two more doubled pairs
    "z3m24b": dict(v=24, b=48, mult=[1], gens=[runs(24, 3, 8)], fixed=["1 4 7 13", "1 4 1016"],
                   pairs=[[6 * k + 1 + t, 6 * k + 4 + t, 2] for k in range(4) for t in range(3)]),
    "z8m24": dict(v=24, b=48, mult=[1], gens=[runs(24, 8, 3)],
                  pairs=[[8 * k + 1 + t, 8 * k + 5 + t, 2] for k in range(3) for t in range(4)]),
    "z3m24": dict(v=24, b=48, mult=[1], gens=[runs(24, 3, 8)],
                  pairs=[[6 * k + 1 + t, 6 * k + 4 + t, 2] for k in range(4) for t in range(3)]),
    # 33: position 33 fixed, eight runs of four; 33 twice with 29..32, the pairs two
    # apart in the other runs twice
    "z4m33": dict(v=33, b=91, mult=[1], gens=[runs(33, 4, 8)],
                  pairs=[[p, 33, 2] for p in range(29, 33)] +
                        [[4 * r + 1 + t, 4 * r + 3 + t, 2] for r in range(7) for t in range(2)]),
    # the same with a column through 33, one of its partners and a doubled pair
    "z4m33c": dict(v=33, b=91, mult=[1], gens=[runs(33, 4, 8)], fixed=["1 3 2933"],
                   pairs=[[p, 33, 2] for p in range(29, 33)] +
                         [[4 * r + 1 + t, 4 * r + 3 + t, 2] for r in range(7) for t in range(2)]),
    # 33 under one involution: 33 fixed, twice with 29..32, and the pairs it swaps
    "z2m33": dict(v=33, b=91, mult=[1], gens=[[p + 1 if p % 2 else p - 1 for p in range(1, 33)] + [33]],
                  pairs=[[p, 33, 2] for p in range(29, 33)] + [[2 * i + 1, 2 * i + 2, 2] for i in range(14)]),
    "z4m33b": dict(v=33, b=91, mult=[1], gens=[runs(33, 4, 8)],
                   pairs=[[p, 33, 2] for p in range(29, 33)] +
                         [[8 * r + 1 + t, 8 * r + 5 + t, 2] for r in range(3) for t in range(4)] +
                         [[25, 27, 2], [26, 28, 2]]),
    # 31: nine runs of three turned at once, 28..31 fixed; 28 29 in four columns
    "z3c31": dict(v=31, b=78, mult=[1], gens=[runs(31, 3, 9)], pairs=[[28, 29, 4]]),
    # 35: nine runs of three turned at once, 28..35 fixed; twice: the 8-cycle 28..35, the
    # triangle 25 26 27 and a 24-cycle through the first eight runs (u_i = 3 (i mod 8) +
    # (i div 8) + 1, so the turn moves it on by eight)
    "z3c35": dict(v=35, b=105, mult=[1], gens=[runs(35, 3, 9)],
                  pairs=[[28 + i, 28 + (i + 1) % 8, 2] for i in range(8)] +
                        [[25, 26, 2], [26, 27, 2], [25, 27, 2]] +
                        [[min(a, b), max(a, b), 2] for a, b in
                         ((3 * (i % 8) + i // 8 + 1, 3 * ((i + 1) % 24 % 8) + (i + 1) % 24 // 8 + 1)
                          for i in range(24))]),
    "z3c35b": dict(v=35, b=105, mult=[1], gens=[runs(35, 3, 8)],
                   pairs=[[28 + i, 28 + (i + 1) % 8, 2] for i in range(8)] +
                         [[25, 26, 2], [26, 27, 2], [25, 27, 2]] +
                         [[min(a, b), max(a, b), 2] for a, b in
                          ((3 * (i % 8) + i // 8 + 1, 3 * ((i + 1) % 24 % 8) + (i + 1) % 24 // 8 + 1)
                           for i in range(24))]),
    # 31 under the involution of the table on 31 alone (no stated column)
    "z2c31": dict(v=31, b=78, mult=[1], gens=[involution31()], pairs=[[2, 3, 4]]),
    "s3c31": dict(v=31, b=78, mult=[1], gens=[runs(31, 3, 9), s3_31()], pairs=[[28, 29, 4]]),
    # 34: 31..34 fixed, six runs of five; the Petersen graph on 1..10 twice
    "z5p34": dict(v=34, b=96, mult=[1], gens=[runs(34, 5, 6)],
                  pairs=[[1 + i, 1 + (i + 1) % 5, 2] for i in range(5)] +
                        [[6 + i, 6 + (i + 2) % 5, 2] for i in range(5)] +
                        [[1 + i, 6 + i, 2] for i in range(5)]),
    # a free covering under an involution, to be renamed onto a stated list
    "i24": dict(v=24, b=48, deg=[8, 8], mult=[1, 2], doubled=12, gens=[involution(24)]),
    "z12x2": dict(v=24, b=48, deg=[8, 8], mult=[1, 2], doubled=12, gens=[runs(24, 12, 2)]),
    "z8x3": dict(v=24, b=48, deg=[8, 8], mult=[1, 2], doubled=12, gens=[runs(24, 8, 3)]),
    "z35": dict(v=35, b=105, deg=[12, 12], mult=[1, 2], doubled=35, gens=[shift(35)]),
}

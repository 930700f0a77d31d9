/*
 * Builds tables of number columns from algebra, cyclic shifts, and smaller tables already in the
 * catalogue. Constructions work on positions counted from 1; `Rinumera` and `Alza` then move a
 * finished table onto other positions, and `Unisci` and `componiGruppi` join several into one. An
 * empty table means failure along this path: `ColonneDi` returns it for an unknown name, and the
 * joining functions then give up the whole result. Numbers inside a built column are kept
 * ascending, while the order of the columns themselves is sorted in some functions and deliberate
 * in others.
 */
#include "core/reduced/catalogue/construct.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/reduced/catalogue/registry.h"
#include "core/reduced/lookup.h"

namespace klb::catalogue {

Colonna col(std::initializer_list<int> p) {
    Colonna c(p);
    std::sort(c.begin(), c.end());
    return c;
}

Colonna col(std::string_view s) {
    Colonna c;
    posizioniColonna(s, c);
    std::sort(c.begin(), c.end());
    return c;
}

Colonne cols(std::initializer_list<std::string_view> s) {
    Colonne out;
    for (auto x : s) out.push_back(col(x));
    return out;
}

void ordinaLessicografico(Colonne& c) { std::sort(c.begin(), c.end()); }

Colonne lex(Colonne c) {
    ordinaLessicografico(c);
    return c;
}

// Compares columns from their last number backwards, so {3,4,5} comes before {1,2,6}, the reverse
// of `lex`. The numbers in each column must already be ascending.
Colonne colex(Colonne c) {
    std::sort(c.begin(), c.end(), [](const Colonna& a, const Colonna& b) {
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    });
    return c;
}

std::vector<std::string> formatta(const Colonne& c, bool spazio) {
    std::vector<std::string> out;
    out.reserve(c.size());
    for (const auto& x : c) out.push_back(stringaColonna(x, spazio));
    return out;
}

// Apart from 4, 8 and 9, `q` must be prime: other values fall into the residue branch, where
// division would not work.
Campo::Campo(int q) : q_(q) {
    // Prime fields by residues; GF(4) modulo w^2 + w + 1, GF(8) modulo
    // w^3 + w^2 + 1, GF(9) modulo w^2 + w + 2 (label = coefficients in base p,
    // highest first).
    int modulo[4] = {0, 0, 0, 0};  // coefficients of the reducing polynomial, low first
    if (q == 4) {
        p_ = 2, grado_ = 2;
        modulo[0] = 1, modulo[1] = 1, modulo[2] = 1;
    } else if (q == 8) {
        p_ = 2, grado_ = 3;
        modulo[0] = 1, modulo[1] = 0, modulo[2] = 1, modulo[3] = 1;
    } else if (q == 9) {
        p_ = 3, grado_ = 2;
        modulo[0] = 2, modulo[1] = 1, modulo[2] = 1;
    } else {
        p_ = q, grado_ = 1;
    }
    mul_.assign(static_cast<std::size_t>(q * q), 0);
    // Splits a label into its coefficients, lowest first: in GF(9), 5 = 1*3 + 2 gives {2, 1}, that
    // is w + 2.
    auto cifre = [&](int a) {
        std::vector<int> d(static_cast<std::size_t>(grado_));
        for (int i = 0; i < grado_; ++i, a /= p_) d[static_cast<std::size_t>(i)] = a % p_;
        return d;
    };
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            if (grado_ == 1) {
                mul_[static_cast<std::size_t>(a * q + b)] = a * b % q;
                continue;
            }
            auto da = cifre(a), db = cifre(b);
            std::vector<int> r(static_cast<std::size_t>(2 * grado_), 0);
            for (int i = 0; i < grado_; ++i)
                for (int j = 0; j < grado_; ++j)
                    r[static_cast<std::size_t>(i + j)] =
                        (r[static_cast<std::size_t>(i + j)] +
                         da[static_cast<std::size_t>(i)] * db[static_cast<std::size_t>(j)]) %
                        p_;
            // Removes the powers from `grado_` up, highest first, since each step changes lower
            // coefficients that may need reducing in turn. In GF(4), 2*2 is w^2, which becomes w +
            // 1, label 3.
            for (int i = 2 * grado_ - 1; i >= grado_; --i) {
                const int c = r[static_cast<std::size_t>(i)];
                if (!c) continue;
                for (int j = 0; j <= grado_; ++j) {
                    auto& x = r[static_cast<std::size_t>(i - grado_ + j)];
                    // The extra `p_` is needed because the remainder of a negative number is
                    // negative in C++.
                    x = ((x - c * modulo[j]) % p_ + p_) % p_;
                }
            }
            int v = 0;
            for (int i = grado_ - 1; i >= 0; --i) v = v * p_ + r[static_cast<std::size_t>(i)];
            mul_[static_cast<std::size_t>(a * q + b)] = v;
        }
}

// Adds digit by digit in base `p_` without carry: in GF(9), 5 + 5 is 7, from digits {2,1} + {2,1}
// = {1,2}.
int Campo::somma(int a, int b) const {
    if (grado_ == 1) return (a + b) % q_;
    int v = 0, m = 1;
    for (int i = 0; i < grado_; ++i, a /= p_, b /= p_, m *= p_) v += ((a % p_ + b % p_) % p_) * m;
    return v;
}

// Negates each digit on its own, so that `somma(a, meno(a))` is 0; in GF(9), 5 gives 7.
int Campo::meno(int a) const {
    if (grado_ == 1) return (q_ - a) % q_;
    int v = 0, m = 1;
    for (int i = 0; i < grado_; ++i, a /= p_, m *= p_) v += ((p_ - a % p_) % p_) * m;
    return v;
}

int Campo::prodotto(int a, int b) const { return mul_[static_cast<std::size_t>(a * q_ + b)]; }

// Makes q*q columns of six, one position from each of six blocks of q, so the numbers run from 1
// to 6q and come out ascending without a sort. `q` must be at least 5, because the multiplier g -
// 1 reaches 4 and has to be a label of the field.
Colonne Trasversali(int q) {
    const Campo f(q);
    Colonne out;
    for (int x0 = 0; x0 < q; ++x0)
        for (int x1 = 0; x1 < q; ++x1) {
            Colonna c{1 + x0, q + 1 + x1};
            for (int g = 2; g <= 5; ++g)
                c.push_back(q * g + 1 + f.differenza(x1, f.prodotto(g - 1, x0)));
            out.push_back(c);
        }
    return out;
}

// Shifts the base around the circle 1..m, while positions above m stay fixed; `quante` 0 means the
// full turn. With base {1,3,8}, m 7 and shift 6, 1 goes to 7, 3 wraps to 2 and 8 stays, giving
// {2,7,8}.
Colonne Sviluppo(const Colonna& base, int m, int quante) {
    if (quante == 0) quante = m;
    Colonne out;
    for (int s = 0; s < quante; ++s) {
        Colonna c;
        for (int p : base) c.push_back(p > m ? p : (p - 1 + s) % m + 1);
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    return out;
}

Colonne sviluppoCicli(const Colonna& base, const std::vector<std::pair<int, int>>& cicli,
                      int quante) {
    Colonne out;
    for (int s = 0; s < quante; ++s) {
        Colonna c;
        for (int p : base) {
            int q = p;
            // Each range turns with its own length, and positions outside them all stay put. With
            // ranges 1..3 and 4..5 and shift 4, 2 goes to 3 and 5 returns to 5.
            for (const auto& [a, b] : cicli)
                if (p >= a && p <= b) q = a + (p - a + s) % (b - a + 1);
            c.push_back(q);
        }
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    return out;
}

// The projective plane of order 4: 21 columns of five on 21 positions, each pair of positions in
// exactly one column. Positions 6..21 form a 4 by 4 grid, and 1..5 stand for its directions, each
// added to the four parallel lines of one direction.
Colonne pianoProiettivo4() {
    const Campo f(4);
    auto punto = [](int g, int j) { return 6 + 4 * g + j; };
    Colonne out{{1, 2, 3, 4, 5}};
    for (int g = 0; g < 4; ++g)
        out.push_back({1, punto(g, 0), punto(g, 1), punto(g, 2), punto(g, 3)});
    for (int j = 0; j < 4; ++j)
        out.push_back({2, punto(0, j), punto(1, j), punto(2, j), punto(3, j)});
    for (int a = 1; a <= 3; ++a)
        for (int b = 0; b < 4; ++b) {
            Colonna c{a + 2};
            // The line uses field arithmetic, not residues modulo 4. For a = 2 and b = 1 it gives
            // 7, 13, 16, 18, and with direction 4 the column {4,7,13,16,18}.
            for (int g = 0; g < 4; ++g) c.push_back(punto(g, f.somma(f.prodotto(a, g), b)));
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    return lex(out);
}

// Takes `q` as a circle of 19 places; a shorter list makes `at` throw. The offsets 0, 1, 2, 6, 9
// show every distance from 1 to 9, so each pair of places meets at least once, neighbours twice.
// Changing one offset can lose pairs.
Colonne ciclica19(const std::vector<int>& q) {
    Colonne c;
    for (int j = 0; j < 19; ++j) {
        Colonna v;
        for (int d : {0, 1, 2, 6, 9}) v.push_back(q.at(static_cast<std::size_t>((j + d) % 19)));
        std::sort(v.begin(), v.end());
        c.push_back(v);
    }
    return c;
}

// Shifts two base blocks over a 5 by 5 grid that wraps both ways: 50 columns of four, each pair of
// the 25 positions in exactly one. This rests on the differences within the two blocks giving each
// non-zero shift once. The first block unshifted is {1,2,6,13}.
Colonne steiner25() {
    const int basi[2][4][2] = {{{0, 0}, {0, 1}, {1, 0}, {2, 2}}, {{0, 0}, {0, 2}, {1, 3}, {3, 2}}};
    Colonne out;
    for (const auto& b : basi)
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                Colonna c;
                for (const auto& q : b) c.push_back(5 * ((q[0] + x) % 5) + (q[1] + y) % 5 + 1);
                std::sort(c.begin(), c.end());
                out.push_back(c);
            }
    return lex(out);
}

// The 30 lines of a 5 by 5 grid, in six groups of five parallel lines; each group uses every
// position 1..25 once. The groups come out in the fixed order written below and are not sorted
// afterwards, so reordering the calls changes the table.
Colonne pianoAffine5() {
    auto punto = [](int r, int c) { return 5 * r + c + 1; };
    Colonne out;
    auto pendenza = [&](int a) {
        for (int b = 0; b < 5; ++b) {
            Colonna c;
            for (int r = 0; r < 5; ++r) c.push_back(punto(r, (a * r + b) % 5));
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    };
    pendenza(1);
    pendenza(4);
    pendenza(0);
    for (int b = 0; b < 5; ++b) out.push_back(Intervallo(5 * b + 1, 5 * b + 5));
    pendenza(3);
    pendenza(2);
    return out;
}

// Position p becomes `x[p - 1]`; one outside the list makes `at` throw. Each column is sorted
// again because the new numbers may not ascend, but the columns keep their order.
Colonne Rinumera(const Colonne& c, const std::vector<int>& x) {
    Colonne out;
    out.reserve(c.size());
    for (const auto& v : c) {
        Colonna r;
        r.reserve(v.size());
        for (int p : v) r.push_back(x.at(static_cast<std::size_t>(p - 1)));
        std::sort(r.begin(), r.end());
        out.push_back(std::move(r));
    }
    return out;
}

Colonne Alza(const Colonne& c, int d) {
    Colonne out = c;
    for (auto& v : out)
        for (int& p : v) p += d;
    return out;
}

Colonne ColonneDi(std::string_view nome) {
    Colonne out;
    if (auto t = Registro::istanza().colonne(nome))
        for (const auto& s : *t) out.push_back(col(s));
    return out;
}

// Up to six positions fit in a single column, which holds every pair; larger sizes come from the
// catalogue and are empty when the table is not there.
Colonne coperturaCoppie(int n) {
    if (n <= 6) {
        Colonna c;
        for (int i = 1; i <= n; ++i) c.push_back(i);
        return {c};
    }
    return ColonneDi(chiaveO6(n, "22"));
}

std::string chiaveO6(int n, const char* tm, const char* vv) { return Chiave('O', 6, n, 0, tm, vv); }

void Accoda(Colonne& a, const Colonne& b) { a.insert(a.end(), b.begin(), b.end()); }

Colonne Unisci(std::initializer_list<Colonne> parti, bool ordina) {
    Colonne c;
    for (const Colonne& p : parti) {
        // One empty part voids the union; otherwise a failed lookup would pass for a complete but
        // smaller table.
        if (p.empty()) return {};
        Accoda(c, p);
    }
    return ordina ? lex(c) : c;
}

std::vector<int> Intervallo(int a, int b) {
    std::vector<int> v;
    for (int p = a; p <= b; ++p) v.push_back(p);
    return v;
}

// Stops at the first thing that is not an integer: "1 2 x 3" gives 1 and 2.
std::vector<int> Numeri(std::string_view s) {
    std::vector<int> v;
    std::istringstream in{std::string(s)};
    for (int x; in >> x;) v.push_back(x);
    return v;
}

// Groups with listed positions keep them; the others share what is left of 1..n. With n = 7, one
// group fixed on {1,2} and two dealt groups of 3 and 2, the deal gives {3,5,7} and {4,6}. Spare
// positions are dropped, and a group may end short.
std::vector<std::vector<int>> posizioniGruppi(int n, const std::vector<Gruppo>& gruppi) {
    std::vector<std::vector<int>> pos(gruppi.size());
    std::vector<char> presa(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::size_t> distribuiti;
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        if (gruppi[i].posizioni.empty()) {
            distribuiti.push_back(i);
            continue;
        }
        pos[i] = gruppi[i].posizioni;
        for (int p : pos[i])
            if (p >= 1 && p <= n) presa[static_cast<std::size_t>(p)] = 1;
    }
    // Deal the free positions in ascending order, one to each dealt group in
    // turn, skipping the groups already full.
    std::size_t turno = 0;
    for (int p = 1; p <= n && !distribuiti.empty(); ++p) {
        if (presa[static_cast<std::size_t>(p)]) continue;
        for (std::size_t k = 0; k < distribuiti.size(); ++k) {
            const std::size_t g = distribuiti[(turno + k) % distribuiti.size()];
            if (static_cast<int>(pos[g].size()) < gruppi[g].dimensione) {
                pos[g].push_back(p);
                turno = (turno + k + 1) % distribuiti.size();
                break;
            }
        }
    }
    return pos;
}

// Calls `coppie` for a table on 1..g for each group and moves it onto that group's positions, so
// pairs are handled within groups, not across them.
Colonne componiGruppi(int n, const std::vector<Gruppo>& gruppi, Colonne (*coppie)(int)) {
    const auto pos = posizioniGruppi(n, gruppi);
    Colonne out;
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        const int g = gruppi[i].dimensione;
        // Catches a group the deal left short, or a listed one whose size disagrees; `Rinumera`
        // needs exactly g positions.
        if (static_cast<int>(pos[i].size()) != g) return {};
        if (g <= 1) continue;  // a single position needs no column
        Colonne c = coppie(g);
        if (c.empty()) return {};
        Accoda(out, Rinumera(c, pos[i]));
    }
    ordinaLessicografico(out);
    return out;
}

// The size takes at least two digits: 'O', 6, 10, 0, "22", "01" gives "O6N10F0G22V01". A key over
// 47 characters would be cut without notice.
std::string Chiave(char l, int k, int nn, int f, const char* tm, const char* vv) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%c%dN%02dF%dG%sV%s", l, k, nn, f, tm, vv);
    return buf;
}

std::string Famiglia::Chiave(int nn, int variante) const {
    char vv[16];
    std::snprintf(vv, sizeof vv, "%02d", variante);
    // The qualifier is required, since inside the class the member of the same name hides the free
    // function.
    return catalogue::Chiave(l, k, nn, 0, tm, vv);
}

}  // namespace klb::catalogue

// The development engine: enumeration order, the roads of the acceptance
// step, the filter columns, the verdict, threads, interruption and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/base/worker_pool.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_filters.h"
#include "core/conditions/values_tables.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine.h"
#include "core/develop/engine_plan.h"
#include "core/develop/engine_reference.h"
#include "core/session/session.h"
#include "core/testutil.h"

namespace klb {
namespace {

using namespace riferimento;

DatiSviluppo richiesta(std::initializer_list<int> numeri, std::initializer_list<int> fisse = {}) {
    DatiSviluppo r;
    for (int n : numeri) r.StatoNumeriPronostico[n] = 1;
    for (int n : fisse) r.StatoNumeriPronostico[n] = 2;
    r.thread = 1;
    return r;
}
DatiSviluppo richiestaDa1a(int n) {
    DatiSviluppo r;
    for (int i = 1; i <= n; ++i) r.StatoNumeriPronostico[i] = 1;
    r.thread = 1;
    return r;
}

TEST(Engine, EightNumbersGiveTwentyEightColumnsInLexicographicOrder) {
    auto r = richiestaDa1a(8);
    const EsitoSviluppo e = sviluppaColonne(r);
    ASSERT_FALSE(e.interrotto);
    EXPECT_EQ(e.ColonneTrovate, 28);
    EXPECT_EQ(e.ColonneFinali, 0);
    EXPECT_EQ(e.ColonneEsaminate, 28);
    EXPECT_EQ(colonneStore(e), tutte(r));
    EXPECT_EQ(colonneStore(e).front(), (Col{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(colonneStore(e).back(), (Col{3, 4, 5, 6, 7, 8}));
}

TEST(Engine, FewNumbersAndFixedNumbers) {
    EXPECT_EQ(sviluppaColonne(richiestaDa1a(5)).ColonneTrovate, 0);
    EXPECT_EQ(sviluppaColonne(richiestaDa1a(6)).ColonneTrovate, 1);
    // Two fixed numbers among ten: every column holds both, C(8,4) = 70.
    auto r = richiesta({1, 2, 3, 4, 5, 6, 7, 8}, {20, 30});
    const EsitoSviluppo e = sviluppaColonne(r);
    EXPECT_EQ(e.ColonneEsaminate, 210);
    EXPECT_EQ(e.ColonneTrovate, 70);
    for (const Col& c : colonneStore(e)) {
        EXPECT_NE(std::find(c.begin(), c.end(), 20), c.end());
        EXPECT_NE(std::find(c.begin(), c.end(), 30), c.end());
    }
}

TEST(Engine, DifferenceSixOnOneToTwelveKeepsTwoColumns) {
    auto r = richiestaDa1a(12);
    r.DifferenzaColonne = 6;
    const EsitoSviluppo e = sviluppaColonne(r);
    EXPECT_EQ(e.ColonneFinali, 2);
    EXPECT_EQ(colonneStore(e), (std::vector<Col>{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}));
}

TEST(Engine, ColumnDifferenceMatchesAPlainScan) {
    for (int d = 2; d <= 5; ++d) {
        auto r = richiestaDa1a(14);
        r.DifferenzaColonne = d;
        std::vector<Col> attese;
        for (const Col& c : tutte(r)) {
            bool ok = true;
            for (const Col& k : attese) ok = ok && comuni(c, k) <= 6 - d;
            if (ok) attese.push_back(c);
        }
        const EsitoSviluppo e = sviluppaColonne(r);
        EXPECT_EQ(colonneStore(e), attese) << "difference " << d;
        EXPECT_EQ(e.ColonneFinali, static_cast<int>(attese.size()));
    }
}

// The guarantee-code road against the plain coverage scan. With fixed
// numbers only the columns that hold them are candidates, and only the
// m-subsets that hold them count (all of them with more fixed numbers than
// m); on one thread and on several.
TEST(Engine, GuaranteeCodesMatchAPlainCoverageScan) {
    const int T[15] = {0, 5, 4, 3, 2, 4, 3, 2, 1, 3, 2, 1, 2, 1, 1};
    const int M[15] = {0, 5, 4, 3, 2, 5, 5, 5, 5, 4, 4, 4, 3, 3, 2};
    std::vector<std::pair<std::vector<int>, int>> casi;
    for (const std::vector<int>& fisse : {std::vector<int>{}, {3}, {2, 9}, {1, 6, 11}})
        for (int code : {1, 4, 7, 12, 14}) casi.emplace_back(fisse, code);
    for (const auto& [fisse, code] : casi) {
        auto r = richiestaDa1a(11);
        for (int x : fisse) r.StatoNumeriPronostico[x] = 2;
        r.CodiceGaranzia = code;
        // The places of c's fixed numbers; does the guarantee count the group?
        auto conta = [&](const Col& c, int mask) {
            int f = 0;
            for (int i = 0; i < 6; ++i)
                if (std::count(fisse.begin(), fisse.end(), c[i])) f |= 1 << i;
            if (__builtin_popcount(f) <= __builtin_popcount(mask)) return (mask & f) == f;
            return (mask & ~f) == 0;
        };
        std::vector<Col> kept;
        for (const Col& c : tutte(r)) {
            int quante = 0;
            for (int x : fisse) quante += static_cast<int>(std::count(c.begin(), c.end(), x));
            if (quante != static_cast<int>(fisse.size())) continue;
            // Every m-subset of c shares t numbers with some kept column.
            bool coperta = true;
            for (int mask = 0; mask < 64 && coperta; ++mask) {
                if (__builtin_popcount(mask) != M[code] || !conta(c, mask)) continue;
                bool sub = false;
                for (const Col& k : kept) {
                    int sh = 0;
                    for (int i = 0; i < 6; ++i)
                        if (mask & (1 << i)) sh += std::find(k.begin(), k.end(), c[i]) != k.end();
                    if (sh >= T[code]) {
                        sub = true;
                        break;
                    }
                }
                coperta = sub;
            }
            if (!coperta) kept.push_back(c);
        }
        if (code <= 4) {
            // The surplus columns: from the last, each one whose m-subsets the
            // other live columns all cover is dropped; the last row fills the gap.
            const int m = M[code];
            std::vector<bool> via(kept.size(), false);
            for (int k = static_cast<int>(kept.size()) - 1; k >= 0; --k) {
                bool tutte = true;
                for (int mask = 0; mask < 64 && tutte; ++mask) {
                    if (__builtin_popcount(mask) != m || !conta(kept[static_cast<size_t>(k)], mask))
                        continue;
                    bool sub = false;
                    for (size_t j = 0; j < kept.size() && !sub; ++j) {
                        if (static_cast<int>(j) == k || via[j]) continue;
                        int sh = 0;
                        for (int i = 0; i < 6; ++i)
                            if (mask & (1 << i))
                                sh += std::find(kept[j].begin(), kept[j].end(), kept[k][i]) !=
                                      kept[j].end();
                        sub = sh >= m;
                    }
                    tutte = sub;
                }
                if (tutte) via[static_cast<size_t>(k)] = true;
            }
            for (size_t i = 0; i < kept.size();) {
                if (via[i]) {
                    kept[i] = kept.back();
                    via[i] = via.back();
                    kept.pop_back();
                    via.pop_back();
                } else {
                    ++i;
                }
            }
        }
        for (unsigned thread : {1u, 4u}) {
            r.thread = thread;
            const EsitoSviluppo e = sviluppaColonne(r);
            std::vector<Col> ottenute = colonneStore(e);
            std::vector<Col> attese = kept;
            if (!fisse.empty()) {
                // Where the thinning leaves its gaps is not in question here.
                std::sort(ottenute.begin(), ottenute.end());
                std::sort(attese.begin(), attese.end());
            }
            EXPECT_EQ(ottenute, attese)
                << "code " << code << " fixed " << fisse.size() << " threads " << thread;
            EXPECT_EQ(e.ColonneFinali, static_cast<int>(kept.size()));
        }
    }
}

// A sum condition that accepts exactly `quante` columns of 1..n.
void accettaSomme(DatiSviluppo& r, int quante) {
    std::array<int, 526> perSomma{};
    for (const Col& c : tutte(r)) ++perSomma[c[0] + c[1] + c[2] + c[3] + c[4] + c[5]];
    std::vector<int> valori;
    for (int v = 0; v <= 525; ++v)
        if (perSomma[v] > 0) valori.push_back(v);
    std::sort(valori.begin(), valori.end(),
              [&](int a, int b) { return perSomma[a] > perSomma[b]; });
    int totale = 0;
    for (int v : valori)
        if (totale + perSomma[v] <= quante) {
            totale += perSomma[v];
            r.condizioni.StatoCondSomme[1][v] = 1;
        }
    ASSERT_EQ(totale, quante);
    r.condizioni.CondAttiva[111] = 1;
}

// Starting columns that hold every pair of the numbers in play leave nothing
// for a guarantee of two points to add: skipping the enumeration, or dropping
// covered candidates in the workers, must give what the plain acceptance of
// every candidate gives. With one starting column fewer a pair is left open.
TEST(Engine, GuaranteeFromStartingColumnsThatCoverEveryPair) {
    auto r = richiestaDa1a(12);
    r.CodiceGaranzia = 4;
    const EsitoSviluppo base = sviluppaColonne(r);
    std::vector<Colonna> tutte;
    for (int j = 1; j <= base.NumColonne; ++j) tutte.push_back(base.store.leggi(j));
    ASSERT_GT(tutte.size(), 5u);
    for (int code : {4, 7, 12})
        for (bool togli : {false, true}) {
            std::vector<Colonna> iniziali = tutte;
            if (togli) iniziali.pop_back();
            r.CodiceGaranzia = code;
            r.thread = 1;
            const EsitoSviluppo a = sviluppaColonneDa(r, iniziali, {}, {});
            // A condition that accepts every column: the candidates are enumerated.
            DatiSviluppo r2 = r;
            r2.condizioni.CondAttiva[111] = 1;
            for (int v = 0; v <= 525; ++v) r2.condizioni.StatoCondSomme[1][v] = 1;
            r2.thread = 5;
            const EsitoSviluppo b = sviluppaColonneDa(r2, iniziali, {}, {});
            EXPECT_EQ(colonneStore(a), colonneStore(b)) << code << togli;
            EXPECT_EQ(a.ColonneTrovate, b.ColonneTrovate) << code << togli;
            EXPECT_EQ(a.ColonneFinali, b.ColonneFinali) << code << togli;
            EXPECT_EQ(a.ColonneEsaminate, b.ColonneEsaminate) << code << togli;
            EXPECT_EQ(a.ColonneTrovate, 924) << code << togli;  // C(12, 6)

            // A condition that accepts 500 columns: found counts them alone,
            // and one thread and five keep the same columns.
            DatiSviluppo r3 = r;
            accettaSomme(r3, 500);
            const EsitoSviluppo c1 = sviluppaColonneDa(r3, iniziali, {}, {});
            r3.thread = 5;
            const EsitoSviluppo c5 = sviluppaColonneDa(r3, iniziali, {}, {});
            EXPECT_EQ(colonneStore(c1), colonneStore(c5)) << code << togli;
            EXPECT_EQ(c1.ColonneTrovate, c5.ColonneTrovate) << code << togli;
            EXPECT_EQ(c1.ColonneFinali, c5.ColonneFinali) << code << togli;
            if (!togli) {
                EXPECT_EQ(c1.ColonneTrovate, 500) << code;
                EXPECT_EQ(c1.ColonneFinali, static_cast<std::int32_t>(iniziali.size())) << code;
                EXPECT_EQ(colonneStore(c1), colonneStore(a)) << code;
            }
        }
}

TEST(Engine, BufferedReductionAtSixHundredAndSixHundredOne) {
    for (int quante : {600, 601, 900}) {
        for (int tipo : {2, 3}) {
            auto r = richiestaDa1a(14);
            r.TipoSviluppo = tipo;
            accettaSomme(r, quante);
            std::vector<Col> accettate;
            for (const Col& c : tutte(r))
                if (r.condizioni.StatoCondSomme[1][c[0] + c[1] + c[2] + c[3] + c[4] + c[5]] == 1)
                    accettate.push_back(c);
            ASSERT_EQ(static_cast<int>(accettate.size()), quante);
            const auto attese = riduzioneDa({}, accettate, tipo);
            const EsitoSviluppo e = sviluppaColonne(r);
            EXPECT_EQ(e.ColonneTrovate, quante);
            EXPECT_EQ(colonneStore(e), attese) << quante << " accepted, kind " << tipo;
            EXPECT_EQ(e.ColonneFinali, static_cast<int>(attese.size()));
        }
    }
}

TEST(Engine, FilterColumnScores) {
    struct Caso {
        std::vector<int> filtro;
        std::array<std::uint8_t, 6> colonna;
        int punti, cons;
    };
    const std::vector<Caso> casi = {
        {{5, 10, 15, 20, 25, 30}, {5, 10, 12, 20, 25, 40}, 4, 2},
        {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 4, 5, 6, 9}, 5, 3},
        {{1, 3, 5, 7, 9, 11}, {1, 3, 5, 20, 30, 40}, 3, 3},
        {{1, 3, 5, 7, 9, 11}, {2, 4, 6, 8, 10, 12}, 0, 0},
        {{1, 3, 5, 7, 9, 11}, {2, 4, 6, 8, 10, 11}, 1, 1},
    };
    for (const Caso& k : casi) {
        std::array<std::uint8_t, 91> rango{};
        int posto = 0;
        for (int n : k.filtro) rango[n] = static_cast<std::uint8_t>(++posto);
        const PunteggioFiltro sc = punteggioSuRanghi(k.colonna, rango);
        EXPECT_EQ(sc.punti, k.punti);
        EXPECT_EQ(sc.consecutivi, k.cons);
    }
}

void impostaFiltri(DatiSviluppo& r, const std::vector<std::vector<int>>& filtri) {
    auto& f = r.filtri.colonne;
    f.NumColFiltro = static_cast<int>(filtri.size());
    f.dimensiona(f.NumColFiltro);
    for (size_t c = 0; c < filtri.size(); ++c)
        for (int n : filtri[c]) f.ColFiltroNumeri[c + 1][n] = 1;
    r.condizioni.CondAttiva[0] = 1;
}

TEST(Engine, FilterColumnsAfterAnEmptyOneStillApply) {
    auto r = richiestaDa1a(10);
    impostaFiltri(r, {{1, 2, 3}, {}, {9, 10}});
    // Filter column 3: accept 0 points only, i.e. no 9 and no 10.
    r.filtri.colonne.ColFiltroPunti[3][0] = 1;
    const EsitoSviluppo e = sviluppaColonne(r);
    EXPECT_EQ(e.ColonneTrovate, 28);  // C(8,6)
    for (const Col& c : colonneStore(e)) EXPECT_LE(c[5], 8);
}

// Filters that decide by points alone are judged once per five-number
// prefix; the result must be the plain per-column score, with fixed numbers,
// filters refusing "with the sixth number" or "without it", and threads.
TEST(Engine, PointsOnlyFiltersEqualAPlainScore) {
    PortableRandom rnd;
    for (int giro = 0; giro < 4; ++giro) {
        auto r = richiestaDa1a(22);
        if (giro == 1) r.StatoNumeriPronostico[3] = 2;
        std::vector<std::vector<int>> filtri(6);
        for (auto& f : filtri)
            for (int n = 1; n <= 22; ++n)
                if (rnd.below(3) == 0) f.push_back(n);
        impostaFiltri(r, filtri);
        std::vector<std::array<bool, 7>> ok(filtri.size());
        for (size_t c = 0; c < filtri.size(); ++c)
            for (int v = 0; v <= 6; ++v) {
                ok[c][v] = rnd.below(4) != 0 || v == 2;
                r.filtri.colonne.ColFiltroPunti[c + 1][v] = ok[c][v] ? 1 : 0;
            }
        std::vector<Col> attese;
        for (const Col& k : tutte(r)) {
            if (giro == 1 && std::find(k.begin(), k.end(), 3) == k.end()) continue;
            bool passa = true;
            for (size_t c = 0; c < filtri.size() && passa; ++c) {
                int p = 0;
                for (int x : k) p += std::count(filtri[c].begin(), filtri[c].end(), x) > 0;
                passa = ok[c][p];
            }
            if (passa) attese.push_back(k);
        }
        r.thread = static_cast<unsigned>(1 + giro * 2);
        const EsitoSviluppo e = sviluppaColonne(r);
        EXPECT_EQ(e.ColonneEsaminate, 74613) << giro;  // C(22,6): skipped ones still count
        EXPECT_EQ(colonneStore(e), attese) << giro;
    }
}

// Filter columns judged by masks of the sixth number, against the shared
// score (punteggioFiltro) of every column: points and consecutives with
// accepted, refused and recovery states, chains that run across the fifth
// and sixth numbers, filter columns that only the sixth number can reach,
// empty filter columns between the others, and more than 64 of them open
// after four numbers (the masks then span several words), with and without
// recoveries and fixed numbers.
TEST(Engine, FilterMasksEqualThePlainScore) {
    struct Filtro {
        std::vector<int> numeri;
        std::array<int, 7> punti;  // state per points: 0 refused, 1 accepted, 2 recovery
        std::array<int, 7> cons;   // the same per consecutives; all 0 = not judged
    };
    const std::array<int, 7> tutti{1, 1, 1, 1, 1, 1, 1}, nessuno{};
    struct Caso {
        std::string nome;
        std::vector<Filtro> filtri;
        std::vector<int> fisse = {};
        int recuperi = 1;  // recoveries allowed on each level
    };
    std::vector<Caso> casi = {
        {"chain across the fifth number", {{{4, 5, 6, 7, 8, 9}, tutti, {1, 1, 1, 0, 0, 0, 0}}}},
        {"chain in recovery", {{{2, 4, 6, 8, 10, 12, 14}, tutti, {1, 1, 1, 2, 2, 0, 0}}}},
        {"sixth number only", {{{16}, {0, 1, 0, 0, 0, 0, 0}, nessuno}}},
        {"empty ones between",
         {{{1, 2, 3}, {1, 1, 0, 0, 0, 0, 0}, nessuno},
          {{}, {0, 0, 0, 0, 0, 0, 0}, nessuno},
          {{15, 16}, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}},
          {{}, tutti, tutti},
          {{5, 9, 13}, {2, 1, 1, 1, 0, 0, 0}, nessuno}}},
    };
    PortableRandom rnd;
    // One refusal in `rifiuto` states.
    auto aCaso = [&](std::uint64_t rifiuto) {
        Filtro x{{}, {}, {}};
        for (int n = 1; n <= 16; ++n)
            if (rnd.below(3) == 0) x.numeri.push_back(n);
        for (int v = 0; v <= 6; ++v) {
            x.punti[v] = rnd.below(rifiuto) == 0 ? 0 : (rnd.below(4) == 0 ? 2 : 1);
            x.cons[v] = rnd.below(rifiuto) == 0 ? 0 : (rnd.below(4) == 0 ? 2 : 1);
        }
        return x;
    };
    for (int giro = 0; giro < 3; ++giro) {
        Caso k{"random", {}};
        for (int f = 0; f < 5; ++f) k.filtri.push_back(aCaso(5));
        casi.push_back(k);
    }
    // Many filter columns, in blocks of eight. Most are on 15 of the 16
    // numbers and refuse (or, with recoveries, recover) four points, which a
    // whole column never comes down to but four numbers can still reach:
    // they stay open up to the sixth number. Four blocks, spread over the
    // words of the masks, need a point of 9..16 less one number, so that a
    // prefix of low numbers leaves them open, its fifth number misses the
    // whole block and their masks keep the sixth number among their members.
    // With recoveries, a few recover at five points. With 65, every one is
    // open after such a prefix (one in the second word); above it five random
    // ones, seldom refusing, come last.
    for (int quanti : {65, 100, 300})
        for (bool recuperi : {false, true})
            for (bool fisse : {false, true}) {
                Caso k{std::to_string(quanti) + (recuperi ? " with recoveries" : "") +
                           (fisse ? " with fixed numbers" : ""),
                       {}};
                if (fisse) k.fisse = {3, 11};
                const int casuali = quanti == 65 ? 0 : 5;
                for (int f = 0; f < quanti - casuali; ++f) {
                    Filtro x{{}, tutti, nessuno};
                    const int blocco = f / 8;
                    if (blocco == 5 || blocco == 9 || blocco == 20 || blocco == 34) {
                        for (int n = 9; n <= 16; ++n)
                            if (n != 9 + blocco % 8) x.numeri.push_back(n);
                        x.punti[0] = 0;
                    } else {
                        const int fuori = 1 + static_cast<int>(rnd.below(16));
                        for (int n = 1; n <= 16; ++n)
                            if (n != fuori) x.numeri.push_back(n);
                        x.punti[4] = recuperi ? 2 : 0;
                        if (recuperi && f % 20 == 1 && f < 100) x.punti[5] = 2;
                    }
                    k.filtri.push_back(x);
                }
                for (int f = 0; f < casuali; ++f) {
                    Filtro x = aCaso(20);
                    if (!recuperi)
                        for (int v = 0; v <= 6; ++v) {
                            x.punti[v] = x.punti[v] == 2 ? 1 : x.punti[v];
                            x.cons[v] = x.cons[v] == 2 ? 1 : x.cons[v];
                        }
                    k.filtri.push_back(x);
                }
                k.recuperi = recuperi ? 2 : 1;
                casi.push_back(k);
            }
    for (const Caso& k : casi) {
        auto r = richiestaDa1a(16);
        for (int n : k.fisse) r.StatoNumeriPronostico[n] = 2;
        std::vector<std::vector<int>> numeri;
        for (const Filtro& f : k.filtri) numeri.push_back(f.numeri);
        impostaFiltri(r, numeri);
        auto& fc = r.filtri.colonne;
        for (size_t c = 0; c < k.filtri.size(); ++c)
            for (int v = 0; v <= 6; ++v) {
                fc.ColFiltroPunti[c + 1][v] = static_cast<std::uint8_t>(k.filtri[c].punti[v]);
                fc.ColFiltroConsecutivi[c + 1][v] = static_cast<std::uint8_t>(k.filtri[c].cons[v]);
                // Points recover at level 1, consecutives at level 2.
                fc.ColFiltroRecupero[c + 1][0][v] = 1;
                fc.ColFiltroRecupero[c + 1][1][v] = 2;
            }
        r.condizioni.LivelliMax1[1] = r.condizioni.LivelliMax1[2] = k.recuperi;
        std::vector<Col> attese;
        for (const Col& col : tutte(r)) {
            bool conFisse = true;
            for (int n : k.fisse)
                conFisse = conFisse && std::find(col.begin(), col.end(), n) != col.end();
            if (!conFisse) continue;
            const Colonna c{std::uint8_t(col[0]), std::uint8_t(col[1]), std::uint8_t(col[2]),
                            std::uint8_t(col[3]), std::uint8_t(col[4]), std::uint8_t(col[5])};
            bool ok = true;
            int rec[3] = {};
            for (size_t f = 0; f < k.filtri.size() && ok; ++f) {
                if (k.filtri[f].numeri.empty()) continue;
                const auto sc = punteggioFiltro(c, fc.ColFiltroNumeri[f + 1]);
                const bool haP = k.filtri[f].punti != nessuno, haC = k.filtri[f].cons != nessuno;
                const int sp = haP ? k.filtri[f].punti[sc.punti] : 1;
                const int sq = haC ? k.filtri[f].cons[sc.consecutivi] : 1;
                ok = sp != 0 && sq != 0;
                rec[1] += sp == 2;
                rec[2] += sq == 2;
            }
            if (ok && rec[1] <= k.recuperi && rec[2] <= k.recuperi) attese.push_back(col);
        }
        for (unsigned th : {1u, 4u}) {
            r.thread = th;
            const EsitoSviluppo e = sviluppaColonne(r);
            EXPECT_EQ(colonneStore(e), attese) << k.nome << " " << th;
            EXPECT_EQ(e.ColonneEsaminate, 8008) << k.nome;  // C(16, 6)
        }
    }
}

// Many filter columns on numbers spread over 1..90 (members out of play
// too), on tasks of two and of three leading numbers: the masks of the sixth
// number against the candidate-by-candidate check, which an equal-points
// bound that never binds switches on. Filter columns that need points stay
// open while numbers miss them, so several of them stand open after five
// numbers and the fifth or sixth number hits some of them; chains,
// recoveries and refusals by consecutives are in play.
TEST(Engine, FilterMasksEqualTheCandidateByCandidateCheck) {
    struct Caso {
        int numeri;     // numbers in play, spread over 1..90
        bool recuperi;  // recovery states in play
    };
    for (const Caso k : {Caso{22, false}, Caso{22, true}, Caso{40, false}, Caso{40, true}}) {
        PortableRandom rnd(static_cast<std::uint64_t>(k.numeri * 2 + k.recuperi));
        DatiSviluppo r;
        r.thread = 1;
        for (int i = 0; i < k.numeri; ++i) r.StatoNumeriPronostico[1 + i * 89 / (k.numeri - 1)] = 1;
        std::vector<std::vector<int>> numeri(30);
        for (std::size_t c = 1; c <= numeri.size(); ++c) {
            // The ones that need points are large.
            auto& f = numeri[c - 1];
            const int quanti = c % 5 == 0 || c % 5 == 3 ? 45 + static_cast<int>(rnd.below(20))
                                                        : 6 + static_cast<int>(rnd.below(20));
            while (static_cast<int>(f.size()) < quanti) {
                const int n = 1 + static_cast<int>(rnd.below(90));
                if (std::find(f.begin(), f.end(), n) == f.end()) f.push_back(n);
            }
        }
        impostaFiltri(r, numeri);
        auto& fc = r.filtri.colonne;
        const int stato2 = k.recuperi ? 2 : 1;
        for (std::size_t c = 1; c <= numeri.size(); ++c) {
            for (int v = 0; v <= 6; ++v) {
                fc.ColFiltroPunti[c][v] = 1;
                fc.ColFiltroRecupero[c][0][v] = 1;
                fc.ColFiltroRecupero[c][1][v] = 2;
            }
            switch (c % 5) {
                case 0:  // at least one point, a recovery at two
                    fc.ColFiltroPunti[c][0] = 0;
                    fc.ColFiltroPunti[c][2] = static_cast<std::uint8_t>(stato2);
                    break;
                case 1:  // at most two points, no chain of three
                    for (int v = 3; v <= 6; ++v) fc.ColFiltroPunti[c][v] = 0;
                    for (int v = 0; v <= 2; ++v) fc.ColFiltroConsecutivi[c][v] = 1;
                    break;
                case 2:  // a chain of two in recovery, none longer, at most three points
                    fc.ColFiltroConsecutivi[c] = {1, 1, static_cast<std::uint8_t>(stato2), 0, 0,
                                                  0, 0};
                    for (int v = 4; v <= 6; ++v) fc.ColFiltroPunti[c][v] = 0;
                    break;
                case 3:  // no point or at least two
                    fc.ColFiltroPunti[c][1] = 0;
                    break;
                default:  // three points in recovery, no more
                    for (int v = 3; v <= 6; ++v)
                        fc.ColFiltroPunti[c][v] = static_cast<std::uint8_t>(v == 3 ? stato2 : 0);
                    break;
            }
        }
        r.condizioni.LivelliMax1[1] = 2;
        r.condizioni.LivelliMax1[2] = 1;
        DatiSviluppo piano = r;
        piano.filtri.colonne.UgualiPuntiMax[6] = kNessunLimite - 1;
        piano.thread = 3;
        const EsitoSviluppo attese = sviluppaColonne(piano);
        ASSERT_GT(attese.ColonneTrovate, 0) << k.numeri;
        for (unsigned th : {1u, 3u}) {
            // Many threads take the large run's tasks out of order.
            if (k.numeri == 40 && th == 1) continue;
            r.thread = th;
            const EsitoSviluppo e = sviluppaColonne(r);
            EXPECT_EQ(e.ColonneEsaminate, attese.ColonneEsaminate) << k.numeri << " " << th;
            EXPECT_EQ(colonneStore(e), colonneStore(attese))
                << k.numeri << " " << k.recuperi << " " << th;
        }
    }
}

TEST(Engine, EqualPointsBoundsAreTestedWhenOnlyAMinimumIsSet) {
    auto r = richiestaDa1a(10);
    impostaFiltri(r, {{1, 2}, {3, 4}});
    // At least one filter column with exactly 2 points; every maximum open.
    r.filtri.colonne.UgualiPuntiMin[2] = 1;
    const EsitoSviluppo e = sviluppaColonne(r);
    int attese = 0;
    for (const Col& c : tutte(r)) {
        const bool a = c[0] == 1 && c[1] == 2;
        const bool b = std::find(c.begin(), c.end(), 3) != c.end() &&
                       std::find(c.begin(), c.end(), 4) != c.end();
        attese += a || b;
    }
    EXPECT_EQ(e.ColonneTrovate, attese);
    // With the maximum of 0 points at 0, a column missing either is refused.
    auto r2 = richiestaDa1a(10);
    impostaFiltri(r2, {{1, 2}, {3, 4}, {5, 6}});
    r2.filtri.colonne.UgualiPuntiMax[0] = 0;
    int attese2 = 0;
    for (const Col& c : tutte(r2)) {
        bool tutti = true;
        for (int f = 0; f < 3; ++f)
            tutti = tutti && (std::find(c.begin(), c.end(), 2 * f + 1) != c.end() ||
                              std::find(c.begin(), c.end(), 2 * f + 2) != c.end());
        attese2 += tutti;
    }
    EXPECT_EQ(sviluppaColonne(r2).ColonneTrovate, attese2);
}

TEST(Engine, VerdictLinksAndLevels) {
    TabelleCondizioni t;
    t.LinkAttiva[1] = t.LinkAttiva[2] = 1;
    t.LinkCondizioni[111][1] = 1;
    t.LinkCondizioni[112][2] = 1;
    t.LinkCondizioni[113][2] = 1;
    t.ErroriAmmessiLink[1][1] = 1;  // link 1: 1..2 errors
    t.ErroriAmmessiLink[2][1] = 2;
    t.ErroriAmmessiLink[1][2] = 0;  // link 2: 0..0 errors
    t.ErroriAmmessiLink[2][2] = 0;
    t.ErroriTraLinkDa = 3;  // the deviation is 1 + 2 = 3 below
    t.ErroriTraLinkA = 3;
    t.LinkSbagliatiDa = 2;
    t.LinkSbagliatiA = 2;
    ColonneFiltro f;
    PianoSviluppo p(t, f, {});
    Accumulatori a;
    EXPECT_TRUE(p.esitoCondizione(a, 112, 10, 0, 0));   // link 2: one error
    EXPECT_TRUE(p.esitoCondizione(a, 113, 10, 0, 0));   // link 2: two errors
    EXPECT_FALSE(p.esitoCondizione(a, 114, 10, 0, 0));  // in no link: reject now
    EXPECT_EQ(a.ErroriPerLink[2], 2);
    EXPECT_TRUE(p.verdettoColonna(a));  // 1 below link 1 + 2 above link 2 = 3; two links wrong
    ++a.ErroriPerLink[2];
    EXPECT_FALSE(p.verdettoColonna(a));  // deviation 4

    // A level in use with Min = Max = 0 refuses any recovery at that level;
    // a recovery without level is counted at 0, which nothing bounds.
    TabelleCondizioni t2;
    t2.CondAttiva[111] = 1;
    t2.LivelliCondValore[11] = 3;
    PianoSviluppo p2(t2, f, {});
    Accumulatori b;
    EXPECT_TRUE(p2.esitoCondizione(b, 111, 100, 2, 0));
    EXPECT_TRUE(p2.verdettoColonna(b));
    EXPECT_TRUE(p2.esitoCondizione(b, 111, 100, 2, 3));
    EXPECT_FALSE(p2.verdettoColonna(b));
}

// A development under a mix of conditions equals a plain filter of every
// column written with the plain values.
struct Mix {
    DatiSviluppo r;
    Mix(int n) : r(richiestaDa1a(n)) {
        auto& c = r.condizioni;
        // Sum 111: values 80..130 accepted, 131..140 in recovery at level 1.
        c.CondAttiva[111] = 1;
        for (int v = 80; v <= 130; ++v) c.StatoCondSomme[1][v] = 1;
        for (int v = 131; v <= 140; ++v) c.StatoCondSomme[1][v] = 2;
        c.LivelliCondValore[11] = 1;
        // Minimum distance 116: 1..3.
        c.CondAttiva[116] = 1;
        for (int v = 1; v <= 3; ++v) c.StatoCondDistanze[1][v] = 1;
        // First position 119: 1..6, value 7 in recovery at level 1.
        c.CondAttiva[119] = 1;
        for (int v = 1; v <= 6; ++v) c.StatoCondCasella[1][v] = 1;
        c.StatoCondCasella[1][7] = 2;
        c.LivelliCondValore[19] = 1;
        // Even count (code 1): 2..4.
        c.CondAttiva[1] = 1;
        for (int v = 2; v <= 4; ++v) c.StatoCondStruttura[1][v] = 1;
        // Level 1: at most one recovery.
        c.LivelliMin1[1] = 0;
        c.LivelliMax1[1] = 1;
        // Filter columns: 1..10 scores 2..4 points; 11..20 any but 0 consecutives...
        impostaFiltri(r, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 13, 15, 17, 19}});
        for (int v = 2; v <= 4; ++v) r.filtri.colonne.ColFiltroPunti[1][v] = 1;
        for (int v = 0; v <= 2; ++v) r.filtri.colonne.ColFiltroConsecutivi[2][v] = 1;
    }
    bool plain(const Col& k) const {
        const int somma = k[0] + k[1] + k[2] + k[3] + k[4] + k[5];
        int rec = 0;
        if (somma >= 131 && somma <= 140)
            ++rec;
        else if (somma < 80 || somma > 130)
            return false;
        int dmin = 90;
        for (int i = 1; i < 6; ++i) dmin = std::min(dmin, k[i] - k[i - 1]);
        if (dmin > 3) return false;
        if (k[0] == 7)
            ++rec;
        else if (k[0] > 6)
            return false;
        int pari = 0;
        for (int x : k) pari += x % 2 == 0;
        if (pari < 2 || pari > 4) return false;
        int p1 = 0;
        for (int x : k) p1 += x <= 10;
        if (p1 < 2 || p1 > 4) return false;
        // Longest chain in 11 13 15 17 19.
        int best = 0, cur = 0, last = -1;
        for (int x : k) {
            if (x < 11 || x > 19 || x % 2 == 0) continue;
            const int pos = (x - 11) / 2;
            cur = (last >= 0 && pos == last + 1) ? cur + 1 : 1;
            best = std::max(best, cur);
            last = pos;
        }
        if (best > 2) return false;
        return rec <= 1;
    }
};

TEST(Engine, MixOfConditionsEqualsAPlainFilter) {
    Mix m(24);
    std::vector<Col> attese;
    for (const Col& c : tutte(m.r))
        if (m.plain(c)) attese.push_back(c);
    ASSERT_GT(attese.size(), 100u);
    const EsitoSviluppo e = sviluppaColonne(m.r);
    EXPECT_EQ(colonneStore(e), attese);
}

// Codes judged through the shared value functions, against the plain
// functions applied to every column.
TEST(Engine, SharedValueCodesEqualThePlainFunctions) {
    auto r = richiestaDa1a(22);
    auto& t = r.condizioni;
    const std::vector<int> codici = {2,  5,  12,  23,  45,  48,  51,  62, 63,
                                     79, 88, 100, 102, 108, 110, 128, 131};
    // Each code accepts a band of its values; the first value in recovery
    // at level 2, of which a column may hit at most two.
    for (int code : codici) t.CondAttiva[code] = 1;
    for (int v = 0; v <= 6; ++v) {
        for (int code : {2, 5, 12, 63}) t.StatoCondStruttura[code][v] = v <= 3 ? 1 : 0;
        t.StatoCondStruttura[23][v] = v <= 2;
        t.StatoCondStruttura[48][v] = v <= 2;
        t.StatoCondStruttura[51][v] = v >= 2;
        t.StatoCondStruttura[45][v] = v >= 2 && v <= 5;
        t.StatoCondStruttura[62][v] = v != 5;
    }
    t.StatoCondSequele[0] = {3, 1, 0, 1, 3, 3, 3};
    t.PatternPariDispari[1] = {2, 1, 0, 2, 2, 2, 2};
    t.StatoCondStruttura[2][1] = 2;
    t.LivelliCondStruttura[2][1] = 2;
    for (int v = 6; v <= 12; ++v) t.StatoDecUniDiff[v] = 1;
    for (int d = 0; d <= 9; ++d) t.CifraCasellaStato[0][d] = d <= 1;
    t.StatoCondResti[0][0] = 1;
    t.StatoCondResti[0][1] = 2;
    t.LivelliCondValore[0] = 2;
    for (int v = 0; v <= 2; ++v) t.StatoCondResti[2][v] = 1;
    for (int v = 0; v <= 40; ++v) t.StatoCondDiffSomme[0][v] = 1;
    for (int v = 3; v <= 10; ++v) t.StatoNumeroCifre[v] = 1;
    for (int v = 0; v <= 40; ++v) t.StatoCondDecUnita[0][v] = 1;
    for (int k = 0; k <= 2; ++k) t.StatoPresenzaCifre[0][k] = 1;
    t.LivelliMin1[2] = 0;
    t.LivelliMax1[2] = 1;

    ContestoValori ctx;
    impostaPronostico(ctx, r.StatoNumeriPronostico);
    ctx.StatoCondSequele = t.StatoCondSequele;
    ctx.PatternPariDispari = t.PatternPariDispari;
    std::vector<Col> attese;
    for (const Col& k : tutte(r)) {
        const Colonna c{std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                        std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])};
        bool ok = true;
        int rec = 0;
        for (int code : codici) {
            const auto e = statoDelValore(code, valoreCondizione(code, c, ctx), t);
            if (e.stato == kStatoRecupero)
                rec += e.livello == 2;
            else if (e.stato != kStatoAccettato)
                ok = false;
        }
        if (ok && rec <= 1) attese.push_back(k);
    }
    ASSERT_GT(attese.size(), 50u);
    ASSERT_LT(attese.size(), tutte(r).size() / 4);
    for (unsigned th : {1u, 5u}) {
        r.thread = th;
        EXPECT_EQ(colonneStore(sviluppaColonne(r)), attese);
    }
}

TEST(Engine, ThreadsGiveTheSingleThreadedResult) {
    struct Caso {
        std::function<void(DatiSviluppo&)> imposta;
    };
    const std::vector<std::function<void(DatiSviluppo&)>> casi = {
        [](DatiSviluppo&) {},
        [](DatiSviluppo& r) { r = Mix(26).r; },
        [](DatiSviluppo& r) { r.DifferenzaColonne = 4; },
        [](DatiSviluppo& r) {
            r.TipoSviluppo = 3;
            accettaSomme(r, 5000);
        },
        [](DatiSviluppo& r) { r.CodiceGaranzia = 3; },
    };
    for (size_t i = 0; i < casi.size(); ++i) {
        auto r = richiestaDa1a(26);
        casi[i](r);
        r.thread = 1;
        const EsitoSviluppo uno = sviluppaColonne(r);
        r.thread = 7;
        const EsitoSviluppo sette = sviluppaColonne(r);
        EXPECT_EQ(uno.ColonneTrovate, sette.ColonneTrovate) << i;
        EXPECT_EQ(uno.ColonneFinali, sette.ColonneFinali) << i;
        EXPECT_EQ(uno.ColonneEsaminate, sette.ColonneEsaminate) << i;
        EXPECT_EQ(colonneStore(uno), colonneStore(sette)) << i;
    }
}

// "Every core" (thread 0): a small system stays on the calling thread, a
// large one goes to the pool; a stop midway leaves nothing and the pool
// runs the next development whole. The columns are the one thread's.
TEST(Engine, EveryCoreSplitsOnlyARunWorthSplitting) {
    WorkerPool& pool = WorkerPool::shared();
    auto somme = [](DatiSviluppo& r) {
        r.condizioni.CondAttiva[111] = 1;
        for (int v = 0; v <= 525; ++v) r.condizioni.StatoCondSomme[1][v] = v % 3 != 0;
    };
    for (int n : {8, 12}) {
        for (bool condizioni : {false, true}) {
            auto r = richiestaDa1a(n);
            if (condizioni) somme(r);
            const std::vector<Col> attese = colonneStore(sviluppaColonne(r));
            r.thread = 0;
            const std::uint64_t prima = pool.handedOver();
            const EsitoSviluppo e = sviluppaColonne(r);
            EXPECT_EQ(pool.handedOver(), prima) << n << condizioni;
            EXPECT_EQ(colonneStore(e), attese) << n << condizioni;
        }
    }
    auto r = richiestaDa1a(30);
    somme(r);
    const std::vector<Col> attese = colonneStore(sviluppaColonne(r));
    r.thread = 0;
    std::stop_source src;
    const EsitoSviluppo fermato = sviluppaColonne(
        r, [&](const ProgressReport&) { src.request_stop(); }, src.get_token());
    EXPECT_EQ(fermato.NumColonne,
              fermato.interrotto ? 0 : static_cast<std::int32_t>(attese.size()));
    const std::uint64_t prima = pool.handedOver();
    const EsitoSviluppo e = sviluppaColonne(r);
    if (pool.size() > 1) EXPECT_GT(pool.handedOver(), prima);
    ASSERT_FALSE(e.interrotto);
    EXPECT_EQ(colonneStore(e), attese);
}

// With no condition each task's rows are known in advance and the workers
// write there directly: the same columns in the same order on any number of
// threads, progress that never counts more found than examined, and a stop
// that leaves nothing.
TEST(Engine, EveryCandidateAcceptedIsWrittenInItsPlace) {
    auto r = richiestaDa1a(30);
    r.MaxColonne = 600000;
    const std::vector<Col> attese = tutte(r);
    for (unsigned thread : {1u, 5u}) {
        r.thread = thread;
        std::int64_t ultimo = 0;
        const EsitoSviluppo e = sviluppaColonne(r, [&](const ProgressReport& p) {
            EXPECT_LE(p.found, p.done);
            ultimo = p.found;
        });
        ASSERT_FALSE(e.interrotto) << thread;
        EXPECT_EQ(e.ColonneTrovate, 593775) << thread;
        EXPECT_EQ(e.ColonneEsaminate, 593775) << thread;
        EXPECT_EQ(colonneStore(e), attese) << thread;
        EXPECT_LE(ultimo, 593775);

        // A stop asked at a report keeps nothing; on a busy machine the run
        // may have finished its work by the first report: then it is whole.
        std::stop_source src;
        const EsitoSviluppo fermato = sviluppaColonne(
            r, [&](const ProgressReport&) { src.request_stop(); }, src.get_token());
        EXPECT_EQ(fermato.NumColonne, fermato.interrotto ? 0 : 593775) << thread;
        // A stop asked before the run starts always keeps nothing.
        std::stop_source prima;
        prima.request_stop();
        const EsitoSviluppo subito = sviluppaColonne(r, {}, prima.get_token());
        EXPECT_TRUE(subito.interrotto) << thread;
        EXPECT_EQ(subito.NumColonne, 0) << thread;
    }
}

// Under a condition each task's rows follow the counts of the tasks before
// it: tasks that keep nothing, tasks that keep every column, the last task
// kept or not, and nothing kept at all, give the plain filter's columns in
// order on any number of threads.
TEST(Engine, ConditionedTasksWriteTheirOwnRows) {
    struct Caso {
        const char* nome;
        std::function<bool(int)> somma;  // the sums accepted
    };
    // 1..26 in play: sums 21 (1..6) to 141 (21..26).
    const std::vector<Caso> casi = {
        {"high sums: early tasks keep nothing, late ones everything",
         [](int v) { return v >= 100; }},
        {"low sums: the last tasks keep nothing", [](int v) { return v <= 60; }},
        {"every sum but the last column's", [](int v) { return v != 141; }},
        {"a band: nothing before and after", [](int v) { return v >= 70 && v <= 72; }},
        {"nothing: only a sum no column has", [](int v) { return v == 20; }},
    };
    for (const Caso& c : casi) {
        auto r = richiestaDa1a(26);
        r.condizioni.CondAttiva[111] = 1;
        for (int v = 0; v <= 525; ++v) r.condizioni.StatoCondSomme[1][v] = c.somma(v) ? 1 : 0;
        std::vector<Col> attese;
        for (const Col& x : tutte(r))
            if (c.somma(x[0] + x[1] + x[2] + x[3] + x[4] + x[5])) attese.push_back(x);
        for (unsigned thread : {1u, 2u, 7u}) {
            r.thread = thread;
            std::int64_t ultimo = 0;
            const EsitoSviluppo e = sviluppaColonne(r, [&](const ProgressReport& p) {
                EXPECT_LE(p.found, p.done);
                ultimo = p.found;
            });
            ASSERT_FALSE(e.interrotto) << c.nome << thread;
            EXPECT_EQ(e.ColonneTrovate, static_cast<std::int32_t>(attese.size()))
                << c.nome << thread;
            EXPECT_EQ(e.ColonneEsaminate, 230230) << c.nome << thread;  // C(26, 6)
            EXPECT_EQ(colonneStore(e), attese) << c.nome << thread;
            EXPECT_LE(ultimo, static_cast<std::int64_t>(attese.size())) << c.nome << thread;
        }
    }
    // A stop leaves nothing (40 numbers: long enough to be stopped midway).
    auto r = richiestaDa1a(40);
    r.condizioni.CondAttiva[111] = 1;
    for (int v = 22; v <= 525; ++v) r.condizioni.StatoCondSomme[1][v] = 1;
    r.thread = 5;
    std::stop_source src;
    const EsitoSviluppo fermato = sviluppaColonne(
        r, [&](const ProgressReport&) { src.request_stop(); }, src.get_token());
    EXPECT_TRUE(fermato.interrotto);
    EXPECT_EQ(fermato.NumColonne, 0);
}

TEST(Engine, FullStoreSpillsToTheWorkingFile) {
    test::TempDir dir;
    auto r = richiestaDa1a(8);
    r.MaxColonne = 10;
    r.fileLavoro = dir.path() / "klb.klb";
    const EsitoSviluppo e = sviluppaColonne(r);
    EXPECT_EQ(e.NumColonne, 10);
    EXPECT_EQ(e.RigheFile, 18);
    const std::string testo = test::readFile(r.fileLavoro);
    const auto righe = splitLines(testo);
    ASSERT_EQ(righe.size(), 18u);
    EXPECT_EQ(testo.substr(0, 20), " 1  2  4  5  6  7 \r\n");
    EXPECT_EQ(righe.back(), " 3  4  5  6  7  8 ");
    const std::uint8_t c[6] = {1, 7, 8, 9, 10, 11};
    EXPECT_EQ(rigaLavoro(c), " 1  7  8  9  10  11 ");
}

TEST(Engine, InterruptionLeavesNoColumns) {
    test::TempDataRoot root;
    Sessione s(root.root());
    s.MaxColonne = 100;
    for (int i = 1; i <= 30; ++i) s.sistema.StatoNumeriPronostico[i] = 1;
    auto r = datiSviluppo(s);
    r.thread = 4;
    std::stop_source src;
    int rapporti = 0;
    const EsitoSviluppo e = sviluppaColonne(
        r,
        [&](const ProgressReport& p) {
            ++rapporti;
            EXPECT_LE(p.fraction(), 1.0);
            src.request_stop();
        },
        src.get_token());
    EXPECT_TRUE(e.interrotto);
    EXPECT_GE(rapporti, 1);
    EXPECT_EQ(test::readFile(r.fileLavoro), "");
    const TestiFinali t =
        applicaSviluppo(s, EsitoSviluppo(sviluppaColonne(r, {}, src.get_token())));
    EXPECT_EQ(t.stato, "Colonne finali = 0");
    EXPECT_EQ(t.condizionate, "0");
    EXPECT_EQ(s.sistema.NumColonne, 0);
    EXPECT_EQ(s.sistema.ColonneCaricate, 0);
    EXPECT_FALSE(s.sistema.ColonneNuove);
    EXPECT_EQ(test::readFile(r.fileLavoro), "");
}

TEST(Engine, CompletedRunBecomesTheSystemsColumns) {
    test::TempDataRoot root;
    Sessione s(root.root());
    s.MaxColonne = 1000;
    for (int i = 1; i <= 12; ++i) s.sistema.StatoNumeriPronostico[i] = 1;
    auto r = datiSviluppo(s);
    const TestiFinali t = applicaSviluppo(s, sviluppaColonne(r));
    EXPECT_EQ(t.stato, "Colonne finali =  924");
    EXPECT_EQ(s.sistema.NumColonne, 924);
    EXPECT_EQ(s.sistema.ColonneCaricate, 924);
    EXPECT_TRUE(s.sistema.ColonneNuove);
    EXPECT_EQ(s.sistema.SistemaModificato, 1);
    EXPECT_EQ(s.sistema.TipoSistema, "Sistema Integrale");
    EXPECT_EQ(s.MatriceColonne_.leggi(924), (Colonna{7, 8, 9, 10, 11, 12}));
    // One fixed number: not "Sistema Integrale".
    s.sistema.StatoNumeriPronostico[1] = 2;
    s.sistema.TipoSistema = "x";
    applicaSviluppo(s, sviluppaColonne(datiSviluppo(s)));
    EXPECT_EQ(s.sistema.TipoSistema, "Sistema Condizionato");
}

TEST(Engine, DiskFullStopsTheRunAndEmptiesEverything) {
    test::TempDataRoot root;
    Sessione s(root.root());
    s.MaxColonne = 5;
    for (int i = 1; i <= 30; ++i) s.sistema.StatoNumeriPronostico[i] = 1;
    auto r = datiSviluppo(s);
    r.fileLavoro = "/dev/full";
    EsitoSviluppo e = sviluppaColonne(r);
    ASSERT_TRUE(e.interrotto);
    EXPECT_EQ(e.errore, ErroreSviluppo::DiscoPieno);
    EXPECT_EQ(e.numeroErrore, 61);
    test::writeFile(s.dati.resolve("klb\\klb.klb"), " 1  2  3  4  5  6 \r\n");
    const TestiFinali t = applicaSviluppo(s, std::move(e));
    EXPECT_EQ(t.avvisoTitolo, "Disco pieno:");
    EXPECT_EQ(t.avvisoRiga3, "Spazio sul disco esaurito elaborazione interrotta");
    EXPECT_EQ(t.stato, "Colonne finali = 0");
    EXPECT_EQ(s.sistema.NumColonne, 0);
    EXPECT_EQ(s.sistema.ColonneCaricate, 0);
    EXPECT_EQ(test::readFile(s.dati.resolve("klb\\klb.klb")), "");
}

TEST(Engine, ProgressTexts) {
    struct Caso {
        std::int64_t esaminate, trovate, finali;
        const char *segno, *eliminate;
    };
    const Caso casi[] = {
        {1000, 40, 0, "Sistema 40", " 960"},
        {1000, 40, 25, "Sistema 25", " 975"},
    };
    for (const Caso& c : casi) {
        ProgressReport p;
        p.done = c.esaminate;
        p.total = 54264;
        p.found = c.trovate;
        p.kept = c.finali;
        const TestiAvanzamento t = testiAvanzamento(p);
        EXPECT_TRUE(t.disegna);
        EXPECT_EQ(t.segno, c.segno);
        EXPECT_EQ(t.eliminate, c.eliminate);
        EXPECT_EQ(t.condizionate, testoConteggio(c.trovate));
        EXPECT_EQ(t.ridotte, testoConteggio(c.finali));
    }
    ProgressReport meta;
    meta.done = 27132;
    meta.total = 54264;
    EXPECT_DOUBLE_EQ(testiAvanzamento(meta).frazione, 0.5);
    meta.done = 60000;  // past the integral count: the bar stops at its end
    EXPECT_DOUBLE_EQ(testiAvanzamento(meta).frazione, 1.0);
    EXPECT_FALSE(testiAvanzamento(ProgressReport{}).disegna);  // nothing examined: no change
}

TEST(Engine, FinalCountTexts) {
    EXPECT_EQ(testoConteggio(125), " 125");
    EXPECT_EQ(testoConteggio(-3), "-3");
    EXPECT_EQ(testoFattore(1000.0f / 300.0f), "3,33  ");
    EXPECT_EQ(testoFattore(25.0f), "25,   ");
    EXPECT_EQ(testoFattore(250.0f), "250,  ");
    EXPECT_EQ(testoFattore(1250.0f), "1250  ");
    EXPECT_EQ(testoFattore(123.456f), "123,45");
}

TEST(Engine, ProgressWeight) {
    DatiSviluppo r;
    EXPECT_EQ(pesoCandidato(r, 25), 2);
    EXPECT_EQ(pesoCandidato(r, 35), 4);
    r.StatoSviluppo = 1;
    EXPECT_EQ(pesoCandidato(r, 25), 7);
    r.CodiceGaranzia = 1;
    EXPECT_EQ(pesoCandidato(r, 25), 507);
}

// The distribution tables after a development: the fifteen columns of 1..8
// that hold the fixed numbers 1 and 2, counted by hand; the archive delays
// feed the delay sums and the pair delays.
TEST(Engine, DevelopmentCountsTheDistributionTables) {
    test::TempDataRoot root;
    auto s = std::make_unique<Sessione>(root.root());
    s->MaxColonne = 100;
    for (int n = 3; n <= 8; ++n) s->sistema.StatoNumeriPronostico[n] = 1;
    s->sistema.StatoNumeriPronostico[1] = s->sistema.StatoNumeriPronostico[2] = 2;
    for (int n = 1; n <= 90; ++n) s->archivio.RitardoNumeri[n] = n;  // delay sum = sum
    s->archivio.RitardoAmbi[102] = 7;                                // the pair 1-2
    s->impostazioni.StatoSviluppo = 1;
    s->tabelleSviluppo.DistrSistemaSomme[0][1] = 99;  // a stale count goes
    applicaSviluppo(*s, sviluppaColonne(datiSviluppo(*s)));
    ASSERT_EQ(s->sistema.NumColonne, 15);
    const auto& t = s->tabelleSviluppo;
    EXPECT_EQ(t.DistrSistemaSomme[0][1], 0);
    // Every column holds 1 and 2; each of 3..8 is in C(5,3) = 10 of them.
    EXPECT_EQ(t.DistrSistemaCondizioni[0][1], 15);
    EXPECT_EQ(t.DistrSistemaCondizioni[0][2], 15);
    for (int n = 3; n <= 8; ++n) EXPECT_EQ(t.DistrSistemaCondizioni[0][n], 10);
    // Sums: 1 2 3 4 5 6 alone at 21, 1 2 5 6 7 8 alone at 29; the delay sums
    // follow the sums here.
    EXPECT_EQ(t.DistrSistemaSomme[0][21], 1);
    EXPECT_EQ(t.DistrSistemaSomme[0][29], 1);
    for (int v = 0; v <= 525; ++v) EXPECT_EQ(t.DistrSistemaSomme[3][v], t.DistrSistemaSomme[0][v]);
    // Pair 1-2 of every column is 1 2 (delay 7); pair 5-6 never is.
    EXPECT_EQ(t.ambo(1, 7), 15);
    EXPECT_EQ(t.ambo(15, 7), 0);
    // Every column is counted once in the row of code 1.
    std::int32_t totale = 0;
    for (auto v : t.DistrSistemaVarie[1]) totale += v;
    EXPECT_EQ(totale, 15);

    // Counting off: the tables are cleared by the run.
    s->impostazioni.StatoSviluppo = 0;
    applicaSviluppo(*s, sviluppaColonne(datiSviluppo(*s)));
    EXPECT_EQ(s->tabelleSviluppo.DistrSistemaCondizioni[0][1], 0);
    // A guarantee code keeps its columns by another road: not counted here.
    s->impostazioni.StatoSviluppo = 3;
    s->sistema.CodiceOrtogonale = 4;
    applicaSviluppo(*s, sviluppaColonne(datiSviluppo(*s)));
    EXPECT_GT(s->sistema.NumColonne, 0);
    EXPECT_EQ(s->tabelleSviluppo.DistrSistemaCondizioni[0][1], 0);
    // An interrupted run leaves no counts either.
    s->sistema.CodiceOrtogonale = 0;
    applicaSviluppo(*s, sviluppaColonne(datiSviluppo(*s)));
    EXPECT_EQ(s->tabelleSviluppo.DistrSistemaCondizioni[0][1], 15);
    std::stop_source src;
    src.request_stop();
    applicaSviluppo(*s, sviluppaColonne(datiSviluppo(*s), {}, src.get_token()));
    EXPECT_EQ(s->tabelleSviluppo.DistrSistemaCondizioni[0][1], 0);
}

// The archive's delays and the interval conditions (114, 78, 142, 143) on
// delay tables set by hand, against the plain value functions applied to
// every column. Each case accepts a band and recovers another at level 2,
// of which a column may hit at most one.
TEST(Engine, DelayAndIntervalCodesEqualThePlainFunctions) {
    using Giudizio = std::function<bool(const Colonna&, const ContestoValori&,
                                        const TabelleCondizioni&, std::span<std::int32_t>)>;
    struct Caso {
        const char* nome;
        std::function<void(TabelleCondizioni&)> imposta;
        Giudizio plain;
    };
    const std::vector<Caso> casi = {
        {"114",
         [](TabelleCondizioni& t) {
             t.CondAttiva[114] = 1;
             for (int v = 30; v <= 70; ++v) t.StatoCondSomme[4][v] = 1;
             for (int v = 71; v <= 80; ++v) t.StatoCondSomme[4][v] = 2;
             t.LivelliCondValore[14] = 2;
         },
         [](const Colonna& c, const ContestoValori& ctx, const TabelleCondizioni& t,
            std::span<std::int32_t> rec) {
             const auto e = statoDelValore(114, valoreCondizione(114, c, ctx), t);
             if (e.stato == kStatoRecupero) ++rec[static_cast<std::size_t>(e.livello)];
             return e.stato == kStatoAccettato || e.stato == kStatoRecupero;
         }},
        {"141",
         [](TabelleCondizioni& t) {
             t.CondAttiva[141] = 1;
             for (int n = 1; n <= 90; ++n) t.RitardoAmbate[n] = (n * 5) % 13;
             for (int v = 25; v <= 35; ++v) t.StatoAmbata[v] = 1;
             for (int v = 36; v <= 40; ++v) t.StatoAmbata[v] = 2;
             t.LivelliCondValore[41] = 2;
         },
         [](const Colonna& c, const ContestoValori& ctx, const TabelleCondizioni& t,
            std::span<std::int32_t> rec) {
             const auto e = statoDelValore(141, valoreCondizione(141, c, ctx), t);
             if (e.stato == kStatoIgnorato) return true;
             if (e.stato == kStatoRecupero) ++rec[static_cast<std::size_t>(e.livello)];
             return e.stato == kStatoAccettato || e.stato == kStatoRecupero;
         }},
        {"78",
         [](TabelleCondizioni& t) {
             t.CondAttiva[78] = 1;
             auto& ritardo = t.LimitiRitVari[2];  // "Ritardo": accepted 20..45, recovery 46..55
             ritardo[1] = Currency::fromWhole(20);
             ritardo[2] = Currency::fromWhole(45);
             ritardo[7] = Currency::fromWhole(46);
             ritardo[8] = Currency::fromWhole(55);
             t.LivelloRitVari[2] = 2;
             auto& ciclo = t.LimitiRitVari[4];  // "Ciclo": up to 9.5
             ciclo[2] = Currency::fromUnits(95000);
         },
         [](const Colonna& c, const ContestoValori& ctx, const TabelleCondizioni& t,
            std::span<std::int32_t> rec) {
             return verificaRitardiVari(c, ctx, t.LimitiRitVari, t.LivelloRitVari, rec);
         }},
        {"142",
         [](TabelleCondizioni& t) {
             t.CondAttiva[142] = 1;
             t.LimitiAmbo[0][1] = 200;  // total 200..520
             t.LimitiAmbo[0][2] = 520;
             t.LimitiAmbo[1][2] = 30;  // pair 1-2: 0..30, recovery 31..40
             t.LimitiAmbo[1][7] = 31;
             t.LimitiAmbo[1][8] = 40;
             t.LivelloAmbo[1] = 2;
         },
         [](const Colonna& c, const ContestoValori& ctx, const TabelleCondizioni& t,
            std::span<std::int32_t> rec) {
             return verificaRitardoAmbi(c, ctx, t.LimitiAmbo, t.LivelloAmbo, rec);
         }},
        {"143",
         [](TabelleCondizioni& t) {
             t.CondAttiva[143] = 1;
             t.NumColPicchetto = 2;
             // Filter column 1 sums 1..8 ("Somma"): 10 to 20, recovery 21 to 25.
             for (int n = 1; n <= 8; ++n) t.NumeriColPicchetto[1][n] = 1;
             t.IntervalliColPicchetto[1][1] = {0, 1000, 2000, 0, 0};
             t.IntervalliColPicchetto[1][2] = {0, 0, 0, 2100, 2500};
             t.LivelliColPicchetto[1][2] = 2;
             // Filter column 2 sums picchetto 3 over the even numbers.
             for (int n = 2; n <= 90; n += 2) t.NumeriColPicchetto[2][n] = 1;
             t.PicchettoDellaColonna[2] = 3;
             for (int n = 1; n <= 90; ++n) t.ValoriPicchetto[3][n] = (n * 7) % 11;
             t.IntervalliColPicchetto[2][1] = {0, 3, 14, 0, 0};
         },
         [](const Colonna& c, const ContestoValori& ctx, const TabelleCondizioni& t,
            std::span<std::int32_t> rec) {
             return verificaPicchetto(c, ctx, t.IntervalliColPicchetto, t.LivelliColPicchetto, rec);
         }},
    };
    for (const Caso& caso : casi) {
        auto r = richiestaDa1a(16);
        for (int n = 1; n <= 90; ++n) {
            r.ritardi.RitardoNumeri[n] = (n * 37) % 23;
            r.ritardi.RitVariRitardo[n] = (n * 11) % 17;
            r.ritardi.RitVariRapporto[n] = Currency::fromUnits((n * 3331) % 30000);
        }
        r.ritardi.RitardoAmbi.assign(kIndiciAmbi, 0);
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b)
                r.ritardi.RitardoAmbi[100 * a + b] = (a * 7 + b * 13) % 50;
        auto& t = r.condizioni;
        caso.imposta(t);
        t.LivelliMin1[2] = 0;
        t.LivelliMax1[2] = 1;

        ContestoValori ctx;
        impostaPronostico(ctx, r.StatoNumeriPronostico);
        ctx.RitardoNumeri = r.ritardi.RitardoNumeri;
        ctx.RitardoAmbi = r.ritardi.RitardoAmbi;
        ctx.RitVariRitardo = r.ritardi.RitVariRitardo;
        ctx.RitVariRapporto = r.ritardi.RitVariRapporto;
        ctx.NumColPicchetto = t.NumColPicchetto;
        ctx.NumeriColPicchetto = t.NumeriColPicchetto;
        ctx.PicchettoDellaColonna = t.PicchettoDellaColonna;
        ctx.ValoriPicchetto = t.ValoriPicchetto;
        ctx.RitardoAmbate = t.RitardoAmbate;
        std::vector<Col> attese;
        std::size_t recuperate = 0;
        for (const Col& k : tutte(r)) {
            const Colonna c{std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                            std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])};
            std::array<std::int32_t, 41> rec{};
            const bool ok = caso.plain(c, ctx, t, rec);
            recuperate += ok && rec[2] == 1;
            if (ok && rec[2] <= 1) attese.push_back(k);
        }
        // The case must cut: some columns kept, some refused, some recovered.
        ASSERT_GT(attese.size(), 20u) << caso.nome;
        ASSERT_LT(attese.size(), tutte(r).size() * 9 / 10) << caso.nome;
        EXPECT_GT(recuperate, 0u) << caso.nome;
        for (unsigned th : {1u, 4u}) {
            r.thread = th;
            EXPECT_EQ(colonneStore(sviluppaColonne(r)), attese) << caso.nome << " threads " << th;
        }
        // The catalogue columns of a reduced development are judged alike.
        std::vector<Colonna> catalogo, superstiti;
        for (const Col& k : tutte(r))
            catalogo.push_back({std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                                std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])});
        ASSERT_TRUE(colonneCheSuperano(r, catalogo, superstiti));
        std::vector<Col> ridotte;
        for (const Colonna& c : superstiti) ridotte.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
        EXPECT_EQ(ridotte, attese) << caso.nome;
    }
}

}  // namespace
}  // namespace klb

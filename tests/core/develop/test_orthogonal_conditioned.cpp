// An orthogonal development under a condition, as the user starts it
// ("Sviluppa Le Colonne" through `sviluppaOra`): the catalogue columns that
// pass the condition, thinned, then the enumeration from them. With fixed
// numbers the guarantee is the catalogue system's own: t points whenever m of
// the drawn numbers, the fixed ones among them, are played. Checked plainly
// over the conditioned integral system: every group of m numbers that holds
// the fixed numbers and lies in a conditioned column shares t numbers with a
// kept column, and (for the codes whose surplus columns are thinned) no kept
// column can go without breaking that. Without fixed numbers the kept
// columns are those the program has always kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/develop/develop_now.h"
#include "core/develop/engine.h"
#include "core/develop/orthogonal_codes.h"
#include "core/reduced/lookup.h"
#include "core/session/session.h"
#include "core/testutil.h"

namespace klb {
namespace {

using Col = std::vector<int>;

enum class Condizione {
    Nessuna,   // nothing in play: the orthogonal road takes the catalogue system
    Tutte,     // a sum condition that refuses no column
    Centrali,  // the sums of the middle 30 % of their range
};

struct Caso {
    int nonFissi;
    std::vector<int> fisse;
    int codice;
    Condizione condizione;
    // Without fixed numbers: the count and fingerprint of the kept columns,
    // as the program kept them before fixed numbers changed the checks.
    int colonne = -1;
    std::uint64_t impronta = 0;
};

struct Forecast {
    std::vector<int> inGioco;  // ascending, the fixed ones among them
    std::vector<int> fisse;
    int da = 0, a = 600;  // accepted sums
};

Forecast previsione(const Caso& c) {
    Forecast f;
    f.fisse = c.fisse;
    for (int x = 1; x <= c.nonFissi + static_cast<int>(c.fisse.size()); ++x) f.inGioco.push_back(x);
    if (c.condizione == Condizione::Centrali) {
        // The range of the sums of the columns that hold the fixed numbers.
        std::vector<int> altri;
        int base = 0;
        for (int x : f.inGioco)
            if (std::count(f.fisse.begin(), f.fisse.end(), x))
                base += x;
            else
                altri.push_back(x);
        const std::size_t k = 6 - f.fisse.size();
        int min = base, max = base;
        for (std::size_t i = 0; i < k; ++i) {
            min += altri[i];
            max += altri[altri.size() - 1 - i];
        }
        f.da = min + (35 * (max - min) + 99) / 100;
        f.a = min + 65 * (max - min) / 100;
    }
    return f;
}

// Every column of the numbers in play that holds the fixed numbers and passes
// the sums.
std::vector<Col> condizionate(const Forecast& f) {
    std::vector<Col> out;
    const int n = static_cast<int>(f.inGioco.size());
    std::vector<int> idx = {0, 1, 2, 3, 4, 5};
    for (;;) {
        Col c;
        int somma = 0, fisse = 0;
        for (int i : idx) {
            c.push_back(f.inGioco[static_cast<std::size_t>(i)]);
            somma += c.back();
            fisse += static_cast<int>(std::count(f.fisse.begin(), f.fisse.end(), c.back()));
        }
        if (fisse == static_cast<int>(f.fisse.size()) && somma >= f.da && somma <= f.a)
            out.push_back(c);
        int i = 5;
        while (i >= 0 && idx[static_cast<std::size_t>(i)] == n - 6 + i) --i;
        if (i < 0) return out;
        ++idx[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < 6; ++j)
            idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
}

int comuni(const Col& a, const Col& b) {
    int k = 0;
    for (int x : a) k += static_cast<int>(std::count(b.begin(), b.end(), x));
    return k;
}

// For each group of m numbers of a conditioned column that holds the fixed
// numbers: the kept columns sharing t numbers with it.
std::map<Col, std::vector<int>> chiCopre(const std::vector<Col>& cond,
                                         const std::vector<Col>& tenute,
                                         const std::vector<int>& fisse, int t, int m) {
    std::map<Col, std::vector<int>> gruppi;
    for (const Col& c : cond)
        for (unsigned mask = 0; mask < 64; ++mask) {
            if (__builtin_popcount(mask) != m) continue;
            Col g;
            for (int p = 0; p < 6; ++p)
                if (mask >> p & 1) g.push_back(c[static_cast<std::size_t>(p)]);
            bool conFisse = true;
            for (int x : fisse) conFisse = conFisse && std::count(g.begin(), g.end(), x);
            if (conFisse) gruppi.emplace(g, std::vector<int>{});
        }
    for (auto& [g, chi] : gruppi)
        for (std::size_t k = 0; k < tenute.size(); ++k)
            if (comuni(g, tenute[k]) >= t) chi.push_back(static_cast<int>(k));
    return gruppi;
}

std::uint64_t impronta(const std::vector<Col>& v) {
    std::uint64_t h = 1469598103934665603ull;
    for (const Col& c : v)
        for (int x : c) h = (h ^ static_cast<std::uint64_t>(x)) * 1099511628211ull;
    return h;
}

std::string nome(const Caso& c) {
    const auto& g = kCodiciOrtogonali[static_cast<std::size_t>(c.codice)];
    const char* cond[] = {"nessuna", "tutte", "centrali"};
    return "N" + std::to_string(c.nonFissi) + "F" + std::to_string(c.fisse.size()) + " " +
           std::to_string(g.punti) + " if " + std::to_string(g.numeri) + " " +
           cond[static_cast<int>(c.condizione)];
}

TEST(OrtogonaleCondizionato, GuaranteeOfTheFixedNumbersGroups) {
    const std::vector<Caso> casi = {
        // One key of each family with fixed numbers.
        {20, {7}, 3, Condizione::Nessuna},
        {20, {7}, 3, Condizione::Tutte},
        {20, {7}, 3, Condizione::Centrali},
        {25, {7, 19}, 2, Condizione::Nessuna},
        {25, {7, 19}, 2, Condizione::Tutte},
        {25, {7, 19}, 2, Condizione::Centrali},
        {20, {3, 11, 19}, 1, Condizione::Nessuna},
        {20, {3, 11, 19}, 1, Condizione::Tutte},
        {20, {3, 11, 19}, 1, Condizione::Centrali},
        // 3 if 4: no thinning, only the candidate's test.
        {15, {7}, 9, Condizione::Centrali},
        // Without fixed numbers: as before (the middle sums on 20 recorded
        // again once the catalogue's further tables came in).
        {20, {}, 3, Condizione::Tutte, 71, 17843031952404269484ull},
        {20, {}, 3, Condizione::Centrali, 146, 15489460448079039320ull},
        {16, {}, 2, Condizione::Centrali, 277, 13033962363657111834ull},
        {16, {}, 9, Condizione::Centrali, 44, 16892607540188297432ull},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(nome(c));
        const auto& g = kCodiciOrtogonali[static_cast<std::size_t>(c.codice)];
        const Forecast f = previsione(c);
        test::TempDataRoot root;
        Sessione s(root.root());
        for (int x : f.inGioco) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 1;
        for (int x : f.fisse) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 2;
        s.sistema.CodiceOrtogonale = c.codice;
        s.sistema.GaranziaSistema = g.punti;
        s.sistema.TipoSviluppo = c.codice <= 4 ? 7 - g.punti : 2;
        if (c.condizione != Condizione::Nessuna) {
            s.condizioni.CondAttiva[111] = 1;
            for (int v = f.da; v <= std::min(f.a, 525); ++v)
                s.condizioni.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
        }
        const EsitoSviluppaOra esito = sviluppaOra(s);
        ASSERT_FALSE(esito.interrotto);
        std::vector<Col> tenute;
        for (std::int32_t j = 1; j <= s.sistema.NumColonne; ++j) {
            const Colonna k = s.MatriceColonne_.leggi(j);
            tenute.push_back({k.begin(), k.end()});
        }
        ASSERT_FALSE(tenute.empty());
        for (const Col& k : tenute)
            for (int x : f.fisse) EXPECT_TRUE(std::count(k.begin(), k.end(), x)) << x;

        const auto gruppi = chiCopre(condizionate(f), tenute, f.fisse, g.punti, g.numeri);
        int scoperti = 0;
        std::vector<bool> necessaria(tenute.size(), false);
        for (const auto& [gruppo, chi] : gruppi) {
            scoperti += chi.empty();
            if (chi.size() == 1) necessaria[static_cast<std::size_t>(chi[0])] = true;
        }
        EXPECT_EQ(scoperti, 0) << "of " << gruppi.size() << " groups";

        const std::string chiave = "O6N" + std::to_string(c.nonFissi) + "F" +
                                   std::to_string(f.fisse.size()) + "G" + std::to_string(g.punti) +
                                   std::to_string(g.numeri);
        const RisultatoRidotto r =
            apriRidProgramma(chiave, static_cast<int>(f.fisse.size()), root.root());
        ASSERT_TRUE(r.trovato()) << chiave;
        if (c.condizione == Condizione::Nessuna) {
            // The catalogue system as it stands.
            EXPECT_EQ(s.sistema.NumColonne, r.conteggio);
        } else if (c.condizione == Condizione::Tutte) {
            // Nothing refused: the catalogue system, thinned, already gives
            // the guarantee and nothing is added to it.
            EXPECT_LE(s.sistema.NumColonne, r.conteggio);
        }
        if (c.condizione != Condizione::Nessuna && c.codice <= 4) {
            // The surplus columns are thinned: each kept one is the only
            // one to cover some group.
            EXPECT_EQ(std::count(necessaria.begin(), necessaria.end(), false), 0)
                << "of " << tenute.size() << " columns";
        } else if (c.condizione != Condizione::Nessuna) {
            // Not thinned, a column may be spare, but none is kept that did
            // not cover a new group when it was kept: after the catalogue's
            // columns, each covers a group the columns before it did not.
            for (std::size_t j = static_cast<std::size_t>(r.conteggio); j < tenute.size(); ++j) {
                const std::vector<Col> prima(tenute.begin(), tenute.begin() + static_cast<long>(j));
                const auto propri = chiCopre({tenute[j]}, prima, f.fisse, g.punti, g.numeri);
                EXPECT_TRUE(std::any_of(propri.begin(), propri.end(),
                                        [](const auto& p) { return p.second.empty(); }))
                    << "column " << j + 1;
            }
        }
        if (c.colonne >= 0) {
            EXPECT_EQ(s.sistema.NumColonne, c.colonne);
            EXPECT_EQ(impronta(tenute), c.impronta);
        }
    }
}

// As many fixed numbers as the guaranteed points, or more than the group's
// numbers: every column holding the fixed numbers gives the guarantee (the
// catalogue answers with its one-column system), so under a condition that
// refuses that column the development keeps exactly one.
TEST(OrtogonaleCondizionato, FixedNumbersThatGiveThePointsKeepOneColumn) {
    struct Riga {
        std::vector<int> fisse;
        int codice;
    };
    for (const Riga& c : {Riga{{3, 5, 8}, 4}, Riga{{5}, 8}, Riga{{2, 9}, 12}}) {
        SCOPED_TRACE(c.codice);
        test::TempDataRoot root;
        Sessione s(root.root());
        for (int x = 1; x <= 14; ++x)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 1;
        for (int x : c.fisse) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 2;
        s.sistema.CodiceOrtogonale = c.codice;
        s.sistema.GaranziaSistema = kCodiciOrtogonali[static_cast<std::size_t>(c.codice)].punti;
        s.sistema.TipoSviluppo = c.codice <= 4 ? 7 - s.sistema.GaranziaSistema : 2;
        s.condizioni.CondAttiva[111] = 1;
        for (int v = 50; v <= 60; ++v)
            s.condizioni.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
        ASSERT_FALSE(sviluppaOra(s).interrotto);
        ASSERT_EQ(s.sistema.NumColonne, 1);
        const Colonna k = s.MatriceColonne_.leggi(1);
        int somma = 0;
        for (int x : k) somma += x;
        EXPECT_GE(somma, 50);
        EXPECT_LE(somma, 60);
        for (int x : c.fisse) EXPECT_TRUE(std::count(k.begin(), k.end(), x)) << x;
    }
}

}  // namespace
}  // namespace klb

// Percentage reduction: a greedy covering block by block, checked against a
// plain greedy; the ring of kept columns and its overflow file; failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <vector>

#include "core/base/currency.h"
#include "core/base/portable_random.h"
#include "core/develop/engine_reference.h"
#include "core/develop/recalc.h"
#include "core/develop/reduction.h"
#include "core/testutil.h"

namespace klb {
namespace {

using namespace riferimento;

// The greedy written plainly: every comparison a scan of the kept columns.
struct Greedy {
    // Kept in order of choice, which the tests compare as well.
    std::vector<Col> tenute;
    // Counts the kept columns too, since each represents itself.
    std::int64_t rappresentate = 0;
};
// Fills a block with columns not yet represented, and lets `pesa` choose from it when it reaches
// 2000 and once more at the end. `nelloStore` and `conFile` only decide whether a full block may
// stop early to be refilled.
Greedy greedy(const std::vector<Col>& cond, int g, float perc, std::int64_t nelloStore,
              bool conFile) {
    Greedy out;
    // For 10500 columns at 99.99 percent the goal rounds to 10500, so every column must be
    // represented.
    const std::int64_t obiettivo =
        roundHalfEven(static_cast<double>(cond.size() + 1) / 100.0 * static_cast<double>(perc));
    // A guarantee g needs 7 - g shared numbers: 5 for g = 2, 4 for g = 3, 2 for g = 5.
    auto rap = [g](const Col& a, const Col& b) { return comuni(a, b) >= 7 - g; };
    std::vector<std::pair<int, Col>> blocco;
    bool altre = nelloStore > 2000 || conFile, fine = false;
    auto pesa = [&] {
        // A weight is the number of block columns a column represents, starting at 1 for itself.
        for (auto& s : blocco) s.first = 1;
        for (size_t k = 0; k < blocco.size(); ++k)
            for (size_t l = k + 1; l < blocco.size(); ++l)
                if (rap(blocco[k].second, blocco[l].second)) ++blocco[k].first, ++blocco[l].first;
        for (;;) {
            size_t b = 0;
            int w = 0;
            for (size_t i = 0; i < blocco.size(); ++i)
                if (blocco[i].first > w) w = blocco[i].first, b = i;
            if (w == 0) return;
            const Col scelta = blocco[b].second;
            // Weights go stale as columns leave the block, but they can only be too high. The best
            // is therefore recounted: if it drops, say from 5 to 3, the lower weight is stored and
            // the search repeats; if it holds, no other column can beat it.
            int r = 0;
            for (auto& s : blocco) r += rap(scelta, s.second);
            if (r < w) {
                blocco[b].first = r;
                continue;
            }
            out.tenute.push_back(scelta);
            for (size_t m = 0; m < blocco.size();)
                if (rap(scelta, blocco[m].second)) {
                    // The last column fills the gap and `m` stays put so that it is tested too.
                    // This reorders the block and so affects later ties.
                    blocco[m] = blocco.back();
                    blocco.pop_back();
                    ++out.rappresentate;
                } else {
                    ++m;
                }
            // While more columns may follow, choosing stops below 1001 left, so that the rest can
            // compete with newcomers.
            if (out.rappresentate >= obiettivo || (altre && blocco.size() < 1001) || blocco.empty())
                return;
        }
    };
    for (const Col& c : cond) {
        if (fine) break;
        bool rappresentata = false;
        for (const Col& k : out.tenute) rappresentata = rappresentata || rap(k, c);
        if (rappresentata) {
            // A column already represented counts towards the goal without entering the block.
            fine = ++out.rappresentate >= obiettivo;
            continue;
        }
        blocco.push_back({0, c});
        if (blocco.size() == 2000) {
            pesa();
            fine = out.rappresentate >= obiettivo;
        }
    }
    // `pesa` captures `altre` by reference, so clearing it makes the last call go on until the
    // goal is met or the block is empty.
    altre = false;
    if (!fine && !blocco.empty()) pesa();
    return out;
}

struct Banco {
    test::TempDir dir;
    DatiSviluppo r;
    EsitoSviluppo e;
    // Lays out the input as the reduction expects it: the first `capacita` columns in the store,
    // the rest as lines of the working file.
    Banco(const std::vector<Col>& cond, std::int32_t capacita, int g, float perc) {
        r.thread = 1;
        r.TipoSviluppo = g;
        r.PercentualeRiduzione = perc;
        r.fileLavoro = dir.path() / "klb.klb";
        r.fileRidotto = dir.path() / "klb2.klb";
        r.MaxColonne = capacita;
        e.store.alloca(capacita);
        std::string file;
        for (const Col& c : cond) {
            const Colonna k{std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]),
                            std::uint8_t(c[3]), std::uint8_t(c[4]), std::uint8_t(c[5])};
            if (e.NumColonne < capacita)
                e.store.scrivi(++e.NumColonne, k);
            else
                file += rigaLavoro(k.data()) + "\r\n", ++e.RigheFile;
        }
        test::writeFile(r.fileLavoro, file);
        e.ColonneTrovate = static_cast<std::int32_t>(cond.size());
    }
    // The store, then the working file.
    std::vector<Col> tenute() const {
        std::vector<Col> v = colonneStore(e);
        LettoreColonne in(r.fileLavoro);
        Colonna c{};
        while (in.prossima(c) == LettoreColonne::Esito::Colonna)
            v.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
        return v;
    }
};

// Gives distinct sorted columns, the same on every run because the seed is fixed. It would never
// end if `numeri` were below 6 or `n` exceeded the number of possible columns.
std::vector<Col> casuali(std::size_t n, int numeri) {
    PortableRandom rnd(77);
    std::vector<Col> v;
    std::vector<std::uint64_t> visti;
    while (v.size() < n) {
        Col c{};
        for (int k = 0; k < 6;) {
            const int x = static_cast<int>(rnd.below(static_cast<std::uint64_t>(numeri))) + 1;
            if (std::find(c.begin(), c.begin() + k, x) == c.begin() + k) c[k++] = x;
        }
        // Sorting before building the key makes the same six numbers match whatever order they
        // were drawn in.
        std::sort(c.begin(), c.end());
        std::uint64_t key = 0;
        // Numbers below 91 act as digits in base 91, so different columns get different keys, and
        // six digits fit easily in 64 bits.
        for (int x : c) key = key * 91 + static_cast<std::uint64_t>(x);
        if (std::find(visti.begin(), visti.end(), key) != visti.end()) continue;
        visti.push_back(key);
        v.push_back(c);
    }
    return v;
}

TEST(RiduzionePercentuale, EqualsAPlainGreedyOverStoreAndFile) {
    const std::vector<Col> cond = casuali(5000, 24);
    for (int g : {2, 3, 5}) {
        for (float perc : {30.0f, 50.0f, 95.0f}) {
            SCOPED_TRACE(testing::Message() << "g " << g << " perc " << perc);
            // Of the 5000 columns, 3000 go to the store and 2000 to the file, so the reduction
            // must read both.
            Banco b(cond, 3000, g, perc);
            ASSERT_TRUE(riduzionePercentuale(b.r, b.e));
            const Greedy atteso = greedy(cond, g, perc, 3000, true);
            EXPECT_EQ(b.tenute(), atteso.tenute);
            EXPECT_EQ(b.e.ColonneFinali, static_cast<std::int32_t>(atteso.tenute.size()));
            EXPECT_EQ(b.e.ColonneRappresentate, atteso.rappresentate);
            EXPECT_EQ(b.e.ColonneTrovate, 5000);  // the conditioned count stays
            EXPECT_EQ(b.e.NumColonne + b.e.RigheFile, b.e.ColonneFinali);
            EXPECT_GE(b.e.ColonneRappresentate,
                      roundHalfEven(5001 / 100.0 * static_cast<double>(perc)));
            if (g == 3) {  // the plain comparisons give the same result as the index
                Banco p(cond, 3000, g, perc);
                ASSERT_TRUE(riduzionePercentuale(p.r, p.e, {}, {}, false));
                EXPECT_EQ(p.tenute(), atteso.tenute);
            }
        }
    }
}

TEST(RiduzionePercentuale, TenThousandFiveHundredKeptGoThroughTheOverflowFile) {
    // Columns with the same sum share at most four numbers: none represents
    // another for a guarantee of 2, so every one is kept.
    std::vector<Col> cond;
    for (int a = 1; a <= 35 && cond.size() < 10500; ++a)
        for (int b = a + 1; b <= 36; ++b)
            for (int c = b + 1; c <= 37; ++c)
                for (int d = c + 1; d <= 38; ++d)
                    for (int e = d + 1; e <= 39; ++e) {
                        // The sixth number is whatever brings the sum to 100; requiring f > e
                        // keeps the column sorted and free of repeats. The first one found is 1,
                        // 2, 3, 15, 39, 40.
                        const int f = 100 - a - b - c - d - e;
                        if (f > e && f <= 40 && cond.size() < 10500)
                            cond.push_back({a, b, c, d, e, f});
                    }
    ASSERT_EQ(cond.size(), 10500u);
    // A capacity of 20000 holds all the input, so the working file starts empty.
    Banco b(cond, 20000, 2, 99.99f);
    ASSERT_TRUE(riduzionePercentuale(b.r, b.e));
    const Greedy atteso = greedy(cond, 2, 99.99f, 10500, false);
    ASSERT_EQ(atteso.tenute.size(), 10500u);
    EXPECT_EQ(b.e.ColonneFinali, 10500);
    EXPECT_EQ(b.e.ColonneRappresentate, 10500);
    // The overflow file holds the first 500 kept, in order; the store
    // takes them, then the ring slot by slot.
    std::vector<Col> file;
    LettoreColonne in(b.r.fileRidotto);
    Colonna c{};
    while (in.prossima(c) == LettoreColonne::Esito::Colonna)
        file.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
    EXPECT_EQ(file, std::vector<Col>(atteso.tenute.begin(), atteso.tenute.begin() + 500));
    std::vector<Col> attese(atteso.tenute.begin(), atteso.tenute.begin() + 500);
    // Counting from 0, kept columns 10000 to 10499 reuse the ring slots of the first 500, so in
    // slot order they come before 500 to 9999.
    attese.insert(attese.end(), atteso.tenute.begin() + 10000, atteso.tenute.end());
    attese.insert(attese.end(), atteso.tenute.begin() + 500, atteso.tenute.begin() + 10000);
    EXPECT_EQ(colonneStore(b.e), attese);
    EXPECT_EQ(b.e.RigheFile, 0);
    EXPECT_EQ(test::readFile(b.r.fileLavoro), "");
}

TEST(RiduzionePercentuale, StopOrUnwritableOverflowKeepsNothing) {
    const std::vector<Col> cond = casuali(4500, 24);
    {
        Banco b(cond, 3000, 3, 50);
        std::stop_source stop;
        // The stop is requested before the call, so the token is already set when the reduction
        // starts.
        stop.request_stop();
        EXPECT_FALSE(riduzionePercentuale(b.r, b.e, {}, stop.get_token()));
        EXPECT_TRUE(b.e.interrotto);
        EXPECT_EQ(b.e.NumColonne + b.e.RigheFile + b.e.ColonneFinali + b.e.ColonneTrovate, 0);
        EXPECT_EQ(test::readFile(b.r.fileLavoro), "");
    }
    {
        Banco b(cond, 3000, 3, 50);
        // A directory with the overflow file's name makes opening it for writing fail.
        std::filesystem::create_directories(b.r.fileRidotto);  // cannot be written
        EXPECT_FALSE(riduzionePercentuale(b.r, b.e));
        EXPECT_TRUE(b.e.interrotto);
        EXPECT_NE(b.e.errore, ErroreSviluppo::Nessuno);
        EXPECT_EQ(b.e.NumColonne + b.e.ColonneFinali, 0);
        EXPECT_EQ(test::readFile(b.r.fileLavoro), "");
    }
}

TEST(RiduzionePercentuale, RepresentationCountsSharedNumbers) {
    const std::uint8_t a[6] = {1, 2, 3, 4, 5, 6}, cinque[6] = {1, 2, 3, 4, 5, 9},
                       quattro[6] = {1, 2, 3, 4, 8, 9}, due[6] = {1, 2, 30, 40, 50, 60};
    EXPECT_TRUE(rappresenta(a, a, 2));
    EXPECT_TRUE(rappresenta(a, cinque, 2));
    EXPECT_FALSE(rappresenta(a, quattro, 2));
    EXPECT_TRUE(rappresenta(a, quattro, 3));
    // These two share only 1 and 2: a guarantee of 4 needs 3 shared numbers, a guarantee of 5
    // needs just 2.
    EXPECT_FALSE(rappresenta(a, due, 4));
    EXPECT_TRUE(rappresenta(a, due, 5));
}

}  // namespace
}  // namespace klb

// Listings and deletions of the system manager and the chooser dialogs, and
// the cancel-and-restart loop of the immediate recalculation.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/system/forecast_recalc.h"
#include "core/system/system_manager.h"
#include "core/testutil.h"

using namespace klb;
namespace fs = std::filesystem;

namespace {
// Builds a throwaway data folder for each listing test, writes small system files into it, then
// lists or deletes through the manager functions and compares rows and files left on disk. The
// helper writes a definition of three records: 20 values with the column count in ninth place, 90
// zeros, then the description that the lists show as the kind. The last two tests use no files:
// they hand jobs to a recalculation loop, wait on a flag until the job is running, and read the
// results only after attendi.
void qdf(const test::TempDataRoot& d, const std::string& file, long long cols,
         const std::string& desc) {
    std::string l1;
    for (int k = 1; k <= 20; ++k) l1 += " " + std::to_string(k == 9 ? cols : 0) + " ";
    std::string stati;  // the forecast: nothing in play
    for (int n = 1; n <= 90; ++n) stati += " 0 ";
    test::writeFile(d.root().resolve("klb\\" + file), l1 + "\r\n" + stati + "\r\n" + desc + "\r\n");
}
}  // namespace

TEST(SystemManager, ListsDefinitionFiles) {
    test::TempDataRoot d;
    qdf(d, "Alfa.QDF", 84, "Sistema Integrale");
    qdf(d, "beta.qdf", 0, "");
    test::writeFile(d.root().resolve("klb\\beta.cna"), "");
    // Five files are written but three rows expected: neither beta.cna nor klb.klb is a
    // definition, while the empty gamma.qdf still earns a row.
    test::writeFile(d.root().resolve("klb\\klb.klb"), "");
    test::writeFile(d.root().resolve("klb\\gamma.qdf"), "");
    auto v = elencaSistemi(d.root());
    // ASSERT rather than EXPECT, since the indexing below would run past a shorter vector.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].nome, "alfa");
    EXPECT_EQ(v[0].tipo, "Sistema Integrale");
    EXPECT_EQ(v[0].colonne, "84");
    EXPECT_EQ(v[1].tipo, "Sistema Sconosciuto");
    EXPECT_EQ(v[1].colonne, "0");
    EXPECT_EQ(v[2].nome, "gamma");
}

TEST(SystemManager, DeletesSystemFilesWhateverTheirCase) {
    test::TempDataRoot d;
    qdf(d, "Alfa.QDF", 84, "x");
    test::writeFile(d.root().resolve("klb\\ALFA.cna"), "1");
    test::writeFile(d.root().resolve("klb\\alfa.par"), "p");
    EXPECT_TRUE(haSchedaPartecipanti(d.root(), "alfa"));
    eliminaSistema(d.root(), "alfa");
    EXPECT_TRUE(elencaSistemi(d.root()).empty());
    EXPECT_FALSE(fs::exists(d.path() / "klb" / "ALFA.cna"));
    // The participants sheet outlives its system and goes only with its own call below.
    EXPECT_TRUE(fs::exists(d.path() / "klb" / "alfa.par"));
    eliminaSchedaPartecipanti(d.root(), "alfa");
    EXPECT_FALSE(haSchedaPartecipanti(d.root(), "alfa"));
    EXPECT_FALSE(eliminaFile(d.root(), "klb", "../vrel/x", "qdf"));
}

TEST(SystemManager, ChooserLists) {
    test::TempDataRoot d;
    test::writeFile(d.root().resolve("ridotti\\mio.rid"), "12\r\n7\r\n0\r\n4\r\n*\r\n");
    qdf(d, "small.qdf", 10000, "A");
    test::writeFile(d.root().resolve("klb\\small.cna"), "");
    // The pair brackets the limit of the personal list: 10000 columns is still offered, 10001 is
    // not. The later nocols has few columns but no .cna file, and is left out too.
    qdf(d, "big.qdf", 10001, "B");
    test::writeFile(d.root().resolve("klb\\big.cna"), "");
    qdf(d, "nocols.qdf", 5, "C");
    auto r = elencaRidottiPersonali(d.root());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].tipo, "Ridotto");
    EXPECT_EQ(r[0].colonne, "12");
    EXPECT_EQ(r[1].tipo, "Sistema");
    EXPECT_EQ(r[1].nome, "small");

    // The third argument describes the system in memory. Its name matches big on disk, so that row
    // shows "In memoria" and 3 instead of the saved kind and 10001, and no second row appears.
    auto s = elencaPerScelta(d.root(), ModoScelta::Sistemi, {"big", "In memoria", 3});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].nome, "big");
    EXPECT_EQ(s[0].tipo, "In memoria");
    EXPECT_EQ(s[0].colonne, "3");

    // These two names are not offered as choices, so the list stays empty until uno.txt is
    // written.
    test::writeFile(d.root().resolve("picchetto\\picchetto.txt"), "");
    test::writeFile(d.root().resolve("picchetto\\SalvPicchetto.txt"), "");
    EXPECT_TRUE(elencaPerScelta(d.root(), ModoScelta::Picchetti, {}).empty());
    test::writeFile(d.root().resolve("picchetto\\uno.txt"), "");
    EXPECT_EQ(elencaPerScelta(d.root(), ModoScelta::Picchetti, {}).size(), 1u);
    EXPECT_EQ(modoDaOrigine("gestRidotti2"), ModoScelta::RidottiPiramide);
    EXPECT_EQ(modoDaOrigine(""), ModoScelta::Sistemi);
}

TEST(RicalcoloImmediato, ChangeDuringRunRestartsOnNewestSnapshot) {
    std::atomic<int> fine{0};
    std::vector<int> completed;
    std::mutex mu;
    RicalcoloImmediato loop([&](bool) { ++fine; });
    std::atomic<bool> started{false};
    auto job = [&](int snapshot) {
        // The snapshot is copied because the parameter is gone once the outer lambda returns; the
        // captures by reference are locals of the test, alive until attendi is over.
        return [&, snapshot](std::stop_token st) {
            started = true;
            // Job 1 can last about five seconds, ample time for the later requests to reach it;
            // the others take five short steps.
            for (int i = 0; i < (snapshot == 1 ? 5000 : 5) && !st.stop_requested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The loop ends either by count or by a stop, so the token is asked again and a
            // stopped run records nothing.
            if (!st.stop_requested()) {
                std::lock_guard lk(mu);
                completed.push_back(snapshot);
            }
        };
    };
    loop.richiedi(job(1));
    while (!started) std::this_thread::yield();
    loop.richiedi(job(2));  // stops 1, queued
    loop.richiedi(job(3));  // replaces 2
    loop.attendi();
    EXPECT_EQ(completed, std::vector<int>{3});
    // Two starts, jobs 1 and 3: job 2 was replaced while waiting. The callback still ran only
    // once.
    EXPECT_EQ(loop.avviati(), 2);
    EXPECT_EQ(fine.load(), 1);
    EXPECT_FALSE(loop.inCorso());
}

TEST(RicalcoloImmediato, InterruptStopsWithoutRestart) {
    RicalcoloImmediato loop;
    std::atomic<bool> started{false};
    // This job ends only on a stop request, so attendi returning shows that interrompi delivered
    // one.
    loop.richiedi([&](std::stop_token st) {
        started = true;
        while (!st.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!started) std::this_thread::yield();
    loop.interrompi();
    loop.attendi();
    EXPECT_EQ(loop.avviati(), 1);
    loop.richiedi([](std::stop_token) {});  // a new loop after the old one ended
    loop.attendi();
    // The count of starts runs on across separate loops instead of beginning again at 1.
    EXPECT_EQ(loop.avviati(), 2);
}

// The SuperStar choice: marking, the count per slip, the typed count, the
// file, and a cancelled edit that leaves everything as it was.
#include <gtest/gtest.h>

#include "core/base/datapaths.h"
#include "core/base/print_layout.h"
#include "core/print/superstar.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::print;

TEST(SuperStar, CountPerSlipFollowsTheMarks) {
    LayoutStampa l;
    EditorSuperStar e(l);
    EXPECT_EQ(e.perSchedina(), 0);
    e.segna(5, ModoSegno::Segna);  // the first number after a clear: one per slip
    EXPECT_EQ(e.conteggio(), 1);
    EXPECT_EQ(e.perSchedina(), 1);
    for (int n = 10; n < 24; ++n) e.segna(n, ModoSegno::Inverti);
    EXPECT_EQ(e.conteggio(), 15);
    EXPECT_EQ(e.voci().size(), 12u);  // the list stops at 12
    e.scegli(12);
    EXPECT_EQ(e.perSchedina(), 12);
    e.scegli(13);  // not in the list
    EXPECT_EQ(e.perSchedina(), 12);
    for (int n = 10; n < 20; ++n) e.segna(n, ModoSegno::Togli);
    EXPECT_EQ(e.conteggio(), 5);
    EXPECT_EQ(e.perSchedina(), 5);    // lowered to the numbers left
    e.segna(30, ModoSegno::Nessuno);  // a right click only refreshes
    EXPECT_EQ(e.conteggio(), 5);
    e.azzera();
    EXPECT_EQ(e.conteggio(), 0);
    EXPECT_EQ(e.perSchedina(), 0);
    EXPECT_FALSE(e.scelto(5));
}

TEST(SuperStar, TypedCount) {
    LayoutStampa l;
    for (int n = 1; n <= 25; ++n) l.NumeriSuperStar[static_cast<std::size_t>(n)] = 1;
    l.SuperStarPerSchedina = 3;
    EditorSuperStar e(l);
    struct Caso {
        const char* testo;
        const char* casella;
    };
    const Caso casi[] = {{"20", "20"}, {" 7 ", "7"}, {"26", "7"},
                         {"x", "7"},   {"0", "1"},   {"", "1"}};
    for (const Caso& c : casi) EXPECT_EQ(e.lasciaCasella(c.testo), c.casella) << c.testo;
    e.lasciaCasella("20");
    LayoutStampa fuori = l;
    e.applica(fuori);
    EXPECT_EQ(fuori.SuperStarPerSchedina, 20);  // above the list's 12, typed
    // Over 38 numbers a typed count is refused.
    for (int n = 26; n <= 40; ++n) l.NumeriSuperStar[static_cast<std::size_t>(n)] = 1;
    EditorSuperStar molti(l);
    EXPECT_EQ(molti.lasciaCasella("5"), "3");
}

TEST(SuperStar, FileRoundTripAndCancelLeavesItAlone) {
    test::TempDataRoot root;
    LayoutStampa l;
    l.NumeriSuperStar[0] = 1;  // kept as read, never set by the window
    EditorSuperStar e(l);
    for (int n : {4, 44, 90}) e.segna(n, ModoSegno::Segna);
    e.scegli(3);
    LayoutStampa annullato = l;  // " Annulla ": nothing applied
    EXPECT_EQ(annullato.SuperStarPerSchedina, 0);
    e.applica(l);
    const std::string testo = testoSuperStar(l);
    EXPECT_EQ(testo.substr(0, 3), "1\r\n");
    EXPECT_NE(testo.find("\r\n 3 \r\n"), std::string::npos);
    ASSERT_TRUE(salvaSuperStar(root.root(), l));
    LayoutStampa letto;
    leggiSuperStar(root.root(), letto);
    EXPECT_EQ(letto.NumeriSuperStar, l.NumeriSuperStar);
    EXPECT_EQ(letto.SuperStarPerSchedina, 3);
}

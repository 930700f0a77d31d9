/*
 * Checks the record that hands a system over through a file: how the states are laid out as text,
 * that a written record reads back equal, and that a missing or emptied file yields no record. The
 * same reader must also accept a block with columns after it and a record cut short.
 */
#include <gtest/gtest.h>

#include "../testutil.h"
#include "core/base/textfile.h"
#include "core/retail/counter_file.h"
#include "core/retail/handover.h"

using namespace klb;
using namespace klb::retail;

TEST(Cedolina, StatesLineIsPrintFormOf270Characters) {
    RecordCedolina r;
    r.stati[1] = 1;
    r.stati[90] = 2;
    const std::string riga = rigaStati(r.stati);
    // Each of the 90 numbers takes three characters, a space, its state and a space, so number n
    // has its digit at 3(n - 1) + 1: index 1 for 1, index 268 for 90.
    ASSERT_EQ(riga.size(), 270u);
    EXPECT_EQ(riga[1], '1');
    EXPECT_EQ(riga.substr(268), "2 ");
    for (std::size_t i = 4; i < 267; ++i) {
        if (riga[i] != ' ') {
            EXPECT_EQ(riga[i], '0') << i;
        }
    }
}

TEST(Cedolina, WrittenRecordReadsBackAndNamesItsSystem) {
    test::TempDataRoot d;
    EXPECT_FALSE(leggiCedolina(d.root()));  // missing file: nothing handed over
    RecordCedolina r;
    r.stati[5] = 1, r.stati[9] = 2;
    r.descrizione = "Ridotto Gar. di 1 '5' con 6 N\xC2\xB0";
    r.costo = "1.234,50";
    r.data = "18/12/2026";
    r.ora = "10:00:00";
    r.conteggi = {0, 2, 84, 1, 5, 0, 12, 3, 0, 0};
    ASSERT_TRUE(scriviCedolina(d.root(), r));
    auto bytes = readFileBytes(d.root().resolve(kFileCedolina));
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("N\xB0\r\n"), std::string::npos);  // one byte on disk
    auto l = leggiCedolina(d.root());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->stati, r.stati);
    EXPECT_EQ(l->descrizione, r.descrizione);
    EXPECT_EQ(l->costo, "1.234,50");
    EXPECT_EQ(l->conteggi, r.conteggi);
    // The name comes from conteggi[6]; when that is zero, the name passed in is used.
    EXPECT_EQ(nomeRecord(*l, "mio"), "N12");
    l->conteggi[6] = 0;
    EXPECT_EQ(nomeRecord(*l, "mio"), "mio");
    ASSERT_TRUE(svuotaCedolina(d.root()));
    EXPECT_FALSE(leggiCedolina(d.root()));  // emptied: no system
}

TEST(Cedolina, ABlockWithColumnsReadsLikeTheRecord) {
    RecordCedolina r;
    r.stati[1] = 2;
    r.descrizione = "Integrale";
    r.conteggi[2] = 2;
    auto righe = righeRecord(r);
    auto conColonne = righe;
    // The columns follow the record and must not alter what is read from it.
    conColonne.push_back(" 1  2  3  4  5  6 ");
    conColonne.push_back(" 1  2  3  4  5  7 ");
    auto a = leggiRecord(righe), b = leggiRecord(conColonne);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->stati, b->stati);
    EXPECT_EQ(a->conteggi, b->conteggi);
    // A short record keeps zeros where it ends.
    auto corto = leggiRecord({"***", " 1  1 "});
    ASSERT_TRUE(corto);
    EXPECT_EQ(corto->stati[2], 1);
    EXPECT_EQ(corto->stati[3], 0);
    EXPECT_EQ(corto->conteggi[1], 0);
}

// The condition windows' logic: white ranges, archive statistics, the
// copy/OK rules of the frame, the bulk marking rule, pattern and sequence
// editing, packing and the exports.
#include <gtest/gtest.h>

#include <fstream>

#include "core/base/column_store.h"
#include "core/base/textfile.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/condition_windows.h"
#include "core/condition_windows/pattern_windows.h"
#include "core/condition_windows/value_windows.h"
#include "core/preview/easy_print.h"
#include "core/testutil.h"

using namespace klb;

namespace {
std::vector<int> inGioco(std::initializer_list<int> v) { return v; }
std::vector<int> da(int primo, int ultimo) {
    std::vector<int> v;
    for (int n = primo; n <= ultimo; ++n) v.push_back(n);
    return v;
}
const std::array<std::int32_t, 91> kNessunRitardo{};
}  // namespace

TEST(ConditionWindows, WhiteRanges) {
    struct Caso {
        const char* nome;
        IntervalloBianco b;
        int minimo, massimo;
    };
    const auto dispari8 = inGioco({1, 3, 5, 7, 9, 11, 13, 15});
    const auto misti = inGioco({2, 4, 6, 8, 10, 11});
    const Caso casi[] = {
        {"sum of 1..6", biancoSomme(0, da(1, 6), kNessunRitardo), 21, 21},
        {"even sum, odd numbers only", biancoSomme(1, dispari8, kNessunRitardo), 0, 0},
        {"odd sum, odd numbers only", biancoSomme(2, dispari8, kNessunRitardo), 36, 60},
        {"even sum, one odd", biancoSomme(1, misti, kNessunRitardo), 30, 30},
        {"odd sum, one odd", biancoSomme(2, misti, kNessunRitardo), 11, 11},
        {"extreme 10..15", biancoDistanze(0, da(10, 15)), 1, 5},
        {"minimum 10..15", biancoDistanze(1, da(10, 15)), 1, 2},
        {"maximum 10..15", biancoDistanze(2, da(10, 15)), 1, 1},
        {"mean 10..15", biancoDistanze(3, da(10, 15)), 1, 1},
        {"extreme odd", biancoDistanze(0, inGioco({1, 3, 5, 7, 9, 11})), 1, 10},
        {"minimum odd", biancoDistanze(1, inGioco({1, 3, 5, 7, 9, 11})), 2, 3},
        {"maximum odd", biancoDistanze(2, inGioco({1, 3, 5, 7, 9, 11})), 1, 2},
        {"mean odd", biancoDistanze(3, inGioco({1, 3, 5, 7, 9, 11})), 1, 2},
        {"extreme 1..90", biancoDistanze(0, inGioco({1, 20, 30, 40, 50, 90})), 1, 89},
        {"position 1", biancoCaselle(0, inGioco({3, 10, 20, 33, 47, 58, 71, 89})), 3, 20},
        {"position 3", biancoCaselle(2, inGioco({3, 10, 20, 33, 47, 58, 71, 89})), 20, 47},
        {"position 6", biancoCaselle(5, inGioco({3, 10, 20, 33, 47, 58, 71, 89})), 58, 89},
        {"baricentre total 1..6", biancoBaricentri(0, da(1, 6)), 3, 3},
        {"baricentre even 1..6", biancoBaricentri(1, da(1, 6)), 0, 6},
        {"baricentre odd 1..6", biancoBaricentri(2, da(1, 6)), 0, 5},
        {"baricentre even, none even", biancoBaricentri(1, dispari8), 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.b.minimo, c.minimo);
        EXPECT_EQ(c.b.massimo, c.massimo);
    }
    // The delay sum: six smallest (each counted at most 1000) and six largest.
    std::array<std::int32_t, 91> r{};
    for (int n = 1; n <= 8; ++n) r[static_cast<std::size_t>(n)] = n * 300;
    const auto b = biancoSomme(3, da(1, 8), r);
    EXPECT_EQ(b.minimo, 300 + 600 + 900 + 1000 + 1000 + 1000);
    EXPECT_EQ(b.massimo, (3 + 4 + 5 + 6 + 7 + 8) * 300);
    // No white range means no white cell, value 0 included.
    EXPECT_FALSE(IntervalloBianco{}.contiene(0));
    EXPECT_TRUE((IntervalloBianco{0, 6}.contiene(0)));
}

TEST(ConditionWindows, StatisticsOfTheFiveDrawExample) {
    const std::vector<int> v = {2, 0, 2, 2, 1};
    const StatisticheCondizione st = statisticheDaValori(v, 0, 6);
    ASSERT_EQ(st.N, 5);
    struct Atteso {
        int usciti, ritardo, ritMax;
        const char* frequenza;
        const char* ciclo;
    };
    const Atteso attesi[] = {{1, 3, 1, "5,00", "0,60"},
                             {1, 0, 4, "5,00", "0,00"},
                             {3, 1, 1, "1,67", "0,60"},
                             {0, 5, 0, "0,00", "0,00"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const RigaStatistica& r = st.righe[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.valore, i);
        EXPECT_EQ(r.usciti, attesi[i].usciti);
        EXPECT_EQ(r.ritardo, attesi[i].ritardo);
        EXPECT_EQ(r.ritMax, attesi[i].ritMax);
        EXPECT_EQ(r.frequenza, attesi[i].frequenza);
        EXPECT_EQ(r.ciclo, attesi[i].ciclo);
        EXPECT_EQ(r.livelloCiclo, 0);
    }
    // N = 10: drawn in draws 1..3 gives Ciclo 2.10 (red); in 1 and 5, 1.00 (orange).
    const StatisticheCondizione a =
        statisticheDaValori(std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 1);
    EXPECT_EQ(a.righe[1].ritardo, 7);
    EXPECT_EQ(a.righe[1].ciclo, "2,10");
    EXPECT_EQ(a.righe[1].livelloCiclo, 2);
    EXPECT_EQ(a.righe[1].percentuale, "30,0");  // cut to four characters
    const StatisticheCondizione b =
        statisticheDaValori(std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 0, 1);
    EXPECT_EQ(b.righe[1].ciclo, "1,00");
    EXPECT_EQ(b.righe[1].livelloCiclo, 1);
    // An empty selection divides by nothing.
    const StatisticheCondizione vuota = statisticheDaValori({}, 0, 6);
    EXPECT_EQ(vuota.righe[3].usciti, 0);
    EXPECT_EQ(vuota.righe[3].ritardo, 0);
}

TEST(ConditionWindows, ArchiveScanReadsTheSelectionFile) {
    test::TempDir dir;
    const auto f = dir.path() / "archivio2.cna";
    // Sums 21, 27, 525 and a delay sum that starts from zero counters.
    ASSERT_TRUE(
        writeTextLines(f, {"01-02-03-04-05-060712-01-202001", "01-02-03-04-05-120713-02-202001",
                           "85-86-87-88-89-900714-01-202101"}));
    const FinestraValori somme = finestraSomme();
    // N is the lines read, not the larger count the caller believed.
    const StatisticheCondizione st = statisticheCondizione(f, 10, 0, 0, 525, somme.st.valori, 6);
    EXPECT_EQ(st.N, 3);
    EXPECT_TRUE(st.errore.empty());
    EXPECT_EQ(st.righe[21].usciti, 1);
    EXPECT_EQ(st.righe[21].ritardo, 2);
    EXPECT_EQ(st.righe[27].usciti, 1);
    EXPECT_EQ(st.righe[525].ritardo, 0);
    EXPECT_EQ(st.righe[100].ritardo, 3);
    ASSERT_EQ(st.anni.size(), 2u);
    EXPECT_EQ(st.anni[0].anno, "2020");
    EXPECT_EQ(st.anni[0].conteggi[21], 1);
    EXPECT_EQ(st.media[21], "0,50");
    // A window without a per-year table makes none.
    EXPECT_TRUE(statisticheCondizione(f, 10, 0, 0, 525, somme.st.valori).anni.empty());
    // Only the first `massimo` draws count.
    EXPECT_EQ(statisticheCondizione(f, 2, 0, 0, 525, somme.st.valori).N, 2);
    // Delay sums from counters that start at 0: 0; then 1..5 just out and
    // 12 one draw absent: 1; then 85..90 two draws absent each: 12.
    const StatisticheCondizione r = statisticheCondizione(f, 3, 3, 0, 525, somme.st.valori);
    EXPECT_EQ(r.righe[0].usciti, 1);
    EXPECT_EQ(r.righe[1].usciti, 1);
    EXPECT_EQ(r.righe[12].usciti, 1);
    // An unreadable selection clears the figures and says so.
    const StatisticheCondizione manca =
        statisticheCondizione(dir.path() / "nessuno.cna", 3, 0, 0, 525, somme.st.valori);
    EXPECT_FALSE(manca.errore.empty());
    EXPECT_EQ(manca.N, 0);
    EXPECT_TRUE(manca.righe[21].frequenza.empty());
}

TEST(ConditionWindows, OpeningOkAndCancelRules) {
    const DescrizioneCondizione d = finestraSomme().d;
    TabelleCondizioni t;
    t.StatoCondSomme[2][50] = 2;  // recovery without a level
    t.CondAttiva[112] = 0;
    const TabelleCondizioni copia = t;
    attivaRigheVuote(d, t);
    EXPECT_EQ(t.CondAttiva[111], 1);  // empty rows show ticked
    EXPECT_EQ(t.CondAttiva[112], 0);  // a row with values keeps its flag
    auto p = cercaRecuperoSenzaLivello(d, t);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->riga, 1);
    EXPECT_EQ(p->valore, 50);
    EXPECT_FALSE(cercaRecuperoSenzaLivello(d, t, p->riga, p->valore));
    // "OK" without a change: empty rows leave play again, nothing reported.
    TabelleCondizioni ok = t;
    EXPECT_FALSE(confermaCondizione(d, ok, copia));
    EXPECT_EQ(ok.CondAttiva[111], 0);
    // A level change alone is a change; a level without recovery is dropped.
    ok.LivelliCondValore[12] = 4;
    ok.LivelliCondValore[13] = 4;
    EXPECT_TRUE(confermaCondizione(d, ok, copia));
    EXPECT_EQ(ok.LivelliCondValore[13], 0);
    // "Annulla" puts the window's part back.
    copiaCondizione(d, ok, copia);
    EXPECT_EQ(ok, copia);
    // Around a run, rows in play without values are out, then back.
    TabelleCondizioni run = t;
    const auto attive = spegniRigheVuote(d, run);
    EXPECT_EQ(run.CondAttiva[111], 0);
    ripristinaAttive(d, run, attive);
    EXPECT_EQ(run.CondAttiva[111], 1);
}

TEST(ConditionWindows, BulkButtonsAndHeadersFollowTheWhiteCellRule) {
    const FinestraValori f = finestraBaricentri();
    TabelleCondizioni t;
    const IntervalloBianco b{0, 88};
    // "T" with "TC" sets every shown value and never one without a cell
    // (0 of the total baricentre, 90 of the odd one).
    comandoMassa(f.d, f.g, t, 0, 5, kModoPresenze, b, false);
    EXPECT_EQ(t.StatoCondBaricentro[1][0], 0);
    EXPECT_EQ(t.StatoCondBaricentro[1][90], 1);
    comandoMassa(f.d, f.g, t, 2, 5, kModoPresenze, b, false);
    EXPECT_EQ(t.StatoCondBaricentro[3][0], 1);
    EXPECT_EQ(t.StatoCondBaricentro[3][90], 0);
    // The even baricentre's own 90 cell is shown.
    comandoMassa(f.d, f.g, t, 1, 2, kModoPresenze, IntervalloBianco{}, false);
    EXPECT_EQ(t.StatoCondBaricentro[2][89], 1);
    comandoMassa(f.d, f.g, t, 1, 3, kModoPresenze, IntervalloBianco{}, false);
    comandoMassa(f.d, f.g, t, 1, 1, kModoPresenze, IntervalloBianco{}, false);
    EXPECT_EQ(t.StatoCondBaricentro[2][90], 1);
    EXPECT_EQ(t.StatoCondBaricentro[2][89], 0);
    // With "SB" only the white range changes; without one, nothing.
    comandoMassa(f.d, f.g, t, 1, 3, kModoPresenze, IntervalloBianco{}, false);
    comandoMassa(f.d, f.g, t, 1, 1, kModoRecupero, b, true);
    EXPECT_EQ(t.StatoCondBaricentro[2][88], 2);
    EXPECT_EQ(t.StatoCondBaricentro[2][90], 0);
    t.StatoCondBaricentro[3] = {};
    comandoMassa(f.d, f.g, t, 2, 5, kModoPresenze, IntervalloBianco{}, true);
    EXPECT_EQ(t.StatoCondBaricentro[3], (std::array<std::uint8_t, 91>{}));
    // Column 15 of the even baricentre: 14, 29, 44, 59, 74, 89 and the 90 cell.
    TabelleCondizioni h;
    segnaIntestazione(f.d, f.g, h, 1, 0, 15, kSegna, kModoPresenze, b, false);
    for (int v : {14, 29, 44, 59, 74, 89, 90}) EXPECT_EQ(h.StatoCondBaricentro[2][v], 1) << v;
    TabelleCondizioni sb;
    segnaIntestazione(f.d, f.g, sb, 1, 0, 15, kSegna, kModoPresenze, b, true);
    EXPECT_EQ(sb.StatoCondBaricentro[2][74], 1);
    EXPECT_EQ(sb.StatoCondBaricentro[2][89], 0);
    EXPECT_EQ(sb.StatoCondBaricentro[2][90], 0);
    // Row 6 of the odd baricentre never reaches 90.
    TabelleCondizioni r6;
    segnaIntestazione(f.d, f.g, r6, 2, 6, 0, kSegna, kModoPresenze, b, false);
    EXPECT_EQ(r6.StatoCondBaricentro[3][89], 1);
    EXPECT_EQ(r6.StatoCondBaricentro[3][90], 0);
    EXPECT_EQ(f.g.valoreCella(0, 1, 1), 1);
    EXPECT_EQ(f.g.valoreCella(1, 1, 1), 0);
}

TEST(ConditionWindows, SequenceValuesAsATable) {
    struct Caso {
        std::vector<int> elementi;
        Colonna numeri;
        int valore;
    };
    const Caso casi[] = {
        {{}, {1, 2, 3, 4, 5, 6}, 0},
        {{1}, {2, 15, 24, 37, 48, 89}, 3},
        {{1, 0}, {2, 5, 8, 11, 14, 17}, 3},
        {{0, 0}, {1, 3, 5, 7, 9, 11}, 5},
        {{2, 2, 2}, {1, 2, 3, 4, 5, 6}, 4},
        {{0, 2, 1}, {1, 2, 4, 6, 7, 9}, 1},
        {{1, 0, 1, 0, 1, 0}, {2, 5, 8, 11, 14, 17}, 1},
        {{1, 0, 1, 0, 1, 0}, {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const Caso& c : casi) {
        TabelleCondizioni t;
        int e = 1;
        for (int x : c.elementi)
            t.StatoCondSequele[4][static_cast<std::size_t>(e++)] = static_cast<std::uint8_t>(x);
        // The working copy keeps no length: the value reads the elements.
        EXPECT_EQ(valoreSchema(t, TipoSchema::Sequela, 4, c.numeri), c.valore);
    }
}

TEST(ConditionWindows, SequenceEntryKeepsNoGaps) {
    TabelleCondizioni t;
    auto& s = t.StatoCondSequele[0];
    int modo = 1;
    EXPECT_TRUE(cambiaParitaSequela(t, 0, 1, modo));  // "P"
    modo = 2;
    EXPECT_TRUE(cambiaParitaSequela(t, 0, 2, modo));  // "D"
    modo = 0;
    EXPECT_FALSE(cambiaParitaSequela(t, 0, 4, modo));  // a gap: refused
    EXPECT_TRUE(cambiaParitaSequela(t, 0, 3, modo));   // a click on the next: "D"
    EXPECT_EQ(s[3], 0);
    s[3] = 1;  // "P", "D", "P"
    modo = 4;
    EXPECT_TRUE(cambiaParitaSequela(t, 0, 2, modo));  // an inner clear leaves "D"
    EXPECT_EQ(s[2], 0);
    EXPECT_EQ(modo, 2);
    modo = 4;
    cambiaParitaSequela(t, 0, 3, modo);  // the last one empties
    EXPECT_EQ(s[3], 3);
    // The last element cycles D, P, PD, empty.
    for (std::uint8_t atteso : {1, 2, 3, 0}) {
        modo = 0;
        cambiaParitaSequela(t, 0, 2, modo);
        EXPECT_EQ(s[2], atteso);
    }
    // A pattern cell: click cycles D -> P -> either -> D; keys set directly.
    EXPECT_EQ(cambiaParitaPattern(0, 0), 1);
    EXPECT_EQ(cambiaParitaPattern(1, 0), 2);
    EXPECT_EQ(cambiaParitaPattern(2, 0), 0);
    EXPECT_EQ(cambiaParitaPattern(2, 1), 1);
    EXPECT_EQ(cambiaParitaPattern(1, 2), 0);
    EXPECT_EQ(cambiaParitaPattern(0, 3), 2);
}

TEST(ConditionWindows, PackingKeepsEveryCodeAndLength) {
    const DescrizioneCondizione d = descrizioneSchemi(TipoSchema::Pattern);
    TabelleCondizioni t;
    // Patterns 2 and 5 have values and positions; pattern 3 values only.
    t.PatternPariDispari[2][1] = 1;
    t.StatoCondStruttura[52][2] = 1;
    t.LivelliCondStruttura[52][3] = 7;
    t.CondAttiva[52] = 1;
    t.PatternPariDispari[5][6] = 0;
    t.StatoCondStruttura[55][1] = 2;
    t.StatoCondStruttura[53][4] = 1;
    const TabelleCondizioni prima = t;
    compattaSchemi(d, t, TipoSchema::Pattern);
    EXPECT_EQ(t.PatternPariDispari, prima.PatternPariDispari);
    EXPECT_EQ(t.StatoCondStruttura[52], prima.StatoCondStruttura[52]);
    EXPECT_EQ(t.StatoCondStruttura[55], prima.StatoCondStruttura[55]);
    EXPECT_EQ(t.CondAttiva[52], 1);
    EXPECT_EQ(t.StatoCondStruttura[53], (std::array<std::uint8_t, 7>{}));
    // Before a run an active pattern without positions leaves play.
    t.CondAttiva[57] = 1;
    spegniSchemiIndefiniti(d, t, TipoSchema::Pattern);
    EXPECT_EQ(t.CondAttiva[57], 0);
    EXPECT_EQ(t.CondAttiva[52], 1);
    // Sequence lengths follow the elements.
    t.StatoCondSequele[3] = {0, 1, 2, 3, 3, 3, 3};
    aggiornaLunghezze(t);
    EXPECT_EQ(t.StatoCondSequele[3][0], 2);
    EXPECT_EQ(t.StatoCondSequele[0][0], 0);
    EXPECT_EQ(testoSchema(t, TipoSchema::Sequela, 3), "P *  -  -  -  -");
    t.PatternPariDispari[1] = {2, 1, 0, 2, 1, 2, 0};
    EXPECT_EQ(testoSchema(t, TipoSchema::Pattern, 0), "PD - P - D");
}

TEST(ConditionWindows, ValueCellsOfThePatternGrid) {
    const DescrizioneCondizione d = descrizioneSchemi(TipoSchema::Sequela);
    TabelleCondizioni t;
    impostaLivelloSchema(d, t, 10, 3, 5);  // a level puts the value in recovery
    EXPECT_EQ(t.StatoCondStruttura[33][3], 2);
    segnaValoreSchema(d, t, 10, 3, 0);  // a click: accepted, level gone
    EXPECT_EQ(t.StatoCondStruttura[33][3], 1);
    EXPECT_EQ(t.LivelliCondStruttura[33][3], 0);
    segnaValoreSchema(d, t, 10, 3, 0);
    EXPECT_EQ(t.StatoCondStruttura[33][3], 0);
    segnaValoreSchema(d, t, 10, 3, 1);
    segnaValoreSchema(d, t, 10, 3, 1);
    EXPECT_EQ(t.StatoCondStruttura[33][3], 1);  // "S" always accepts
    impostaLivelloSchema(d, t, 10, 3, 0);       // "----" turns it off
    EXPECT_EQ(t.StatoCondStruttura[33][3], 0);
    t.StatoCondSequele[10] = {2, 1, 0, 3, 3, 3, 3};
    cancellaSchema(d, t, TipoSchema::Sequela, 10);
    EXPECT_EQ(t.StatoCondSequele[10][1], 3);
    EXPECT_EQ(t.CondAttiva[33], 1);
}

TEST(ConditionWindows, CodesFindTheirWindow) {
    struct Caso {
        int codice;
        const char* finestra;
        int indice;
    };
    for (const Caso& c :
         {Caso{111, "CondizioneDue", 1}, Caso{114, "CondizioneDue", 4},
          Caso{117, "CondizioniTre", 3}, Caso{119, "Condizioni3", 1}, Caso{124, "Condizioni3", 6},
          Caso{126, "CondBaricentro", 2}, Caso{57, "CondizTre", 51}, Caso{30, "SequeleDue", 23}}) {
        const auto f = finestraDelCodice(c.codice);
        ASSERT_TRUE(f) << c.codice;
        EXPECT_EQ(f->finestra, c.finestra);
        EXPECT_EQ(f->indice, c.indice);
    }
    EXPECT_FALSE(finestraDelCodice(200));
}

TEST(ConditionWindows, TextExportLayout) {
    TabellaTesti t = {
        {"Distr.Sistema", "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo", "%Uscit"},
        {" 3", "0", " 1", "5,00", " 3", " 1", "0,60", "20,0"},
        {"12345678901234567890", "1", "", "", "", "", "", ""}};
    const int larghezze[] = {16, 15, 15, 15, 15, 15, 10, 10};
    const auto righe = righeTestoStatistiche(t, larghezze);
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[0], "KLB-Marvesoft  Versione: " + std::to_string(KLB_VERSION_MAJOR) + "." +
                            std::to_string(KLB_VERSION_MINOR) + "." +
                            std::to_string(KLB_VERSION_PATCH));
    EXPECT_EQ(righe[1], "");
    EXPECT_EQ(righe[2], "");
    EXPECT_EQ(righe[3].size(), 111u);
    EXPECT_EQ(righe[3].substr(0, 17), "Distr.Sistema   V");
    EXPECT_EQ(righe[5].substr(0, 17), "12345678901234561");  // cut on the right

    test::TempDir dir;
    std::string errore;
    const auto f = dir.path() / "stat.txt";
    ASSERT_TRUE(salvaStatisticheTesto(f, t, larghezze, &errore));
    const auto bytes = readFileBytes(f);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 13), "KLB-Marvesoft");
    EXPECT_NE(bytes->find("\r\n\r\n\r\nDistr.Sistema"), std::string::npos);
    // A failure is reported and leaves nothing behind.
    EXPECT_FALSE(salvaStatisticheTesto(f / "x.txt", t, larghezze, &errore));
    EXPECT_FALSE(errore.empty());
}

TEST(ConditionWindows, SpreadsheetExport) {
    test::TempDir dir;
    TabellaTesti t = {
        {"Distr.Sistema", "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo", "%Uscit"}};
    for (int v = 1; v <= 90; ++v)
        t.push_back({" 0", std::to_string(v), " 0", "0", " 0", " 0", "0", "0"});
    const auto f = dir.path() / "stat.xlsx";
    std::string errore;
    ASSERT_TRUE(salvaStatisticheXlsx(f, t, 90, 92, &errore)) << errore;
    const auto bytes = readFileBytes(f);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 2), "PK");  // a zip container
    EXPECT_FALSE(salvaStatisticheXlsx(f / "x.xlsx", t, 90, 92, &errore));
    EXPECT_FALSE(errore.empty());
}

TEST(ConditionWindows, PrintedReport) {
    const std::string riga =
        rigaStampaStatistiche({" 12", "1", " 3", "5,00", " 4", " 7", "12345678901", " 2,5 "});
    EXPECT_EQ(riga,
              "   |      12          1          3           5,00           4              7        "
              "   1234567890   2,5 |");
    // The sums' 526 value rows: five pages of 90 lines and a sixth of 76.
    TabellaTesti t(527, std::vector<std::string>(8, "0"));
    preview::EasyPrint ep;
    ep.setAnteprima(true);
    stampaStatistiche(ep, t, 90);
    ep.endDoc();
    ASSERT_EQ(ep.pagineTotAnteprima(), 6);
    // The positions' 90 rows fit one page of 92.
    TabellaTesti c(91, std::vector<std::string>(8, "0"));
    preview::EasyPrint una;
    una.setAnteprima(true);
    stampaStatistiche(una, c, 92);
    una.endDoc();
    EXPECT_EQ(una.pagineTotAnteprima(), 1);
}

/*
 * Checks the figures drawn from an archive of draws (frequencies, delays by position, cycles,
 * forecasts, number combinations) and their text, print and xlsx output. Hand-made draws have
 * figures that can be worked out on paper; random ones serve for widths, sizes and comparison with
 * reference walks. Tables keep their headings in row 0, so in those with one row per number,
 * number n is at row n and its level at index n - 1. Failed saves are provoked by using a regular
 * file as a folder. The checks inside the xlsx are compiled only with KLB_HAVE_MINIZIP.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/base/binomial.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/estrazioni_testutil.h"
#include "core/preview/easy_print.h"
#include "core/stats/archive_figures.h"
#include "core/stats/combinations.h"
#include "core/stats/statistical_forecast.h"
#include "core/stats/walk_reference.h"
#include "core/testutil.h"

#ifdef KLB_HAVE_MINIZIP
#include <unzip.h>
#endif

namespace klb {
namespace {

// N draws where number x comes out in the given lines (1-based) only; the
// other places are filled with numbers of 80..89 that never repeat a line.
std::vector<Estrazione> conNumero(int N, int x, std::vector<int> righe) {
    std::vector<Estrazione> v(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) {
        Estrazione& e = v[static_cast<std::size_t>(i)];
        e.data = "01-01-" + std::to_string(2000 + i / 5);
        const bool c = std::find(righe.begin(), righe.end(), i + 1) != righe.end();
        e.numeri = {static_cast<std::uint8_t>(c ? x : 70), 81, 82, 83, 84, 85};
        std::sort(e.numeri.begin(), e.numeri.end());
    }
    return v;
}

TEST(Frequenza90, FigureDiUnNumero) {
    // Hits at 2, 5 and 9 of 10: Frequenza 10 / 3 = 3,33, Ritardo 10 - 9 = 1, Rit.Max 3 from the
    // gaps 1, 2 and 3, Ciclo 1 / 3,33 = 0,30. Rit.Max counts only gaps closed by a hit, so with a
    // single hit at 1 Ritardo is 9 and Rit.Max 0.
    struct Caso {
        const char* nome;
        int N;
        std::vector<int> righe;
        std::array<const char*, 5> testi;  // Usciti, Frequenza, Ritardo, Rit.Max, Ciclo
    } casi[] = {
        {"example", 10, {2, 5, 9}, {" 3", "3,33", " 1", " 3", "0,30"}},
        {"never", 10, {}, {" 0", "0,00", " 10", " 0", "0,00"}},
        {"first only", 10, {1}, {" 1", "10,00", " 9", " 0", "0,90"}},
        {"last only", 10, {10}, {" 1", "10,00", " 0", " 9", "0,00"}},
        {"empty selection", 0, {}, {" 0", "0,00", " 0", " 0", "0,00"}},
    };
    for (const Caso& c : casi) {
        const auto t = tabellaFrequenza90(conNumero(c.N, 7, c.righe));
        ASSERT_EQ(t.testi.size(), 91u);
        const auto& r = t.testi[7];
        EXPECT_EQ(r[0], "07") << c.nome;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(r[static_cast<std::size_t>(i + 1)], c.testi[static_cast<std::size_t>(i)])
                << c.nome << " " << i;
        EXPECT_EQ(t.livelli[6], 0) << c.nome;
    }
}

TEST(Frequenza90, FasceDelCiclo) {
    // For these values the band is the whole part of the cycle after rounding to two decimals:
    // 1.994 becomes 1,99 and stays in band 1, 1.996 becomes 2,00 and moves to band 2.
    struct {
        double ciclo;
        int livello;
    } casi[] = {{0.99, 0}, {1.00, 1}, {1.994, 1}, {1.996, 2}, {2.0, 2}};
    for (const auto& c : casi)
        EXPECT_EQ(livelloCiclo(Currency::fromDoubleChecked(c.ciclo).value()), c.livello) << c.ciclo;
}

// Rows are checked from the headings on, since they must line up with the data. In the small
// example below, one width serves both columns: "1234567890" is cut to six characters and " 512"
// is filled up to six, twelve in all.
TEST(TableExport, RigheStampaETesto) {
    const auto t = tabellaFrequenza90(test::estrazioniCasuali(400, 3));
    const LayoutTabella l = layoutFrequenza90();
    for (std::size_t r = 0; r < t.testi.size(); ++r)
        EXPECT_EQ(formattaRiga(t.testi[r], l.stampa.riga).size(), 105u) << r;
    const auto righe = righeTestoTabella(t.testi, l.testo);
    ASSERT_EQ(righe.size(), 4u + 91u);
    EXPECT_EQ(righe[2], std::string(47, ' ') + "Statistiche sui 90 Numeri");
    for (std::size_t i = 4; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 97u) << i;
    // Cut to the field, and the Usciti's blank kept.
    EXPECT_EQ(formattaRiga({"1234567890", " 512"}, formatoRiga({0, 1}, {6})), "123456 512  ");
    // A heading with "°" counts it as one character.
    EXPECT_EQ(formattaRiga({"1°"}, formatoRiga({0}, {4})), "1°  ");
}

TEST(TableExport, PagineDellaStampa) {
    struct {
        LayoutStampaTabella l;
        int righe, pagine;
    } casi[] = {
        {layoutFrequenza90().stampa, 90, 1}, {layoutRitardi().stampa, 90, 1},
        {layoutRitardi().stampa, 181, 2},  // 90 then 91
        {layoutRitardi().stampa, 182, 3},    {layoutCicli(15, false).stampa, 90, 1},
    };
    for (const auto& c : casi) {
        // One row more than the data rows, for the headings. Nine columns reach index 8, the last
        // one the delays table uses.
        TabellaTesti t(static_cast<std::size_t>(c.righe + 1), std::vector<std::string>(9, " 1"));
        preview::EasyPrint ep;
        ep.setAnteprima(true);
        stampaTabella(ep, t, c.l);
        ep.endDoc();
        EXPECT_EQ(ep.pagineTotAnteprima(), c.pagine) << c.righe;
    }
}

#ifdef KLB_HAVE_MINIZIP
// Returns an empty string when the archive or the entry cannot be opened, so a caller must look
// for text that has to be there. unzReadCurrentFile gives 0 at the end and a negative number on
// error, and both end the loop.
std::string leggiZip(const std::filesystem::path& f, const char* nome) {
    unzFile z = unzOpen(f.string().c_str());
    if (!z) return {};
    std::string out;
    if (unzLocateFile(z, nome, 0) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
        char buf[4096];
        int n;
        while ((n = unzReadCurrentFile(z, buf, sizeof buf)) > 0)
            out.append(buf, static_cast<std::size_t>(n));
        unzCloseCurrentFile(z);
    }
    unzClose(z);
    return out;
}
#endif

TEST(TableExport, FileAtomiciERiletti) {
    test::TempDir dir;
    const auto sel = test::estrazioniCasuali(50, 9);
    const auto t = tabellaRitardiPosizione(sel, true);
    const LayoutTabella l = layoutRitardi();
    std::string errore;
    // A failure is reported and names the file; the old file stays.
    const auto vecchio = dir.path() / "r.txt";
    test::writeFile(vecchio, "vecchio");
    test::writeFile(dir.path() / "file", "x");
    // "file" is a regular file, so no path can exist below it and the save has to fail whatever
    // the user's rights.
    EXPECT_FALSE(salvaTabellaTesto(dir.path() / "file" / "r.txt", t, l.testo, &errore));
    EXPECT_NE(errore.find("r.txt"), std::string::npos);
    ASSERT_TRUE(salvaTabellaTesto(vecchio, t, l.testo, &errore)) << errore;
    const auto righe = readTextLines(vecchio);
    ASSERT_TRUE(righe);
    EXPECT_EQ((*righe)[4].substr(0, 6), " Rit. ");  // the headings' extra blank
    const auto x = dir.path() / "r.xlsx";
    test::writeFile(x, "vecchio");
    ASSERT_TRUE(salvaTabellaXlsx(x, t, l.xlsx, &errore)) << errore;
#ifdef KLB_HAVE_MINIZIP
    const std::string foglio = leggiZip(x, "xl/worksheets/sheet1.xml");
    const std::string testi = leggiZip(x, "xl/sharedStrings.xml");
    EXPECT_NE(testi.find("J°"), std::string::npos);
    // Eight columns A..H and exactly one row per data row after the titles.
    EXPECT_NE(foglio.find("<c r=\"H1\""), std::string::npos);
    EXPECT_EQ(foglio.find("<c r=\"I1\""), std::string::npos);
    // t.size() includes the headings, which take sheet row 1, so it is also the number of the last
    // row.
    const std::string ultima = "<row r=\"" + std::to_string(t.size()) + "\"";
    EXPECT_NE(foglio.find(ultima), std::string::npos);
    EXPECT_EQ(foglio.find("<row r=\"" + std::to_string(t.size() + 1) + "\""), std::string::npos);
#endif
}

std::vector<Estrazione> estrazioni(std::initializer_list<std::array<int, 7>> righe) {
    std::vector<Estrazione> v;
    for (const auto& r : righe) {
        Estrazione e;
        for (std::size_t i = 0; i < 6; ++i) e.numeri[i] = static_cast<std::uint8_t>(r[i]);
        e.jolly = r[6];
        v.push_back(e);
    }
    return v;
}

TEST(RitardiPosizione, SeiEstrazioni) {
    const auto sel = estrazioni({{1, 2, 3, 4, 5, 6, 3},  // all again later: removed from the top
                                 {30, 31, 32, 33, 34, 35, 7},
                                 {1, 2, 3, 4, 5, 6, 8},  // all again later: an inner empty row
                                 {10, 11, 12, 13, 14, 15, 9},
                                 {1, 2, 3, 4, 5, 6, 10},
                                 {20, 21, 22, 23, 24, 25, 3}});
    // Rows run from the longest delay down to 0, and a number shows only in its newest draw. The
    // first draw's row disappears from the top, the third's stays as an empty row of delay 3, so
    // five rows and the headings remain. Column 0 is the delay, columns 2 to 7 the six places,
    // column 8 the Jolly.
    const auto senza = tabellaRitardiPosizione(sel, false);
    ASSERT_EQ(senza.size(), 6u);
    EXPECT_EQ(senza[1][0], " 4");
    EXPECT_EQ(senza[1][2], " 30");
    EXPECT_EQ(senza[2][0], " 3");
    EXPECT_EQ(senza[2][2], "");
    EXPECT_EQ(senza[2][8], "--");
    EXPECT_EQ(senza[4][4], " 3");
    EXPECT_EQ(senza.back()[0], " 0");
    EXPECT_EQ(senza.back()[7], " 25");
    const auto con = tabellaRitardiPosizione(sel, true);
    // The newest Jolly 3 takes 3 away from the row above; 10 as Jolly of the
    // second newest draw is newer than its appearance as a number.
    EXPECT_EQ(con.back()[8], " 3");
    EXPECT_EQ(con[con.size() - 2][4], "");
    EXPECT_EQ(con[con.size() - 2][8], " 10");
    EXPECT_EQ(tabellaRitardiPosizione({}, false).size(), 1u);
    // Unticking gives the first table back.
    EXPECT_EQ(tabellaRitardiPosizione(sel, false), senza);
    // Only the newest 300 draws are covered.
    EXPECT_LE(tabellaRitardiPosizione(test::estrazioniCasuali(400, 2), false).size(), 301u);
}

TEST(AnalisiCombinazione, EsempioESettePicks) {
    auto sel = conNumero(20, 5, {4, 9, 17});
    // Overwrites index 1, which held 81 in these lines, so 5 and 37 come out together and 82..85
    // stay.
    for (int r : {4, 9, 17}) sel[static_cast<std::size_t>(r - 1)].numeri[1] = 37;
    for (auto& e : sel) std::sort(e.numeri.begin(), e.numeri.end());
    std::array<bool, 91> scelti{};
    scelti[5] = scelti[37] = true;
    const auto a = analizzaCombinazione(sel, scelti);
    ASSERT_EQ(a.uscite.size(), 3u);
    // Here a delay is the distance between two hits, 9 - 4 = 5 and 17 - 9 = 8, not the draws in
    // between as in the table of the 90 numbers.
    EXPECT_EQ(a.uscite[1].ritardo, 5);
    EXPECT_EQ(a.uscite[2].ritardo, 8);
    const auto r = riepilogoCombinazione(a);
    const std::array<std::string, 10> atteso = {
        " 20", " 3", sel[16].data + "   N°17", "6,67", "3", " 8", "0,45", "-3", " 1", "23"};
    EXPECT_EQ(r, atteso);
    EXPECT_EQ(a.insieme[5], 3);
    EXPECT_EQ(a.insieme[37], 3);
    // 82 is in all 20 draws, yet counts 3: insieme counts only in the draws that hold the whole
    // combination.
    EXPECT_EQ(a.insieme[82], 3);
    EXPECT_EQ(a.anni.size(), 3u);  // hits in 2000, 2001 and 2003
    // Seven picks: no hit.
    for (int n : {1, 2, 3, 4, 6}) scelti[static_cast<std::size_t>(n)] = true;
    const auto sette = riepilogoCombinazione(analizzaCombinazione(sel, scelti));
    const std::array<std::string, 10> nessuna = {" 20", " 0",   "   N°",     "0,00",     "20",
                                                 " 0",  "0,00", "Non Disp.", "Non Disp", "0"};
    EXPECT_EQ(sette, nessuna);
}

TEST(Cicli, EsitiETabelle) {
    struct Caso {
        const char* nome;
        int N, C;
        std::vector<int> righe;  // lines carrying x, newest = N
        std::array<int, 4> caldi, freddi;
    } casi[] = {
        {"C 2, fourth newest", 6, 2, {3}, {0, 1, 1, 2}, {1, 1, 2, 1}},
        {"C 3, two newest", 4, 3, {3, 4}, {1, 2, 2, 0}, {0, 0, 0, 2}},
        {"never, N 10 C 3", 10, 3, {}, {0, 0, 0, 3}, {3, 3, 3, 0}},
    };
    for (const Caso& c : casi) {
        const auto sel = conNumero(c.N, 7, c.righe);
        const auto e = esitiCicli(sel, 7, c.C);
        // Both sets come from the same outcomes; for the cold one, out and not out change places,
        // so usciti there counts the cycles without the number.
        const CicliNumero h = cicliDaEsiti(e, false), f = cicliDaEsiti(e, true);
        EXPECT_EQ((std::array<int, 4>{h.consecutivi, h.consecutiviMax, h.usciti, h.nonUsciti}),
                  c.caldi)
            << c.nome;
        EXPECT_EQ((std::array<int, 4>{f.consecutivi, f.consecutiviMax, f.usciti, f.nonUsciti}),
                  c.freddi)
            << c.nome;
    }
    // C 1, x in the newest and the oldest of four: out, not out, not out, out.
    const auto e = esitiCicli(conNumero(4, 7, {1, 4}), 7, 1);
    EXPECT_EQ(e, (std::vector<std::uint8_t>{1, 0, 0, 1}));
    // The newest cycle, being out, is left out of the current run: of 1, 0, 0, 1 the hot run is
    // then 0 and the cold one 2. The same holds for 1, 1 above, with a current run of 1 but a
    // maximum of 2.
    EXPECT_EQ(cicliDaEsiti(e, false).consecutivi, 0);
    EXPECT_EQ(cicliDaEsiti(e, true).consecutivi, 2);
    // A length above N is lowered to N; a number never drawn then closes no cycle.
    EXPECT_EQ(lunghezzaCiclo(10, 15), 10);
    // The nine draws behind the newest are fewer than the ten needed, so not even a cycle without
    // the number is closed.
    const auto t = tabellaCicli(conNumero(10, 7, {}), lunghezzaCiclo(10, 15), false);
    EXPECT_EQ(t[7], (std::vector<std::string>{"7", "0", "0", "0", "0"}));
}

// A selection line with a number above 90 is left out and named; an empty
// line is an empty draw, which the cycles pass over.
TEST(Cicli, UnaRigaDanneggiataEUnaVuota) {
    test::TempDir d;
    const auto file = d.path() / "archivio2.cna";
    ASSERT_TRUE(
        writeTextLines(file, {"01-02-03-04-05-06 07 01-01-2000", "95-12-13-14-15-16 07 02-01-2000",
                              "", "21-22-23-24-25-26 07 03-01-2000"}));
    const LetturaEstrazioni l = leggiEstrazioni(file, "vrel\\archivio2.cna");
    ASSERT_EQ(l.rigaDanneggiata, 2u);
    ASSERT_EQ(l.estrazioni.size(), 3u);
    EXPECT_TRUE(l.estrazioni[1].vuota());
    // C 1, newest first: the draw of 21..26, then the oldest.
    EXPECT_EQ(esitiCicli(l.estrazioni, 21, 1), (std::vector<std::uint8_t>{1, 0}));
    // 1 is missing from the newest draw, which does not count towards the length, and is in the
    // next one: a single cycle, out.
    EXPECT_EQ(esitiCicli(l.estrazioni, 1, 1), (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(esitiCicli(l.estrazioni, 12, 1), (std::vector<std::uint8_t>{0}));
}

TEST(PronosticoStatistico, SaltoEBande) {
    // These values follow 46 - k2 / 2 with a half rounded to the even number: 45,5 gives 46, 44,5
    // gives 44 and 43,5 gives 44. With 90 taken nothing is left to skip, so the result is 0.
    for (auto [k2, s] : {std::pair{1, 46}, {3, 44}, {5, 44}, {10, 41}, {90, 0}})
        EXPECT_EQ(saltoMediaFrequenza(k2), s) << k2;
    EXPECT_TRUE(bandeAmmesse(40, 30, 20, 0));
    EXPECT_FALSE(bandeAmmesse(40, 30, 20, 1));
    // Counts: number n came out n times, except 90 never; 1 and 2 tie.
    std::array<std::int32_t, 91> u{};
    for (int n = 1; n <= 89; ++n) u[static_cast<std::size_t>(n)] = n;
    u[2] = 1;
    StatiNumeri stati{};
    stati[50] = 2;  // fixed: kept, never chosen
    stati[60] = 1;  // in play: leaves
    // The three counts are the most frequent, the medium and the least frequent numbers, in that
    // order.
    const StatiNumeri out = pronosticoStatistico(stati, u, 2, 2, 2);
    std::vector<int> inGioco;
    for (int n = 1; n <= 90; ++n)
        if (out[static_cast<std::size_t>(n)] == 1) inGioco.push_back(n);
    // Medium: skips the 45 least frequent free numbers (90, 1, 2, 3..44) and
    // takes 45 and 46; most: 89 and 88; least: 90 (never drawn), then 1 (tie with 2).
    EXPECT_EQ(inGioco, (std::vector<int>{1, 45, 46, 88, 89, 90}));
    EXPECT_EQ(out[50], 2);
    // Band 1 never takes a number never drawn.
    std::array<std::int32_t, 91> pochi{};
    pochi[3] = 1;
    const StatiNumeri soloUno = pronosticoStatistico(StatiNumeri{}, pochi, 5, 0, 0);
    EXPECT_EQ(std::count(soloUno.begin() + 1, soloUno.end(), 1), 1);
}

TEST(PronosticoStatistico, CasualiEGruppi) {
    PortableRandom caso(5);
    StatiNumeri stati{};
    // 10 is fixed, which leaves 89 free numbers: 0 is refused, 90 is too many, and 89 takes them
    // all, so none can be added afterwards.
    stati[10] = 2;
    EXPECT_FALSE(pronosticoCasuale(stati, 0, caso));
    EXPECT_FALSE(pronosticoCasuale(stati, 90, caso));
    const auto p = pronosticoCasuale(stati, 89, caso);
    ASSERT_TRUE(p);
    EXPECT_EQ(std::count(p->begin() + 1, p->end(), 1), 89);
    EXPECT_FALSE(aggiungiCasuale(*p, caso));
    const auto meno = togliCasuale(*p, caso);
    ASSERT_TRUE(meno);
    EXPECT_EQ((*meno)[10], 2);
    EXPECT_FALSE(togliCasuale(stati, caso));
    // Groups only add; a fixed number of the group becomes in play.
    StatiNumeri g{};
    g[20] = 2;
    g = aggiungiGruppo(g, "Cadenze 0");
    g = aggiungiGruppo(g, "Cadenze 1");
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(g[static_cast<std::size_t>(n)], n % 10 <= 1 ? 1 : 0) << n;
    // A name that matches no group leaves the states as they are.
    EXPECT_EQ(aggiungiGruppo(g, "Cadenze"), g);
}

TEST(Combinazioni, UnaPassataUgualeAlCammino) {
    const auto sel = test::estrazioniCasuali(300, 11);
    const IndiceEstrazioni idx = indicizzaEstrazioni(sel);
    for (int k = 2; k <= 5; ++k) {
        // Five numbers walk millions of combinations a head: one head here,
        // the bench compares the rest.
        for (int capo : k == 5 ? std::vector<int>{17, 60} : std::vector<int>{1, 17, 45, 90}) {
            std::vector<RigaCombinazione> cammino;
            test::camminoCapo(sel, capo, k - 1, false, k >= 4,
                              [&](const std::uint8_t* n, int kk, const StatisticaUscite& f) {
                                  RigaCombinazione r;
                                  r.k = kk;
                                  std::copy(n, n + kk, r.numeri.begin());
                                  r.f = f;
                                  cammino.push_back(r);
                              });
            const auto nostra = combinazioniCapo(idx, capo, k);
            ASSERT_EQ(nostra.size(), cammino.size()) << k << " " << capo;
            for (std::size_t i = 0; i < nostra.size(); ++i) {
                ASSERT_EQ(nostra[i].numeri, cammino[i].numeri) << k << " " << capo << " " << i;
                ASSERT_EQ(nostra[i].f.Usciti, cammino[i].f.Usciti);
                ASSERT_EQ(nostra[i].f.Ritardo, cammino[i].f.Ritardo);
                ASSERT_EQ(nostra[i].f.RitMax, cammino[i].f.RitMax);
                ASSERT_EQ(nostra[i].f.Ciclo, cammino[i].f.Ciclo);
            }
            for (bool solo : {false, true}) {
                // The full text of five numbers is compared for head 60; for head 17 only the
                // combinations drawn are.
                if (k == 5 && !solo && capo < 45) continue;
                std::string righe;
                righeCombinazioniCapo(idx, capo, k, solo, righe);
                ASSERT_EQ(righe, test::righeCammino(sel, capo, k, solo))
                    << k << " " << capo << " " << solo;
            }
        }
    }
    // The head 45's pairs: 45-01 .. 45-44, then 45-46 .. 45-90.
    const auto ambi = combinazioniCapo(idx, 45, 2);
    // The 44 partners below 45 fill indexes 0..43 and the head itself is skipped, so index 44 is
    // already 46.
    ASSERT_EQ(ambi.size(), 89u);
    EXPECT_EQ(testoCombinazione(ambi[0].numeri.data(), 2), "45-01");
    EXPECT_EQ(testoCombinazione(ambi[44].numeri.data(), 2), "45-46");
    EXPECT_EQ(combinazioniCapo(idx, 1, 3).size(), 3916u);
}

TEST(Combinazioni, FileDiTuttiGliAmbi) {
    test::TempDir dir;
    const auto sel = test::estrazioniCasuali(120, 4);
    const auto f = dir.path() / "ambi.txt";
    const auto e = salvaTutteCombinazioni(f, sel, 2, false);
    ASSERT_EQ(e.stato, EsitoCombinazioniTesto::Stato::Completato) << e.errore;
    EXPECT_EQ(e.righe, 4005);
    const auto righe = readTextLines(f);
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 4006u);
    EXPECT_EQ(
        (*righe)[0],
        "Combinazioni              Uscite       Frequenza      Ritardo        Rit.Max        Ciclo ");
    EXPECT_EQ((*righe)[0].size(), 90u);
    for (std::size_t i = 1; i < righe->size(); ++i) ASSERT_EQ((*righe)[i].size(), 94u) << i;
    EXPECT_EQ((*righe)[1].substr(0, 7), "  01-02");
    EXPECT_EQ(righe->back().substr(0, 7), "  89-90");
    // Only the drawn ones: at most 15 a draw.
    const auto g = salvaTutteCombinazioni(dir.path() / "uscite.txt", sel, 2, true);
    EXPECT_LE(g.righe, 15 * 120);
    EXPECT_GT(g.righe, 0);
    // Quintuples: no indent, 92 characters.
    std::string q;
    // Above 86 there are just four numbers, so this head has a single rising quintuple.
    righeCombinazioniCapo(indicizzaEstrazioni(sel), 86, 5, false, q);
    EXPECT_EQ(q.substr(0, q.find("\r\n")).size(), 92u);
    EXPECT_EQ(q.substr(0, 14), "86-87-88-89-90");
}

TEST(Combinazioni, FermoLasciaIlFileDiPrima) {
    test::TempDir dir;
    const auto f = dir.path() / "quaterne.txt";
    test::writeFile(f, "prima");
    // The stop is asked for at the second progress call, when the save has already begun, so the
    // old file has to survive a half-done one.
    std::stop_source stop;
    int chiamate = 0;
    const auto e = salvaTutteCombinazioni(
        f, test::estrazioniCasuali(50, 1), 4, false,
        [&](const ProgressReport&) {
            if (++chiamate == 2) stop.request_stop();
        },
        stop.get_token());
    EXPECT_EQ(e.stato, EsitoCombinazioniTesto::Stato::Interrotto);
    EXPECT_EQ(test::readFile(f), "prima");
    int file = 0;
    for ([[maybe_unused]] const auto& x : std::filesystem::directory_iterator(dir.path())) ++file;
    EXPECT_EQ(file, 1);  // no temporary left behind

    // A folder that cannot be: failed, and said so.
    test::writeFile(dir.path() / "file", "x");
    const auto g = salvaTutteCombinazioni(dir.path() / "file" / "x.txt", {}, 2, false);
    EXPECT_EQ(g.stato, EsitoCombinazioniTesto::Stato::Fallito);
    EXPECT_FALSE(g.errore.empty());
}

TEST(Selezione, SaltaIlBomUtf8) {
    test::TempDir dir;
    const auto f = dir.path() / "sel.cna";
    // The BOM is a literal of its own because a hex escape takes in the hex digits that follow:
    // joined to the 01 after it, its last byte would be read as one larger value. If the BOM were
    // not skipped, the first number would not read as 01.
    test::writeFile(f,
                    "\xEF\xBB\xBF"
                    "01-02-03-04-05-060702-01-1990\r\n10-20-30-40-50-601104-01-1990\r\n");
    const auto r = leggiEstrazioni(f, "sel.cna");
    EXPECT_TRUE(r.completa()) << r.errore;
    ASSERT_EQ(r.estrazioni.size(), 2u);
    EXPECT_EQ(r.estrazioni[0].numeri[0], 1);
}

}  // namespace
}  // namespace klb

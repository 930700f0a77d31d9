// The pyramid slip: shape, picker, list of systems, flags, costs, the
// scheme file, the lookup of the chosen system and the fitting it uses.
#include <gtest/gtest.h>

#include <random>

#include "core/base/textfile.h"
#include "core/develop/reduced_fit.h"
#include "core/retail/pyramid.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::retail;

namespace {

void forma(SchemaPiramide& s, std::initializer_list<int> celle) {
    for (int c : celle) s.CelleForma[static_cast<std::size_t>(c)] = 1;
}

std::vector<int> celleDellaForma(const SchemaPiramide& s) {
    std::vector<int> v;
    for (int k = 1; k <= kCellePiramide; ++k)
        if (s.CelleForma[static_cast<std::size_t>(k)] >= 1) v.push_back(k);
    return v;
}

}  // namespace

// Twelve cells in rows 1 to 3 receive the twelve numbers ascending, the
// fixed ones in state 2 and the fixed colour; cells outside keep "0".
TEST(Piramide, InsertWritesTheNumbersAscendingIntoTheShape) {
    SchemaPiramide s;
    StatoPiramide st;
    forma(s, {2, 3, 5, 8, 10, 13, 14, 16, 20, 22, 25, 27});
    for (int n : {5, 17, 40, 41, 52, 60, 66, 70, 81, 88})
        s.StatoGriglia[static_cast<std::size_t>(n)] = 1;
    s.StatoGriglia[23] = s.StatoGriglia[90] = 2;
    s.indiceRidotto = 0;
    EXPECT_TRUE(premiInserisci(s, st));  // no system chosen: focus to the list
    EXPECT_FALSE(st.collegamenti);
    const std::vector<int> celle = celleDellaForma(s);
    const std::vector<std::string> attesi = {"5",  "17", "23", "40", "41", "52",
                                             "60", "66", "70", "81", "88", "90"};
    for (std::size_t i = 0; i < celle.size(); ++i) {
        const int c = celle[i];
        EXPECT_EQ(s.testi[static_cast<std::size_t>(c)], attesi[i]);
        const bool fisso = attesi[i] == "23" || attesi[i] == "90";
        EXPECT_EQ(s.CelleForma[static_cast<std::size_t>(c)], fisso ? 2 : 1);
        EXPECT_EQ(s.coloreCella(c), fisso ? kColoreFisso : s.ColoreNumeri);
    }
    EXPECT_EQ(s.testi[1], "0");
    EXPECT_EQ(s.coloreCella(1), kColoreNascosto);
    const ConteggiPiramide c = contaPiramide(s);
    EXPECT_EQ(c.celle, 12);
    EXPECT_EQ(c.fisse, 2);
}

// A click toggles a cell, marks the pyramid changed and shuts "Inserisci"
// and the links; a second click gives the cell back as it was.
TEST(Piramide, CellClickTwiceAndFlags) {
    SchemaPiramide s;
    StatoPiramide st;
    st.inserisci = st.collegamenti = st.SistemaCalcolato = true;
    clickCella(s, st, 40);
    EXPECT_EQ(s.CelleForma[40], 1);
    EXPECT_EQ(contaPiramide(s).celle, 1);
    EXPECT_TRUE(st.PronosticoModificato);
    EXPECT_FALSE(st.inserisci || st.collegamenti || st.SistemaCalcolato);
    clickCella(s, st, 40);
    EXPECT_EQ(s.CelleForma[40], 0);
    EXPECT_EQ(s.testi[40], "0");
    EXPECT_EQ(contaPiramide(s).celle, 0);
}

// The picker at a shape of six cells.
TEST(Piramide, PickerBoundedByTheShapeAndThreeFixed) {
    SchemaPiramide s;
    StatoPiramide st;
    EXPECT_EQ(segnaNumero(s, st, 1, 0), EsitoSegno::FormaVuota);
    EXPECT_EQ(s.StatoGriglia[1], 0);
    forma(s, {1, 2, 3, 4, 5, 6});
    for (int n = 1; n <= 6; ++n) segnaNumero(s, st, n, 0);
    // The seventh is refused; a picked one is freed.
    segnaNumero(s, st, 7, 0);
    EXPECT_EQ(s.StatoGriglia[7], 0);
    segnaNumero(s, st, 6, 0);
    EXPECT_EQ(s.StatoGriglia[6], 0);
    // Right clicks: fixed up to three, then a right click clears.
    for (int n : {1, 2, 3}) segnaNumero(s, st, n, 2);
    EXPECT_EQ(contaPiramide(s).fisseNumeri, 3);
    segnaNumero(s, st, 4, 2);
    EXPECT_EQ(s.StatoGriglia[4], 0);  // in play, cleared
    segnaNumero(s, st, 3, 2);
    EXPECT_EQ(s.StatoGriglia[3], 0);  // fixed, cleared too
    segnaNumero(s, st, 2, 2);
    EXPECT_EQ(s.StatoGriglia[2], 2);  // two fixed only: it stays fixed
    // "F" with three fixed does nothing; "S" on a fixed one puts it in play.
    segnaNumero(s, st, 3, 4);
    segnaNumero(s, st, 10, 4);
    EXPECT_EQ(s.StatoGriglia[10], 0);
    segnaNumero(s, st, 1, modoDaTasto('S'));
    EXPECT_EQ(s.StatoGriglia[1], 1);
    EXPECT_EQ(modoDaTasto('c'), 3);
    EXPECT_EQ(modoDaTasto('x'), -1);
    EXPECT_EQ(numeroSeguente(90), 1);
    EXPECT_EQ(numeroSeguente(9), 10);
    EXPECT_TRUE(st.PronosticoModificato);
    // "Azzera" is a change of numbers: the shape's cells are emptied.
    st.PronosticoModificato = false;
    azzeraNumeri(s, st);
    EXPECT_TRUE(st.PronosticoModificato);
    EXPECT_EQ(contaPiramide(s).inGioco + contaPiramide(s).fisseNumeri, 0);
    EXPECT_EQ(s.testi[1], "0");
}

// "<>" twice brings a row back; clearing the scheme moves staggered rows
// back as well.
TEST(Piramide, RowShiftTwiceAndClear) {
    SchemaPiramide s;
    StatoPiramide st;
    spostaRiga(s, 3);
    for (int c = 0; c < 9; ++c)
        EXPECT_NEAR(s.sinistra[static_cast<std::size_t>(19 + c)], 1.967 + 12.347 * c, 0.01);
    EXPECT_NEAR(s.sinistra[28], 8.467, 0.01);
    spostaRiga(s, 3);
    for (int c = 0; c < 9; ++c)
        EXPECT_NEAR(s.sinistra[static_cast<std::size_t>(19 + c)], 8.467 + 12.347 * c, 0.01);
    spostaRiga(s, 5);
    azzeraPiramide(s, st);
    EXPECT_NEAR(s.sinistra[37], 8.467, 0.01);
}

// Painting: "Dati Sistema" paints the four lines; "Numeri" the numbers'
// colour, which the fixed cells do not take.
TEST(Piramide, PaletteColours) {
    SchemaPiramide s;
    applicaColore(s, ElementoColore::DatiSistema, coloreTavolozza(1, 2));
    for (std::uint32_t c : s.colori.datiSistema) EXPECT_EQ(c, 0x0000FFu);
    s.CelleForma[1] = 1;
    s.CelleForma[2] = 2;
    applicaColore(s, ElementoColore::Numeri, coloreTavolozza(0, 4));
    EXPECT_EQ(s.coloreCella(1), 0x000001u);
    EXPECT_EQ(s.coloreCella(2), kColoreFisso);
}

// The list items, cut by character ("N°" is one), and which names fit.
TEST(Piramide, ListItemsAndFilter) {
    const std::string n1 = "R6N10F2G46V01     84  ";
    const std::string v1 = voceRidottoPiramide(n1);
    EXPECT_EQ(caratteri(v1, 1, 23), "Gar.di 1   '4' con 6 N\u00B0");
    EXPECT_EQ(valoreTesto(caratteri(v1, 31, 40)), 84);
    EXPECT_EQ(trim(caratteri(v1, 43, 72)).substr(0, 13), "R6N10F2G46V01");
    // A figure of 10 at 12-13 shifts the rest one character left.
    const std::string v2 = voceRidottoPiramide("R6N10F2G46V10     84  ");
    EXPECT_EQ(caratteri(v2, 1, 23), "Gar.di 10 '4' con 6 N\u00B0 ");
    EXPECT_EQ(valoreTesto(caratteri(v2, 30, 39)), 84);

    struct Caso {
        const char* nome;
        bool adatto;
    } casi[] = {{"R6N10F2G46V01", true},   {"O6N10F2G46V01", true},
                {"R6N10F1G46V01", false},  {"R6N12F2G46V01", false},
                {"R5N10F2G46V01", false},  {"RXN10F2G46V01", false},
                {"R6XN10F2G46V01", false}, {"", false}};
    for (const Caso& c : casi) EXPECT_EQ(nomeAdatto(c.nome, 10, 2), c.adatto) << c.nome;
}

// The names file, when present, is the source: only the names for the
// numbers picked are listed, after "Seleziona Ridotto"; the list brings the
// links down, and "Inserisci" follows the count.
TEST(Piramide, ListFromTheNamesFile) {
    test::TempDataRoot d;
    test::writeFile(
        d.root().resolve("vrel\\nomir.rid"),
        "R6N10F2G46V01     84  \r\nR6N10F0G56V01    120  \r\nR6N10F2G56V01      7  \r\n");
    NomiRidottiPiramide nomi(d.root());
    ASSERT_TRUE(nomi.daFile());
    SchemaPiramide s;
    StatoPiramide st;
    for (int k = 1; k <= 12; ++k) s.CelleForma[static_cast<std::size_t>(k)] = 1;
    for (int n = 1; n <= 10; ++n) s.StatoGriglia[static_cast<std::size_t>(n)] = 1;
    s.StatoGriglia[50] = s.StatoGriglia[60] = 2;
    st.collegamenti = true;
    const auto voci = elencaRidottiPiramide(s, st, nomi);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0], kSelezionaRidotto);
    EXPECT_TRUE(st.inserisci);
    EXPECT_FALSE(st.collegamenti);

    SceltaRidotto r = scegliRidotto(s, st, voci, 1, "klb0");
    EXPECT_EQ(r.descrizione, "Ridotto Gar.di 1   '4' con 6 N\u00B0");
    EXPECT_EQ(r.numeri, " 10 Numeri Con 2 Fisse");
    EXPECT_EQ(r.colonneTesto, "Colonne     = 84");
    EXPECT_EQ(r.nome, "Nome          = klb0");
    EXPECT_TRUE(st.collegamenti);  // "Inserisci" was on
    r = scegliRidotto(s, st, voci, 0, "klb0");
    EXPECT_EQ(r.colonneTesto, "Colonne     = 0");
    EXPECT_FALSE(st.collegamenti);
    // Inserisci with a system chosen opens the links.
    scegliRidotto(s, st, voci, 2, "klb0");
    st.collegamenti = false;
    EXPECT_FALSE(premiInserisci(s, st));
    EXPECT_TRUE(st.collegamenti);
}

// Without a names file the built-in catalogue answers, fixed numbers
// through the twin of a core system; the chosen system's columns use the
// pyramid's numbers, each sorted, the fixed ones in every column.
TEST(Piramide, CatalogueListAndColumns) {
    test::TempDataRoot d;
    NomiRidottiPiramide nomi(d.root());
    ASSERT_FALSE(nomi.daFile());
    for (int fisse : {0, 2}) {
        const auto adatti = nomi.adatti(10, fisse);
        ASSERT_FALSE(adatti.empty()) << fisse;
        StatiNumeri stati{};
        for (int n = 1; n <= 10; ++n) stati[static_cast<std::size_t>(n * 7)] = 1;
        if (fisse) stati[1] = stati[2] = 2;
        const ColonnePiramide c = calcolaColonnePiramide(adatti.front(), stati, d.root());
        ASSERT_TRUE(c.ok) << adatti.front() << " " << c.titolo;
        EXPECT_EQ(static_cast<double>(c.colonne.size()),
                  valoreTesto(caratteri(adatti.front(), 15, 21)));
        for (const Colonna& col : c.colonne) {
            EXPECT_TRUE(std::is_sorted(col.begin(), col.end()));
            for (auto v : col) EXPECT_NE(stati[v], 0);
            if (fisse) EXPECT_TRUE(col[0] == 1 && col[1] == 2);
        }
    }
}

// A system that does not fit gives the tampered-system message naming the
// key; six fixed numbers are refused the same way; no system at all is a
// message too, never an empty success.
TEST(Piramide, ColumnsRefused) {
    test::TempDataRoot d;
    NomiRidottiPiramide nomi(d.root());
    const auto adatti = nomi.adatti(10, 0);
    ASSERT_FALSE(adatti.empty());
    StatiNumeri stati{};
    for (int n = 1; n <= 5; ++n) stati[static_cast<std::size_t>(n)] = 1;  // too few numbers
    ColonnePiramide c = calcolaColonnePiramide(adatti.front(), stati, d.root());
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.titolo, "Ridotto manomesso:");
    EXPECT_TRUE(c.manomesso);
    EXPECT_EQ(c.righe.back(), "Nome ridotto = " + adatti.front().substr(0, 13));
    EXPECT_TRUE(c.colonne.empty());

    c = calcolaColonnePiramide("R6N99F0G56V01", stati, d.root());
    EXPECT_FALSE(c.ok);
    EXPECT_FALSE(c.titolo.empty());
    c = calcolaColonnePiramide("", stati, d.root());
    EXPECT_FALSE(c.ok);

    // The fitting with the pyramid's rules: five fixed at most, no
    // one-column shortcut.
    std::vector<MappaPosizioni> mappa(2);
    for (auto& m : mappa) m.fill(0);
    for (int p = 1; p <= 6; ++p) mappa[0][static_cast<std::size_t>(p)] = 1;
    for (int p = 2; p <= 7; ++p) mappa[1][static_cast<std::size_t>(p)] = 1;
    StatiPronostico sei{};
    for (int n = 1; n <= 7; ++n) sei[static_cast<std::size_t>(n * 3)] = n <= 6 ? 2 : 1;
    EXPECT_TRUE(adattaRidotto(mappa, sei).has_value());
    EXPECT_FALSE(adattaRidotto(mappa, sei, RegoleAdattamento{5, false}).has_value());
}

// The quota cost is the shown total divided by the quotas.
TEST(Piramide, QuotaCost) {
    const Currency totale = Currency::fromUnits(84 * 5000);  // 84 columns at 0.50
    EXPECT_EQ(costoQuota(totale, " 4", "\u20AC 42,00"), "\u20AC 10,50");
    EXPECT_EQ(costoQuota(totale.checkedTimes(2), "4", "x"), "\u20AC 21,00");
    EXPECT_EQ(costoQuota(Currency(), "4", "\u20AC 0"), "\u20AC 0");
    EXPECT_EQ(costoQuota(totale, "0", "tot"), "tot");
    EXPECT_EQ(costoQuota(Currency::fromUnits(10000), "3", ""), "\u20AC 0,33");
    struct {
        const char* testo;
        int quote;
    } q[] = {{"0", 1}, {"1001", 1}, {"abc", 1}, {"1000", 1000}, {" 7", 7}};
    for (const auto& c : q) EXPECT_EQ(quoteValide(c.testo), c.quote) << c.testo;
}

// Saving and reading back reproduces the scheme; line 1 holds the counts,
// lines 246-250 copy line 245; texts with commas and quotes survive.
TEST(Piramide, SchemeFileRoundTrip) {
    test::TempDataRoot d;
    SchemaPiramide s;
    for (int k = 1; k <= 15; ++k) s.CelleForma[static_cast<std::size_t>(k * 5)] = k <= 3 ? 2 : 1;
    for (int k = 1; k <= 15; ++k) s.testi[static_cast<std::size_t>(k * 5)] = std::to_string(k + 20);
    spostaRiga(s, 2);
    spostaRiga(s, 9);
    s.ColoreNumeri = 0x800080;
    s.colori.datiSistema = {1, 2, 3, 4};
    s.colori.linea = 0x719328;
    s.quote = " 12";
    s.StatoGriglia[7] = 1;
    s.StatoGriglia[90] = 2;
    s.indiceRidotto = 3;
    s.scritta = "Auguri, a \"tutti\"!";
    s.pubblicita = {"Bar \"Sport\", via Roma", "", "tel. 0521"};
    const auto file = filePiramide(d.root(), "prova");
    std::string errore;
    ASSERT_TRUE(salvaPsc(file, s, &errore)) << errore;
    const auto righe = *readTextLines(file);
    ASSERT_EQ(righe.size(), 360u);
    EXPECT_EQ(righe[0], " 15  3 ");
    for (int l = 246; l <= 250; ++l) EXPECT_EQ(righe[static_cast<std::size_t>(l - 1)], righe[244]);
    EXPECT_EQ(righe[164], " 8.467");
    EXPECT_EQ(righe[173], " 1.967");  // row 2, shifted
    EXPECT_EQ(contiPsc(righe[0]), (std::array<int, 2>{15, 3}));

    const LetturaPsc l = leggiFilePsc(file);
    ASSERT_TRUE(l.schema) << l.errore;
    const SchemaPiramide& r = *l.schema;
    EXPECT_EQ(r.CelleForma, s.CelleForma);
    EXPECT_EQ(r.testi, s.testi);
    for (int k = 1; k <= kCellePiramide; ++k)
        EXPECT_NEAR(r.sinistra[static_cast<std::size_t>(k)],
                    s.sinistra[static_cast<std::size_t>(k)], 1e-3);  // kept to the thousandth
    EXPECT_EQ(r.ColoreNumeri, s.ColoreNumeri);
    EXPECT_EQ(r.colori.datiSistema, s.colori.datiSistema);
    EXPECT_EQ(r.colori.linea, s.colori.linea);
    EXPECT_EQ(r.colori.costo, s.colori.costo);
    EXPECT_EQ(quoteValide(r.quote), 12);
    EXPECT_EQ(r.StatoGriglia, s.StatoGriglia);
    EXPECT_EQ(r.indiceRidotto, 3);
    EXPECT_EQ(r.scritta, s.scritta);
    EXPECT_EQ(r.pubblicita, s.pubblicita);
}

// Quota lines out of range read as 1; a missing index as none; a short
// file and a state outside 0..2 are refused naming what is wrong.
TEST(Piramide, SchemeFileDamage) {
    const std::vector<std::string> buone = righePsc(SchemaPiramide());
    struct {
        int riga;
        const char* testo;
        int quote;
    } quote[] = {{259, "0", 1}, {259, "1001", 1}, {259, "molte", 1}, {259, "1000", 1000}};
    for (const auto& q : quote) {
        auto r = buone;
        r[static_cast<std::size_t>(q.riga - 1)] = q.testo;
        const LetturaPsc l = leggiPsc(r);
        ASSERT_TRUE(l.schema);
        EXPECT_EQ(quoteValide(l.schema->quote), q.quote) << q.testo;
    }
    auto r = buone;
    r[352] = "";
    EXPECT_EQ(leggiPsc(r).schema->indiceRidotto, 0);
    r = buone;
    r.resize(359);
    EXPECT_NE(leggiPsc(r).errore.find("359"), std::string::npos);
    r = buone;
    r[9] = " 3 ";
    LetturaPsc l = leggiPsc(r);
    EXPECT_FALSE(l.schema);
    EXPECT_NE(l.errore.find("Riga 10"), std::string::npos);
    r = buone;
    r[300] = "-1";
    EXPECT_NE(leggiPsc(r).errore.find("Riga 301"), std::string::npos);
    test::TempDataRoot d;
    EXPECT_FALSE(leggiFilePsc(filePiramide(d.root(), "manca")).errore.empty());
}

// New names, the list of saved schemes and the names a user may type.
TEST(Piramide, SchemeNamesAndList) {
    test::TempDataRoot d;
    EXPECT_EQ(nuovoNomePiramide(d.root()), "klb0");
    ASSERT_TRUE(salvaPsc(filePiramide(d.root(), "klb0"), SchemaPiramide(), nullptr));
    test::writeFile(d.root().resolve("piramide") / "KLB1.PSC", "x");
    EXPECT_EQ(nuovoNomePiramide(d.root()), "klb2");
    test::writeFile(d.root().resolve("piramide") / "Alfa.psc", " 15  3 \r\n");
    test::writeFile(d.root().resolve("piramide") / "note.txt", "");
    const auto v = elencaSchemi(d.root());
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].nome, "alfa");
    EXPECT_EQ(v[0].conti, (std::array<int, 2>{15, 3}));
    EXPECT_EQ(v[2].nome, "klb1");
    EXPECT_EQ(trovaSchema(d.root(), "klb1").filename(), "KLB1.PSC");
    for (const char* n : {"", "..", "a/b", "a\\b", "c:x"}) EXPECT_FALSE(nomeSchemaValido(n)) << n;
    EXPECT_TRUE(nomeSchemaValido("Natale 2026"));

    // Saved under a name of another case, the stored file is replaced, not doubled.
    EXPECT_TRUE(schemaEsiste(d.root(), "klb1"));
    ASSERT_TRUE(salvaSchemaPiramide(d.root(), "klb1", SchemaPiramide(), nullptr));
    EXPECT_EQ(elencaSchemi(d.root()).size(), 3u);
    EXPECT_TRUE(leggiFilePsc(d.root().resolve("piramide") / "KLB1.PSC").errore.empty());
    EXPECT_EQ(eliminaSchema(d.root(), "klb1"), "");
    EXPECT_FALSE(schemaEsiste(d.root(), "klb1"));
    EXPECT_EQ(eliminaSchema(d.root(), "klb1"), "");  // already gone: no failure
}

TEST(Piramide, GuaranteeOfTheChosenCode) {
    EXPECT_EQ(garanziaCodice("R6N10F0G44V01"), 4);
    EXPECT_EQ(garanziaCodice("O6N10F1G33V01"), 3);
    EXPECT_EQ(garanziaCodice(""), 0);
}

namespace {

// The fitting as a walk over the columns for every number: the reference
// the one-pass table must equal.
std::optional<std::vector<Colonna>> adattaCamminando(const std::vector<MappaPosizioni>& mappa,
                                                     const StatiPronostico& stati) {
    std::vector<std::array<int, 6>> celle(mappa.size());
    for (std::size_t l = 0; l < mappa.size(); ++l) {
        celle[l].fill(0);
        std::size_t k = 0;
        for (int p = 1; p <= 90 && k < 6; ++p)
            if (mappa[l][static_cast<std::size_t>(p)]) celle[l][k++] = p;
    }
    auto assegna = [&](int p, int n) {
        for (auto& c : celle)
            for (int& v : c)
                if (v == p) v = n + 100;
    };
    auto presente = [&](int p) {
        for (auto& c : celle)
            for (int v : c)
                if (v == p) return true;
        return false;
    };
    std::array<bool, 91> libero{};
    std::vector<int> fissi;
    for (int n = 1; n <= 90; ++n) {
        libero[static_cast<std::size_t>(n)] = stati[static_cast<std::size_t>(n)] > 0;
        if (stati[static_cast<std::size_t>(n)] == 2) fissi.push_back(n);
    }
    if (fissi.size() > 6) return std::nullopt;
    for (std::size_t k = 0; k < fissi.size(); ++k) {
        assegna(static_cast<int>(k) + 1, fissi[k]);
        libero[static_cast<std::size_t>(fissi[k])] = false;
    }
    for (int n = 1; n <= 90; ++n)
        if (libero[static_cast<std::size_t>(n)] && presente(n)) {
            assegna(n, n);
            libero[static_cast<std::size_t>(n)] = false;
        }
    for (int n = 1; n <= 90; ++n) {
        if (!libero[static_cast<std::size_t>(n)]) continue;
        int p = 0;
        for (auto& c : celle) {
            for (int v : c)
                if (v >= 1 && v <= 90) {
                    p = v;
                    break;
                }
            if (p) break;
        }
        if (!p) break;
        assegna(p, n);
        libero[static_cast<std::size_t>(n)] = false;
    }
    std::vector<Colonna> out;
    for (auto& c : celle) {
        Colonna col{};
        for (std::size_t k = 0; k < 6; ++k) {
            const int v = c[k] - 100;
            if (v < 1 || v > 90) return std::nullopt;
            col[k] = static_cast<std::uint8_t>(v);
        }
        std::sort(col.begin(), col.end());
        out.push_back(col);
    }
    return out;
}

}  // namespace

// The one-pass fitting gives what the walk gives, on random systems that
// fit, that leave positions without numbers and that leave numbers over.
TEST(Adattamento, OnePassEqualsTheWalk) {
    std::mt19937 gen(5);
    for (int prova = 0; prova < 300; ++prova) {
        const int posizioni = 6 + static_cast<int>(gen() % 20);
        const int colonne = 2 + static_cast<int>(gen() % 40);
        std::vector<MappaPosizioni> mappa(static_cast<std::size_t>(colonne));
        for (auto& m : mappa) {
            m.fill(0);
            for (int k = 0; k < 6;) {
                const auto p =
                    static_cast<std::size_t>(1 + gen() % static_cast<unsigned>(posizioni));
                if (!m[p]) m[p] = 1, ++k;
            }
        }
        StatiPronostico stati{};
        const int numeri = posizioni - 2 + static_cast<int>(gen() % 5);
        const int fisse = static_cast<int>(gen() % 4);
        for (int k = 0; k < numeri;) {
            const auto n = static_cast<std::size_t>(1 + gen() % 90);
            if (!stati[n]) stati[n] = k < fisse ? 2 : 1, ++k;
        }
        EXPECT_EQ(adattaRidotto(mappa, stati), adattaCamminando(mappa, stati)) << prova;
    }
}

// Fixed 5 and 40, others 3, 7, 8, 12, 20, 33, 47 on positions 1..9: 1 and
// 2 become 5 and 40, 3, 7, 8 keep their numbers, the rest go in the order
// the positions first occur.
TEST(Adattamento, FixedEqualAndRemainingPositions) {
    const std::vector<std::array<int, 6>> pos = {{9, 1, 2, 3, 4, 5}, {6, 1, 2, 7, 8, 9}};
    std::vector<MappaPosizioni> mappa(2);
    for (std::size_t l = 0; l < 2; ++l) {
        mappa[l].fill(0);
        for (int p : pos[l]) mappa[l][static_cast<std::size_t>(p)] = 1;
    }
    StatiPronostico stati{};
    stati[5] = stati[40] = 2;
    for (int n : {3, 7, 8, 12, 20, 33, 47}) stati[static_cast<std::size_t>(n)] = 1;
    const auto r = adattaRidotto(mappa, stati);
    ASSERT_TRUE(r);
    // Unnumbered positions in order of first occurrence (each column read
    // ascending): 4, 5, 9, then 6.
    EXPECT_EQ((*r)[0], (Colonna{3, 5, 12, 20, 33, 40}));
    EXPECT_EQ((*r)[1], (Colonna{5, 7, 8, 33, 40, 47}));
}

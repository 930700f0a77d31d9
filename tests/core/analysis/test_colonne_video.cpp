// The columns window's core: the row text, editing the list, loading and
// keeping it (current system or columnar files), the prepared range, the
// in-window scrutiny, the graph, the sign bars and the win distribution.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/analysis/colonne_video.h"
#include "core/analysis/win_distribution.h"
#include "core/analysis/win_graph.h"
#include "core/base/atomic_file.h"
#include "core/base/cost_text.h"
#include "core/base/popcount.h"
#include "core/base/portable_random.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/system/column_counters.h"
#include "core/system/columnar_system.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"
#include "core/testutil.h"

namespace klb::analysis {
namespace {

// Columns go in one by one through aggiungi, so row i + 1 is cc[i], and the counts behind
// capogiochi are ready without a call to ricalcola.
ListaColonne lista(const std::vector<Colonna>& cc) {
    ListaColonne l;
    for (const Colonna& c : cc) l.aggiungi(c);
    return l;
}

// Row i is {i, i + 10, 21, 22, 23, i + 80}: row 1 is 1 11 21 22 23 81 and row 10 is 10 20 21 22 23
// 90. The first number tells which row a column came from, while 21, 22 and 23 are in every row
// and so are the capogiochi of any part of it.
std::vector<Colonna> dieci() {
    std::vector<Colonna> v;
    for (std::uint8_t i = 1; i <= 10; ++i)
        v.push_back(
            {i, static_cast<std::uint8_t>(i + 10), 21, 22, 23, static_cast<std::uint8_t>(i + 80)});
    return v;
}

// An unreadable file gives "<missing>", so a comparison with "" passes only for a file that exists
// and is empty.
std::string leggi(const std::filesystem::path& p) { return readFileBytes(p).value_or("<missing>"); }

TEST(ColonneVideo, TestoDellaColonna) {
    // Every number 1..90 in every position reads back; the width is 32 plus
    // one per one-digit number.
    for (int n = 1; n <= 90; ++n) {
        const auto u = static_cast<std::uint8_t>(n);
        for (int pos = 0; pos < 6; ++pos) {
            // The column is left unsorted on purpose, and it holds a number twice when n is 81 to
            // 86 and lands on another's place: text and reader must keep the positions, not
            // reorder them.
            Colonna c{81, 82, 83, 84, 85, 86};
            c[static_cast<std::size_t>(pos)] = u;
            const std::string t = testoColonnaVideo(c);
            EXPECT_EQ(t.size(), 32u + (n <= 9 ? 1u : 0u)) << n;
            EXPECT_EQ(leggiTestoColonnaVideo(t), c) << t;
        }
    }
    EXPECT_EQ(testoColonnaVideo({7, 23, 30, 41, 52, 90}), "   7     23   30   41   52   90  ");
    // Four one-digit numbers, 1, 7, 8 and 9, give 32 + 4 = 36.
    EXPECT_EQ(testoColonnaVideo({1, 7, 8, 9, 10, 11}).size(), 36u);
    EXPECT_EQ(testoColonnaVideo({3, 15, 27, 44, 61, 90}).size(), 33u);
    // An empty text reads as the column of six zeros, not as an error.
    EXPECT_EQ(leggiTestoColonnaVideo(""), Colonna{});
}

// Rows count from 1, both ends are removed too, and the bounds may come in either order: 7, 4
// removes rows 4 to 7 and leaves 1, 2, 3, 8, 9, 10.
TEST(ColonneVideo, EliminaRighe) {
    struct Caso {
        std::int32_t da, a;
        std::vector<int> restano;  // former rows, in order
    } casi[] = {
        {3, 5, {1, 2, 6, 7, 8, 9, 10}},
        {7, 4, {1, 2, 3, 8, 9, 10}},
        {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {8, 10, {1, 2, 3, 4, 5, 6, 7}},
        {1, 10, {}},
    };
    const auto tutte = dieci();
    for (const Caso& c : casi) {
        ListaColonne l = lista(tutte);
        l.elimina(c.da, c.a);
        // This must stop the test on a mismatch, since the loop below indexes l.colonne by the
        // expected length.
        ASSERT_EQ(l.numero(), static_cast<std::int32_t>(c.restano.size())) << c.da << ".." << c.a;
        for (std::size_t i = 0; i < c.restano.size(); ++i)
            EXPECT_EQ(l.colonne[i], tutte[static_cast<std::size_t>(c.restano[i] - 1)]);
        // The recount is done on a copy, so the counts that elimina left in l stay as they were
        // and can be compared with fresh ones.
        const ListaColonne attesa = [&] {
            ListaColonne x = l;
            x.ricalcola();
            return x;
        }();
        EXPECT_EQ(l.PresenzeNumeri, attesa.PresenzeNumeri);
        // 21 is in each of the ten rows, so its count must equal the rows left, down to 0 when
        // 1..10 is removed.
        EXPECT_EQ(l.PresenzeNumeri[21], l.numero());
    }
}

TEST(ColonneVideo, InserisciModificaECapogiochi) {
    ListaColonne l = lista({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}});
    // A capogioco is a number found in every column of the list; 1, 2 and 3 are the ones these two
    // share.
    EXPECT_EQ(l.capogiochi(), (std::vector<int>{1, 2, 3}));
    l.elimina(1, 1);
    // With a single row left, all six of its numbers are in every column.
    EXPECT_EQ(l.capogiochi(), (std::vector<int>{1, 2, 3, 7, 8, 9}));
    // Inserted columns are sorted, appended, duplicates accepted.
    EXPECT_TRUE(l.inserisci({9, 8, 7, 3, 2, 1}));
    // The inserted numbers, once sorted, equal the one row that was left, so a count of 2 shows
    // that the duplicate was taken.
    EXPECT_EQ(l.numero(), 2);
    EXPECT_EQ(l.colonne[1], (Colonna{1, 2, 3, 7, 8, 9}));
    // The row is counted from 1, hence colonne[0] below, and the new numbers are sorted like
    // inserted ones.
    l.modifica(1, {40, 30, 20, 10, 9, 1});
    EXPECT_EQ(l.colonne[0], (Colonna{1, 9, 10, 20, 30, 40}));
    // The rows are now 1 9 10 20 30 40 and 1 2 3 7 8 9. Losing the old first row also takes the
    // count of 2 from two down to one, which the next check looks at.
    EXPECT_EQ(l.capogiochi(), (std::vector<int>{1, 9}));
    EXPECT_EQ(l.PresenzeNumeri[2], 1);
    // In an empty list each number's count, 0, equals the number of rows; the answer must still be
    // no capogiochi rather than all ninety.
    EXPECT_EQ(ListaColonne{}.capogiochi(), std::vector<int>{});

    ListaColonne piena;
    // Filling colonne directly reaches the limit without a long run of insertions. At
    // kMaxColonneVideo rows inserisci must refuse and return false.
    piena.colonne.assign(kMaxColonneVideo, Colonna{1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(piena.inserisci({1, 2, 3, 4, 5, 7}));
}

TEST(ColonneVideo, IntervalloScelto) {
    // The two ends may come in reverse order; the result has the smaller one first.
    EXPECT_EQ(intervalloScelto(5, 2, 10), (Intervallo{2, 5}));
    EXPECT_EQ(intervalloScelto(4, 4, 10), (Intervallo{1, 10}));  // one row: all
    // An empty list has no row to select, so the interval must count zero rows instead of falling
    // back to one.
    EXPECT_EQ(intervalloScelto(0, 0, 0).righe(), 0);
    // Rows 2 to 5 of ten: four columns, the first of them the former row 2. The counts cover the
    // range alone, so 22 counts 4, not 10.
    const ColonneLavoro w = preparaColonneLavoro(lista(dieci()), {2, 5}, {});
    EXPECT_EQ(w.colonne.size(), 4u);
    EXPECT_EQ(w.colonne[0][0], 2);
    EXPECT_EQ(w.PresenzeNumeri[22], 4);
    EXPECT_EQ(w.capogiochi(), (std::vector<int>{21, 22, 23}));
}

// A saved system on disk: definition records and column lines as given.
void scriviFile(const test::TempDataRoot& d, const std::string& nome, const std::string& testo) {
    // Binary mode keeps each "\r\n" as given. Opening the stream empties an older file of that
    // name, which lets the cases below reuse "prova", and leaving the function closes it before
    // anything reads it.
    std::ofstream f(d.root().resolve("klb\\" + nome), std::ios::binary);
    f << testo;
}

// The text has five lines: a header of twenty fields, the states of the 90 numbers, the type and
// two closing numbers. The column count goes into header fields 8 and 9.
std::string definizioneCondizionata(int colonne) {
    std::string s =
        " 1  2  3  4  7  7  0  " + std::to_string(colonne) + "  " + std::to_string(colonne);
    // Fields 10 to 20 hold their own position, so a test that rewrites the header can see at once
    // whether one was lost or moved.
    for (int i = 10; i <= 20; ++i) s += " " + std::to_string(i) + " ";
    s += "\r\n";
    // Numbers 1 and 2 get state 2, 3 to 12 get state 1 and the rest 0.
    for (int n = 1; n <= 90; ++n) s += n <= 12 ? (n <= 2 ? " 2 " : " 1 ") : " 0 ";
    s += "\r\nSistema condizionato\r\n 5 \r\n 6 \r\n";
    return s;
}

TEST(ColonneVideo, CaricaSistemaSalvato) {
    test::TempDataRoot d;
    scriviFile(d, "prova.qdf", definizioneCondizionata(3));
    // Four lines stand in the file but the definition announces 3, so the line of nines must not
    // be loaded. The third line is not in rising order, which is no error.
    scriviFile(
        d, "prova.cna",
        " 1  2  3  4  5  6 \r\n 1  2  7  8  9 10 \r\n 1  2 11 12  3  4 \r\n 9  9  9  9  9  9 \r\n");
    auto e = caricaColonneSalvate(d.root(), "prova");
    ASSERT_EQ(e.stato, EsitoCaricamento::Stato::Caricato) << e.errore;
    EXPECT_EQ(e.lista.numero(), 3);
    // 1 and 2 are the numbers that the three loaded columns share; a fourth row of nines would
    // leave none.
    EXPECT_EQ(e.lista.capogiochi(), (std::vector<int>{1, 2}));
    EXPECT_EQ(e.pronostico[1], 2);
    EXPECT_EQ(e.pronostico[12], 1);
    EXPECT_EQ(e.TipoSistema, "Sistema condizionato");

    // Failures name the file; more than the limit is refused.
    struct Caso {
        // file is the name that the error text must contain; it is empty where the text is not
        // checked. The cases cover too few column lines (5 announced, 1 present), a number above
        // 90, a header that is too short, empty definitions and a count over the limit.
        std::string qdf, cna, file;
        EsitoCaricamento::Stato stato;
    } casi[] = {
        {definizioneCondizionata(5), " 1  2  3  4  5  6 \r\n", "prova.cna",
         EsitoCaricamento::Stato::Errore},
        {definizioneCondizionata(1), " 1  2  3  4  5 91 \r\n", "prova.cna",
         EsitoCaricamento::Stato::Errore},
        {" 1  2  3 \r\n", "", "prova.qdf", EsitoCaricamento::Stato::Errore},
        // An empty definition beside a good column file is no empty list.
        {"", " 1  2  3  4  5  6 \r\n", "prova.qdf", EsitoCaricamento::Stato::Errore},
        {"\r\n  \r\n", " 1  2  3  4  5  6 \r\n", "prova.qdf", EsitoCaricamento::Stato::Errore},
        {definizioneCondizionata(100001), "", "", EsitoCaricamento::Stato::TroppeColonne},
    };
    // Each case overwrites both files, so nothing from the case before can take part.
    for (const Caso& c : casi) {
        scriviFile(d, "prova.qdf", c.qdf);
        scriviFile(d, "prova.cna", c.cna);
        auto r = caricaColonneSalvate(d.root(), "prova");
        EXPECT_EQ(r.stato, c.stato) << c.qdf;
        // Whatever the failure, the caller gets an empty list, never the columns read up to that
        // point.
        EXPECT_EQ(r.lista.numero(), 0);
        if (!c.file.empty()) EXPECT_NE(r.errore.find(c.file), std::string::npos) << r.errore;
    }
    EXPECT_EQ(caricaColonneSalvate(d.root(), "manca").stato, EsitoCaricamento::Stato::Errore);
}

TEST(ColonneVideo, CaricaSistemaCorrenteEFerma) {
    test::TempDataRoot d;
    SistemaCorrente sys;
    MatriceColonne store;
    ASSERT_TRUE(store.alloca(10));
    store.scrivi(1, {4, 5, 6, 7, 8, 9});
    {
        // The inner block closes the stream, so the column is on disk before the loader opens the
        // file.
        std::ofstream f(d.root().resolve("klb\\klb.klb"), std::ios::binary);
        f << " 1  2  3  4  5  6 \r\n";
    }
    // One column is in memory and two are loaded in all, so 2 - 1 = 1 must come from the working
    // file klb.klb.
    sys.NumColonne = 1;
    sys.ColonneCaricate = 2;
    sys.StatoNumeriPronostico[4] = 2;
    auto e = caricaColonneCorrenti(d.root(), sys, store);
    ASSERT_EQ(e.stato, EsitoCaricamento::Stato::Caricato);
    ASSERT_EQ(e.lista.numero(), 2);  // the working file's columns first
    EXPECT_EQ(e.lista.colonne[0], (Colonna{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(e.pronostico[4], 2);

    std::stop_source stop;
    // The stop is requested before the load starts, so the result does not depend on timing.
    stop.request_stop();
    std::vector<Colonna> molte(5000, Colonna{1, 2, 3, 4, 5, 6});
    std::string righe;
    for (const auto& c : molte) righe += rigaColonna(c.data()) + "\r\n";
    scriviFile(d, "molte.cna", righe);
    // Definition and column file agree on 5000 columns, so the stop is the one thing that can end
    // this load early.
    scriviFile(d, "molte.qdf", definizioneCondizionata(5000));
    auto f = caricaColonneSalvate(d.root(), "molte", {}, stop.get_token());
    EXPECT_EQ(f.stato, EsitoCaricamento::Stato::Fermato);
    EXPECT_EQ(f.lista.numero(), 0);  // nothing half-filled stays
}

// A complete system in its own data folder. The store is not allocated here: a test calls
// store.alloca itself before it writes columns.
struct SistemaInProva {
    test::TempDataRoot dir;
    Impostazioni imp;
    SistemaCorrente sys;
    MatriceColonne store;
    std::unique_ptr<TabelleCondizioni> tab = std::make_unique<TabelleCondizioni>();
    std::unique_ptr<FiltriSistema> filtri = std::make_unique<FiltriSistema>();
    // Changes made through the returned value show up in sys, store and tab, so the object has to
    // outlive it. The 1000 matches the size the tests give to store.alloca.
    SistemaConFile file() { return {dir.root(), imp, sys, store, 1000, *tab, *filtri}; }
};

TEST(ColonneVideo, ConservaNelSistemaCorrente) {
    SistemaInProva p;
    ASSERT_TRUE(p.store.alloca(1000));
    {
        // The system starts with one column in the working file, which the kept list has to
        // replace, not extend.
        std::ofstream f(p.dir.root().resolve("klb\\klb.klb"), std::ios::binary);
        f << " 1  2  3  4  5  6 \r\n";
    }
    p.sys.ColonneCaricate = 1;
    p.sys.ColonneFinali = 0;
    p.tab->FlagStatoSistema = 1;
    DistribuzioneVinciteSalvata vincite;
    // Both stored results are given content first. They describe the old columns, so keeping a new
    // list must drop them.
    vincite.righe.resize(1);
    GraficoSalvato grafico;
    grafico.valido = true;
    const ListaColonne l = lista({{7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}});
    ASSERT_TRUE(conservaNelSistemaCorrente(l, p.file(), vincite, grafico));
    EXPECT_EQ(p.sys.NumColonne, 2);
    EXPECT_EQ(p.sys.ColonneCaricate, 2);
    EXPECT_EQ(p.sys.ColonneTrovate, 2);
    EXPECT_EQ(p.sys.ColonneFinali, 0);  // stays 0
    EXPECT_TRUE(p.sys.ColonneNuove);
    EXPECT_EQ(p.sys.SistemaModificato, 1);
    EXPECT_EQ(p.tab->FlagStatoSistema, 0);
    EXPECT_FALSE(vincite.valida());
    EXPECT_FALSE(grafico.valido);
    // The list's order is kept: 7 8 9 10 11 12 stays first although the other column is lower.
    EXPECT_EQ(p.store.leggi(1), (Colonna{7, 8, 9, 10, 11, 12}));
    // The working file is emptied, not removed: a file that was gone would read as "<missing>".
    EXPECT_EQ(leggi(p.dir.root().resolve("klb\\klb.klb")), "");

    // Unlike the 0 above, which stayed 0 with two columns kept, a nonzero ColonneFinali follows
    // the list: 5 becomes 0 with the empty one.
    p.sys.ColonneFinali = 5;
    ASSERT_TRUE(conservaNelSistemaCorrente(lista({}), p.file(), vincite, grafico));
    EXPECT_EQ(p.sys.ColonneFinali, 0);
    EXPECT_EQ(p.sys.NumColonne, 0);
}

// Kept edits are no longer what the forecast develops into: the system is
// saved with them although "Salva le Colonne insieme al sistema" is off, and
// a later session opens it with them, counts and cost included, and saves
// them again.
TEST(ColonneVideo, ColonneConservateRestanoDopoIlRiavvio) {
    SistemaInProva p;
    ASSERT_TRUE(p.store.alloca(1000));
    p.imp.SalvaColonneConSistema = 0;
    p.sys.NomeSistema = "prova";
    p.sys.TipoSistema = "Sistema Condizionato";
    // Eight numbers in play develop into C(8, 6) = 28 columns, the count set below. Keeping three
    // columns therefore parts the list from its forecast.
    for (int n = 1; n <= 8; ++n) p.sys.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    p.sys.ColonneFinali = p.sys.ColonneTrovate = 28;
    const ListaColonne l = lista({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 8}});
    DistribuzioneVinciteSalvata vincite;
    GraficoSalvato grafico;
    ASSERT_TRUE(conservaNelSistemaCorrente(l, p.file(), vincite, grafico));
    ASSERT_TRUE(salvaSistema(p.file()).ok);

    // Two restarts: the second session saves again with the option still off.
    for (int riavvio = 1; riavvio <= 2; ++riavvio) {
        SCOPED_TRACE(riavvio);
        // Every pass starts from fresh settings, state and store, as a new session does, so what
        // it finds can only come from disk.
        SistemaInProva n;
        ASSERT_TRUE(n.store.alloca(1000));
        // The folder is the first session's, p.dir, not n.dir; the two sessions share nothing
        // else.
        const SistemaConFile f{p.dir.root(), n.imp, n.sys, n.store, 1000, *n.tab, *n.filtri};
        ASSERT_TRUE(apriSistema(f, "prova").ok);
        ASSERT_EQ(n.sys.NumColonne, 3);
        // Store rows count from 1 and l.colonne from 0, hence j - 1.
        for (std::int32_t j = 1; j <= 3; ++j)
            EXPECT_EQ(n.store.leggi(j), l.colonne[static_cast<std::size_t>(j - 1)]);
        const ContatoriColonne c = aggiornaColonneFinali(n.sys, n.imp);
        EXPECT_EQ(c.stato, "Colonne finali = 3");
        EXPECT_EQ(c.costo, costoColonne(3, n.imp.CostoColonna, n.sys.GiocaSuperStar));
        n.sys.SistemaModificato = 1;
        // Pass 2 opens what this save wrote, so columns lost by saving a reopened system would
        // show up there.
        ASSERT_TRUE(salvaSistema(f).ok);
    }
}

// The fault set by setTestFault outlives the test body. A destructor clears it even when an ASSERT
// leaves the test early, so later tests don't inherit a full disk.
struct SenzaGuasti {
    ~SenzaGuasti() { setTestFault({}); }
};

TEST(ColonneVideo, SalvaColonnare) {
    test::TempDataRoot d;
    // The definition announces 300 columns and the list below has 250, so an old count left in the
    // header would be noticed.
    scriviFile(d, "cond.qdf", definizioneCondizionata(300));
    std::vector<Colonna> cc;
    // The first number runs through 1..80 and the last through 85..90, so every column is sorted.
    // Both cycles meet again after 240 steps: columns 241 to 250 repeat 1 to 10, and the read-back
    // below needs these duplicates kept.
    for (int i = 0; i < 250; ++i)
        cc.push_back({static_cast<std::uint8_t>(1 + i % 80), 81, 82, 83, 84,
                      static_cast<std::uint8_t>(i % 6 + 85)});
    // Index 0 belongs to no number. These states replace the forecast in the old definition, where
    // 1 and 2 had state 2.
    std::array<std::int32_t, 91> stati{};
    stati[7] = 2;
    stati[81] = 1;
    // The last argument says whether the definition already on disk supplies the header; with
    // false a header of zeros is written.
    ASSERT_TRUE(salvaListaColonnare(d.root(), "cond", lista(cc), stati, true));
    auto cna = readTextLines(d.root().resolve("klb\\cond.cna"));
    ASSERT_TRUE(cna);
    ASSERT_EQ(cna->size(), 250u);
    // Six fields of three characters each, 18 in all, with one-digit numbers padded on both sides.
    for (const auto& l : *cna) EXPECT_EQ(l.size(), 18u);
    EXPECT_EQ((*cna)[0], " 1  81 82 83 84 85");
    auto qdf = readTextLines(d.root().resolve("klb\\cond.qdf"));
    ASSERT_TRUE(qdf);
    // The old definition had five lines; the two after the type don't belong to a columnar system
    // and are gone.
    ASSERT_EQ(qdf->size(), 3u);
    // The old header stays but for positions 5, 6, 8 and 9.
    EXPECT_EQ((*qdf)[0],
              " 1  2  3  4  0  250  0  250  250  10  11  12  13  14  15  16  17  18  19  20 ");
    // The first 21 characters are the states of 1 to 7: the old 2s on 1 and 2 are cleared and 7
    // has its new 2.
    EXPECT_EQ((*qdf)[1].substr(0, 21), " 0  0  0  0  0  0  2 ");
    EXPECT_EQ((*qdf)[2], "Sistema Colonnare");
    // Read back as it was written.
    auto r = caricaColonneSalvate(d.root(), "cond");
    ASSERT_EQ(r.stato, EsitoCaricamento::Stato::Caricato) << r.errore;
    EXPECT_EQ(r.lista.colonne, cc);
    EXPECT_EQ(r.TipoSistema, "Sistema Colonnare");

    // Under a new name: a fresh header; the empty list writes no line.
    ASSERT_TRUE(salvaListaColonnare(d.root(), "nuovo", ListaColonne{}, stati, false));
    // The column file must exist even for an empty list; leggi would otherwise give "<missing>".
    EXPECT_EQ(leggi(d.root().resolve("klb\\nuovo.cna")), "");
    EXPECT_EQ(readTextLines(d.root().resolve("klb\\nuovo.qdf"))->at(0),
              " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");

    // A full disk on either file keeps the old pair and names the file.
    SenzaGuasti pulizia;
    const std::string vecchiaQdf = leggi(d.root().resolve("klb\\cond.qdf"));
    const std::string vecchiaCna = leggi(d.root().resolve("klb\\cond.cna"));
    // The fault hits each file in turn. Whichever fails, both must stay as they were: a header for
    // 1 column beside a file of 250 would be a broken pair.
    for (const char* file : {"cond.qdf", "cond.cna"}) {
        setTestFault({TestFault::Tipo::DiscoPieno, file});
        std::string errore;
        EXPECT_FALSE(salvaListaColonnare(d.root(), "cond", lista({{1, 2, 3, 4, 5, 6}}), stati, true,
                                         &errore));
        EXPECT_NE(errore.find(file), std::string::npos) << errore;
        EXPECT_EQ(leggi(d.root().resolve("klb\\cond.qdf")), vecchiaQdf);
        EXPECT_EQ(leggi(d.root().resolve("klb\\cond.cna")), vecchiaCna);
    }
}

// No number gets state 2 here, so capogiochi reach the graph only through the list that the test
// passes.
std::array<std::int32_t, 91> inGioco(int n) {
    std::array<std::int32_t, 91> s{};
    for (int i = 1; i <= n; ++i) s[static_cast<std::size_t>(i)] = 1;
    return s;
}

TEST(ColonneVideo, GraficoVinciteDelleColonne) {
    struct Caso {
        int numeri;
        std::vector<Colonna> colonne;
        bool capogiochi;
        std::vector<std::pair<int, std::string>> quote;  // score, "000.00"
        std::vector<std::pair<int, int>> altezze;        // score, twips
    } casi[] = {
        {7,
         {{1, 2, 3, 4, 5, 6}},
         false,
         {{6, "014.29"}, {5, "085.71"}, {4, "000.00"}},
         {{6, 297}, {5, 1783}}},
        {8,
         {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}},
         false,
         {{4, "021.43"}, {5, "071.43"}, {6, "007.14"}},
         {{4, 446}, {5, 1486}, {6, 149}}},
        {8,
         {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}},
         true,
         {{5, "066.67"}, {6, "033.33"}},
         {{5, 1387}, {6, 693}}},
    };
    // Worked cases: 7 numbers give 7 draws, one scoring 6 (14.29%) and six scoring 5. Eight
    // numbers give 28: 2 score 6, 20 score 5 and 6 score 4. With capogiochi 1 to 4 fixed, two of
    // the other four numbers complete a draw: 6 draws, 2 with a 6 and 4 with a 5.
    for (const Caso& c : casi) {
        const ColonneLavoro w = preparaColonneLavoro(
            lista(c.colonne), {1, static_cast<std::int32_t>(c.colonne.size())}, inGioco(c.numeri));
        const std::vector<int> capi = c.capogiochi ? w.capogiochi() : std::vector<int>{};
        // DatiGrafico points into w and capi, so both must live until graficoVincite returns.
        DatiGrafico d;
        d.pronostico = &w.PronosticoVideo;
        d.colonne = w.colonne;
        d.capogiochi = &capi;
        const EsitoGrafico e = graficoVincite(d);
        ASSERT_EQ(e.errore, EsitoGrafico::Errore::Nessuno);
        for (const auto& [m, q] : c.quote)
            EXPECT_EQ(percentuale(e.conti[m], e.esaminate, 3, 2, '.'), q) << m;
        // The height is the share of the draws times the scale times 1000, rounded: 1/7 of 2080 is
        // 297 and 6/7 is 1783.
        for (const auto& [m, h] : c.altezze)
            EXPECT_EQ(altezzaBarra(e.conti[m], e.esaminate, 2.08), h) << m;
    }
    // One column with the option: six capogiochi, nothing computed; a
    // capogioco outside the numbers in play leaves no draw.
    const ColonneLavoro una = preparaColonneLavoro(lista({{1, 2, 3, 4, 5, 6}}), {1, 1}, inGioco(8));
    // In a single column every number is a capogioco, and six leave nothing to vary in a draw.
    const auto sei = una.capogiochi();
    DatiGrafico d;
    d.pronostico = &una.PronosticoVideo;
    d.colonne = una.colonne;
    d.capogiochi = &sei;
    EXPECT_EQ(graficoVincite(d).errore, EsitoGrafico::Errore::TroppiCapogiochi);
    // Only 1 to 8 are in play, so no draw can contain 9.
    const std::vector<int> fuori{9};
    d.capogiochi = &fuori;
    EXPECT_EQ(graficoVincite(d).errore, EsitoGrafico::Errore::NessunaEstrazione);
    EXPECT_EQ(percentuale(1, 3, 2, 3, ','), "33,333");
}

TEST(ColonneVideo, SpoglioDelleColonne) {
    // ConteggiPunti[n] is 1 for a drawn number and 2 for the Jolly; element 0 holds the Jolly's
    // number.
    ColonnaSpoglio draw;
    for (int n : {1, 2, 3, 4, 5, 6}) segnaNumeroVideo(draw, n, AzioneNumero::Commuta);
    segnaNumeroVideo(draw, 7, AzioneNumero::Commuta);  // a seventh is refused
    EXPECT_EQ(draw.ConteggiPunti[7], 0);
    segnaNumeroVideo(draw, 8, AzioneNumero::Jolly);
    const std::vector<Colonna> cc = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 5, 9}};
    // The columns share 1 to 5 and differ in the last number: 6 is drawn, 8 is the Jolly and 9 is
    // neither, so each falls into its own class.
    auto e = spoglioVideo(cc, draw);
    EXPECT_EQ(e.conti[kPunti6], 1);
    EXPECT_EQ(e.conti[kPunti5Jolly], 1);
    EXPECT_EQ(e.conti[kPunti5], 1);
    // "F" on a drawn number makes it the Jolly, five stay drawn.
    segnaNumeroVideo(draw, 6, AzioneNumero::Jolly);
    EXPECT_EQ(draw.numeriEstratti(), 5);
    // There is one Jolly at a time: making 6 the Jolly clears the mark on 8 and puts 6 in element
    // 0.
    EXPECT_EQ(draw.ConteggiPunti[8], 0);
    EXPECT_EQ(draw.ConteggiPunti[0], 6);
    // Marking the Jolly draws it again, even at six.
    segnaNumeroVideo(draw, 10, AzioneNumero::Segna);
    segnaNumeroVideo(draw, 6, AzioneNumero::Segna);
    // Drawn are 1 to 5, 10 and now 6, the former Jolly. The limit of six that refused 7 above
    // doesn't hold on this path.
    EXPECT_EQ(draw.numeriEstratti(), 7);
    // "Can." clears the numbers but keeps element 0: the old Jolly is no
    // longer a Jolly for the check, so five hits count as 5.
    segnaNumeroVideo(draw, 9, AzioneNumero::Jolly);
    cancellaEstrazioneVideo(draw);
    EXPECT_EQ(draw.ConteggiPunti[0], 9);
    for (int n : {1, 2, 3, 4, 5, 20}) segnaNumeroVideo(draw, n, AzioneNumero::Segna);
    EXPECT_EQ(spoglioVideo(std::vector<Colonna>{{1, 2, 3, 4, 5, 9}}, draw).conti[kPunti5], 1);

    std::stop_source stop;
    stop.request_stop();
    auto f = spoglioVideo(cc, draw, {}, stop.get_token());
    EXPECT_TRUE(f.fermato);
}

TEST(ColonneVideo, SpoglioAgainstAPlainCountOnBothBuilds) {
    // Several blocks of columns (the stop is looked at between them), on the
    // build for the popcount instruction and on the portable one.
    PortableRandom rnd(21);
    std::vector<Colonna> cc;
    Totali attesi{};
    ColonnaSpoglio draw;
    for (int n : {2, 11, 19, 23, 24, 25}) draw.ConteggiPunti[static_cast<std::size_t>(n)] = 1;
    // 26 is the Jolly, so its mark is 2 and it must not count as a point.
    draw.ConteggiPunti[26] = 2;
    for (int i = 0; i < 4500; ++i) {
        std::array<bool, 91> preso{};
        // A number already taken is thrown again, so messi rises only for a new one and the column
        // ends with six different numbers.
        for (int messi = 0; messi < 6;) {
            // Drawing from 1..30 instead of 1..90 makes hits on the draw frequent enough to fill
            // more than the lowest classes.
            const auto n = static_cast<std::size_t>(1 + rnd.below(30));
            if (!preso[n]) preso[n] = true, ++messi;
        }
        Colonna c{};
        int k = 0, punti = 0;
        // Going up from 1 to 90 writes the column in sorted order.
        for (std::size_t n = 1; n <= 90; ++n)
            if (preso[n]) {
                c[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(n);
                // The expected score comes from the marks, number by number, without the bit
                // counting under test.
                punti += draw.ConteggiPunti[n] == 1;
            }
        cc.push_back(c);
        ++attesi[static_cast<std::size_t>(classe(punti, preso[26]))];
    }
    EXPECT_EQ(spoglioVideo(cc, draw).conti, attesi);
    // The switch is global. It is set back before the results are compared, so the tests that
    // follow don't run on the portable build.
    setPopcountInstruction(false);
    const EsitoSpoglioVideo portabile = spoglioVideo(cc, draw);
    setPopcountInstruction(true);
    EXPECT_EQ(portabile.conti, attesi);
    EXPECT_EQ(portabile.esaminate, 4500);
}

TEST(ColonneVideo, EstrazioneDiProvaConCapogiochi) {
    std::array<std::int32_t, 91> stati = inGioco(10);
    stati[3] = stati[8] = 2;
    // The checks hold for any correct draw, so they don't depend on which numbers a seed produces.
    for (std::uint64_t seme : {1u, 2u, 3u, 99u}) {
        PortableRandom rnd(seme);
        ColonnaSpoglio c;
        estrazioneDiProva(c, stati, 6, true, rnd);
        EXPECT_EQ(c.numeriEstratti(), 6);
        // State 2 makes 3 and 8 capogiochi, and with the option on both must be among the six
        // drawn numbers.
        EXPECT_EQ(c.ConteggiPunti[3], 1);
        EXPECT_EQ(c.ConteggiPunti[8], 1);
        const int j = c.ConteggiPunti[0];
        // Six of the ten numbers are drawn, so the Jolly is one of the four left; element 0 names
        // it and its own mark is 2.
        EXPECT_TRUE(j >= 1 && j <= 10 && c.ConteggiPunti[static_cast<std::size_t>(j)] == 2);
        for (int n = 11; n <= 90; ++n) EXPECT_EQ(c.ConteggiPunti[static_cast<std::size_t>(n)], 0);
    }
    // Six numbers: all drawn, no Jolly.
    PortableRandom rnd(5);
    ColonnaSpoglio c;
    estrazioneDiProva(c, inGioco(6), 6, true, rnd);
    EXPECT_EQ(c.numeriEstratti(), 6);
    // With no number left over, element 0 stays 0, which means no Jolly.
    EXPECT_EQ(c.ConteggiPunti[0], 0);
}

TEST(ColonneVideo, BarreDeiSegni) {
    const std::vector<Colonna> cc = {{1, 2, 3, 4, 5, 7},
                                     {7, 8, 9, 10, 11, 12},
                                     {1, 7, 20, 30, 40, 50},
                                     {60, 61, 62, 63, 64, 65}};
    const auto s = contaSegni(cc);
    // 7 is in the first three of the four columns, so its bar is 3/4 of 2060 = 1545.
    EXPECT_EQ(s[7], 3);
    EXPECT_EQ(altezzaBarra(s[7], 4, 2.06), 1545);
    EXPECT_EQ(altezzaBarra(1, 1, 2.06), 2060);
    EXPECT_EQ(altezzaBarra(2, 2, 2.08), 2080);
    // A total of 0 gives height 0 instead of a division by zero.
    EXPECT_EQ(altezzaBarra(3, 0, 2.08), 0);
}

TEST(ColonneVideo, DistribuzioneIntegraleDiSette) {
    // The seven columns of the integral system of 1..7: one row per stage.
    std::vector<Colonna> cc;
    // Each column leaves out one number, from 7 down to 1, so the first is 1 2 3 4 5 6.
    for (int escluso = 7; escluso >= 1; --escluso) {
        Colonna c{};
        std::size_t k = 0;
        for (int n = 1; n <= 7; ++n)
            if (n != escluso) c[k++] = static_cast<std::uint8_t>(n);
        cc.push_back(c);
    }
    DatiVincite d;
    d.colonne = cc;
    d.numeri = {1, 2, 3, 4, 5, 6, 7};
    d.thread = 2;
    int stadi = 0;
    const auto righe = distribuzioneVinciteVideo(d, '.', &stadi);
    // Six stages are completed, though only k = 3 to 6 give a row in this table.
    EXPECT_EQ(stadi, 6);
    using C = std::array<std::string, 8>;
    // Fields 1 to 5 count the columns with 6, 5, 4, 3 and 2 points. If 3 of the 7 numbers are
    // drawn, the 4 columns that leave out another number have all three, and the other 3 have two.
    // This holds for every draw, hence 100.000 and a single row per stage.
    const std::vector<RigaVincite> attese = {
        {C{"3", "", "", "", " 4", " 3", "", "100.000"}, TipoRiga::Classe},
        {C{}, TipoRiga::Separatore},
        {C{"4", "", "", " 3", " 4", " 0", "", "100.000"}, TipoRiga::Classe},
        {C{}, TipoRiga::Separatore},
        {C{"5", "", " 2", " 5", " 0", " 0", "", "100.000"}, TipoRiga::Classe},
        {C{}, TipoRiga::Separatore},
        {C{"Sei", " 1", " 6", " 0", " 0", " 0", "", "100.000"}, TipoRiga::Classe},
    };
    EXPECT_EQ(righe, attese);

    // Fewer system numbers than k, or a capogioco outside them: only separators.
    DatiVincite poche = d;
    // Two system numbers can't fill a draw of three or more, so the class rows vanish and the
    // three separators between the stages remain.
    poche.numeri = {1, 2};
    EXPECT_EQ(distribuzioneVinciteVideo(poche, '.').size(), 3u);
    DatiVincite fuori = d;
    fuori.capogiochi = {50};
    EXPECT_EQ(distribuzioneVinciteVideo(fuori, '.').size(), 3u);

    // A stop keeps the stages before it.
    std::stop_source stop;
    int fatti = 0;
    auto parziali = distribuzioneVinciteVideo(d, '.', &fatti, {}, stop.get_token(),
                                              [&](int k, const std::vector<RigaVincite>&) {
                                                  // The stop comes from inside the callback of stage
                                                  // 3, which is already complete: it still counts, its
                                                  // row is kept, and no separator for stage 4 follows.
                                                  if (k == 3) stop.request_stop();
                                              });
    EXPECT_EQ(fatti, 3);
    EXPECT_EQ(parziali.size(), 1u);
}

}  // namespace
}  // namespace klb::analysis

// The working selection from the search settings, and the settings file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

#include "core/archive/archive_full_view.h"
#include "core/archive/archive_tables.h"
#include "core/archive/delay_scans.h"
#include "core/archive/search_settings.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/atomic_file.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

namespace klb {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDataRoot;
using test::writeFile;

// 30 draws on Tuesdays, Thursdays and Saturdays from 01-01-2009 (Thursday)
// to 10-03-2009: 14 in January, 12 in February, 4 in March.
std::vector<std::string> fixture() {
    return *readTextLines(fs::path(KLB_FIXTURES_DIR) / "archive" / "selezione.cna");
}

void installa(const TempDataRoot& t) {
    fs::copy_file(fs::path(KLB_FIXTURES_DIR) / "archive" / "selezione.cna",
                  t.root().resolve(kFileArchivio), fs::copy_options::overwrite_existing);
}

ImpostazioniRicerca tutte(std::int64_t prima = 1, std::int64_t ultima = 30) {
    auto imp = ImpostazioniRicerca::predefinite(30);
    imp.selezione = true;
    imp.primaRiga = prima;
    imp.ultimaRiga = ultima;
    return imp;
}

TEST(WorkingSelection, FiltersOnTheFixtureArchive) {
    const auto arc = letturaRighe(fixture(), kFileArchivio);
    ASSERT_EQ(arc.righe.size(), 30u);
    struct Case {
        const char* what;
        ImpostazioniRicerca imp;
        std::int64_t count;
    };
    std::vector<Case> cases;
    cases.push_back({"all", tutte(), 30});
    cases.push_back({"first line 0 as 1", tutte(0, 30), 30});
    cases.push_back({"last 0", tutte(0, 0), 0});
    cases.push_back({"first above last", tutte(10, 5), 0});
    cases.push_back({"beyond the end", tutte(25, 99), 6});
    auto feb = tutte();
    feb.CheMese[2] = 0;
    cases.push_back({"no February", feb, 18});
    auto grayed = tutte();
    grayed.CheMese[2] = 2;
    cases.push_back({"grayed counts as on", grayed, 30});
    auto sat = tutte();
    sat.CheGiorno[6] = 0;
    cases.push_back({"no Saturday", sat, 20});
    auto first = tutte();
    first.CheSettimane[1] = 0;
    cases.push_back({"no first contest of the month", first, 27});
    auto firstFrom3 = tutte(3, 30);
    firstFrom3.CheSettimane[1] = 0;
    cases.push_back({"range from the third draw of January", firstFrom3, 25});
    auto fourteen = tutte();
    fourteen.CheSettimane[14] = 0;
    cases.push_back({"no 14th contest", fourteen, 29});
    auto none = tutte();
    for (int m = 1; m <= 12; ++m) none.CheMese[m] = 0;
    cases.push_back({"every month off", none, 0});
    for (const auto& c : cases) {
        EXPECT_EQ(contaConcorsiInGioco(arc, c.imp).conteggio, c.count) << c.what;
        auto sel = selezioneConcorsi(arc, c.imp);
        EXPECT_EQ(static_cast<std::int64_t>(sel.size()), c.count) << c.what;
        for (const auto& l : sel) EXPECT_EQ(l.size(), 31u);
    }
    EXPECT_EQ(selezioneConcorsi(arc, tutte())[4], arc.righe[4].substr(0, 31));
}

TEST(WorkingSelection, PreviewDatesAndTheLastLineFailingAFilter) {
    const auto arc = letturaRighe(fixture(), kFileArchivio);
    auto imp = tutte(1, 3);
    imp.CheGiorno[2] = 0;  // Tuesday 06-01-2009 is line 3
    auto a = contaConcorsiInGioco(arc, imp);
    EXPECT_EQ(a.conteggio, 2);
    EXPECT_EQ(a.dataPrima, "01-01-2009");
    EXPECT_EQ(a.dataUltima, "06-01-2009");
    auto empty = contaConcorsiInGioco(arc, tutte(0, 0));
    EXPECT_EQ(empty.dataPrima, "");
    EXPECT_EQ(empty.dataUltima, "");
    EXPECT_EQ(contaConcorsiInGioco(arc, tutte(5, 40)).dataUltima, "");
}

TEST(WorkingSelection, ContestsAfterTheFourteenthAndOddDates) {
    std::vector<std::string> arc;
    for (int d = 1; d <= 16; ++d)
        arc.push_back("01-02-03-04-05-0690" + std::string(d < 10 ? "0" : "") + std::to_string(d) +
                      "-05-2009");
    auto imp = tutte(1, 16);
    for (int c = 1; c <= 14; ++c) imp.CheSettimane[c] = 0;
    EXPECT_EQ(contaConcorsiInGioco(letturaRighe(arc, kFileArchivio), imp).conteggio, 2);

    // Not a date: the weekday test is skipped; month 13 passes the month test.
    std::vector<std::string> odd = {"01-02-03-04-05-069031-02-2009",
                                    "01-02-03-04-05-069001-13-2009"};
    auto no = tutte(1, 2);
    for (int d = 1; d <= 7; ++d) no.CheGiorno[d] = 0;
    EXPECT_EQ(contaConcorsiInGioco(letturaRighe(odd, kFileArchivio), no).conteggio, 2);
    EXPECT_EQ(giornoSettimana(1, 1, 2009), 4);
    EXPECT_EQ(giornoSettimana(29, 2, 2008), 5);
    EXPECT_EQ(giornoSettimana(29, 2, 2009), 0);
    EXPECT_EQ(giornoSettimana(1, 13, 2009), 0);
}

TEST(WorkingSelection, OkWritesTheSelectionSavesTheSettingsAndRunsTheScans) {
    TempDataRoot t;
    installa(t);
    StatoArchivio s;
    auto feb = tutte();
    feb.CheMese[1] = feb.CheMese[3] = 0;
    std::string err;
    ASSERT_TRUE(confermaRicerca(t.root(), feb, s, &err).riuscita) << err;
    EXPECT_EQ(s.NumColVincenti, 12);
    EXPECT_EQ(readTextLines(t.root().resolve(kFileSelezione))->size(), 12u);
    ASSERT_EQ(s.selezione.size(), 12u);
    EXPECT_EQ(s.selezione.front().data, "03-02-2009");
    EXPECT_EQ(s.selezione.front().concorso, 1);  // first of its year in the selection

    // Filters that keep nothing give the whole archive.
    auto none = tutte();
    for (int d = 1; d <= 7; ++d) none.CheGiorno[d] = 0;
    ASSERT_TRUE(confermaRicerca(t.root(), none, s, &err).riuscita) << err;
    EXPECT_EQ(s.NumColVincenti, 30);
    // "Tutti i concorsi" ignores the filters.
    none.selezione = false;
    ASSERT_TRUE(confermaRicerca(t.root(), none, s, &err).riuscita);
    EXPECT_EQ(s.NumColVincenti, 30);
    ImpostazioniRicerca back = ImpostazioniRicerca::predefinite(30);
    EXPECT_EQ(leggiImpostazioniRicerca(t.root(), back), 37);
    EXPECT_FALSE(back.selezione);
    EXPECT_EQ(back.CheGiorno[3], 0);
}

TEST(WorkingSelection, ClosingAfterAnArchiveSaveTakesTheWholeArchive) {
    TempDataRoot t;
    installa(t);
    StatoArchivio s;
    ASSERT_TRUE(confermaRicerca(t.root(), tutte(1, 5), s).riuscita);
    EXPECT_EQ(s.NumColVincenti, 5);
    ASSERT_TRUE(chiudiRicerca(t.root(), false, s).riuscita);
    EXPECT_EQ(s.NumColVincenti, 5);
    ASSERT_TRUE(chiudiRicerca(t.root(), true, s).riuscita);
    EXPECT_EQ(s.NumColVincenti, 30);
    EXPECT_EQ(s.RitardoNumeri[1], calcolaRitardiNumeri(s.selezione)[1]);
}

// `NumColVincenti` is the draws every reader counts: an empty line is a
// draw, a damaged line is none, in the archive the selection is made from
// as in the selection written.
TEST(WorkingSelection, EveryWriterCountsTheDrawsTheScansCount) {
    const std::string draw = "10-20-30-40-50-600101-01-2020";
    const struct {
        const char* nome;
        std::vector<std::string> righe;
        std::int32_t estrazioni;
    } casi[] = {{"vuota", {}, 0},
                {"estrazioni vuote", {draw, "", draw, ""}, 4},
                {"riga danneggiata", {draw, "xx-21-31-41-51-610102-01-2020", draw}, 2},
                {"solo danneggiate", {"xx-21-31-41-51-610102-01-2020"}, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TempDataRoot t;
        ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), c.righe));
        StatoArchivio s;
        ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
        EXPECT_EQ(s.NumColVincenti, c.estrazioni);
        EXPECT_EQ(s.selezione.size(), static_cast<std::size_t>(c.estrazioni));
        StatoArchivio letto;
        eseguiScansioniArchivio(t.root(), letto);
        EXPECT_EQ(letto.NumColVincenti, c.estrazioni);
        EXPECT_EQ(letto.erroreSelezione, "");
    }
}

// Each writer counts the selection as it writes it: its draws are those the
// next reading of the written file gives, field by field, over empty and
// damaged lines, prize texts the cut drops, years that change and filters
// that leave draws out.
TEST(WorkingSelection, TheDrawsWrittenAreTheDrawsReadBack) {
    TempDataRoot t;
    auto lines = test::archivioSintetico(400, 5, 200);
    for (std::size_t i = 0; i < lines.size(); i += 7)
        if (lines[i].size() == 31) lines[i] += "      1.234.567          50.000";
    lines[150] = "";
    lines[151] = "xx-21-31-41-51-610102-01-2020";
    lines[320] = "01-14-27-40-53-01" + lines[320].substr(17);
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    writeTextLines(t.root().resolve("vrel\\mio.cna"),
                   std::vector<std::string>(lines.begin(), lines.begin() + 151));
    auto filtri = ImpostazioniRicerca::predefinite(400);
    filtri.selezione = true;
    filtri.primaRiga = 20;
    filtri.ultimaRiga = 390;
    filtri.CheMese[3] = 0;
    filtri.CheGiorno[2] = 0;
    filtri.CheSettimane[2] = 0;
    const struct {
        const char* scrittore;
        std::function<ScritturaSelezione(StatoArchivio&)> scrivi;
    } casi[] = {
        {"tutto l'archivio", [&](StatoArchivio& s) { return scriviTuttoArchivio(t.root(), s); }},
        {"filtri", [&](StatoArchivio& s) { return scriviSelezioneConcorsi(t.root(), filtri, s); }},
        {"archivio personale",
         [&](StatoArchivio& s) { return apriArchivioPersonale(t.root(), "mio", s); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scrittore);
        StatoArchivio scritto;
        ASSERT_TRUE(c.scrivi(scritto).riuscita);
        StatoArchivio letto;
        eseguiScansioniArchivio(t.root(), letto);
        EXPECT_EQ(letto.erroreSelezione, "");
        EXPECT_EQ(scritto.NumColVincenti, letto.NumColVincenti);
        ASSERT_EQ(scritto.selezione.size(), letto.selezione.size());
        EXPECT_GT(scritto.selezione.size(), 100u);
        for (std::size_t k = 0; k < letto.selezione.size(); ++k) {
            const Estrazione &a = scritto.selezione[k], &b = letto.selezione[k];
            EXPECT_TRUE(a.data == b.data && a.giorno == b.giorno && a.mese == b.mese &&
                        a.anno == b.anno && a.concorso == b.concorso && a.numeri == b.numeri &&
                        a.jolly == b.jolly && a.superstar == b.superstar && a.premi == b.premi &&
                        a.riga == b.riga)
                << "draw " << k << " (line " << b.riga << ")";
        }
    }
}

// A line no reader takes is left out by every writer of the selection, by
// one rule: every other line of the file it is taken from stays, in its
// order, and the lines left out of the range written are named with the
// file. The mend of the selection itself is one of them.
TEST(WorkingSelection, ALineNoReaderTakesIsLeftOutByEveryWriterAndNamed) {
    auto righe = fixture();
    righe.resize(12);
    righe[2] = "01-14-27-40-53-01" + righe[2].substr(17);  // a number twice
    righe[6] = "14-01-27-40-53-66" + righe[6].substr(17);  // not ascending
    auto sane = righe;
    sane.erase(sane.begin() + 6);
    sane.erase(sane.begin() + 2);
    for (std::string& r : sane) r.resize(std::min<std::size_t>(r.size(), 31));  // as written
    const std::string danno =
        " è danneggiato alla riga 3: numeri non crescenti o ripetuti. Non "
        "sono estrazioni 2 righe (3, 7): sono lasciate fuori dalla "
        "selezione, che tiene le altre 10 righe.";
    const struct {
        const char* scrittore;
        std::function<ScritturaSelezione(const DataRoot&, StatoArchivio&)> scrivi;
        std::vector<std::string> scritte;
        std::string detto;
    } casi[] = {
        {"archivio personale",
         [](const DataRoot& r, StatoArchivio& s) { return apriArchivioPersonale(r, "mio", s); },
         sane, "Il file vrel\\mio.cna" + danno},
        {"tutto l'archivio",
         [](const DataRoot& r, StatoArchivio& s) { return scriviTuttoArchivio(r, s); }, sane,
         "Il file vrel\\archivio.cna" + danno},
        {"conferma delle impostazioni, righe 5..12",
         [](const DataRoot& r, StatoArchivio& s) { return confermaRicerca(r, tutte(5, 12), s); },
         std::vector<std::string>(sane.begin() + 3, sane.end()),
         "Il file vrel\\archivio.cna è danneggiato alla riga 7: numeri non crescenti o ripetuti. "
         "La riga è lasciata fuori dalla selezione, che tiene le altre 7 righe."},
        // Its lines were told before it is mended: it tells nothing.
        {"la selezione stessa",
         [](const DataRoot& r, StatoArchivio& s) {
             ScritturaSelezione w;
             w.riuscita = risanaSelezione(r, s);
             return w;
         },
         sane, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scrittore);
        TempDataRoot t;
        for (const char* f : {kFileArchivio, kFileSelezione, "vrel\\mio.cna"})
            ASSERT_TRUE(writeTextLines(t.root().resolve(f), righe));
        StatoArchivio s;
        const ScritturaSelezione w = c.scrivi(t.root(), s);
        ASSERT_TRUE(w.riuscita);
        EXPECT_EQ(*readTextLines(t.root().resolve(kFileSelezione)), c.scritte);
        EXPECT_EQ(s.NumColVincenti, static_cast<std::int32_t>(c.scritte.size()));
        EXPECT_EQ(w.lasciateFuori, c.detto);
    }
    // The scans of such a selection count it so, and tell it in the same
    // words, before anything is written.
    TempDataRoot t;
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileSelezione), righe));
    StatoArchivio s;
    EXPECT_FALSE(eseguiScansioniArchivio(t.root(), s));
    EXPECT_EQ(s.erroreScansione, "Il file vrel\\archivio2.cna" + danno);
    EXPECT_EQ(s.NumColVincenti, 10);
    EXPECT_EQ(*readTextLines(t.root().resolve(kFileSelezione)), righe);
}

// The one hint names the file that lacks the draws: the archive when it has
// none, else the selection taken from it; the scans keep the same words.
TEST(WorkingSelection, TheHintNamesTheFileWithoutDraws) {
    TempDataRoot t;
    const auto nomina = [](const std::string& h, const char* file) {
        return h.find(std::string("(") + file + ")") != std::string::npos;
    };
    const std::string senzaArchivio = avvisoNessunaEstrazione(t.root());
    EXPECT_TRUE(nomina(senzaArchivio, kFileArchivio)) << senzaArchivio;
    EXPECT_FALSE(nomina(senzaArchivio, kFileSelezione)) << senzaArchivio;
    StatoArchivio s;
    eseguiScansioniArchivio(t.root(), s);
    EXPECT_EQ(s.erroreSelezione, senzaArchivio);
    EXPECT_EQ(s.esitoSelezione, EsitoSelezione::NessunArchivio);
    EXPECT_EQ(avvisoSelezione(t.root(), 0, s.erroreArchivio, s.erroreSelezione, s.esitoSelezione),
              senzaArchivio);
    // Decided by what the reading found: the hint alone even beside an
    // older fault of the archive, and a fault is never taken for the hint.
    EXPECT_EQ(avvisoSelezione(t.root(), 0, "a", s.erroreSelezione, s.esitoSelezione),
              senzaArchivio);
    EXPECT_EQ(avvisoSelezione(t.root(), 0, "a", senzaArchivio, EsitoSelezione::Illeggibile),
              "a\n" + senzaArchivio);
    writeFile(t.root().resolve(kFileArchivio), "");  // an archive with no line yet
    EXPECT_EQ(avvisoNessunaEstrazione(t.root()), senzaArchivio);

    installa(t);
    writeFile(t.root().resolve(kFileSelezione), "");
    const std::string senzaSelezione = avvisoNessunaEstrazione(t.root());
    EXPECT_TRUE(nomina(senzaSelezione, kFileSelezione)) << senzaSelezione;
    constexpr EsitoSelezione letta = EsitoSelezione::Letta;
    EXPECT_EQ(avvisoSelezione(t.root(), 0, "", "", letta), senzaSelezione);
    // Another fault is told as it is; draws read leave no hint.
    EXPECT_EQ(avvisoSelezione(t.root(), 0, "", "guasto", EsitoSelezione::Illeggibile), "guasto");
    EXPECT_EQ(avvisoSelezione(t.root(), 3, "a", "b", letta), "a\nb");
    EXPECT_EQ(avvisoSelezione(t.root(), 3, "", "", letta), "");
}

// The disk reports an error on the folder once the new selection took the
// file's place: the state is the file's, and the error is told, naming it.
TEST(WorkingSelection, AFailedFlushAfterTheRenameIsTheNewSelection) {
    TempDataRoot t;
    installa(t);
    StatoArchivio s;
    ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
    writeFile(t.root().resolve("vrel\\mio.cna"),
              "01-02-03-04-05-069001-01-2009\r\n11-12-13-14-15-169003-01-2009\r\n");
    std::string err;
    setTestFault({TestFault::Tipo::CartellaNonSalvata, "archivio2.cna"});
    const ScritturaSelezione w = apriArchivioPersonale(t.root(), "mio", s, &err);
    setTestFault({});
    EXPECT_TRUE(w.riuscita);
    EXPECT_EQ(w.erroreDisco,
              "Il file vrel\\archivio2.cna è stato sostituito, ma il disco ha segnalato un "
              "errore: errore del disco in lettura o scrittura");
    EXPECT_EQ(readTextLines(t.root().resolve(kFileSelezione))->size(), 2u);
    EXPECT_EQ(s.NumColVincenti, 2);
}

// A chosen personal archive that gives way to the archive's draws is named,
// once, by the write that takes its place, whatever road it is; choosing
// another personal archive, or the archive itself, names none.
TEST(WorkingSelection, APersonalArchiveThatGivesWayIsNamed) {
    const std::string tutto =
        "La selezione non è più l'archivio personale vrel\\mio.cna: ora è tutto l'archivio "
        "vrel\\archivio.cna.";
    const std::string scelte =
        "La selezione non è più l'archivio personale vrel\\mio.cna: ora sono le estrazioni "
        "dell'archivio vrel\\archivio.cna scelte dalle impostazioni di ricerca.";
    ImpostazioniRicerca nessuna = tutte();
    nessuna.CheMese.fill(0);  // selects no draw: the whole archive then
    ImpostazioniRicerca gennaio = tutte();
    gennaio.CheMese.fill(0);
    gennaio.CheMese[1] = 1;
    struct Caso {
        const char* strada;
        std::function<ScritturaSelezione(const DataRoot&, StatoArchivio&)> scrivi;
        std::string detto, personale;
    };
    const Caso casi[] = {
        {"the whole archive",
         [](const DataRoot& r, StatoArchivio& s) { return scriviTuttoArchivio(r, s); }, tutto, ""},
        {"closing after the editor's save",
         [](const DataRoot& r, StatoArchivio& s) { return chiudiRicerca(r, true, s); }, tutto, ""},
        {"OK, every draw",
         [](const DataRoot& r, StatoArchivio& s) {
             return confermaRicerca(r, ImpostazioniRicerca::predefinite(30), s);
         },
         tutto, ""},
        {"OK, the settings' draws",
         [&](const DataRoot& r, StatoArchivio& s) { return confermaRicerca(r, gennaio, s); },
         scelte, ""},
        {"OK, settings that select none",
         [&](const DataRoot& r, StatoArchivio& s) { return confermaRicerca(r, nessuna, s); }, tutto,
         ""},
        {"another personal archive",
         [](const DataRoot& r, StatoArchivio& s) { return apriArchivioPersonale(r, "altro", s); },
         "", "vrel\\altro.cna"},
        {"the archive chosen",
         [](const DataRoot& r, StatoArchivio& s) {
             return apriArchivioPersonale(r, "archivio", s);
         },
         "", ""},
        // Its own notice says the selection is the whole archive now.
        {"a personal archive of no draw",
         [](const DataRoot& r, StatoArchivio& s) { return apriArchivioPersonale(r, "vuoto", s); },
         "", ""},
        {"closing with a selection",
         [](const DataRoot& r, StatoArchivio& s) { return chiudiRicerca(r, false, s); }, "",
         "vrel\\mio.cna"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.strada);
        TempDataRoot t;
        installa(t);
        writeFile(t.root().resolve("vrel\\mio.cna"), "01-02-03-04-05-069001-01-2009\r\n");
        writeFile(t.root().resolve("vrel\\altro.cna"), "11-12-13-14-15-169003-01-2009\r\n");
        writeFile(t.root().resolve("vrel\\vuoto.cna"), "");
        StatoArchivio s;
        const ScritturaSelezione scelta = apriArchivioPersonale(t.root(), "mio", s);
        ASSERT_TRUE(scelta.riuscita);
        EXPECT_EQ(scelta.personaleLasciato, "");
        EXPECT_EQ(s.archivioPersonale, "vrel\\mio.cna");
        const ScritturaSelezione w = c.scrivi(t.root(), s);
        ASSERT_TRUE(w.riuscita);
        EXPECT_EQ(w.personaleLasciato, c.detto);
        EXPECT_EQ(s.archivioPersonale, c.personale);
        // Told once: the next write names only what is still chosen.
        EXPECT_EQ(scriviTuttoArchivio(t.root(), s).personaleLasciato,
                  c.personale.empty()
                      ? std::string()
                      : "La selezione non è più l'archivio personale " + c.personale +
                            ": ora è tutto l'archivio vrel\\archivio.cna.");
    }
}

TEST(WorkingSelection, PersonalArchiveAsTheSelection) {
    TempDataRoot t;
    installa(t);
    StatoArchivio s;
    ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
    std::string err;
    EXPECT_FALSE(apriArchivioPersonale(t.root(), "manca", s, &err).riuscita);
    EXPECT_NE(err.find("manca"), std::string::npos);
    EXPECT_EQ(s.NumColVincenti, 30);  // left as it was
    EXPECT_EQ(readTextLines(t.root().resolve(kFileSelezione))->size(), 30u);

    writeFile(t.root().resolve("vrel\\mio.cna"),
              "01-02-03-04-05-069001-01-2009\r\n11-12-13-14-15-169003-01-2009\r\n");
    ASSERT_TRUE(apriArchivioPersonale(t.root(), "mio", s, &err).riuscita) << err;
    EXPECT_EQ(s.NumColVincenti, 2);
    const ScritturaSelezione tutto = apriArchivioPersonale(t.root(), "archivio", s, &err);
    ASSERT_TRUE(tutto.riuscita);
    EXPECT_EQ(s.NumColVincenti, 30);
    EXPECT_EQ(tutto.lasciateFuori, "");
    // One with a damaged line is chosen as every archive is: the line named
    // and left out.
    writeFile(t.root().resolve("vrel\\rotto.cna"),
              "01-02-03-04-05-999001-01-2009\r\n11-12-13-14-15-169003-01-2009\r\n");
    const ScritturaSelezione rotto = apriArchivioPersonale(t.root(), "rotto", s, &err);
    ASSERT_TRUE(rotto.riuscita) << err;
    EXPECT_EQ(s.NumColVincenti, 1);
    EXPECT_EQ(rotto.lasciateFuori,
              "Il file vrel\\rotto.cna è danneggiato alla riga 1: numero 99 non valido. La riga "
              "è lasciata fuori dalla selezione, che tiene l'altra riga.");
    ASSERT_TRUE(apriArchivioPersonale(t.root(), "archivio", s, &err).riuscita);
    EXPECT_FALSE(apriArchivioPersonale(t.root(), "../x", s, &err).riuscita);
    EXPECT_EQ(s.NumColVincenti, 30);
    // One with no draw gives the whole archive at once, and says so: not an
    // empty selection that closing the window would replace.
    const std::string tuttoArchivio =
        " non ha estrazioni: la selezione è tutto l'archivio vrel\\archivio.cna, con le sue 30 "
        "righe.";
    for (const auto& [file, testo, detto] : std::vector<std::array<std::string, 3>>{
             {"rotte", "01-02-03-04-05-999001-01-2009\r\n11-12-13-14-15-999003-01-2009\r\n",
              "Il file vrel\\rotte.cna è danneggiato alla riga 1: numero 99 non valido. Le righe "
              "che non sono estrazioni sono 2 e non sono contate. L'archivio vrel\\rotte.cna" +
                  tuttoArchivio},
             {"nulla", "", "L'archivio vrel\\nulla.cna" + tuttoArchivio}}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(apriArchivioPersonale(t.root(), "rotto", s, &err).riuscita);
        writeFile(t.root().resolve("vrel\\" + file + ".cna"), testo);
        const ScritturaSelezione w = apriArchivioPersonale(t.root(), file, s, &err);
        ASSERT_TRUE(w.riuscita) << err;
        EXPECT_TRUE(w.tuttoArchivio);
        EXPECT_EQ(w.lasciateFuori, detto);
        EXPECT_EQ(s.NumColVincenti, 30);
        auto attese = *readTextLines(t.root().resolve(kFileArchivio));
        for (std::string& r : attese) r.resize(std::min<std::size_t>(r.size(), 31));
        EXPECT_EQ(*readTextLines(t.root().resolve(kFileSelezione)), attese);
    }
}

TEST(SearchSettings, FileLayoutAndReadingRules) {
    TempDataRoot t;
    auto imp = ImpostazioniRicerca::predefinite(3000);
    EXPECT_EQ(leggiImpostazioniRicerca(t.root(), imp), 0);  // missing: defaults stay
    EXPECT_EQ(imp.ultimaRiga, 3000);
    imp.CheMese[1] = 0;
    imp.CheGiorno[7] = 2;
    imp.selezione = true;
    imp.primaRiga = 12;
    imp.ultimaRiga = 345;
    ASSERT_TRUE(salvaImpostazioniRicerca(t.root(), imp));
    const std::string text = readFile(t.root().resolve(kFileRicerca));
    EXPECT_EQ(text.substr(0, 10), " 0 \r\n 1 \r\n");
    EXPECT_NE(text.find(" 2 \r\n 0 \r\n-1 \r\n 12 \r\n 345 \r\n"), std::string::npos);
    auto back = ImpostazioniRicerca::predefinite(0);
    EXPECT_EQ(leggiImpostazioniRicerca(t.root(), back), 37);
    EXPECT_EQ(back.CheMese, imp.CheMese);
    EXPECT_EQ(back.CheGiorno, imp.CheGiorno);
    EXPECT_TRUE(back.selezione);
    EXPECT_EQ(back.primaRiga, 12);
    EXPECT_EQ(back.ultimaRiga, 345);

    // Both modes 0 read as "Tutti"; both set end as "Selezione".
    std::string lines;
    for (int i = 0; i < 33; ++i) lines += " 1 \r\n";
    writeFile(t.root().resolve(kFileRicerca), lines + " 0 \r\n 0 \r\n");
    back.selezione = true;
    EXPECT_EQ(leggiImpostazioniRicerca(t.root(), back), 35);
    EXPECT_FALSE(back.selezione);
    EXPECT_EQ(back.ultimaRiga, 345);  // not in the file: kept
    writeFile(t.root().resolve(kFileRicerca), lines + "-1 \r\n-1 \r\n");
    leggiImpostazioniRicerca(t.root(), back);
    EXPECT_TRUE(back.selezione);
    // A bad value stops the reading there: a letter, a number with a tail,
    // two numbers on one line.
    for (const char* bad : {" x ", " 1x ", " 0 1 ", " 1.0 "}) {
        writeFile(t.root().resolve(kFileRicerca), std::string(" 0 \r\n") + bad + "\r\n 0 \r\n");
        auto partial = ImpostazioniRicerca::predefinite(5);
        EXPECT_EQ(leggiImpostazioniRicerca(t.root(), partial), 1) << bad;
        EXPECT_EQ(partial.CheMese[1], 0);
        EXPECT_EQ(partial.CheMese[2], 1) << bad;
        EXPECT_EQ(partial.CheMese[3], 1) << bad;
    }
}

// The range labels by their year text as the archive runs: a count that
// restarts at 1 whenever a line's year text differs from the line before's.
// An empty draw's text is empty, so it is a year of its own wherever it
// lies; line 0 has no year and count 0.
TEST(SearchSettings, RangeLabelsCountEveryLineByItsYearText) {
    auto riga = [](int giorno, int anno) {
        return "01-02-03-04-05-0607" + test::dueCifre(giorno % 28 + 1) + "-03-" +
               std::to_string(anno);
    };
    std::vector<std::string> righe;
    for (int k = 1; k <= 96; ++k) righe.push_back(riga(k, 1950));   // lines 1..96
    for (int k = 1; k <= 500; ++k) righe.push_back(riga(k, 1951));  // lines 97..596
    righe[200] = "";                                                // line 201: an empty draw
    righe[401] = "";                                                // line 402
    righe[402] = "";                                                // line 403
    righe.insert(righe.begin(), "");                                // line 1: an empty draw
    const IndiceArchivio idx = indiceArchivio(letturaRighe(righe, kFileArchivio));
    ASSERT_EQ(idx.righe(), 597);
    const struct {
        std::int64_t riga;
        const char* etichetta;
    } casi[] = {
        {0, "  Concorso  0"},         // no line: no year, 0
        {1, "  Concorso  1"},         // an empty draw first: the count starts
        {2, "1950  Concorso  1"},     // a year after it starts afresh
        {97, "1950  Concorso  96"},   // the last of 1950
        {98, "1951  Concorso  1"},    // a change of year
        {194, "1951  Concorso  97"},  // full lines as ever
        {201, "1951  Concorso  104"}, {202, "  Concorso  1"},  // an empty draw is a year of its own
        {203, "1951  Concorso  1"},  // and the year after it counts afresh
        {403, "  Concorso  1"},       {404, "  Concorso  2"},  // two empty draws in a row count on
        {405, "1951  Concorso  1"},   {597, "1951  Concorso  193"},
        {598, "  Concorso  1"},  // past the end: no year text, a count of its own
        {600, "  Concorso  3"},
    };
    for (const auto& c : casi) EXPECT_EQ(etichettaConcorso(idx, c.riga), c.etichetta) << c.riga;
    // An archive ending in an empty draw goes on counting past its end.
    const IndiceArchivio finale = indiceArchivio(letturaRighe({riga(1, 2009), ""}, kFileArchivio));
    EXPECT_EQ(etichettaConcorso(finale, 2), "  Concorso  1");
    EXPECT_EQ(etichettaConcorso(finale, 4), "  Concorso  3");
}

TEST(SearchSettings, RangeLabels) {
    auto idx = indiceArchivio(letturaRighe(fixture(), kFileArchivio));
    EXPECT_EQ(idx.righe(), 30);
    EXPECT_EQ(idx.ultimaData, "10-03-2009");
    EXPECT_EQ(etichettaConcorso(idx, 1), "2009  Concorso  1");
    EXPECT_EQ(etichettaConcorso(idx, 16), "2009  Concorso  16");
    EXPECT_EQ(etichettaConcorso(idx, 0), "  Concorso  0");
    std::vector<std::string> twoYears = {"01-02-03-04-05-069030-12-2008",
                                         "01-02-03-04-05-069002-01-2009"};
    EXPECT_EQ(etichettaConcorso(indiceArchivio(letturaRighe(twoYears, kFileArchivio)), 2),
              "2009  Concorso  1");
    // Past the archive's end a line has no year and the count goes on; past
    // the year index there is no label at all.
    EXPECT_EQ(etichettaConcorso(idx, 33), "  Concorso  3");
    EXPECT_EQ(etichettaConcorso(idx, 20000), "  Concorso  19970");
    EXPECT_EQ(etichettaConcorso(idx, 20001), std::nullopt);
    EXPECT_EQ(estrazioniNellIntervallo(0, 30), 30);
    EXPECT_EQ(estrazioniNellIntervallo(1, 1), 1);
    EXPECT_EQ(estrazioniNellIntervallo(9, 3), 0);
    EXPECT_EQ(correggiValoreIntervallo(99999, 3000), 3000);
    EXPECT_EQ(correggiValoreIntervallo(0, 3000), 0);
    EXPECT_EQ(correggiValoreIntervallo(-4, 3000), 0);
    EXPECT_EQ(preparaIntervallo(TempDataRoot().root()).righe(), 0);
}

// The window's labels count the draws of the year through the archive's one
// reading: a text line and an empty line do not break the count, and a
// UTF-8 mark at the start of the file is passed over, as in the full view.
TEST(SearchSettings, LabelsCountTheDrawsOfTheYear) {
    std::vector<std::string> righe;
    for (int d = 1; d <= 20; ++d)
        righe.push_back("01-02-03-04-05-0607" + test::dueCifre(d) + "-01-2020");
    righe.insert(righe.begin() + 11, {"Estrazioni del 2020", ""});
    TempDataRoot t;
    writeFile(
        t.root().resolve(kFileArchivio), "\xEF\xBB\xBF" + [&] {
            std::string testo;
            for (const auto& r : righe) testo += r + "\r\n";
            return testo;
        }());
    const IndiceArchivio idx = preparaIntervallo(t.root());
    EXPECT_EQ(idx.righe(), 22);
    EXPECT_EQ(etichettaConcorso(idx, 1), "2020  Concorso  1");
    EXPECT_EQ(etichettaConcorso(idx, 11), "2020  Concorso  11");
    // The text line and the empty line have no year text: one count of
    // their own, and the draws after them count afresh.
    EXPECT_EQ(etichettaConcorso(idx, 12), "  Concorso  1");
    EXPECT_EQ(etichettaConcorso(idx, 13), "  Concorso  2");
    EXPECT_EQ(etichettaConcorso(idx, 14), "2020  Concorso  1");
    EXPECT_EQ(etichettaConcorso(idx, 22), "2020  Concorso  9");
    const auto vista = caricaArchivioTutto(t.root());
    ASSERT_EQ(vista.size(), 22u);  // the text line is a row of its own, marked
    EXPECT_EQ(vista.front().numeri, "01-02-03-04-05-06");
    EXPECT_EQ(vista.front().data, "01-01-2020");
    EXPECT_TRUE(vista[11].danneggiata);
    const LetturaEstrazioni l = leggiFileArchivio(t.root());
    EXPECT_EQ(contaConcorsiInGioco(l, ImpostazioniRicerca::predefinite(22)).dataPrima,
              "01-01-2020");
}

// The selection's own lines no reader takes are each named with the line of
// the user's file they came from: a personal archive's first, then the
// archive's; a line found in neither is named alone. The scans tell it so,
// the origins looked up when it is told.
TEST(WorkingSelection, ItsDamagedLinesAreNamedInTheFileTheyCameFrom) {
    TempDataRoot t;
    auto archivio = test::archivioSintetico(12, 3);
    auto fuoriOrdine = [](const std::string& r) {
        return r.substr(3, 3) + r.substr(0, 3) + r.substr(6);
    };
    archivio[9] = fuoriOrdine(archivio[9]);  // archive line 10
    // mio.cna's line 3, in the archive too (line 5), as when it was cut from it.
    const std::string daMio = fuoriOrdine(archivio[0]);
    archivio[4] = daMio;
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), archivio));
    ASSERT_TRUE(writeTextLines(t.root().resolve("vrel\\mio.cna"),
                               {archivio[1], archivio[2], daMio + "      1.000.000"}));
    const std::string altrove = "90-89-88-87-86-850101-01-2009";
    ASSERT_TRUE(
        writeTextLines(t.root().resolve(kFileSelezione),
                       {archivio[1], archivio[9].substr(0, 31), archivio[3], daMio, altrove}));
    StatoArchivio s;
    EXPECT_FALSE(eseguiScansioniArchivio(t.root(), s));
    // The scans read no file but the selection: a scan costs what a clean
    // one does, and the origins are looked up only when told.
    EXPECT_EQ(s.erroreScansione.find(" dalla riga"), std::string::npos) << s.erroreScansione;
    EXPECT_EQ(avvisoScansione(t.root(), s),
              "Il file vrel\\archivio2.cna è danneggiato alla riga 2: numeri non crescenti o "
              "ripetuti. Non sono estrazioni 3 righe (2 dalla riga 10 di vrel\\archivio.cna, 4 "
              "dalla riga 3 di vrel\\mio.cna, 5): sono lasciate fuori dalla selezione, che "
              "tiene le altre 2 righe.");
    // One line alone: its origin in a sentence of its own.
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileSelezione), {archivio[1], daMio}));
    EXPECT_EQ(avvisoRigheSelezione(t.root(), leggiSelezione(t.root())),
              "Il file vrel\\archivio2.cna è danneggiato alla riga 2: numeri non crescenti o "
              "ripetuti. Viene dalla riga 3 di vrel\\mio.cna. La riga è lasciata fuori dalla "
              "selezione, che tiene l'altra riga.");
}

// A FIFO nobody writes in the place of the archive, of the selection or of
// a personal archive holds up no reader: each is named with what is there,
// the selection is left as it was, and the start is told both.
TEST(WorkingSelection, AFifoInTheirPlaceIsNamedAndHoldsUpNoReader) {
    TempDataRoot t;
    const std::string fifo = "Impossibile leggere il file ";
    const std::string perche = ": al suo posto c'è una FIFO.";
    auto archivio = test::archivioSintetico(5, 3);
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileArchivio), archivio));
    StatoArchivio s;
    ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
    const auto mio = t.root().resolve("vrel\\mio.cna");
    ASSERT_EQ(::mkfifo(mio.c_str(), 0600), 0);
    EXPECT_TRUE(test::endsWithoutAWriter(mio, [&] {
        std::string errore;
        EXPECT_FALSE(apriArchivioPersonale(t.root(), "mio", s, &errore).riuscita);
        EXPECT_EQ(errore, fifo + "vrel\\mio.cna" + perche);
    }));
    EXPECT_EQ(s.NumColVincenti, 5);
    EXPECT_TRUE(estrazioniNonLette(t.root()).empty());
    for (const char* rel : {kFileSelezione, kFileArchivio}) {
        const auto file = t.root().resolve(rel);
        std::filesystem::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        EXPECT_TRUE(test::endsWithoutAWriter(file, [&] {
            eseguiScansioniArchivio(t.root(), s);
            EXPECT_EQ(leggiFileArchivio(t.root()).errore,
                      rel == kFileArchivio ? fifo + kFileArchivio + perche : "");
            EXPECT_EQ(s.erroreSelezione, fifo + kFileSelezione + perche);
        }));
    }
    EXPECT_EQ(
        estrazioniNonLette(t.root()),
        (std::vector<std::string>{fifo + kFileArchivio + perche, fifo + kFileSelezione + perche}));
}

}  // namespace
}  // namespace klb

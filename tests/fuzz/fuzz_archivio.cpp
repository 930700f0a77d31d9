// The archive of draws and its working selection as every reader takes them:
// the draw reader, the archive's own reading, the selection written from it,
// the editor's model and a row typed into it, the full view, the range index of the
// search settings, the preview, the delay scans, the line counter, the draw
// archive turned into the pseudo-system "archivio" and the scrutiny's last
// draws.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/analysis/scrutiny.h"
#include "core/archive/archive_file.h"
#include "core/archive/archive_full_view.h"
#include "core/archive/archive_state.h"
#include "core/archive/archive_tables.h"
#include "core/archive/delay_scans.h"
#include "core/archive/search_settings.h"
#include "core/archive/working_selection.h"
#include "core/stats/forecast_stats.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto bytes = fuzz::testo(data, size);
    const auto a = fuzz::scrivi(kFileArchivio, bytes);
    fuzz::scrivi(kFileSelezione, bytes);
    leggiEstrazioni(a, kFileArchivio);
    {
        // The editor: a row for every line it shows, each judged as the
        // reading judges its line.
        const GrigliaArchivio g = leggiArchivio(fuzz::radice());
        const LetturaEstrazioni l = leggiFileArchivio(fuzz::radice());
        if (g.righe.size() + static_cast<std::size_t>(g.RigheEscluse) != l.righe.size())
            fuzz::guasto("the editor has not one row for every line");
        for (std::size_t k = 0; k < g.righe.size(); ++k) {
            const std::size_t riga = static_cast<std::size_t>(g.RigheEscluse) + k + 1;
            if (g.righe[k].danneggiata() !=
                std::binary_search(l.scartate.begin(), l.scartate.end(), riga))
                fuzz::guasto("the editor judges a row otherwise than the reading");
        }
    }
    {
        // The input typed as a row's five cells (a fifth of it each, tabs and
        // line breaks included): the line holds neither, and the row shows
        // the cells its line gives, unless the cells were refused.
        const std::string t = cp1252ToUtf8(bytes);
        std::array<std::string, 5> celle;
        for (std::size_t k = 0; k < 5; ++k)
            celle[k] = t.substr(t.size() * k / 5, t.size() * (k + 1) / 5 - t.size() * k / 5);
        GrigliaArchivio g;
        aggiungiRigaGriglia(g, celle);
        const RigaGrigliaArchivio& r = g.righe.back();
        if (r.linea().find_first_of("\t\r\n") != std::string::npos)
            fuzz::guasto("a typed cell put a tab or a line break in the line");
        if (r.problemaCelle().empty() && r.celle() != celleDaRiga(r.linea()))
            fuzz::guasto("a typed row shows other cells than its line gives");
        if (!r.problemaCelle().empty() && !r.danneggiata())
            fuzz::guasto("a refused row is taken as a draw");
        // Nothing typed is taken that the rule of a draw refuses.
        if (!r.danneggiata() && controllaRigaArchivio(r.linea()))
            fuzz::guasto("a typed row the rule of a draw refuses is taken");
    }
    {
        // The full view: a row for every line, marked where the reading names one.
        const auto vista = caricaArchivioTutto(fuzz::radice());
        const LetturaEstrazioni l = leggiFileArchivio(fuzz::radice());
        std::size_t marcate = 0;
        for (const RigaVistaCompleta& v : vista) marcate += v.danneggiata ? 1 : 0;
        if (vista.size() != l.righe.size() || marcate != l.scartate.size())
            fuzz::guasto("the full view has not one row for every line");
    }
    const IndiceArchivio idx = preparaIntervallo(fuzz::radice());
    etichettaConcorso(idx, idx.righe());
    // The one reading of the archive: every line is a draw (an empty one
    // included) or named as damaged, and the search window counts the same.
    const LetturaEstrazioni letto = leggiFileArchivio(fuzz::radice());
    for (std::size_t riga : letto.scartate)
        if (analizzaRiga(letto.righe[riga - 1])) fuzz::guasto("a draw was set aside");
    if (letto.estrazioni.size() + letto.scartate.size() != letto.righe.size())
        fuzz::guasto("a line is neither a draw nor damaged");
    // Every draw taken is six different numbers in ascending order, as every
    // figure that reads a place takes them.
    for (const Estrazione& e : letto.estrazioni)
        if (!e.vuota() && !std::is_sorted(e.numeri.begin(), e.numeri.end(), std::less_equal<>()))
            fuzz::guasto("a draw's numbers are not ascending");
    const auto imp =
        ImpostazioniRicerca::predefinite(static_cast<std::int64_t>(letto.righe.size()));
    if (contaConcorsiInGioco(letto, imp).conteggio !=
            static_cast<std::int64_t>(letto.estrazioni.size()) ||
        selezioneConcorsi(letto, imp).size() != letto.estrazioni.size())
        fuzz::guasto("the search window counts other draws than the reading");
    StatoArchivio s;
    eseguiScansioniArchivio(fuzz::radice(), s);
    // The selection (written with the archive's bytes) counts the draws its
    // reading takes, and tells a line it refuses; written again without such
    // lines, it holds the same draws and reads whole.
    if (s.selezione.size() != letto.estrazioni.size() ||
        s.erroreScansione.empty() != letto.scartate.empty())
        fuzz::guasto("the selection's scans count other draws than its reading");
    if (risanaSelezione(fuzz::radice(), s)) {
        const LetturaEstrazioni risanata = leggiSelezione(fuzz::radice());
        if (!risanata.scartate.empty() || !s.erroreScansione.empty() ||
            s.selezione.size() != letto.estrazioni.size() ||
            risanata.estrazioni.size() != letto.estrazioni.size())
            fuzz::guasto("the selection written without its damaged lines is not its other draws");
        for (std::size_t k = 0; k < s.selezione.size(); ++k)
            if (s.selezione[k].numeri != letto.estrazioni[k].numeri)
                fuzz::guasto("the selection written again holds other draws");
    }
    leggiArchivioLavoro(fuzz::radice());
    convertiArchivioInSistema(fuzz::radice());
    // Just converted: the pseudo-system is up to date.
    if (controllaArchivioInSistema(fuzz::radice(), leggiFileArchivio(fuzz::radice())))
        fuzz::guasto("the converted archive is out of date");
    analysis::ultimeColonneArchivio(fuzz::radice());
    // Last, as it rewrites the selection: the selection written from the
    // archive holds its draws, so it reads whole, with as many draws.
    if (scriviTuttoArchivio(fuzz::radice(), s).riuscita) {
        eseguiScansioniArchivio(fuzz::radice(), s);
        if (!s.erroreSelezione.empty() || s.selezione.size() != letto.estrazioni.size() ||
            s.NumColVincenti != static_cast<std::int32_t>(letto.estrazioni.size()))
            fuzz::guasto("the selection of the archive's draws counts other draws");
    }
    return 0;
}

/*
 * Holds a list of six-number columns beside a running count of the columns that hold each number,
 * and keeps the two in step through every edit. The two loaders fill the list through `aggiungi`,
 * checking the size limit before they read and the stop token every `kPasso` columns. From there
 * the list either goes back to the current system or to a saved pair of files, or a row range is
 * copied out by `preparaColonneLavoro` so that analyses work on their own data. The grid functions
 * turn clicks into a column or a draw, and `spoglioVideo` classifies columns against that draw.
 * Arrays of 91 are indexed by the number itself, so element 0 is not one of the 90 numbers.
 */
#include "core/analysis/colonne_video.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/win_distribution.h"
#include "core/analysis/win_graph.h"
#include "core/base/datapaths.h"
#include "core/base/popcount.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/develop/insieme90.h"
#include "core/system/columnar_system.h"
#include "core/system/definition_file.h"
#include "core/system/saved_columns.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb::analysis {

// --- the column text -------------------------------------------------------

std::string testoColonnaVideo(const Colonna& c) {
    // Six numbers take at most 6 characters each after these two blanks, hence the 38 reserved. A
    // one-digit number takes 1+1+4 = 6 characters and a two-digit one 1+2+2 = 5, the steps that
    // `leggiTestoColonnaVideo` relies on.
    std::string t = "  ";
    t.reserve(38);
    for (std::uint8_t n : c) {
        t += ' ';
        t += std::to_string(n);
        t += n <= 9 ? "    " : "  ";
    }
    return t;
}

Colonna leggiTestoColonnaVideo(std::string_view testo) {
    Colonna c{};
    // Index 3 follows the two leading blanks and the first number's own blank. With 7 and 12 as
    // the first numbers, 7 stands at index 3 and 12 at 3+6 = 9.
    std::size_t p = 3;
    for (int i = 0; i < 6 && p < testo.size(); ++i) {
        int v = 0;
        // Non-digits are skipped, so the blank after a one-digit number leaves its value alone.
        // The second bound lets a text end in the middle of a number.
        for (std::size_t k = p; k < p + 2 && k < testo.size(); ++k)
            if (testo[k] >= '0' && testo[k] <= '9') v = v * 10 + (testo[k] - '0');
        c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
        // The step depends on the value just read, so one misread number shifts all those after
        // it.
        p += v > 9 ? 5 : 6;
    }
    return c;
}

// --- the list ------------------------------------------------------------------

namespace {

// Every column of the list is of 1..90: a saved system's as its reader
// takes it, the current system's as loaded (one outside is refused), an
// entry as marked on the grid.
void conta(std::array<std::int32_t, 91>& presenze, const Colonna& c, int segno) {
    // `segno` is +1 when a column enters the list and -1 when it leaves. The number is used as an
    // index without a check, so callers must hand in nothing above 90.
    for (std::uint8_t n : c) presenze[n] += segno;
}

Colonna ordinata(Colonna c) {
    std::sort(c.begin(), c.end());
    return c;
}

std::vector<int> comuniATutte(const std::array<std::int32_t, 91>& presenze, std::int64_t righe) {
    // A number belongs to every column when its count equals the number of rows, which holds as
    // long as no column repeats a number. Without the test on `righe`, an empty list would match
    // all 90 numbers, since each count of 0 equals 0 rows.
    std::vector<int> out;
    if (righe <= 0) return out;
    for (int n = 1; n <= 90; ++n)
        if (presenze[static_cast<std::size_t>(n)] == righe) out.push_back(n);
    return out;
}

}  // namespace

std::vector<int> ListaColonne::capogiochi() const { return comuniATutte(PresenzeNumeri, numero()); }

void ListaColonne::elimina(std::int32_t da, std::int32_t a) {
    // Swap first, then clamp: on a list of 4 rows, 6 and 3 become 3..6 and then 3..4. A range
    // wholly outside the list ends with `da` above `a` and deletes nothing.
    if (da > a) std::swap(da, a);
    da = std::max(da, 1);
    a = std::min(a, numero());
    if (da > a) return;
    // The counts are lowered while the columns are still there to be read; the erase must come
    // after.
    for (std::int32_t j = da; j <= a; ++j)
        conta(PresenzeNumeri, colonne[static_cast<std::size_t>(j - 1)], -1);
    colonne.erase(colonne.begin() + (da - 1), colonne.begin() + a);
}

bool ListaColonne::inserisci(Colonna c) {
    // The limit is tested before the column is added, so the list can reach `kMaxColonneVideo`
    // exactly and a refused column leaves list and counts as they were.
    if (numero() >= kMaxColonneVideo) return false;
    aggiungi(ordinata(c));
    return true;
}

void ListaColonne::modifica(std::int32_t riga, Colonna c) {
    // A row outside the list is ignored without notice to the caller.
    if (riga < 1 || riga > numero()) return;
    Colonna& v = colonne[static_cast<std::size_t>(riga - 1)];
    // The old column has to be uncounted before it is overwritten through the reference, or its
    // numbers would stay in the presences for good.
    conta(PresenzeNumeri, v, -1);
    v = ordinata(c);
    conta(PresenzeNumeri, v, +1);
}

// Neither sorts nor tests the limit, unlike `inserisci`; the loaders compare the declared count
// with the limit before they start.
void ListaColonne::aggiungi(const Colonna& c) {
    colonne.push_back(c);
    conta(PresenzeNumeri, c, +1);
}

// Rebuilds the counts from the columns alone, whatever the counts held before.
void ListaColonne::ricalcola() {
    PresenzeNumeri.fill(0);
    for (const Colonna& c : colonne) conta(PresenzeNumeri, c, +1);
}

// --- loading -------------------------------------------------------------------

namespace {

using Stato = EsitoCaricamento::Stato;

// Progress and the stop check every this many columns.
constexpr std::int64_t kPasso = 2000;

bool avanza(const ProgressSink& progress, const std::stop_token& stop, std::int64_t fatte,
            std::int64_t totale) {
    // Between multiples of `kPasso` the answer is true without a look at the token, so a stop is
    // noticed at 2000, 4000 and so on, and a load of fewer columns runs to its end. False means
    // stop.
    if (fatte % kPasso != 0) return true;
    ProgressReport r;
    r.done = fatte;
    r.total = totale;
    report(progress, r);
    return !stop.stop_requested();
}

EsitoCaricamento fallito(EsitoCaricamento e, const std::string& file, const std::string& perche) {
    // The list is emptied so that a half-read system cannot be shown or saved; the count, states
    // and kind line already read stay in the result.
    e.stato = Stato::Errore;
    e.lista = {};
    e.errore = file + ": " + perche;
    return e;
}

}  // namespace

EsitoCaricamento caricaColonneCorrenti(const DataRoot& root, const SistemaCorrente& sys,
                                       const MatriceColonne& store, const ProgressSink& progress,
                                       std::stop_token stop) {
    EsitoCaricamento e;
    e.pronostico = sys.StatoNumeriPronostico;
    e.TipoSistema = sys.TipoSistema;
    e.conteggio = sys.righeSistema();
    // Refused before any memory is reserved or column read; `conteggio` stays set, so the caller
    // can still tell how many there are.
    if (e.conteggio > kMaxColonneVideo) {
        e.stato = Stato::TroppeColonne;
        return e;
    }
    e.lista.colonne.reserve(static_cast<std::size_t>(e.conteggio));
    // The callback returns false for two different reasons, and these flags tell them apart
    // afterwards.
    bool fermato = false, fuori = false;
    const bool ok = perOgniColonna(root, sys, store, [&](const Colonna& c) {
        // Checked before `aggiungi`, because a number above 90 would write past the end of the
        // presence counts.
        for (std::uint8_t n : c) fuori = fuori || n > 90;
        if (fuori) return false;
        e.lista.aggiungi(c);
        if (!avanza(progress, stop, e.lista.numero(), e.conteggio)) fermato = true;
        return !fermato;
    });
    // Tested ahead of `ok`, so that a stop asked for by the user is reported as a stop and not as
    // missing columns.
    if (fermato) {
        e.stato = Stato::Fermato;
        e.lista = {};
        return e;
    }
    if (!ok || fuori) return fallito(std::move(e), "klb\\klb.klb", "colonne mancanti o non valide");
    return e;
}

EsitoCaricamento caricaColonneSalvate(const DataRoot& root, const std::string& nome,
                                      const ProgressSink& progress, std::stop_token stop) {
    EsitoCaricamento e;
    const std::string qdf = "klb\\" + nome + ".qdf", cna = "klb\\" + nome + ".cna";
    auto righe = readTextLines(root.resolve(qdf));
    if (!righe) return fallito(std::move(e), qdf, "il file non si legge");
    // The head, as every reader of a saved system takes it: an empty
    // definition is refused too, as a save from the window would write an
    // empty list over the column file.
    const RigheDefinizione conto = righeDefinizione(*righe);
    if (!conto.errore.empty()) return fallito(std::move(e), qdf, conto.errore);
    // The definition's states start at index 0 and the list's at 1, so the state of number 90
    // comes from index 89.
    for (int n = 1; n <= 90; ++n)
        e.pronostico[static_cast<std::size_t>(n)] =
            conto.pronostico[static_cast<std::size_t>(n - 1)];
    e.TipoSistema = conto.tipo.value_or("");
    e.conteggio = conto.righe;
    if (e.conteggio > kMaxColonneVideo) {
        e.stato = Stato::TroppeColonne;
        return e;
    }
    // A definition that declares no columns is a successful load of an empty list, and the .cna
    // file is not opened.
    if (e.conteggio == 0) return e;
    LettoreSistemaSalvato in(root.resolve(cna), nome, e.conteggio);
    if (!in.aperto()) return fallito(std::move(e), cna, "il file non si legge");
    e.lista.colonne.reserve(static_cast<std::size_t>(e.conteggio));
    const std::int64_t dichiarate = e.conteggio;
    bool fermato = false;
    const bool letto = in.perOgniColonna([&](const Colonna& c) {
        e.lista.aggiungi(c);
        // Progress follows the reader's line number rather than the list size, as the declared
        // total also counts lines that hold an empty draw.
        fermato = !avanza(progress, stop, in.numeroRiga(), dichiarate);
        return !fermato;
    });
    // A read failure takes precedence over a stop here, and its text comes from the reader itself.
    if (!letto) return fallito(std::move(e), cna, in.errore());
    if (fermato) {
        e.stato = Stato::Fermato;
        e.lista = {};
        return e;
    }
    e.conteggio -= in.vuote();  // the empty draws of "archivio" are no columns
    return e;
}

// --- saving --------------------------------------------------------------------

bool conservaNelSistemaCorrente(const ListaColonne& lista, const SistemaConFile& s,
                                DistribuzioneVinciteSalvata& vincite, GraficoSalvato& grafico,
                                std::string* errore) {
    const std::int32_t n = lista.numero();
    MatriceColonne& store = s.MatriceColonne_;
    // Everything that can refuse the list is tested before the first change, so a false return
    // leaves the system untouched. An empty list needs no valid store.
    if (n > s.MaxColonne || (n > 0 && (!store.valida() || store.capacita() < n))) {
        if (errore) *errore = "Colonne in memoria insufficienti";
        return false;
    }
    // The list replaces the whole system, the working file's part included.
    svuotaFileLavoro(s.dati);
    // Store rows count from 1, the vector from 0.
    for (std::int32_t j = 1; j <= n; ++j)
        store.scrivi(j, lista.colonne[static_cast<std::size_t>(j - 1)]);
    SistemaCorrente& sys = s.sistema;
    sys.NumColonne = sys.ColonneCaricate = sys.ColonneTrovate = n;
    // A value of 0 is left at 0, so a system without final columns does not gain any by being
    // edited.
    if (sys.ColonneFinali > 0) sys.ColonneFinali = n;
    // Edited columns cannot be developed again from the forecast: as a
    // columnar system they are saved with it whatever the option says, and
    // the kind line carries that to the next session.
    sys.TipoSistema = kTipoColonnare;
    sys.ColonneNuove = true;
    sys.SistemaModificato = 1;
    s.condizioni.FlagStatoSistema = 0;
    // Both results were worked out on the columns just replaced, so they are dropped with them.
    vincite.svuota();
    grafico.valido = false;
    return true;
}

bool salvaListaColonnare(const DataRoot& root, const std::string& nome, const ListaColonne& lista,
                         const std::array<std::int32_t, 91>& pronostico, bool testataVecchia,
                         std::string* errore) {
    std::vector<long long> vecchia;
    // The old header must be read before the write below replaces its file. It is used only with
    // exactly 20 values; otherwise `vecchia` stays empty.
    if (testataVecchia)
        if (auto t = leggiTestataSistema(root, nome); t && t->size() == 20) vecchia = std::move(*t);
    const std::string qdf =
        definizioneColonnare(testataColonnare(vecchia, lista.numero()), pronostico);
    return scriviSistemaColonnare(root, nome, qdf, colonneColonnari(std::span(lista.colonne)),
                                  errore);
}

// --- the range -----------------------------------------------------------------

Intervallo intervalloScelto(std::int32_t riga, std::int32_t fine, std::int32_t numero) {
    // The early return also protects the clamps below, which need an upper bound of at least 1.
    // For an empty list it gives 1..0, which `righe()` counts as 0.
    if (riga == fine || numero <= 0) return {1, std::max(numero, 0)};
    Intervallo r{std::min(riga, fine), std::max(riga, fine)};
    // Both ends are clamped, so on a list of 5 rows, 7 and 3 give 3..5, while 8 and 12 give 5..5.
    r.prima = std::clamp(r.prima, 1, numero);
    r.ultima = std::clamp(r.ultima, 1, numero);
    return r;
}

std::vector<int> ColonneLavoro::capogiochi() const {
    return comuniATutte(PresenzeNumeri, static_cast<std::int64_t>(colonne.size()));
}

std::vector<int> ColonneLavoro::numeri() const {
    std::vector<int> out;
    for (int n = 1; n <= 90; ++n)
        if (PronosticoVideo[static_cast<std::size_t>(n)] >= 1) out.push_back(n);
    return out;
}

ColonneLavoro preparaColonneLavoro(const ListaColonne& lista, Intervallo r,
                                   const std::array<std::int32_t, 91>& pronostico) {
    ColonneLavoro w;
    w.PronosticoVideo = pronostico;
    // Clamped again because the range may not come from `intervalloScelto`; the iterators below
    // are valid only inside the list.
    r.prima = std::max(r.prima, 1);
    r.ultima = std::min(r.ultima, lista.numero());
    w.intervallo = r;
    if (r.righe() <= 0) return w;
    // The columns are copied and their presences counted afresh for the range alone, so later
    // edits of the list do not reach the prepared data.
    w.colonne.assign(lista.colonne.begin() + (r.prima - 1), lista.colonne.begin() + r.ultima);
    for (const Colonna& c : w.colonne) conta(w.PresenzeNumeri, c, +1);
    return w;
}

// --- entries -------------------------------------------------------------------

bool commutaEvidenziato(std::array<std::uint8_t, 91>& evidenziati, int n) {
    if (n < 1 || n > 90) return false;
    auto& v = evidenziati[static_cast<std::size_t>(n)];
    // Clearing comes before the test of six, so a full entry can still be corrected.
    if (v) {
        v = 0;
        return true;
    }
    if (contaEvidenziati(evidenziati) >= 6) return false;
    v = 1;
    return true;
}

int contaEvidenziati(const std::array<std::uint8_t, 91>& evidenziati) {
    return static_cast<int>(std::count_if(evidenziati.begin() + 1, evidenziati.end(),
                                          [](std::uint8_t v) { return v != 0; }));
}

std::optional<Colonna> colonnaEvidenziata(const std::array<std::uint8_t, 91>& evidenziati) {
    // With exactly six marked, `k` cannot run past the column, and the ascending scan delivers the
    // numbers already sorted.
    if (contaEvidenziati(evidenziati) != 6) return std::nullopt;
    Colonna c{};
    std::size_t k = 0;
    for (int n = 1; n <= 90; ++n)
        if (evidenziati[static_cast<std::size_t>(n)]) c[k++] = static_cast<std::uint8_t>(n);
    return c;
}

void segnaNumeroVideo(ColonnaSpoglio& c, int n, AzioneNumero azione) {
    if (n < 1 || n > 90) return;
    auto& f = c.ConteggiPunti;
    auto& v = f[static_cast<std::size_t>(n)];
    // Taken once, before any flag changes. A flag is 0 for not drawn, 1 for drawn and 2 for the
    // Jolly, whose number is also kept in element 0.
    const bool pieno = c.numeriEstratti() >= 6;
    auto togli = [&] {
        // A Jolly taken off leaves no Jolly behind for the other windows.
        if (v == 2 && f[0] == n) f[0] = 0;
        v = 0;
    };
    switch (azione) {
        case AzioneNumero::Commuta:
            if (v != 0)
                togli();
            else if (!pieno)
                v = 1;
            break;
        case AzioneNumero::Segna:
            // Marking the Jolly turns it into an ordinary drawn number, without regard to `pieno`.
            if (v == 2) {
                f[0] = 0;
                v = 1;
            } else if (v == 0 && !pieno) {
                v = 1;
            }
            break;
        case AzioneNumero::Togli:
            togli();
            break;
        case AzioneNumero::Jolly:
            // The former Jolly goes back to not drawn, not to drawn. With 12 as Jolly, choosing 40
            // leaves flag 12 at 0, flag 40 at 2 and element 0 at 40.
            for (int k = 1; k <= 90; ++k)
                if (f[static_cast<std::size_t>(k)] == 2) f[static_cast<std::size_t>(k)] = 0;
            v = 2;
            f[0] = n;
            break;
    }
}

void cancellaEstrazioneVideo(ColonnaSpoglio& c) {
    std::fill(c.ConteggiPunti.begin() + 1, c.ConteggiPunti.end(), 0);
}

// --- the scrutiny --------------------------------------------------------------

EsitoSpoglioVideo spoglioVideo(std::span<const Colonna> colonne, const ColonnaSpoglio& estrazione,
                               const std::function<void(const Totali&, std::int64_t)>& avanzamento,
                               std::stop_token stop) {
    EsitoSpoglioVideo e;
    const Insieme90 estratti = estrazione.estratti();
    // The Jolly is looked up by its flag, not in element 0, which `cancellaEstrazioneVideo` leaves
    // standing after a clear. It stays 0 when no number is flagged 2.
    int jolly = 0;
    for (int n = 1; n <= 90; ++n)
        if (estrazione.ConteggiPunti[static_cast<std::size_t>(n)] == 2) jolly = n;
    // Block by block between the looks at the stop and the progress; each
    // block on the processor's popcount (half the time went on counting).
    for (std::size_t i = 0; i < colonne.size(); i += kPasso) {
        // On a stop the result keeps the counts of the blocks already finished, and `esaminate`
        // says how many columns they cover.
        if (stop.stop_requested()) {
            e.fermato = true;
            return e;
        }
        if (avanzamento) avanzamento(e.conti, e.esaminate);
        // The last block may be shorter: 4500 columns are taken as 2000, 2000 and 500.
        const auto blocco =
            colonne.subspan(i, std::min(static_cast<std::size_t>(kPasso), colonne.size() - i));
        // The lambda counts on its own copy, started from the totals so far, and the result is
        // stored back after the block.
        const Totali conti = withPopcount([blocco, estratti, jolly, conti = e.conti]() mutable {
            for (const Colonna& c : blocco)
                ++conti[static_cast<std::size_t>(
                    classeColonna(Insieme90::daColonna(c), estratti, jolly))];
            return conti;
        });
        e.conti = conti;
        e.esaminate += static_cast<std::int64_t>(blocco.size());
    }
    // The last call carries the final counts; for an empty span it is the only one.
    if (avanzamento) avanzamento(e.conti, e.esaminate);
    return e;
}

// --- signs and bars ------------------------------------------------------------

std::array<std::int32_t, 91> contaSegni(std::span<const Colonna> colonne, std::stop_token stop) {
    std::array<std::int32_t, 91> s{};
    std::int64_t j = 0;
    for (const Colonna& c : colonne) {
        // A stop ends the count early and returns what was counted so far, with nothing in the
        // result to show it; the caller has to look at the token.
        if (++j % kPasso == 0 && stop.stop_requested()) break;
        conta(s, c, +1);
    }
    return s;
}

int altezzaBarra(std::int64_t conto, std::int64_t totale, double fattore) {
    // Avoids a division by zero. As an example, 25 of 200 with a factor of 2.08 gives 25 x 2.08 /
    // 200 x 1000 = 260.
    if (totale <= 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(conto) * fattore /
                                           static_cast<double>(totale) * 1000.0));
}

}  // namespace klb::analysis

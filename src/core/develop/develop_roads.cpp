/*
 * Turns a run's snapshot into a finished set of columns, trying the catalogue before the full
 * enumeration. The lookup result travels through `sviluppaSistema`: its columns are judged one by
 * one by `GiudiceColonne`, optionally thinned, and then either packed as the system by
 * `catalogoComeSistema` or handed to the engine as its starting columns. The judge carries state
 * from one column to the next, so neighbours that share their first numbers cost little. Every
 * stop seen here discards the partial work and returns the empty result built by `interrotta`.
 */
#include "core/develop/develop_roads.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/base/binomial.h"
#include "core/conditions/values_incremental.h"
#include "core/develop/active_conditions.h"
#include "core/develop/coverage.h"
#include "core/develop/engine_subsets.h"

namespace klb {

namespace {

// A catalogue count the roads take (200000 and above mean "none found").
bool conteggioValido(const EsitoChiave& k) {
    // The test for an empty list matters to road 3, which compares sizes: with no catalogue
    // columns, zero survivors out of zero would pass for a system that survived whole.
    return k.stato == StatoChiave::Colonne && k.conteggio >= 1 && k.conteggio < kNessunRidotto &&
           !k.colonne.empty();
}

void svuotaFileLavoro(const DatiSviluppo& r) {
    if (r.SoloConteggio || r.fileLavoro.empty()) return;
    // The qualifier reaches the namespace function that takes the path; without it the lookup
    // would stop at this local overload, which takes the snapshot.
    klb::svuotaFileLavoro(r.fileLavoro);
}

// Call it once the result is final: `interrotta` and the engine each return a new `EsitoSviluppo`,
// so a notice copied earlier would be lost.
void copiaAvviso(EsitoSviluppo& e, const EsitoChiave& k) {
    e.avvisoCatalogoTitolo = k.avvisoTitolo;
    e.avvisoCatalogoRighe = k.avvisoRighe;
}

// Builds a new result instead of marking a half-filled one, so no column or count of the broken
// run survives. Callers that have an error to report set it afterwards.
EsitoSviluppo interrotta(const DatiSviluppo& r) {
    EsitoSviluppo e;
    e.interrotto = true;
    e.SoloConteggio = r.SoloConteggio;
    svuotaFileLavoro(r);
    return e;
}

struct Conteggi {
    int inGioco = 0;  // fixed numbers included
    int nonFissi = 0;
};

// State 1 counts in both totals and state 2 only in `inGioco`. Eight numbers in state 1 and two in
// state 2 give `inGioco` 10 and `nonFissi` 8, hence two fixed numbers by subtraction.
Conteggi contaNumeri(const DatiSviluppo& r) {
    Conteggi c;
    for (int n = 1; n <= 90; ++n) {
        c.inGioco += r.StatoNumeriPronostico[static_cast<std::size_t>(n)] >= 1;
        c.nonFissi += r.StatoNumeriPronostico[static_cast<std::size_t>(n)] == 1;
    }
    return c;
}

// Roads 1 and 3: the catalogue columns are the system, with no enumeration.
EsitoSviluppo catalogoComeSistema(const DatiSviluppo& r, const std::vector<Colonna>& colonne,
                                  StradaSviluppo strada, const ProgressSink& sink,
                                  const std::stop_token& stop) {
    const Conteggi nc = contaNumeri(r);
    EsitoSviluppo e;
    e.strada = strada;
    e.SoloConteggio = r.SoloConteggio;
    e.NumeriInGioco = nc.inGioco;
    // Ten numbers in play give 210 combinations of six; fewer than six give 0.
    e.ColonneIntegrali = nc.inGioco >= 6 ? binomiale(nc.inGioco, 6) : 0;
    const auto k = static_cast<std::int32_t>(colonne.size());
    // Sized as the engine sizes it, so later work on the system has room.
    const std::int64_t voluta = e.ColonneIntegrali + 100001;
    // With 210 integral columns `voluta` is 100211, which a `MaxColonne` of 50000 cuts to 50000;
    // zero or less means no cap. The next step raises the room to `k` again, so a low cap can't
    // leave catalogue columns without a row.
    std::int64_t capacita =
        r.MaxColonne > 0 ? std::min<std::int64_t>(r.MaxColonne, voluta) : voluta;
    capacita = std::max<std::int64_t>(capacita, k);
    if (!e.store.alloca(static_cast<std::int32_t>(capacita))) {
        // Replaces everything filled in so far, so the error fields have to be set after this
        // assignment.
        e = interrotta(r);
        e.errore = ErroreSviluppo::Imprevisto;
        e.numeroErrore = 7;
        e.dettaglio = "Memoria insufficiente per le colonne del sistema";
        return e;
    }
    // Store rows count from 1 and the vector from 0, hence the shift.
    for (std::int32_t j = 0; j < k; ++j)
        e.store.scrivi(j + 1, colonne[static_cast<std::size_t>(j)]);
    e.NumColonne = k;
    e.ColonneFinali = k;
    if (strada == StradaSviluppo::RidottoSenzaCondizioni) {
        // No condition: every column of the integral system is a conditioned
        // column, and the catalogue system stands for all of them.
        const std::int64_t integrali = colonneIntegrali(nc.inGioco, nc.inGioco - nc.nonFissi);
        e.ColonneEsaminate = integrali;
        e.ColonneTrovate = static_cast<std::int32_t>(std::min<std::int64_t>(integrali, INT32_MAX));
    } else {
        e.ColonneEsaminate = e.ColonneIntegrali;
        e.ColonneTrovate = k;  // every catalogue column passed the conditions
    }
    e.TipoSistema = tipoSistemaDi(r);
    svuotaFileLavoro(r);
    // The zero passed to the count stands for the working file's lines: all the columns are in the
    // store here. No tables back means the count was stopped, and then the whole result is
    // dropped.
    if (r.StatoSviluppo >= 1 && !r.SoloConteggio) {
        e.ContaDistribuzione = true;
        e.distribuzione = contaSviluppo(r, e.store, k, 0, stop);
        if (!e.distribuzione) return interrotta(r);
    }
    // No enumeration has reported progress on this road, so one closing report with `done` equal
    // to `total` brings the display to its end.
    ProgressReport pr;
    pr.done = e.ColonneEsaminate;
    pr.total = e.ColonneEsaminate;
    pr.accepted = k;
    pr.found = e.ColonneTrovate;
    pr.kept = e.ColonneFinali;
    report(sink, pr);
    return e;
}

}  // namespace

// The plan is kept by reference and must outlive the judge. `tabelle_` is set before `sesto_`,
// which depends on it: without tables the sixth number's values are always placed, with them only
// if a check of the plan reads them.
GiudiceColonne::GiudiceColonne(const PianoSviluppo& piano,
                               const std::array<std::int32_t, 91>& stati)
    : piano_(piano) {
    for (int n = 1; n <= 90; ++n)
        fisso_[static_cast<std::size_t>(n)] = stati[static_cast<std::size_t>(n)] == 2;
    if (piano.richiedeValori()) valori_ = std::make_unique<ValoriIncrementali>(piano.contesto());
    tabelle_ = piano.tabelleInGioco();
    sesto_ = piano.richiedeSestoValore() || !tabelle_;
    // The filter columns are judged column by column here, never by masks.
    deciso_ = piano.decisoDalPrefisso() && piano.filtriInGioco() == 0 && !piano.controlloUguali();
    numeriFissi_ = piano.numeriFissi();
    for (int n = 1; n <= 90; ++n)
        if (fisso_[static_cast<std::size_t>(n)]) fissi_ = fissi_ | Bit90::di(n);
}

// Defined here because `unique_ptr` needs the complete `ValoriIncrementali` to delete it, and this
// file includes its header.
GiudiceColonne::~GiudiceColonne() = default;

// Keeps one rule on every way out: the first `validi_` entries of `posti_` and `prefissi_`
// describe numbers really placed, and with five or more of them `ammessi_` belongs to those five
// wherever tables or `deciso_` use it. A new early return must set `validi_` too, or the next
// column would build on stale features.
bool GiudiceColonne::accettaAltra(const Colonna& col) {
    // The features of the numbers this column shares with the one before
    // (a saved system in order shares five) are kept; only the rest are
    // placed, as the enumeration builds them once per prefix.
    int k = 0;
    // After 3 8 15 22 40 61, the column 3 8 15 30 41 70 starts at `k` = 3 and places three
    // numbers. An exact repeat of six placed numbers starts at 6 and goes straight to the final
    // check.
    while (k < validi_ && posti_[static_cast<std::size_t>(k)] == col[static_cast<std::size_t>(k)])
        ++k;
    for (; k < 6; ++k) {
        const std::uint8_t num = col[static_cast<std::size_t>(k)];
        // A number out of range or not ascending rejects the column, but the `k` numbers before it
        // stay usable for the next one.
        if (num < 1 || num > 90 || (k > 0 && num <= col[static_cast<std::size_t>(k - 1)])) {
            validi_ = k;
            return false;
        }
        // The sixth number isn't placed yet, so only five count as valid. The mask can reject it
        // at once; it can accept it alone only when `deciso_` holds, otherwise the plan still has
        // its say below.
        if (k == 5 && (tabelle_ || deciso_)) {
            validi_ = 5;
            if (!ammessi_.ha(num)) return false;
            if (deciso_) return true;
        }
        static constexpr Prefisso kVuoto{};
        const Prefisso& p = k > 0 ? prefissi_[static_cast<std::size_t>(k - 1)] : kVuoto;
        Prefisso& q = prefissi_[static_cast<std::size_t>(k)];
        // Each level is built from the one before it, so rewriting level `k` leaves the shorter
        // prefixes intact.
        q.fisse = p.fisse + fisso_[num];
        q.insieme = p.insieme | Bit90::di(num);
        estendiTratti(p.tratti, q.tratti, k + 1, num);
        // The sixth number's values only when a check reads them: the tables
        // judge it by the mask.
        if (valori_ && (k < 5 || sesto_)) valori_->poni(k + 1, num);
        posti_[static_cast<std::size_t>(k)] = num;
        // The mask depends on the first five numbers alone, so it is built when the fifth is
        // placed and serves all following columns that share them.
        if (k == 4 && (tabelle_ || deciso_)) {
            ammessi_ = Bit90::tutti();
            if (tabelle_) {
                ammessi_ = piano_.ammessiDalleTabelle(q.tratti);
                if (valori_ && !ammessi_.vuoto())
                    ammessi_ = ammessi_ & piano_.ammessiDalSesto(*valori_);
            }
            if (deciso_ && numeriFissi_ > 0) {
                // The sixth number completes the fixed numbers, or none is missing.
                const int mancanti = numeriFissi_ - q.fisse;
                // With 7, 20 and 33 fixed and 7 11 20 25 30 placed, one is missing: the mask
                // shrinks to the fixed numbers, and ascending order leaves only 33. With two
                // missing no single number can complete them, so the mask is empty.
                ammessi_ = mancanti == 0   ? ammessi_ & Bit90{~fissi_.lo, ~fissi_.hi}
                           : mancanti == 1 ? ammessi_ & fissi_
                                           : Bit90{};
            }
        }
    }
    validi_ = 6;
    const Prefisso& f = prefissi_[5];
    CandidatoCorrente c;
    std::memcpy(c.n, col.data(), 6);
    c.fisse = f.fisse;
    c.insieme = f.insieme;
    c.tratti = f.tratti;
    c.somma = f.tratti.somma;
    c.sommaPari = f.tratti.sommaPari;
    c.pari = f.tratti.numPari;
    c.distMax = f.tratti.maxGap;
    c.distMin = f.tratti.minGap;
    // Tells the plan what is still open: the filter columns haven't been looked at, while the
    // tables, if in play, were already settled by the mask.
    c.filtriVerificati = false;
    c.tabelleVerificate = tabelle_;
    const bool ok = piano_.accetta(c, acc_, valori_.get());
    // The accumulators are cleared after each judgement so that nothing carries over to the next
    // column.
    acc_.azzera();
    return ok;
}

// On false, `superstiti` may hold part of the list and must be discarded. One judge serves the
// whole catalogue, which is what lets it reuse prefixes between neighbours.
bool colonneCheSuperano(const DatiSviluppo& r, const std::vector<Colonna>& catalogo,
                        std::vector<Colonna>& superstiti, const std::stop_token& stop) {
    OpzioniPiano opz;
    opz.StatoNumeriPronostico = r.StatoNumeriPronostico;
    opz.ritardi = &r.ritardi;
    const PianoSviluppo piano(r.condizioni, r.filtri.colonne, opz, &r.filtri.quadri);
    GiudiceColonne giudice(piano, r.StatoNumeriPronostico);
    superstiti.clear();
    for (std::size_t i = 0; i < catalogo.size(); ++i) {
        // The stop token is read at the first column and then once every 1024.
        if ((i & 1023) == 0 && stop.stop_requested()) return false;
        if (giudice.accetta(catalogo[i])) superstiti.push_back(catalogo[i]);
    }
    return !stop.stop_requested();
}

std::unique_ptr<TabelleSviluppo> contaSviluppo(const DatiSviluppo& r, const MatriceColonne& store,
                                               std::int32_t numColonne, std::int32_t righeFile,
                                               const std::stop_token& stop) {
    const ParametriConteggio p =
        parametriConteggio(r.condizioni, r.filtri.colonne, r.StatoNumeriPronostico,
                           r.ritardi.RitardoNumeri, r.ritardi.RitardoAmbi);
    auto t = std::make_unique<TabelleSviluppo>();
    // Limits the count to the rows the store has, so a larger `numColonne` can't read past its
    // end.
    const std::int32_t n = std::min(numColonne, store.capacita());
    if (n > 0 && store.valida() &&
        !contaColonne(*t, store.colonna(1), static_cast<std::size_t>(n), p, r.thread, stop))
        return nullptr;
    if (righeFile > 0 && !contaFileLavoro(*t, r.fileLavoro, righeFile, p, stop)) return nullptr;
    return t;
}

EsitoSviluppo sviluppaSistema(const DatiSviluppo& r, const CercaCatalogo& cerca,
                              const ProgressSink& sink, std::stop_token stop) {
    if (stop.stop_requested()) return interrotta(r);
    // Types below 1 are treated as 1, which asks for no reduced system.
    const int tipo = r.TipoSviluppo < 1 ? 1 : r.TipoSviluppo;
    TabellaCombinazioni comb{};
    combinazioniSei(comb);

    // Road 1: no condition of any code, no filter column, no quadro.
    std::optional<EsitoChiave> chiave;
    if (r.PercentualeRiduzione == 100.0f && tipo > 1 && r.CodiceGaranzia == 0 &&
        !condizioniOQuadriInGioco(r.condizioni, r.filtri.quadri)) {
        // The same lookup as the reduced road's below, which reuses it.
        chiave = chiaveRidotto(r.StatoNumeriPronostico, r.GaranziaSistema, 0, comb, cerca);
        if (conteggioValido(*chiave)) {
            EsitoSviluppo e = catalogoComeSistema(
                r, chiave->colonne, StradaSviluppo::RidottoSenzaCondizioni, sink, stop);
            copiaAvviso(e, *chiave);
            return e;
        }
    }

    // Road 2: the catalogue columns under every condition in play.
    bool daCatalogo = false;
    std::vector<Colonna> superstiti;
    if (tipo > 1 || r.CodiceGaranzia > 1) {
        // A key left by road 1 is reused even if its count was not valid: that road requires
        // guarantee code 0, so the arguments would be the same.
        if (!chiave)
            chiave = chiaveRidotto(r.StatoNumeriPronostico, r.GaranziaSistema, r.CodiceGaranzia,
                                   comb, cerca);
        // Only a refusal ends the run here. Any other lookup without a usable count falls through
        // to the plain enumeration.
        if (chiave->stato == StatoChiave::Rifiutato) {
            EsitoSviluppo e = interrotta(r);
            e.errore = ErroreSviluppo::Catalogo;
            copiaAvviso(e, *chiave);
            return e;
        }
        if (conteggioValido(*chiave)) {
            daCatalogo = true;
            if (!colonneCheSuperano(r, chiave->colonne, superstiti, stop)) return interrotta(r);
        }
    }
    // `EliminaColonneInPiu` for the guarantees of 5, 4, 3 or 2 points on as
    // many numbers: the survivors that the others cover are dropped.
    if (r.CodiceGaranzia >= 1 && r.CodiceGaranzia <= 4 && !superstiti.empty()) {
        MatriceColonne m;
        auto num = static_cast<std::int32_t>(superstiti.size());
        if (!m.alloca(num)) {
            EsitoSviluppo e = interrotta(r);
            e.errore = ErroreSviluppo::Imprevisto;
            e.numeroErrore = 7;
            e.dettaglio = "Memoria insufficiente";
            return e;
        }
        for (std::int32_t j = 0; j < num; ++j)
            m.scrivi(j + 1, superstiti[static_cast<std::size_t>(j)]);
        // Codes 1, 2, 3 and 4 give `g` = 5, 4, 3 and 2. The call lowers `num` to the columns left,
        // which are then copied back from rows 1 to `num`; a negative return means it was stopped.
        const int g = 6 - r.CodiceGaranzia;
        if (eliminaColonneCoperte(m, num, g, g - 1, stop, numeriFissi(r.StatoNumeriPronostico)) < 0)
            return interrotta(r);
        superstiti.resize(static_cast<std::size_t>(num));
        for (std::int32_t j = 0; j < num; ++j)
            superstiti[static_cast<std::size_t>(j)] = m.leggi(j + 1);
    }
    if (stop.stop_requested()) return interrotta(r);

    // Road 3: the catalogue system survived whole.
    if (daCatalogo && superstiti.size() == chiave->colonne.size()) {
        EsitoSviluppo e =
            catalogoComeSistema(r, superstiti, StradaSviluppo::RidottoIntero, sink, stop);
        copiaAvviso(e, *chiave);
        return e;
    }

    // Road 4: the engine, from the survivors when there are any.
    static const std::vector<Colonna> nessuna;
    EsitoSviluppo e = sviluppaColonneDa(r, daCatalogo ? superstiti : nessuna, sink, stop);
    // A catalogue whose columns were all rejected gave the engine nothing to start from, so the
    // run counts as plain enumeration.
    e.strada = daCatalogo && !superstiti.empty() ? StradaSviluppo::RidottoPiuEnumerazione
                                                 : StradaSviluppo::Enumerazione;
    if (chiave) copiaAvviso(e, *chiave);
    return e;
}

}  // namespace klb

/*
 * Estimates how many columns a system would keep by judging random columns instead of developing
 * it. preparaPrevisione freezes the session into a snapshot, or records why no forecast is
 * possible; eseguiPrevisione runs the engine on that snapshot and turns exceptions into a stopped
 * run; concludiPrevisione moves the outcome into the session's state. In between, campionaColonne
 * draws the samples, counts the accepted ones in the tables and scales share and tables with the
 * same rounding function. The three steps must run in that order, and the outcome is consumed by
 * the last one.
 */
#include "core/develop/column_forecast.h"

#include <algorithm>

#include "core/base/portable_random.h"
#include "core/conditions/values_state.h"
#include "core/develop/develop_roads.h"
#include "core/develop/distribution.h"
#include "core/develop/engine.h"
#include "core/develop/engine_plan.h"
#include "core/develop/options.h"
#include "core/system/forecast.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb {

// Scales a sample count to the whole system in integers only, so the result does not depend on
// floating-point rounding. A zero or negative argument gives 0, which also keeps campioni from
// being a zero divisor.
std::int64_t stimaDaCampioni(std::int64_t totale, std::int64_t accettati, std::int32_t campioni) {
    if (campioni <= 0 || totale <= 0 || accettati <= 0) return 0;
    // totale <= C(90, 6) and accettati <= 10000: the product fits in 64 bits.
    const std::int64_t num = totale * accettati;
    std::int64_t q = num / campioni;
    const std::int64_t r2 = 2 * (num % campioni);
    // Comparing twice the remainder with the divisor finds the half exactly. With totale 105 and
    // 10 samples, 5 accepted give 525/10: q = 52, remainder 5, a tie, and the even 52 stays; 7
    // accepted give 735/10: q = 73 is odd, so the tie goes up to 74.
    if (r2 > campioni || (r2 == campioni && (q & 1) != 0)) ++q;
    return std::min(q, totale);
}

namespace {

// The sample's own stream: fixed run to run, but never the program's default
// state, which also draws filter columns and other random data; a sample
// replaying those numbers would not be independent of them.
constexpr std::uint64_t kSemeCampioni = 0x9E3779B97F4A7C15ULL;

// Counts the states of numbers 1..90; entry 0 is not used. A fixed number (state 2) is counted in
// the result as well as in `fisse`, so the free ones are the result minus `fisse`. A null `fisse`
// skips the second count.
int numeriInGioco(const DatiSviluppo& r, int* fisse) {
    int k = 0, f = 0;
    for (int n = 1; n <= 90; ++n) {
        const auto st = r.StatoNumeriPronostico[static_cast<std::size_t>(n)];
        k += st >= 1;
        f += st == 2;
    }
    if (fisse) *fisse = f;
    return k;
}

// `colonneFiltroPiene``: filter columns with numbers, when they are in play.
int colonneFiltroPiene(const DatiSviluppo& r) {
    if (r.condizioni.CondAttiva[0] != 1) return 0;
    const ColonneFiltro& c = r.filtri.colonne;
    // Row 0 is unused, so the last usable row is size - 1. An empty table is tested first because
    // size() - 1 would wrap around to a huge unsigned value; a negative NumColFiltro counts as 0.
    const auto n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, c.NumColFiltro)),
                              c.ColFiltroNumeri.size() > 0 ? c.ColFiltroNumeri.size() - 1 : 0);
    int piene = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        const auto& col = c.ColFiltroNumeri[j];
        // A column with no cell equal to 1 after position 0 is not counted, so an empty column
        // inside the range does not push the sample size down.
        piene += std::any_of(col.begin() + 1, col.end(), [](std::uint8_t v) { return v == 1; });
    }
    return piene;
}

bool quadroAcceso(const DatiSviluppo& r) {
    const auto& a = r.filtri.quadri.QuadroAttivo;
    return std::any_of(a.begin() + 1, a.end(), [](std::uint8_t v) { return v != 0; });
}

template <std::size_t R, std::size_t C>
void scalaRighe(TabellaConteggi<R, C>& t, std::size_t da, std::size_t a, std::int64_t totale,
                std::int32_t campioni) {
    // Both bounds are inclusive, and r < R keeps a range longer than the table inside it. The
    // narrowing cast holds because the estimate is capped at totale, at most C(90, 6) = 622614630,
    // which fits in 32 bits.
    for (std::size_t r = da; r <= a && r < R; ++r)
        for (auto& x : t[r]) x = static_cast<std::int32_t>(stimaDaCampioni(totale, x, campioni));
}

// The tables the condition windows read as column counts; the others keep
// the number of passing samples per value.
void scalaTabelle(TabelleSviluppo& t, std::int64_t totale, std::int32_t campioni) {
    // Each cell is rounded on its own, so a scaled row need not add up to the estimate. With
    // totale 105 and 10 samples, cells of 3 and 2 become 32 and 21, 53 together, while their 5
    // samples give 52.
    scalaRighe(t.DistrSistemaVarie, 0, 29, totale, campioni);
    scalaRighe(t.DistrSistemaCondizioni, 1, 14, totale, campioni);
    scalaRighe(t.DistrSistemaSomme, 0, 3, totale, campioni);
    scalaRighe(t.DistrSistemaSequele, 1, 11, totale, campioni);
    scalaRighe(t.DistrSistemaCondizTre, 1, 11, totale, campioni);
    scalaRighe(t.DistrSistemaResto, 2, 9, totale, campioni);
    scalaRighe(t.DistrSistemaCifre, 0, 10, totale, campioni);
}

}  // namespace

std::int32_t numeroCampioni(const DatiSviluppo& r) {
    const int piene = colonneFiltroPiene(r);
    std::int32_t n = kCampioniPieni;
    if (quadroAcceso(r) || piene >= 251) n = kCampioniRidotti;
    // Tested last so that it overrides the reduced size: 1200 filled filter columns satisfy both
    // conditions and must end at 250 samples.
    if (piene >= 1001) n = kCampioniMinimi;
    return n;
}

// The first failing test gives the reason, so the order matters: seven fixed numbers alone are
// reported as PochiNumeri, seven fixed plus one free as TroppeFisse. Passing means at least 8
// numbers with at most 6 fixed, which the drawing loop in campionaColonne relies on to find enough
// free numbers.
MotivoPrevisione motivoPrevisione(const DatiSviluppo& r) {
    if (r.TipoSviluppo != 1) return MotivoPrevisione::NonIntegrale;
    if (r.DifferenzaColonne > 0) return MotivoPrevisione::DifferenzaColonne;
    int f = 0;
    const int k = numeriInGioco(r, &f);
    if (k < kNumeriMinimiPrevisione) return MotivoPrevisione::PochiNumeri;
    if (f > 6) return MotivoPrevisione::TroppeFisse;
    return MotivoPrevisione::Disponibile;
}

EsitoPrevisione campionaColonne(const DatiSviluppo& r, const ProgressSink& sink,
                                std::stop_token stop) {
    EsitoPrevisione e;
    // Checked again here because the engine can be called directly on a snapshot. On refusal
    // `stato` keeps its default, NonDisponibile.
    e.motivo = motivoPrevisione(r);
    if (e.motivo != MotivoPrevisione::Disponibile) return e;

    int f = 0;
    const int k = numeriInGioco(r, &f);
    e.totale = colonneIntegrali(k, f);
    e.NumeroCampioni = numeroCampioni(r);

    // The development's own judge: one verdict for sampler and engines.
    OpzioniPiano opz;
    opz.StatoNumeriPronostico = r.StatoNumeriPronostico;
    opz.ritardi = &r.ritardi;
    const PianoSviluppo piano(r.condizioni, r.filtri.colonne, opz, &r.filtri.quadri);
    GiudiceColonne giudice(piano, r.StatoNumeriPronostico);

    const ParametriConteggio pc =
        parametriConteggio(r.condizioni, r.filtri.colonne, r.StatoNumeriPronostico,
                           r.ritardi.RitardoNumeri, r.ritardi.RitardoAmbi);
    const ContestoConteggio contesto =
        contestoConteggio(pc.posizione, pc.NumPatternPariDispari, pc.NumSequeleDefinite, pc.fonti);
    // Kept apart from e.tabelle until the run is complete, so unscaled counts never leave this
    // function.
    auto tabelle = std::make_shared<TabelleSviluppo>();

    std::vector<std::uint8_t> fisse, liberi;
    for (int n = 1; n <= 90; ++n) {
        const auto st = r.StatoNumeriPronostico[static_cast<std::size_t>(n)];
        if (st == 2) fisse.push_back(static_cast<std::uint8_t>(n));
        if (st == 1) liberi.push_back(static_cast<std::uint8_t>(n));
    }
    std::array<bool, 91> libero{};
    for (auto n : liberi) libero[n] = true;

    // The fixed starting state at every run: the same forecast and
    // conditions always give the same estimate.
    PortableRandom rnd(kSemeCampioni);
    e.campioni.reserve(static_cast<std::size_t>(e.NumeroCampioni));
    const std::size_t nf = fisse.size();
    for (std::int32_t i = 0; i < e.NumeroCampioni; ++i) {
        // Polled every 64 samples, the first included, so a run stopped beforehand draws nothing.
        // The samples accepted so far stay in `e`, but concludiPrevisione does not read them for a
        // stopped run.
        if ((i & 63) == 0 && stop.stop_requested()) {
            e.stato = EsitoPrevisione::Stato::Interrotta;
            e.tabelle = std::make_shared<TabelleSviluppo>();
            return e;
        }
        Colonna c{};
        std::copy(fisse.begin(), fisse.end(), c.begin());
        // Fills the places after the fixed numbers by drawing from 1..90 and rejecting whatever is
        // not free or is already in this column. Rejection gives each free number the same chance.
        // With 2 fixed numbers, places 2 to 5 are drawn.
        for (std::size_t p = nf; p < 6; ++p) {
            std::uint8_t v;
            do {
                v = static_cast<std::uint8_t>(rnd.below(90) + 1);
            } while (!libero[v] || std::find(c.begin() + static_cast<std::ptrdiff_t>(nf),
                                             c.begin() + static_cast<std::ptrdiff_t>(p),
                                             v) != c.begin() + static_cast<std::ptrdiff_t>(p));
            c[p] = v;
        }
        // Fixed numbers come first and drawn ones in drawing order; sorting gives each set of six
        // one ascending form before it is judged and stored.
        std::sort(c.begin(), c.end());
        if (giudice.accetta(c)) {
            ++e.CampioniAccettati;
            // Samples are not compared with earlier ones, so the same column can appear more than
            // once here and is counted each time.
            e.campioni.push_back(c);
            contaValoriSviluppo(*tabelle, c.data(), contesto);
        }
        // A run of 2500 samples reports at 1000 and 2000; one of 250 finishes without a report.
        if (sink && (i + 1) % 1000 == 0)
            report(sink, {i + 1, e.NumeroCampioni, e.CampioniAccettati, 0, 0, {}});
    }
    e.stato = EsitoPrevisione::Stato::Completata;
    e.stima = stimaDaCampioni(e.totale, e.CampioniAccettati, e.NumeroCampioni);
    // Must run once, after the last sample: the loop adds single samples to these cells, and
    // scaled values could not be added to any more.
    scalaTabelle(*tabelle, e.totale, e.NumeroCampioni);
    e.tabelle = std::move(tabelle);
    return e;
}

PrevisionePreparata preparaPrevisione(const SistemaInLettura& s, const OpzioniSviluppo& o,
                                      const StatoArchivio& archivio,
                                      const MotorePrevisione& propria) {
    PrevisionePreparata p;
    // A loaded system is refused before the snapshot is built. `dati` and `motore` are filled only
    // when a forecast is possible, and eseguiPrevisione takes their absence as the sign to do
    // nothing.
    if (s.sistema.StatoCaricamentoSistema != 0) {
        p.motivo = MotivoPrevisione::SistemaCaricato;
        return p;
    }
    auto d = std::make_shared<DatiSviluppo>(datiSviluppo(s, o, archivio));
    p.motivo = motivoPrevisione(*d);
    if (p.motivo != MotivoPrevisione::Disponibile) return p;
    p.dati = std::move(d);
    p.motore = propria ? propria : MotorePrevisione(&campionaColonne);
    return p;
}

EsitoPrevisione eseguiPrevisione(const PrevisionePreparata& p, const ProgressSink& sink,
                                 std::stop_token stop) {
    EsitoPrevisione e;
    e.motivo = p.motivo;
    if (!p.dati || !p.motore) return e;
    try {
        e = p.motore(*p.dati, sink, std::move(stop));
    } catch (...) {
        // A failed run gives no estimate, never a stale one.
        e = EsitoPrevisione{};
        // The fresh outcome also resets `motivo` to Disponibile, so the state alone tells that the
        // run failed.
        e.stato = EsitoPrevisione::Stato::Interrotta;
    }
    return e;
}

std::string concludiPrevisione(RisultatoPrevisione& r, TabelleSviluppo& tabelle,
                               std::uint8_t& FinestraDiAvvio, EsitoPrevisione&& e) {
    r = RisultatoPrevisione{};
    switch (e.stato) {
        case EsitoPrevisione::Stato::Completata:
            r.disponibile = true;
            r.TestoProgresso = e.stima;
            r.CampioniAccettati = e.CampioniAccettati;
            r.NumeroCampioni = e.NumeroCampioni;
            r.ColonneLavoro = std::move(e.campioni);
            // Replaced only when the engine supplied tables. When the forecast is not available,
            // the switch leaves `tabelle` as it was.
            if (e.tabelle) tabelle = *e.tabelle;
            break;
        case EsitoPrevisione::Stato::Interrotta:
            // No estimate, and no half-counted distribution either; the
            // status line is left to the run that follows.
            tabelle.azzera();
            FinestraDiAvvio = 0;
            return {};
        case EsitoPrevisione::Stato::NonDisponibile:
            break;
    }
    FinestraDiAvvio = 0;
    return testoStatoPrevisione(r);
}

std::string testoStatoPrevisione(const RisultatoPrevisione& r) {
    // The flag decides, not the value: a completed run that accepted no sample shows an estimate
    // of 0.
    if (!r.disponibile) return "Previsione Colonne = non disponibile";
    return "Previsione Colonne = " + testoNumero(r.TestoProgresso);
}

std::string testoEtichettaPrevisione(const RisultatoPrevisione& r) {
    if (!r.disponibile) return "Previsione n.d.";
    return "Previsione" + testoNumero(r.TestoProgresso);
}

}  // namespace klb

/*
 * Replays the draws of an archive against the current conditions and turns the outcome into rows
 * of text. The costly half, reading the file and computing the values of every draw, sits behind
 * `CacheValoriArchivio` and is repeated only when its key changes. The cheap half picks the judged
 * members of one group once, then looks up each draw's stored values in the state tables.
 * `statisticheLink` counts failures per draw, while `statistichePunti` adds up scores. The
 * accepted ranges are not part of the key, since they affect only the look-ups.
 */
#include "core/condition_windows/link_stats.h"

#include <algorithm>
#include <system_error>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/base/datapaths.h"
#include "core/conditions/draw_values.h"
#include "core/conditions/values_tables.h"

namespace klb {

namespace {
constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Values a state table can hold: the delay sums end at 525, every other
// table sooner (the engine compiles the same span).
constexpr int kUltimoValore = 600;

// A code counts only if some value from 0 to 600 is accepted or in recovery. One whose values are
// all ignored or refused is left out, so it can neither fail a draw nor add to a score.
bool giudicato(const TabelleCondizioni& t, int c) {
    if (c < 1 || c > kUltimoCodice || t.CondAttiva[u(c)] != 1 || !codiceConValore(c)) return false;
    for (int v = 0; v <= kUltimoValore; ++v) {
        const StatoValore s = statoDelValore(c, v, t).stato;
        if (s == kStatoAccettato || s == kStatoRecupero) return true;
    }
    return false;
}
}  // namespace

void calcolaValoriArchivio(std::span<const Colonna> estrazioni, const TabelleCondizioni& t,
                           std::span<const std::int32_t> pronostico, ValoriArchivio& out) {
    // These four tables and the forecast are the inputs the cached values depend on. Another input
    // added here must also enter `Chiave`, or the cache would return values computed from old
    // settings.
    ContestoValori ctx;
    impostaPronostico(ctx, pronostico);
    ctx.UguVertNumeri = t.UguVertNumeri;
    ctx.RitardoAmbate = t.RitardoAmbate;
    ctx.StatoCondSequele = t.StatoCondSequele;
    ctx.PatternPariDispari = t.PatternPariDispari;
    out.valori.clear();
    out.valori.reserve(estrazioni.size());
    // Carried from one draw to the next, so the draws must be passed oldest first.
    RitardiGriglia ritardi{};  // every delay starts at 0 with the selection
    ValoriColonna v;
    for (const Colonna& c : estrazioni) {
        calcolaValori(c, ctx, v);
        auto& r = out.valori.emplace_back();
        for (int k = 0; k <= kUltimoCodice; ++k)
            r[u(k)] = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(v.valore[u(k)], INT32_MIN, INT32_MAX));
        // The delays as they stood before this draw, as the archive counts them.
        r[114] = static_cast<std::int32_t>(avanzaRitardiGriglia(c, ritardi));
    }
}

const ValoriArchivio& CacheValoriArchivio::valori(const DataRoot& root, const TabelleCondizioni& t,
                                                  std::span<const std::int32_t> pronostico) {
    return valori(root.resolve(kFileSelezione), t, pronostico);
}

const ValoriArchivio& CacheValoriArchivio::valori(const std::filesystem::path& selezione,
                                                  const TabelleCondizioni& t,
                                                  std::span<const std::int32_t> pronostico) {
    // The key is built before the file is read, so a later change of its time or size shows up as
    // a mismatch on the next call. A file that cannot be queried still yields a key; the failed
    // read is then remembered like any other.
    Chiave k;
    k.file = selezione;
    std::error_code ec;
    k.ora = std::filesystem::last_write_time(selezione, ec);
    k.dimensione = ec ? 0 : std::filesystem::file_size(selezione, ec);
    k.sequele = t.StatoCondSequele;
    k.pattern = t.PatternPariDispari;
    k.uguVert = t.UguVertNumeri;
    k.ambate = t.RitardoAmbate;
    // Entries the forecast does not supply stay 0, so a short span compares equal to the same one
    // padded with zeros.
    for (std::size_t i = 0; i < k.pronostico.size() && i < pronostico.size(); ++i)
        k.pronostico[i] = pronostico[i];
    if (valida_ && k == chiave_) return dati_;

    ++letture_;
    dati_ = ValoriArchivio{};
    const LetturaEstrazioni l = leggiEstrazioni(selezione, kFileSelezione);
    dati_.aperto = l.aperto;
    dati_.errore = l.aperto ? l.errore : "Archivio non leggibile: " + selezione.filename().string();
    std::vector<Colonna> numeri;
    numeri.reserve(l.estrazioni.size());
    for (const Estrazione& e : l.estrazioni) numeri.push_back(e.numeri);
    calcolaValoriArchivio(numeri, t, pronostico, dati_);
    chiave_ = std::move(k);
    valida_ = true;
    // The reference points into the cache, and the next call that misses overwrites what it refers
    // to.
    return dati_;
}

std::vector<int> membriGiudicati(const TabelleCondizioni& t, TipoGruppo tipo, int g) {
    std::vector<int> m;
    if (g < 1 || g > kMaxLink) return m;
    // The cell is tested first because `giudicato` may scan 601 values for a code.
    for (int c = 1; c <= kMaxCodice; ++c)
        if (cellaGruppo(t, tipo, c, g) > 0 && giudicato(t, c)) m.push_back(c);
    return m;
}

int valutaLink(const TabelleCondizioni& t, std::span<const int> membri,
               std::span<const std::int32_t, kUltimoCodice + 1> valori) {
    int falliti = 0;
    // Only a refused value adds 1; accepted, recovery and ignored values add nothing.
    for (int c : membri) falliti += statoDelValore(c, valori[u(c)], t).stato == kStatoRifiutato;
    return falliti;
}

EsitoPunti valutaLinkPunti(const TabelleCondizioni& t, std::span<const int> membri,
                           std::span<const std::int32_t, kUltimoCodice + 1> valori) {
    EsitoPunti e;
    for (int c : membri) {
        const StatoValore s = statoDelValore(c, valori[u(c)], t).stato;
        if (s == kStatoIgnorato) continue;
        // One refusal rejects the whole draw and drops the partial score. Accepted values 3 and 2
        // give 5, but a refused third member gives a failed draw with 0. With no members the draw
        // passes with score 0.
        if (s == kStatoRifiutato) return {false, 0};
        e.punteggio += valori[u(c)];
    }
    return e;
}

std::string testoPercentuale(std::int64_t n, std::int64_t totale) {
    if (totale <= 0) return "0.00";
    const auto p = checkedDividedBy(checkedTimes(Currency::checkedFromWhole(n), 100), totale);
    if (!p) return kFuoriMisura;
    std::string s = testoDueDecimali(*p);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

StatisticheLink statisticheLink(const ValoriArchivio& a, const TabelleCondizioni& t, int link) {
    StatisticheLink st;
    st.errore = a.errore;
    if (!a.aperto) return st;  // the panel is cleared and says why
    const std::vector<int> membri = membriGiudicati(t, TipoGruppo::Link, link);
    for (const auto& v : a.valori) ++st.conteggi[u(valutaLink(t, membri, v))];
    st.estrazioni = static_cast<std::int32_t>(a.valori.size());
    // With an open archive of no draws the total is 0, and every row reads "0.00".
    for (int i = 0; i < kRigheStatisticheLink; ++i)
        st.testi[u(i)] = testoPercentuale(st.conteggi[u(i)], st.estrazioni).substr(0, 4);
    return st;
}

StatistichePunti statistichePunti(const ValoriArchivio& a, const TabelleCondizioni& t, int quadro) {
    StatistichePunti st;
    st.errore = a.errore;
    // One row for each score 0..3000 plus the last one. They are created before the early return,
    // so an unreadable archive still gives 3002 rows, all blank.
    st.testi.assign(kMassimoPunteggio + 2, std::string());
    if (!a.aperto) return st;
    const std::vector<int> membri = membriGiudicati(t, TipoGruppo::Punti, quadro);
    for (const auto& v : a.valori) {
        const EsitoPunti e = valutaLinkPunti(t, membri, v);
        if (!e.passa)
            ++st.scartate;
        else if (e.punteggio >= 0 && e.punteggio <= kMassimoPunteggio)
            ++st.conteggi[static_cast<std::size_t>(e.punteggio)];
        else
            ++st.oltre;
    }
    // Must be set before `quota` is called, because the lambda reads it as the total.
    st.estrazioni = static_cast<std::int32_t>(a.valori.size());
    // Five characters, left-aligned, then "%".
    auto quota = [&](std::int64_t n) {
        std::string s = testoPercentuale(n, st.estrazioni);
        // Cuts or pads to a fixed width: 1 draw of 20 gives "5.00 %", and all of them give
        // "100.0%".
        s.resize(5, ' ');
        return s + "%";
    };
    for (int p = 0; p <= kMassimoPunteggio + 1; ++p) {
        const std::int32_t n = p <= kMassimoPunteggio ? st.conteggi[u(p)] : st.oltre;
        st.testi[u(p)] = n > 0 ? quota(n) : " 0";
    }
    st.etichetta = "Condizioni Sbagliate= " + quota(st.scartate);
    return st;
}

}  // namespace klb

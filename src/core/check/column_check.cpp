#include "core/check/column_check.h"

#include <algorithm>
#include <span>

#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_tables.h"
#include "core/develop/engine.h"

namespace klb {

OpzioniPiano opzioniPiano(const DatiSviluppo& r) {
    OpzioniPiano opz;
    opz.StatoNumeriPronostico = r.StatoNumeriPronostico;
    opz.ritardi = &r.ritardi;
    return opz;
}

VerificaColonna::VerificaColonna(const TabelleCondizioni& t, const FiltriSistema& f,
                                 const OpzioniPiano& opz)
    : t_(t), opz_(opz), piano_(t, f.colonne, opz, &f.quadri) {
    contestoDelPiano(ctx_, t_, opz_);
    for (int n = 1; n <= 90; ++n)
        fisso_[static_cast<std::size_t>(n)] =
            opz.StatoNumeriPronostico[static_cast<std::size_t>(n)] == 2;
}

EsitoVerificaColonna VerificaColonna::verificaEstratti(
    const std::array<std::int32_t, 91>& NumeriEstratti) const {
    Colonna col{};
    int quanti = 0;
    for (int n = 1; n <= 90; ++n)
        if (NumeriEstratti[static_cast<std::size_t>(n)] == 1) {
            if (quanti < 6) col[static_cast<std::size_t>(quanti)] = static_cast<std::uint8_t>(n);
            ++quanti;
        }
    if (quanti == 6) return verifica(col);
    EsitoVerificaColonna e;
    e.numeri = quanti;
    return e;
}

EsitoVerificaColonna VerificaColonna::verifica(const Colonna& col) const {
    EsitoVerificaColonna e;
    for (auto n : col) {
        if (n >= 1 && n <= 90) ++e.numeri;
        if (n >= 1 && n <= 90 && opz_.StatoNumeriPronostico[n] > 0) ++e.numeriNelPronostico;
    }
    CandidatoCorrente c;
    if (!candidatoDi(col, fisso_, c)) {
        e.numeriNelPronostico = 0;
        return e;
    }
    e.completa = true;
    const PianoSviluppo& p = piano_;
    Accumulatori acc;
    if (p.fisseInLista_) {
        VoceVerifica v;
        v.tipo = TipoVoce::NumeriFissi;
        v.indice = p.numeriFissi_;
        v.valore = c.fisse;
        v.fallita = v.scarta = c.fisse != p.numeriFissi_;
        v.stato = v.fallita ? kStatoRifiutato : kStatoAccettato;
        e.voci.push_back(v);
    }
    condizioni(col, acc, e);
    e.filtriInGioco = p.filtriAttivi_;
    if (p.filtriAttivi_) filtri(c, acc, e);
    if (!p.quadri_.vuoto()) {
        Insieme90 s;
        s.lo = c.insieme.lo;
        s.hi = c.insieme.hi;
        const EsitoQuadri q = p.quadri_.verifica(s);
        VoceVerifica v;
        v.tipo = TipoVoce::QuadriAndOr;
        v.codice = 241;
        v.valore = q.quadriOrPassati;
        v.fallita = v.scarta = !q.passa();
        v.stato = v.fallita ? kStatoRifiutato : kStatoAccettato;
        e.voci.push_back(v);
    }
    verdetto(acc, e);
    e.RecuperiPerLivello = acc.RecuperiPerLivello;
    e.ErroriPerLink = acc.ErroriPerLink;
    e.PuntiPerQuadro = acc.PuntiPerQuadro;
    e.accettata =
        std::none_of(e.voci.begin(), e.voci.end(), [](const VoceVerifica& v) { return v.scarta; });
    return e;
}

void VerificaColonna::condizioni(const Colonna& col, Accumulatori& acc,
                                 EsitoVerificaColonna& e) const {
    const PianoSviluppo& p = piano_;
    ValoriColonna valori;
    calcolaValori(col, ctx_, valori);
    for (int code = 1; code <= kMaxCodice; ++code) {
        if (t_.CondAttiva[static_cast<std::size_t>(code)] != 1) continue;
        if (code == 78 || code == 142 || code == 143) {
            intervalli(code, col, acc, e);
            continue;
        }
        VoceVerifica v;
        v.codice = static_cast<std::int16_t>(code);
        if (!codiceConValore(code)) {
            v.tipo = TipoVoce::SenzaValore;
            v.stato = kStatoIgnorato;
            e.voci.push_back(v);
            continue;
        }
        v.valore = valori.valore[static_cast<std::size_t>(code)];
        // The state as the chain finds it: the plan's own cells for the codes
        // it laid out, the shared rule for the codes it folded into tables.
        EsitoValore s{kStatoIgnorato, 0};
        if (p.giudicato_[static_cast<std::size_t>(code)]) {
            s = statoDelValore(code, v.valore, t_);
            for (const VoceCondizione& vc : p.voci_)
                if (vc.codice == code) {
                    s = {kStatoRifiutato, 0};
                    if (v.valore >= 0 && v.valore < vc.valori) {
                        const auto i = vc.inizio + static_cast<std::uint32_t>(v.valore);
                        const int cella = p.stati_[i];  // anything but 1 or 2 refuses
                        s = {cella == 1   ? kStatoAccettato
                             : cella == 2 ? kStatoRecupero
                                          : kStatoRifiutato,
                             p.livelli_[i]};
                    }
                }
            for (const auto& g : p.vociGeneriche_)
                if (g.codice == code && g.diretta) {
                    s = {kStatoRifiutato, 0};
                    if (v.valore >= 0 && v.valore < g.valori) {
                        const auto i = g.inizio + static_cast<std::uint32_t>(v.valore);
                        s = {static_cast<StatoValore>(p.statiGenerici_[i]), p.livelliGenerici_[i]};
                    }
                }
        }
        v.stato = s.stato;
        v.livello = s.livello;
        if (s.stato != kStatoIgnorato) {
            v.fallita = s.stato != kStatoAccettato && s.stato != kStatoRecupero;
            if (v.fallita) v.stato = kStatoRifiutato;
            v.scarta = !p.esitoCondizione(acc, code, v.valore, s.stato, s.livello);
        }
        e.voci.push_back(v);
    }
}

void VerificaColonna::intervalli(int code, const Colonna& col, Accumulatori& acc,
                                 EsitoVerificaColonna& e) const {
    const PianoSviluppo& p = piano_;
    // A row's recovery is found by the level counter it raised.
    auto giudica = [&](VoceVerifica& v, bool passa, const std::array<std::int32_t, 41>& prima) {
        v.stato = kStatoAccettato;
        for (int l = 0; l <= kMaxLivello; ++l)
            if (acc.RecuperiPerLivello[static_cast<std::size_t>(l)] !=
                prima[static_cast<std::size_t>(l)]) {
                v.stato = kStatoRecupero;
                v.livello = l;
            }
        if (!passa) v.stato = kStatoRifiutato;
        v.fallita = v.scarta = !passa;
        acc.sporco = true;
        e.voci.push_back(v);
    };
    const std::span<std::int32_t> rec(acc.RecuperiPerLivello);
    if (code == 78 && p.ritVari_) {
        const std::array<Currency, 6> x = valoriRitardiVari(col, ctx_);
        for (int row = 0; row < 6; ++row) {
            const auto& r = t_.LimitiRitVari[static_cast<std::size_t>(row)];
            // A row with no range in use imposes nothing and is not listed.
            if (!(r[2] > Currency{} || r[4] > Currency{} || r[6] > Currency{} || r[8] > Currency{}))
                continue;
            VoceVerifica v;
            v.tipo = TipoVoce::RitardiVari;
            v.codice = 78;
            v.indice = row;
            v.valore = x[static_cast<std::size_t>(row)].units();
            v.scala = 10000;
            const auto prima = acc.RecuperiPerLivello;
            const bool passa = verificaRitardiVari(
                std::array<Currency, 6>{x[static_cast<std::size_t>(row)]},
                std::span(t_.LimitiRitVari).subspan(static_cast<std::size_t>(row), 1),
                std::span(t_.LivelloRitVari).subspan(static_cast<std::size_t>(row), 1), rec);
            giudica(v, passa, prima);
        }
    } else if (code == 142 && p.ambi_) {
        const std::array<std::int64_t, 16> x = ritardiAmbi(col, ctx_.RitardoAmbi);
        for (int row = 0; row < 16; ++row) {
            const auto& r = t_.LimitiAmbo[static_cast<std::size_t>(row)];
            if (!(r[2] > 0 || r[4] > 0 || r[6] > 0 || r[8] > 0)) continue;
            VoceVerifica v;
            v.tipo = TipoVoce::RitardoAmbo;
            v.codice = 142;
            v.indice = row;
            v.valore = x[static_cast<std::size_t>(row)];
            const auto prima = acc.RecuperiPerLivello;
            const bool passa = verificaRitardoAmbi(
                std::array<std::int64_t, 16>{x[static_cast<std::size_t>(row)]},
                std::span(t_.LimitiAmbo).subspan(static_cast<std::size_t>(row), 1),
                std::span(t_.LivelloAmbo).subspan(static_cast<std::size_t>(row), 1), rec);
            giudica(v, passa, prima);
        }
    } else if (code == 143 && p.picchetto_) {
        const int n = std::min<int>(t_.NumColPicchetto, kMaxColPicchetto);
        for (int k = 1; k <= n; ++k) {
            VoceVerifica v;
            v.tipo = TipoVoce::SommaPicchetto;
            v.codice = 143;
            v.indice = k;
            v.valore = valorePicchetto(col, ctx_, k);
            v.scala = 100;
            const auto prima = acc.RecuperiPerLivello;
            const bool passa = verificaColonnaPicchetto(v.valore, k, t_.IntervalliColPicchetto,
                                                        t_.LivelliColPicchetto, rec);
            giudica(v, passa, prima);
        }
    }
}

void VerificaColonna::filtri(const CandidatoCorrente& c, Accumulatori& acc,
                             EsitoVerificaColonna& e) const {
    const PianoSviluppo& p = piano_;
    std::array<std::int32_t, 7> perPunti{}, perCons{};
    auto giudica = [&](TipoVoce tipo, const FiltroCompilato& f, int valore, int stato,
                       int livello) {
        VoceVerifica v;
        v.tipo = tipo;
        v.indice = static_cast<std::int32_t>(f.indice);
        v.valore = valore;
        v.stato = stato == 1 ? kStatoAccettato : stato == 2 ? kStatoRecupero : kStatoRifiutato;
        if (stato == 2) {
            v.livello = livello;
            ++acc.RecuperiPerLivello[static_cast<std::size_t>(livello)];
            acc.sporco = true;
        }
        v.fallita = v.scarta = v.stato == kStatoRifiutato;
        e.voci.push_back(v);
    };
    for (std::size_t i = 0; i < p.filtri_.size(); ++i) {
        const FiltroCompilato& f = p.filtri_[i];
        const PunteggioFiltro sc = punteggioSuRanghi(c.n, p.rangoFiltro_[i]);
        const int punti = sc.punti, cons = sc.consecutivi;
        const auto pp = static_cast<std::size_t>(punti), cc = static_cast<std::size_t>(cons);
        ++perPunti[pp];
        ++perCons[cc];
        if (f.punti) giudica(TipoVoce::FiltroPunti, f, punti, f.statoPunti[pp], p.livPunti_[i][pp]);
        if (f.consecutivi)
            giudica(TipoVoce::FiltroConsecutivi, f, cons, f.statoCons[cc], p.livCons_[i][cc]);
    }
    if (!p.controlloUguali_) return;
    for (int tipo = 0; tipo < 2; ++tipo)
        for (int v = 0; v <= 6; ++v) {
            const auto k = static_cast<std::size_t>(v);
            VoceVerifica u;
            u.tipo = tipo == 0 ? TipoVoce::FiltroUgualiPunti : TipoVoce::FiltroUgualiConsecutivi;
            u.indice = v;
            u.valore = tipo == 0 ? perPunti[k] : perCons[k];
            u.fallita = tipo == 0 ? (perPunti[k] < p.ugPMin_[k] || perPunti[k] > p.ugPMax_[k])
                                  : (perCons[k] < p.ugCMin_[k] || perCons[k] > p.ugCMax_[k]);
            u.scarta = u.fallita;
            u.stato = u.fallita ? kStatoRifiutato : kStatoAccettato;
            e.voci.push_back(u);
        }
}

void VerificaColonna::verdetto(const Accumulatori& acc, EsitoVerificaColonna& e) const {
    const PianoSviluppo& p = piano_;
    auto voce = [&](TipoVoce tipo, int indice, std::int64_t valore, bool fallita, bool scarta) {
        VoceVerifica v;
        v.tipo = tipo;
        v.indice = indice;
        v.valore = valore;
        v.fallita = fallita;
        v.scarta = scarta;
        v.stato = fallita ? kStatoRifiutato : kStatoAccettato;
        e.voci.push_back(v);
    };
    const auto& rec = acc.RecuperiPerLivello;
    for (int l = 1; l <= p.ultimoLivello_; ++l) {
        if (p.usoLivelli_[static_cast<std::size_t>(l)] < 1) continue;
        const auto r = rec[static_cast<std::size_t>(l)];
        const bool fuori =
            r < p.min1_[static_cast<std::size_t>(l)] || r > p.max1_[static_cast<std::size_t>(l)];
        voce(TipoVoce::Livello, l, r, fuori, fuori);
    }
    for (int g = 1; g <= p.ultimaSommaLivelli_; ++g) {
        std::int32_t s = 0;
        for (int l = 1; l <= kMaxLivello; ++l)
            if (p.incrocio_[static_cast<std::size_t>(g)][static_cast<std::size_t>(l)] == 1)
                s += rec[static_cast<std::size_t>(l)];
        const bool fuori =
            s < p.min2_[static_cast<std::size_t>(g)] || s > p.max2_[static_cast<std::size_t>(g)];
        voce(TipoVoce::LivelliMescolati, g, s, fuori, fuori);
    }
    if (p.numeroLink_ >= 1) {
        std::int32_t tra = 0, sbagliati = 0;
        for (int k = 1; k <= kMaxLink; ++k) {
            if (!((p.linkAttivi_ >> k) & 1)) continue;  // only the links switched on
            const auto i = static_cast<std::size_t>(k);
            const std::int32_t n = acc.ErroriPerLink[i];
            const bool fuori = n < p.linkDa_[i] || n > p.linkA_[i];
            if (fuori) {
                ++sbagliati;
                tra += n < p.linkDa_[i] ? p.linkDa_[i] - n : n - p.linkA_[i];
            }
            // A link out of its range rejects nothing alone: the two sums decide.
            voce(TipoVoce::Link, k, n, fuori, false);
        }
        const bool traFuori = tra < p.erroriTraLinkDa_ || tra > p.erroriTraLinkA_;
        voce(TipoVoce::ErroriTraLink, 0, tra, traFuori, traFuori);
        const bool sbFuori = sbagliati < p.linkSbagliatiDa_ || sbagliati > p.linkSbagliatiA_;
        voce(TipoVoce::LinkSbagliati, 0, sbagliati, sbFuori, sbFuori);
    }
    if (p.numeroQuadriPunti_ >= 1) {
        std::int32_t fuoriTot = 0;
        for (int k = 1; k <= kMaxLink; ++k) {
            if (!((p.quadriAttivi_ >> k) & 1)) continue;
            const auto i = static_cast<std::size_t>(k);
            const std::int32_t n = acc.PuntiPerQuadro[i];
            const bool fuori = n < p.puntiDa_[i] || n > p.puntiA_[i];
            fuoriTot += fuori;
            voce(TipoVoce::QuadroPunti, k, n, fuori, false);
        }
        const bool f = fuoriTot < p.quadriSbagliatiDa_ || fuoriTot > p.quadriSbagliatiA_;
        voce(TipoVoce::QuadriPuntiSbagliati, 0, fuoriTot, f, f);
    }
}

}  // namespace klb

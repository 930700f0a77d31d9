/*
 * Turns the condition tables, the filter columns and the AND/OR quadri into compact lookup
 * structures once, then judges candidate columns against them. The constructor gives each active
 * code the cheapest form its states allow: a bit in a parity or gap table, a 16-bit mask, or a run
 * of state cells. The judging methods are const and write their tallies of recoveries, link errors
 * and quadro points into the Accumulatori handed in, which verdettoColonna compares with the
 * bounds at the end. A second group of methods answers for a five-number prefix at once, returning
 * the set of sixth numbers that can still pass. Those shortcuts hold only under the flags the
 * constructor works out, so a new kind of check has to be reflected in the flags as well as in
 * accetta.
 */
#include "core/develop/engine_plan.h"

#include <algorithm>

#include "core/base/popcount.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_features.h"
#include "core/conditions/values_incremental.h"
#include "core/conditions/values_tables.h"

namespace klb {

namespace {

// Tells whether a row holds a nonzero state between da and a, with the range clipped to the row's
// size. The constructor uses it to leave out a condition that is switched on but has no value set:
// compiled, such a row would refuse every candidate.
template <class Row>
bool qualcheStato(const Row& r, int da, int a) {
    for (int v = da; v <= a && v < static_cast<int>(r.size()); ++v)
        if (r[static_cast<std::size_t>(v)] != 0) return true;
    return false;
}

// Levels index the tallies, so one outside 0..kMaxLivello is turned into 0. Recoveries at level 0
// are counted but never judged, because verdettoColonna reads levels from 1 up.
std::uint8_t livelloValido(std::int64_t l) {
    return (l >= 0 && l <= kMaxLivello) ? static_cast<std::uint8_t>(l) : 0;
}

}  // namespace

// Without delays in opz the eight delay fields stay as the caller left them; the forecast and the
// table fields are set either way. The constructor calls it with the plan's own copy of the
// tables, not with the caller's.
void contestoDelPiano(ContestoValori& ctx, const TabelleCondizioni& t, const OpzioniPiano& opz) {
    if (const RitardiSviluppo* r = opz.ritardi) {
        ctx.RitardoNumeri = r->RitardoNumeri;
        ctx.RitardoAmbi = r->RitardoAmbi;
        ctx.RitVariUsciti = r->RitVariUsciti;
        ctx.RitVariIntervallo = r->RitVariIntervallo;
        ctx.RitVariRitardo = r->RitVariRitardo;
        ctx.RitVariRitardoMax = r->RitVariRitardoMax;
        ctx.RitVariRapporto = r->RitVariRapporto;
        ctx.RitVariPercUscita = r->RitVariPercUscita;
    }
    impostaPronostico(ctx, opz.StatoNumeriPronostico);
    ctx.UguVertNumeri = t.UguVertNumeri;
    ctx.RitardoAmbate = t.RitardoAmbate;
    ctx.StatoCondSequele = t.StatoCondSequele;
    ctx.PatternPariDispari = t.PatternPariDispari;
    ctx.NumColPicchetto = t.NumColPicchetto;
    ctx.NumeriColPicchetto = t.NumeriColPicchetto;
    ctx.PicchettoDellaColonna = t.PicchettoDellaColonna;
    ctx.ValoriPicchetto = t.ValoriPicchetto;
}

// Appends one condition as a run of cells in stati_ and livelli_, which grow together so that one
// index serves both. The cell of a value is inizio + value: when the first condition has 526
// cells, the second starts at 526 and its value 10 is cell 536. With livelli null, livelloUnico
// applies to each value.
void PianoSviluppo::aggiungiVoce(int codice, Misura m, int arg, const std::uint8_t* stati,
                                 int passo, int valori, const std::int32_t* livelli,
                                 int passoLivelli, std::int32_t livelloUnico) {
    VoceCondizione v;
    v.codice = static_cast<std::int16_t>(codice);
    v.misura = m;
    v.arg = static_cast<std::uint8_t>(arg);
    v.valori = valori;
    v.inizio = static_cast<std::uint32_t>(stati_.size());
    for (int k = 0; k < valori; ++k) {
        stati_.push_back(stati[static_cast<std::size_t>(k) * passo]);
        livelli_.push_back(livelli
                               ? livelloValido(livelli[static_cast<std::size_t>(k) * passoLivelli])
                               : livelloValido(livelloUnico));
    }
    voci_.push_back(v);
    giudicato_[static_cast<std::size_t>(codice)] = true;
}

namespace {

// The state of a score on one filter column: 1 accepted, 2 recovery, else refused.
int statoFiltro(const FiltroCompilato& f, int punti, int cons) {
    // A side of the filter that is not in use counts as accepted, so it never decides the outcome.
    const int sp = f.punti ? f.statoPunti[static_cast<std::size_t>(punti)] : 1;
    const int sc = f.consecutivi ? f.statoCons[static_cast<std::size_t>(cons)] : 1;
    // Refusal by one side wins over a recovery on the other: states 2 and 0 give 0, while 2 and 1
    // give 2.
    if ((sp != 1 && sp != 2) || (sc != 1 && sc != 2)) return 0;
    return (sp == 2 || sc == 2) ? 2 : 1;
}

}  // namespace

// The order of the sections matters. The link and points masks come first because piega and
// pertSesto read them to decide whether a code can be reduced to a plain yes or no; the filters
// come before the recovery levels because their levels are counted too.
PianoSviluppo::PianoSviluppo(const TabelleCondizioni& t, const ColonneFiltro& f,
                             const OpzioniPiano& opz, const QuadriAndOr* quadri) {
    if (quadri) quadri_ = compilaQuadri(*quadri);
    // State 2 marks a fixed number. accetta demands that the column hold as many fixed numbers as
    // are counted here, that is, all of them.
    for (int n = 1; n <= 90; ++n) numeriFissi_ += opz.StatoNumeriPronostico[n] == 2;
    fisseInLista_ = numeriFissi_ > 0;
    auto attiva = [&](int code) { return t.CondAttiva[code] == 1; };

    // --- verdict constants: links and points quadri ---
    // Links and points quadri are taken by their own switches: a gap in the
    // numbering (link 1 off, link 2 on) must not hide the ones after it.
    for (int k = 1; k <= kMaxLink; ++k) {
        // Bit k stands for link or quadro k, so bit 0 is never set and a mask walk yields the
        // index directly.
        if (t.LinkAttiva[k] == 1) linkAttivi_ |= std::uint16_t(1u << k);
        if (t.QuadroPuntiAttivo[k] == 1) quadriAttivi_ |= std::uint16_t(1u << k);
    }
    numeroLink_ = std::popcount(linkAttivi_);
    numeroQuadriPunti_ = std::popcount(quadriAttivi_);
    for (int code = 0; code <= kMaxCodice; ++code) {
        for (int k = 1; k <= kMaxLink; ++k) {
            // Only links in use enter the mask. A code tied solely to links that are off keeps
            // mask 0, so its refusal rejects the column at once instead of being counted as an
            // error.
            if (((linkAttivi_ >> k) & 1) && t.LinkCondizioni[code][k] > 0)
                maskLink_[code] |= std::uint16_t(1u << k);
            if (((quadriAttivi_ >> k) & 1) && t.PuntiCondizioni[code][k] > 0)
                maskPunti_[code] |= std::uint16_t(1u << k);
        }
    }
    for (int k = 1; k <= kMaxLink; ++k) {
        // Row 1 of these tables holds the minimum and row 2 the maximum.
        linkDa_[k] = t.ErroriAmmessiLink[1][k];
        linkA_[k] = t.ErroriAmmessiLink[2][k];
        puntiDa_[k] = t.PuntiIndovinatiQuadro[1][k];
        puntiA_[k] = t.PuntiIndovinatiQuadro[2][k];
    }
    if (numeroLink_ > 0) {
        erroriTraLinkDa_ = t.ErroriTraLinkDa;
        erroriTraLinkA_ = t.ErroriTraLinkA;
        linkSbagliatiDa_ = t.LinkSbagliatiDa;
        linkSbagliatiA_ = t.LinkSbagliatiA;
    }
    if (numeroQuadriPunti_ > 0) {
        quadriSbagliatiDa_ = t.QuadriPuntiSbagliatiDa;
        quadriSbagliatiA_ = t.QuadriPuntiSbagliatiA;
    }

    // --- codes folded into the parity and gap-pattern accept tables ---
    accParita_.fill(true);
    // Folded codes are combined by AND, so both tables start with every pattern accepted; a table
    // into which no code is folded then refuses nothing.
    accGap_.fill(true);
    ContestoValori cx;
    impostaPronostico(cx, opz.StatoNumeriPronostico);
    cx.StatoCondSequele = t.StatoCondSequele;
    cx.PatternPariDispari = t.PatternPariDispari;
    // Folds a code whose value depends only on the parity pattern or only on the gap pattern: it
    // is judged once on a sample column per pattern, and the answers become table bits. One bit
    // cannot carry a recovery level, a link error or points, so codes that need any of these are
    // turned down and take a slower form.
    auto piega = [&](int code) {
        const bool parita = codiceDiParita(code);
        if (!parita && !codiceDiGap(code)) return false;
        if (maskLink_[static_cast<std::size_t>(code)] != 0 ||
            maskPunti_[static_cast<std::size_t>(code)] != 0)
            return false;
        const int quanti = parita ? 64 : kFirmeGap;
        // Shared by both kinds of pattern, so kFirmeGap must not fall below the 64 parity
        // patterns.
        std::array<bool, kFirmeGap> ok{};
        for (int i = 0; i < quanti; ++i) {
            const Colonna c =
                parita ? colonnaDiParita(static_cast<unsigned>(i)) : colonnaDiFirma(i);
            const EsitoValore e = statoDelValore(code, valoreCondizione(code, c, cx), t);
            if (e.stato != kStatoAccettato && e.stato != kStatoRifiutato) return false;
            ok[static_cast<std::size_t>(i)] = e.stato == kStatoAccettato;
        }
        // The table is touched only after each pattern has given a plain answer. A code turned
        // down halfway therefore leaves no trace, and can still be compiled in another form
        // without being judged twice.
        for (int i = 0; i < quanti; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (parita)
                accParita_[k] = accParita_[k] && ok[k];
            else
                accGap_[k] = accGap_[k] && ok[k];
        }
        (parita ? tabParita_ : tabGap_) = true;
        giudicato_[static_cast<std::size_t>(code)] = true;
        return true;
    };
    // Reduces a code to a 16-bit mask of its accepted values 0 to 15, under the same limits as
    // piega: no links, no points, no recovery. Accepting 2 and 3 gives 4 + 8 = 12. accetta refuses
    // a value outside 0..15.
    auto pertSesto = [&](int code) {
        if (!ValoriIncrementali::codiceDelSesto(code) ||
            maskLink_[static_cast<std::size_t>(code)] != 0 ||
            maskPunti_[static_cast<std::size_t>(code)] != 0)
            return false;
        VoceSesto v;
        v.codice = static_cast<std::int16_t>(code);
        for (int x = 0; x <= 15; ++x) {
            const EsitoValore e = statoDelValore(code, x, t);
            if (e.stato != kStatoAccettato && e.stato != kStatoRifiutato) return false;
            if (e.stato == kStatoAccettato) v.accettati |= static_cast<std::uint16_t>(1u << x);
        }
        vociSesto_.push_back(v);
        giudicato_[static_cast<std::size_t>(code)] = true;
        return true;
    };

    // --- check 2: filter columns ---
    filtriAttivi_ = attiva(0);
    if (filtriAttivi_) {
        // Filter columns count from 1 and row 0 is unused. The count is held to the rows really
        // present; an empty table gives -1 and the loop does not run.
        const int tot =
            std::min<int>(f.NumColFiltro, static_cast<int>(f.ColFiltroNumeri.size()) - 1);
        for (int c = 1; c <= tot && c <= kMaxColFiltro; ++c) {
            const auto& numeri = f.ColFiltroNumeri[static_cast<std::size_t>(c)];
            FiltroCompilato fc;
            const RanghiFiltro rango = ranghiFiltro(numeri);
            std::array<std::uint8_t, 91> membro{};
            for (int n = 1; n <= 90; ++n)
                if (const int posto = rango[static_cast<std::size_t>(n)]; posto > 0) {
                    // membro is the inverse of rango: if 9 has place 2 in the filter, rango[9] is
                    // 2 and membro[2] is 9.
                    fc.numeri = fc.numeri | Bit90::di(n);
                    membro[static_cast<std::size_t>(posto)] = static_cast<std::uint8_t>(n);
                }
            // An empty filter column is passed over; the ones after it still
            // count (the old loop stopped at the first empty one).
            if (fc.numeri.vuoto()) continue;
            fc.indice = static_cast<std::uint32_t>(c);
            fc.quanti = static_cast<std::uint8_t>(fc.numeri.conta());
            // Indexed by score, 0 to 6. A filter column without a row in one of the state tables
            // keeps zeros there.
            std::array<std::uint8_t, 7> sp{}, sc{}, lp{}, lc{};
            const bool haP = static_cast<std::size_t>(c) < f.ColFiltroPunti.size();
            const bool haC = static_cast<std::size_t>(c) < f.ColFiltroConsecutivi.size();
            for (int v = 0; v <= 6; ++v) {
                sp[v] = haP ? f.ColFiltroPunti[static_cast<std::size_t>(c)][v] : 0;
                sc[v] = haC ? f.ColFiltroConsecutivi[static_cast<std::size_t>(c)][v] : 0;
                if (static_cast<std::size_t>(c) < f.ColFiltroRecupero.size()) {
                    lp[v] = livelloValido(f.ColFiltroRecupero[static_cast<std::size_t>(c)][0][v]);
                    lc[v] = livelloValido(f.ColFiltroRecupero[static_cast<std::size_t>(c)][1][v]);
                }
            }
            // A side with no state set at all is taken as not in use, which accepts any score; it
            // does not mean that every score is refused.
            fc.punti = qualcheStato(sp, 0, 6);
            fc.consecutivi = qualcheStato(sc, 0, 6);
            for (int v = 0; v <= 6; ++v) {
                fc.statoPunti[static_cast<std::size_t>(v)] = sp[static_cast<std::size_t>(v)];
                fc.statoCons[static_cast<std::size_t>(v)] = sc[static_cast<std::size_t>(v)];
            }
            // The ok bytes keep only fully accepted scores, so a recovery clears its bit as a
            // refusal does. With states accepted at 3 and 4 points alone, only 8 + 16 = 24 can
            // remain of bits 0 to 6.
            for (int v = 0; v <= 6; ++v) {
                if (fc.punti && sp[static_cast<std::size_t>(v)] != 1)
                    fc.okPunti &= static_cast<std::uint8_t>(~(1u << v));
                if (fc.consecutivi && sc[static_cast<std::size_t>(v)] != 1)
                    fc.okCons &= static_cast<std::uint8_t>(~(1u << v));
                filtriRecupero_ = filtriRecupero_ ||
                                  (fc.punti && sp[static_cast<std::size_t>(v)] == 2) ||
                                  (fc.consecutivi && sc[static_cast<std::size_t>(v)] == 2);
            }
            // These five lists run in parallel and must grow together. Since empty filter columns
            // are skipped, a position here can differ from the column's own number, which indice
            // keeps.
            filtri_.push_back(fc);
            rangoFiltro_.push_back(rango);
            membroFiltro_.push_back(membro);
            livPunti_.push_back(lp);
            livCons_.push_back(lc);
        }
        // Every bound that is set is tested: a maximum below "no limit" or a
        // minimum above 0 (the old flag looked at the maxima only).
        ugPMin_ = f.UgualiPuntiMin;
        ugPMax_ = f.UgualiPuntiMax;
        ugCMin_ = f.UgualiConsMin;
        ugCMax_ = f.UgualiConsMax;
        for (int v = 0; v <= 6; ++v)
            if (ugPMax_[v] != kNessunLimite || ugCMax_[v] != kNessunLimite || ugPMin_[v] > 0 ||
                ugCMin_[v] > 0)
                controlloUguali_ = true;
        // Without equal-points bounds each filter column decides alone, so
        // the loops can follow the open ones prefix by prefix.
        filtriMaschera_ = !controlloUguali_ && !filtri_.empty() && filtri_.size() <= 65535;
        // The size limit above exists because a StatoFiltro holds the filter's position in 16
        // bits.
        if (filtriMaschera_) {
            const std::size_t nf = filtri_.size();
            // Laid out by number first, so that the places of one number in all the filters lie
            // side by side, as needed when a prefix grows by that number. With 40 filters, number
            // 3 in filter 5 is cell 3 * 40 + 5 = 125.
            rangoPerNumero_.assign(91 * nf, 0);
            densi_.resize(nf);
            for (std::size_t i = 0; i < nf; ++i) {
                for (std::size_t n = 1; n <= 90; ++n)
                    rangoPerNumero_[n * nf + i] = rangoFiltro_[i][n];
                FiltroDenso& d = densi_[i];
                d.numeri = filtri_[i].numeri;
                // passa holds the verdict for each pair of points p and consecutives c at bit p *
                // 8 + c: 3 points with 2 consecutives is bit 26. Recoveries pass here, whereas the
                // ok word below leaves them out.
                for (int p = 0; p <= 7; ++p)
                    for (int c = 0; c <= 7; ++c)
                        if (statoFiltro(filtri_[i], p, c) != 0)
                            d.passa |= std::uint64_t{1} << (p * 8 + c);
                // Points take the low byte and consecutives the next one; the shift binds tighter
                // than the OR.
                d.ok = filtri_[i].okPunti | static_cast<std::uint32_t>(filtri_[i].okCons) << 8;
            }
        }
        if (filtriMaschera_)
            for (std::size_t i = 0; i < filtri_.size(); ++i) {
                StatoFiltro st;
                st.filtro = static_cast<std::uint16_t>(i);
                // Filters that filtroDeciso settles before any number is placed are left off the
                // starting list, so the loops do not have to carry them.
                if (!filtroDeciso(st, 6)) filtriIniziali_.push_back(st);
            }
        // Filters that only accept or refuse by points can be judged once per
        // five-number prefix: the sixth number either adds a point or not.
        filtriPerPrefisso_ = !controlloUguali_;
        for (const FiltroCompilato& fc : filtri_) {
            // Consecutives depend on which number is added, not just on whether it belongs to the
            // filter, and a recovery has to be tallied per candidate. Either one rules out a
            // single answer per prefix.
            if (fc.consecutivi) filtriPerPrefisso_ = false;
            for (int v = 0; v <= 6; ++v)
                if (fc.punti && fc.statoPunti[static_cast<std::size_t>(v)] == 2)
                    filtriPerPrefisso_ = false;
        }
    }

    // --- value checks, in the order of the list of checks ---
    auto livValore = [&](int code) {
        // One level serves the whole condition. The cells count from code 100, so code 113 reads
        // cell 13.
        return t.LivelliCondValore[static_cast<std::size_t>(code - 100)];
    };
    const Misura somme[3] = {Misura::SommaTotale, Misura::SommaPari, Misura::SommaDispari};
    // Codes 111 to 113 read rows 1 to 3. The 526 cells cover sums 0 to 525, the highest being 85 +
    // 86 + 87 + 88 + 89 + 90 = 525.
    for (int s = 1; s <= 3; ++s) {
        const int code = 110 + s;
        if (attiva(code) && qualcheStato(t.StatoCondSomme[s], 0, 525))
            aggiungiVoce(code, somme[s - 1], 0, t.StatoCondSomme[s].data(), 1, 526, nullptr, 0,
                         livValore(code));
    }
    const Misura dist[4] = {Misura::DistEstrema, Misura::DistMinima, Misura::DistMassima,
                            Misura::DistMedia};
    for (int s = 0; s <= 3; ++s) {
        const int code = 115 + s;
        // The search for a state starts at 1 because two different numbers are at least 1 apart; a
        // state set at 0 alone does not bring the condition into play.
        if (attiva(code) && qualcheStato(t.StatoCondDistanze[s], 1, 90))
            aggiungiVoce(code, dist[s], 0, t.StatoCondDistanze[s].data(), 1, 91, nullptr, 0,
                         livValore(code));
    }
    for (int p = 1; p <= 6; ++p) {
        const int code = 118 + p;
        // The tables count the positions in the column from 1, the measure from 0.
        if (attiva(code) && qualcheStato(t.StatoCondCasella[p], 0, 90))
            aggiungiVoce(code, Misura::Casella, p - 1, t.StatoCondCasella[p].data(), 1, 91, nullptr,
                         0, livValore(code));
    }
    int pair = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 6; ++j) {
            // Pairs of positions are numbered row by row, 1 to 15, giving codes 145 to 159. The
            // argument packs both positions into one byte as i * 8 + j: positions 1 and 4 are pair
            // 8, code 152, argument 12.
            ++pair;
            const int code = 144 + pair;
            if (attiva(code) && qualcheStato(t.StatoCondDistNumeri[pair], 0, 90))
                aggiungiVoce(code, Misura::DistNumeri, i * 8 + j,
                             t.StatoCondDistNumeri[pair].data(), 1, 91, nullptr, 0,
                             livValore(code));
        }
    const Misura baric[3] = {Misura::BaricTotale, Misura::BaricPari, Misura::BaricDispari};
    for (int s = 1; s <= 3; ++s) {
        const int code = 124 + s;
        if (attiva(code) && qualcheStato(t.StatoCondBaricentro[s], 0, 90))
            aggiungiVoce(code, baric[s - 1], 0, t.StatoCondBaricentro[s].data(), 1, 91, nullptr, 0,
                         livValore(code));
    }

    // --- count-type chain, codes ascending ---
    for (int code : {1, 3}) {
        // piega has a side effect, so it must stay last in the test: the earlier terms keep it
        // from folding a code that is off or has no state set.
        if (attiva(code) && qualcheStato(t.StatoCondStruttura[code], 0, 6) && !piega(code))
            aggiungiVoce(code, code == 1 ? Misura::SegniPari : Misura::SegniDispari, 0,
                         t.StatoCondStruttura[code].data(), 1, 7,
                         t.LivelliCondStruttura[code].data(), 1, 0);
    }

    // --- every other code with one value per column: the shared values ---
    auto nativo = [](int code) {
        // Codes compiled in the sections above. Taking them again in the loop below would judge
        // them twice and double their recoveries, errors and points.
        return code == 1 || code == 3 || (code >= 111 && code <= 113) ||
               (code >= 115 && code <= 127) || (code >= 145 && code <= 159);
    };
    for (int code : codiciConValore()) {
        if (nativo(code) || !attiva(code)) continue;
        // A code that neither accepts nor recovers any value from 0 to 600 is passed over, where
        // compiling it would refuse every column.
        bool inGioco = false;
        for (int v = 0; v <= 600 && !inGioco; ++v) {
            const auto st = statoDelValore(code, v, t).stato;
            inGioco = st == kStatoAccettato || st == kStatoRecupero;
        }
        // The forms are tried from the cheapest up, and a code stops at the first that takes it;
        // only what is left needs its value read and looked up for each candidate.
        if (!inGioco || piega(code) || pertSesto(code)) continue;
        generici_.push_back(static_cast<std::int16_t>(code));
        giudicato_[static_cast<std::size_t>(code)] = true;
        // Each value's state and level laid out once, so the hot loop reads
        // a cell instead of finding the code's table again. Code 141 keeps
        // the full rule: a delay sum above 300 is not judged at all.
        VoceGenerica g;
        g.codice = static_cast<std::int16_t>(code);
        g.inizio = static_cast<std::uint32_t>(statiGenerici_.size());
        g.diretta = code != 141;
        if (g.diretta) {
            int ultimo = -1;
            for (int v = 0; v <= kValoriCompilati; ++v) {
                const EsitoValore e = statoDelValore(code, v, t);
                statiGenerici_.push_back(static_cast<std::uint8_t>(e.stato));
                livelliGenerici_.push_back(static_cast<std::uint8_t>(e.livello));
                if (e.stato != kStatoRifiutato) ultimo = v;
            }
            // The refused tail is cut off, since accetta refuses any value past the end anyway. A
            // code that accepts only 2 and 5 keeps six cells, and a value of 9 is refused without
            // being stored.
            g.valori = ultimo + 1;
            statiGenerici_.resize(g.inizio + static_cast<std::uint32_t>(g.valori));
            livelliGenerici_.resize(statiGenerici_.size());
        }
        vociGeneriche_.push_back(g);
    }
    // --- interval conditions: judged by rows and filter columns, after the
    // codes with one value ---
    for (const auto& r : t.LimitiRitVari)
        ritVari_ = ritVari_ || r[8] > Currency{} || r[4] > Currency{} ||
                   r[6].rounded(0) != Currency{} || r[2].rounded(0) != Currency{};
    ritVari_ = ritVari_ && attiva(78);
    for (const auto& r : t.LimitiAmbo)
        ambi_ = ambi_ || r[8] > 0 || r[4] > 0 || r[6] != 0 || r[2] != 0;
    ambi_ = ambi_ && attiva(142);
    picchetto_ = attiva(143) && t.NumColPicchetto != 0;

    sestoValore_ = !generici_.empty() || ritVari_ || ambi_ || picchetto_;
    // Covers each check through which accetta reads its valori pointer. While this is false the
    // pointer may be null; a new check that reads it must be added here.
    valoriRichiesti_ = sestoValore_ || !vociSesto_.empty();
    if (valoriRichiesti_) {
        // The plan keeps its own copy because accetta goes on reading limits and levels from it
        // long after construction.
        tabelle_ = std::make_unique<TabelleCondizioni>(t);
        contestoDelPiano(ctx_, *tabelle_, opz);
    }

    // --- recovery levels in use (`contaLivelliRecupero``) ---
    auto usa = [&](std::int64_t l) {
        // Counts the cells that name a level, ignoring those out of range.
        if (l >= 1 && l <= kMaxLivello) ++usoLivelli_[static_cast<std::size_t>(l)];
    };
    // Only conditions that are on count as using a level. verdettoColonna applies a level's bounds
    // only when it is in use; otherwise a minimum of 1 on an unused level would reject every
    // column.
    for (int code = 1; code <= 87; ++code)
        if (attiva(code))
            for (int v = 0; v <= 6; ++v) usa(t.LivelliCondStruttura[code][v]);
    for (int code = 100; code <= kMaxCodice; ++code)
        if (attiva(code)) usa(livValore(code));
    if (attiva(110))
        for (auto l : t.LivelliNumeroCifre) usa(l);
    for (int d = 0; d <= 9; ++d)
        if (attiva(131 + d))
            for (auto l : t.LivelliPresenzaCifre[d]) usa(l);
    for (int s = 0; s <= 11; ++s)
        if (attiva(88 + s))
            for (auto l : t.LivelliCifraCasella[s]) usa(l);
    if (attiva(79))
        for (auto l : t.LivelliDecUniDiff) usa(l);
    if (attiva(78))
        for (auto l : t.LivelloRitVari) usa(l);
    if (attiva(142))
        for (auto l : t.LivelloAmbo) usa(l);
    if (attiva(143))
        for (int c = 1; c <= t.NumColPicchetto && c <= kMaxColPicchetto; ++c)
            for (int r = 1; r <= 5; ++r) usa(t.LivelliColPicchetto[c][r]);
    for (std::size_t i = 0; i < filtri_.size(); ++i)
        for (int v = 0; v <= 6; ++v) {
            usa(livPunti_[i][v]);
            usa(livCons_[i][v]);
        }
    for (int l = 1; l <= kMaxLivello; ++l)
        if (usoLivelli_[l] > 0) ultimoLivello_ = l;
    min1_ = t.LivelliMin1;
    max1_ = t.LivelliMax1;
    min2_ = t.LivelliMin2;
    max2_ = t.LivelliMax2;
    for (int r = 0; r <= kMaxLivello; ++r)
        for (int l = 0; l <= kMaxLivello; ++l) {
            // Stored with the two indices swapped, so that verdettoColonna can walk the levels of
            // one sum along a single row. ultimaSommaLivelli_ is the last sum with a level marked,
            // and the verdict stops there.
            incrocio_[r][l] = t.LivelliIncrocio[l][r];
            if (r >= 1 && l >= 1 && incrocio_[r][l] == 1)
                ultimaSommaLivelli_ = std::max(ultimaSommaLivelli_, r);
        }
}

// Books the outcome of one condition; false rejects the column at once. State 1 costs nothing and
// 2 adds a recovery at its level. Anything else is a failure, which is fatal unless the code
// belongs to a link in use: then each of its links gets one error and the decision waits for
// verdettoColonna.
bool PianoSviluppo::esitoCondizione(Accumulatori& acc, int codice, std::int64_t valore, int stato,
                                    int livello) const {
    if (stato == 1) {
    } else if (stato == 2) {
        ++acc.RecuperiPerLivello[static_cast<std::size_t>(livello)];
        // sporco says the tallies hold something. Without it verdettoColonna may take its shortcut
        // and skip them.
        acc.sporco = true;
    } else {
        std::uint32_t m = maskLink_[static_cast<std::size_t>(codice)];
        if (m == 0) return false;
        acc.sporco = true;
        while (m) {
            ++acc.ErroriPerLink[static_cast<std::size_t>(std::countr_zero(m))];
            // Clears the lowest set bit, so the loop visits each link once: mask 1010 in binary
            // gives link 1, then link 3.
            m &= m - 1;
        }
    }
    std::uint32_t p = maskPunti_[static_cast<std::size_t>(codice)];
    // Points are added for accepted and recovered values only; a failure forgiven by a link adds
    // none.
    if (p != 0 && stato != 0) {
        acc.sporco = true;
        while (p) {
            acc.PuntiPerQuadro[static_cast<std::size_t>(std::countr_zero(p))] +=
                static_cast<std::int32_t>(valore);
            p &= p - 1;
        }
    }
    return true;
}

// True when no check is in play and a column without any tally passes the bounds, so that testing
// can be dropped altogether. The verdict is still needed: a link that asks for at least one error
// can refuse even a column nothing else looks at.
bool PianoSviluppo::accettaTutto() const {
    if (fisseInLista_ || (filtriAttivi_ && (!filtri_.empty() || controlloUguali_)) ||
        !voci_.empty() || !vociGeneriche_.empty() || tabelleInGioco() || ritVari_ || ambi_ ||
        picchetto_ || !quadri_.vuoto())
        return false;
    return verdettoColonna(Accumulatori{});
}

// Unlike accettaTutto, this allows fixed numbers, the accept tables and filters followed by mask
// without recoveries. These can be settled from the prefix and the choice of the sixth number, so
// true does not mean that every column passes: the caller still has to apply them.
bool PianoSviluppo::decisoDalPrefisso() const {
    if ((filtriAttivi_ && (!filtriMaschera_ || filtriRecupero_) &&
         (!filtri_.empty() || controlloUguali_)) ||
        !voci_.empty() || !vociGeneriche_.empty() || ritVari_ || ambi_ || picchetto_ ||
        !quadri_.vuoto())
        return false;
    return verdettoColonna(Accumulatori{});
}

// Judges the complete tallies, so it must come after every check that adds to them. A rejection
// can come from too few recoveries, errors or points as well as from too many.
bool PianoSviluppo::verdettoColonna(const Accumulatori& acc) const {
    // The shortcut needs both clean tallies and a plan without bounds, because a minimum can
    // reject a column that has collected nothing.
    if (!acc.sporco && ultimoLivello_ == 0 && ultimaSommaLivelli_ == 0 && numeroLink_ == 0 &&
        numeroQuadriPunti_ == 0)
        return true;
    const auto& rec = acc.RecuperiPerLivello;
    for (int l = 1; l <= ultimoLivello_; ++l)
        if (usoLivelli_[l] >= 1 && (rec[l] < min1_[l] || rec[l] > max1_[l])) return false;
    for (int r = 1; r <= ultimaSommaLivelli_; ++r) {
        // Adds up the recoveries of the levels marked for this sum. With levels 1 and 3 marked and
        // holding 2 and 1 recoveries, s is 3, whatever level 2 holds.
        std::int32_t s = 0;
        for (int l = 1; l <= kMaxLivello; ++l)
            if (incrocio_[r][l] == 1) s += rec[l];
        if (s < min2_[r] || s > max2_[r]) return false;
    }
    if (numeroLink_ >= 1) {
        // Two totals are kept: how many links fall outside their range, and by how much
        // altogether. For a link that allows 1 to 2 errors, 4 errors add 1 to sbagliati and 2 to
        // tra; 0 errors add 1 to each.
        std::int32_t tra = 0, sbagliati = 0;
        for (int k = 1; k <= kMaxLink; ++k) {
            if (!((linkAttivi_ >> k) & 1)) continue;
            const std::int32_t e = acc.ErroriPerLink[k];
            if (e >= linkDa_[k] && e <= linkA_[k]) continue;
            ++sbagliati;
            tra += e < linkDa_[k] ? linkDa_[k] - e : e - linkA_[k];
        }
        if (tra < erroriTraLinkDa_ || tra > erroriTraLinkA_) return false;
        if (sbagliati < linkSbagliatiDa_ || sbagliati > linkSbagliatiA_) return false;
    }
    if (numeroQuadriPunti_ >= 1) {
        // For the points quadri only the number out of range matters, not the distance.
        std::int32_t fuori = 0;
        for (int k = 1; k <= kMaxLink; ++k)
            if (((quadriAttivi_ >> k) & 1) &&
                (acc.PuntiPerQuadro[k] < puntiDa_[k] || acc.PuntiPerQuadro[k] > puntiA_[k]))
                ++fuori;
        if (fuori < quadriSbagliatiDa_ || fuori > quadriSbagliatiA_) return false;
    }
    return true;
}

// The hot loop of the filter columns: two ANDs and two popcounts a column,
// with the processor's popcount instruction where it has one.
bool PianoSviluppo::verificaFiltri(const CandidatoCorrente& c, Accumulatori& acc) const {
    return withPopcount([&] {
        // How many filter columns reached each score, for the equal-points bounds. On a refusal
        // the function returns early, and recoveries already added stay in acc, which is then of
        // no further use for this candidate.
        std::array<std::int32_t, 7> perPunti{}, perCons{};
        const std::size_t nf = filtri_.size();
        for (std::size_t i = 0; i < nf; ++i) {
            const FiltroCompilato& f = filtri_[i];
            const int p = (c.insieme & f.numeri).conta();
            int q = 0;
            // The consecutives are worked out only when something reads them. No points give 0 and
            // one point gives 1 without looking at the places; from two up they are scored on the
            // places within the filter, not on the numbers themselves.
            if (p > 0 && (f.consecutivi || controlloUguali_)) {
                if (p == 1) {
                    q = 1;
                } else {
                    q = punteggioSuRanghi(c.n, rangoFiltro_[i]).consecutivi;
                }
            }
            if (controlloUguali_) {
                ++perPunti[static_cast<std::size_t>(p)];
                ++perCons[static_cast<std::size_t>(q)];
            }
            // A value the filter takes (1), takes at a recovery level (2), or refuses.
            const auto vale = [&acc](int stato, auto livello) {
                if (stato == 2) {
                    ++acc.RecuperiPerLivello[livello];
                    acc.sporco = true;
                }
                return stato == 1 || stato == 2;
            };
            if (f.punti && !vale(f.statoPunti[static_cast<std::size_t>(p)],
                                 livPunti_[i][static_cast<std::size_t>(p)]))
                return false;
            if (f.consecutivi && !vale(f.statoCons[static_cast<std::size_t>(q)],
                                       livCons_[i][static_cast<std::size_t>(q)]))
                return false;
        }
        // Each score has its own bounds on how many filter columns may reach it. Three filters
        // scoring 2, 2 and 4 points give perPunti[2] = 2, perPunti[4] = 1 and 0 elsewhere, and the
        // zeros are tested too.
        if (controlloUguali_)
            for (int v = 0; v <= 6; ++v) {
                if (perCons[v] < ugCMin_[v] || perCons[v] > ugCMax_[v]) return false;
                if (perPunti[v] < ugPMin_[v] || perPunti[v] > ugPMax_[v]) return false;
            }
        return true;
    });
}

// Gives the sixth numbers that the folded parity and gap codes accept after a five-number prefix;
// p must describe exactly five numbers. It replaces up to 85 separate lookups by at most five.
Bit90 PianoSviluppo::ammessiDalleTabelle(const TrattiColonna& p) const {
    // Numbers 1..90 by parity.
    constexpr Bit90 kPari{0xAAAAAAAAAAAAAAAAull, 0x2AAAAAAull};
    // Number n sits at bit n - 1, with lo holding 1 to 64 and hi 65 to 90; so 2 is bit 1 of lo and
    // 90 is bit 25 of hi.
    constexpr Bit90 kDispari{0x5555555555555555ull, 0x1555555ull};
    Bit90 ammessi{};
    // Bit 5 is the parity of the sixth number, set when it is even. For a prefix mask of 5, an
    // even sixth reads entry 37 and an odd one entry 5.
    if (accParita_[(p.maskPari | 32u) & 63]) ammessi = ammessi | kPari;
    if (accParita_[p.maskPari & 31]) ammessi = ammessi | kDispari;
    // With no gap table in play the set is cut by parity alone, so it also holds numbers not above
    // the last of the prefix.
    if (!tabGap_ || ammessi.vuoto()) return ammessi;
    // The gap before the sixth number adds a base-3 digit to the signature: 0 for a gap of 1, 1
    // for 2, 2 for 3 or more. After 40, number 41 reads entry f, 42 reads f + 1, and 43 to 90
    // share f + 2.
    const int f = p.firma * 3;
    Bit90 gap{};
    if (accGap_[static_cast<std::size_t>(f)]) gap = gap | Bit90::di(p.ultimo + 1);
    if (accGap_[static_cast<std::size_t>(f + 1)]) gap = gap | Bit90::di(p.ultimo + 2);
    if (accGap_[static_cast<std::size_t>(f + 2)]) gap = gap | Bit90::da(p.ultimo + 3);
    return ammessi & gap;
}

// The same question for the codes held as 16-bit masks. For each code a sixth number leaves the
// value at base, when it is in uguale, or raises it to base + 1. If only 2 is accepted, base 2
// admits uguale, base 1 admits the other numbers, and base 3 admits none. valori must already
// stand at the prefix.
KLB_NO_STACK_PROTECTOR Bit90
PianoSviluppo::ammessiDalSesto(const ValoriIncrementali& valori) const {
    Bit90 ammessi = Bit90::tutti();
    for (const VoceSesto& v : vociSesto_) {
        const ValoriIncrementali::SestoNumero s = valori.sestoNumero(v.codice);
        const Bit90 uguale{s.uguale[0], s.uguale[1]};
        Bit90 m{};
        if (s.base >= 0 && s.base <= 15 && ((v.accettati >> s.base) & 1)) m = uguale;
        // The complement also sets bits beyond 90, hence the AND with the full set.
        if (s.base + 1 >= 0 && s.base + 1 <= 15 && ((v.accettati >> (s.base + 1)) & 1))
            m = m | (Bit90{~uguale.lo, ~uguale.hi} & Bit90::tutti());
        ammessi = ammessi & m;
        if (ammessi.vuoto()) break;
    }
    return ammessi;
}

// Builds the candidate of a ready-made column, with the sums and gaps that the measures read. It
// returns false for a number outside 1..90 or not above the one before, which also excludes
// duplicates; c is then only partly filled and must not be judged. fisso should hold 1 for each
// fixed number and 0 elsewhere, to agree with numeriFissi_.
bool candidatoDi(const Colonna& col, const std::array<std::uint8_t, 91>& fisso,
                 CandidatoCorrente& c) {
    c = CandidatoCorrente{};
    TrattiColonna p{};
    for (int k = 0; k < 6; ++k) {
        const std::uint8_t num = col[static_cast<std::size_t>(k)];
        if (num < 1 || num > 90 || (k > 0 && num <= c.n[k - 1])) return false;
        c.n[k] = num;
        c.fisse += fisso[num];
        c.insieme = c.insieme | Bit90::di(num);
        estendiTratti(p, c.tratti, k + 1, num);
        // The previous state is kept in a separate object, so that each extension reads the
        // k-number prefix while it writes the next one.
        p = c.tratti;
    }
    c.somma = c.tratti.somma;
    c.sommaPari = c.tratti.sommaPari;
    c.pari = c.tratti.numPari;
    c.distMax = c.tratti.maxGap;
    c.distMin = c.tratti.minGap;
    return true;
}

// Adds the recoveries of the filters still open once the sixth number n is chosen. It does not
// test for refusal, so n must already have passed the filters. Each state is taken by value:
// advancing it leaves the prefix's own state ready for the next sixth number.
void PianoSviluppo::recuperiFiltri(std::span<const StatoFiltro> aperti, int n,
                                   Accumulatori& acc) const {
    for (StatoFiltro s : aperti) {
        avanzaFiltro(s, n);
        const FiltroCompilato& f = filtri_[s.filtro];
        const std::size_t i = s.filtro;
        if (f.punti && f.statoPunti[s.punti] == 2) {
            ++acc.RecuperiPerLivello[livPunti_[i][s.punti]];
            acc.sporco = true;
        }
        if (f.consecutivi && f.statoCons[s.migliore] == 2) {
            ++acc.RecuperiPerLivello[livCons_[i][s.migliore]];
            acc.sporco = true;
        }
    }
}

// Works on points alone and takes state 1 as the only acceptance, so it is valid only when
// filtriPerPrefisso_ holds. With 2 points in the prefix, a filter accepting only 3 demands a sixth
// number of its own, one accepting only 2 forbids its numbers, and one accepting neither empties
// the set.
Bit90 PianoSviluppo::ammessiDaiFiltri(Bit90 prefisso) const {
    return withPopcount([&] {
        // Starts with all 128 bits set; when no filter narrows it, the bits beyond 90 are still
        // set in the result.
        Bit90 ammessi{~std::uint64_t{0}, ~std::uint64_t{0}};
        for (const FiltroCompilato& f : filtri_) {
            if (!f.punti) continue;
            const int p = (prefisso & f.numeri).conta();
            const bool senza = f.statoPunti[static_cast<std::size_t>(p)] == 1;
            const bool con = f.statoPunti[static_cast<std::size_t>(p + 1)] == 1;
            if (senza && con) continue;
            if (!senza && !con) return Bit90{};
            ammessi = con ? (ammessi & f.numeri)
                          : Bit90{ammessi.lo & ~f.numeri.lo, ammessi.hi & ~f.numeri.hi};
        }
        return ammessi;
    });
}

// Runs the checks so that the plain refusals come first and the verdict follows the last tally.
// acc is added to, never cleared: it must hold nothing but what was already counted for this same
// column. valori must stand at the same column as c whenever a check needs it.
bool PianoSviluppo::accetta(const CandidatoCorrente& c, Accumulatori& acc,
                            const ValoriIncrementali* valori) const {
    if (fisseInLista_ && c.fisse != numeriFissi_) return false;
    // When the caller has already checked the filters, their recoveries must be in acc by now,
    // since nothing further down adds them.
    if (filtriAttivi_ && !c.filtriVerificati && !verificaFiltri(c, acc)) return false;
    // Table and mask codes only accept or refuse, so skipping them when already checked loses no
    // tally.
    if (!c.tabelleVerificate) {
        if (!accettaTabelle(c.tratti)) return false;
        for (const VoceSesto& v : vociSesto_) {
            const std::int64_t x = valori->valore(v.codice);
            if (x < 0 || x > 15 || !((v.accettati >> x) & 1)) return false;
        }
    }
    for (const VoceCondizione& v : voci_) {
        const std::int64_t val = misura(v, c);
        // A value outside the cells keeps state 0: a failure, but one that a link can still
        // absorb.
        int stato = 0, livello = 0;
        if (val >= 0 && val < v.valori) {
            stato = stati_[v.inizio + static_cast<std::uint32_t>(val)];
            livello = livelli_[v.inizio + static_cast<std::uint32_t>(val)];
        }
        if (!esitoCondizione(acc, v.codice, val, stato, livello)) return false;
    }
    for (const VoceGenerica& g : vociGeneriche_) {
        const std::int64_t val = valori->valore(g.codice);
        int stato = kStatoRifiutato, livello = 0;
        if (g.diretta) {
            if (val >= 0 && val < g.valori) {
                stato = statiGenerici_[g.inizio + static_cast<std::uint32_t>(val)];
                livello = livelliGenerici_[g.inizio + static_cast<std::uint32_t>(val)];
            }
        } else {
            const EsitoValore e = statoDelValore(g.codice, val, *tabelle_);
            // An ignored value leaves the condition out for this column: no error, no recovery and
            // no points.
            if (e.stato == kStatoIgnorato) continue;
            stato = e.stato;
            livello = e.livello;
        }
        if (!esitoCondizione(acc, g.codice, val, stato, livello)) return false;
    }
    // The interval conditions: a failing row or filter column rejects the
    // candidate whatever the links; a recovery counts at its level.
    if (ritVari_ || ambi_ || picchetto_) {
        // Set beforehand because the interval checks write recoveries straight into acc through
        // rec, bypassing esitoCondizione.
        acc.sporco = true;
        const std::span<std::int32_t> rec(acc.RecuperiPerLivello);
        if (ritVari_ && !verificaRitardiVari(valori->valoriRitardiVari(), tabelle_->LimitiRitVari,
                                             tabelle_->LivelloRitVari, rec))
            return false;
        if (picchetto_) {
            const int n = std::min<int>(tabelle_->NumColPicchetto, kMaxColPicchetto);
            for (int k = 1; k <= n; ++k)
                if (!verificaColonnaPicchetto(valori->valorePicchetto(k), k,
                                              tabelle_->IntervalliColPicchetto,
                                              tabelle_->LivelliColPicchetto, rec))
                    return false;
        }
        if (ambi_ && !verificaRitardoAmbi(valori->ritardiAmbi(), tabelle_->LimitiAmbo,
                                          tabelle_->LivelloAmbo, rec))
            return false;
    }
    if (!verdettoColonna(acc)) return false;
    // Last, the AND/OR quadri (the loops themselves watch for a stop).
    if (!quadri_.vuoto()) {
        // The AND/OR quadri add nothing to the tallies, so they can wait until the column has
        // passed everything else.
        Insieme90 col;
        col.lo = c.insieme.lo;
        col.hi = c.insieme.hi;
        if (!quadri_.verifica(col).passa()) return false;
    }
    return true;
}

}  // namespace klb

#pragma once
// The conditions of one development, compiled once before the candidates are
// enumerated: the ordered checks in play with their state and level cells laid
// out densely by value, the filter columns as 90-bit sets, and the constants
// of the verdict (recovery levels, links, points quadri). The plan is read
// only while the candidates run, so every worker thread shares one plan; the
// per-candidate accumulators live with each worker.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/conditions/tables.h"
#include "core/conditions/values_context.h"
#include "core/conditions/values_features.h"
#include "core/conditions/values_filters.h"
#include "core/develop/quadri_check.h"
#include "core/filters/filter_tables.h"

// The enumeration's innermost steps, made once per prefix or per candidate
// on the plan's tables and the numbers in play (no text or file read reaches
// them), go without the stack protector: its canary on each of those calls
// was most of what the hardening cost the engine.
#define KLB_NO_STACK_PROTECTOR __attribute__((no_stack_protector))

namespace klb {

class ValoriIncrementali;

// Numbers 1..90 as two words (bit n-1 of the pair).
struct Bit90 {
    std::uint64_t lo = 0, hi = 0;
    static Bit90 tutti() { return {~std::uint64_t{0}, (std::uint64_t{1} << 26) - 1}; }
    // Numbers from n to 90 (none when n > 90).
    static Bit90 da(int n) {
        if (n <= 1) return tutti();
        if (n > 90) return {};
        if (n <= 64) return {~std::uint64_t{0} << (n - 1), (std::uint64_t{1} << 26) - 1};
        return {0, ((std::uint64_t{1} << 26) - 1) & (~std::uint64_t{0} << (n - 65))};
    }
    bool ha(int n) const { return n <= 64 ? (lo >> (n - 1)) & 1 : (hi >> (n - 65)) & 1; }
    // Without a branch: the masks of the filter loops name numbers on both
    // words in no order a branch could learn.
    static Bit90 di(int n) {
        const auto u = static_cast<unsigned>(n - 1);
        const std::uint64_t bit = std::uint64_t{1} << (u & 63);
        return {bit & (0 - static_cast<std::uint64_t>(u < 64)),
                bit & (0 - static_cast<std::uint64_t>(u - 64 < 26))};
    }
    Bit90 operator|(Bit90 o) const { return {lo | o.lo, hi | o.hi}; }
    Bit90 operator&(Bit90 o) const { return {lo & o.lo, hi & o.hi}; }
    Bit90& operator&=(Bit90 o) {
        lo &= o.lo;
        hi &= o.hi;
        return *this;
    }
    int conta() const { return std::popcount(lo) + std::popcount(hi); }
    bool vuoto() const { return (lo | hi) == 0; }
};

// What the candidate loops know of a candidate when its sixth number is
// placed (kept position by position, so the checks only read them).
struct CandidatoCorrente {
    std::uint8_t n[6];       // ascending
    std::int32_t somma;      // `sommaColonna``
    std::int32_t sommaPari;  // sum of `ComponentePari`
    std::int32_t pari;       // `numeriPari``
    std::int32_t distMax;    // `distanzaMassima``(6)
    std::int32_t distMin;    // smallest of `Distanze`(2..6)
    std::int32_t fisse;      // `fisseInColonna``
    Bit90 insieme;
    // The filter columns were judged on the five-number prefix already.
    bool filtriVerificati = false;
    // Sums, parities and gap pattern of the six numbers (the shared features
    // the measures read).
    TrattiColonna tratti;
    // The parity and gap-pattern tables were judged on the prefix already.
    bool tabelleVerificate = false;
};

// The candidate of one whole column (six numbers ascending, 1..90); false
// when the column is not one. `fisso`: 1 for a fixed number.
bool candidatoDi(const Colonna& col, const std::array<std::uint8_t, 91>& fisso,
                 CandidatoCorrente& c);

// The per-candidate accumulators of the verdict. Cleared only when a
// condition has written into them, so a candidate refused by its first check
// costs nothing here.
struct Accumulatori {
    std::array<std::int32_t, 16> ErroriPerLink{};
    std::array<std::int32_t, 41> RecuperiPerLivello{};
    std::array<std::int32_t, 16> PuntiPerQuadro{};
    bool sporco = false;
    void azzera() {
        if (!sporco) return;
        ErroriPerLink.fill(0);
        RecuperiPerLivello.fill(0);
        PuntiPerQuadro.fill(0);
        sporco = false;
    }
};

// What each check computes from the candidate.
enum class Misura : std::uint8_t {
    SommaTotale,   // 111
    SommaPari,     // 112
    SommaDispari,  // 113
    DistEstrema,   // 115
    DistMinima,    // 116
    DistMassima,   // 117
    DistMedia,     // 118
    Casella,       // 119..124, position in `arg`
    DistNumeri,    // 145..159, pair in `arg` (i * 8 + j, 0-based)
    BaricTotale,   // 125
    BaricPari,     // 126
    BaricDispari,  // 127
    SegniPari,     // 1
    SegniDispari,  // 3
};

// One condition in play: its code, what it measures, and its state and level
// for every value 0..valori-1 (a value outside has no state: refused).
struct VoceCondizione {
    std::int16_t codice = 0;
    Misura misura = Misura::SommaTotale;
    std::uint8_t arg = 0;
    std::int32_t valori = 0;
    std::uint32_t inizio = 0;  // offset in the plan's state and level pools
};

// One filter column in play.
struct FiltroCompilato {
    Bit90 numeri;
    std::array<std::uint8_t, 8> statoPunti{};  // state of 0..6 points
    std::array<std::uint8_t, 8> statoCons{};   // state of 0..6 consecutives
    std::uint32_t indice = 0;                  // filter column number 1..10000
    std::uint8_t quanti = 0;                   // numbers in the filter column
    bool punti = false;                        // `FiltroPuntiInGioco`
    bool consecutivi = false;                  // `FiltroConsecutiviInGioco`
    // Bit v: a score of v points (consecutives) is simply accepted (state 1,
    // or the score is not judged).
    std::uint8_t okPunti = 0x7F, okCons = 0x7F;
};

// The score of a prefix on one filter column, kept by the candidate loops:
// points, the chain ending at the last hit, the best chain, and the place in
// the filter column of the last hit (0: none yet).
struct StatoFiltro : PunteggioParziale {
    std::uint16_t filtro = 0;  // index into the plan's filter columns
};

// The archive's delay tables a run reads (codes 78, 114 and 142), copied
// from the session's archive when the run is prepared.
struct RitardiSviluppo {
    std::array<std::int32_t, 91> RitardoNumeri{};  // current delay per number
    std::vector<std::int32_t> RitardoAmbi;         // index 100 a + b; empty reads as zeros
    std::array<std::int32_t, 91> RitVariUsciti{}, RitVariRitardo{}, RitVariRitardoMax{};
    std::array<Currency, 91> RitVariIntervallo{}, RitVariRapporto{}, RitVariPercUscita{};
};

// Options of a run that the plan needs.
struct OpzioniPiano {
    std::array<std::int32_t, 91> StatoNumeriPronostico{};
    // Borrowed: must outlive the plan. None = every delay reads 0.
    const RitardiSviluppo* ritardi = nullptr;
};

// The value context of a plan's conditions: the forecast, the delays of
// `opz` and the tables of `t`, borrowed (`t` and the delays must outlive it).
void contestoDelPiano(ContestoValori& ctx, const TabelleCondizioni& t, const OpzioniPiano& opz);

class VerificaColonna;

class PianoSviluppo {
public:
    // `quadri`: the AND/OR quadri of the system (none when null).
    PianoSviluppo(const TabelleCondizioni& cond, const ColonneFiltro& filtri,
                  const OpzioniPiano& opz, const QuadriAndOr* quadri = nullptr);
    PianoSviluppo(const PianoSviluppo&) = delete;
    PianoSviluppo& operator=(const PianoSviluppo&) = delete;

    // The whole test chain and the verdict: true when the candidate is
    // accepted. `valori` holds the candidate's numbers when richiedeValori().
    bool accetta(const CandidatoCorrente& c, Accumulatori& acc,
                 const ValoriIncrementali* valori = nullptr) const;

    // Conditions judged through the shared value functions are in play: the
    // loops must keep a ValoriIncrementali on the plan's context.
    bool richiedeValori() const { return valoriRichiesti_; }
    const ContestoValori& contesto() const { return ctx_; }
    const std::vector<std::int16_t>& codiciGenerici() const { return generici_; }

    // Step of every condition (`esitoCondizione``): false = reject now.
    bool esitoCondizione(Accumulatori& acc, int codice, std::int64_t valore, int stato,
                         int livello) const;
    // `verdettoColonna`` without the AND/OR quadri.
    bool verdettoColonna(const Accumulatori& acc) const;
    // Check 2 (filter columns) on a candidate: false = rejected.
    bool verificaFiltri(const CandidatoCorrente& c, Accumulatori& acc) const;

    // Nothing is checked and the verdict of a candidate that wrote nothing
    // is yes: every candidate passes.
    bool accettaTutto() const;
    // Everything in play is decided once per five-number prefix (the fixed
    // numbers, the tables, the filter columns by masks without recoveries)
    // and the verdict of a candidate that wrote nothing is yes: the sixth
    // numbers the masks allow are accepted without a further look.
    bool decisoDalPrefisso() const;

    int numeriFissi() const { return numeriFissi_; }
    int filtriInGioco() const { return static_cast<int>(filtri_.size()); }
    const std::vector<VoceCondizione>& voci() const { return voci_; }
    bool controlloUguali() const { return controlloUguali_; }
    // The filter columns in play decide by points alone (no recovery level,
    // no consecutives, no equal-points bound): `ammessiDaiFiltri` then gives,
    // for a five-number prefix, the sixth numbers every filter accepts.
    bool filtriPerPrefisso() const { return filtriAttivi_ && filtriPerPrefisso_; }
    Bit90 ammessiDaiFiltri(Bit90 prefisso) const;

    // Filter columns by masks of the sixth number: without equal-points
    // bounds, the loops keep for each prefix the filter columns whose verdict
    // is still open (`filtriIniziali`, then `avanzaFiltro` and
    // `filtroDeciso` number by number) and, after five numbers, every one of
    // them gives the sixth numbers it allows (`ammessiDalFiltro`); the
    // recoveries of a candidate come from `recuperiFiltri`.
    bool filtriPerMaschera() const { return filtriMaschera_; }
    const std::vector<StatoFiltro>& filtriIniziali() const { return filtriIniziali_; }
    void avanzaFiltro(StatoFiltro& s, int n) const {
        aggiungiAlPunteggio(
            s, rangoPerNumero_[static_cast<std::size_t>(n) * filtri_.size() + s.filtro]);
    }
    // What the loops read of one filter column: its numbers, the scores it
    // does not refuse (bit 8 p + c: p points with c consecutives) and the
    // scores it simply accepts (`okPunti` | `okCons` << 8).
    struct FiltroDenso {
        Bit90 numeri;
        std::uint64_t passa = 0;
        std::uint32_t ok = 0;
    };
    const FiltroDenso& denso(std::uint16_t filtro) const { return densi_[filtro]; }
    const FiltroDenso* densi() const { return densi_.data(); }
    // Every score the filter column can still reach with `restanti` more
    // numbers is simply accepted: it no longer matters.
    bool filtroDeciso(const StatoFiltro& s, int restanti) const {
        return filtroDeciso(densi_[s.filtro], s, restanti);
    }
    static bool filtroDeciso(const FiltroDenso& d, const PunteggioParziale& s, int restanti) {
        const int pa = std::min(6, s.punti + restanti);
        const int ca = std::min(6, std::max<int>(s.migliore, s.catena + restanti));
        const unsigned mp = ((2u << pa) - 1) & ~((1u << s.punti) - 1);
        const unsigned mc = ((2u << ca) - 1) & ~((1u << s.migliore) - 1);
        return (mp & ~(d.ok & 0xFFu)) == 0 && (mc & ~(d.ok >> 8)) == 0;
    }
    Bit90 ammessiDalFiltro(const StatoFiltro& s) const {
        return ammessiDalFiltro(
            densi_[s.filtro], s,
            s.ultimo < 90 ? membroFiltro_[s.filtro][static_cast<std::size_t>(s.ultimo + 1)] : 0);
    }
    // The same, given the member after the last hit (`prossimo`, 0: none).
    // Without branches: the loops call it for every open filter column of
    // a prefix.
    static Bit90 ammessiDalFiltro(const FiltroDenso& d, const PunteggioParziale& s, int prossimo) {
        // The sixth number is not in the filter column, is the member after
        // the last hit (the chain goes on), or is another member (a chain of
        // one).
        const std::uint64_t passa = d.passa;
        const int p = s.punti;
        const std::uint64_t fuori = 0 - ((passa >> (p * 8 + s.migliore)) & 1);
        const std::uint64_t seguito =
            0 - ((passa >> ((p + 1) * 8 + std::max<int>(s.migliore, s.catena + 1))) & 1);
        const std::uint64_t altro =
            0 - ((passa >> ((p + 1) * 8 + std::max<int>(s.migliore, 1))) & 1);
        const Bit90 succ = Bit90::di(prossimo);
        const Bit90 tutti = Bit90::tutti();
        return {(~d.numeri.lo & tutti.lo & fuori) | (d.numeri.lo & ~succ.lo & altro) |
                    (succ.lo & seguito),
                (~d.numeri.hi & tutti.hi & fuori) | (d.numeri.hi & ~succ.hi & altro) |
                    (succ.hi & seguito)};
    }
    // The numbers of a filter column by place 1..membriFiltro, ascending.
    int membriFiltro(std::uint16_t filtro) const { return filtri_[filtro].quanti; }
    int membroFiltro(std::uint16_t filtro, int posto) const {
        return membroFiltro_[filtro][static_cast<std::size_t>(posto)];
    }
    bool filtriConRecupero() const { return filtriRecupero_; }
    // Adds the recoveries of the sixth number `n` on the open filter columns
    // of its prefix (the mask has let it through).
    void recuperiFiltri(std::span<const StatoFiltro> aperti, int n, Accumulatori& acc) const;

    // The value the check measures on a candidate: the shared value of its
    // code on the candidate's numbers and features.
    static std::int64_t misura(const VoceCondizione& v, const CandidatoCorrente& c) {
        return valoreDaTratti(v.codice, c.n, c.tratti);
    }

    // Codes that read only the parities of the six positions, or only the
    // classes of their gaps, and need no single value (no link, no points
    // quadro, no recovery) are folded into one accept table over the 64
    // parity patterns and one over the 243 gap patterns, built from the
    // shared values once per plan.
    bool tabelleInGioco() const { return tabParita_ || tabGap_ || !vociSesto_.empty(); }
    bool accettaTabelle(const TrattiColonna& t) const {
        return accParita_[t.maskPari & 63] && accGap_[static_cast<std::size_t>(t.firma)];
    }
    // The sixth numbers the tables accept after a prefix of five numbers.
    Bit90 ammessiDalleTabelle(const TrattiColonna& prefisso) const;
    // Codes whose value the sixth number keeps or raises by one (different
    // gaps, decades, units), needing no single value either, are judged per
    // prefix too: the sixth numbers they accept once `valori` holds the
    // first five numbers.
    KLB_NO_STACK_PROTECTOR Bit90 ammessiDalSesto(const ValoriIncrementali& valori) const;
    // The loops must place the sixth number in their ValoriIncrementali
    // (codes judged candidate by candidate need it).
    bool richiedeSestoValore() const { return sestoValore_; }

private:
    // The single-column check walks the same chain without stopping.
    friend class VerificaColonna;
    // Codes the chain judges, by whichever road (checks, tables, masks of the
    // sixth number, shared values).
    std::array<bool, kMaxCodice + 1> giudicato_{};

    void aggiungiVoce(int codice, Misura m, int arg, const std::uint8_t* stati, int passo,
                      int valori, const std::int32_t* livelli, int passoLivelli,
                      std::int32_t livelloUnico);

    int numeriFissi_ = 0;
    bool fisseInLista_ = false;
    // Codes judged by the shared value functions and their state tables.
    std::vector<std::int16_t> generici_;
    // The same codes with their states by value: every table row ends
    // before this value, so a larger one is refused like a value off a row.
    static constexpr int kValoriCompilati = 600;
    struct VoceGenerica {
        std::int16_t codice = 0;
        bool diretta = true;  // false: judged by the full rule on each value
        std::int32_t valori = 0;
        std::uint32_t inizio = 0;
    };
    std::vector<VoceGenerica> vociGeneriche_;
    std::vector<std::uint8_t> statiGenerici_, livelliGenerici_;
    // The interval conditions in play: 78, 142, 143.
    bool ritVari_ = false, ambi_ = false, picchetto_ = false;
    bool valoriRichiesti_ = false;
    std::unique_ptr<TabelleCondizioni> tabelle_;
    ContestoValori ctx_;
    std::vector<VoceCondizione> voci_;
    std::vector<std::uint8_t> stati_, livelli_;

    // Filter columns.
    bool filtriAttivi_ = false;  // `CondAttiva`(0)
    std::vector<FiltroCompilato> filtri_;
    std::vector<RanghiFiltro> rangoFiltro_;  // place 1.. of each number, 0 if absent
    // The loops over the open filter columns read these dense copies: the
    // places by number ([n * filter columns + f]) and `denso`.
    std::vector<std::uint8_t> rangoPerNumero_;
    std::vector<FiltroDenso> densi_;
    std::vector<std::array<std::uint8_t, 7>> livPunti_, livCons_;
    bool controlloUguali_ = false;
    bool filtriPerPrefisso_ = false;
    bool filtriMaschera_ = false, filtriRecupero_ = false;
    std::vector<StatoFiltro> filtriIniziali_;
    std::vector<std::array<std::uint8_t, 91>> membroFiltro_;  // number of each place 1..
    std::array<std::int32_t, 7> ugPMin_{}, ugPMax_{}, ugCMin_{}, ugCMax_{};

    bool tabParita_ = false, tabGap_ = false;
    struct VoceSesto {
        std::int16_t codice = 0;
        std::uint16_t accettati = 0;  // bit v: value v accepted
    };
    std::vector<VoceSesto> vociSesto_;
    bool sestoValore_ = false;
    std::array<bool, 64> accParita_{};
    std::array<bool, kFirmeGap> accGap_{};

    // AND/OR quadri switched on, compiled for the run.
    QuadriCompilati quadri_;

    // Verdict constants.
    int numeroLink_ = 0, numeroQuadriPunti_ = 0;
    std::uint16_t linkAttivi_ = 0, quadriAttivi_ = 0;  // bit k: link / points quadro k on
    std::array<std::uint8_t, 201> linkDellaCondizione_{};
    std::array<std::uint16_t, 201> maskLink_{};   // bit k: the code is in link k
    std::array<std::uint16_t, 201> maskPunti_{};  // bit k: the code is in points quadro k
    std::array<std::int32_t, 16> linkDa_{}, linkA_{}, puntiDa_{}, puntiA_{};
    std::int32_t erroriTraLinkDa_ = 0, erroriTraLinkA_ = 0, linkSbagliatiDa_ = 0,
                 linkSbagliatiA_ = 0, quadriSbagliatiDa_ = 0, quadriSbagliatiA_ = 0;
    std::array<std::int32_t, 41> usoLivelli_{};
    int ultimoLivello_ = 0, ultimaSommaLivelli_ = 0;
    std::array<std::int32_t, 41> min1_{}, max1_{}, min2_{}, max2_{};
    std::array<std::array<std::uint8_t, 41>, 41> incrocio_{};  // [row][level]
};

}  // namespace klb

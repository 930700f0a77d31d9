/*
 * Builds the condition values of a six-number column as running totals, one level per position, so
 * that placing a number costs one update instead of a full recomputation. The constructor works
 * out what each number contributes and tabulates the codes that depend only on parities or on the
 * gap pattern. `poni` then derives level k from level k-1, and the readers take their answers from
 * level 6, or from level 5 in `sestoNumero`. A level is current only if it was placed after the
 * last change to a level below it.
 */
#include "core/conditions/values_incremental.h"

#include "core/base/popcount.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_digits.h"
#include "core/conditions/values_distances.h"
#include "core/conditions/values_features.h"

namespace klb {

namespace {

// The codes read from the parity table and from the gap-pattern table.
template <std::size_t N>
constexpr std::array<std::uint8_t, N> codiciDove(bool (*scelto)(int)) {
    std::array<std::uint8_t, N> a{};
    std::size_t n = 0;
    for (int c = 0; c <= kUltimoCodice && n < N; ++c)
        if (scelto(c)) a[n++] = static_cast<std::uint8_t>(c);
    return a;
}
constexpr auto kCodiciParita = codiciDove<41>(codiceDiParita);
constexpr auto kCodiciGap = codiciDove<12>(codiceDiGap);
// The codes come out in ascending order, so checking the last cell checks the length: an N too
// large would leave a trailing 0 there, and one too small would end on an earlier code.
static_assert(kCodiciParita[40] == 61 && kCodiciGap[11] == 64, "the table codes");
constexpr int kNumParita = static_cast<int>(kCodiciParita.size());
constexpr int kNumGap = static_cast<int>(kCodiciGap.size());
constexpr int kFirme = kFirmeGap;

// Number of non-zero nibbles among the ten digit counters: each folded to
// its low bit, and the ten bits summed into the top nibble by one product
// (no sum reaches 16, so nothing carries between nibbles).
int cifreDiverse(std::uint64_t x) {
    // After the two shifts the low bit of each nibble is the OR of its own four bits; bits leaking
    // in from the next nibble land higher up and the mask drops them.
    x |= x >> 1;
    x |= x >> 2;
    return static_cast<int>(((x & 0x1111111111ULL) * 0x1111111111ULL) >> 36 & 0xF);
}

}  // namespace

// Filled once by the constructor and only read afterwards, so a walk can go back and forth without
// touching it.
struct ValoriIncrementali::Tabelle {
    struct Numero {
        std::uint8_t decine = 0, unita = 0, pari = 0, marcato = 0, vicinoMarcato = 0, posto = 0,
                     fissa = 0;
        // One-bit masks: OR-ing them over the placed numbers gives the set of classes or units
        // seen, with repeats absorbed.
        std::uint16_t classe = 0, unitaBit = 0;
        std::uint64_t cifre = 0;  // one 4-bit counter per digit
        std::int64_t ritNumeri = 0, ritAmbate = 0;
        std::array<std::int64_t, 6> ritVari{};  // units of 1/10000
    };
    // Sized for any byte, since `poni` indexes with n & 0xFF; entries outside 1..90 stay zero and
    // contribute nothing.
    std::array<Numero, 256> num{};
    std::array<std::int8_t, kUltimoCodice + 1> slotParita{}, slotGap{};
    std::array<std::array<std::uint8_t, 64>, kNumParita> parita{};
    std::array<std::array<std::uint8_t, kFirme>, kNumGap> gap{};
    // Numbers of each decade class and of each units digit (bit n-1).
    std::array<std::array<std::uint64_t, 2>, 16> numeriClasse{}, numeriUnita{};
    bool conAmbi = false;
    int numPicchetto = 0;
    std::array<std::array<std::int32_t, 50>, 91> picchetto{};
};

// Totals over positions 1..k. Level 0 is never written and stays all zero, which makes it the
// neutral start for position 1.
struct ValoriIncrementali::Livello {
    int n = 0;
    TrattiColonna tratti;           // sums, parities, gap pattern
    // Bit g of the 128-bit pair stands for a gap of g, so a gap that occurs twice is held once.
    std::uint64_t gapBits[2] = {};  // gap values present
    int corsa = 0;                  // successive places in play ending here
    int coppie = 0, tris = 0, quaterne = 0;
    int marcati = 0, vicini = 0, fisse = 0;
    std::uint64_t cifre = 0;
    int sommaDecine = 0, sommaUnita = 0;
    unsigned classi = 0, unita = 0;
    std::int64_t ritNumeri = 0, ritAmbate = 0, ambiTot = 0;
    std::array<std::int64_t, 6> ritVari{};
    std::array<std::int32_t, 50> picchetto{};
};

ValoriIncrementali::ValoriIncrementali(const ContestoValori& ctx)
    : ctx_(&ctx), tab_(std::make_unique<Tabelle>()), liv_(std::make_unique<Livello[]>(7)) {
    Tabelle& t = *tab_;
    for (int n = 1; n <= 90; ++n) {
        auto& x = t.num[n];
        const Colonna solo{static_cast<std::uint8_t>(n), 0, 0, 0, 0, 0};
        const Cifre d = scomponiCifre(solo);
        x.decine = d.CifraDecine[0];
        x.unita = d.CifraUnita[0];
        x.pari = numeroPari(n);
        x.marcato = leggiTabella(ctx.UguVertNumeri, n) >= 1;
        x.vicinoMarcato = leggiTabella(ctx.UguVertNumeri, n - 1) >= 1 ||
                          leggiTabella(ctx.UguVertNumeri, n + 1) >= 1;
        x.posto = ctx.PostoInGioco[n];
        x.fissa = ctx.Fissa[n];
        x.classe = static_cast<std::uint16_t>(1u << classeDecina(n));
        x.unitaBit = static_cast<std::uint16_t>(1u << x.unita);
        // Six numbers of at most two digits bring any digit to at most 12, so the 4-bit counters
        // can be added as one integer without a carry into the neighbouring digit.
        for (int c = 0; c < 10; ++c)
            x.cifre |= static_cast<std::uint64_t>(d.ContaCifra[c]) << (4 * c);
        x.ritNumeri = leggiTabella(ctx.RitardoNumeri, n);
        x.ritAmbate = leggiTabella(ctx.RitardoAmbate, n);
        // Whole-number delays are scaled to the same units as the fractional columns, so all six
        // are summed as plain integers and turned back into Currency only in `valoriRitardiVari`.
        x.ritVari = {Currency::fromWhole(leggiTabella(ctx.RitVariUsciti, n)).units(),
                     leggiTabella(ctx.RitVariIntervallo, n).units(),
                     Currency::fromWhole(leggiTabella(ctx.RitVariRitardo, n)).units(),
                     Currency::fromWhole(leggiTabella(ctx.RitVariRitardoMax, n)).units(),
                     leggiTabella(ctx.RitVariRapporto, n).units(),
                     leggiTabella(ctx.RitVariPercUscita, n).units()};
    }

    for (int n = 1; n <= 90; ++n) {
        const auto& x = t.num[static_cast<std::size_t>(n)];
        // Number n is bit n-1 of a two-word set: 70 goes to word 1, bit 5.
        const std::uint64_t bit = std::uint64_t{1} << ((n - 1) & 63);
        // The class is kept as a one-bit mask, and counting its trailing zeros gives back the
        // index.
        t.numeriClasse[static_cast<std::size_t>(__builtin_ctz(x.classe))][(n - 1) >> 6] |= bit;
        t.numeriUnita[x.unita][(n - 1) >> 6] |= bit;
    }

    // Tables of the parity and gap-pattern codes, from the plain functions on
    // one representative column per input.
    t.slotParita.fill(-1);
    // Slot 0 is a real slot, so every code must hold -1 before the slots are assigned; otherwise
    // `valore` would answer any code from the first table.
    t.slotGap.fill(-1);
    for (int s = 0; s < kNumParita; ++s)
        t.slotParita[kCodiciParita[s]] = static_cast<std::int8_t>(s);
    for (int s = 0; s < kNumGap; ++s) t.slotGap[kCodiciGap[s]] = static_cast<std::int8_t>(s);
    for (unsigned m = 0; m < 64; ++m) {
        const Colonna c = colonnaDiParita(m);
        for (int s = 0; s < kNumParita; ++s)
            t.parita[s][m] = static_cast<std::uint8_t>(valoreCondizione(kCodiciParita[s], c, ctx));
    }
    for (int f = 0; f < kFirme; ++f) {
        const Colonna c = colonnaDiFirma(f);
        for (int s = 0; s < kNumGap; ++s)
            t.gap[s][f] = static_cast<std::uint8_t>(valoreCondizione(kCodiciGap[s], c, ctx));
    }

    t.conAmbi = !ctx.RitardoAmbi.empty();
    // Clamped to 0..50, the width of the per-number rows and of the per-level totals.
    t.numPicchetto = ctx.NumColPicchetto < 0    ? 0
                     : ctx.NumColPicchetto > 50 ? 50
                                                : ctx.NumColPicchetto;
    // Each number is evaluated alone in a column, and `poni` adds these values up to get the total
    // of the column.
    for (int n = 1; n <= 90; ++n) {
        const Colonna solo{static_cast<std::uint8_t>(n), 0, 0, 0, 0, 0};
        for (int k = 1; k <= t.numPicchetto; ++k)
            t.picchetto[n][k - 1] = static_cast<std::int32_t>(klb::valorePicchetto(solo, ctx, k));
    }
}

// Defined here because the unique_ptr members can destroy Tabelle and Livello only where both
// types are complete.
ValoriIncrementali::~ValoriIncrementali() = default;

// Writes level k alone, from level k-1 and n. To change position 3, call it for 3 and then again
// for 4, 5 and 6, whose totals still include the old number. A k outside 1..6 is ignored.
void ValoriIncrementali::poni(int k, int n) {
    if (k < 1 || k > 6) return;
    const Tabelle& t = *tab_;
    const Livello& p = liv_[k - 1];
    Livello& l = liv_[k];
    const auto idx = static_cast<std::size_t>(n & 0xFF);
    const Tabelle::Numero& x = t.num[idx];

    l.n = n;
    estendiTratti(p.tratti, l.tratti, k, n);
    if (k == 1) {
        // The first number has no predecessor: measured against level 0, placing 7 would record a
        // false gap of 7. The reset also clears what an earlier candidate left in this level.
        l.gapBits[0] = l.gapBits[1] = 0;
        l.corsa = 0;
        l.coppie = l.tris = l.quaterne = 0;
    } else {
        const int gap = n - p.n;
        l.gapBits[0] = p.gapBits[0];
        l.gapBits[1] = p.gapBits[1];
        // A gap of 70 sets bit 6 of word 1. The range test keeps the index within the two words
        // when numbers are not ascending.
        if (gap >= 0 && gap < 128) l.gapBits[gap >> 6] |= 1ULL << (gap & 63);
        const int postoPrima = t.num[static_cast<std::size_t>(p.n & 0xFF)].posto;
        // Place 0 means not in play; without the first test, the number in place 1 would pass as
        // the neighbour of a number that has no place.
        const bool adiacente = postoPrima > 0 && x.posto == postoPrima + 1;
        // `corsa` counts links, not numbers. Four numbers in successive places give 0, 1, 2, 3,
        // which adds up to three pairs, two triples and one group of four, overlaps included.
        l.corsa = adiacente ? p.corsa + 1 : 0;
        l.coppie = p.coppie + adiacente;
        l.tris = p.tris + (l.corsa >= 2);
        l.quaterne = p.quaterne + (l.corsa >= 3);
    }
    l.marcati = p.marcati + x.marcato;
    l.fisse = p.fisse + x.fissa;
    l.vicini = p.vicini + x.vicinoMarcato;
    l.cifre = p.cifre + x.cifre;
    l.sommaDecine = p.sommaDecine + x.decine;
    l.sommaUnita = p.sommaUnita + x.unita;
    l.classi = p.classi | x.classe;
    l.unita = p.unita | x.unitaBit;
    l.ritNumeri = p.ritNumeri + x.ritNumeri;
    l.ritAmbate = p.ritAmbate + x.ritAmbate;
    for (int r = 0; r < 6; ++r) l.ritVari[r] = p.ritVari[r] + x.ritVari[r];
    l.ambiTot = p.ambiTot;
    // Only the pairs that n closes are new; those among earlier positions came with the lower
    // level. The key is 100 * earlier + later, so 5 followed by 17 reads cell 517.
    if (t.conAmbi)
        for (int i = 1; i < k; ++i)
            l.ambiTot += leggiTabella(ctx_->RitardoAmbi, 100 * liv_[i].n + n);
    if (t.numPicchetto > 0) {
        // Row 0 is never filled, so an index above 90 adds zeros.
        const auto& q = t.picchetto[idx <= 90 ? idx : 0];
        for (int j = 0; j < t.numPicchetto; ++j) l.picchetto[j] = p.picchetto[j] + q[j];
    }
}

Colonna ValoriIncrementali::colonna() const {
    Colonna c{};
    for (int k = 1; k <= 6; ++k) c[k - 1] = static_cast<std::uint8_t>(liv_[k].n);
    return c;
}

// Tries the tabulated codes first, then the digits by position, then the values drawn from the
// runs, and leaves the running totals to the switch. Everything is read from level 6 or from the
// six placed numbers, so nothing is changed.
std::int64_t ValoriIncrementali::valore(int codice) const {
    if (codice < 0 || codice > kUltimoCodice) return kNessunValore;
    const Tabelle& t = *tab_;
    const Livello& l = liv_[6];
    if (const int s = t.slotParita[codice]; s >= 0) return t.parita[s][l.tratti.maskPari & 63];
    if (const int s = t.slotGap[codice]; s >= 0) return t.gap[s][l.tratti.firma];
    auto num = [&](int pos) -> const Tabelle::Numero& {
        return t.num[static_cast<std::size_t>(liv_[pos].n & 0xFF)];
    };
    // Tens and units alternate by position: code 88 is the tens of position 1, and code 93 gives s
    // = 5, the units of position 3.
    if (codice >= 88 && codice <= 99) {
        const int s = codice - 88;
        return s % 2 == 0 ? num(s / 2 + 1).decine : num(s / 2 + 1).unita;
    }
    if (codiceDaTratti(codice)) {
        std::uint8_t n[6];
        for (int k = 0; k < 6; ++k) n[k] = static_cast<std::uint8_t>(liv_[k + 1].n);
        return valoreDaTratti(codice, n, l.tratti);
    }
    // One code per digit, from 131 for digit 0: code 134 shifts by 12 and reads the counter of
    // digit 3.
    if (codice >= 131 && codice <= 140) return (l.cifre >> (4 * (codice - 131))) & 0xF;
    switch (codice) {
        case 12:
            return withPopcount(
                [&] { return std::popcount(l.gapBits[0]) + std::popcount(l.gapBits[1]); });
        case 45:
            return bits12(l.classi);
        case 46:
            return l.marcati;
        case 47:
            return l.vicini;
        case 48:
            return l.quaterne;
        case 49:
            return l.tris;
        case 50:
            return l.coppie;
        case 62:
            return bits12(l.unita);
        case 79:
            return bits12(l.classi) + bits12(l.unita);
        case 108:
        case 109: {
            // Sums of the pairs taken from the outside in; 108 is the smallest difference between
            // two of them and 109 the largest. For 1 2 3 4 5 10 the sums are 11, 7 and 7, so 108
            // gives 0 and 109 gives 4.
            const int s1 = liv_[1].n + liv_[6].n, s2 = liv_[2].n + liv_[5].n,
                      s3 = liv_[3].n + liv_[4].n;
            const int a = s1 > s2 ? s1 - s2 : s2 - s1;
            const int b = s1 > s3 ? s1 - s3 : s3 - s1;
            const int c = s2 > s3 ? s2 - s3 : s3 - s2;
            if (codice == 108) return a < b ? (a < c ? a : c) : (b < c ? b : c);
            return a > b ? (a > c ? a : c) : (b > c ? b : c);
        }
        case 110:
            return cifreDiverse(l.cifre);
        case 114:
            return l.ritNumeri;
        case 128:
            return l.sommaDecine;
        case 129:
            return l.sommaUnita;
        case 130:
            return l.sommaDecine + l.sommaUnita;
        case 141:
            return l.ritAmbate;
        default:
            return kNessunValore;
    }
}

std::array<Currency, 6> ValoriIncrementali::valoriRitardiVari() const {
    std::array<Currency, 6> x{};
    for (int r = 0; r < 6; ++r) x[r] = Currency::fromUnits(liv_[6].ritVari[r]);
    return x;
}

std::int64_t ValoriIncrementali::ritardoTotaleAmbi() const { return liv_[6].ambiTot; }

// Cells 1..15 hold the single pairs in the order of `kCoppiePosizioni`, and cell 0 holds the total
// already accumulated by `poni`.
std::array<std::int64_t, 16> ValoriIncrementali::ritardiAmbi() const {
    std::array<std::int64_t, 16> x{};
    for (int k = 1; k <= 15; ++k) {
        const auto p = kCoppiePosizioni[k - 1];
        x[k] = leggiTabella(ctx_->RitardoAmbi, 100 * liv_[p.i].n + liv_[p.j].n);
    }
    x[0] = liv_[6].ambiTot;
    return x;
}

std::int32_t ValoriIncrementali::fisse() const { return liv_[6].fisse; }

std::int64_t ValoriIncrementali::valorePicchetto(int k) const {
    if (k < 1 || k > tab_->numPicchetto) return 0;
    return liv_[6].picchetto[k - 1];
}

bool ValoriIncrementali::codiceDelSesto(int codice) {
    return codice == 12 || codice == 45 || codice == 62;
}

// Reads level 5 only, so it can be called before any sixth number is placed. A code that
// `codiceDelSesto` rejects gets base 0 and empty sets.
ValoriIncrementali::SestoNumero ValoriIncrementali::sestoNumero(int codice) const {
    SestoNumero r;
    const Livello& l = liv_[5];
    switch (codice) {
        case 12: {
            // The sixth number repeats a gap when it lies one of them past
            // the fifth: the gaps present (counted as they are walked),
            // shifted up to the fifth number.
            // Two words in registers rather than an array on the stack: the
            // stack protector would guard each call, once per prefix.
            int quanti = 0;
            std::uint64_t lo = 0, hi = 0;
            // The count is in the loop's increment, so `continue` does not skip it: a gap still
            // counts in the base when its target lies past 90. With 80 in fifth place and gaps 3
            // and 20, number 83 sets bit 18 of the second word, 100 is dropped and the base is 2.
            for (int w = 0; w < 2; ++w)
                for (std::uint64_t b = l.gapBits[w]; b; b &= b - 1, ++quanti) {
                    const int n = l.n + 64 * w + __builtin_ctzll(b);
                    if (n < 1 || n > 90) continue;
                    const std::uint64_t bit = std::uint64_t{1} << ((n - 1) & 63);
                    if (n <= 64)
                        lo |= bit;
                    else
                        hi |= bit;
                }
            r.base = quanti;
            r.uguale[0] = lo;
            r.uguale[1] = hi;
            break;
        }
        case 45:
        case 62: {
            const unsigned insieme = codice == 45 ? l.classi : l.unita;
            const auto& numeri = codice == 45 ? tab_->numeriClasse : tab_->numeriUnita;
            r.base = bits12(insieme);
            // Joins the numbers of every class or units digit already present. The set is not cut
            // at the fifth number, so it also contains numbers that can no longer follow it.
            for (unsigned b = insieme; b; b &= b - 1) {
                const auto& m = numeri[static_cast<std::size_t>(__builtin_ctz(b))];
                r.uguale[0] |= m[0];
                r.uguale[1] |= m[1];
            }
            break;
        }
        default:
            break;
    }
    return r;
}

}  // namespace klb

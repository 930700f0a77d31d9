/*
 * Gives the value of a condition code on a column, either one code at a time through a dispatcher
 * to the family functions, or all codes in one pass that computes shared features once. The list
 * of codes with a value, the dispatcher and the full pass cover the same codes and have to change
 * together. Conditions that look at the forecast read places and fixed flags from the context,
 * which impostaPronostico must fill beforehand.
 */
#include "core/conditions/values.h"

#include <algorithm>

#include "core/conditions/values_delays.h"
#include "core/conditions/values_digits.h"
#include "core/conditions/values_distances.h"
#include "core/conditions/values_features.h"
#include "core/conditions/values_parity.h"
#include "core/conditions/values_positions.h"
#include "core/conditions/values_runs.h"
#include "core/conditions/values_structure.h"
#include "core/conditions/values_sums.h"

namespace klb {

namespace {

constexpr bool conValore(int c) {
    return (c >= 1 && c <= 41) || (c >= 45 && c <= 64) || c == 79 || (c >= 88 && c <= 99) ||
           (c >= 100 && c <= 141) || (c >= 145 && c <= 159);
}

constexpr auto kCodici = [] {
    std::array<std::uint8_t, 131> a{};
    std::size_t n = 0;
    for (int c = 0; c <= kUltimoCodice; ++c)
        if (conValore(c)) a[n++] = static_cast<std::uint8_t>(c);
    return a;
}();
// Guards the array size against the ranges in conValore. With one code fewer the last element
// would stay 0 and this fails; with one more, the write past the end already stops the constant
// evaluation.
static_assert(kCodici[130] == 159, "the list of codes with a value");

}  // namespace

bool codiceConValore(int codice) { return conValore(codice); }

// The list has static storage, so the span stays valid for the whole run.
std::span<const std::uint8_t> codiciConValore() { return kCodici; }

// The ranges do not overlap, so the order of the tests does not affect the result. Codes outside
// them, such as 0, 42..44, 78, 142 and 143, reach the final return.
std::int64_t valoreCondizione(int codice, const Colonna& c, const ContestoValori& ctx) {
    if (codice >= 1 && codice <= 22) return valoreStruttura(codice, c);
    if ((codice >= 23 && codice <= 37) || (codice >= 51 && codice <= 61))
        return valoreParita(codice, c, ctx);
    if ((codice >= 38 && codice <= 41) || (codice >= 46 && codice <= 50) || codice == 63 ||
        codice == 64)
        return valoreSequenze(codice, c, ctx);
    if (codice == 45 || codice == 62 || codice == 79 || (codice >= 88 && codice <= 99) ||
        codice == 110 || (codice >= 128 && codice <= 140))
        return valoreCifre(codice, c);
    if ((codice >= 100 && codice <= 109) || (codice >= 111 && codice <= 114))
        return valoreSomme(codice, c, ctx);
    if ((codice >= 115 && codice <= 118) || (codice >= 145 && codice <= 159))
        return valoreDistanze(codice, c);
    if (codice >= 119 && codice <= 127) return valorePosizioni(codice, c);
    if (codice == 141) return sommaRitardoAmbate(c, ctx.RitardoAmbate);
    return kNessunValore;
}

void calcolaValori(const Colonna& c, const ContestoValori& ctx, ValoriColonna& out) {
    auto& v = out.valore;
    // Filled first, so codes not assigned below read as having no value instead of keeping the
    // result of an earlier column.
    v.fill(kNessunValore);

    const std::int32_t pari = numeriPari(c);
    const GruppiParita g = contaGruppiParita(c);
    const Simmetrie s = contaSimmetrie(c);
    const DistanzeGap d = contaDistanze(c);
    const FlagConsecutivi f = flagConsecutivi(c);
    auto somma = [](const std::array<std::uint8_t, 7>& a) {
        std::int32_t x = 0;
        for (auto b : a) x += b;
        return x;
    };
    v[1] = pari;
    v[2] = g.PariConsecutivi;
    // Relies on the column holding six numbers, as do the odd count and odd sum passed on for code
    // 127.
    v[3] = 6 - pari;
    v[4] = g.DispariConsecutivi;
    v[5] = somma(f.Consecutivi4);
    v[6] = somma(f.Consecutivi3);
    v[7] = somma(f.Consecutivo);
    v[8] = somma(f.CoppiaConsecutiva);
    v[9] = s.SimmetrieDirette + s.SimmetrieInverse;
    v[10] = s.SimmetrieDirette;
    v[11] = s.SimmetrieInverse;
    v[12] = d.DistanzeDiverse;
    v[13] = somma(f.Ponte);
    v[14] = somma(f.CoppiaPonte);
    v[15] = g.Interruzioni;
    v[16] = g.InterruzioniPari;
    v[17] = g.InterruzioniDispari;
    v[18] = g.InterruzioniConsecutive;
    v[19] = d.DistanzePari;
    v[20] = d.DistanzeDispari;
    // Runs of equal parity are added by length, even lengths here and odd ones in the next code. 2
    // 4 7 9 11 12 has runs of 2, 3 and 1, so code 21 is 1 and code 22 is 2.
    v[21] = g.GruppiParita[2] + g.GruppiParita[4] + g.GruppiParita[6];
    v[22] = g.GruppiParita[1] + g.GruppiParita[3] + g.GruppiParita[5];

    for (int k = 1; k <= 11; ++k) v[22 + k] = contaSequela(c, ctx.StatoCondSequele, k);
    const Vortice diretto = calcolaVortice(c, false), inverso = calcolaVortice(c, true);
    v[34] = diretto.posizione;
    v[35] = diretto.bracci;
    v[36] = inverso.posizione;
    v[37] = inverso.bracci;

    const auto seq = contaSequenze(c);
    for (int r = 1; r <= 4; ++r) v[37 + r] = seq[r];
    v[46] = contaMarcati(c, ctx.UguVertNumeri);
    v[47] = contaVicinoMarcati(c, ctx.UguVertNumeri);
    v[48] = consecutiviPronostico(c, ctx.PostoInGioco, 4);
    v[49] = consecutiviPronostico(c, ctx.PostoInGioco, 3);
    v[50] = consecutiviPronostico(c, ctx.PostoInGioco, 2);
    for (int p = 1; p <= 11; ++p) v[50 + p] = contaPatternPari(c, ctx.PatternPariDispari, p);
    const Consecutivi cons = contaConsecutivi(c);
    v[63] = cons.ConsecutiviTotali;
    v[64] = cons.ConsecutiviMax;

    // The digits are split once, and the digit codes below read that split through the overload of
    // valoreCifre that takes it.
    const Cifre cf = scomponiCifre(c);
    for (int code : {45, 62, 79, 110}) v[code] = valoreCifre(code, cf);
    for (int code = 88; code <= 99; ++code) v[code] = valoreCifre(code, cf);
    for (int code = 128; code <= 140; ++code) v[code] = valoreCifre(code, cf);

    const std::int32_t tot = sommaColonna(c), sp = sommaPari(c);
    // Divisors 2..9 land on codes 100..107: a total of 100 gives 0 for code 100 and 2 for code 105
    // (100 % 7).
    for (int m = 2; m <= 9; ++m) v[98 + m] = tot % m;
    const SommeCoppie sc = differenzeSomme(c);
    v[108] = sc.SommaCoppiaA;
    v[109] = sc.SommaCoppiaB;
    v[111] = tot;
    v[112] = sp;
    v[113] = tot - sp;
    // Stored as the raw sum; a caller that needs the class used by the sum window has to apply
    // classeSommaRitardi itself.
    v[114] = sommaRitardi(c, ctx.RitardoNumeri);
    v[115] = distanzaEstrema(c);
    v[116] = distanzaMinima(c);
    v[117] = distanzaMassima(c);
    v[118] = distanzaMedia(c);
    for (int p = 0; p < 6; ++p) v[119 + p] = c[p];
    v[125] = baricentroDa(tot, 6);
    // A column without even numbers passes sum 0 and count 0 here, and one without odd numbers
    // does so on the next line, so baricentroDa must accept a zero count.
    v[126] = baricentroDa(sp, pari);
    v[127] = baricentroDa(tot - sp, 6 - pari);
    v[141] = sommaRitardoAmbate(c, ctx.RitardoAmbate);
    // Six numbers form 15 pairs, which take codes 145..159.
    for (int k = 1; k <= 15; ++k) v[144 + k] = distanzaTraNumeri(c, k);
}

void impostaPronostico(ContestoValori& ctx, std::span<const std::int32_t> stato) {
    // Both tables are cleared first, so numbers left out of the new forecast do not keep an old
    // place or fixed flag.
    ctx.PostoInGioco.fill(0);
    ctx.Fissa.fill(0);
    std::uint8_t posto = 0;
    for (int n = 1; n <= 90; ++n) {
        const auto s = leggiTabella(stato, n);
        // Places count 1, 2, 3 over the numbers in play, in ascending order. With 5, 9 and 12 in
        // play and 9 in state 2, the places are 1, 2 and 3 and only 9 is fixed: 5 and 9 are
        // neighbours by place though not by value.
        if (s >= 1) ctx.PostoInGioco[n] = ++posto;
        ctx.Fissa[n] = s == 2;
    }
}

std::int32_t fisseInColonna(const Colonna& c, const ContestoValori& ctx) {
    std::int32_t k = 0;
    // The range test comes first so that a number above 90 is never used as an index. The whole
    // condition adds 0 or 1, and a number repeated in the column counts each time.
    for (auto n : c) k += n <= 90 && ctx.Fissa[n];
    return k;
}

}  // namespace klb

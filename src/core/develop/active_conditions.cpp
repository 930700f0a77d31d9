/*
 * Condenses the condition tables into short ordered lists before a run, so that the engine walks
 * only what is switched on and has a value set. preparaCondizioni counts the patterns and
 * sequences, scans the filter columns, then appends to the code list and the check list through
 * two small lambdas. The remaining functions do the same for quadri and links, and answer whether
 * anything is in play at all. contaLinkAttive also writes to the tables it is given.
 */
#include "core/develop/active_conditions.h"

#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"

namespace klb {
namespace {

// Tests the closed range da..a and stops at the end of the row, so a bound past the last element
// is harmless.
template <class Riga>
bool impostata(const Riga& r, std::size_t da, std::size_t a) {
    for (std::size_t i = da; i <= a && i < r.size(); ++i)
        if (r[i] != 0) return true;
    return false;
}

// A row of limits counts as set when column 8 or 4 is above 0, or column 6
// or 2 is not 0 (Ritardi Vari rounds them to whole numbers first).
bool rigaRitVari(const std::array<Currency, 9>& r) {
    return r[8] > Currency{} || r[4] > Currency{} || r[6].rounded(0) != Currency{} ||
           r[2].rounded(0) != Currency{};
}
bool rigaAmbo(const std::array<std::int32_t, 9>& r) {
    return r[8] > 0 || r[4] > 0 || r[6] != 0 || r[2] != 0;
}

}  // namespace

// Refills `o` completely, so the same object can serve run after run. NumPatternInGioco has to be
// ready before the check list is built, because check 3 depends on it.
void preparaCondizioni(const TabelleCondizioni& c, const ColonneFiltro& f, int numeriFissi,
                       CondizioniPreparate& o) {
    const auto& on = c.CondAttiva;
    o.NumVerificheAttive = 0;
    o.NumPatternInGioco = 0;
    for (int k = 1; k <= 11; ++k)
        o.NumPatternInGioco +=
            impostata(c.StatoCondStruttura[static_cast<std::size_t>(50 + k)], 0, 6);
    // Here the unset value is 2 or more, not 0: a row counts as soon as one of its places 1..6
    // holds 0 or 1.
    o.NumPatternPariDispari = 0;
    for (int k = 1; k <= 11; ++k) {
        bool any = false;
        for (int p = 1; p <= 6; ++p)
            any =
                any ||
                c.PatternPariDispari[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)] < 2;
        o.NumPatternPariDispari += any;
    }
    o.NumSequeleDefinite = 0;
    for (int k = 1; k <= 11; ++k)
        o.NumSequeleDefinite += c.StatoCondSequele[static_cast<std::size_t>(k - 1)][0] != 0;

    // The cap bounds the indexes into the two flag arrays; each loop also checks the size of its
    // own table, which may be shorter than NumColFiltro.
    const std::int32_t nf = std::min<std::int32_t>(f.NumColFiltro, kMaxColFiltro);
    auto colonnaEsiste = [&](std::int32_t m) {
        return static_cast<std::size_t>(m) < f.ColFiltroNumeri.size();
    };
    o.NumColFiltroAttive = 0;
    for (std::int32_t m = 1; m <= nf; ++m) {
        bool numeri = false;
        if (colonnaEsiste(m))
            for (int n = 1; n <= 90 && !numeri; ++n)
                numeri =
                    f.ColFiltroNumeri[static_cast<std::size_t>(m)][static_cast<std::size_t>(n)] ==
                    1;
        // The first column without a number ends the count. With numbers in columns 1, 2 and 4,
        // the result is 2. The count stays 0 when code 0 is switched off.
        if (!numeri) break;
        if (on[0] == 1) ++o.NumColFiltroAttive;
    }
    o.FiltroConPunti.fill(0);
    o.FiltroConConsecutivi.fill(0);
    for (std::int32_t m = 1; m <= nf; ++m)
        if (static_cast<std::size_t>(m) < f.ColFiltroPunti.size())
            o.FiltroConPunti[static_cast<std::size_t>(m)] =
                impostata(f.ColFiltroPunti[static_cast<std::size_t>(m)], 0, 6);
    for (std::int32_t m = 1; m <= nf; ++m)
        if (static_cast<std::size_t>(m) < f.ColFiltroConsecutivi.size())
            o.FiltroConConsecutivi[static_cast<std::size_t>(m)] =
                impostata(f.ColFiltroConsecutivi[static_cast<std::size_t>(m)], 0, 6);

    o.ElencoVerificheAttive.fill(0);
    o.ElencoCodiciAttivi.fill(0);
    o.NumCodiciAttivi = 0;
    // `entry` is what the engine finds in the list, `code` the switch in CondAttiva; they differ
    // for some groups. The counter is raised before the write, so slot 0 is never used.
    auto codice = [&](int entry, bool set, int code) {
        if (set && on[static_cast<std::size_t>(code)] == 1)
            o.ElencoCodiciAttivi[static_cast<std::size_t>(++o.NumCodiciAttivi)] = entry;
    };
    // A negative code means that the check has no switch of its own and depends on `set` alone.
    auto verifica = [&](int check, bool set, int code) {
        if (set && (code < 0 || on[static_cast<std::size_t>(code)] == 1))
            o.ElencoVerificheAttive[static_cast<std::size_t>(++o.NumVerificheAttive)] = check;
    };
    auto struttura = [&](int code) {
        return impostata(c.StatoCondStruttura[static_cast<std::size_t>(code)], 0, 6);
    };

    // The first part of the code list.
    for (int code = 1; code <= 50; ++code) codice(code, struttura(code), code);
    for (int code : {62, 63, 64}) codice(code, struttura(code), code);
    {
        bool set = false;
        for (const auto& r : c.LimitiRitVari) set = set || rigaRitVari(r);
        codice(78, set, 78);
    }
    // Codes 100..107 are listed as 51..58, the one group here whose entry is not its code.
    for (int code = 100; code <= 107; ++code)
        codice(code - 49, impostata(c.StatoCondResti[static_cast<std::size_t>(code - 100)], 0, 10),
               code);
    for (int code = 88; code <= 99; ++code)
        codice(code, impostata(c.CifraCasellaStato[static_cast<std::size_t>(code - 88)], 0, 9),
               code);
    codice(79, impostata(c.StatoDecUniDiff, 0, 12), 79);

    // The check list.
    verifica(1, numeriFissi > 0, -1);
    // Needs no value set: switch 0 alone decides.
    verifica(2, true, 0);
    verifica(3, o.NumPatternInGioco > 0, -1);
    // The second index turns a check into its switch: checks 4..7 answer to codes 111..114. The
    // offset changes from group to group, so a new check needs its own mapping.
    for (int k = 4; k <= 7; ++k)
        verifica(k, impostata(c.StatoCondSomme[static_cast<std::size_t>(k - 3)], 0, 525), k + 107);
    // Starts at 1, so a value in slot 0 does not make a distance row count as set.
    for (int k = 8; k <= 11; ++k)
        verifica(k, impostata(c.StatoCondDistanze[static_cast<std::size_t>(k - 8)], 1, 90),
                 k + 107);
    for (int k = 12; k <= 17; ++k)
        verifica(k, impostata(c.StatoCondCasella[static_cast<std::size_t>(k - 11)], 0, 90),
                 k + 107);
    // Checks 37..51 (codes 145..159) are appended between 17 and 18. The order of these loops is
    // the order of the list, which is not numeric.
    for (int k = 37; k <= 51; ++k)
        verifica(k, impostata(c.StatoCondDistNumeri[static_cast<std::size_t>(k - 36)], 0, 90),
                 k + 108);
    for (int k = 18; k <= 20; ++k)
        verifica(k, impostata(c.StatoCondBaricentro[static_cast<std::size_t>(k - 17)], 0, 90),
                 k + 107);
    for (int k = 21; k <= 23; ++k)
        verifica(k, impostata(c.StatoCondDecUnita[static_cast<std::size_t>(k - 21)], 0, 94),
                 k + 107);
    verifica(24, impostata(c.StatoNumeroCifre, 0, 10), 110);
    for (int k = 25; k <= 34; ++k)
        verifica(k, impostata(c.StatoPresenzaCifre[static_cast<std::size_t>(k - 25)], 0, 7),
                 k + 106);
    for (int k = 35; k <= 36; ++k)
        verifica(k, impostata(c.StatoCondDiffSomme[static_cast<std::size_t>(k - 35)], 0, 84),
                 k + 73);

    // The end of the code list.
    codice(143, c.NumColPicchetto != 0, 143);
    {
        bool set = false;
        for (int v = 0; v <= 300; ++v) set = set || c.StatoAmbata[static_cast<std::size_t>(v)] > 0;
        codice(141, set, 141);
    }
    {
        bool set = false;
        for (const auto& r : c.LimitiAmbo) set = set || rigaAmbo(r);
        codice(142, set, 142);
    }
}

// With quadri 3 and 7 active, elenco begins 2, 3, 7. Those whose QuadroModo is 0 are also counted
// in facoltativi.
QuadriAttivi elencoQuadriAttivi(const QuadriAndOr& q) {
    QuadriAttivi r;
    std::int32_t k = 0;
    for (int n = 1; n <= 20; ++n)
        if (q.QuadroAttivo[static_cast<std::size_t>(n)] == 1) {
            r.elenco[static_cast<std::size_t>(++k)] = n;
            r.facoltativi += q.QuadroModo[static_cast<std::size_t>(n)] == 0;
        }
    r.elenco[0] = k;
    return r;
}

// The number of active links doubles as the last link number when members are counted, so the
// active links are expected to fill 1..link without gaps.
LinkAttive contaLinkAttive(TabelleCondizioni& c) {
    LinkAttive r;
    for (int n = 1; n <= 15; ++n) r.link += c.LinkAttiva[static_cast<std::size_t>(n)] == 1;
    if (r.link == 0) c.LinkDellaCondizione.fill(0);
    for (int n = 1; n <= r.link; ++n)
        for (int code = 1; code <= 200; ++code)
            r.membri[static_cast<std::size_t>(n)] +=
                c.LinkCondizioni[static_cast<std::size_t>(code)][static_cast<std::size_t>(n)] > 0;
    for (int n = 1; n <= 15; ++n)
        r.quadriPunti += c.QuadroPuntiAttivo[static_cast<std::size_t>(n)] == 1;
    if (r.quadriPunti == 0) c.QuadroPuntiDellaCondizione.fill(0);
    // With no link or no points quadro defined, the error limits go to zero together with the
    // memberships, so that no old limit outlives what it referred to.
    if (r.link == 0)
        c.ErroriTraLinkDa = c.ErroriTraLinkA = c.LinkSbagliatiDa = c.LinkSbagliatiA = 0;
    if (r.quadriPunti == 0) c.QuadriPuntiSbagliatiDa = c.QuadriPuntiSbagliatiA = 0;
    return r;
}

// Any nonzero value counts here, whereas the lists above take a switch only when it is exactly 1.
bool condizioniOQuadriInGioco(const TabelleCondizioni& c, const QuadriAndOr& q) {
    for (auto v : c.CondAttiva)
        if (v != 0) return true;
    for (auto v : q.QuadroAttivo)
        if (v != 0) return true;
    return false;
}

}  // namespace klb

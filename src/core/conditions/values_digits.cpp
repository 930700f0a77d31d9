/*
 * Splits each number into tens and units in one pass, gathering digit counts and sums, with two
 * bit masks whose set bits give the counts of different decades and units.
 */
#include "core/conditions/values_digits.h"

#include "core/base/popcount.h"

namespace klb {

Cifre scomponiCifre(const Colonna& c, bool zeroUnaCifra) {
    Cifre d;
    unsigned classi = 0, unita = 0;
    for (int i = 0; i < 6; ++i) {
        const int n = c[i];
        int t = 0, u = 0;
        if ((n >= 1 && n <= 9) || (n == 0 && zeroUnaCifra)) {
            u = n;
            ++d.ContaCifra[u];  // no leading zero for a one-digit number
        } else if (n >= 10 && n <= 90) {
            t = n / 10;
            u = n % 10;
            ++d.ContaCifra[t];
            ++d.ContaCifra[u];
        } else {
            continue;  // not a lottery number: no digits
        }
        d.CifraDecine[i] = static_cast<std::uint8_t>(t);
        d.CifraUnita[i] = static_cast<std::uint8_t>(u);
        d.SommaDecine += t;
        d.SommaUnita += u;
        // 7 and 90 both set bit 1, so they count as one decade; a 0 gets here only with
        // zeroUnaCifra and joins them.
        classi |= 1u << (n == 0 ? classeDecina(1) : classeDecina(n));
        unita |= 1u << u;
    }
    d.DecineDifferenti = bits12(classi);
    d.UnitaDifferenti = bits12(unita);
    return d;
}

}  // namespace klb

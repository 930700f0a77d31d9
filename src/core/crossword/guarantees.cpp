/*
 * Turns the kind of system chosen for a line into its texts and its number of columns, and adds
 * those up over a whole crossword. The line counts come ready made in a ConteggioLinee;
 * colonneLinea prices one line, and totaliColonne multiplies and sums under the global, the
 * direction and the class choice at once. The scheme's mode only decides which of these sums
 * becomes the total. Stored kinds outside 0..6 are developed as 0, the integral kind, but have an
 * empty text.
 */
#include "core/crossword/guarantees.h"

#include "core/base/binomial.h"
#include "core/base/cost_text.h"
#include "core/crossword/column_table.h"

namespace klb {

namespace {
constexpr const char* kCombo[] = {"Integrale",        "5 con 6 estratti", "4 con 6 estratti",
                                  "3 con 6 estratti", "5 con 5 estratti", "4 con 4 estratti",
                                  "3 con 3 estratti"};
// The trailing blanks are part of the item, since tipoDaVoceClasse compares whole strings.
constexpr const char* kClasse[] = {"Integrale        ", "5 con 6 Numeri ", "4 con 6 Numeri ",
                                   "3 con 6 Numeri ",   "5 con 5 Numeri ", "4 con 4 Numeri ",
                                   "3 con 3 Numeri "};
constexpr const char* kReport[] = {" Garanzia integrale",
                                   " Garanzia 5 punti  su 6 Numeri",
                                   " Garanzia 4 punti  su 6 Numeri",
                                   " Garanzia 3 punti  su 6 Numeri",
                                   " Garanzia 5 punti  su 5 Numeri",
                                   " Garanzia 4 punti  su 4 Numeri",
                                   " Garanzia 3 punti  su 3 Numeri"};
// Guards the indexing of the three text tables, which hold one entry per kind in the same order.
bool valido(int t) { return t >= 0 && t <= 6; }
}  // namespace

std::string voceCombo(int t) { return valido(t) ? kCombo[t] : ""; }
std::string voceClasse(int t) { return valido(t) ? kClasse[t] : ""; }
std::string testoGaranziaTipo(int t) { return valido(t) ? kReport[t] : ""; }
std::string testoGaranzia(const StatoCruciverba& g, int i) {
    return i >= 0 && i <= 6 ? testoGaranziaTipo(g.GaranzieCruciverba[static_cast<std::size_t>(i)])
                            : "";
}
std::string testoGaranziaClasse(const StatoCruciverba& g, int i) {
    return i >= 0 && i <= 80
               ? testoGaranziaTipo(g.TipoSistemaCruciverba[static_cast<std::size_t>(i)])
               : "";
}
// Inverse of voceClasse: "4 con 6 Numeri " with its final blank gives 2, while the same text
// without it gives -1.
int tipoDaVoceClasse(const std::string& voce) {
    for (int t = 0; t <= 6; ++t)
        if (voce == kClasse[t]) return t;
    return -1;
}

std::int64_t colonneLinea(int n, int k, int f) {
    if (rigaClasse(n, f) != 0) return tabellaColonneCruciverba()(n, k, f);
    // The f fixed numbers are in every column, so the other 6 - f are picked from n - f: without a
    // class row, 30 numbers with 1 fixed give C(29, 5) = 118755.
    return k == 0 ? binomiale(n - f, 6 - f) : 0;
}

int tipoLinea(const StatoCruciverba& g, int d, int n, int f) {
    int k = -1;
    switch (g.ModoCruciverba) {
        case modo::kGlobale:
            // Slot 5 holds the global kind, slots 1 to 4 those of the directions.
            k = g.GaranzieCruciverba[5];
            break;
        case modo::kNormale:
            k = d >= 1 && d <= 4 ? g.GaranzieCruciverba[static_cast<std::size_t>(d)] : 0;
            break;
        case modo::kAvanzata: {
            const int r = rigaClasse(n, f);
            // Row 0 means the class has no row in the table, and so no kind of its own: it is
            // integral.
            k = r ? g.TipoSistemaCruciverba[static_cast<std::size_t>(r)] : 0;
            break;
        }
        default:
            return -1;
    }
    // A kind a file could bring beyond 0..6 counts as integral.
    return valido(k) ? k : 0;
}

TotaliCruciverba totaliColonne(const StatoCruciverba& g, const ConteggioLinee& c) {
    TotaliCruciverba t;
    // The same fallback as in tipoLinea; the two must agree, or the totals would differ from the
    // kinds the lines are developed with.
    auto kind = [](int v) { return valido(v) ? v : 0; };
    const int K5 = kind(g.GaranzieCruciverba[5]);
    for (int d = 1; d <= 4; ++d) {
        const int Kd = kind(g.GaranzieCruciverba[static_cast<std::size_t>(d)]);
        for (int n = 6; n <= 28; ++n)
            for (int f = 0; f <= 3; ++f) {
                const std::int64_t a =
                    c.perDirezione[static_cast<std::size_t>(d)][static_cast<std::size_t>(n)]
                                  [static_cast<std::size_t>(f)];
                if (!a) continue;
                // The count of equal lines multiplies the columns of one: 2 lines of a class that
                // develops into 7 columns add 14.
                t.perDirezione[static_cast<std::size_t>(d)] += a * colonneLinea(n, Kd, f);
                t.globale += a * colonneLinea(n, K5, f);
            }
    }
    // -1 tells a class without lines from one whose lines develop into 0 columns.
    t.classi.fill(-1);
    for (int n = 6; n <= 28; ++n)
        for (int f = 0; f <= 3; ++f) {
            const std::int64_t q =
                c.classi[static_cast<std::size_t>(n)][static_cast<std::size_t>(f)];
            const int r = rigaClasse(n, f);
            if (!q) continue;
            const int k = r ? kind(g.TipoSistemaCruciverba[static_cast<std::size_t>(r)]) : 0;
            const std::int64_t v = q * colonneLinea(n, k, f);
            if (r) t.classi[static_cast<std::size_t>(r)] = v;
            // Added even when r is 0, so a class without a row has no entry in classi but still
            // counts in the total.
            t.avanzata += v;
        }
    // Line systems beyond the class table: integral in every mode but the
    // ones whose direction or global kind says otherwise.
    for (const auto& a : c.altre) {
        const int d = a[0], n = a[1], f = a[2];
        // An entry of altre stands for a single line, so nothing is multiplied. With no class row,
        // a kind other than 0 makes colonneLinea return 0 and the line adds nothing here.
        t.perDirezione[static_cast<std::size_t>(d)] +=
            colonneLinea(n, kind(g.GaranzieCruciverba[static_cast<std::size_t>(d)]), f);
        t.globale += colonneLinea(n, K5, f);
        t.avanzata += colonneLinea(n, 0, f);
    }
    switch (g.ModoCruciverba) {
        case modo::kGlobale:
            t.totale = t.globale;
            break;
        case modo::kNormale:
            t.totale =
                t.perDirezione[1] + t.perDirezione[2] + t.perDirezione[3] + t.perDirezione[4];
            break;
        case modo::kAvanzata:
            t.totale = t.avanzata;
            break;
        default:
            // Any other mode, such as the 0 a scheme file may leave, develops nothing.
            t.totale = 0;
            break;
    }
    return t;
}

std::string testoColonne(std::int64_t n) { return "Colonne = " + conSegno(n); }
std::string testoEuro(std::int64_t n, Currency costo, int giocaSuperStar) {
    return "Euro:     =   " + costoColonne(n, costo, giocaSuperStar);
}

}  // namespace klb

#include "core/condition_windows/condition_windows.h"

namespace klb {

namespace {
struct Intervallo {
    int primo, ultimo;
    const char* finestra;
    int base;  // IndiceCondizione = code - base; 0 keeps a fixed index
    int fisso;
};
// Value windows show the code's own row (code - first code + 1); the
// pattern windows read no index and are given their first code.
constexpr Intervallo kFinestre[] = {
    {111, 114, "CondizioneDue", 110, 0},
    {115, 118, "CondizioniTre", 114, 0},
    {119, 124, "Condizioni3", 118, 0},
    {125, 127, "CondBaricentro", 124, 0},
    {51, 61, "CondizTre", 0, 51},
    {23, 33, "SequeleDue", 0, 23},
    {0, 0, "ColonneFiltro", 0, 1},
    {131, 140, "CondizCifre", 0, 1},
    {110, 110, "CondizCifree", 0, 110},
    {46, 47, "CondizUguVerticale", 0, 46},
    {88, 99, "CondizCifrePerCasella", 0, 88},
    {45, 45, "ConDecPiuUniDiff", 0, 0},
    {62, 62, "ConDecPiuUniDiff", 0, 0},
    {79, 79, "ConDecPiuUniDiff", 0, 0},
    {128, 130, "CondDecUnita", 128, 0},
    {108, 109, "DiffTraSomme", 108, 0},
    {145, 159, "Condizioni4", 144, 0},
    {100, 107, "CondResti", 0, 1},
    {12, 12, "CondizSola", 0, 12},
    {1, 2, "ConBuconero", 0, 1},
    {3, 4, "ConBuconero", 0, 3},
    {13, 14, "ConBuconero", 0, 13},
    {19, 20, "ConBuconero", 0, 19},
    {21, 22, "ConBuconero", 0, 21},
    {34, 35, "ConBuconero", 0, 34},
    {36, 37, "ConBuconero", 0, 36},
    {63, 64, "ConBuconero", 0, 63},
    {241, 241, "ColAndOr", 0, 1},
    {78, 78, "CondRitardiVari", 0, 1},
    {141, 141, "CondizAmbata", 0, 1},
    {142, 142, "CondizAmbo", 0, 1},
    {143, 143, "PicchettoSomma", 0, 1},
};
}  // namespace

std::optional<FinestraCodice> finestraDelCodice(int codice) {
    // The sequences window opens on the code itself.
    if ((codice >= 5 && codice <= 11) || (codice >= 15 && codice <= 18) ||
        (codice >= 38 && codice <= 41) || (codice >= 48 && codice <= 50))
        return FinestraCodice{"CondizSequenze", codice};
    for (const Intervallo& i : kFinestre)
        if (codice >= i.primo && codice <= i.ultimo)
            return FinestraCodice{i.finestra, i.base ? codice - i.base : i.fisso};
    return std::nullopt;
}

}  // namespace klb

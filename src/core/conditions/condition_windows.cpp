#include "core/conditions/condition_windows.h"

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
    {78, 78, "CondRitardiVari", 0, 1},
    {141, 141, "CondizAmbata", 0, 1},
    {142, 142, "CondizAmbo", 0, 1},
    {143, 143, "PicchettoSomma", 0, 1},
};
}  // namespace

std::optional<FinestraCodice> finestraDelCodice(int codice) {
    for (const Intervallo& i : kFinestre)
        if (codice >= i.primo && codice <= i.ultimo)
            return FinestraCodice{i.finestra, i.base ? codice - i.base : i.fisso};
    return std::nullopt;
}

}  // namespace klb

// The state file of "Ridotti Automatici" (piramide\NomeSalva.ris) and its
// view snapshots (piramide\<n>.rid), the same input read as either: whatever
// it holds, the values read are in range, and what was read is written and
// read back unchanged.
#include "core/retail/automatic.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb::retail;
    std::string errore;
    const auto righe = klb::fuzz::righe(data, size);
    const VistaAutomatici v = leggiVista(righe, 3, &errore);
    for (int n = 0; n <= 90; ++n)
        if (v.pronostico[static_cast<std::size_t>(n)] < 0 ||
            v.pronostico[static_cast<std::size_t>(n)] > 2)
            klb::fuzz::guasto("a snapshot's number state outside 0..2");
    const VistaAutomatici w = leggiVista(righeVista(v), 3, &errore);
    if (w.differenza != v.differenza || w.nome != v.nome || w.pronostico != v.pronostico ||
        w.perVoce != v.perVoce || w.perRiga != v.perRiga)
        klb::fuzz::guasto("the snapshot changed on its way back");
    const StatoAutomatici s = leggiStatoAutomatici(righe, &errore);
    if (s.filtro != 0 && (s.filtro < 2 || s.filtro > 5))
        klb::fuzz::guasto("a filter outside 0, 2..5");
    for (int n = 0; n <= 90; ++n)
        if (s.pronostico[static_cast<std::size_t>(n)] < 0 ||
            s.pronostico[static_cast<std::size_t>(n)] > 2)
            klb::fuzz::guasto("a number state outside 0..2");
    for (const auto& p : s.perVoce)
        if (p[0] < 0 || p[1] < 0 || p[0] > kMassimoSistemini || p[1] > kMassimoSistemini)
            klb::fuzz::guasto("copies outside 0..1000");
    std::string altro;
    const StatoAutomatici t = leggiStatoAutomatici(righeStatoAutomatici(s), &altro);
    if (!altro.empty()) klb::fuzz::guasto("the state written back cannot be read");
    if (t.filtro != s.filtro || t.pronostico != s.pronostico || t.perVoce != s.perVoce ||
        t.perRiga != s.perRiga)
        klb::fuzz::guasto("the state changed on its way back");
    return 0;
}

// Filter-column matrices andor\<name>.cac and quadro matrices
// andor\<name>.car, filter columns imported from a text file, and a saved
// system's columns as the filter import reads them.
#include <string>

#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_sheet.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto bytes = fuzz::testo(data, size);
    fuzz::scrivi("andor\\fuzz.cac", bytes);
    static FoglioFiltro* foglio = new FoglioFiltro;
    FoglioFiltro& f = *foglio;
    f = FoglioFiltro{};
    caricaMatriceFiltro(fuzz::radice(), "fuzz.cac", f);
    f = FoglioFiltro{};
    importaFileTesto(fuzz::scrivi("andor\\fuzz.txt", bytes), f);
    static FoglioFiltro* quadro = new FoglioFiltro(TipoFoglio::Quadro);
    FoglioFiltro& q = *quadro;
    q = FoglioFiltro(TipoFoglio::Quadro);
    fuzz::scrivi("andor\\fuzz.car", bytes);
    caricaMatriceFiltro(fuzz::radice(), "fuzz.car", q);
    fuzz::scrivi("klb\\fuzz.cna", bytes);
    // Its header counts the lines the file holds.
    fuzz::scrivi("klb\\fuzz.qdf",
                 " 0  0  0  0  0  0  0  0  " + std::to_string(splitLines(bytes).size()) + " \r\n");
    leggiColonneSistema(fuzz::radice(), "fuzz", nullptr);
    return 0;
}

// An external catalogue file ridotti\<key>.cna, read directly and through
// the catalogue lookup of a development that asks for it; the same bytes as
// the list of the shipped catalogue, read when a key has no file.
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi("ridotti\\R6N59F0G36V01.cna", fuzz::testo(data, size));
    catalogue::caricaRidottoEsterno("R6N59F0G36V01", fuzz::radice());
    apriRidProgramma("R6N59F0G36V01", 0, fuzz::radice());
    // The shipped folder is the data folder itself here: its list is the input.
    catalogue::impostaCatalogoDistribuito(fuzz::radice().root());
    fuzz::scrivi("ridotti\\manifest.txt", fuzz::testo(data, size));
    catalogue::ridottoEscluso("R6N50F0G56V01");
    apriRidProgramma("R6N50F0G56V01", 0, fuzz::radice());
    catalogue::impostaCatalogoDistribuito({});
    return 0;
}

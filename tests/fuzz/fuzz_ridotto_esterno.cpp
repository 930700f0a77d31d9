// An external catalogue file ridotti\<key>.cna, read directly and through
// the catalogue lookup of a development that asks for it.
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi("ridotti\\R6N59F0G36V01.cna", fuzz::testo(data, size));
    catalogo::CaricaRidottoEsterno("R6N59F0G36V01", fuzz::radice());
    ApriRidProgramma("R6N59F0G36V01", 0, fuzz::radice());
    return 0;
}

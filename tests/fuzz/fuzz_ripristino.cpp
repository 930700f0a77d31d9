// A backup copy restored over the archive: checked line by line first, then
// the archive and everything built from it are replaced.
#include "core/archive/archive_state.h"
#include "core/archive/backup.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto p = fuzz::scrivi("giocate\\copia.cna", fuzz::testo(data, size));
    StatoArchivio s;
    ripristinaArchivio(fuzz::radice(), p, s);
    return 0;
}

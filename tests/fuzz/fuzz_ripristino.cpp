// A backup copy restored over the archive: read as the readers of draws read
// it first, then the archive and everything built from it are replaced.
#include "core/archive/archive_file.h"
#include "core/archive/archive_state.h"
#include "core/archive/backup.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto p = fuzz::scrivi("giocate\\copia.cna", fuzz::testo(data, size));
    StatoArchivio s;
    // A copy restored is one every reader takes whole.
    if (ripristinaArchivio(fuzz::radice(), p, s) == EsitoRipristino::Ripristinato &&
        !leggiFileArchivio(fuzz::radice()).scartate.empty())
        fuzz::guasto("a restored archive has lines the readers leave out");
    return 0;
}

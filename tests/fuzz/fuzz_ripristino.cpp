// A backup copy restored over the archive: taken by its first line, then
// copied byte for byte, the archive it replaces kept.
#include "core/archive/archive_file.h"
#include "core/archive/archive_state.h"
#include "core/archive/backup.h"
#include "core/base/textfile.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const std::string testo(fuzz::testo(data, size));
    const auto p = fuzz::scrivi("giocate\\copia.cna", testo);
    const auto prima = readFileBytes(fuzz::radice().resolve(kFileArchivio));
    StatoArchivio s;
    DettagliRipristino d;
    const EsitoRipristino esito = ripristinaArchivio(fuzz::radice(), p, s, nullptr, &d);
    const auto dopo = readFileBytes(fuzz::radice().resolve(kFileArchivio));
    if (esito == EsitoRipristino::Ripristinato) {
        // What is restored is the copy itself; the lines named are those no reader takes.
        if (!dopo || *dopo != testo) fuzz::guasto("the restored archive is not the copy");
        if (d.danneggiate != leggiFileArchivio(fuzz::radice()).scartate)
            fuzz::guasto("the lines named are not those the readers leave out");
        if (prima && !prima->empty() && (d.copia.empty() || readFileBytes(d.copia) != prima))
            fuzz::guasto("the replaced archive is not kept");
    } else if (dopo != prima) {
        fuzz::guasto("a copy not restored changed the archive");
    }
    return 0;
}

// A backup copy restored over the archive: taken when one of its lines is a
// draw (judged line by line, as every reader reads the lines), then copied
// byte for byte, the archive it replaces kept.
#include <algorithm>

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
    // The judge reads the lines one by one as the one reading takes them all.
    const LetturaEstrazioni letta = letturaRighe(splitLines(cp1252ToUtf8(testo)), "copia");
    const bool unaEstrazione = std::any_of(letta.estrazioni.begin(), letta.estrazioni.end(),
                                           [](const Estrazione& e) { return !e.vuota(); });
    if (testo.size() <= kLettiPerRipristino && copiaDaRipristinare(testo) != unaEstrazione)
        fuzz::guasto("the judge and the reading part on whether a line is a draw");
    StatoArchivio s;
    DettagliRipristino d;
    const EsitoRipristino esito = ripristinaArchivio(fuzz::radice(), p, s, nullptr, &d);
    const auto dopo = readFileBytes(fuzz::radice().resolve(kFileArchivio));
    if (esito == EsitoRipristino::Ripristinato) {
        // What is restored is the copy itself; the lines named are those no reader takes.
        if (!dopo || *dopo != testo) fuzz::guasto("the restored archive is not the copy");
        if (d.danneggiate != leggiFileArchivio(fuzz::radice()).scartate)
            fuzz::guasto("the lines named are not those the readers leave out");
        // An archive that already held the copy is left as it was, and not kept again.
        if (prima == testo) {
            if (!d.copia.empty()) fuzz::guasto("an unchanged archive is kept again");
        } else if (prima && !prima->empty() &&
                   (d.copia.empty() || readFileBytes(d.copia) != prima)) {
            fuzz::guasto("the replaced archive is not kept");
        }
    } else if (dopo != prima) {
        fuzz::guasto("a copy not restored changed the archive");
    }
    return 0;
}

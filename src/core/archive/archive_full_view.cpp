/*
 * Cuts each archive line that was read as a draw into display texts by character position, and
 * passes a damaged line through whole with its reason.
 */
#include "core/archive/archive_full_view.h"

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"

namespace klb {

namespace {
std::string due(int v) {
    std::string s = std::to_string(v);
    return v <= 9 ? "0" + s : s;
}
}  // namespace

RigaVistaCompleta rigaVistaCompleta(std::string_view line) {
    std::string l(line);
    // A blank field counts as 0, so an empty line is cut here too; the byte size is never below
    // the characters left, so the whole rest is kept.
    if (valoreCampo(caratteri(l, 1, 2)) < 1) l = caratteri(l, 4, l.size());
    RigaVistaCompleta r;
    r.numeri = caratteri(l, 1, 17);
    r.data = caratteri(l, 20, 10);
    // A 29-character line has nothing at 30, so Jolly 7 gives "07 - 00".
    r.jollyStella =
        due(valoreCampo(caratteri(l, 18, 2))) + " - " + due(valoreCampo(caratteri(l, 30, 2)));
    return r;
}

std::vector<RigaVistaCompleta> caricaArchivioTutto(const DataRoot& root, std::string* errore) {
    const LetturaEstrazioni l = leggiFileArchivio(root);
    if (errore) *errore = l.errore;
    std::vector<RigaVistaCompleta> out;
    out.reserve(l.righe.size());
    // The reading's draws and its damaged lines together are every line, each
    // list in file order: merged by line number.
    auto prossima = l.estrazioni.begin();
    for (std::size_t riga = 1; riga <= l.righe.size(); ++riga) {
        const std::string& testo = l.righe[riga - 1];
        if (prossima != l.estrazioni.end() && prossima->riga == riga) {
            out.push_back(rigaVistaCompleta(testo));
            ++prossima;
            continue;
        }
        RigaVistaCompleta r;
        r.danneggiata = true;
        r.riga = testo;
        r.problema = l.dannoAllaRiga(riga);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace klb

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
    if (valoreCampo(caratteri(l, 1, 2)) < 1) l = caratteri(l, 4, l.size());
    RigaVistaCompleta r;
    r.numeri = caratteri(l, 1, 17);
    r.data = caratteri(l, 20, 10);
    r.jollyStella =
        due(valoreCampo(caratteri(l, 18, 2))) + " - " + due(valoreCampo(caratteri(l, 30, 2)));
    return r;
}

std::vector<RigaVistaCompleta> caricaArchivioTutto(const DataRoot& root, std::string* errore) {
    const LetturaEstrazioni l = leggiFileArchivio(root);
    if (errore) *errore = l.errore;
    std::vector<RigaVistaCompleta> out;
    out.reserve(l.estrazioni.size());
    for (const Estrazione& e : l.estrazioni) out.push_back(rigaVistaCompleta(l.righe[e.riga - 1]));
    return out;
}

}  // namespace klb

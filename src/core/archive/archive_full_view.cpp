#include "core/archive/archive_full_view.h"

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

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

std::vector<RigaVistaCompleta> caricaArchivioTutto(const DataRoot& root) {
    std::vector<RigaVistaCompleta> out;
    auto lines = readTextLines(root.resolve(kFileArchivio));
    if (!lines) return out;
    out.reserve(lines->size());
    for (const auto& l : *lines) out.push_back(rigaVistaCompleta(l));
    return out;
}

}  // namespace klb

// The one reader of a saved system's column file against its header: the
// input's first byte is the count the header gives, the rest the column
// file, read as a user's system and as "archivio". Whatever it holds, the
// reader never takes more lines than counted, gives columns of six
// different numbers of 1..90 only, names the line it refuses, and a reader
// started at a line's first byte goes on exactly as the one that read the
// lines before. The rest read as a definition too: its count is a whole
// number from 0, or refused naming the line, and the reader that finds the
// count itself takes the lines that count says.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/system/saved_columns.h"
#include "fuzz_util.h"

namespace {

using klb::Colonna;
using klb::LettoreSistemaSalvato;
using klb::RigheSalvate;

struct Lettura {
    std::vector<Colonna> colonne;
    std::vector<std::int64_t> inizi;  // the byte each column's line follows
    std::string errore;
    std::int64_t vuote = 0;
};

Lettura leggi(LettoreSistemaSalvato& in, std::int64_t righe) {
    Lettura l;
    Colonna c{};
    for (;;) {
        const std::int64_t prima = in.byteLetti();
        const auto esito = in.prossima(c);
        if (esito == LettoreSistemaSalvato::Esito::Fine) break;
        if (esito == LettoreSistemaSalvato::Esito::Errore) {
            l.errore = in.errore();
            break;
        }
        if (in.numeroRiga() > righe) klb::fuzz::guasto("a line past the count was read");
        if (!klb::difettoColonna(c).empty())
            klb::fuzz::guasto("a column that is not six different numbers of 1..90");
        l.colonne.push_back(c);
        l.inizi.push_back(prima);
    }
    l.vuote = in.vuote();
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    if (size == 0) return 0;
    const std::int64_t righe = data[0];
    const auto file = fuzz::scrivi("klb\\fuzz.cna", fuzz::testo(data + 1, size - 1));
    for (const char* nome : {"fuzz", "archivio"}) {
        LettoreSistemaSalvato in(file, nome, righe);
        const Lettura tutto = leggi(in, righe);
        if (std::string(nome) == "fuzz" && tutto.vuote != 0)
            fuzz::guasto("a blank line passed over in a user's system");
        if (tutto.errore.empty() &&
            static_cast<std::int64_t>(tutto.colonne.size()) + tutto.vuote != righe)
            fuzz::guasto("a file read to its count holds other than its count of lines");
        if (!tutto.errore.empty() && tutto.errore.rfind("riga ", 0) != 0 &&
            tutto.errore.rfind("ha ", 0) != 0)
            fuzz::guasto("a refusal that names neither a line nor the count");
        // Started at the line of the middle column, with the line's number.
        if (tutto.colonne.size() < 2) continue;
        const std::size_t m = tutto.colonne.size() / 2;
        LettoreSistemaSalvato prima(file, nome, righe);
        Colonna c{};
        for (std::size_t k = 0; k < m; ++k) prima.prossima(c);
        const std::int64_t riga = prima.numeroRiga() + 1;
        LettoreSistemaSalvato dopo(file, nome, righe, tutto.inizi[m], riga);
        const Lettura resto = leggi(dopo, righe);
        if (!std::equal(resto.colonne.begin(), resto.colonne.end(), tutto.colonne.begin() + m,
                        tutto.colonne.end()) ||
            resto.colonne.size() != tutto.colonne.size() - m || resto.errore != tutto.errore)
            fuzz::guasto("a reader started on a line reads other than the whole one there");
    }
    // The same bytes as the definition of "fuzz".
    fuzz::scrivi("klb\\fuzz.qdf", fuzz::testo(data + 1, size - 1));
    const RigheSalvate conto = righeSistemaSalvato(fuzz::radice(), "fuzz");
    if (conto.righe.has_value() == !conto.errore.empty())
        fuzz::guasto("a header count that is both given and refused, or neither");
    if (conto.righe && (*conto.righe < 0 || *conto.righe > INT32_MAX))
        fuzz::guasto("a header count out of 0..2147483647");
    if (!conto.errore.empty() && conto.errore.rfind("klb\\fuzz.qdf: ", 0) != 0)
        fuzz::guasto("a refused header count that does not name its file");
    LettoreSistemaSalvato daTesta(fuzz::radice(), "fuzz");
    if (conto.righe) {
        const Lettura l = leggi(daTesta, *conto.righe);
        if (l.errore.empty() && static_cast<std::int64_t>(l.colonne.size()) != *conto.righe)
            fuzz::guasto("the reader of a definition took other than its count");
    } else if (daTesta.aperto() || daTesta.messaggio() != conto.errore) {
        fuzz::guasto("a reader that opened a system whose header it refuses");
    }
    return 0;
}

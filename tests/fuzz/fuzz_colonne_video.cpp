// The columns window's reading of a saved system: klb\fuzz.qdf (its first
// three records) and klb\fuzz.cna (as many lines as the header says); the
// input is the definition, a NUL byte, then the column file. A list that
// loads is saved as a columnar system under another name and read again:
// its columns and number states must come back as they were.
#include "core/analysis/colonne_video.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto in = fuzz::testo(data, size);
    const auto nul = in.find('\0');
    fuzz::scrivi("klb\\fuzz.qdf", in.substr(0, nul));
    if (nul == std::string_view::npos)
        fuzz::togli("klb\\fuzz.cna");
    else
        fuzz::scrivi("klb\\fuzz.cna", in.substr(nul + 1));
    const DataRoot& r = fuzz::radice();
    const auto e = analysis::caricaColonneSalvate(r, "fuzz");
    if (e.stato != analysis::EsitoCaricamento::Stato::Caricato) return 0;
    if (!analysis::salvaListaColonnare(r, "copia", e.lista, e.pronostico, true))
        fuzz::guasto("a list just read does not save");
    const auto c = analysis::caricaColonneSalvate(r, "copia");
    if (c.stato != analysis::EsitoCaricamento::Stato::Caricato)
        fuzz::guasto("a columnar system just saved does not load");
    if (c.lista.colonne != e.lista.colonne) fuzz::guasto("the columns changed on their way back");
    if (c.lista.PresenzeNumeri != e.lista.PresenzeNumeri) fuzz::guasto("the presences changed");
    if (c.pronostico != e.pronostico) fuzz::guasto("the number states changed on their way back");
    return 0;
}

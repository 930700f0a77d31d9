// A crossword scheme andor\<name>.sck: read; a scheme that reads is written
// under another name and read again, which must give the same scheme and
// the same bytes; its line systems, totals and repeated numbers; the
// chooser lists every file, a damaged one with its fault, and previews only
// what opens; then the same bytes as the random selection andor\casual.txt.
#include "core/crossword/editing.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/crossword/scheme.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const DataRoot& r = fuzz::radice();
    const std::string_view bytes = fuzz::testo(data, size);
    fuzz::scrivi("andor\\fuzz.sck", bytes);
    StatoCruciverba g;
    const StatoCruciverba prima = g;
    const std::string e = leggiSchema(r, "fuzz", g);
    if (!e.empty()) {
        if (g.GrigliaCruciverba != prima.GrigliaCruciverba || g.GrigliaRighe != prima.GrigliaRighe)
            fuzz::guasto("a refused scheme changed the grid");
    } else {
        if (g.GrigliaRighe > kMaxLato || g.GrigliaColonne > kMaxLato)
            fuzz::guasto("a size beyond the grid");
        const ConteggioLinee c = contaSistemi(g);
        for (int m = 0; m <= 3; ++m) {
            g.ModoCruciverba = static_cast<std::int16_t>(m);
            totaliColonne(g, c);
        }
        testiSistemi(g, c);
        StatoCruciverba copia = g;
        if (!scriviSchema(r, copia, "copia").empty())
            fuzz::guasto("a scheme just read does not save");
        const std::string scritto = fuzz::leggi("andor\\copia.sck");
        StatoCruciverba di_nuovo;
        if (!leggiSchema(r, "copia", di_nuovo).empty())
            fuzz::guasto("a saved scheme does not read");
        if (di_nuovo.GrigliaCruciverba != g.GrigliaCruciverba ||
            di_nuovo.TipoSistemaCruciverba != g.TipoSistemaCruciverba ||
            di_nuovo.SelezioneCasuale != g.SelezioneCasuale)
            fuzz::guasto("the scheme changed on its way back");
        if (testoSchema(di_nuovo) != scritto) fuzz::guasto("the scheme lines differ");
    }
    if (e.empty()) numeroRipetuto(g);
    // Every file is listed, a damaged one with its fault, so it can be deleted.
    bool elencato = false;
    for (const VoceSchema& v : elencoSchemi(r))
        if (v.nome == "fuzz") {
            elencato = true;
            if (v.errore.empty() != e.empty())
                fuzz::guasto("the listing and the reading disagree on a scheme");
            if (v.righe < 0 || v.righe > kMaxLato || v.colonne < 0 || v.colonne > kMaxLato)
                fuzz::guasto("a listed size beyond the grid");
        }
    if (!elencato) fuzz::guasto("a scheme file left out of the listing");
    if (anteprimaSchema(r, "fuzz").has_value() != e.empty())
        fuzz::guasto("a preview of a scheme that does not open");
    fuzz::scrivi("andor\\casual.txt", bytes);
    std::int32_t quote = 1;
    leggiSelezioneCasuale(r, g, quote);
    return 0;
}

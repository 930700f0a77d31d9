// The developed-crossword index andor\nomecruc.s2k and the slip colours
// piramide\cedolac.txt, from the same bytes. The index: a check over as many
// columns as it describes (at most a few thousand) must count every column
// once and give a row per grid line exactly when the index covers them, and
// a damaged index must say what is wrong, naming the file. The
// colours: written back and read again, they must not change.
#include <algorithm>
#include <numeric>

#include "core/crossword/check.h"
#include "core/print/summary.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const DataRoot& r = fuzz::radice();
    const std::string_view bytes = fuzz::testo(data, size);

    fuzz::scrivi("andor\\nomecruc.s2k", bytes);
    const SistemaCruciverba ix = LeggiSistemaCruciverba(r);
    std::int32_t colonne = 0;
    for (const VoceSistemaCruciverba& v : ix.voci)
        if (!v.marcatore() && v.secondo > 1) colonne = std::max(colonne, v.secondo - 1);
    colonne = std::min<std::int32_t>(colonne, 4000);
    MatriceColonne store;
    if (!store.alloca(colonne + 1)) return 0;
    for (std::int32_t j = 1; j <= colonne; ++j)
        for (int k = 0; k < 6; ++k)
            store.colonna(j)[k] = static_cast<std::uint8_t>((j * 7 + k * 13) % 92);
    RichiestaSpoglioCruciverba q;
    q.store = &store;
    q.colonne = colonne;
    q.indice = &ix;
    for (int n = 1; n <= 6; ++n) q.estrazione.ConteggiPunti[static_cast<std::size_t>(n * 11)] = 1;
    q.estrazione.ConteggiPunti[0] = 7;
    q.estrazione.ConteggiPunti[7] = 2;
    const EsitoSpoglioCruciverba e = eseguiSpoglio(q);
    if (std::accumulate(e.totali.begin(), e.totali.end(), std::int64_t{0}) != colonne)
        fuzz::guasto("a column not counted once");
    std::size_t linee = 0;
    for (const VoceSistemaCruciverba& v : ix.voci) linee += !v.marcatore();
    const bool copre = indiceCopreColonne(ix, colonne);
    if (copre && e.righe.size() != linee) fuzz::guasto("a grid line without its row");
    if (!copre && !e.righe.empty()) fuzz::guasto("rows from an index that does not match");
    if (ix.troncato && ix.errore.empty()) fuzz::guasto("a damaged index without its fault");
    if (e.indiceErrato && e.motivoIndice.rfind(kFileIndiceCruciverba, 0) != 0)
        fuzz::guasto("a damaged index whose message does not name the file");
    std::int64_t perLinea = 0;
    for (const RigaLineaSpoglio& x : e.righe)
        perLinea += std::accumulate(x.punti.begin(), x.punti.end(), std::int64_t{0});
    if (perLinea > colonne) fuzz::guasto("more wins by line than columns");

    fuzz::scrivi("piramide\\cedolac.txt", bytes);
    const ColoriCedolina c = LeggiColoriCedolina(r);
    if (!salvaColoriCedolina(r, c).empty()) fuzz::guasto("colours just read do not save");
    const ColoriCedolina di_nuovo = LeggiColoriCedolina(r);
    if (di_nuovo.colori != c.colori) fuzz::guasto("the colours changed on their way back");
    if (!salvaColoriCedolina(r, di_nuovo).empty() || LeggiColoriCedolina(r) != di_nuovo)
        fuzz::guasto("the colour file is not stable");
    leggiColoriProspetto(r);
    return 0;
}

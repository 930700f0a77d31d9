// The system definition file in both layouts, its header-only reading, and
// the AND/OR quadri block on its own; what reads whole is written and read
// back the same.
#include "core/system/definition_file.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const auto lines = fuzz::righe(data, size);
    for (auto ver : {VersioneDefinizione::Corrente, VersioneDefinizione::Precedente}) {
        for (bool solo : {false, true}) {
            SistemaCorrente s;
            TabelleCondizioni t;
            FiltriSistema f;
            EsitoDefinizione e = leggiDefinizione(lines, {s, t, f}, ver, solo);
            // What was read in full is written again without refusal, and
            // what is written reads back to the same lines.
            if (e.esito == EsitoLayout::Completo && !solo && ver == VersioneDefinizione::Corrente) {
                std::string err;
                const auto scritte = scriviDefinizione(s, t, f, true, &err);
                if (scritte.empty())
                    fuzz::guasto("a definition read whole is refused by the writer");
                SistemaCorrente s2;
                TabelleCondizioni t2;
                FiltriSistema f2;
                if (leggiDefinizione(scritte, {s2, t2, f2}, ver).esito != EsitoLayout::Completo ||
                    scriviDefinizione(s2, t2, f2, true) != scritte)
                    fuzz::guasto("the definition changed on its way back");
            }
        }
    }
    QuadriAndOr q;
    if (leggiQuadri(lines, q).esito == EsitoLayout::Completo) {
        const auto scritte = scriviQuadri(q);
        QuadriAndOr r;
        if (leggiQuadri(scritte, r).esito != EsitoLayout::Completo || !(r == q) ||
            scriviQuadri(r) != scritte)
            fuzz::guasto("the quadri changed on their way back");
    }
    return 0;
}

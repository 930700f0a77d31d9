// The system definition file in both layouts, its header-only reading, and
// the AND/OR quadri block on its own.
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
            // What was read in full is written again without refusal.
            if (e.esito == EsitoLayout::Completo && !solo && ver == VersioneDefinizione::Corrente) {
                std::string err;
                if (scriviDefinizione(s, t, f, true, &err).empty()) __builtin_trap();
            }
        }
    }
    QuadriAndOr q;
    leggiQuadri(lines, q);
    return 0;
}

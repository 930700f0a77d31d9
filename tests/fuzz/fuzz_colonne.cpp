// A saved system's column file, with part of it spilling into the working
// column file: the first two bytes choose the counts of the definition.
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    if (size < 2) return 0;
    const int caricate = data[0] % 40, numColonne = data[1] % 40;
    std::vector<long long> header(20, 0);
    header[7] = numColonne;
    header[8] = caricate;
    RecordWriter w;
    w.printedLine(header).printedLine(std::vector<long long>(90, 0)).line("Sistema Colonnare");
    std::string qdf;
    for (const auto& l : w.lines()) qdf += l + "\r\n";
    fuzz::scrivi("klb\\fuzz.qdf", qdf);
    fuzz::scrivi("klb\\fuzz.cna", fuzz::testo(data + 2, size - 2));
    static Sessione* s = [] {
        auto* n = new Sessione(fuzz::radice());
        n->MaxColonne = 16;
        n->MatriceColonne_.alloca(16);
        return n;
    }();
    apriSistema(*s, "fuzz");
    std::size_t contate = 0;
    perOgniColonna(*s, [&](const Colonna&) { return ++contate < 100; });
    for (const auto& l : fuzz::righe(data + 2, size - 2)) leggiRigaColonna(l);
    return 0;
}

// A pyramid scheme piramide\<name>.psc: read whole and checked first; a
// scheme taken is saved, read back and saved again to the same bytes. The
// open dialog's line-1 counts and listing read the same file.
#include "core/retail/pyramid.h"
#include "fuzz_util.h"

namespace {

using namespace klb;

void schema(const std::filesystem::path& file) {
    const retail::LetturaPsc l = retail::leggiFilePsc(file);
    if (!l.schema) {
        if (l.errore.empty()) fuzz::guasto("a refused scheme without a reason");
        return;
    }
    const auto uscita = fuzz::radice().resolve("piramide\\uscita.psc");
    if (!retail::salvaPsc(uscita, *l.schema, nullptr)) fuzz::guasto("a scheme does not save");
    const std::string primo = fuzz::leggi("piramide\\uscita.psc");
    const retail::LetturaPsc m = retail::leggiFilePsc(uscita);
    if (!m.schema) fuzz::guasto("a saved scheme reads as damaged");
    retail::salvaPsc(uscita, *m.schema, nullptr);
    if (fuzz::leggi("piramide\\uscita.psc") != primo)
        fuzz::guasto("a second save of the scheme differs");
    if (m.schema->CelleForma != l.schema->CelleForma ||
        m.schema->StatoGriglia != l.schema->StatoGriglia)
        fuzz::guasto("the shape or the numbers changed on their way back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzz::testo(data, size);
    std::error_code ec;
    std::filesystem::create_directories(fuzz::radice().resolve("piramide"), ec);
    const auto file = fuzz::scrivi("piramide\\fuzz.psc", bytes);
    schema(file);
    const std::string riga1(bytes.substr(0, bytes.find_first_of("\r\n")));
    retail::contiPsc(riga1);
    retail::elencaSchemi(fuzz::radice());
    return 0;
}

// The prize poster's texts vrel\montepremi.txt: what is read saves, reads
// back the same and saves to the same bytes again.
#include "core/print/prize_poster.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    fuzz::scrivi("vrel\\montepremi.txt", fuzz::testo(data, size));
    print::TestiProspetto t = print::testiProspettoPredefiniti("01-01-2027");
    print::leggiMontepremi(fuzz::radice(), t);
    if (!print::scriviMontepremi(fuzz::radice(), t, nullptr))
        fuzz::guasto("the poster texts do not save");
    const std::string primo = fuzz::leggi("vrel\\montepremi.txt");
    print::TestiProspetto r = print::testiProspettoPredefiniti("01-01-2027");
    if (!print::leggiMontepremi(fuzz::radice(), r) || r != t)
        fuzz::guasto("the poster texts changed on their way back");
    print::scriviMontepremi(fuzz::radice(), r, nullptr);
    if (fuzz::leggi("vrel\\montepremi.txt") != primo)
        fuzz::guasto("a second save of the poster texts differs");
    for (const std::string& s : r) print::riempiCentrato(s, 40);
    return 0;
}

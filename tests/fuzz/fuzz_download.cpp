// The downloaded archive tail merged into the archive (the first byte picks
// how many lines of a fixed local archive come first), and the version file.
#include "core/archive/download_merge.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    if (size < 1) return 0;
    static const std::vector<std::string> kArchivio = {"01-11-21-31-41-518801-01-202607",
                                                       "02-12-22-32-42-528802-01-202607",
                                                       "03-13-23-33-43-538803-01-202607"};
    const std::vector<std::string> locale(kArchivio.begin(), kArchivio.begin() + data[0] % 4);
    const auto coda = fuzz::testo(data + 1, size - 1);
    unisciCoda(locale, coda);
    leggiNotaVersione(coda);
    for (const auto& l : fuzz::righe(data + 1, size - 1)) {
        controllaRigaScaricata(l);
        chiaveEstrazione(l);
    }
    return 0;
}

// The AND/OR quadri working file andor\AndOr.txt.
#include "core/system/definition_file.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    // The reader below gets only the data folder, not the bytes, so this write must come first.
    fuzz::scrivi("andor\\AndOr.txt", fuzz::testo(data, size));
    QuadriAndOr q;
    leggiQuadriAndOr(fuzz::radice(), q);
    return 0;
}

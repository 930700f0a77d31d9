// A Standard MIDI File of the music list, checked before it reaches the
// synthesizer: every input either passes or gets a reason.
#include "core/base/midifile.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    klb::difettoFileMidi(klb::fuzz::testo(data, size));
    return 0;
}

// X's authorisation file as the start reads it: every input gives entries
// that, written again, read back the same, and the lookup of a display's
// cookie chooses only among the entries for that display.
#include "core/base/xauthority.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const std::string_view bytes = fuzz::testo(data, size);
    const std::vector<XauthEntry> entries = parseXauthority(bytes);
    const std::string again = writeXauthority(entries);
    if (again.size() > bytes.size() || bytes.substr(0, again.size()) != again)
        fuzz::guasto("the entries written again are not the file's beginning");
    if (parseXauthority(again) != entries) fuzz::guasto("the entries changed on their way back");
    // What the start hands Qt for display 0 gives Qt's lookup the same entry.
    const std::vector<XauthEntry> zero = entriesForDisplay(entries, "0");
    const std::vector<std::string_view> kinds{"XDM-AUTHORIZATION-1", "MIT-MAGIC-COOKIE-1"};
    for (const std::uint16_t family : {kXauthFamilyLocal, std::uint16_t{0}, kXauthFamilyWild}) {
        const XauthEntry* all = bestXauthEntry(entries, family, "host", "0", kinds);
        const XauthEntry* some = bestXauthEntry(zero, family, "host", "0", kinds);
        if (!all != !some || (all && !(*all == *some)))
            fuzz::guasto("the entries for display 0 choose another cookie");
    }
    return 0;
}

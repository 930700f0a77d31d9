// klb-external's judge of a manifest's lines, on any bytes: the lines of the
// text as the tool reads them, each judged. A line taken is one the tool can
// use (a key of 13 characters, seven fields after it, no NUL, no longer than
// a line the tool writes), and a line of the form the tool writes, made of
// the input's bytes, is taken.
#include <algorithm>
#include <string>

#include "fuzz_util.h"
#include "tools/catalogue/common/manifest_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb::catalogue::tools;
    const std::string text(klb::fuzz::testo(data, size));
    for (const auto& [n, riga] : righeManifest(text)) {
        if (n < 1 || riga.empty() || riga[0] == '#' || riga.find('\n') != std::string::npos)
            klb::fuzz::guasto("a line judged that the reader passes over");
        if (!fallaManifest(riga).empty()) continue;
        if (riga.size() > kRigaMassima)
            klb::fuzz::guasto("a line longer than the tool writes taken");
        if (riga.find('\0') != std::string::npos) klb::fuzz::guasto("a NUL taken");
        if (riga.size() < 14 || riga[13] != ';') klb::fuzz::guasto("a line with no key taken");
        if (std::count(riga.begin() + 13, riga.end(), ';') < 7)
            klb::fuzz::guasto("a line of fewer than seven fields taken");
    }
    // A written line: the tool's own form, its method the input's printable
    // bytes, cut to the longest line.
    std::string metodo;
    for (char c : text)
        if (c >= ' ' && c <= '~') metodo += c;
    std::string scritta = "O6N40F0G33V01;12;10;1.200;5;00000000deadbeef;1.5;" + metodo;
    scritta.resize(std::min(scritta.size(), kRigaMassima));
    if (!fallaManifest(scritta).empty()) klb::fuzz::guasto("a line the tool writes refused");
    if (fallaManifest(scritta + std::string(kRigaMassima, 'x')).empty())
        klb::fuzz::guasto("a line longer than the tool writes taken");
    return 0;
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/xauthority.h"

using namespace klb;

namespace {

std::string campo(const std::string& s) {
    return std::string{char(s.size() >> 8), char(s.size() & 0xFF)} + s;
}
std::string voce(std::uint16_t famiglia, const std::string& indirizzo, const std::string& numero,
                 const std::string& nome, const std::string& dati) {
    return std::string{char(famiglia >> 8), char(famiglia & 0xFF)} + campo(indirizzo) +
           campo(numero) + campo(nome) + campo(dati);
}

const std::string kMagic = "MIT-MAGIC-COOKIE-1";

}  // namespace

// Fields in big-endian lengths (one of 300 bytes among them), in their
// order; an entry cut short ends the file, as in X's own reader, at any
// byte of it.
TEST(Xauthority, ReadsEntriesUntilOneIsCutShort) {
    const std::string lunga(300, 'k');
    const std::string file = voce(256, "host", "0", kMagic, lunga) +
                             voce(0, std::string("\x7F\0\0\x01", 4), "10", kMagic, "abc");
    const std::vector<XauthEntry> attese{{256, "host", "0", kMagic, lunga},
                                         {0, std::string("\x7F\0\0\x01", 4), "10", kMagic, "abc"}};
    EXPECT_EQ(parseXauthority(file), attese);
    EXPECT_EQ(writeXauthority(attese), file);
    const std::string terza = voce(65535, "", "", kMagic, "zzz");
    for (std::size_t n = 0; n < terza.size(); ++n)
        EXPECT_EQ(parseXauthority(file + terza.substr(0, n)), attese) << n << " bytes more";
    EXPECT_EQ(parseXauthority(file + terza).size(), 3u);
    EXPECT_TRUE(parseXauthority("").empty());
}

// The entry X's libraries present: the family and address, or a wild one;
// the number, or none; the first kind of the list first, else the first
// entry. The entries kept for a display choose as the whole file does.
TEST(Xauthority, ChoosesTheEntryXsLibrariesPresent) {
    const std::vector<XauthEntry> voci = parseXauthority(
        voce(256, "host", "7", kMagic, "sette") + voce(256, "altro", "0", kMagic, "altro") +
        voce(256, "host", "0", kMagic, "magic") +
        voce(256, "host", "0", "XDM-AUTHORIZATION-1", "xdm") +
        voce(65535, "", "", kMagic, "jolly"));
    const std::vector<std::string_view> tipi{"XDM-AUTHORIZATION-1", kMagic};
    const auto scelta = [&](const std::vector<XauthEntry>& v, std::uint16_t famiglia,
                            const std::string& indirizzo, const std::string& numero,
                            const std::vector<std::string_view>& t) {
        const XauthEntry* e = bestXauthEntry(v, famiglia, indirizzo, numero, t);
        return e ? e->data : std::string("(nessuna)");
    };
    EXPECT_EQ(scelta(voci, 256, "host", "0", tipi), "xdm");
    EXPECT_EQ(scelta(voci, 256, "host", "0", {kMagic}), "magic");
    EXPECT_EQ(scelta(voci, 256, "host", "7", tipi), "sette");
    EXPECT_EQ(scelta(voci, 256, "host", "3", tipi), "jolly");
    EXPECT_EQ(scelta(voci, 0, "host", "0", tipi), "jolly");
    EXPECT_EQ(scelta(voci, 256, "host", "0", {"NESSUNO"}), "(nessuna)");
    EXPECT_EQ(scelta(voci, 256, "host", "0", {}), "magic");
    const std::vector<XauthEntry> zero = entriesForDisplay(voci, "0");
    EXPECT_EQ(zero.size(), 4u);
    for (const std::string n : {"0", "7"})
        EXPECT_EQ(scelta(entriesForDisplay(voci, n), 256, "host", n, tipi),
                  scelta(voci, 256, "host", n, tipi));
}

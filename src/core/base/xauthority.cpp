#include "core/base/xauthority.h"

#include <cstddef>

namespace klb {

namespace {

bool readField(std::string_view bytes, std::size_t& at, std::string& out) {
    if (bytes.size() - at < 2) return false;
    const std::size_t n = std::size_t{static_cast<unsigned char>(bytes[at])} << 8 |
                          static_cast<unsigned char>(bytes[at + 1]);
    at += 2;
    if (bytes.size() - at < n) return false;
    out.assign(bytes.substr(at, n));
    at += n;
    return true;
}

void writeField(std::string& out, std::string_view field) {
    // A field longer than its two bytes can say is cut there, as X's own
    // writer would have to.
    const std::size_t n = field.size() < 0xFFFF ? field.size() : 0xFFFF;
    out += static_cast<char>(n >> 8);
    out += static_cast<char>(n & 0xFF);
    out.append(field.substr(0, n));
}

bool numberMatches(const XauthEntry& e, std::string_view number) {
    return number.empty() || e.number.empty() || e.number == number;
}

}  // namespace

std::vector<XauthEntry> parseXauthority(std::string_view bytes) {
    std::vector<XauthEntry> entries;
    std::size_t at = 0;
    while (bytes.size() - at >= 2) {
        XauthEntry e;
        e.family = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                              static_cast<unsigned char>(bytes[at + 1]));
        std::size_t next = at + 2;
        if (!readField(bytes, next, e.address) || !readField(bytes, next, e.number) ||
            !readField(bytes, next, e.name) || !readField(bytes, next, e.data))
            break;
        entries.push_back(std::move(e));
        at = next;
    }
    return entries;
}

std::string writeXauthority(const std::vector<XauthEntry>& entries) {
    std::string out;
    for (const XauthEntry& e : entries) {
        out += static_cast<char>(e.family >> 8);
        out += static_cast<char>(e.family & 0xFF);
        for (const std::string* f : {&e.address, &e.number, &e.name, &e.data}) writeField(out, *f);
    }
    return out;
}

std::vector<XauthEntry> entriesForDisplay(const std::vector<XauthEntry>& entries,
                                          std::string_view number) {
    std::vector<XauthEntry> out;
    for (const XauthEntry& e : entries)
        if (numberMatches(e, number)) out.push_back(e);
    return out;
}

const XauthEntry* bestXauthEntry(const std::vector<XauthEntry>& entries, std::uint16_t family,
                                 std::string_view address, std::string_view number,
                                 const std::vector<std::string_view>& kinds) {
    const XauthEntry* best = nullptr;
    std::size_t bestRank = kinds.size();
    for (const XauthEntry& e : entries) {
        const bool here = family == kXauthFamilyWild || e.family == kXauthFamilyWild ||
                          (e.family == family && e.address == address);
        if (!here || !numberMatches(e, number)) continue;
        if (kinds.empty()) return &e;
        for (std::size_t rank = 0; rank < bestRank; ++rank)
            if (kinds[rank] == e.name) {
                best = &e;
                bestRank = rank;
                break;
            }
        if (bestRank == 0) break;
    }
    return best;
}

}  // namespace klb

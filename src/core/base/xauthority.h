#pragma once
// X's authorisation file (~/.Xauthority, or the file XAUTHORITY names), read
// from bytes already in memory: the program reads the file once, within its
// start's bound, and looks its cookie up in what it read, in place of
// letting X's libraries read the file again by its name later.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

// One entry: an address family (256 a local connection by host name,
// 65535 any address), the address, the display's number as text ("0";
// empty: any display), the kind of authorisation ("MIT-MAGIC-COOKIE-1")
// and its data.
struct XauthEntry {
    std::uint16_t family = 0;
    std::string address, number, name, data;
    bool operator==(const XauthEntry&) const = default;
};

constexpr std::uint16_t kXauthFamilyLocal = 256;
constexpr std::uint16_t kXauthFamilyWild = 65535;

// The entries of `bytes`, in their order: each a family in two bytes, then
// four fields of a two-byte length and as many bytes (big-endian). As X's
// own reader does, an entry cut short ends the file.
std::vector<XauthEntry> parseXauthority(std::string_view bytes);

// `entries` laid out as parseXauthority reads them.
std::string writeXauthority(const std::vector<XauthEntry>& entries);

// The entries that X's lookup may choose for display `number` (those of
// that number and those of any number), in their order.
std::vector<XauthEntry> entriesForDisplay(const std::vector<XauthEntry>& entries,
                                          std::string_view number);

// The entry X's libraries present to display `number` at `address` of
// `family`: among the matching entries (the same family and address, or a
// wild one; the same number, or none), the first of the kind that comes
// first in `kinds`. Null when none matches.
const XauthEntry* bestXauthEntry(const std::vector<XauthEntry>& entries, std::uint16_t family,
                                 std::string_view address, std::string_view number,
                                 const std::vector<std::string_view>& kinds);

}  // namespace klb

#pragma once

// The printed pages' named colours, as 0x00BBGGRR values (red in the low byte), the form every
// display-list call takes. The names are the GUI palette's names for the same colours.

#include <cstdint>

namespace klb::print {

inline constexpr std::uint32_t kNero = 0x000000;
inline constexpr std::uint32_t kBianco = 0xFFFFFF;
inline constexpr std::uint32_t kRosso = 0x0000FF;
inline constexpr std::uint32_t kBlu = 0xC00000;
inline constexpr std::uint32_t kVerde = 0x008000;
inline constexpr std::uint32_t kGiallo = 0x00FFFF;
inline constexpr std::uint32_t kGialloChiaro = 0x80FFFF;
inline constexpr std::uint32_t kCianoChiaro = 0xFFFF80;

}  // namespace klb::print

#pragma once
// Files under data/embed/ compiled into the program (catalogue tables and
// other read-only resources), addressed by their path below data/embed.
#include <optional>
#include <string_view>
#include <vector>

namespace klb {
std::optional<std::string_view> embeddedFile(std::string_view name);
std::vector<std::string_view> embeddedFileNames();
}  // namespace klb
